/*
 * Drives the invoice lookup screen's model without a window, against a real database seeded with
 * one day of settled invoices. A test shapes the rows first, then opens the model, which lands on
 * the last invoice, and moves with the stepping calls or a typed number. Each move refreshes the
 * view, and the tests read that view, the recorded messages, the printed rolls and the tables. The
 * model keeps its current invoice between calls, so the order of steps inside a test matters.
 * Displaying an invoice can itself write to the database, because an unbalanced one leaves an
 * audit row.
 */
#include "PruebaFacturas.h"

#include "invoices/ConsultaFacturas.h"

namespace
{

using Fila = ConsultaFacturas::Fila;

class ConsultaFacturasTest : public PruebaFacturas
{
protected:
    // Called after a test has prepared its rows, since opening already displays an invoice:
    // anything that first display should show or log must be in the tables by then.
    ConsultaFacturas& abrir()
    {
        modelo.Abrir();
        return modelo;
    }
    int auditorias()
    {
        // The trailing space belongs to the stored concept; without it the comparison would match
        // no row and the count would stay at 0.
        return contar(QStringLiteral("Correcciones"),
                      QStringLiteral("Concepto = 'Balance Inconsistente Factura '"));
    }

    ConsultaFacturas modelo;
};

TEST_P(ConsultaFacturasTest, SteppingWrapsAroundAndTheRunGoesDownFromTheFirst)
{
    // Invoices 101 to 103 come with the seeded day, so only 98, 99, 100, 104 and 105 are added. 98
    // and 99 lie below the day's first number on purpose, for the downward run to find.
    for (qint64 n : {98, 99, 100, 101, 102, 103, 104, 105})
        if (n < 101 || n > 103)
            factura(n, QStringLiteral("4"), 1000, 1000);
    numeracion(100, 106);
    abrir();
    EXPECT_EQ(modelo.desdeHasta(), "Desde 100 Hasta 105");
    EXPECT_EQ(modelo.facturaActual(), 105);
    // 105 is the last of the range, so the next one is the first, 100; stepping back from 100
    // gives 105 again.
    modelo.siguiente();
    EXPECT_EQ(modelo.facturaActual(), 100);
    modelo.anterior();
    EXPECT_EQ(modelo.facturaActual(), 105);
    modelo.anterior();
    EXPECT_EQ(modelo.facturaActual(), 104);
    // The run leaves the day's range: it goes from 100 to 99 and 98, finds no row for 97 and
    // settles one above the gap, on 98.
    modelo.primeraSeguida();
    EXPECT_EQ(modelo.facturaActual(), 98);
    EXPECT_EQ(modelo.vista().factura, "98");

    // Without a row of the first invoice the run stops at once: first + 1.
    conn().comando("DELETE FROM Comandas WHERE idFactura = 100");
    ConsultaFacturas otra;
    otra.Abrir();
    otra.primeraSeguida();
    EXPECT_EQ(otra.facturaActual(), 101);
}

TEST_P(ConsultaFacturasTest, ATypedNumberLosesItsLeadingZerosAndLettersChangeNothing)
{
    // The cases share one model and run in order: an ignored text keeps the invoice of the case
    // before it, which is why the last three still expect 1234. Reordering them changes the
    // expected numbers.
    abrir();
    const struct {
        const char* texto;
        ConsultaFacturas::Busqueda esperada;
        const char* queda; // the text the box is given back
        qint64 actual;
    } casos[] = {
        {"abc", ConsultaFacturas::Busqueda::Ignorada, "abc", 103},
        {"007", ConsultaFacturas::Busqueda::Corregida, "07", 103},
        {"07", ConsultaFacturas::Busqueda::Corregida, "7", 103},
        {"7", ConsultaFacturas::Busqueda::Mostrada, "7", 103}, // below the first: the last
        {"102", ConsultaFacturas::Busqueda::Mostrada, "102", 102},
        {"250", ConsultaFacturas::Busqueda::Mostrada, "250", 250}, // above the last: as typed
        // A point groups thousands as in every number typed: "1.234" is invoice 1234, never 1;
        // what names no invoice finds none.
        {"1.234", ConsultaFacturas::Busqueda::Mostrada, "1.234", 1234},
        {"12,5", ConsultaFacturas::Busqueda::Ignorada, "12,5", 1234},
        {"10.5", ConsultaFacturas::Busqueda::Ignorada, "10.5", 1234},
        {"", ConsultaFacturas::Busqueda::Ignorada, "", 1234},
    };
    for (const auto& c : casos) {
        // The search takes its text by reference and may rewrite it, so each case needs a variable
        // of its own. One call removes a single zero: "007" becomes "07" and no invoice is looked
        // up until the text has no leading zero left.
        QString texto = QString::fromLatin1(c.texto);
        EXPECT_EQ(modelo.buscar(texto), c.esperada) << c.texto;
        EXPECT_EQ(texto, QString::fromLatin1(c.queda)) << c.texto;
        EXPECT_EQ(modelo.facturaActual(), c.actual) << c.texto;
    }
    // Invoice 1234 has no rows, and the ignored searches after it left its notice in place.
    EXPECT_EQ(modelo.vista().aviso, "No hay Registro");
}

TEST_P(ConsultaFacturasTest, APaidInvoiceShowsItsLinesTaxesPaymentsAndCommands)
{
    conn().comando("UPDATE Comandas SET ImpX = 'IVA 8%' WHERE Concepto = 'Ventas'");
    // Invoice 101 was paid with 70.000 in cash: 7.900 change.
    conn().comando("UPDATE Comandas SET Detalle1 = '7900', Detalle2 = '70000' "
                   "WHERE idFactura = 101 AND NombreProducto = 'Valor recibido ventas'");
    // The number of people is read from this detail of a sale row; it comes back below as "Numero
    // de Personas".
    conn().comando("UPDATE Comandas SET Detalle2 = '3' WHERE idFactura = 101 AND Concepto = 'Ventas' "
                   "AND NombreProducto = 'Limonada'");
    abrir();
    QString numero = QStringLiteral("101");
    modelo.buscar(numero);
    const ConsultaFacturas::Vista& v = modelo.vista();
    EXPECT_EQ(v.fecha, "15/03/2024");
    EXPECT_EQ(v.mesa, " Mesa 5");
    EXPECT_EQ(v.aviso, "");
    EXPECT_FALSE(v.balanceInconsistente);
    ASSERT_EQ(v.productos.size(), 2);
    // The seventh cell is the tax contained in the price: 54.000 / 1,08 = 50.000, which leaves
    // 4.000. Only the first seven of the ten cells are compared.
    EXPECT_EQ(v.productos[0].mid(0, 7),
              Fila({"Bandeja Paisa", "2", "54.000", "12:10:00", "", "IVA 8%", "4000"})); // units sold
    EXPECT_EQ(v.productos[0].size(), 10);
    // The prices include the tax, so base and tax add up to the amount due: 57.500 + 4.600 =
    // 62.100.
    EXPECT_EQ(v.impuestos, QList<Fila>({{"Base Impuesto IVA 8%", "57.500"},
                                        {"Impuesto IVA 8%", "4.600"},
                                        {"Valor a Pagar", "62.100"}}));
    // The cash handed over is the cash payments (the tip too) plus the change.
    EXPECT_EQ(v.adicionales, QList<Fila>({{"Valor recibido ventas", "62.100", " ventas Efectivo", ""},
                                          {"Valor recibido propinas", "5.000", " propinas Efectivo", ""},
                                          {"", "", "", ""},
                                          {"Recibido en Efectivo ", "75.000", "", ""},
                                          {"Cambio en Efectivo ", "7.900", "", ""},
                                          {"Permanencia ", "40", "", ""},
                                          {"Numero de Personas  ", "3", "", ""}}));
    EXPECT_TRUE(v.reversarPago);
    EXPECT_TRUE(v.gastoPersonal);
    EXPECT_TRUE(v.imprimir);
    EXPECT_TRUE(v.datosCliente);
    // With no customer to show, the view carries these fixed captions instead of empty texts.
    EXPECT_EQ(v.nombreCliente, "Nombre del cliente");
    EXPECT_EQ(v.identificacionCliente, "Identificación Cliente");

    // A customer with a name and an id shows.
    conn().comando("INSERT INTO TERCEROS (idTercero, nombre, IdDocumento) VALUES (40, 'Luisa Rey', '52100')");
    conn().comando("UPDATE Comandas SET Tercero = '40' WHERE idFactura = 101");
    modelo.MostrarFactura();
    EXPECT_EQ(modelo.vista().nombreCliente, "Luisa Rey");
    EXPECT_EQ(modelo.vista().identificacionCliente, "52100");
}

TEST_P(ConsultaFacturasTest, DiscountAndWithholdingRowsFrameTheTaxes)
{
    conn().comando("UPDATE Comandas SET ImpX = 'IVA 8%' WHERE Concepto = 'Ventas'");
    conn().comando("INSERT INTO TERCEROS (idTercero, nombre, IdDocumento, regimen) "
                   "VALUES (41, 'Constructora Andes', '900100', 'Comun')");
    conn().comando("UPDATE Comandas SET Tercero = '41' WHERE idFactura = 103");
    // The withholding is an expense row tied to the invoice by its number, the last argument; it
    // comes out among the taxes as a deduction, in parentheses.
    egreso("87", "Retencion Fuente", "Descuentos en Ventas", 1, 1000, 0, "Efectivo", "Fact N° 103", "41", "",
           "20:39:00", "103");
    abrir();
    const ConsultaFacturas::Vista& v = modelo.vista();
    ASSERT_EQ(modelo.facturaActual(), 103);
    ASSERT_FALSE(v.impuestos.isEmpty());
    EXPECT_EQ(v.impuestos.first(), Fila({"Descuento en Ventas", "4.800"}));
    EXPECT_EQ(v.impuestos.mid(1, 2)[0][0], "Base Impuesto IVA 8%");
    EXPECT_EQ(v.impuestos.mid(1, 2)[1][0], "Impuesto IVA 8%");
    // Discount first, withholding next to last and amount due last: counting from the end keeps
    // this check valid however many tax rows stand between them.
    EXPECT_EQ(v.impuestos[v.impuestos.size() - 2], Fila({"Rte. Fuente", "(1.000)"}));
    EXPECT_EQ(v.impuestos.last(), Fila({"Valor a Pagar", "37.400"}));
}

TEST_P(ConsultaFacturasTest, AnOpenAccountOffersOnlyTheInvoiceAndTheReceipt)
{
    // Giving table 9's account an invoice number is enough for the screen to open on it, with no
    // call to numeracion.
    conn().comando("UPDATE Comandas SET idFactura = 104 WHERE idMesa = '9'");
    abrir();
    EXPECT_EQ(modelo.facturaActual(), 104);
    const ConsultaFacturas::Vista& v = modelo.vista();
    EXPECT_EQ(v.aviso, "Cuenta Abierta");
    EXPECT_EQ(v.productos.size(), 1);
    EXPECT_TRUE(v.imprimir);
    EXPECT_FALSE(v.reversarPago);
    EXPECT_FALSE(v.gastoPersonal);
    EXPECT_FALSE(v.datosCliente);

    // A number without rows goes further than an open account: printing is withdrawn too.
    QString numero = QStringLiteral("120");
    modelo.buscar(numero);
    EXPECT_EQ(modelo.vista().aviso, "No hay Registro");
    EXPECT_TRUE(modelo.vista().productos.isEmpty());
    EXPECT_FALSE(modelo.vista().imprimir);
    EXPECT_FALSE(modelo.vista().datosCliente);
}

TEST_P(ConsultaFacturasTest, CommandsFollowTheUsersRights)
{
    const struct {
        QStringList derechos;
        bool reversar, gasto;
    } casos[] = {
        {{}, false, false},
        {{"Reversar Facturas"}, true, false},
        {{"Registrar Cortesias"}, false, true},
    };
    for (const auto& c : casos) {
        // The user is set before the model is opened, so the commands are worked out under these
        // rights. The fixture's supervisor holds both, which is why other tests find both commands
        // offered.
        usuario(QStringLiteral("CAJERO"), c.derechos);
        ConsultaFacturas m;
        m.Abrir();
        EXPECT_EQ(m.vista().reversarPago, c.reversar) << c.derechos.join(",").toStdString();
        EXPECT_EQ(m.vista().gastoPersonal, c.gasto) << c.derechos.join(",").toStdString();
    }
}

TEST_P(ConsultaFacturasTest, OnlyARealShortfallIsFlaggedAndLoggedAtEveryDisplay)
{
    // Short by 0,001, which counts as rounding and is tolerated; 105 is short by 100 and is not.
    factura(104, QStringLiteral("6"), 10000, 10000 - 0.001);
    factura(105, QStringLiteral("6"), 10000, 9900);
    numeracion(101, 106);
    abrir();
    EXPECT_TRUE(modelo.vista().balanceInconsistente);
    // Opening displayed 105 once, hence one audit row. Displaying the same invoice again adds
    // another, so an extra refresh in the model would change these counts.
    EXPECT_EQ(auditorias(), 1);
    modelo.MostrarFactura();
    EXPECT_EQ(auditorias(), 2);
    Recordset rs =
        conn().Query("SELECT * FROM Correcciones WHERE Concepto = 'Balance Inconsistente Factura '");
    EXPECT_EQ(rs.texto("NombreProducto"), "Balance Inconsistente Factura No 105");
    EXPECT_EQ(rs.texto("Estado"), "Comandas");
    EXPECT_EQ(rs.numero("Cantidad"), 1);
    EXPECT_EQ(rs.numero("idFactura"), 105);
    EXPECT_EQ(rs.texto("idMesa"), "6");
    EXPECT_EQ(rs.texto("responsable"), "SARA SUPERVISORA");

    modelo.anterior();
    EXPECT_EQ(modelo.facturaActual(), 104);
    EXPECT_FALSE(modelo.vista().balanceInconsistente);
    EXPECT_EQ(auditorias(), 2);
}

TEST_P(ConsultaFacturasTest, ReprintsAssignsACustomerAndTurnsAnInvoiceIntoStaffConsumption)
{
    abrir();
    QString numero = QStringLiteral("101");
    modelo.buscar(numero);
    modelo.ImprimirFactura();
    modelo.ImprimirRecibo();
    const auto rollos = impresos();
    ASSERT_EQ(rollos.size(), 2);
    EXPECT_TRUE(rollos[0].join("\n").contains(" 101")) << rollos[0].join("\n").toStdString();
    EXPECT_TRUE(rollos[1].join("\n").contains("RECIBO DE PAGO"));
    EXPECT_GT(
        conn().Query("SELECT idComandServer FROM Comandas WHERE idFactura = 101").numero("idComandServer"),
        0);

    // The customer chooser cancelled, then a customer written.
    conn().comando("INSERT INTO TERCEROS (idTercero, nombre, IdDocumento) VALUES (40, 'Luisa Rey', '52100')");
    // The chooser is a callback that returns a customer id, with 0 standing for a cancelled
    // choice; nothing is assigned then.
    modelo.elegirCliente = [] { return qint64(0); };
    EXPECT_FALSE(modelo.AsignarCliente());
    modelo.elegirCliente = [] { return qint64(40); };
    EXPECT_TRUE(modelo.AsignarCliente());
    EXPECT_EQ(mensajes.mensajes.last().texto, "Registro de cliente correcto");
    EXPECT_EQ(modelo.vista().nombreCliente, "Luisa Rey");
    // The chooser still answers 40 here: the assignment fails because invoice 150 has no rows to
    // write the customer on.
    QString nada = QStringLiteral("150");
    modelo.buscar(nada);
    EXPECT_FALSE(modelo.AsignarCliente());
    EXPECT_EQ(mensajes.mensajes.last().texto, "Hubo un error en el registro de cliente");
    EXPECT_EQ(mensajes.mensajes.last().titulo, "Brivanta Demo");

    // Staff consumption: "No" keeps the invoice, "Sí" turns it into consumption.
    modelo.buscar(numero);
    // The recorded message box takes its answers from this list, so it must be filled before the
    // command that asks.
    mensajes.respuestas = {false};
    modelo.GastoPersonal();
    EXPECT_EQ(mensajes.mensajes.last().texto, "Seguro de reversar el Pago de esta Factura? ");
    EXPECT_EQ(mensajes.mensajes.last().titulo, "    Anulando una Factura Cancelada ");
    // The four rows are the two products and the two payments, sales and tip; a confirmed change
    // removes them all from the table.
    EXPECT_EQ(contar("Comandas", "idFactura = 101"), 4);
    mensajes.respuestas = {true};
    modelo.GastoPersonal();
    EXPECT_EQ(contar("Comandas", "idFactura = 101"), 0);
    // No display is requested here: the command refreshes the view itself.
    EXPECT_EQ(modelo.vista().aviso, "No hay Registro");
}

TEST_P(ConsultaFacturasTest, ADatabaseErrorIsShownAndTheScreenStaysUsable)
{
    abrir();
    // Invoice 104 is short by 1.000, so displaying it must write an audit row; with the table
    // renamed that write fails in the middle of the display.
    conn().comando("ALTER TABLE Correcciones RENAME TO CorreccionesAparte");
    factura(104, QStringLiteral("6"), 10000, 9000);
    QString numero = QStringLiteral("104");
    modelo.buscar(numero);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(
        mensajes.mensajes.last().texto.contains("in procedure MostrarFactura of Formulario FrmCFacturas"))
        << mensajes.mensajes.last().texto.toStdString();
    conn().comando("ALTER TABLE CorreccionesAparte RENAME TO Correcciones");
    // Stepping back gives 103 because the model had already moved to 104 when the display failed.
    modelo.anterior();
    EXPECT_EQ(modelo.facturaActual(), 103);
    EXPECT_EQ(modelo.vista().factura, "103");
}

} // namespace

// Parameterised tests run only once their suite is instantiated; without this line none of the
// bodies above would be executed.
INSTANCIAR_POR_MOTOR(ConsultaFacturasTest);
