#pragma once

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;
class xcKeypad;

// "Nueva Contraseña": the logged-in user types a new password, confirms it in a second box that
// takes the place of the first, and on agreement the password is saved and the program ends, so
// that the next start asks for the new key. The password is typed with the start screen's keypad
// (or a keyboard) and holds only what that keypad types: digits.
class FrmClave : public QDialog
{
    Q_OBJECT
public:
    explicit FrmClave(QWidget* parent = nullptr);

    // Back to the first step: first box shown and empty, second box hidden and empty.
    void Reiniciar();

private:
    void Cmdcl_Click();
    void guardar();
    void noCambiada();
    void teclaPulsada(QVariant& tecla);
    // The box of the step shown: the first, or the second once the first was accepted.
    QLineEdit* cajaVisible() const;

    QLabel* Lbl1;
    QLineEdit* Txt1;
    QLabel* Lbl2;
    QLineEdit* Txt2;
    QPushButton* Cmdcl;
    xcKeypad* kpdClave;
    QLabel* Label1;

    QString m_primera;
    QString m_segunda;
    int m_paso = 0;
};
