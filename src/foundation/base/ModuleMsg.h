#pragma once

#include <QString>

// Where the program's questions, warnings and number requests go. The program binds the touch
// dialogs; tests bind a recorder. Classes that talk to the database use ModuleMsg and never a widget.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual bool MensajeConfirmacion(const QString& texto, const QString& titulo) = 0;
    virtual void MensajeExito(const QString& texto, const QString& titulo) = 0;
    virtual void MensajeAdvertencia(const QString& texto, const QString& titulo) = 0;
    virtual double PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad, int tipoNumero,
                               double limite) = 0;
};

namespace ModuleMsg {

// Binds the destination of every message; nullptr returns to the default, which only logs.
void vincular(MessageSink* destino);
MessageSink* destino();

bool MensajeConfirmacion(const QString& texto, const QString& titulo = QString());
void MensajeExito(const QString& texto, const QString& titulo = QString());
void MensajeAdvertencia(const QString& texto, const QString& titulo = QString());
double PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad, int tipoNumero, double limite);

} // namespace ModuleMsg
