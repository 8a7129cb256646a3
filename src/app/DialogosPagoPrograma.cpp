#include "app/DialogosPagoPrograma.h"

#include "parties/screens/dlgClienteCredito.h"
#include "users/DialogSeleccionEmpleado.h"

qint64 DialogosPagoPrograma::empleado(const QString& accesos)
{
    DialogSeleccionEmpleado dialogo(dueno());
    dialogo.Accesos = accesos;
    dialogo.exec();
    return dialogo.idTercero;
}

qint64 DialogosPagoPrograma::clienteCredito(QString& fechaPago)
{
    dlgClienteCredito dialogo(dueno());
    dialogo.exec();
    fechaPago = dialogo.idTercero() > 0 ? dialogo.fechaPago() : QString();
    return dialogo.idTercero();
}
