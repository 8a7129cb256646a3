#pragma once

#include "ui/touch/DisposicionTeclas.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QWidget;

// The full on-screen keyboard of the order notes: letters with Ñ, a number pad, space, "Retro",
// "Borrar" and "ENTER", typing into its own text box. "ENTER" closes it with the text; showing it
// again starts from an empty text.
class DialogTeclado : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTeclado(QWidget* padre = nullptr);

    QLineEdit* TxtTeclado() const { return m_texto; }
    QString texto() const;
    // The key of that index (1 to 44), named "Label1_<index>".
    QPushButton* tecla(int indice) const;
    void pulsar(int indice);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    QLineEdit* m_texto;
    QWidget* m_panel;
    DisposicionTeclas m_teclas;
};
