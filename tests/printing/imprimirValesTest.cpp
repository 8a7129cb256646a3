/*
 * Checks the void voucher and the courtesy voucher: their text, the printer they go to and what
 * happens when that printer fails. The fixture puts two products and one kitchen route in place,
 * tests open an account and may attach a party to it, and the helpers print a voucher and return
 * the lines of the last document. Void vouchers follow the route of their area, while courtesy
 * vouchers go whole to the invoice printer. The settings, the routes and the printer object are
 * global, so a test changes them just before the print they should affect.
 */
#include "orders/PruebaPedidos.h"

#include "printing/ImpresionEstacion.h"
#include "printing/imprimir.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

namespace
{

const QString kRegla(35, '=');

// The end of a courtesy voucher: 6 lines and 10 blank ones, 16 in all. Whole vouchers are compared
// for equality, so the number of blank lines counts.
QStringList cierre()
{
    QStringList filas{"",    kRegla, kRegla, "Impreso con BrivantaPOS", "Punto de venta para restaurantes",
                      kRegla};
    for (int i = 0; i < 10; ++i)
        filas << "";
    return filas;
}

// The vouchers over the real order store, printed on the recorder: "Caja" is the invoice printer,
// "Cocina" serves the kitchen area, routed in lower case.
class imprimirVales : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the insert below already needs its database
        // connection.
        PruebaPedidos::SetUp();
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                       "('101', 'SOPA', 'COCINA', 0), ('102', 'CERVEZA', 'BAR', 0)");
        // The fields are printer, backup, area and the positions of both printers; 1 is the place
        // of "Cocina" in lista. The BAR area has no route on purpose.
        ImpresorasArea = {{"Cocina", "Ninguna", "cocina", 1, 0}};
    }

    // Prints one void voucher and returns its lines. Earlier attempts are cleared first, so
    // dispositivos() afterwards names only the printers this call used.
    QStringList anulacion(double cantidad, const QString& mesero, const QString& area)
    {
        fabrica.intentos.clear();
        imprimir().valeAnulacion(cantidad, "Sopa del dia", "12", mesero, "12:30:00", area);
        return ultimo();
    }
    QStringList cortesia(const QString& mesa)
    {
        fabrica.intentos.clear();
        imprimir().ValeCortesia(mesa, "Consumo Empleados");
        return ultimo();
    }
    QStringList ultimo() const
    {
        const auto impresos = fabrica.impresos();
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.last().impresora);
    }
    // Device names in printing order. Comparing the whole list checks the printer and also that
    // exactly one document came out.
    QStringList dispositivos() const
    {
        QStringList r;
        for (const auto& d : fabrica.impresos())
            r << d.dispositivo;
        return r;
    }
    // A party as the customer of the account's open lines.
    void cliente(const QString& mesa, const QString& nombre, bool esCliente)
    {
        // The new party is found again as the highest idTercero. Only lines that already exist are
        // updated, so call abrirCuenta before this; otherwise the account stays without a
        // customer.
        conn().comando("INSERT INTO TERCEROS (IdDocumento, nombre, Direccion, Telefono1, cliente) "
                       "VALUES ('80123', ?, 'Calle 5 # 4-10', '3001234567', ?)",
                       {nombre, esCliente ? 1 : 0});
        conn().comando("UPDATE Comandas SET Tercero = ? WHERE idMesa = ?",
                       {cuenta("SELECT MAX(idTercero) FROM TERCEROS"), mesa});
    }
    void abrirCuenta(const QString& mesa)
    {
        // The amounts are for the whole line, not for one unit: two beers cost 10000 together, so
        // the account totals 30000.
        linea(mesa, "SOPA", 1, 20000, 0, "Pendiente", "101");
        linea(mesa, "CERVEZA", 2, 10000, 0, "Pendiente", "102");
    }

    ListaImpresorasFalsa lista{{"Caja", "Cocina"}};
    FabricaImpresorasFalsa fabrica;
};

TEST_P(imprimirVales, TheVoidVoucherGoesToTheRouteOfItsAreaWhateverTheCase)
{
    // The area comes in upper case and the route is stored in lower case, yet they must match. The
    // quantity -2 is printed as 2.
    EXPECT_EQ(anulacion(-2, "Ana", "COCINA"),
              QStringList({"", "ANULADO !!!!", QString(26, '='), "2 SOPA DEL DIA", "Nº MESA:   12",
                           "Responsable:", "         ANA", "Eliminado por:", "ANA CAJERA", QString(57, '.'),
                           "Comandado a las:", "07/03/202512:30:00", "Eliminado a las:", "07/03/202514:05:33",
                           QString(27, '=')}));
    EXPECT_EQ(dispositivos(), QStringList{"Cocina"});
}

TEST_P(imprimirVales, TheVoidVoucherPrintsTheQuantityUnsignedAndWrapsALongWaiterName)
{
    const QStringList vale = anulacion(-1, "Maria Fernanda Gutierrez Lopez", "cocina");
    // The size is asserted before indexing, since a voucher that was not printed comes back as an
    // empty list.
    ASSERT_GE(vale.size(), 9);
    EXPECT_EQ(vale[3], "1 SOPA DEL DIA");
    // The long name is split over two lines under the heading, each indented by three spaces, and
    // no part of it is lost.
    EXPECT_EQ(vale.mid(5, 3), QStringList({"Responsable:", "   MARIA FERNANDA", "   GUTIERREZ LOPEZ"}));
}

