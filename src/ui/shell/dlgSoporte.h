#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Lets a user write to the support technicians; the message leaves as an e-mail through the outbox.
class dlgSoporte : public QDialog
{
    Q_OBJECT
public:
    explicit dlgSoporte(QWidget* parent = nullptr);

private:
    void cmdEnviar_Click();

    QLineEdit* txtNombre;
    QLineEdit* txtTelefono;
    QPlainTextEdit* txtMensajeSoporte;
    QPushButton* cmdEnviar;
};
