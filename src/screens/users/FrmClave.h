#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Nueva Contraseña": the logged-in user types a new password, confirms it in a second box that
// takes the place of the first, and on agreement the password is saved and the program ends, so
// that the next start asks for the new key.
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

    QLabel* Lbl1;
    QLineEdit* Txt1;
    QLabel* Lbl2;
    QLineEdit* Txt2;
    QPushButton* Cmdcl;
    QLabel* Label1;

    QString m_primera;
    QString m_segunda;
    int m_paso = 0;
};
