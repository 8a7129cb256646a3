/*
 * Answers lookups on the classification tree PUAB, without writing to it. Finding the category of
 * an item cuts a prefix from its code and matches it against the nodes in memory, while the
 * listings by level and by parent leave the selection to SQL through code length and prefix.
 */
#include "inventory/DAO_PUCAB.h"

#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "settings/VariablesGlobales.h"

using namespace BaseInventario;

QString DAO_PUCAB::getCodigoPadre(const QString& codigo)
{
    // A length of zero or less in the settings falls back on 4 characters.
    const int largo = LongitudPrefijoInventario > 0 ? LongitudPrefijoInventario : 4;
    const QString prefijo = codigo.trimmed().left(largo);
    if (!sonDigitos(prefijo))
        return QString();
    // The tree is small; comparing the codes as numbers is done here rather than in SQL, where a
    // node code that is not a number would stop the whole query.
    Recordset rs = bd().Query(QStringLiteral("SELECT Codigo, Nombre FROM PUAB ORDER BY Codigo"));
    const QString buscado = codigoNumerico(prefijo);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nodo = rs.texto(QStringLiteral("Codigo"));
        // Both codes pass through codigoNumerico, so a prefix "0105" can match a node stored as
        // "105". The first match in code order wins.
        if (sonDigitos(nodo) && codigoNumerico(nodo) == buscado)
            return nodo + QStringLiteral(" | ") + rs.texto(QStringLiteral("Nombre"));
    }
    return QString();
}

QList<CodigoNombre> DAO_PUCAB::getCodigosNivel(int largo)
{
    Recordset rs = bd().Query(
        QStringLiteral("SELECT Codigo, Nombre FROM PUAB WHERE LENGTH(Codigo) = ? ORDER BY Codigo"), {largo});
    QList<CodigoNombre> nodos;
    for (; !rs.Eof(); rs.MoveNext())
        nodos << CodigoNombre{rs.texto(QStringLiteral("Codigo")), rs.texto(QStringLiteral("Nombre"))};
    if (nodos.isEmpty())
        nodos << CodigoNombre();
    return nodos;
}

// Codes are trimmed before measuring and cutting, so stored blanks do not shift a node's level. An
// empty prefix compares an empty cut with an empty text and so accepts every code.
QList<CodigoNombre> DAO_PUCAB::getHijos(const QString& prefijo, int largo)
{
    Recordset rs = bd().Query(
        QStringLiteral("SELECT TRIM(Codigo) AS Codigo, Nombre FROM PUAB WHERE LENGTH(TRIM(Codigo)) = ? AND "
                       "SUBSTR(TRIM(Codigo), 1, ?) = ? AND TRIM(Codigo) <> '0' ORDER BY Codigo"),
        {largo, static_cast<int>(prefijo.size()), texto(prefijo)});
    QList<CodigoNombre> nodos;
    for (; !rs.Eof(); rs.MoveNext())
        nodos << CodigoNombre{rs.texto(QStringLiteral("Codigo")), rs.texto(QStringLiteral("Nombre"))};
    return nodos;
}
