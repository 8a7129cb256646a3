#pragma once

#include <QElapsedTimer>

// How long a station waits for its turn when another station is writing: short sleeps of random
// length (so that waiting stations do not retry in step), growing a little each time, until the
// total wait reaches the limit. After the first second the mouse pointer shows that the program is
// waiting, and it is given back when the wait ends.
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

    // The total wait, long enough for a day-close step of another station (30 s). Tests shorten it.
    static int esperaMaximaMs();
    static void fijarEsperaMaximaMs(int ms);

private:
    QElapsedTimer m_reloj;
    int m_intentos = 0;
    bool m_cursor = false;
};
