/*
 * Keeps the courtesy concepts in a fixed list of rows, loaded from the database and rewritten as a
 * whole on save.
 */
#include "settings/panel/TemaCortesias.h"

#include "settings/DAO_XX0100.h"

void TemaCortesias::cargar(const LecturaConfiguracion&)
{
    // Stored concepts (or the defaults) fill the rows from the first, whatever their numbers.
    const QStringList guardados = DAO_XX0100().getConceptosCortesias();
    m_conceptos = QStringList(kConceptos, QString());
    for (int i = 0; i < kConceptos && i < guardados.size(); ++i)
        m_conceptos[i] = guardados.at(i);
}

void TemaCortesias::setConcepto(int fila, const QString& concepto)
{
    if (fila >= 1 && fila <= kConceptos)
        m_conceptos[fila - 1] = concepto;
}

void TemaCortesias::guardar(DAO_XX0100& dao)
{
    // Clearing comes first because blank rows are not written; otherwise an emptied concept would
    // stay stored. Row numbers are kept here, so a lone third row is saved as "Cortesia3".
    dao.LimpiarConceptosCortesias();
    for (int fila = 1; fila <= kConceptos; ++fila)
        if (!concepto(fila).isEmpty())
            dao.setVariable(QStringLiteral("Cortesia%1").arg(fila), concepto(fila).toUpper());
}

QStringList TemaCortesias::estado() const
{
    return ModeloTema::estado() + m_conceptos;
}
