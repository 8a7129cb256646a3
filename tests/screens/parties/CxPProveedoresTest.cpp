/*
 * Drives the dialog of accounts owed to suppliers, from the list of suppliers to their invoices,
 * the lines of one invoice, and its payment or printing. Choosing goes in that order, and a change
 * of supplier drops the invoice chosen before, so the helpers set a row and emit the grid's signal
 * just as a user would step down. SetUp leaves two suppliers with one credit invoice each and two
 * more that must stay off the list. Payment is checked in CXPG, where the invoice changes state,
 * and in COMANCYG, where the payment is written.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "support/Capturas.h"
#include "support/EscritorioFalso.h"

#include "orders/DAO_Comandas.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "screens/parties/DialogCxPProveedores.h"
#include "ui/grid/FlexGrid.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// "CUENTAS PENDIENTES A PROVEEDORES": suppliers owed, their invoices and lines, payment and printing.
namespace
{

class CxPProveedores : public PruebaPantallasTerceros
{
protected:
    void SetUp() override
    {
        PruebaPantallasTerceros::SetUp();
        molino = tercero("MOLINO", "800", "p");
        granja = tercero("GRANJA", "900", "p");
        facturaCredito(molino, "F-77", 25000);
        facturaCredito(granja, "G-5", 8000);
        tercero("SIN FACTURA", "700", "p");
        // Two suppliers that must not be listed: SIN FACTURA owes nothing, and SIN NUMERO has a
        // payable whose invoice number is blanked by the update below.
        DAO_CxPg().RegistrarCredito(tercero("SIN NUMERO", "600", "p"), "X", 100, "Compras y Gastos", "ND",
                                    QString(), 0, QString());
        conn().comando("UPDATE CXPG SET IdFactura = '' WHERE Nombre = 'SIN NUMERO'");
    }
    // A supplier invoice bought on credit: its payable and its lines in the open day.
    void facturaCredito(int proveedor, const QString& factura, double valor)
    {
        // The payable and the purchase line are separate records that share the invoice number and
        // the supplier, the latter stored as text in Tercero. Both must agree for the dialog to
        // show lines under the invoice.
        ASSERT_TRUE(
            DAO_CxPg().RegistrarCredito(proveedor, "X", valor, "Compras y Gastos", "ND", factura, 0, ""));
        conn().comando("INSERT INTO COMANCYG (Fecha, Concepto, NombreProducto, Cantidad, Valor, IdFactura, "
                       "Tercero, Especie, Mesero) VALUES (?, 'Compras y Gastos', 'HARINA', 2, ?, ?, ?, "
                       "'Crédito', 'Luis')",
                       {FechaSistema, valor, factura, QString::number(proveedor)});
    }
    static FlexGrid* proveedores(DialogCxPProveedores& d)
    {
        return hijo<FlexGrid>(d, "msgCuentasProveedores");
    }
    static QStringList nombres(DialogCxPProveedores& d)
    {
        QStringList r;
        // Starts at 1 to leave out the title row; names are in column 1, since column 0 has no
        // width on screen.
        for (int f = 1; f < proveedores(d)->Rows(); ++f)
            r << proveedores(d)->TextMatrix(f, 1);
        return r;
    }
    static void clicProveedor(DialogCxPProveedores& d, int fila)
    {
        proveedores(d)->setRow(fila);
        emit proveedores(d)->Click();
    }
    static void elegirProveedor(DialogCxPProveedores& d, const QString& nombre)
    {
        // Looks the supplier up by name because row numbers do not follow the order of
        // registration: MOLINO is registered first, yet GRANJA is listed above it.
        for (int f = 1; f < proveedores(d)->Rows(); ++f)
            if (proveedores(d)->TextMatrix(f, 1) == nombre)
                clicProveedor(d, f);
    }
    static void elegirFactura(DialogCxPProveedores& d, int fila)
    {
        auto* g = hijo<FlexGridReport>(d, "TablaFacturas");
        g->setRow(fila);
        emit g->SelectRow();
    }
    static bool pagoAbierto(DialogCxPProveedores& d)
    {
        // The confirm button serves as the sign that the payment choices are open.
        return !hijo<QPushButton>(d, "cmdCerrarCuenta")->isHidden();
    }
    QString estado(const QString& factura)
    {
        // Joining a null in SQL gives null, so COALESCE is what lets an invoice without a medium
        // read "Pendiente/" instead of an empty text.
        return valor("SELECT Estado || '/' || COALESCE(Especie, '') FROM CXPG WHERE IdFactura = ?", {factura})
            .toString();
    }

    int molino = 0;
    int granja = 0;
};

TEST_P(CxPProveedores, SuppliersInvoicesAndLines)
{
    DialogCxPProveedores d;
    d.show();
    EXPECT_EQ(nombres(d), (QStringList{"GRANJA", "MOLINO"})) << "only purchases with an invoice number";
    EXPECT_EQ(proveedores(d)->ColWidth(0), 0);

    clicProveedor(d, 0); // the header row
    // A click on the titles must not be taken for a supplier: the id stays 0 and no invoices are
    // loaded.
    EXPECT_EQ(d.modelo().proveedor().idTercero, 0);
    EXPECT_EQ(hijo<FlexGridReport>(d, "TablaFacturas")->rows(), 0);

    elegirProveedor(d, "MOLINO");
    EXPECT_EQ(hijo<QLabel>(d, "LabelNota")->text(), "Proveedor " + QString::number(molino));
    auto& facturas = *hijo<FlexGridReport>(d, "TablaFacturas");
    EXPECT_EQ(columna(facturas, "IDFACTURA"), QStringList{"F-77"});
    elegirFactura(d, 1);
    auto& detalle = *hijo<FlexGridReport>(d, "TablaDetalleFactura");
    // One line, an empty row and the total, which is why the total is read from row 3. The value
    // was stored as 25000 and is shown with a minus sign.
    EXPECT_EQ(columna(detalle, "PRODUCTO"), (QStringList{"HARINA", "", "TOTAL CUENTA"}));
    EXPECT_EQ(detalle.TextMatrix(3, "CUENTA"), "-$25.000");
    Capturas{GetParam() == "sqlite"}.guardar(&d, "cuentas_proveedores");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(CxPProveedores, PayingNeedsAnInvoiceOfTheChosenSupplier)
{
    DialogCxPProveedores d;
    d.show();
    pulsar(d, "cmdPagar");
    EXPECT_FALSE(pagoAbierto(d)) << "no invoice chosen";

    elegirProveedor(d, "MOLINO");
    elegirFactura(d, 1);
    elegirProveedor(d, "GRANJA"); // forgets MOLINO's invoice
    pulsar(d, "cmdPagar");
    EXPECT_FALSE(pagoAbierto(d));
    // Printing without a chosen invoice also ends quietly, with no message.
    pulsar(d, "cmdImprimir");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    // Row 1 is now GRANJA's invoice G-5, so F-77 must still be pending after the payment.
    elegirFactura(d, 1);
    pulsar(d, "cmdPagar");
    EXPECT_TRUE(pagoAbierto(d));
    EXPECT_TRUE(hijo<BtnGeneral>(d, "cmdPagar")->isHidden());
    hijo<QRadioButton>(d, "MatOp1_1")->click();
    // The button's text follows the chosen medium, which shows that the option was taken before
    // the payment is confirmed.
    EXPECT_EQ(hijo<QPushButton>(d, "cmdCerrarCuenta")->text(), "Confirmar este pago en Tarjeta");
    hijo<QPushButton>(d, "cmdCerrarCuenta")->click();
    EXPECT_EQ(mensajes.textos(), QStringList{"Proceso completo"});
    EXPECT_EQ(estado("G-5"), "Cancelado/Tarjeta");
    EXPECT_EQ(estado("F-77"), "Pendiente/");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto = 'Pago Proveedores' AND Especie = "
                    "'Tarjeta'")
                  .toInt(),
              1);

    // The paid supplier is gone, the grids are empty and paying is not offered again.
    EXPECT_EQ(nombres(d), QStringList{"MOLINO"});
    EXPECT_EQ(hijo<FlexGridReport>(d, "TablaFacturas")->rows(), 0);
    EXPECT_EQ(hijo<FlexGridReport>(d, "TablaDetalleFactura")->rows(), 0);
    EXPECT_FALSE(pagoAbierto(d));
    // With no invoice chosen after the payment, the action buttons are hidden as well, not just
    // the confirm button.
    for (const char* b : {"cmdPagar", "cmdImprimir", "cmdRefrescar"})
        EXPECT_TRUE(hijo<BtnGeneral>(d, b)->isHidden()) << b;
}

TEST_P(CxPProveedores, CashIsTheMediumUntilCardIsChosenAndOnlyTheDrawersCashPays)
{
    // One thousand short of the 25000 invoice, to make the cash payment fail.
    DAO_Comandas().CambiarSaldoInicial(24000);
    DialogCxPProveedores d;
    d.show();
    elegirProveedor(d, "MOLINO");
    elegirFactura(d, 1);
    pulsar(d, "cmdPagar");
    // The drawer holds 24.000 of the 25.000: refused, nothing written, the medium still to choose.
    hijo<QPushButton>(d, "cmdCerrarCuenta")->click();
    EXPECT_EQ(mensajes.textos(), QStringList{"La caja tiene $24.000 en efectivo y no alcanza para pagar $25.000 "
                                             "de esta factura. Páguela con Tarjeta o registre antes la entrada "
                                             "del efectivo."});
    EXPECT_EQ(estado("F-77"), "Pendiente/");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto = 'Pago Proveedores'").toInt(), 0);
    EXPECT_TRUE(pagoAbierto(d));

    // An amount equal to the invoice is enough. The dialog stays open between the two attempts, so
    // the balance has to be read when the payment is confirmed, not when the dialog opens. No
    // medium is clicked in this test, hence Efectivo.
    DAO_Comandas().CambiarSaldoInicial(25000);
    hijo<QPushButton>(d, "cmdCerrarCuenta")->click();
    EXPECT_EQ(estado("F-77"), "Cancelado/Efectivo");
    EXPECT_FALSE(pagoAbierto(d));
}

TEST_P(CxPProveedores, PrintingHandsTheInvoiceToTheDocumentWriter)
{
    // Declared before the dialog, so it is destroyed after it and is in place for as long as the
    // dialog can print.
    EscritorioFalso escritorio;
    DialogCxPProveedores d;
    d.show();
    elegirProveedor(d, "MOLINO");
    elegirFactura(d, 1);

    pulsar(d, "cmdImprimir"); // nothing bound yet
    EXPECT_EQ(mensajes.textos(),
              QStringList{"El documento de la factura de compra aún no está disponible en esta versión"});

    // Creating this recorder is enough to bind a writer, and the dialog that is already open uses
    // it on the next click.
    LibroFacturaCompraGrabadora libro;
    libro.respuesta.error = "La hoja no se pudo guardar";
    mensajes.mensajes.clear();
    pulsar(d, "cmdImprimir");
    EXPECT_EQ(
        mensajes.textos(),
        QStringList{
            "No se pudo preparar la factura de compra F-77 para imprimirla\nLa hoja no se pudo guardar"});

    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("Factura de compra F-77.xlsx");
    // Both files must exist on disk, though empty: the sheet whose path the writer returns and the
    // PDF beside it with the same base name. Each QFile closes at the end of its turn.
    for (const QString& archivo : {ruta, carpeta.filePath("Factura de compra F-77.pdf")}) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    libro.respuesta = {ruta, QString()};
    mensajes.mensajes.clear();
    pulsar(d, "cmdImprimir");
    // Two requests, the failed one and this one; the click made before the recorder existed is not
    // among them.
    EXPECT_EQ(libro.pedidos,
              (QStringList{"F-77|" + QString::number(molino), "F-77|" + QString::number(molino)}));
    // The writer answered with the .xlsx path, yet the PDF next to it is what goes to the printer.
    EXPECT_EQ(escritorio.impresos, QStringList{carpeta.filePath("Factura de compra F-77.pdf")});
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(CxPProveedores, NameLookupAndRepaint)
{
    DialogCxPProveedores d;
    d.show();
    d.buscarNombre("ola");
    EXPECT_EQ(mensajes.textos(), QStringList{"No encuentro ese nombre"});
    // Lower case finds MOLINO, so the search ignores case.
    d.buscarNombre("mol");
    auto* lista = hijo<QListWidget>(d, "lstNombres");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "MOLINO");
    d.mostrarNombres();
    EXPECT_TRUE(lista->isVisible());
    // An empty search text closes the list instead of matching every name.
    d.buscarNombre("");
    EXPECT_FALSE(lista->isVisible());

    // The cell is given a different colour first, so the check cannot pass on a colour left from
    // loading.
    proveedores(d)->setFondoCelda(1, 1, QColor(0xFF, 0x80, 0x00));
    d.repintarProveedores();
    EXPECT_EQ(proveedores(d)->fondoCelda(1, 1), QColor(0x80, 0xFF, 0x80));
}

INSTANCIAR_POR_MOTOR(CxPProveedores);

} // namespace
