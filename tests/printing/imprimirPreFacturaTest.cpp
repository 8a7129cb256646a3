/*
 * Prints open accounts and remissions through ImpresionComandas, the interface the order code
 * uses, and checks both the text and the mark that a printed bill leaves in Comandas. SetUp binds
 * the real ImpresionEstacion to that interface and TearDown releases it. A test opens an account
 * with abrirCuenta, prints it with bill and compares lines; impresiones counts the marks. Tip,
 * titles and numbering come from global settings that SetUp fixes and single tests change.
 */
#include "orders/PruebaPedidos.h"

#include "orders/DAO_Comandas.h"
#include "orders/ImpresionComandas.h"
#include "printing/ImpresionEstacion.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <QRegularExpression>

namespace
{

const QString kRegla(35, '=');

// An amount row: the label and the amount ending on column 39.
QString importe(const QString& etiqueta, const QString& monto)
{
    // Trailing blanks in a label disappear in the padding: "PROPINA SUGERIDA " is filled to 34
    // columns before "3.000".
    return etiqueta.leftJustified(39 - monto.size(), ' ') + monto;
}

// The bill of an open account printed through the order store's printing interface, over the real
// account record and bill-print marks.
class imprimirPreFactura : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                       "('101', 'SOPA', 'COCINA', 0), ('102', 'CERVEZA', 'BAR', 0)");
        NombreFacturaNoCerrada = "Pre Factura";
        NombreFacturaCerrada = "Factura";
        NumeroMesaFactura = true;
        NumeracionCuentasAbiertas = false;
        // The suggested tip is this percentage of the lines: 10% of 30000 is the 3.000 expected
        // below.
        Servicio = 10;
        Propina = true;
        // The interface receives the address of a member, so it must be released before the
        // fixture is destroyed.
        ImpresionComandas::vincular(&impresion);
    }
    void TearDown() override
    {
        // Without this the interface would keep pointing to an object that dies with the test.
        ImpresionComandas::vincular(nullptr);
        PruebaPedidos::TearDown();
    }
    // Number 0 and "Pendiente" make it an open account without an invoice. The values are line
    // totals, so two beers at 10000 in all bring the account to 30000.
    void abrirCuenta(const QString& mesa)
    {
        linea(mesa, "SOPA", 1, 20000, 0, "Pendiente", "101");
        linea(mesa, "CERVEZA", 2, 10000, 0, "Pendiente", "102");
    }
    // Returns the lines of the bill, or an empty list when nothing was printed; only the tip, the
    // payment medium and the courtesy flag vary between tests.
    QStringList bill(const QString& mesa, bool conPropina = true, const QString& medio = QString(),
                     bool cortesia = false)
    {
        fabrica.intentos.clear();
        ImpresionComandas::destino()->PreFactura(mesa, 0, 0, false, conPropina, medio, cortesia, 0, 0);
        const auto impresos = fabrica.impresos();
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.first().impresora);
    }
    // A printed bill is recorded as a row of the account itself, under this product name, so
    // counting those rows tells how often it was marked.
    int impresiones(const QString& mesa)
    {
        return cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = ? AND NombreProducto = 'Impresion Cuenta'",
                      {mesa});
    }

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    ImpresionEstacion impresion;
};

TEST_P(imprimirPreFactura, ATableBillShowsTheLinesTheSuggestedTipAndIsRecordedOnce)
{
    abrirCuenta("7");
    ImprimieLeyendaPropinaCuentaNoCerrada = true;

    // The tip is suggested on the lines and added to the total: 30.000 + 3.000 = 33.000.
    QStringList esperado{kRegla, "Pre Factura No  2", "Mesa 7", "Fecha 07/03/2025", kRegla,
                         "CANT    PRODUCTO                  TOTAL", "",
                         " 1    SOPA                       20.000", " 2    CERVEZA                    10.000", kRegla,
                         importe("SUB TOTAL", "30.000"), importe("PROPINA SUGERIDA ", "3.000"),
                         importe("TOTAL", "33.000"), kRegla, kRegla};
    // Here the legend comes from the switch for open accounts; the invoice has a separate one.
    const QStringList leyenda{"Por disposición de la Superintendencia", "de Industria y Comercio, se informa que",
                              "en este establecimiento la propina es", "sugerida al consumidor y corresponde",
                              "al 10% del total de la factura, el cual", "puede ser aceptado, modificado o",
                              "rechazado por usted de acuerdo con", "valoración del servicio prestado, si no",
                              "desea cancelar este valor, haga caso", "omiso del mismo."};
    esperado << leyenda << "" << kRegla << "Impreso con BrivantaPOS" << "Punto de venta para restaurantes"
             << kRegla;
    // A bill ends with seven blank lines, three fewer than an invoice.
    for (int i = 0; i < 7; ++i)
        esperado << "";
    EXPECT_EQ(bill("7"), esperado);
    EXPECT_EQ(impresiones("7"), 1);

    // The account is printed again, now as a courtesy, and the count must stay at one.
    bill("7", true, QString(), true);
    EXPECT_EQ(impresiones("7"), 1);
}

