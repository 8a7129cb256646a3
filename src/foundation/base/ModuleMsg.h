#pragma once

#include <QString>

// The plain system message box that some back-office screens show instead of the touch dialogs:
// its icon, its buttons and the button pressed.
enum class IconoMensaje { Ninguno, Informacion, Exclamacion, Critico, Pregunta };
enum class BotonesMensaje { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class RespuestaMensaje { Aceptar, Cancelar, Si, No };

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
    // A plain message box. A destination without one of its own shows it as the touch dialog of
    // the same kind: a question for two or three buttons, a warning or a success message otherwise.
    virtual RespuestaMensaje MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                                           BotonesMensaje botones);
    // A line of text asked of the user; a destination without a way to ask answers the default.
    virtual QString PedirTexto(const QString& pregunta, const QString& titulo, const QString& defecto);
};

namespace ModuleMsg {

// Binds the destination of every message; nullptr returns to the default, which only logs.
void vincular(MessageSink* destino);
MessageSink* destino();

bool MensajeConfirmacion(const QString& texto, const QString& titulo = QString());
void MensajeExito(const QString& texto, const QString& titulo = QString());
void MensajeAdvertencia(const QString& texto, const QString& titulo = QString());
// The number kinds a number request may ask for, the values of NumeroTexto::ClaseNumero: a
// quantity or weight with fractions, an amount of money (whole pesos unless the business bills with
// decimals), a count of whole things, a percentage, a number that names something (an invoice).
// The text typed is read under the kind's rule, and refused there when the kind cannot hold it.
inline constexpr int kNumeroLibre = 0;
inline constexpr int kNumeroPesos = 1;
inline constexpr int kNumeroEntero = 2;
inline constexpr int kNumeroPorcentaje = 3;
inline constexpr int kNumeroClave = 4;
double PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad, int tipoNumero, double limite);
RespuestaMensaje MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                               BotonesMensaje botones = BotonesMensaje::Aceptar);
QString PedirTexto(const QString& pregunta, const QString& titulo, const QString& defecto = QString());

} // namespace ModuleMsg
