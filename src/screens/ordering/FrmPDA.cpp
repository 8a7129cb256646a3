/*
 * Keeps a notification icon and two repeating timers, one running relay cycles and the other
 * swapping the icon's picture. Both handlers run on the event loop of the window's thread, so a
 * long cycle also delays the blinking.
 */
#include "screens/ordering/FrmPDA.h"

#include "ui/drawing/Dibujos.h"
#include "ui/station/clsSystray.h"

#include <QTimer>

FrmPDA::FrmPDA(QWidget* principal, AreaNotificacion* area) : QWidget(principal, Qt::Window)
{
    setObjectName(QStringLiteral("FrmPDA"));
    setWindowTitle(QStringLiteral("CONTROL DE PDA"));
    if (principal)
        setWindowIcon(principal->windowIcon());
    // The two pictures the icon alternates: the relay's light on and off.
    pctEstado[0] = QIcon(Dibujos::led(QStringLiteral("green"), 32));
    pctEstado[1] = QIcon(Dibujos::led(QStringLiteral("grey"), 32));

    m_bandeja = area ? new clsSystray(*area, this) : new clsSystray(this);
    m_bandeja->Init(this, QStringLiteral("Control Tablet Brivanta"));
    // This picture matches the initial m_iconoActual of 0, so the first tick, one second later,
    // changes to pctEstado[1].
    m_bandeja->SetIcon(pctEstado[0], QStringLiteral("Conectando"));

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(kIntervaloCiclo);
    connect(Timer2, &QTimer::timeout, this, &FrmPDA::Timer2_Timer);
    TmrIcono = new QTimer(this);
    TmrIcono->setObjectName(QStringLiteral("TmrIcono"));
    TmrIcono->setInterval(kIntervaloIcono);
    connect(TmrIcono, &QTimer::timeout, this, &FrmPDA::TmrIcono_Timer);
    // TmrIcono_Timer uses m_bandeja unchecked, so the icon has to exist before the timers run.
    Timer2->start();
    TmrIcono->start();
}

void FrmPDA::Timer2_Timer()
{
    m_relevo.ciclo();
}

void FrmPDA::TmrIcono_Timer()
{
    m_iconoActual = m_iconoActual == 0 ? 1 : 0;
    m_bandeja->SetIcon(pctEstado[m_iconoActual], QStringLiteral("Conectado"));
}
