/*
 * Seeds accounts and purchases, opens each screen, and compares the rows, balances, colours and
 * export names with what the seed implies. Account rows go through DAO_CxPg and take the business
 * date in force, which the fixture moves and then returns to 11 January 2025; purchases are
 * inserted straight into CONGEN with their own date. The history and purchase screens list nothing
 * until something is chosen and the query button pressed, whereas the personal statement loads for
 * the user in UsuarioActual. The last test uses the statement's model without its screen.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "support/Capturas.h"

#include "foundation/base/NumeroTexto.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "screens/parties/dlgCuentaPersonal.h"
#include "screens/parties/dlgHistoricoCxPg.h"
#include "screens/parties/frmComprasProveedor.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

// The read-only account screens: the settled history of a party, the closed days' purchases by item
// and by supplier, and the logged-in user's own statement.
namespace
{

class ConsultasCuentas : public PruebaPantallasTerceros
{
protected:
    void SetUp() override
    {
        PruebaPantallasTerceros::SetUp();
        // Two suppliers, so that a query for one can be seen to leave out the rows of the other.
        uva = tercero("UVA", "11", "p");
        pepa = tercero("PEPA", "22", "p");
    }
    // A receivable of the party posted on that day, settled when asked.
    void movimiento(int id, const QDate& dia, double valor, const QString& concepto, bool cancelado)
    {
        // RegistrarDebito takes no date, so the business date is moved to the wanted day for the
        // posting and put back afterwards.
        fecha(dia);
        ASSERT_TRUE(dao.RegistrarDebito(id, "X", valor, concepto, "ND", QString(), 0, QString()));
        // The row is found by its concept, so a settled row needs a concept that no other row of
        // the test uses.
        if (cancelado)
            conn().comando("UPDATE CXPG SET Estado = 'Cancelado' WHERE Concepto = ?", {concepto});
        fecha(QDate(2025, 1, 11));
    }
    // A closed day's purchase line.
    void compra(const QString& dia, const QString& nombre, const QString& codigo, int proveedor,
                double cantidad, double valor, const QString& factura)
    {
        // The supplier's id goes into Tercero as text, and codigo into CodigoAB, where it ties the
        // line to an item. An expense passes an empty code.
        conn().comando(
            "INSERT INTO CONGEN (Fecha, Concepto, NombreProducto, Cantidad, Valor, ImpVr, idFactura, "
            "Tercero, Especie, CodigoAB, Detalle, Mesero) VALUES (?, 'Compras y Gastos', ?, ?, ?, 0, ?, "
            "?, 'Efectivo', ?, ?, 'Ana')",
            {dia, nombre, cantidad, valor, factura, QString::number(proveedor), codigo, "Compra " + nombre});
    }
    static void elegir(TextSearch* caja, const QStringList& fila)
    {
        // The signal is given a modifiable copy, since fila is const.
        QStringList valores = fila;
        emit caja->SelectOption(valores);
    }
    // How many rows a search box lists after `texto` is typed.
    static int resultados(TextSearch* b, const QString& texto)
    {
        // Shortens the delay before filtering. The fixed wait below is still needed: rows are
        // listed from the start, so their presence does not show that the filter has run.
        b->setIntervaloFiltro(1);
        auto* linea = b->findChild<QLineEdit*>();
        QTest::mouseClick(linea, Qt::LeftButton);
        QTest::keyClicks(linea, texto);
        // The box starts with every row loaded; the last search runs at most 400 ms after the typing.
        QTest::qWait(1000);
        return b->NumeroResultados();
    }

    DAO_CxPg dao;
    int uva = 0;
    int pepa = 0;
};

TEST_P(ConsultasCuentas, HistoryListsAPartysSettledRowsOfTheRangeOnlyAfterAChoice)
{
    // For the range 5 to 9 January, "primero" and "ultimo" sit on its two ends and must be
    // included. "antes" and "despues" fall outside it, "pendiente" is inside but not settled, and
    // "de otro" belongs to PEPA.
    movimiento(uva, QDate(2025, 1, 2), 100, "antes", true);
    movimiento(uva, QDate(2025, 1, 5), 200, "primero", true);
    movimiento(uva, QDate(2025, 1, 9), 300, "ultimo", true);
    movimiento(uva, QDate(2025, 1, 7), 400, "pendiente", false);
    movimiento(pepa, QDate(2025, 1, 6), 500, "de otro", true);
    movimiento(uva, QDate(2025, 1, 10), 600, "despues", true);

    dlgHistoricoCxPg h;
    h.show();
    auto* grid = hijo<FlexGridReport>(h, "fgrHistorico");
    hijo<QDateEdit>(h, "dtpFechaInicial")->setDate(QDate(2025, 1, 5));
    hijo<QDateEdit>(h, "dtpFechaFinal")->setDate(QDate(2025, 1, 9));
    pulsar(h, "cmdConsultar");
    EXPECT_EQ(grid->rows(), 1) << "nothing before a party is chosen";

    // The row carries the id, document, name and kind of the party; the box then shows the name.
    elegir(hijo<TextSearch>(h, "txtNombreTercero"), {QString::number(uva), "11", "UVA", "EXTERNO"});
    EXPECT_EQ(hijo<TextSearch>(h, "txtNombreTercero")->Text(), "UVA");
    pulsar(h, "cmdConsultar");
    EXPECT_EQ(columna(*grid, "concepto"), (QStringList{"primero", "ultimo"}));
    EXPECT_EQ(columna(*grid, "VALORES"), (QStringList{"$ 200,00", "$ 300,00"}));
    Capturas{GetParam() == "sqlite"}.guardar(&h, "historico_cuentas_cerradas");

    // The export is named after the box, as typed after the choice too.
    hijo<TextSearch>(h, "txtNombreTercero")->setText("UVA S.A.");
    QString nombre;
    // Emitting the signal makes the screen fill in the file name through the argument, without
    // exporting.
    emit grid->AntesExportar(nombre);
    EXPECT_EQ(nombre, "Historico de cuentas UVA S.A.");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(ConsultasCuentas, PurchasesByItemAndBySupplier)
{
    // ARROZ exists as an item in INSUMOS, while ASEO LOCAL is an expense concept in INVENTAR. The
    // search box offers both kinds, and the item query must tell them apart.
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, Categoria, medida) VALUES ('10110', 'ARROZ', "
                   "'Materia Prima', 'Unidad')");
    conn().comando("INSERT INTO INVENTAR (Codigo, Nombre) VALUES (513505001, 'ASEO LOCAL')");
    compra("2025-01-03", "ARROZ", "10110", uva, 2, 10000, "F-1");
    compra("2025-01-04", "ARROZ", "10110", pepa, 4, 24000, "F-2");
    compra("2025-01-12", "ARROZ", "10110", uva, 1, 5000, "F-9"); // after the range
    compra("2025-01-04", "ASEO LOCAL", "", uva, 1, 8000, "F-3"); // an expense, no item code

    frmComprasProveedor f;
    f.show();
    // Just the two starting dates are moved. The final dates keep their opening value, which
    // leaves out the purchase of 12 January.
    hijo<QDateEdit>(f, "dtpFechaInicial")->setDate(QDate(2025, 1, 1));
    hijo<QDateEdit>(f, "dtpFechaInicialProveedor")->setDate(QDate(2025, 1, 1));
    auto* insumos = hijo<FlexGridReport>(f, "fgrInsumo");
    auto* proveedores = hijo<FlexGridReport>(f, "fgrProveedor");

    // An expense concept is no item: nothing is listed for it, and nothing before a choice.
    pulsar(f, "cmdConsultarInsumo");
    EXPECT_EQ(insumos->rows(), 1);
    // A row for an expense concept: it starts with "0" where the item row further down has the
    // item code, and ends in "2" where that one ends in "1".
    elegir(hijo<TextSearch>(f, "txtInsumo"), {"0", "ASEO LOCAL", "513505001", "Unidad", "2"});
    EXPECT_EQ(hijo<TextSearch>(f, "txtInsumo")->Text(), "ASEO LOCAL");
    pulsar(f, "cmdConsultarInsumo");
    EXPECT_EQ(insumos->rows(), 1);

    elegir(hijo<TextSearch>(f, "txtInsumo"), {"10110", "ARROZ", "620501001", "Unidad", "1"});
    EXPECT_EQ(f.modelo().insumo().codigo, "10110");
    pulsar(f, "cmdConsultarInsumo");
    // Both suppliers' purchases of the item appear, since this query does not filter by supplier.
    EXPECT_EQ(columna(*insumos, "idFactura"), (QStringList{"F-1", "F-2"}));
    // The unit price is the value divided by the quantity: 10000 / 2 = 5000 and 24000 / 4 = 6000.
    EXPECT_EQ(columna(*insumos, "UNITARIO"), (QStringList{"$ 5.000,00", "$ 6.000,00"}));

    elegir(hijo<TextSearch>(f, "txtProvedor"), {QString::number(uva), "11", "UVA", "PROVEEDOR"});
    EXPECT_EQ(hijo<TextSearch>(f, "txtProvedor")->Text(), "UVA");
    pulsar(f, "cmdConsultarProvedor");
    // By supplier, the expense is listed along with the item. PEPA's purchase of ARROZ is left
    // out.
    EXPECT_EQ(columna(*proveedores, "NOMBREPRODUCTO"), (QStringList{"ARROZ", "ASEO LOCAL"}));
    Capturas{GetParam() == "sqlite"}.guardar(&f, "compras_por_proveedor");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(ConsultasCuentas, SearchBoxesShowAtMostFiveItemsAndTenSuppliers)
{
    // Twelve of each, more than either limit. The item codes are padded to two digits, from 20001
    // to 20012.
    for (int i = 1; i <= 12; ++i) {
        conn().comando(
            "INSERT INTO INSUMOS (codigo, nombre, Categoria, medida) VALUES (?, ?, 'Materia Prima', "
            "'Unidad')",
            {QString("200%1").arg(i, 2, 10, QChar('0')), QString("HARINA %1").arg(i)});
        tercero(QString("MOLINO %1").arg(i), QString("90%1").arg(i), "p");
    }
    frmComprasProveedor f;
    f.show();
    EXPECT_EQ(resultados(hijo<TextSearch>(f, "txtInsumo"), "HARINA"), 5);
    // The supplier box is on the second tab, which must be in front for the box to take the click
    // and the keys.
    hijo<QTabWidget>(f, "SSTab1")->setCurrentIndex(1);
    EXPECT_EQ(resultados(hijo<TextSearch>(f, "txtProvedor"), "MOLINO"), 10);
}

TEST_P(ConsultasCuentas, PersonalStatementBalancesTheUsersPendingRows)
{
    struct Caso {
        QList<double> valores;
        QString saldo; // the balance row's text; empty for none
        QString valor;
        QColor color;
    };
    // Positive amounts are debits and negative ones credits. 20000 - 5000 leaves 15000 against the
    // supplier, in green; the opposite signs leave -15000 in the supplier's favour, in red. A sum
    // of 0 gives no balance row, whether it comes from 7000 - 7000 or from no rows at all.
    const QList<Caso> casos{
        {{20000, -5000}, "Saldo en contra del Proveedor", "$ 15.000,00", QColor(0x80, 0xFF, 0x80)},
        {{-20000, 5000}, "Saldo a Favor del Proveedor", "-$ 15.000,00", QColor(0xFF, 0, 0)},
        {{7000, -7000}, "", "", QColor()},
        {{}, "", "", QColor()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.saldo.toStdString());
        // Each case starts from an empty account table and registers the user's party anew, so
        // earlier amounts cannot reach its balance.
        conn().comando("DELETE FROM CXPG");
        const int yo = tercero("ANA CAJERA", "", "e");
        UsuarioActual.setId(yo);
        // The sign picks the method, and a credit is passed with its minus sign, which the grid
        // shows again.
        for (double v : c.valores)
            if (v > 0)
                dao.RegistrarDebito(yo, "X", v, "vale", "ND", QString(), 0, QString());
            else
                dao.RegistrarCredito(yo, "X", v, "abono", "NC", QString(), 0, QString());
        // After the business date: neither listed nor counted.
        movimiento(yo, QDate(2025, 1, 12), 999, "mañana", false);

        dlgCuentaPersonal d;
        d.show();
        EXPECT_EQ(d.windowTitle(), "Estado de Cuenta - ANA CAJERA");
        FlexGridReport& g = *d.grid();
        const int datos = static_cast<int>(c.valores.size());
        // The titles, the data rows, and one more when there is a balance: 1 + 2 + 1 = 4 in the
        // first case, 1 + 2 = 3 in the third and 1 in the last.
        EXPECT_EQ(g.rows(), 1 + datos + (c.saldo.isEmpty() ? 0 : 1));
        if (!c.saldo.isEmpty()) {
            // The balance is the last row, with its wording in column 3 and its amount in column
            // 4.
            EXPECT_EQ(g.TextMatrix(g.rows() - 1, 3), c.saldo);
            EXPECT_EQ(g.TextMatrix(g.rows() - 1, 4), c.valor);
            EXPECT_EQ(g.TablaConsulta()->BackColor(), c.color);
        }
        if (datos > 0) {
            // Data rows show the plain number with two decimals; the currency sign belongs to the
            // balance row.
            EXPECT_EQ(g.TextMatrix(1, 4), NumeroTexto::escribir(c.valores[0], 2));
        }
        QString nombre;
        emit g.AntesExportar(nombre);
        EXPECT_EQ(nombre, "Estado de cuenta ANA CAJERA");
        if (c.valores.size() == 2 && c.valores[0] > 0) {
            Capturas{GetParam() == "sqlite"}.guardar(&d, "cuenta_personal");
        }
    }
}

TEST_P(ConsultasCuentas, AStatementAmountThatIsNoNumberShowsAsStoredAndCountsNothing)
{
    const int yo = tercero("ANA CAJERA", "", "e");
    dao.RegistrarDebito(yo, "X", 3000, "vale", "ND", QString(), 0, QString());
    dao.RegistrarDebito(yo, "X", 1000, "roto", "ND", QString(), 0, QString());
    // The DAO takes a double, so the missing amount has to be written into the row afterwards.
    conn().comando("UPDATE CXPG SET Valor = NULL WHERE Concepto = 'roto'");
    CuentaPersonalModelo m;
    m.cargar(yo, FechaSistema);
    // The row stays in the list with an empty text rather than "0,00" and adds nothing, so the sum
    // remains 3000.
    EXPECT_EQ(m.valores(), (QStringList{"3.000,00", ""}));
    EXPECT_DOUBLE_EQ(m.suma(), 3000);
}

INSTANCIAR_POR_MOTOR(ConsultasCuentas);

} // namespace
