#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

// Paints a picture on a form or picture box as large as it fits without distortion, centred, with
// smooth scaling. The drawing stays on the surface (see LienzoPersistente) after the painter ends,
// so callers may paint once, read the drawn image back and clear the surface again.
class clasBackGround
{
public:
    enum ModoAjuste {
        Ajustado = 1,    // as large as fits both ways
        TamanoPropio = 2 // the picture's own size
    };

    // Where a picture of size `imagen` lands on a surface of size `superficie`, in pixels.
    // An empty rectangle when the picture has no size.
    static QRect destino(QSize superficie, QSize imagen, ModoAjuste modo);

    // What the screens showing a photo do: one painter for the call, on `superficie`, with the margin
    // they all set, fitted (a null picture just clears the box). The drawing stays after the call.
    static void PintarAjustada(QWidget* superficie, const QImage& imagen);

    // Clears the surface and paints the picture fitted inside it, centred.
    void Refresh();
    // Clears the surface and paints the picture at its own size, centred (a larger picture is cut
    // equally on all sides).
    void Refresh2();

    QImage Imagen() const { return m_imagen; }
    void setImagen(const QImage& imagen) { m_imagen = imagen; }

    QWidget* Form() const { return m_form; }
    // Keeps the surface and turns its kept drawing on.
    void setForm(QWidget* form);

    // Kept for the callers that set it; painting leaves no margin whatever its value.
    qint16 ScaleMargin() const { return m_scaleMargin; }
    void setScaleMargin(qint16 margen) { m_scaleMargin = margen; }

private:
    void pintar(ModoAjuste modo);

    QPointer<QWidget> m_form;
    QImage m_imagen;
    qint16 m_scaleMargin = 0;
};
