/*
 * Lays out report rows in two passes: the widest text of each column is collected first, then each
 * row is printed by a layout worked out from those widths. The layout is worked out again for each
 * row, so all measuring must be done before the first one prints, or the columns could shift
 * midway.
 */
#include "reports/ColumnasRollo.h"

#include "printing/ObjetoImpresora.h"

#include <algorithm>

// The widths are sized from the member, as the parameter has already been moved from; this needs
// m_paradas declared before m_anchos.
ColumnasRollo::ColumnasRollo(QList<int> paradas, int ancho)
    : m_paradas(std::move(paradas)), m_anchos(m_paradas.size(), 0), m_ancho(ancho)
{
}

void ColumnasRollo::medir(const QStringList& textos)
{
    for (qsizetype i = 0; i < std::min(textos.size(), m_anchos.size()); ++i)
        m_anchos[i] = std::max(m_anchos[i], static_cast<int>(textos[i].size()));
}

bool ColumnasRollo::enParadas() const
{
    for (qsizetype i = 0; i < m_paradas.size(); ++i) {
        // With stops 1 and 10 the limit is 9, so 8 characters fit and column 9 stays blank.
        const int fin = i + 1 < m_paradas.size() ? m_paradas[i + 1] - 1 : m_ancho + 1;
        if (m_paradas[i] + m_anchos[i] > fin)
            return false;
    }
    return true;
}

// The figures side by side with one blank between them.
int ColumnasRollo::anchoCifras() const
{
    int total = 0;
    for (qsizetype i = 1; i < m_anchos.size(); ++i)
        total += m_anchos[i] + (i > 1 ? 1 : 0);
    return total;
}

void ColumnasRollo::fila(ObjetoImpresora& objeto, const QStringList& textos) const
{
    if (enParadas()) {
        for (qsizetype i = 0; i < textos.size() && i < m_paradas.size(); ++i) {
            if (i > 0)
                objeto.tab(m_paradas[i]);
            objeto.texto(textos[i]);
        }
        objeto.finLinea();
        return;
    }
    const int finLinea = m_ancho - 1;
    const bool juntos = m_anchos.value(0) + 1 + anchoCifras() <= finLinea;
    const bool cifrasJuntas = anchoCifras() <= finLinea;
    objeto.texto(textos.value(0));
    if (!juntos)
        objeto.finLinea();
    // Each figure ends at its column's end, the last column's at the line's end.
    int fin = finLinea - anchoCifras();
    // With a line end of 34 and figures 8 and 10 wide, the block takes 19, `fin` starts at 15, and
    // the columns end at 23 and 34.
    for (qsizetype i = 1; i < m_anchos.size(); ++i) {
        fin = cifrasJuntas ? fin + (i > 1 ? 1 : 0) + m_anchos[i] : finLinea;
        // An empty or absent text prints nothing, but `fin` has already advanced, so later figures
        // keep their columns.
        const QString& texto = textos.value(i);
        if (texto.isEmpty())
            continue;
        objeto.tab(fin - static_cast<int>(texto.size()) + 1);
        objeto.texto(texto);
        if (!cifrasJuntas)
            objeto.finLinea();
    }
    if (cifrasJuntas)
        objeto.finLinea();
}
