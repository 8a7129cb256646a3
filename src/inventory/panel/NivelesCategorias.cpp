/*
 * Walks the category codes level by level until one of the full prefix length is picked.
 * mostrarNivel fills m_opciones, with the way back as its last entry, and pulsar reads that list
 * by position, so a level has to be shown before a press can do anything.
 */
#include "inventory/panel/NivelesCategorias.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "settings/VariablesGlobales.h"

#include <QStringList>

void NivelesCategorias::reiniciar()
{
    m_codigo.clear();
    m_nombre.clear();
}

void NivelesCategorias::mostrarNivel(const QString& padre, QString* error)
{
    m_opciones.clear();
    try {
        for (Recordset rs = DAO_Inventar().listaCategorias(padre); !rs.Eof(); rs.MoveNext())
            m_opciones << Opcion{rs.texto(QStringLiteral("Nombre")), rs.texto(QStringLiteral("Codigo"))};
    } catch (const DatabaseError& e) {
        // Rows read before the failure are dropped, leaving only the way back.
        m_opciones.clear();
        if (error)
            *error = e.text();
    }
    // "Regresar" goes up one level: to the top from the second level and from the top itself.
    m_opciones << Opcion{QString(), padre.size() < 3 ? QString() : padre.left(padre.size() - 1)};
}

bool NivelesCategorias::pulsar(int indice, QString* error)
{
    if (indice < 0 || indice >= m_opciones.size())
        return false;
    // Taken as a copy because mostrarNivel clears m_opciones while it still uses this code.
    const Opcion elegida = m_opciones.at(indice);
    const bool esRegresar = indice == m_opciones.size() - 1;
    if (!esRegresar && elegida.codigo.size() == LongitudPrefijoInventario) {
        m_codigo = elegida.codigo;
        m_nombre = elegida.nombre;
        return true;
    }
    mostrarNivel(elegida.codigo, error);
    return false;
}

QStringList NivelesCategorias::titulos() const
{
    QStringList t;
    for (int i = 0; i < m_opciones.size(); ++i)
        t << (i == m_opciones.size() - 1 ? QStringLiteral("Regresar") : m_opciones.at(i).nombre);
    return t;
}
