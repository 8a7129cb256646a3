/*
 * Gives the party forms one way to talk to the user and to convert numbers, by passing messages to
 * ModuleMsg, database errors to Errores and numbers to NumeroTexto.
 */
#include "parties/screens/ReglasTercero.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"

void ReglasTercero::advertir(const QString& texto)
{
    ModuleMsg::MensajeAdvertencia(texto, NombreEstablecimiento);
}

void ReglasTercero::informar(const QString& texto)
{
    ModuleMsg::MensajeExito(texto, NombreEstablecimiento);
}

bool ReglasTercero::preguntar(const QString& texto)
{
    return ModuleMsg::MensajeConfirmacion(texto, NombreEstablecimiento);
}

void ReglasTercero::errorBase(const DatabaseError& error, const QString& procedimiento, const QString& formulario)
{
    Errores::mostrar(error.code(), error.text(), procedimiento, QStringLiteral("Formulario"), formulario);
}

// Passing the stored value as siNoEs keeps it when the text cannot be read.
double ReglasTercero::numero(const QString& texto, double siNoEs)
{
    bool ok = false;
    const double valor = NumeroTexto::leer(texto, &ok);
    return ok ? valor : siNoEs;
}

QString ReglasTercero::texto(double valor)
{
    return NumeroTexto::escribirSimple(valor);
}

// Only letter case is forgiven: "Comun" matches, while "Común" or a text with a leading blank does
// not.
bool ReglasTercero::esComun(const QString& regimen)
{
    return regimen.toUpper() == QStringLiteral("COMUN");
}
