/*
 * Sends the program's messages and questions to one destination, bound at run time. Each function
 * that shows something passes its texts through visible, which hides passwords, and calls the
 * object destino() returns: the bound one, or a default that logs and answers by itself.
 * MessageSink's own two bodies serve destinations that lack a plain box or a text prompt.
 */
#include "foundation/base/ModuleMsg.h"

#include "foundation/base/OcultarClave.h"

#include <QDebug>

QString MessageSink::PedirTexto(const QString&, const QString&, const QString& defecto)
{
    return defecto;
}

RespuestaMensaje MessageSink::MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                                            BotonesMensaje botones)
{
    switch (botones) {
    // The confirmation answers only yes or no, so a refusal of SiNoCancelar comes back as No,
    // never as Cancelar.
    case BotonesMensaje::SiNo:
    case BotonesMensaje::SiNoCancelar:
        return MensajeConfirmacion(texto, titulo) ? RespuestaMensaje::Si : RespuestaMensaje::No;
    case BotonesMensaje::AceptarCancelar:
        return MensajeConfirmacion(texto, titulo) ? RespuestaMensaje::Aceptar : RespuestaMensaje::Cancelar;
    case BotonesMensaje::Aceptar:
        break;
    }
    // With a single button the icon decides; Pregunta and Ninguno go out as success messages.
    if (icono == IconoMensaje::Exclamacion || icono == IconoMensaje::Critico)
        MensajeAdvertencia(texto, titulo);
    else
        MensajeExito(texto, titulo);
    return RespuestaMensaje::Aceptar;
}

namespace {

// Until a screen binds the dialogs, messages are logged and questions answered "no".
class RegistroSinPantalla : public MessageSink
{
public:
    bool MensajeConfirmacion(const QString& texto, const QString&) override
    {
        qWarning().noquote() << "Pregunta sin pantalla:" << texto;
        return false;
    }
    void MensajeExito(const QString& texto, const QString&) override { qInfo().noquote() << texto; }
    void MensajeAdvertencia(const QString& texto, const QString&) override { qWarning().noquote() << texto; }
    // The proposed quantity comes back unchanged, without being compared with the limit.
    double PedirNumero(const QString&, const QString&, double cantidad, int, double) override { return cantidad; }
};

RegistroSinPantalla g_porDefecto;
// Not owned: whoever binds an object must bind another, or nullptr, before destroying it.
MessageSink* g_destino = nullptr;

// Whatever a message quotes (an address, a path, an error's text) is shown without a password.
QString visible(const QString& texto)
{
    return OcultarClave::enTexto(texto);
}

} // namespace

namespace ModuleMsg {

void vincular(MessageSink* destino)
{
    g_destino = destino;
}

MessageSink* destino()
{
    // Looked up for each message, so a new binding takes effect at the next one; the result is
    // never null.
    return g_destino ? g_destino : &g_porDefecto;
}

bool MensajeConfirmacion(const QString& texto, const QString& titulo)
{
    return destino()->MensajeConfirmacion(visible(texto), visible(titulo));
}

void MensajeExito(const QString& texto, const QString& titulo)
{
    destino()->MensajeExito(visible(texto), visible(titulo));
}

void MensajeAdvertencia(const QString& texto, const QString& titulo)
{
    destino()->MensajeAdvertencia(visible(texto), visible(titulo));
}

double PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad, int tipoNumero, double limite)
{
    return destino()->PedirNumero(visible(etiqueta), visible(titulo), cantidad, tipoNumero, limite);
}

RespuestaMensaje MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                               BotonesMensaje botones)
{
    return destino()->MensajeSimple(visible(texto), visible(titulo), icono, botones);
}

QString PedirTexto(const QString& pregunta, const QString& titulo, const QString& defecto)
{
    // The default goes through unmasked because it can come back as the answer, as in
    // MessageSink::PedirTexto, and masking would change the value the caller receives.
    return destino()->PedirTexto(visible(pregunta), visible(titulo), defecto);
}

} // namespace ModuleMsg
