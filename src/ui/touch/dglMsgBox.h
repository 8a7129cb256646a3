#pragma once

#include "foundation/base/PreguntaCancelable.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

// The large-button message box: a question ("Aceptar" / "Cerrar"), a warning or a success
// message ("Aceptar"), each with its face.
class dglMsgBox : public QDialog
{
    Q_OBJECT
public:
    enum Tipo { Pregunta = 0, Advertencia = 1, Exito = 2, Advertencia2 = 3 };

    // The type decides the face and the buttons, and must be known before the window is built.
    explicit dglMsgBox(int tipoMsgbox, QWidget* parent = nullptr);

    // Text and caption as the message functions give them: a warning or success text longer than
    // 50 characters is shown in the smaller font; an empty caption shows the establishment name.
    void Preparar(const QString& texto, const QString& caption);
    // The question gets a third button, "Cancelar", for calling off what asked it; the box widens
    // to hold it. Closing the window then answers Cancelar too.
    void conCancelar();

    int TipoMsgbox;
    // True when "Aceptar" of the question closed the box.
    bool seleccion = false;
    // The button that closed the question; the window's own close counts as "Cancelar" when it is
    // offered, else as "Cerrar".
    PreguntaCancelable::Respuesta respuesta = PreguntaCancelable::Respuesta::Cerrar;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Grows the box until its text shows whole, within the screen.
    void ajustarAlTexto();

    QLabel* lblText;
    std::array<QLabel*, 4> imgIcono{};
    std::array<QWidget*, 2> frmBtn{};
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar = nullptr;
};
