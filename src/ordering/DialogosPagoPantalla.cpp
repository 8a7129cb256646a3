/*
 * Supplies the payment dialogs: a factory bound by the program takes precedence, and otherwise
 * this class answers, opening only the courtesy dialog.
 */
#include "ordering/DialogosPagoPantalla.h"

#include "ordering/dlgCortesiaNombres.h"

namespace
{

DialogosPagoPantalla::Fabrica& fabricaVinculada()
{
    // A local static is built on first use, so vincular can be called even during the start-up of
    // other static objects.
    static DialogosPagoPantalla::Fabrica fabrica;
    return fabrica;
}

} // namespace

void DialogosPagoPantalla::vincular(Fabrica fabrica)
{
    fabricaVinculada() = std::move(fabrica);
}

std::unique_ptr<DialogosPago> DialogosPagoPantalla::crear(QWidget* dueno)
{
    if (fabricaVinculada())
        return fabricaVinculada()(dueno);
    return std::make_unique<DialogosPagoPantalla>(dueno);
}

qint64 DialogosPagoPantalla::clienteCredito(QString& fechaPago)
{
    fechaPago.clear();
    return 0;
}

qint64 DialogosPagoPantalla::empleado(const QString&)
{
    return 0;
}

qint64 DialogosPagoPantalla::prePago(double, QString& fechaPago)
{
    fechaPago.clear();
    return 0;
}

QString DialogosPagoPantalla::conceptoCortesia()
{
    dlgCortesiaNombres dialogo(m_dueno);
    // exec waits until the dialog closes, so the choice is read only afterwards.
    dialogo.exec();
    return dialogo.Cortesia();
}
