#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

// How long a station waits for its turn when another station is writing: short sleeps of random
// length (so that waiting stations do not retry in step), growing a little each time, until the
// total wait reaches the limit. After the first second the mouse pointer shows that the program is
// waiting and a line says what for (through the bound notice), both given back when the wait ends.
class EsperaOcupada
{
public:
    EsperaOcupada();
    ~EsperaOcupada();
    EsperaOcupada(const EsperaOcupada&) = delete;
    EsperaOcupada& operator=(const EsperaOcupada&) = delete;

    // Sleeps before the next try; false (without sleeping) when the total wait is used up.
    bool esperar();
    int intentos() const { return m_intentos; }

    // Names the work a wait would hold up, for as long as it lives ("cobrar la mesa 7"); the
    // innermost one is told.
    class Motivo
    {
    public:
        explicit Motivo(const QString& texto);
        ~Motivo();
        Motivo(const Motivo&) = delete;
        Motivo& operator=(const Motivo&) = delete;

    private:
        QString m_anterior;
    };
    // The line shown past the first second of a wait.
    static QString textoAviso();
    // Where the line goes: called with it when a wait passes a second and with an empty text when
    // that wait ends. The program binds its screen; unbound, nothing is shown.
    static void vincularAviso(std::function<void(const QString&)> aviso);

    // The total wait, long enough for a day-close step of another station (30 s). Tests shorten it.
    static int esperaMaximaMs();
    static void fijarEsperaMaximaMs(int ms);

private:
    QElapsedTimer m_reloj;
    int m_intentos = 0;
    bool m_cursor = false;
    bool m_aviso = false;
};