TEST_P(imprimirVales, AnAreaWithoutARoutePrintsOnTheFirstPrinterAfterTheTestPrint)
{
    // For an area without a route the lookup gives an empty printer name and position 0, which is
    // "Caja" in this list.
    const QStringList vale = anulacion(-1, "Ana", "Terraza");
    EXPECT_EQ(dispositivos(), QStringList{"Caja"});
    ASSERT_GE(vale.size(), 2);
    EXPECT_EQ(vale.mid(0, 2), QStringList({"", "ANULADO !!!!"}));
}

TEST_P(imprimirVales, ATableCourtesyWithoutCustomerListsTheItemsUnsignedAndOffersTheBlankLines)
{
    abrirCuenta("7");
    // Without a customer the items have no price and there is no total; lines to fill in by hand
    // take their place. Soup and beer share one voucher although their areas differ.
    QStringList esperado{kRegla,
                         "",
                         QString(11, ' ') + "CONSUMO EMPLEADOS",
                         "",
                         "Mesa 7",
                         "Fecha 07/03/2025",
                         kRegla,
                         "PRODUCTO                      CANT",
                         "SOPA                                   1",
                         "CERVEZA                                2",
                         kRegla,
                         QString(11, ' ') + "CORTESIA ESPECIAL",
                         "",
                         "NOMBRE: _____________________________",
                         "CEDULA: _____________________________",
                         "DIRECCION: __________________________"};
    esperado << cierre();
    EXPECT_EQ(cortesia("7"), esperado);
    EXPECT_EQ(dispositivos(), QStringList{"Caja"});
}

TEST_P(imprimirVales, ACustomerGetsThePricedLinesTheTotalAndItsBlockBySettings)
{
    abrirCuenta("7");
    cliente("7", "Ana Gomez", false);
    const QStringList sinDatos = cortesia("7");
    // The position of the total (20000 + 10000) is kept because the customer block follows it. The
    // later vouchers reuse it, as the settings change only what comes after the total.
    const qsizetype total = sinDatos.indexOf("TOTAL CUENTA" + QString(21, ' ') + "30.000");
    ASSERT_GT(total, 0) << sinDatos.join('\n').toStdString();
    EXPECT_TRUE(sinDatos.contains("Cortesia Especial No"));
    EXPECT_TRUE(sinDatos.contains(" 2    CERVEZA                    10.000"));
    // With every party setting off: the rule, four blank lines and the signature lines only.
    EXPECT_EQ(sinDatos.mid(total + 1, 7),
              QStringList({kRegla, "", "", "", "", "FIRMA: _____________________________",
                           "C.C.: ______________________________"}));
    EXPECT_FALSE(sinDatos.contains("CORTESIA ESPECIAL"));
    EXPECT_FALSE(sinDatos.contains("NOMBRE: _____________________________"));

    // A party without the customer flag follows the customer switches, one with it the employee ones.
    DatoFacturaClienteNombre = DatoFacturaClienteDireccion = true;
    DatoFacturaEmpleadoCedula = true;
    const QStringList conDatos = cortesia("7");
    EXPECT_EQ(conDatos.mid(total + 1, 4),
              QStringList({kRegla, "Nombre: ANA GOMEZ", "Dirección: CALLE 5 # 4-10", ""}));
    // The switches stay as they were and only the party's flag changes: name and address disappear
    // and the document appears.
    conn().comando("UPDATE TERCEROS SET cliente = 1");
    EXPECT_EQ(cortesia("7").mid(total + 1, 3), QStringList({kRegla, "Documento: 80123", ""}));
}

TEST_P(imprimirVales, ADeliveryCourtesyPrintsTheDeliveryBlockWhateverTheSettings)
{
    // The party is like the one used for table 7, so it is the account number 2004 that brings the
    // delivery block in place of the signature lines.
    abrirCuenta("2004");
    cliente("2004", "Ana Gomez", false);
    DatoFacturaClienteNombre = DatoFacturaClienteDireccion = DatoFacturaClienteTelefono = true;
    const QStringList vale = cortesia("2004");
    const qsizetype i = vale.indexOf("DATOS DOMICILIO");
    ASSERT_GT(i, 0) << vale.join('\n').toStdString();
    // The slice starts at the rule before the heading and ends with the blank line, so an extra or
    // missing line in the block fails the test.
    EXPECT_EQ(vale.mid(i - 1, 6), QStringList({kRegla, "DATOS DOMICILIO", "Nombre: Ana Gomez",
                                               "DIRECCION: CALLE 5 # 4-10", "Telefono: 3001234567", ""}));
    EXPECT_FALSE(vale.contains("FIRMA: _____________________________"));
}

TEST_P(imprimirVales, AnAccountWithoutLinesPrintsNoCourtesyVoucher)
{
    // Table 9 has no order lines, so there is nothing to give away and no document may be started.
    EXPECT_TRUE(cortesia("9").isEmpty());
    EXPECT_TRUE(fabrica.impresos().isEmpty());
}

TEST_P(imprimirVales, AFailingPrinterWarnsAndLetsTheCourtesyBeRecorded)
{
    abrirCuenta("7");
    // Both vouchers below end on "Caja": the courtesy as the invoice printer, the void one because
    // Terraza has no route. Neither may throw, or the caller would stop before recording the
    // operation.
    fabrica.fallan = {"Caja"};
    ImpresionEstacion estacion;
    EXPECT_NO_THROW(estacion.ValeCortesia("7", "Consumo Empleados"));
    EXPECT_NO_THROW(estacion.valeAnulacion(-1, "Sopa", "7", "Ana", "12:30:00", "Terraza"));
    EXPECT_TRUE(fabrica.impresos().isEmpty());
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.first().texto, "Error al imprimir, La impresora no esta disponible");
    // A document left open in the shared printer object would still be there for the next ticket.
    EXPECT_FALSE(ObjetoImpresora::global().documentoPendiente());
}

INSTANCIAR_POR_MOTOR(imprimirVales);

} // namespace
