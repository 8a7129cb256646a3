#include "app/DialogosPagoPrograma.h"

#include "parties/screens/dlgClienteCredito.h"
#include "users/DialogSeleccionEmpleado.h"

namespace
{

qint64 elegirEmpleado(QWidget* dueno, const QString& accesos)
{
    DialogSeleccionEmpleado dialogo(dueno);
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
    fechaPago = dialogo.idTercero() > 0 ? dialogo.fechaPago() : QString();
    return dialogo.idTercero();
}

qint64 DialogosPedidoPrograma::empleado(const QString& accesos)
{
    return elegirEmpleado(dueno(), accesos);
}

DialogosPedido::Tercero DialogosPedidoPrograma::cliente()
{
    dlgClienteCredito dialogo(dueno());
    dialogo.exec();
    Tercero t;
    t.id = dialogo.idTercero();
    t.nombre = dialogo.NombreCliente();
    return t;
}
