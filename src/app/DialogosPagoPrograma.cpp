/*
 * Runs the modal dialogs of the payment and order flows. Each dialog is built on the stack over
 * the window that dueno() gives, run with exec(), and then read through its fields or accessors.
 * The result of exec() is not looked at, so where a person is chosen, the id left in the dialog is
 * what tells a choice from a cancelled one. What the caller needs is copied out before the return
 * destroys the dialog.
 */
#include "app/DialogosPagoPrograma.h"

#include "screens/catalogue/dlgListaPrecio.h"
#include "screens/inventory/dlgModificarFormulacion.h"
#include "screens/parties/DialogDomicilios.h"
#include "screens/parties/dlgAsignarCliene.h"
#include "screens/parties/dlgClienteCredito.h"
#include "screens/parties/frmPrePago.h"
#include "screens/users/DialogSeleccionEmpleado.h"

namespace
{

// Shared by both classes, so the staff choice works the same for a payment and for an order.
qint64 elegirEmpleado(QWidget* dueno, const QString& accesos)
{
    DialogSeleccionEmpleado dialogo(dueno);
    // Set before exec(), which comes back only when the user has finished with the dialog.
    dialogo.Accesos = accesos;
    dialogo.exec();
    return dialogo.idTercero;
}

} // namespace

qint64 DialogosPagoPrograma::empleado(const QString& accesos)
{
    return elegirEmpleado(dueno(), accesos);
}

qint64 DialogosPagoPrograma::clienteCredito(QString& fechaPago)
{
    dlgClienteCredito dialogo(dueno());
    dialogo.exec();
    // The caller's string is overwritten either way: id 12 brings the dialog's date, while 0 or a
    // negative id empties it, so no earlier date survives a cancelled choice.
    fechaPago = dialogo.idTercero() > 0 ? dialogo.fechaPago() : QString();
    return dialogo.idTercero();
}

qint64 DialogosPagoPrograma::prePago(double valorVenta, QString& fechaPago, QString& cuentaPrePago)
{
    frmPrePago dialogo(dueno());
    dialogo.setValorVenta(valorVenta);
    dialogo.exec();
    fechaPago = dialogo.idCliente() > 0 ? dialogo.fechaPago() : QString();
    // Follows the same rule as the date, so both outputs are filled together or emptied together.
    cuentaPrePago = dialogo.idCliente() > 0 ? dialogo.cuentaPrePago() : QString();
    return dialogo.idCliente();
}

qint64 DialogosPedidoPrograma::empleado(const QString& accesos)
{
    return elegirEmpleado(dueno(), accesos);
}

// An account's customer is looked up among the customers, by document or by name; "Aceptar" with
// nobody chosen or typed says what is missing, and a person typed in full is stored as a customer.
DialogosPedido::Tercero DialogosPedidoPrograma::cliente()
{
    dlgAsignarCliene dialogo(dueno());
    dialogo.exec();
    Tercero t;
    t.id = dialogo.idTercero();
    // The name goes out only with a positive id, so a caller never receives a name that belongs to
    // nobody.
    t.nombre = t.id > 0 ? dialogo.NombreCliente() : QString();
    return t;
}

int DialogosPedidoPrograma::listaPrecio()
{
    dlgListaPrecio dialogo(dueno());
    dialogo.exec();
    return dialogo.listaPrecio;
}

DialogosPedido::Tercero DialogosPedidoPrograma::recomendador()
{
    dlgAsignarCliene dialogo(dueno());
    dialogo.exec();
    Tercero t;
    t.id = dialogo.idTercero();
    t.nombre = t.id > 0 ? dialogo.NombreCliente() : QString();
    return t;
}

DialogosPedido::Tercero DialogosPedidoPrograma::clienteDomicilio()
{
    DialogDomicilios dialogo(dueno());
    dialogo.exec();
    Tercero t;
    t.id = dialogo.idCliente();
    // Without a customer the contact fields stay as Tercero creates them, and the id alone says
    // that nothing was chosen.
    if (t.id > 0) {
        t.nombre = dialogo.nombre();
        t.telefono = dialogo.telefono();
        t.direccion = dialogo.direccion();
    }
    return t;
}

void DialogosPedidoPrograma::ajusteFormulacion(const QString& codigoProducto, const QString& idcomanda)
{
    dlgModificarFormulacion dialogo(dueno());
    dialogo.CodigoProducto = codigoProducto;
    dialogo.idcomanda = idcomanda;
    dialogo.exec();
}
