/*
 * Keeps three replaceable functions, each in a static variable inside its accessor, and forwards
 * the dialog's requests to them. The vincular functions store through the same accessors the
 * callers read, so a later binding replaces the earlier one.
 */
#include "inventory/panel/documentos/EnlacesRemision.h"

#include "foundation/base/ModuleMsg.h"
#include "parties/DatosTercero.h"
#include "settings/VariablesGlobales.h"

namespace EnlacesRemision
{

namespace
{
ElegirTercero& tercero()
{
    // Built on first use, so a binding made early in start-up finds it ready.
    static ElegirTercero f;
    return f;
}
ElegirPaciente& paciente()
{
    static ElegirPaciente f;
    return f;
}
LibroDocumento& libro()
{
    static LibroDocumento f;
    return f;
}
} // namespace

void vincularTercero(ElegirTercero f)
{
    tercero() = std::move(f);
}

void vincularPaciente(ElegirPaciente f)
{
    paciente() = std::move(f);
}

void vincularLibro(LibroDocumento f)
{
    libro() = std::move(f);
}

int elegirTercero(QWidget* dueno)
{
    // An empty std::function throws when called, hence the test first.
    return tercero() ? tercero()(dueno) : 0;
}

int elegirPaciente(QWidget* dueno, QString& nombre)
{
    // Cleared beforehand so an unbound picker leaves no earlier name.
    nombre.clear();
    return paciente() ? paciente()(dueno, nombre) : 0;
}

QString libroDocumento(const QString& numero, const DatosTercero& datos, bool esRecibo)
{
    if (!libro()) {
        ModuleMsg::MensajeSimple(
            QStringLiteral("La remisión en hoja de cálculo aún no está disponible en esta versión."),
            NombreEstablecimiento, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
        return {};
    }
    return libro()(numero, datos, esRecibo);
}

} // namespace EnlacesRemision
