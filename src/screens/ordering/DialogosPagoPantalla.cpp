/*
 * Asks for a courtesy concept in a modal dialog; the other three choices return 0, clearing
 * whatever output strings they take so that no earlier value remains.
 */
#include "screens/ordering/DialogosPagoPantalla.h"

#include "screens/ordering/dlgCortesiaNombres.h"

qint64 DialogosPagoPantalla::clienteCredito(QString& fechaPago)
{
    fechaPago.clear();
    return 0;
}

qint64 DialogosPagoPantalla::empleado(const QString&)
{
    return 0;
}

qint64 DialogosPagoPantalla::prePago(double, QString& fechaPago, QString& cuentaPrePago)
{
    fechaPago.clear();
    cuentaPrePago.clear();
    return 0;
}

QString DialogosPagoPantalla::conceptoCortesia()
{
    dlgCortesiaNombres dialogo(m_dueno);
    dialogo.exec();
    return dialogo.Cortesia();
}
