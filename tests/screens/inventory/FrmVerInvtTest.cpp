/*
 * Checks the stock balance screen: its balance, sold-out, market, stock-limit and shortage views,
 * and the sorting, unit conversion, export and printing done on them. A test seeds ingredients and
 * lists, shows the screen, chooses a list and presses a button by its object name, then reads the
 * grid by column title. Typed answers, file dialogs, the desktop and printers are replaced by
 * fakes, so nothing waits for a user. The input box answer is a shared hook, which the tests that
 * set it clear again before they end.
 */
#include "inventory/PruebaInventario.h"

#include "app/PantallasMenu.h"
#include "screens/inventory/FrmVerInvt.h"
#include "screens/users/TablaOpciones.h"
#include "support/EscritorioFalso.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TextoImpreso.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/dlgInputBox.h"

#include <QComboBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The screen with its printer replaced by a recorder of what it is handed.
class FrmVerInvtPrueba : public FrmVerInvt
{
public:
    QList<clsInsumos> impresas;
    int impresiones = 0;

protected:
    // Reached through the ImprimirClick signal of the grid. ImprimirListaSaldos takes another
    // route, to the printer factory, so the test of the printed list can use this same class.
    void imprimirLineas(const QList<clsInsumos>& lineas, const QString&) override
    {
        impresas = lineas;
        ++impresiones;
    }
};

class PantallaSaldos : public PruebaInventario
{
protected:
    template <typename T> T* hijo(QWidget& w, const char* nombre)
    {
        T* c = w.findChild<T*>(nombre);
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns one. The name is added so that a failure says which child is
        // missing.
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // Emits the button's signal directly, so the connected code runs without a mouse event or any
    // regard to where the button lies.
    void pulsar(QWidget& w, const char* boton) { emit hijo<BtnGeneral>(w, boton)->Click(); }
    void elegirLista(QWidget& w, const QString& nombre)
    {
        auto* combo = hijo<QComboBox>(w, "cboTipo");
        const int i = combo->findText(nombre);
        // A missing name ends this helper before the combo is touched. ASSERT leaves just the
        // helper, though, and the calling test goes on.
        ASSERT_GE(i, 0) << qPrintable(nombre);
        combo->setCurrentIndex(i);
    }
    QString celda(QWidget& w, int fila, const QString& columna)
    {
        return hijo<FlexGridReport>(w, "FlexGridReport")->TextMatrix(fila, columna);
    }
};

TEST_P(PantallaSaldos, BalancesOfTheChosenListWithTheDayApplied)
{
    // Clears the lists that the database already holds, so the combo and the list numbers depend
    // only on the rows inserted here.
    conn().comando("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', 'COCINA')");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario2', 'BAR')");
    insumo("10110001", "ARROZ", "", 1, 2, "Materia Prima", "KILO");
    insumo("10110002", "SAL", "", 1, 2);
    insumo("10110003", "SUELTO", "", 1, 0);
    // The stored quantity of 10 is not what the screen shows for ARROZ. Its count of 4 is the
    // starting point, and the received 1.5 makes 5.5, whereas SAL has no count and keeps its
    // stored 3.
    conn().comando(
        "UPDATE INSUMOS SET CantKal = 10, UInvF = '2026-03-13', UInvC = 4 WHERE codigo = '10110001'");
    conn().comando("UPDATE INSUMOS SET CantKal = 3 WHERE codigo = '10110002'");
    conn().comando("UPDATE INSUMOS SET CantKal = 2, Stock = 5, StockMx = 9 WHERE codigo = '10110003'");
    conn().comando("INSERT INTO MOVINVHOY (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
                   "('10110001', 'ARROZ', 'Inventario Recibido POS', '2026-03-14', 1.5)");

    FrmVerInvtPrueba f;
    f.show();
    // Nothing chosen: the message, and no list.
    pulsar(f, "ButtonFiltro");
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().texto, "Seleccione un Tipo de Inventario");
    EXPECT_EQ(mensajes.mensajes.last().titulo, "Error en los datos");
    EXPECT_TRUE(f.saldos().isEmpty());
    EXPECT_TRUE(f.modoVista().isEmpty());

    // Before any choice the market list shows the ingredients of no list.
    pulsar(f, "ButtonMercado");
    ASSERT_EQ(f.saldos().size(), 1);
    EXPECT_EQ(celda(f, 1, "Nombre"), "SUELTO");
    // The suggestion fills up to the maximum: StockMx 9 less the 2 in hand gives 7.
    EXPECT_EQ(celda(f, 1, "Compra sugerida"), "7,00");

