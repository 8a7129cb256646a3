#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QFrame;
class xcKeypad;

// A text box with a picture at its right, carrying a keypad and a keyboard area that stay hidden
// until the host shows them.
class TextOptionTouch : public QWidget
{
    Q_OBJECT
public:
    explicit TextOptionTouch(QWidget* parent = nullptr);

    // Lays the control out: the picture at the right edge, the text box filling the rest; while
    // neither the keypad nor the keyboard area shows, the control is as high as the text box.
    void PosicionarComponentes();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QLineEdit* Text1;
    QLabel* Image1;
    xcKeypad* m_keypad;
    QFrame* m_teclado;
};