TEST_P(imprimirPreFactura, TheNumberTheTipAndThePaymentMediumFollowTheSettings)
{
    abrirCuenta("7");
    abrirCuenta("8");
    // Without either numbering every bill shows the number the next invoice will take.
    EXPECT_EQ(bill("7").value(1), "Pre Factura No  2");
    EXPECT_EQ(bill("8").value(1), "Pre Factura No  2");

    // With a payment medium the bill also lists how it would be paid, tip first and sale second,
    // adding up to 33.000.
    const QStringList tarjeta = bill("8", true, "Tarjeta");
    const qsizetype i = tarjeta.indexOf(importe("propinas Tarjeta", "3.000"));
    ASSERT_GT(i, 0);
    EXPECT_EQ(tarjeta.mid(i, 4), QStringList({importe("propinas Tarjeta", "3.000"), importe("ventas Tarjeta", "30.000"),
                                              "", importe("TOTAL PAGADO", "33.000")}));

    // Without a tip the subtotal would repeat the total, so it is left out, and the amount paid
    // falls back to 30.000.
    const QStringList sinPropina = bill("8", false, "Tarjeta");
    EXPECT_FALSE(sinPropina.contains(importe("SUB TOTAL", "30.000")));
    EXPECT_TRUE(sinPropina.contains(importe("TOTAL ", "30.000")));
    EXPECT_FALSE(sinPropina.contains(importe("propinas Tarjeta", "0")));
    EXPECT_TRUE(sinPropina.contains(importe("TOTAL PAGADO", "30.000")));
}

