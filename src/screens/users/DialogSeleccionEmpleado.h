#pragma once

#include "screens/users/DialogSeleccionEmpleadoModelo.h"

#include <QDialog>
#include <QList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// "Empleados": asks which staff member a sale or a charge belongs to, with one large button per
// person (photo and name) of the jobs the caller sets in Accesos. A touch, or Enter on the red
// marker moved with the arrow keys, chooses; idTercero then names the person, or is 0 when the
// dialog was closed without a choice. Every showing needs Accesos set again.
class DialogSeleccionEmpleado : public QDialog
{
    Q_OBJECT
public:
    explicit DialogSeleccionEmpleado(QWidget* parent = nullptr);

    // Comma-separated jobs; empty offers every user but customers and suppliers.
    QString Accesos;
    int idTercero = 0;
    QString NombreEmpleado;

    const DialogSeleccionEmpleadoModelo& modelo() const { return m_modelo; }
    // The person buttons, in list order, and the marker.
    const QList<QToolButton*>& botones() const { return m_botones; }
    QToolButton* marcador() const { return m_marcador; }
    QFrame* marco() const { return Frame1; }

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construirBotones();
    void ponerMarcador();
    void CommandFoto_Click(int indice);
    void elegido();

    DialogSeleccionEmpleadoModelo m_modelo;
    QLabel* Label1;
    QFrame* Line1;
    QFrame* Frame1;
    QPlainTextEdit* TextMov;
    QList<QToolButton*> m_botones;
    QToolButton* m_marcador = nullptr;
    bool m_sinPersonal = false;
};
