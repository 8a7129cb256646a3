#pragma once

#include "cash/EstadoCaja.h"

#include <QList>
#include <QString>

// The staff attendance that the final close asks to be confirmed: the business date's schedule rows
// with a worked ("Si") or absent ("No") mark and notes, and the confirmation that stores them, closes
// the date and opens the next one. Widget-free; messages go through ModuleMsg.
class AsistenciaModelo
{
public:
    struct Fila {
        QString marca;
        QString nombre;
        QString notas;
    };

    // The label's text before and after the list is loaded.
    static QString instruccionInicial();
    static QString instruccionCarga();

    // Reads the business date's rows (goal rows included) and marks each by the rule below. A read
    // that fails is told to the user and leaves no list.
    void CargarAsistencia();
    bool cargada() const { return m_cargada; }
    const QList<Fila>& filas() const { return m_filas; }

    // A touch on the mark or the name: "Si" becomes "No", anything else "Si".
    void alternar(int indice);
    void setNotas(int indice, const QString& notas);

    // Stores every mark and note, closes the date and adds the next date's placeholder, in one
    // transaction. The flag becomes "Si" only when every absent row has a note of 5 characters or
    // more; otherwise the user reads " hay sin confirmar N". Answers N, or -1 when nothing could be
    // stored (the user was told; the flag is left as it was).
    int confirmar(EstadoCaja& estado);

    // Worked when the hours between the entry and the exit hour (an exit before 05 counts as the
    // next day) are 8 or more and there were at least two logins; a time that cannot be read gives
    // no hours. A stored "Si" or "No" wins over the rule.
    static QString marca(const QString& entrada, const QString& salida, int accesos,
                         const QString& confirmacion);
    // An absent row whose note is shorter than 5 characters.
    static bool sinConfirmar(const Fila& fila);

private:
    QList<Fila> m_filas;
    bool m_cargada = false;
};
