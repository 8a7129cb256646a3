/*
 * Asks for digits through the bound function, or, with none bound, through ModuleMsg's number box,
 * turning the text into a number and back.
 */
#include "foundation/base/PeticionDigitos.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"

namespace
{
std::function<QString(const QString&, const QString&, const QString&)> g_destino;
} // namespace

namespace PeticionDigitos
{

QString pedir(const QString& etiqueta, const QString& titulo, const QString& actual)
{
    if (g_destino)
        return g_destino(etiqueta, titulo, actual);
    bool esNumero = false;
    const double antes = NumeroTexto::leer(actual, &esNumero);
    const double dado = ModuleMsg::PedirNumero(etiqueta, titulo, esNumero ? antes : 0, ModuleMsg::kNumeroClave, 0);
    // An unchanged number gives back the original text: "0012" read as 12 and answered 12 stays
    // "0012". Text that is no number opens the box at 0, so there 0 counts as unchanged.
    if ((esNumero && dado == antes) || (!esNumero && dado == 0))
        return actual;
    return NumeroTexto::escribirSimple(dado);
}

void vincular(std::function<QString(const QString& etiqueta, const QString& titulo, const QString& actual)> destino)
{
    g_destino = std::move(destino);
}

} // namespace PeticionDigitos
