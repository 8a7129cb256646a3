#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

// Mouse-wheel scrolling for grids: every wheel turn over a hooked window scrolls it by exactly one
// line, up or down by the direction of the turn, however large the turn (one notch or several at
// once). There is no sideways scrolling and no key changes the behaviour. The hook lasts as long as
// this object; it is dropped with it, or with the window.
class clsMW : public QObject
{
    Q_OBJECT

public:
    explicit clsMW(QObject* padre = nullptr);

    // Hooks a FlexGrid (its cells and its fixed bands) or any other scroll area. Other windows,
    // and a window already hooked by this object, are left as they are.
    void InitMouseWheel(QWidget* ventana);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Enganche {
        QPointer<QAbstractScrollArea> area;
        int acumulado = 0; // angle not yet turned into a line, for wheels that report fractions of a notch
    };
    QHash<QObject*, Enganche> m_enganches; // by the widget that receives the wheel events
    QList<QPointer<QWidget>> m_ventanas;
};
