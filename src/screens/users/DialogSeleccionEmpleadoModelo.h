#pragma once

#include "ui/touch/ModuleComponentes.h"
#include "users/clsUsuario.h"

#include <QList>
#include <QSizeF>
#include <QString>

// The logic of the employee picker, without widgets: the staff of the requested jobs, their buttons
// laid out as a near-square grid over the area, the button under the marker, and the choice.
class DialogSeleccionEmpleadoModelo
{
public:
    static constexpr double kSeparador = 100; // twips between buttons

    // Reads the staff of the comma-separated jobs (every user but customers and suppliers when
    // empty), lays their buttons out over the area (twips) and puts the marker on the first button.
    // Any earlier choice is forgotten.
    void cargar(const QString& accesos, QSizeF areaTwips);

    const QList<clsUsuario>& personal() const { return m_personal; }
    const ModuleComponentes::Cuadricula& cuadricula() const { return m_cuadricula; }
    int indiceActual() const { return m_indice; }

    // An arrow key (37 left, 38 up, 39 right, 40 down) moves the marker one cell, wrapping at the
    // edges; other keys leave it. Answers the new index.
    int mover(int tecla);
    // The person of button `indice` is chosen; nothing for an index outside the list.
    void elegir(int indice);
    void elegirActual() { elegir(m_indice); }

    // Closing: true when nobody (or a person without a name) was chosen, which sets the result to 0
    // and asks the dialog to say so.
    bool cerrarSinEleccion();

    int idTercero() const { return m_idTercero; }
    const QString& NombreEmpleado() const { return m_nombre; }

private:
    QList<clsUsuario> m_personal;
    ModuleComponentes::Cuadricula m_cuadricula;
    int m_indice = 0;
    int m_idTercero = 0;
    QString m_nombre;
};
