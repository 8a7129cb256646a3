#pragma once

#include "settings/panel/ModeloTema.h"

#include <QList>
#include <utility>

// The inventory lists (names stored in upper case as "Inventario" and the list's number), the three
// inventory switches, the digits of each level of an ingredient code, and the list of single
// ingredients, which is written at once when chosen.
class TemaInventarios : public ModeloTema
{
public:
    static constexpr int kListas = 101;

    TemaInventarios();

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QStringList estado() const override;

    // Row 1 to 101 holds the list of that number; empty when there is none.
    QString lista(int numero) const { return m_listas.value(numero - 1); }
    void setLista(int numero, const QString& nombre);

    // The chooser of a single ingredient's list: the lists in number order, then "Ninguno" (number
    // 0). With no list at all it holds one empty entry first.
    QList<std::pair<QString, int>> opcionesInventario() const;
    // Writes the ingredient's list at once; false when no item ingredient has that code.
    static bool asignar(const QString& codigo, int numeroLista);

private:
    void reiniciar();

    QStringList m_listas;
};
