#include "app/DialogosPagoPrograma.h"

#include "users/DialogSeleccionEmpleado.h"

qint64 DialogosPagoPrograma::empleado(const QString& accesos)
{
    DialogSeleccionEmpleado dialogo(dueno());
    dialogo.Accesos = accesos;
    dialogo.exec();
    return dialogo.idTercero;
}