    elegirLista(f, "BAR");
    // The number comes from the name Inventario2 and not from a position in the combo; it is the
    // value ingredients carry in their Inventario column.
    EXPECT_EQ(f.listaElegida(), 2);
    pulsar(f, "ButtonFiltro");
    EXPECT_EQ(f.modoVista(), "saldo");
    ASSERT_EQ(f.saldos().size(), 2);
    EXPECT_EQ(celda(f, 1, "Nombre"), "ARROZ");
    EXPECT_EQ(celda(f, 1, "Saldo"), "5,50"); // today's count 4 plus the transfer
    EXPECT_EQ(celda(f, 2, "Saldo"), "3,00");
    EXPECT_FALSE(hijo<QProgressBar>(f, "pgrCarga")->isVisible());

    // The print must receive the computed balances, so ARROZ is checked with 5.5 rather than with
    // its stored 10.
    emit hijo<FlexGridReport>(f, "FlexGridReport")->ImprimirClick();
    ASSERT_EQ(f.impresas.size(), 2);
    EXPECT_EQ(f.impresas[0].nombre, "ARROZ");
    EXPECT_DOUBLE_EQ(f.impresas[0].cantidad, 5.5);
    EXPECT_EQ(f.impresas[0].medida, "KILO");
}

TEST_P(PantallaSaldos, AnEmptyListLeavesTheGridWithoutTitlesAndNothingToPrint)
{
    conn().comando("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', 'VACIA')");
    FrmVerInvtPrueba f;
    f.show();
    elegirLista(f, "VACIA");
    pulsar(f, "ButtonAgotados");
    EXPECT_EQ(f.modoVista(), "agotado");
    EXPECT_LE(hijo<FlexGridReport>(f, "FlexGridReport")->rows(), 1);
    // With no ingredients even the title cells stay blank, so the print request that follows has
    // nothing to hand over and the recorder is not called.
    EXPECT_TRUE(hijo<FlexGridReport>(f, "FlexGridReport")->TextMatrix(0, 1).isEmpty());
    EXPECT_FALSE(hijo<QProgressBar>(f, "pgrCarga")->isVisible());
    emit hijo<FlexGridReport>(f, "FlexGridReport")->ImprimirClick();
    EXPECT_EQ(f.impresiones, 0);
}

TEST_P(PantallaSaldos, AFailingQueryShowsItsErrorAndKeepsTheScreenUsable)
{
    insumo("10110003", "SUELTO", "", 1, 0);
    // The market view works without a chosen list, so the dropped view is what makes this press
    // fail. The error has to end as a message, with the button still enabled for another try.
    conn().comando("DROP VIEW COMPRASHOY");
    FrmVerInvtPrueba f;
    f.show();
    pulsar(f, "ButtonMercado");
    EXPECT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(f.saldos().isEmpty());
    EXPECT_TRUE(hijo<BtnGeneral>(f, "ButtonMercado")->isEnabled());
}

TEST_P(PantallaSaldos, TypedLimitAndShortagesOfTheMonthWithTheirLegalisation)
{
    conn().comando("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', 'COCINA')");
    insumo("10110001", "ARROZ", "", 1, 1);
    insumo("10110002", "SAL", "", 1, 1);
    conn().comando("UPDATE INSUMOS SET CantKal = 4 WHERE codigo = '10110001'");
    conn().comando("UPDATE INSUMOS SET CantKal = 6 WHERE codigo = '10110002'");
    conn().comando("INSERT INTO INVENTAR (Nombre, Filtro) VALUES ('ARROZ', 1)");
    historia("10110001", "2026-03-02", "Faltante", 2, "ARROZ");
    historia("10110001", "2026-02-02", "Sobrante", 1, "ARROZ");

    // Answers are used up in this order: the first limit, two refused limits, and the legalisation
    // text asked for by the double click. An additional prompt would call takeFirst on an empty
    // list.
    QStringList respuestas{"4,4", "no es numero", "-5", "Merma de bodega"};
    dlgInputBox::vincularRespuesta([&](const QString&, const QString&) { return respuestas.takeFirst(); });
    FrmVerInvtPrueba f;
    f.show();
    elegirLista(f, "COCINA");
    f.ConsultarPorStock();
    EXPECT_EQ(f.modoVista(), "stock");
    // The comma is the decimal mark, so the limit is 4.4. ARROZ with 4 falls under it and SAL with
    // 6 does not, which leaves the title and one row.
    EXPECT_EQ(celda(f, 1, "Nombre"), "ARROZ");
    EXPECT_EQ(hijo<FlexGridReport>(f, "FlexGridReport")->rows(), 2);
    // A limit the rule refuses is told and changes nothing.
    mensajes.mensajes.clear();
    f.ConsultarPorStock();
    f.ConsultarPorStock();
    EXPECT_EQ(f.modoVista(), "stock");
    EXPECT_EQ(celda(f, 1, "Nombre"), "ARROZ");
    EXPECT_EQ(mensajes.textos(),
              QStringList({QString::fromUtf8("\"no es numero\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50"),
                           "El valor no puede ser negativo"}));

    f.VerFaltantes();
    EXPECT_EQ(f.modoVista(), "faltantes");
    auto* grid = hijo<FlexGridReport>(f, "FlexGridReport");
    ASSERT_EQ(grid->rows(), 2); // the month of the business date only
    EXPECT_EQ(celda(f, 1, "Concepto"), "Faltante");
    EXPECT_EQ(celda(f, 1, "Cantidad"), "2");
    // The double click signal carries no row, so the current row has to be set before it is
    // emitted.
    grid->setRow(1);
    emit grid->DblClk();
    EXPECT_EQ(celda(f, 1, "Antecedente"), "Merma de bodega");
    // The hook holds a reference to the local respuestas, so it must be removed before that list
    // goes out of scope.
    dlgInputBox::vincularRespuesta({});
}

