#pragma once

#include <QCursor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QGraphicsOpacityEffect;
class QMouseEvent;

// Lets the user drag registered controls of a form with the left button; a dragged control snaps to
// the edges of the other registered controls and of its parent. While it moves it is raised above its
// siblings and shown half transparent. Positions in the signals are pixels from the top-left corner
// of the parent.
//
// Each control keeps its settings as properties: "HeaderW" and "HeaderH" (the grab area at the
// control's top-left corner; either 0 or less means the whole control) and "vData" (the host's
// number for the control, handed back in the signals as text).
class cDragMagnetic : public QObject
{
    Q_OBJECT
public:
    explicit cDragMagnetic(QObject* parent = nullptr);
    ~cDragMagnetic() override;

    // Registers a control. False, with a warning, for no control, for a control already registered
    // here, or for a data text that is not a whole number; nothing is registered then.
    bool AddControl(QWidget* hwnd, const QString& dato, int HeaderW, int HeaderH);

    qint16 MagneticLevel() const { return m_magneticLevel; }
    void setMagneticLevel(qint16 New_MagneticLevel) { m_magneticLevel = New_MagneticLevel; }

    // Keep the dragged control inside its parent (instead of snapping to the parent's edges).
    bool OnlyWorkArea = false;
    // Snap to the other registered controls; also keeps a control still while the pointer has not
    // left the snap distance around the point where the drag started.
    bool MagneticControls = true;
    // Snap to the parent's edges (when OnlyWorkArea is off).
    bool MagneticParent = true;

    // Where a control whose free place is `libre` lands, given the rectangles of the other registered
    // controls and the parent's size, all in the parent's coordinates.
    QPoint posicionIman(const QRect& libre, const QList<QRect>& otros, const QSize& padre) const;

    bool arrastrando() const { return m_arrastrando; }
    QList<QWidget*> controles() const;

signals:
    // Declared for hosts that listen to the start of a drag; never raised.
    void StarDrag(QWidget* hwnd, const QString& dato, double left, double top);
    // After each move of the dragged control.
    void Dragin(QWidget* hwnd, const QString& dato, double left, double top);
    // Once, when the left button is released after a drag.
    void EndDrag(QWidget* hwnd, const QString& dato, double left, double top);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void iniciar(QWidget* w, const QPoint& global);
    void paso(QWidget* w, const QPoint& global);
    void terminar(QWidget* w);
    void restaurarAspecto();

    qint16 m_magneticLevel = 10;
    QList<QPointer<QWidget>> m_controles;

    bool m_arrastrando = false;
    QPointer<QWidget> m_arrastrado;
    QString m_dato;
    QPoint m_agarre;        // pointer minus the control's top-left corner, in the parent's coordinates
    QPoint m_inicioPuntero; // pointer at the start, global
    QPointer<QGraphicsOpacityEffect> m_transparencia;
    bool m_teniaCursor = false;
    QCursor m_cursorPrevio;
};
