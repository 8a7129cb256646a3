#pragma once

#include "foundation/json/ValorJson.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// A JSON object: members in the order they were added, keys compared exactly (case and every
// character count). A key already present cannot be added again.
class DiccionarioJson
{
public:
    using Miembro = QPair<QString, ValorJson>;

    // False, and nothing changes, when the key is already present.
    bool agregar(const QString& clave, const ValorJson& valor);
    bool contiene(const QString& clave) const { return buscar(clave) >= 0; }
    // The member's value, or the empty value when there is no such key.
    ValorJson valor(const QString& clave) const;
    qsizetype size() const { return m_miembros.size(); }
    const QList<Miembro>& miembros() const { return m_miembros; }

private:
    qsizetype buscar(const QString& clave) const;

    // Small objects are searched in order; past a few members an index keeps lookups quick.
    static constexpr qsizetype kConIndice = 16;
    QList<Miembro> m_miembros;
    QHash<QString, qsizetype> m_indice;
};
