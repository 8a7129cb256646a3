#pragma once

#include <QString>
#include <QTime>

// A window of the day during which a discount applies, from one whole hour to another, both ends
// included. A start after the end is a window that crosses midnight (22 to 02 counts 23:30 and
// 01:15). The hours are read as times, so an hour typed with one digit ("9") is 09:00, not a text
// that sorts after "17".
class VentanaHoraria
{
public:
    VentanaHoraria() = default;
    VentanaHoraria(const QTime& desde, const QTime& hasta) : m_desde(desde), m_hasta(hasta) {}

    // "HH:mm:ss", "H:mm:ss" or a bare hour ("9", "17"); an invalid time when it is none of these.
    static QTime leerHora(const QString& texto);
    // The window stored as two hours joined by "**" ("9**17"); invalid without the separator or
    // with a side that is not an hour.
    static VentanaHoraria deTexto(const QString& texto);

    bool esValida() const { return m_desde.isValid() && m_hasta.isValid(); }
    // Whether a line stamped at `hora` ("HH:mm:ss") falls in the window; never for an invalid
    // window or an unreadable time.
    bool contiene(const QString& hora) const;

private:
    QTime m_desde;
    QTime m_hasta;
};

// A discount of `porcentaje` percent on `suma`, cut down to a multiple of 50 pesos (1,299 gives
// 1,250; 1,249.99 gives 1,200).
double DescuentoRecortado(double suma, double porcentaje);
