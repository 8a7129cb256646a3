#pragma once

#include <QObject>

class QLineEdit;

// Lets only digits, backspace and "," into a text box; a typed "." enters ",". Editing and moving
// keys (arrows, delete, tab, shortcuts) pass as usual.
class FiltroTeclaNumerica : public QObject
{
    Q_OBJECT
public:
    static void instalar(QLineEdit* caja);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    using QObject::QObject;
};
