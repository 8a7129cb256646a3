#pragma once

#include "ui/drawing/ColorVB.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>

class QTimer;

// A large touch button drawn by itself: its own back colour (a system colour is resolved when it
// is drawn), a picture placed around the caption, a caption that wraps onto several lines, and
// a clear pressed look. Disabled, its caption and picture turn grey.
class BotonTactil : public QAbstractButton
{
    Q_OBJECT
public:
    // Where the picture stands relative to the caption.
    enum Posicion {
        IzquierdaArriba = 0,
        Izquierda = 1,
        IzquierdaAbajo = 2,
        DerechaArriba = 3,
        Derecha = 4,
        DerechaAbajo = 5,
        EncimaIzquierda = 6,
        Encima = 7,
        EncimaDerecha = 8,
        DebajoIzquierda = 9,
        Debajo = 10,
        DebajoDerecha = 11,
        Centro = 12,
    };

    explicit BotonTactil(QWidget* parent = nullptr);

    ColorVB::Valor colorFondo() const { return m_fondo; }
    void setColorFondo(ColorVB::Valor color);
    QPixmap imagen() const { return m_imagen; }
    void setImagen(const QPixmap& imagen);
    int posicionImagen() const { return m_posicion; }
    void setPosicionImagen(int posicion);
    // Buttons that right-clicks should reach (the standard kind of the button matrix) say so. On
    // such a button a finger held down kPulsacionLarga milliseconds counts as the right click, and
    // its release then clicks nothing: a touch screen has no second button.
    void setAceptaBotonDerecho(bool si) { m_derecho = si; }
    static constexpr int kPulsacionLarga = 700;
    // A button laid over another one (the lit copy of a button matrix) stands for it: the second
    // tap of a double tap whose first tap the other took counts here.
    void setEnLugarDe(const BotonTactil* otro) { m_enLugarDe = otro; }

    QSize sizeHint() const override;

signals:
    void clickDerecho();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The second tap of a double tap is a press only on the button its first tap was released on:
    // a tap that opens a panel never acts on the button the panel puts under the finger.
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    ColorVB::Valor m_fondo = ColorVB::CaraBoton;
    QPixmap m_imagen;
    int m_posicion = Encima;
    bool m_derecho = false;
    bool m_derechoAbajo = false;
    QTimer* m_sostenido = nullptr; // runs while a finger holds a button that takes right clicks
    bool m_sostenidoHecho = false;  // the hold was reported: the release clicks nothing
    QPointer<const BotonTactil> m_enLugarDe;
};
