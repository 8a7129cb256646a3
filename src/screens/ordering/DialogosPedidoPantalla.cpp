/*
 * Answers the account commands' questions, either by running a modal dialog and reading its result
 * once it closes, or by showing a warning and returning an empty choice. A caller therefore gets a
 * value in every case and has to treat 0 or an empty Tercero as nothing chosen.
 */
#include "screens/ordering/DialogosPedidoPantalla.h"

#include "foundation/base/ModuleMsg.h"
#include "screens/ordering/dlgDescuento.h"
#include "screens/ordering/dlgMediosPago.h"
#include "settings/VariablesGlobales.h"

void DialogosPedidoPantalla::noDisponible(const QString& nombre)
{
    // The name lands in mid-sentence, so "la lista de precios" reads "La selección de la lista de
    // precios aún no está disponible".
    ModuleMsg::MensajeAdvertencia(
        QStringLiteral("La selección de %1 aún no está disponible en esta versión.").arg(nombre),
        NombreEstablecimiento);
}

QString DialogosPedidoPantalla::medioPago()
{
    dlgMediosPago dialogo(m_dueno);
    dialogo.exec();
    return dialogo.NombreMedioPago();
}

std::optional<DialogosPedido::Descuento> DialogosPedidoPantalla::descuento()
{
    dlgDescuento dialogo(m_dueno);
    dialogo.exec();
    // nullopt lets the caller tell no choice from a chosen discount of zero.
    if (!dialogo.elegido())
        return std::nullopt;
    return Descuento{dialogo.descuentoPorcentaje(), dialogo.descuentoValor()};
}

int DialogosPedidoPantalla::listaPrecio()
{
    noDisponible(QStringLiteral("la lista de precios"));
    return 0;
}

void DialogosPedidoPantalla::ajusteFormulacion(const QString&, const QString&)
{
    noDisponible(QStringLiteral("la formulación"));
}

qint64 DialogosPedidoPantalla::empleado(const QString&)
{
    noDisponible(QStringLiteral("empleado"));
    return 0;
}

DialogosPedido::Tercero DialogosPedidoPantalla::cliente()
{
    noDisponible(QStringLiteral("cliente"));
    return {};
}

DialogosPedido::Tercero DialogosPedidoPantalla::recomendador()
{
    noDisponible(QStringLiteral("paciente"));
    return {};
}

DialogosPedido::Tercero DialogosPedidoPantalla::clienteDomicilio()
{
    noDisponible(QStringLiteral("cliente del domicilio"));
    return {};
}
