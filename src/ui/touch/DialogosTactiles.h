#pragma once

#include "foundation/base/ModuleMsg.h"

// The touch dialogs as the destination of ModuleMsg: questions, warnings and success messages in
// the large-button message box, numbers in the number box with its keypad.
class DialogosTactiles : public MessageSink
{
public:
    bool MensajeConfirmacion(const QString& texto, const QString& titulo) override;
    void MensajeExito(const QString& texto, const QString& titulo) override;
    void MensajeAdvertencia(const QString& texto, const QString& titulo) override;
    double PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad, int tipoNumero,
                       double limite) override;

    // Binds ModuleMsg to the touch dialogs for the rest of the program's life; the program calls
    // it once at start-up, after the QApplication exists.
    static void instalar();
};
