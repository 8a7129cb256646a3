#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

// Lets the user move a shape drawn on a form: the form's mouse events move it. A press counts only
// on the shape (its edges included). With LimitarArea the shape is pulled back inside its container
// when the button is released; the pointer itself is never held in.
//
// The shape must let mouse events through to the form, as a drawn shape does (a plain QWidget or
// QFrame does; so does one with Qt::WA_TransparentForMouseEvents).
class clsShape : public QObject
{
    Q_OBJECT
public:
    explicit clsShape(QObject* parent = nullptr) : QObject(parent) {}
    ~clsShape() override;

    // Binds the instance to the form and the shape, only when neither is bound yet.
    void Class_Init(QWidget* ElForm, QWidget* Elshape);

    bool LimitarArea() const { return m_limitarArea; }
    void setLimitarArea(bool limitar) { m_limitarArea = limitar; }

    QWidget* forma() const { return m_forma; }
    bool arrastrando() const { return m_arrastrando; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPoint enContenedor(QMouseEvent* e) const;

    QPointer<QWidget> m_form;
    QPointer<QWidget> m_forma;
    bool m_limitarArea = false;
    bool m_arrastrando = false;
    QPoint m_agarre; // pointer minus the shape's top-left corner
};
