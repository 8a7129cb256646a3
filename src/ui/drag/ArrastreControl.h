#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

// Moves one widget with the left mouse button: the pressed point stays under the pointer. With
// LimitarArea the pointer is kept inside the widget's container while the button is down and the
// widget is pulled back inside the container when the button is released. The clsFormDrag,
// clsFrameDrag, clsImageDrag, clsLabelDrag and clsPicDrag classes are this with their own names.
class ArrastreControl : public QObject
{
    Q_OBJECT
public:
    ~ArrastreControl() override;

    QWidget* objeto() const { return m_objeto; }
    bool arrastrando() const { return m_arrastrando; }

    // Puts `objeto` back inside its container: a left or top edge beyond the container's goes to 0,
    // then a right or bottom edge on or beyond the container's is brought to it.
    static void devolverAlContenedor(QWidget* objeto);

protected:
    // `conLimite` is false for a form, which has no container to keep it in.
    explicit ArrastreControl(bool conLimite, QObject* parent);

    // Binds the instance to `objeto` unless it is bound already.
    void vincular(QWidget* objeto);

    bool LimitarArea() const { return m_limitarArea; }
    void setLimitarArea(bool limitar) { m_limitarArea = limitar; }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void presionar(QMouseEvent* e);
    void mover(QMouseEvent* e);
    void soltar();

    const bool m_conLimite;
    bool m_limitarArea = false;
    QPointer<QWidget> m_objeto;
    bool m_arrastrando = false;
    QPoint m_punteroInicial;  // global
    QPoint m_posicionInicial; // the widget's position at the press
};