TEST_P(PantallaSaldos, TitleSortRowConversionAndExport)
{
    conn().comando("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', 'COCINA')");
    insumo("10110001", "ARROZ", "", 1, 1, "Materia Prima", "KILO");
    insumo("10110002", "SAL", "", 1, 1, "Materia Prima", "KILO");
    conn().comando("UPDATE INSUMOS SET CantKal = 3 WHERE codigo = '10110001'");
    conn().comando("UPDATE INSUMOS SET CantKal = 0.25 WHERE codigo = '10110002'");
    // Only the direction from kilo to grams is stored, in a different letter case from the
    // ingredients' KILO. The test thus covers both the match that ignores case and the way back by
    // the inverse factor.
    conn().comando("INSERT INTO CONVERSION (Unidad, Cantidad, Medida) VALUES ('kilo', 1000, 'GRAMOS')");
    FrmVerInvtPrueba f;
    f.show();
    elegirLista(f, "COCINA");
    pulsar(f, "ButtonFiltro");
    auto* grid = hijo<FlexGridReport>(f, "FlexGridReport");
    ASSERT_EQ(grid->rows(), 3);

    // A click on the "Nombre" title sorts ascending, the next one descending.
    FlexGrid* tabla = grid->TablaConsulta();
    const int columnaNombre = modTabla::BuscarColumna("Nombre", *tabla);
    QWidget* banda = tabla->vista()->horizontalHeader()->viewport();
    for (const char* primero : {"ARROZ", "SAL"}) {
        // The column is scrolled into view first, because the click position is computed from the
        // cell's place on the visible table.
        tabla->vista()->scrollTo(tabla->vista()->model()->index(1, columnaNombre));
        QTest::mouseClick(banda, Qt::LeftButton, {}, banda->mapFrom(tabla, tabla->rectCelda(0, columnaNombre).center()));
        f.OrdenarPorColumna();
        EXPECT_EQ(celda(f, 1, "Nombre"), primero);
    }

    // SAL is on row 1: a quarter kilo is 250 grams; back to kilos goes through the inverse.
    QStringList respuestas{"GRAMOS", "kilo", "LITRO"};
    dlgInputBox::vincularRespuesta([&](const QString&, const QString&) { return respuestas.takeFirst(); });
    grid->setRow(1);
    // 65 is the key code of the letter A and 13 that of Enter. The three unused answers prove that
    // the other key did not even open the prompt.
    f.ConvertirUnidadFila(65); // only Enter converts
    EXPECT_EQ(respuestas.size(), 3);
    // 0.25 × 1000 gives 250 GRAMOS, and the next Enter divides 250 by 1000 to return to 0.25 kilo.
    // The row then shows the unit as it was typed, in lower case.
    f.ConvertirUnidadFila(13);
    EXPECT_EQ(celda(f, 1, "Saldo"), "250,00");
    EXPECT_EQ(celda(f, 1, "Unidad"), "GRAMOS");
    f.ConvertirUnidadFila(13);
    EXPECT_EQ(celda(f, 1, "Saldo"), "0,25");
    EXPECT_EQ(celda(f, 1, "Unidad"), "kilo");
    // No known factor: the row keeps its numbers and its unit.
    f.ConvertirUnidadFila(13);
    EXPECT_EQ(mensajes.textos().last(), "No hay conversión de kilo a LITRO");
    EXPECT_EQ(celda(f, 1, "Saldo"), "0,25");
    EXPECT_EQ(celda(f, 1, "Unidad"), "kilo");
    dlgInputBox::vincularRespuesta({});

    // Export: a cancelled dialog writes nothing; a named file gets every list and is opened.
    SelectorArchivoFalso selector;
    EscritorioFalso escritorio;
    // Remembers the message count so that the cancelled export can be shown to add none, whatever
    // the earlier steps reported.
    const qsizetype avisos = mensajes.mensajes.size();
    f.ExportarSaldos();
    EXPECT_EQ(mensajes.mensajes.size(), avisos);
    QTemporaryDir dir;
    selector.respuesta = dir.filePath("saldos.xlsx");
    f.ExportarSaldos();
    EXPECT_EQ(mensajes.textos().last(), "Datos totalmente exportados");
    EXPECT_EQ(escritorio.abiertos, QStringList{selector.respuesta});
    EXPECT_TRUE(QFileInfo::exists(selector.respuesta));
    EXPECT_FALSE(hijo<QProgressBar>(f, "pgrCarga")->isVisible());
}

