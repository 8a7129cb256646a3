/*
 * Keeps ingredients against inventory lists in memory and writes a changed assignment through
 * DAO_Inventar. cargar reduces the crosstab to one list number per row, and celda works the mark
 * out again from that number. ColumnasFijas ties columns to list numbers, so the names given to
 * cargar must follow the list numbers without gaps.
 */
#include "AsignacionListas.h"

#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"

namespace
{
const QString kMarca = QStringLiteral("XXX");
}

void AsignacionListas::cargar(Recordset& crosstab, const QStringList& nombresListas)
{
    m_filas.clear();
    m_listas = nombresListas;
    if (!crosstab.isOpen())
        return;
    const int cCodigo = crosstab.indiceCampo(QStringLiteral("CODIGO"));
    const int cNombre = crosstab.indiceCampo(QStringLiteral("NOMBRE"));
    for (const QVariantList& v : crosstab.filas()) {
        Fila f{v.value(cCodigo).toString(), v.value(cNombre).toString(), 0};
        // The pivot columns are named by the list number.
        for (int c = 0; c < crosstab.FieldCount(); ++c) {
            bool esNumero = false;
            const int lista = crosstab.FieldName(c).toInt(&esNumero);
            if (esNumero && v.value(c).toString() == kMarca)
                f.lista = lista;
        }
        m_filas.append(f);
    }
}

QStringList AsignacionListas::titulos() const
{
    return QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), QStringLiteral("NINGUNO")} + m_listas;
}

QString AsignacionListas::celda(int fila, int columna) const
{
    const Fila& f = m_filas.at(fila);
    if (columna == 0)
        return f.codigo;
    if (columna == 1)
        return f.nombre;
    // List 3 is marked in column 5, and list 0 in column 2.
    return columna - ColumnasFijas == f.lista ? kMarca : QString();
}

bool AsignacionListas::asignar(int fila, int columna)
{
    // With 4 lists, columns 2 to 6 are accepted.
    if (fila < 0 || fila >= filas() || columna < ColumnasFijas || columna >= ColumnasFijas + 1 + m_listas.size())
        return false;
    const int lista = columna - ColumnasFijas;
    DAO_Inventar dao;
    RegistroInsumo insumo = dao.getInsumo(m_filas.at(fila).codigo, false);
    if (insumo.codigo.isEmpty())
        return false;
    insumo.Inventario = lista;
    if (!dao.ModificarInsumo(insumo, false))
        return false;
    // The row changes only after the write succeeded, so the grid keeps matching the store.
    m_filas[fila].lista = lista;
    return true;
}
