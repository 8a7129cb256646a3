#pragma once

#include <QList>
#include <QString>

#include <memory>

class Azar;
class clsConnAdmin;

// Opens `destino` as a station starts: every setting at its starting value, the program's
// connection (ConexionBD) on it, the business date of its open day and a cashier logged in.
std::unique_ptr<clsConnAdmin> abrirEstacion(const QString& destino);

// A station's work on a night, through the program's own models as the staff drive them: an order
// taken on the order screen's model and saved ("Grabar"), then the table opened again and settled
// in cash from the payment panel's work. Nobody sits at the screen: questions are answered yes,
// the dialogs choose nothing, and nothing is printed. Works on the program's connection
// (ConexionBD), as one station.
class TurnoEstacion
{
public:
    // Loads the settings as a station does when it starts; with `carta`, first enters a small menu
    // through the product editor (once per database).
    explicit TurnoEstacion(bool carta = false);
    ~TurnoEstacion();
    TurnoEstacion(const TurnoEstacion&) = delete;
    TurnoEstacion& operator=(const TurnoEstacion&) = delete;

    // Takes `lineas` products on `mesa` and saves the order. False when it was not saved.
    bool tomar(const QString& mesa, int lineas, Azar& azar);
    // Opens `mesa` and settles what it holds in cash. The invoice number, 0 when nothing was settled.
    qint64 cobrar(const QString& mesa);
    // The first warning a step gave, for the caller to report; empty when none.
    QString advertencia() const;

private:
    struct Pantallas;
    std::unique_ptr<Pantallas> m_p;
};
