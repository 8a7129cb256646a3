#pragma once

#include "users/DialogAsistIndividualModelo.h"

#include <QDialog>
#include <QList>

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// "Asistencia Individual" ("Mi Asistencia"): the logged-in user's month calendar with the scheduled
// days in green, the staff of a touched day, and the user's entries, exits and time worked of the
// month. Only reads. The logic is DialogAsistIndividualModelo's.
class DialogAsistIndividual : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAsistIndividual(QWidget* parent = nullptr);

    const DialogAsistIndividualModelo& modelo() const { return m_modelo; }

private:
    void dibujarCalendario();
    void elegirDia(int dia);
    void mostrarAsistencia();

    DialogAsistIndividualModelo m_modelo;
    QGroupBox* Frame1;
    QLabel* Label2;
    QToolButton* Label1;
    QToolButton* Label3;
    QList<QPushButton*> MatCal; // index d is day d; index 0 is never shown
    QLabel* Label4;
    FlexGrid* MSFlexGrid1;
    QLabel* LblNombre;
    FlexGrid* MSFlexGrid3;
};