TEST_P(imprimirPreFactura, ACustomerSignsTheBillAndWithoutOneTheBlankLinesAreOffered)
{
    abrirCuenta("7");
    abrirCuenta("8");
    conn().comando("INSERT INTO TERCEROS (nombre) VALUES ('Ana Gomez')");
    // Only account 7 gets the customer; account 8 stays without one and is the counterpart in the
    // second half.
    conn().comando("UPDATE Comandas SET Tercero = ? WHERE idMesa = '7'",
                   {QString::number(cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Ana Gomez'"))});
    ImprimieEspacioClienteCuentaNoCerrada = true;

    const QStringList conCliente = bill("7");
    const qsizetype i = conCliente.indexOf("A: Ana Gomez");
    ASSERT_GT(i, 0);
    // The customer's name is already known, so only signature and document are left to fill in,
    // after four blank lines for signing.
    EXPECT_EQ(conCliente.mid(i, 8), QStringList({"A: Ana Gomez", kRegla, "", "", "", "",
                                                 "FIRMA: _____________________________",
                                                 "C.C.: ______________________________"}));
    EXPECT_FALSE(conCliente.contains("NOMBRE: _____________________________"));

    const QStringList sinCliente = bill("8");
    const qsizetype j = sinCliente.indexOf("NOMBRE: _____________________________");
    ASSERT_GT(j, 0);
    // Without a customer the name, document and address are offered as empty fields instead.
    EXPECT_EQ(sinCliente.mid(j - 1, 4), QStringList({"", "NOMBRE: _____________________________",
                                                     "CEDULA: _____________________________",
                                                     "DIRECCION: __________________________"}));
}

TEST_P(imprimirPreFactura, ADeliveryBillCarriesTheDeliveryDataInsteadOfTheSignature)
{
    conn().comando("INSERT INTO TERCEROS (nombre, Direccion, Telefono1) VALUES "
                   "('Ana Gomez', 'calle 5 # 10-20', '3001234567')");
    const QString cliente = QString::number(cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Ana Gomez'"));
    // The delivery total expected below is this charge on top of the lines: 30000 + 3000 = 33000.
    ValorDomicilio = 3000;
    ImprimieLeyendaPropinaCuentaNoCerrada = true;
    // Both switches are on so that the missing stay lines can only be due to the delivery table.
    PermanenciaFactura = PersonasFactura = true;
    // Table 2004 prints as "Domicilio  4" with its data block; 2000 gets no block, although it has
    // the same customer and detail.
    const struct {
        QString mesa;
        bool bloque;
    } casos[] = {{"2004", true}, {"2000", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mesa.toStdString());
        abrirCuenta(caso.mesa);
        conn().comando("UPDATE Comandas SET Tercero = ? WHERE idMesa = ?", {cliente, caso.mesa});
        // The detail must come back as the last line of the delivery block.
        DAO_Comandas().setDetalleDomicilio(caso.mesa, "Pago en Efectivo");

        const QStringList texto = bill(caso.mesa);
        // The customer is linked to the account, yet the signature line must give way to the
        // delivery data.
        EXPECT_FALSE(texto.contains("A: Ana Gomez"));
        EXPECT_FALSE(texto.contains("omiso del mismo."));
        EXPECT_TRUE(texto.filter(QRegularExpression("^(Personas|Permanencia) ")).isEmpty()); // no stay on delivery
        const qsizetype i = texto.indexOf("DATOS DOMICILIO");
        if (!caso.bloque) {
            EXPECT_EQ(i, -1);
            // The remaining checks describe the block, which this case does not have.
            continue;
        }
        // A delivery bill takes the title of a closed invoice, "Factura", although the account is
        // still open.
        EXPECT_EQ(texto.value(1), "Factura No  2");
        EXPECT_EQ(texto.value(2), "Domicilio  4");
        EXPECT_TRUE(texto.contains(importe("TOTAL", "33.000")));
        ASSERT_GT(i, 0);
        EXPECT_EQ(texto.mid(i, 5), QStringList({"DATOS DOMICILIO", "Nombre: Ana Gomez", "DIRECCION: CALLE 5 # 10-20",
                                                "Telefono: 3001234567", "Detalle:  Pago en Efectivo"}))
            << texto.mid(i).join("\n").toStdString();
    }
}

TEST_P(imprimirPreFactura, AnAccountWorthNothingPrintsNoBillAndIsNotMarked)
{
    // The account has a line, but its value is 0: nothing is printed, and no mark may be left
    // behind.
    linea("9", "SOPA", 1, 0, 0, "Pendiente", "101");
    EXPECT_TRUE(bill("9").isEmpty());
    EXPECT_EQ(impresiones("9"), 0);
}

TEST_P(imprimirPreFactura, ARemissionPrintsItsLinesAndThePatientOnlyWhenThereIsOne)
{
    // With this setting on, the account's own number is printed, 42 or 43, and not that of the
    // next invoice.
    NumeracionCuentasAbiertas = true;
    conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento, Direccion, Telefono1) VALUES "
                   "('Maria Ruiz', '52100', 'Calle 5', '555'), ('Dr Gil', '7900', '', '')");
    const int paciente = cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Maria Ruiz'");
    const int doctor = cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Dr Gil'");
    for (const QString& mesa : {QString("1001"), QString("1002")}) {
        const qint64 numero = mesa == "1001" ? 42 : 43;
        linea(mesa, "SOPA", 1, 20000, numero, "Pendiente", "101");
        // The concept is what turns the account's line into a remission.
        conn().comando("UPDATE Comandas SET Concepto = 'Remision' WHERE idMesa = ?", {mesa});
    }
    // The doctor goes into Tercero and the patient into Usuario. Only account 1001 gets them, so
    // 1002 shows the print without parties.
    conn().comando("UPDATE Comandas SET Tercero = ?, Usuario = ? WHERE idMesa = '1001'", {QString::number(doctor), QString::number(paciente)});
    // These switches choose the patient's lines: name and document are expected, in capitals for
    // the name.
    DatoFacturaClienteNombre = DatoFacturaClienteCedula = true;

    fabrica.intentos.clear();
    ImpresionComandas::destino()->FacturaRemision("1001", 0, 0, false, true, QString(), false, 0, 0);
    ASSERT_EQ(fabrica.impresos().size(), 1);
    const QStringList texto = textoImpreso(*fabrica.impresos().first().impresora);
    // The total stays at 20.000 without the 10% tip. The sixteen lines compared run from the
    // opening rule to the doctor's name.
    EXPECT_EQ(texto.mid(0, 16),
              QStringList({kRegla, QString(13, ' ') + "REMISION", "Fecha 07/03/2025", "Remision #  42", kRegla,
                           "CANT    PRODUCTO                  TOTAL", "", " 1    SOPA                       20.000",
                           kRegla, importe("TOTAL", "20.000"), kRegla, "Nombre: MARIA RUIZ", "Documento: 52100", "",
                           "DOCTOR:", "Nombre: DR GIL"}));

    fabrica.intentos.clear();
    ImpresionComandas::destino()->FacturaRemision("1002", 0, 0, false, true, QString(), false, 0, 0);
    ASSERT_EQ(fabrica.impresos().size(), 1);
    const QStringList sinPaciente = textoImpreso(*fabrica.impresos().first().impresora);
    // Without a patient the doctor's heading must be missing as well, while the number still
    // prints.
    EXPECT_FALSE(sinPaciente.contains("DOCTOR:"));
    EXPECT_TRUE(sinPaciente.contains("Remision #  43"));
}

// Placed after the tests and inside their namespace, where the fixture's name is visible.
INSTANCIAR_POR_MOTOR(imprimirPreFactura);

} // namespace
