/*
 * Keeps a transparent image beside a widget and paints it back from an event filter. Callers get
 * the object through de, add to the image with dibujar and empty it with limpiar; both ask for a
 * repaint, which the filter answers. m_vacio tells the filter to skip an image that holds no
 * drawing.
 */
#include "ui/drawing/LienzoPersistente.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <QtMath>

LienzoPersistente::LienzoPersistente(QWidget* superficie) : QObject(superficie), m_superficie(superficie)
{
    superficie->installEventFilter(this);
}

LienzoPersistente* LienzoPersistente::de(QWidget* superficie)
{
    if (!superficie)
        return nullptr;
    if (LienzoPersistente* lienzo = existente(superficie))
        return lienzo;
    return new LienzoPersistente(superficie);
}

LienzoPersistente* LienzoPersistente::existente(const QWidget* superficie)
{
    // Looking only at direct children keeps a nested widget's drawing from being taken for this
    // one's.
    return superficie ? superficie->findChild<LienzoPersistente*>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
}

void LienzoPersistente::limpiar()
{
    if (!m_imagen.isNull())
        m_imagen.fill(Qt::transparent);
    m_vacio = true;
    m_superficie->update();
}

void LienzoPersistente::dibujar(const std::function<void(QPainter&)>& trazo)
{
    cubrirSuperficie();
    if (m_imagen.isNull())
        return;
    {
        // The inner block ends the painter before the image is used elsewhere.
        QPainter p(&m_imagen);
        trazo(p);
    }
    m_vacio = false;
    m_superficie->update();
}

QImage LienzoPersistente::imagen() const
{
    const qreal escala = m_superficie->devicePixelRatioF();
    // Rounded up so that a fraction of a device pixel is still covered: 101 at a scale of 1.25
    // needs 127.
    const QSize tamano(qCeil(m_superficie->width() * escala), qCeil(m_superficie->height() * escala));
    if (tamano.isEmpty())
        return QImage();
    QImage resultado(tamano, QImage::Format_ARGB32_Premultiplied);
    resultado.fill(Qt::transparent);
    if (!m_imagen.isNull()) {
        QPainter p(&resultado);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), m_imagen, QRect(QPoint(0, 0), tamano));
    }
    resultado.setDevicePixelRatio(escala);
    return resultado;
}

void LienzoPersistente::cubrirSuperficie()
{
    const qreal escala = m_superficie->devicePixelRatioF();
    const QSize necesario(qCeil(m_superficie->width() * escala), qCeil(m_superficie->height() * escala));
    if (necesario.isEmpty())
        return;
    if (!m_imagen.isNull() && m_imagen.width() >= necesario.width() &&
        m_imagen.height() >= necesario.height() && qFuzzyCompare(m_imagen.devicePixelRatio(), escala))
        return;
    // Grows in each direction and does not shrink at the same scale: 300 x 200 followed by a need
    // for 200 x 300 gives 300 x 300, so nothing already drawn is cut.
    QImage nueva(necesario.expandedTo(m_imagen.size()), QImage::Format_ARGB32_Premultiplied);
    nueva.fill(Qt::transparent);
    // Set before painting, so that the old image is copied in widget coordinates.
    nueva.setDevicePixelRatio(escala);
    if (!m_imagen.isNull()) {
        QPainter p(&nueva);
        p.drawImage(QPoint(0, 0), m_imagen);
    }
    m_imagen = nueva;
}

bool LienzoPersistente::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_superficie && evento->type() == QEvent::Paint && !m_vacio && !m_imagen.isNull()) {
        // Painted before the widget's own paint handler, so the widget's drawing and its children
        // stay on top of the kept drawing.
        QPainter p(m_superficie);
        p.drawImage(QPoint(0, 0), m_imagen);
    }
    // The base filter returns false, so the widget still receives its paint event.
    return QObject::eventFilter(objeto, evento);
}
