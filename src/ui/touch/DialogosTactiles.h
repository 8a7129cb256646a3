#pragma once

#include "foundation/base/ModuleMsg.h"

// The touch dialogs as the destination of ModuleMsg: questions, warnings and success messages in
// the large-button message box, numbers in the number box with its keypad; plain messages in the
// system's own message box.
class DialogosTactiles : public MessageSink
{
public:
    bool MensajeConfirmacion(const QString& texto, const QString& titulo) override;
    void MensajeExito(const QString& texto, const QString& titulo) override;
    void MensajeAdvertencia(const QString& texto, const QString& titulo) override;
    double PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad, int tipoNumero,
                       double limite) override;
    // The plain system message box, with the title, icon and buttons the screen asks for.
    RespuestaMensaje MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                                   BotonesMensaje botones) override;
    QString PedirTexto(const QString& pregunta, const QString& titulo, const QString& defecto) override;

    // Binds ModuleMsg to the touch dialogs for the rest of the program's life; the program calls
    // it once at start-up, after the QApplication exists.
    static void instalar();
};
