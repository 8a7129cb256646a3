/*
 * Works the credit sales screen from the query to the settled account: which source the detail is
 * read from, what paying writes and prints, and what happens when the account was settled
 * elsewhere. sembrar leaves three credits, abrir builds the form with a callback standing for the
 * history and runs the query, and elegir picks a row and returns its detail as one text. Payments
 * are then made through the buttons, with the answers to the questions queued beforehand. Results
 * are read back from the grid, the recorded messages and prints, and the tables.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "support/Capturas.h"

#include "parties/cuentas/DAO_CxPg.h"
#include "screens/parties/frmCreditos.h"
#include "ui/grid/FlexGrid.h"

#include <QDateEdit>
#include <QLabel>

namespace
{

class CreditosVentas : public PruebaPantallasTerceros
{
protected:
    void SetUp() override
    {
        PruebaPantallasTerceros::SetUp();
        clinica = tercero("CLINICA DEL VALLE", "890", "p");
    }
    void TearDown() override
    {
        // Not every test that turns this setting on turns it off again, and a failed assertion
        // could leave it on as well, so it is reset here for the next test.
        ImprimirNotificacionesCreditos = false;
        PruebaPantallasTerceros::TearDown();
    }

    // An invoice of the open day: its sale lines and, when given, a tip received.
    void facturaDelDia(qint64 factura, double valor, double propina)
    {
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES (?, 'SOPA')",
                       {"P" + QString::number(factura)});
        // Sale lines are stored with a negative quantity and a positive value: the -2 here is
        // expected as 2 in the detail.
        conn().comando(
            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
            "Mesero, Estado, Concepto, Especie, idFactura) VALUES (?, '5', 'SOPA', -2, ?, ?, "
            "'12:10:00', 'Ana', 'Cancelado', 'Ventas', 'Credito', ?)",
            {"P" + QString::number(factura), valor, FechaSistema, factura});
        // The tip is a line of its own, with its value negated. For invoice 7, 18000 of sales and
        // a tip stored as -2000 make up the 20000 registered as its debit.
        if (propina > 0.0)
            conn().comando(
                "INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Mesero, Estado, "
                "Concepto, Especie, Detalle, idFactura, Cantidad) VALUES ('5', 'Valor recibido "
                "propinas', ?, ?, '12:50:00', 'Ana', 'Cancelado', 'Caja Recibido', 'Credito', "
                "'Credito', ?, 1)",
                {-propina, FechaSistema, factura});
    }
    void cortesiaDelDia(qint64 numero)
    {
        conn().comando(
            "INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
            "Concepto, idFactura) VALUES ('8', 'JUGO', -1, 4000, ?, '10:00:00', 'Enviado Cortesia', "
            "'Cortesia', ?)",
            {FechaSistema, numero});
    }
    void debito(const QString& concepto, qint64 factura, double valor)
    {
        // The invoice number is joined to the end of the concept, so the prefix must bring its own
        // final blank. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(DAO_CxPg().RegistrarDebito(clinica, "ANA CAJERA", valor,
                                               concepto + QString::number(factura), "ND",
                                               QString::number(factura), 0, ""));
    }
    // Yesterday's credit sale 5 (from the history fake), a courtesy 3 and today's invoice 7 with a tip.
    void sembrar()
    {
        // The order matters: credit 5 is registered while the date is the 10th, and the rest after
        // it moves to the 11th, because the helpers stamp their rows with the current
        // FechaSistema. Invoice 5 gets no sale lines at all, so its detail can only come from the
        // callback given to the form.
        fecha(QDate(2025, 1, 10));
        debito("Consumo Factura N° ", 5, 20000);
        fecha(QDate(2025, 1, 11));
        cortesiaDelDia(3);
        debito("Cortesia Factura N° ", 3, 4000);
        facturaDelDia(7, 18000, 2000);
        debito("Consumo Factura N° ", 7, 20000);
    }
    std::unique_ptr<frmCreditos> abrir()
    {
        // Notes each request and returns the same account, one BANDEJA at 20000, whatever invoice
        // is asked for. It captures the fixture, so the form must not outlive the test.
        auto f = std::make_unique<frmCreditos>(nullptr, [this](qint64 factura, const QString& dia) {
            historias << QString("%1 %2").arg(factura).arg(dia);
            DatosCuenta c;
            c.Mesa = "2";
            LineaComanda l;
            l.NombreProducto = "BANDEJA";
            l.Cantidad = 1;
            l.Valor = 20000;
            c.Lineas.append(l);
            return c;
        });
        // Set before Consultar, so that the range reaches back far enough to take in the credits
        // of the 10th and the 11th.
        hijo<QDateEdit>(*f, "dtpFechaInicial")->setDate(QDate(2025, 1, 1));
        f->show();
        f->Consultar();
        return f;
    }
    // Selects the row of that invoice number and returns the detail below the table and time rows.
    static std::string elegir(frmCreditos& f, const QString& factura)
    {
        FlexGridReport* g = f.grid();
        // The number must be written as the grid shows it, so the courtesy is " 3" with its
        // leading blank. When no row matches, nothing is selected and the text returned is
        // whatever detail was already there.
        for (int r = 1; r < g->rows(); ++r)
            if (g->TextMatrix(r, QStringLiteral("FACTURA N°")) == factura) {
                g->setRow(r);
                emit g->SelectRow();
            }
        // Each row reads "a|b|c", so an empty one appears as "||"; mid(2) drops the first two
        // rows, and tests that need the table number ask detalle for row 0.
        return detalle(f).mid(2).join(" / ").toStdString();
    }
    static QStringList detalle(frmCreditos& f)
    {
        auto* d = hijo<FlexGrid>(f, "msgDetalleFactura");
        QStringList filas;
        for (int r = 0; r < d->Rows(); ++r)
            filas << d->TextMatrix(r, 0) + "|" + d->TextMatrix(r, 1) + "|" + d->TextMatrix(r, 2);
        return filas;
    }
    // isHidden tells whether the button itself was hidden, whatever the state of its parents.
    static bool pagoVisible(frmCreditos& f) { return !hijo<BtnGeneral>(f, "cmdPagoEfectivo")->isHidden(); }
    // Counts the payments written to COMANCYG, which is how the tests notice a payment missing or
    // made twice.
    int egresos()
    {
        return valor("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto = 'Pago Proveedores'").toInt();
    }

    int clinica = 0;
    QStringList historias;
    ImpresionCxPgGrabadora impresion;
};

TEST_P(CreditosVentas, TheDetailComesFromTheLogTheOpenDayOrTheHistory)
{
    sembrar();
    auto f = abrir();
    EXPECT_EQ(columna(*f->grid(), "FACTURA N°"), (QStringList{"5", " 3", "7"}));
    EXPECT_FALSE(pagoVisible(*f));

    EXPECT_EQ(elegir(*f, " 3"), "|| / Nombre|Cantidad|Valor / JUGO|1|4.000 / || / Total Cuenta||4.000");
    EXPECT_EQ(detalle(*f).value(0), "Mesa:|8|");
    EXPECT_EQ(hijo<QLabel>(*f, "lblConcepto")->text(), "Cortesia Factura N° 3");
    EXPECT_TRUE(pagoVisible(*f));

    // With a tip the detail gains a subtotal and a tip line, 18.000 + 2.000 = 20.000; the accounts
    // without one go straight to the total. The stored negatives come out positive.
    EXPECT_EQ(elegir(*f, "7"), "|| / Nombre|Cantidad|Valor / SOPA|2|18.000 / || / Sub Total||18.000 / "
                               "Propina||2.000 / Total Cuenta||20.000");
    EXPECT_EQ(detalle(*f).value(0), "Mesa:|5|");
    // Neither the courtesy nor today's invoice asked the callback for anything, so both details
    // came from the tables.
    EXPECT_TRUE(historias.isEmpty());
    Capturas{GetParam() == "sqlite"}.guardar(f.get(), "creditos_ventas_detalle");

    EXPECT_EQ(elegir(*f, "5"), "|| / Nombre|Cantidad|Valor / BANDEJA|1|20.000 / || / Total Cuenta||20.000");
    ASSERT_EQ(historias.size(), 1);
    // The blank after the 5 keeps a number such as 50 from passing; the date that follows is not
    // checked.
    EXPECT_TRUE(historias[0].startsWith("5 ")) << historias[0].toStdString();
}

TEST_P(CreditosVentas, PayingAsksSettlesPrintsInCashAndDropsTheRow)
{
    sembrar();
    ImprimirNotificacionesCreditos = true;
    auto f = abrir();

    elegir(*f, "7");
    // Answers are queued before the click because the question is asked and answered while the
    // click is being handled.
    mensajes.respuestas << false;
    pulsar(*f, "cmdPagoEfectivo");
    EXPECT_EQ(mensajes.textos(), QStringList{"Esta seguro que esea cerrar esta cuenta en efectivo"});
    // The title row and the three credits: a refused question removes nothing.
    EXPECT_EQ(f->grid()->rows(), 4);
    EXPECT_EQ(egresos(), 0);

    mensajes.mensajes.clear();
    mensajes.respuestas << true;
    pulsar(*f, "cmdPagoEfectivo");
    EXPECT_EQ(mensajes.textos(), (QStringList{"Esta seguro que esea cerrar esta cuenta en efectivo",
                                              "Factura 7 correctamente legalizada"}));
    EXPECT_EQ(mensajes.mensajes[1].titulo, "La Terraza");
    ASSERT_EQ(impresion.impresos.size(), 1);
    EXPECT_TRUE(impresion.impresos[0].startsWith("ReciboVentaCredito 7|"));
    EXPECT_EQ(columna(*f->grid(), "FACTURA N°"), (QStringList{"5", " 3"}));
    EXPECT_FALSE(pagoVisible(*f));
    EXPECT_EQ(egresos(), 1);

    // By card: no receipt, the medium recorded; two blanks in the courtesy's message.
    mensajes.mensajes.clear();
    elegir(*f, " 3");
    mensajes.respuestas << true;
    pulsar(*f, "cmdPagoTarjeta");
    // The cell already holds " 3", and the message puts its own blank before it.
    EXPECT_EQ(mensajes.textos().last(), "Factura  3 correctamente legalizada");
    EXPECT_EQ(impresion.impresos.size(), 1);
    EXPECT_EQ(valor("SELECT Especie FROM CXPG WHERE Concepto = 'Cortesia Factura N° 3'").toString(),
              "Tarjeta");

    // Cash without the setting prints nothing.
    ImprimirNotificacionesCreditos = false;
    elegir(*f, "5");
    mensajes.respuestas << true;
    pulsar(*f, "cmdPagoEfectivo");
    EXPECT_EQ(impresion.impresos.size(), 1);
    // Only the title row is left once the three credits are settled.
    EXPECT_EQ(f->grid()->rows(), 1);
}

TEST_P(CreditosVentas, ARowSettledMeanwhileIsToldAndReloaded)
{
    sembrar();
    ImprimirNotificacionesCreditos = true;
    auto f = abrir();
    elegir(*f, "7");
    const int id = valor("SELECT IdComanda FROM CXPG WHERE Concepto = 'Consumo Factura N° 7'").toInt();
    // Closing the record through the DAO writes the payment too, so the count is already 1 before
    // the form tries. The form still holds the old row and must find this out when paying; a
    // second payment would make the count 2.
    DAO_CxPg().setCerrarRegistro(id, "Efectivo"); // another station
    ASSERT_EQ(egresos(), 1);

    mensajes.respuestas << true;
    pulsar(*f, "cmdPagoEfectivo");
    EXPECT_EQ(mensajes.textos().last(), "La cuenta ya fue cancelada");
    EXPECT_EQ(egresos(), 1);
    EXPECT_TRUE(impresion.impresos.isEmpty());
    EXPECT_EQ(columna(*f->grid(), "FACTURA N°"), (QStringList{"5", " 3"}));
    EXPECT_FALSE(pagoVisible(*f));
}

TEST_P(CreditosVentas, AnEmptyListSelectsNothing)
{
    auto f = abrir();
    // Either no rows or just the title row is accepted, so the signal emitted next has no data row
    // behind it.
    EXPECT_LE(f->grid()->rows(), 1);
    emit f->grid()->SelectRow();
    EXPECT_EQ(hijo<QLabel>(*f, "lblConcepto")->text(), "Detalle Factura Credito");
    EXPECT_FALSE(pagoVisible(*f));
}

INSTANCIAR_POR_MOTOR(CreditosVentas);

} // namespace
