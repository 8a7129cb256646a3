#pragma once

#include "foundation/base/ModuleMsg.h"

#include <QList>
#include <QString>

// Takes the place of the touch dialogs in tests: keeps every message shown and answers questions
// number requests and texts asked from queues the test fills (questions default to "no", numbers to
// the amount, texts to the one offered).
class MessageRecorder : public MessageSink
{
public:
    struct Mensaje {
        QString tipo; // "confirmacion", "exito", "advertencia", "numero", "simple"
        QString texto;
        QString titulo;
        // Of a plain message box.
        IconoMensaje icono = IconoMensaje::Ninguno;
        BotonesMensaje botones = BotonesMensaje::Aceptar;
    };

    MessageRecorder() { ModuleMsg::vincular(this); }
    ~MessageRecorder() override { ModuleMsg::vincular(nullptr); }

    bool MensajeConfirmacion(const QString& texto, const QString& titulo) override
    {
        mensajes.append({QStringLiteral("confirmacion"), texto, titulo});
        return respuestas.isEmpty() ? false : respuestas.takeFirst();
    }
    void MensajeExito(const QString& texto, const QString& titulo) override
    {
        mensajes.append({QStringLiteral("exito"), texto, titulo});
    }
    void MensajeAdvertencia(const QString& texto, const QString& titulo) override
    {
        mensajes.append({QStringLiteral("advertencia"), texto, titulo});
    }
    double PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad, int, double) override
    {
        mensajes.append({QStringLiteral("numero"), etiqueta, titulo});
        return numeros.isEmpty() ? cantidad : numeros.takeFirst();
    }

    // A box of two or three buttons takes the next answer: yes (or Aceptar) for true, no (or
    // Cancelar) for false, and no when the queue is empty.
    RespuestaMensaje MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                                   BotonesMensaje botones) override
    {
        mensajes.append({QStringLiteral("simple"), texto, titulo, icono, botones});
        if (botones == BotonesMensaje::Aceptar)
            return RespuestaMensaje::Aceptar;
        const bool si = respuestas.isEmpty() ? false : respuestas.takeFirst();
        if (botones == BotonesMensaje::AceptarCancelar)
            return si ? RespuestaMensaje::Aceptar : RespuestaMensaje::Cancelar;
        return si ? RespuestaMensaje::Si : RespuestaMensaje::No;
    }

    // A text asked is kept apart from the messages shown (every touch on a text box asks one) and
    // takes the next answer of `textosPedidos`, or its default when the queue is empty.
    QString PedirTexto(const QString& pregunta, const QString&, const QString& defecto) override
    {
        preguntasTexto << pregunta;
        return textosPedidos.isEmpty() ? defecto : textosPedidos.takeFirst();
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : mensajes)
            r << m.texto;
        return r;
    }

    QList<Mensaje> mensajes;
    QList<bool> respuestas;
    QList<double> numeros;
    QStringList textosPedidos;
    QStringList preguntasTexto;
};
