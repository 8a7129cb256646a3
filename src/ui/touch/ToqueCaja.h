#pragma once

#include <QObject>

class QEvent;
class QLineEdit;

// What makes a text box usable without a keyboard: a finger lifted over the box, while it takes
// typing, asks its value in a window made for fingers (the keypad of NumeroTactil, the on-screen
// keyboard of TextoTactil). It lives as a child of the box, one of each name, found again by it.
class ToqueCaja : public QObject
{
public:
    ToqueCaja(QLineEdit* caja, const char* nombre);
    // The binding of that name on the box; nullptr when there is none.
    static ToqueCaja* de(const QLineEdit* caja, const char* nombre);

protected:
    virtual void tocada() = 0;
    bool eventFilter(QObject* objeto, QEvent* e) override;

    QLineEdit* const m_caja;
};
