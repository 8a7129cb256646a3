/*
 * Moves the order-handling settings between stored rows and the tab's controls, with table-driven
 * keys for the plain ones and hand-written steps for kitchen printing and messages. A load resets
 * the controls first, then fills them in the order they were declared. Kitchen printing is stored
 * as a word, not a flag, and its check box also decides whether the copies box can be edited. A
 * save turns the controls back into rows through the DAO it is given.
 */
#include "settings/panel/TemaComandas.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"

namespace
{

const QString kImprimirComanda = QStringLiteral("Imprimir Comanda");
const QString kCasillaImprimir = QStringLiteral("chkImprimecomandaMesa");
const QString kCopias = QStringLiteral("txtNumcomandas");
const QString kMensajes = QStringLiteral("Activar envio de mensajes");
const QString kCasillaMensajes = QStringLiteral("chkMensajes");

constexpr ClavePanel kPrimeras[] = {
    {"chkComandaMesasVariables", "Comanda Mesa Variable", Codificacion::UnoCero},
    {"chkMedioPagoPreCuenta", "Medio Pago PreCuenta", Codificacion::UnoCero},
    {"chkComandaSoloMostrador", "Comanda solo mostrador", Codificacion::UnoCero},
};

// "txtNumcomandas" is the same control as kCopias, so loading and saving this table also moves the
// copies count, while kImprimirComanda decides whether that box is open.
constexpr ClavePanel kSiguientes[] = {
    {"chKImprimecomandaMostrador", "Imprimir Comanda Mostrador", Codificacion::UnoCero},
    {"CheckControlValeras", "Control Valeras", Codificacion::Aplica},
    {"CheckAsignarVentas", "Asignar Ventas A Empleado", Codificacion::UnoCero},
    {"chkAsignaVentaMostrador", "Asigna Venta Mostrador", Codificacion::UnoCero},
    {"chkAsignaRecomendador", "Asigna Recomendador", Codificacion::UnoCero},
    {"chkNumeroPersonasComanda", "Numero Personas Comanda", Codificacion::NoCero},
    {"txtNumcomandas", "Numero De Comandas", Codificacion::Texto},
    {"CheckAgruparProductosComanda", "Agrupar productos comanda", Codificacion::UnoCero},
    {"chkFacturacionDecimales", "Facturacion Decimales", Codificacion::UnoCero},
    {"chkComandaCodigos", "Comanda Codigos", Codificacion::UnoCero},
    {"chkPreferencias", "Preferencias automaticas", Codificacion::UnoCero},
    {"chkValeAnulacionComandas", "Vale Anulacion Comandas", Codificacion::UnoCero},
    {"chkDespacharComandasSinValidacion", "Despachar Comandas Sin Validacion", Codificacion::UnoCero},
};

} // namespace

TemaComandas::TemaComandas()
{
    reiniciar();
}

void TemaComandas::reiniciar()
{
    declarar(kPrimeras);
    declararCasilla(kCasillaImprimir);
    declarar(kSiguientes);
    declararCasilla(kCasillaMensajes);
    // The copies box starts open; cargar closes it again when the stored destination is not
    // "Impresora".
    habilitar(kCopias, true);
}

void TemaComandas::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    cargarClaves(lectura, kPrimeras);
    // Any text but "Pantalla" ticks the box, yet only exactly "Impresora" opens the copies box:
    // the second look decides, so an unknown text leaves the box ticked and the copies closed.
    const QString destino = lectura.texto(kImprimirComanda);
    // Keep this before the habilitar line: ticking the box can run alMarcar, which opens the
    // copies box for any tick. In the other order an unknown destination would end with the copies
    // open.
    marcar(kCasillaImprimir, destino != QLatin1String("Pantalla"));
    habilitar(kCopias, destino == QLatin1String("Impresora"));
    cargarClaves(lectura, kSiguientes);
    bool numero = false;
    const double mensajes = NumeroTexto::leer(lectura.texto(kMensajes), &numero);
    // The stored text must read as a number equal to 1. A "0", a "2" or a word leaves the box
    // clear, and the numero flag keeps the result of a failed read from counting.
    marcar(kCasillaMensajes, numero && mensajes == 1.0);
}

void TemaComandas::guardar(DAO_XX0100& dao)
{
    // This must come before kSiguientes is saved, since that table writes the count. Only the
    // exact text "0" becomes "1", and the box itself changes too, not just the row.
    if (texto(kCopias) == QLatin1String("0"))
        escribir(kCopias, QStringLiteral("1"));
    guardarClaves(dao, kPrimeras);
    // Only two words are written. An unknown destination that loaded as ticked is therefore saved
    // as "Impresora", and the next load opens the copies box.
    dao.setVariable(kImprimirComanda,
                    casilla(kCasillaImprimir) ? QStringLiteral("Impresora") : QStringLiteral("Pantalla"));
    guardarClaves(dao, kSiguientes);
    dao.setVariable(kMensajes, comoUnoCero(casilla(kCasillaMensajes)));
}

void TemaComandas::alMarcar(const QString& control, bool marcada)
{
    // Copies matter only while the ticket goes to a printer, so the box follows the tick. Its text
    // is kept when it closes and is still saved.
    if (control == kCasillaImprimir)
        habilitar(kCopias, marcada);
}

QString TemaComandas::ayuda(const QString& control)
{
    if (control == QLatin1String("chkMedioPagoPreCuenta"))
        return QStringLiteral(
            "Pregunta la forma de pago al momento de pasar la cuenta a la mesa sin necesidad "
            "de cerrar la cuenta");
    if (control == QLatin1String("chkPreferencias"))
        return QStringLiteral(
            "Esta opcion hace que cada que se seleccione un producto se abra una venta para "
            "seleccionar las preferencias");
    // A control without a help text gives an empty string.
    return {};
}
