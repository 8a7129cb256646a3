#pragma once

#include "ordering/RelevoTablet.h"

#include <QIcon>
#include <QWidget>

class AreaNotificacion;
class QTimer;
class clsSystray;

// "CONTROL DE PDA": the hidden window of the tablet relay, loaded once at start-up on a main station
// (RelevoTablet::correEnEstaEstacion) and never shown. Its timer runs one relay cycle every 25 ms and
// its icon in the notification area blinks every second while it lives (the icon goes with it). The cycle
// runs on the screen's thread between events and is skipped while one runs, so nothing waits on it.
class FrmPDA : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIntervaloCiclo = 25;   // ms
    static constexpr int kIntervaloIcono = 1000; // ms

    // On the desktop's notification area, or on the one given (which must outlive the window).
    explicit FrmPDA(QWidget* principal = nullptr, AreaNotificacion* area = nullptr);

    // What each tick of the two timers does.
    void Timer2_Timer();
    void TmrIcono_Timer();

    RelevoTablet& relevo() { return m_relevo; }
    int IconoActual() const { return m_iconoActual; }
    const clsSystray& bandeja() const { return *m_bandeja; }

private:
    RelevoTablet m_relevo;
    clsSystray* m_bandeja = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* TmrIcono = nullptr;
    QIcon pctEstado[2];
    int m_iconoActual = 0;
};
