/*
 * Paints a picture centred on a widget, fitted or at its own size, through the widget's
 * LienzoPersistente. The form and the image are set first, and then Refresh or Refresh2 passes the
 * mode to pintar, which asks destino for the rectangle.
 */
#include "ui/drawing/clasBackGround.h"

#include "ui/drawing/LienzoPersistente.h"

#include <QPainter>
#include <cmath>

namespace
{

// Nearest whole pixel; halves go to the even neighbour.
int pixel(double valor)
{
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(valor));
}

} // namespace

QRect clasBackGround::destino(QSize superficie, QSize imagen, ModoAjuste modo)
{
    if (imagen.width() <= 0 || imagen.height() <= 0)
        return QRect();
    const double pw = imagen.width();
    const double ph = imagen.height();
    const double sw = superficie.width();
    const double sh = superficie.height();
    int dw = imagen.width();
    int dh = imagen.height();
    if (modo == Ajustado) {
        const double rw = sw / pw;
        const double rh = sh / ph;
        // The smaller ratio makes both sides fit: 400 x 300 on 200 x 200 takes 0.5 and becomes 200
        // x 150, placed at (0, 25).
        const double s = rh >= rw ? rw : rh;
        dw = pixel(pw * s);
        dh = pixel(ph * s);
    }
    // A picture larger than the surface gets a negative origin, for example -50 for 300 on 200.
    return QRect(pixel((sw - dw) / 2.0), pixel((sh - dh) / 2.0), dw, dh);
}

void clasBackGround::PintarAjustada(QWidget* superficie, const QImage& imagen)
{
    clasBackGround pintor;
    pintor.setForm(superficie);
    pintor.setImagen(imagen);
    pintor.setScaleMargin(32);
    pintor.Refresh();
}

void clasBackGround::Refresh()
{
    pintar(Ajustado);
}

void clasBackGround::Refresh2()
{
    pintar(TamanoPropio);
}

void clasBackGround::setForm(QWidget* form)
{
    m_form = form;
    LienzoPersistente::de(form);
}

void clasBackGround::pintar(ModoAjuste modo)
{
    LienzoPersistente* lienzo = LienzoPersistente::de(m_form);
    if (!lienzo)
        return;
    // Comes before the size check, so that a null picture still removes the earlier one.
    lienzo->limpiar();
    const QRect rect = destino(m_form->size(), m_imagen.size(), modo);
    if (rect.isEmpty())
        return;
    lienzo->dibujar([&](QPainter& p) {
        // Scaled beforehand to the surface's device pixels: the smooth scaler averages the whole
        // area, which keeps large photos shrunk many times clean.
        const qreal escala = p.device()->devicePixelRatioF();
        const QSize pixeles(qRound(rect.width() * escala), qRound(rect.height() * escala));
        QImage lista = pixeles == m_imagen.size()
                           ? m_imagen
                           : m_imagen.scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Makes the scaled copy count as rect's size again when drawn, instead of growing with the
        // screen's scale.
        lista.setDevicePixelRatio(escala);
        p.drawImage(rect.topLeft(), lista);
    });
}
