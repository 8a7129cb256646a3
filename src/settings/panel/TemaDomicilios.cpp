/*
 * Loads, checks and saves the delivery fee, the notice and credit switches and the price level
 * names. Most settings go through one key table; the fee and the names are handled apart because
 * they need their own fallbacks. The fee is checked by validar as money, and guardar writes plain
 * digits unchanged. Level numbers run from 0 and build both the control name and the stored key.
 */
#include "settings/panel/TemaDomicilios.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"

#include <algorithm>

namespace
{

const QString kValorDomicilio = QStringLiteral("Valor Domicilio");
const QString kControlValor = QStringLiteral("TextDomicilio");

constexpr ClavePanel kClaves[] = {
    {"TextConceptoDomicio", "Concepto Domicilio", Codificacion::Texto, "Domicilio"},
    {"chkImprimirNotificacionesCompras", "Imprimir Notificaciones Compras", Codificacion::UnoCero},
    {"chkImprimirNotificacionesEgresos", "Imprimir Notificaciones Egresos", Codificacion::UnoCero},
    {"chkImprimirNotificacionesCxPg", "Imprimir Notificaciones CxPg", Codificacion::UnoCero},
    {"chkImprimirNotificacionesCreditos", "Imprimir Notificaciones Creditos", Codificacion::UnoCero},
    {"chkEmailCorreccionComandas", "Email Correccion Comandas", Codificacion::UnoCero},
    {"ChkEmailCreditos", "Email Creditos", Codificacion::UnoCero},
    {"chkEmailEntregaCaja", "Email Entrega de Caja", Codificacion::UnoCero},
    {"chkEmailReversionFacturas", "Email Reversion Facturas", Codificacion::UnoCero},
    {"chkFechaPagoCreditoVentas", "Fecha Pago Credito Ventas", Codificacion::UnoCero},
    {"chkCupoCrediticioClientes", "Cupo Crediticio Clientes", Codificacion::UnoCero},
};

QString clavePrecio(int nivel)
{
    return QStringLiteral("Precio%1").arg(nivel);
}

} // namespace

TemaDomicilios::TemaDomicilios()
{
    reiniciar();
}

QString TemaDomicilios::controlPrecio(int nivel)
{
    return QStringLiteral("txtPrecio%1").arg(nivel);
}

QString TemaDomicilios::nombrePrecioPorDefecto(int nivel)
{
    // Level 0 is the base price and has a name of its own; level 2 gives "Precio 2".
    return nivel == 0 ? QStringLiteral("Precio Base") : QStringLiteral("Precio %1").arg(nivel);
}

void TemaDomicilios::reiniciar()
{
    declararTexto(kControlValor);
    declarar(kClaves);
    for (int i = 0; i < kNivelesPrecio; ++i)
        declararTexto(controlPrecio(i));
}

void TemaDomicilios::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    const QString valor = lectura.texto(kValorDomicilio);
    // A missing or non-numeric fee shows as 3000, and the next save stores that amount.
    escribir(kControlValor, NumeroTexto::esNumero(valor) ? valor : QStringLiteral("3000"));
    cargarClaves(lectura, kClaves);
    // The names come from the table itself, not from this station's copy, so that an Apply here
    // never writes back names another station changed since this one started.
    for (int i = 0; i < kNivelesPrecio; ++i) {
        const QString nombre = lectura.texto(clavePrecio(i));
        // The default name is put in the box as ordinary text, so guardar stores it as if it had
        // been typed.
        escribir(controlPrecio(i), nombre.isEmpty() ? nombrePrecioPorDefecto(i) : nombre);
    }
}

QString TemaDomicilios::validar() const
{
    // The fee is pesos, read at start-up as stored: "3,000" is not three pesos.
    if (texto(kControlValor).trimmed().isEmpty())
        return {};
    // The money rule decides what counts as a fee, and its message gets the setting's name in
    // front. An empty box has already passed above.
    const NumeroTexto::ValorTecleado leido =
        NumeroTexto::leerValor(texto(kControlValor), NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Dinero));
    return leido.valido ? QString() : QStringLiteral("Valor Domicilio: ") + leido.mensaje;
}

void TemaDomicilios::guardar(DAO_XX0100& dao)
{
    // The fee's box takes digits only: they are kept as typed, which every station reads as pesos.
    const QString valor = texto(kControlValor).trimmed();
    // The emptiness test is needed because all_of is true for an empty range. "3000" is stored as
    // it stands; other text goes through numeroComoTexto, with the trimmed text itself as the
    // fallback.
    const bool cifras = !valor.isEmpty() && std::all_of(valor.cbegin(), valor.cend(), [](QChar c) { return c.isDigit(); });
    dao.setVariable(kValorDomicilio, cifras ? valor : numeroComoTexto(valor, valor));
    guardarClaves(dao, kClaves);
    // Names are written as they stand in the boxes. One that was emptied is stored empty and shows
    // its default at the next load.
    for (int i = 0; i < kNivelesPrecio; ++i)
        dao.setVariable(clavePrecio(i), texto(controlPrecio(i)));
}
