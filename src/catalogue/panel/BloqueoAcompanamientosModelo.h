#pragma once

#include <QList>
#include <QString>

// The side dishes offered by some recipe with their blocked state, as "Bloquear Adicionales" holds
// them: toggled on screen, stored all at once.
class BloqueoAcompanamientosModelo
{
public:
    struct Fila {
        QString codigo;
        QString nombre;
        bool bloqueado = false;
    };

    void cargar();
    void alternar(int fila);
    // Stores the state of every row, changed or not, in one transaction: a blocked side dish marks
    // every recipe line of its ingredient "B", the others "X". A database error reaches the caller
    // and nothing is stored.
    void grabar() const;

    const QList<Fila>& filas() const { return m_filas; }

private:
    QList<Fila> m_filas;
};
