/*
 * Posts a single expense after reading its typed quantity and value. Grabar stops at the first
 * entry that does not read, leaves in m_falta which one it was, and otherwise hands the figures to
 * the same posting that invoice lines use, with neutral values for the missing supplier and
 * invoice.
 */
#include "purchases/GastoUnico.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "parties/DatosTercero.h"
#include "purchases/DAO_ComanCyG.h"
#include "settings/VariablesGlobales.h"

namespace
{

void aviso(const QString& texto, IconoMensaje icono)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, icono);
}

const QString kCantidadInvalida = QStringLiteral("Debe esribir una cantidad valida");

} // namespace

bool GastoUnico::Grabar(Entrada& entrada)
{
    // Cleared on each call, so that falta() does not report an earlier refusal. A database failure
    // leaves it at Nada, since no single entry is to blame.
    m_falta = Falta::Nada;
    // Written into the caller's entry before the checks, so it stays there even when the save is
    // then refused.
    if (entrada.detalle.isEmpty())
        entrada.detalle = QStringLiteral("Sin Detalle");
    const NumeroTexto::ValorTecleado cantidadLeida = NumeroTexto::leerValor(entrada.cantidad);
    if (!cantidadLeida.valido) {
        m_falta = Falta::Cantidad;
        aviso(QStringLiteral("Cantidad: ") + cantidadLeida.mensaje, IconoMensaje::Exclamacion);
        return false;
    }
    // The value is read under the money rule, the quantity above under the default one.
    NumeroTexto::ReglaValor dinero;
    dinero.dinero = true;
    const NumeroTexto::ValorTecleado valorLeido = NumeroTexto::leerValor(entrada.valor, dinero);
    if (!valorLeido.valido) {
        m_falta = Falta::Valor;
        aviso(QStringLiteral("Valor: ") + valorLeido.mensaje, IconoMensaje::Exclamacion);
        return false;
    }
    const double cantidad = cantidadLeida.valor;
    const double valor = valorLeido.valor;
    int resultado = 0;
    try {
        // The value goes in both as base and as total, so the row carries no tax of its own; the
        // "0" texts stand for product code, invoice and tax.
        resultado =
            DAO_ComanCyG().RegistrarCyG(DatosTercero(), QStringLiteral("0"), entrada.concepto, valor, valor,
                                        cantidad, entrada.especie, entrada.detalle, QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("Unidad"), entrada.codigoCuenta);
    } catch (const DatabaseError& e) {
        aviso(Errores::texto(e.code(), e.text(), QStringLiteral("Grabar"), QStringLiteral("Formulario"),
                             QStringLiteral("FrmCyG")),
              IconoMensaje::Critico);
        return false;
    }
    // The posting writes nothing for a quantity of 0; with no invoice that is its only refusal.
    if (resultado != 0) {
        m_falta = Falta::Cantidad;
        aviso(kCantidadInvalida, IconoMensaje::Exclamacion);
        return false;
    }
    aviso(QStringLiteral("Registro Completo"), IconoMensaje::Informacion);
    return true;
}