TEST_P(PantallaSaldos, TheBalanceListPrintsNameBalanceAndUnitInTheBalanceViewsOnly)
{
    conn().comando("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', 'COCINA')");
    insumo("10110001", "ARROZ BLANCO DE PRIMERA", "", 1, 1, "Materia Prima", "KILO");
    insumo("10110002", "SAL", "", 1, 1, "Materia Prima", "KILO");
    conn().comando("UPDATE INSUMOS SET CantKal = 12.5, Stock = 20, StockMx = 30 WHERE codigo = '10110001'");
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    FrmVerInvtPrueba f;
    f.show();
    f.ImprimirListaSaldos(); // nothing shown yet
    EXPECT_TRUE(fabrica.impresos().isEmpty());

    elegirLista(f, "COCINA");
    for (const char* boton : {"ButtonFiltro", "ButtonAgotados"}) {
        SCOPED_TRACE(boton);
        // Emptying the attempts also empties impresos(), so the single document expected below
        // belongs to this pass.
        fabrica.intentos.clear();
        pulsar(f, boton);
        f.ImprimirListaSaldos();
        ASSERT_EQ(fabrica.impresos().size(), 1);
        const QStringList texto = textoImpreso(*fabrica.impresos().first().impresora);
        EXPECT_TRUE(texto.filter("Lista de Saldos").size() == 1);
        // The name cut to 20 characters; the balance and its unit ending on column 39.
        const QString sal = "SAL" + QString(25, ' ') + "0,0000 KILO";
        const QString arroz = "ARROZ BLANCO DE PRIM" + QString(9, ' ') + "12,50 KILO";
        // ARROZ has 12.5 in stock, so it is on the full balance list but not on the sold-out list;
        // SAL with nothing is on both.
        EXPECT_EQ(texto.contains(arroz), QString(boton) == "ButtonFiltro");
        EXPECT_TRUE(texto.contains(sal)) << qPrintable(texto.join('\n'));
    }

    // A printer that refuses the document: the user is told, and the screen goes on.
    fabrica.intentos.clear();
    fabrica.fallan = {"Caja"};
    const qsizetype avisos = mensajes.mensajes.size();
    f.ImprimirListaSaldos();
    EXPECT_TRUE(fabrica.impresos().isEmpty());
    EXPECT_EQ(mensajes.mensajes.size(), avisos + 1);
    fabrica.fallan.clear();

    // The market list has no balance column: nothing prints, though the view mode stays "agotado".
    fabrica.intentos.clear();
    pulsar(f, "ButtonMercado");
    f.ImprimirListaSaldos();
    // Looks at attempts rather than printed documents, so even a print that was tried and refused
    // would fail the test.
    EXPECT_TRUE(fabrica.intentos.isEmpty());
}

TEST_P(PantallaSaldos, BothMenuRowsOpenTheScreen)
{
    // The factory lookup by name depends on this registration having run first.
    PantallasMenu::registrar();
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica("FrmVerInvt");
    ASSERT_TRUE(fabrica);
    std::unique_ptr<QWidget> pantalla(fabrica());
    EXPECT_NE(qobject_cast<FrmVerInvt*>(pantalla.get()), nullptr);
}

INSTANCIAR_POR_MOTOR(PantallaSaldos);

} // namespace
