#pragma once

#include <QList>
#include <QString>

// The walk of the category picker over the classification tree (PUAB), without a screen: the
// buttons of one level (the named nodes below a parent code) followed by "Regresar", whose code is
// the level above. Pressing a node of the length of an item's category prefix chooses it; any other
// node opens the level below it.
class NivelesCategorias
{
public:
    struct Opcion {
        QString nombre;
        QString codigo;
    };

    // Empties the choice and shows the top level.
    void reiniciar();
    // Shows the named nodes one level below `padre` (the top level when empty) and "Regresar".
    // A database error leaves only "Regresar" and is given back in `error`.
    void mostrarNivel(const QString& padre, QString* error = nullptr);
    // Presses button `indice`: true when it chose a category (codigo() and nombre() then hold it);
    // otherwise the level below that node, or above for "Regresar", is shown.
    bool pulsar(int indice, QString* error = nullptr);

    const QList<Opcion>& opciones() const { return m_opciones; }
    // The captions of the buttons: the nodes' names and, last, "Regresar".
    QStringList titulos() const;
    QString codigo() const { return m_codigo; }
    QString nombre() const { return m_nombre; }

private:
    QList<Opcion> m_opciones;
    QString m_codigo;
    QString m_nombre;
};
