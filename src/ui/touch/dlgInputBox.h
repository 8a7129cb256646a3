#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class xcKeyboard;

// The program's input box: a prompt, one line of text and an on-screen keyboard, with "Aceptar"
// and "Cancelar". Cancelling, or closing the window, gives the empty text.
class dlgInputBox : public QDialog
{
    Q_OBJECT
public:
    dlgInputBox(const QString& mensaje, const QString& titulo, const QString& predeterminado,
                QWidget* parent = nullptr);

    QString respuesta() const;

    // Shows the input box modally and returns what was typed, or the empty text when it was
    // cancelled. An empty title shows the program's title.
    static QString InputBox(const QString& mensaje, const QString& titulo = QString(),
                            const QString& predeterminado = QString());

    // Screen tests answer the input box instead of a person: while a function is bound, InputBox
    // asks it (message, title) and shows nothing. An empty function unbinds it.
    using Respuesta = std::function<QString(const QString& mensaje, const QString& titulo)>;
    static void vincularRespuesta(Respuesta respuesta);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void teclado(QString& tecla);

    QLabel* lblMensaje;
    QLineEdit* txtRespuesta;
    xcKeyboard* m_teclado;
};
