/*
 * Paints a short text on a hanging tab and signals at a steady interval once it has been on
 * screen. Showing or resizing the widget leads to arrancar, which places the label and starts the
 * timer if it is idle. Nothing here stops the timer, so the ticks go on after the widget is
 * hidden.
 */
#include "ui/touch/CltAviso.h"

#include "ui/drawing/ColorVB.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
constexpr double Alto = 720;
constexpr ColorVB::Valor Naranja = 0x000080FF;
} // namespace

CltAviso::CltAviso(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CltAviso"));
    lblAviso = new QLabel(QStringLiteral("Aviso aqui"), this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setAlignment(Qt::AlignCenter);
    lblAviso->setFont(Fuentes::crear(QStringLiteral("MS Sans Serif"), 13.5, true));
    lblAviso->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    trmOculta = new QTimer(this);
    trmOculta->setObjectName(QStringLiteral("trmOculta"));
    trmOculta->setInterval(5000);
    connect(trmOculta, &QTimer::timeout, this, &CltAviso::TiempoCumplido);
    // The banner is always 720 twips high.
    setFixedHeight(Twips::aPixeles(Alto));
    resize(Twips::aPixeles(3990), height());
}

void CltAviso::setCaption(const QString& caption)
{
    m_caption = caption;
    emit PropiedadCambiada(QStringLiteral("Caption"));
}

void CltAviso::setIntervalo(int milisegundos)
{
    // On a running QTimer this starts the wait over with the new interval; an idle timer stays
    // idle.
    trmOculta->setInterval(milisegundos);
}

void CltAviso::arrancar()
{
    // The label ends at 120 + 495 = 615 twips, level with the painted tab's lower edge.
    lblAviso->setGeometry(0, Twips::aPixeles(120), width(), Twips::aPixeles(495));
    // Starting a timer that already runs does not move its next tick.
    if (!trmOculta->isActive())
        trmOculta->start();
}

void CltAviso::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Even an empty Caption replaces the constructor's text here.
    lblAviso->setText(m_caption);
    arrancar();
}

void CltAviso::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    arrancar();
}

void CltAviso::paintEvent(QPaintEvent*)
{
    // A rounded tab whose upper corners lie above the banner, so only the lower ones show.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ColorVB::aQColor(Naranja));
    // The tab ends at 855 - 240 = 615 twips, leaving about 105 of the banner's 720 unpainted.
    const QRectF tab(0, -Twips::aPixeles(240), width(), Twips::aPixeles(855));
    p.drawRoundedRect(tab, 14, 14);
}
