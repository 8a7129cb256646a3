/*
 * Keeps a query result in memory as a table with a cursor and, once tied to a connection, a table
 * and a key, writes single-row changes back as SQL. A result is opened with its column names,
 * filled row by row and then walked; positions run from -1 (before the first row) to the row count
 * (past the last). Changes gather in a pending copy of the row until Update, which chooses INSERT
 * or UPDATE from the edit state. Moving the cursor drops them unsaved.
 */
#include "foundation/db/Recordset.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

namespace {
const QString kSinFilaActual = QStringLiteral("No hay un registro actual: el recorrido llegó al principio o al final");
}

void Recordset::abrir(const QStringList& columnas)
{
    m_abierto = true;
    m_columnas = columnas;
    m_filas.clear();
    m_pos = 0;
    m_edicion = Edicion::Ninguna;
}

// Short rows are padded with nulls so that an index valid for the columns is valid for the row:
// one value under three columns gains two nulls. The columns must therefore be set by abrir first.
void Recordset::agregarFila(const QVariantList& valores)
{
    QVariantList fila = valores;
    while (fila.size() < m_columnas.size())
        fila.append(QVariant());
    m_filas.append(fila);
}

Recordset Recordset::unir(std::vector<Recordset>&& partes)
{
    // The list of rows is made once at its full length: growing it part by part copied a year's
    // rows again at each part, into memory new to the process each time.
    if (partes.size() == 1)
        return std::move(partes.front());
    // The joined result has no connection, so it is read-only, while a single part returned above
    // keeps its own connection and position. With no part open, the result stays closed.
    Recordset todas;
    qsizetype total = 0;
    for (const Recordset& parte : partes)
        total += parte.m_filas.size();
    todas.m_filas.reserve(total);
    for (Recordset& parte : partes) {
        if (!parte.m_abierto)
            continue;
        if (!todas.m_abierto) {
            todas.m_columnas = parte.m_columnas;
            todas.m_abierto = true;
        }
        for (QVariantList& fila : parte.m_filas)
            todas.m_filas.append(std::move(fila));
        parte.Close();
    }
    return todas;
}

void Recordset::quitarColumna(int indice)
{
    if (indice < 0 || indice >= m_columnas.size())
        return;
    m_columnas.removeAt(indice);
    for (QVariantList& fila : m_filas)
        if (indice < fila.size())
            fila.removeAt(indice);
}

void Recordset::hacerActualizable(clsConnAdmin* conexion, const QString& tabla, const QString& clave)
{
    m_conexion = conexion;
    m_tabla = tabla;
    m_clave = clave;
}

void Recordset::Close()
{
    m_abierto = false;
    m_columnas.clear();
    m_filas.clear();
    m_pos = 0;
    // Without its connection the recordset is read-only again: a later AddNew, Update of a change
    // or Delete throws.
    m_conexion = nullptr;
    m_edicion = Edicion::Ninguna;
}

void Recordset::MoveFirst()
{
    m_edicion = Edicion::Ninguna;
    m_pos = 0;
}

void Recordset::MoveLast()
{
    m_edicion = Edicion::Ninguna;
    // On an empty result this gives 0 - 1 = -1, which is before the first row, so a read there
    // throws.
    m_pos = RecordCount() - 1;
}

void Recordset::MoveNext()
{
    m_edicion = Edicion::Ninguna;
    // The cursor stops one place past the last row, where Eof is true; further calls leave it
    // there, and one MovePrevious returns to the last row.
    if (m_pos < RecordCount())
        ++m_pos;
}

void Recordset::MovePrevious()
{
    m_edicion = Edicion::Ninguna;
    if (m_pos >= 0)
        --m_pos;
}

void Recordset::setAbsolutePosition(int fila)
{
    m_edicion = Edicion::Ninguna;
    // With 3 rows, 10 becomes 3 (Eof) and -5 becomes -1 (Bof), so the position stays within the
    // range the other moves keep.
    m_pos = qBound(-1, fila, RecordCount());
}

int Recordset::indiceCampo(const QString& nombre) const
{
    // Asked for every field read by name: compared in place, without a trimmed copy of each name.
    const QStringView buscado = QStringView(nombre).trimmed();
    for (int i = 0; i < m_columnas.size(); ++i)
        if (QStringView(m_columnas[i]).trimmed().compare(buscado, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Recordset::indiceObligatorio(const QString& nombre) const
{
    const int i = indiceCampo(nombre);
    if (i < 0)
        throw DatabaseError(0, QStringLiteral("El campo \"%1\" no existe en el resultado").arg(nombre));
    return i;
}

void Recordset::exigirFilaActual() const
{
    // A row being added has no place in m_filas yet, but its values can be read and set, even when
    // the result is empty.
    if (m_edicion == Edicion::Nuevo)
        return;
    if (!m_abierto || m_pos < 0 || m_pos >= RecordCount())
        throw DatabaseError(0, kSinFilaActual);
}

void Recordset::exigirActualizable() const
{
    if (!m_conexion)
        throw DatabaseError(0, QStringLiteral("El resultado es de solo lectura"));
}

QVariant Recordset::Fields(int indice) const
{
    if (indice < 0 || indice >= m_columnas.size())
        throw DatabaseError(0, QStringLiteral("El campo número %1 no existe en el resultado").arg(indice));
    exigirFilaActual();
    // While a row is being changed or added, reads see the pending values, including those not
    // saved yet.
    if (m_edicion != Edicion::Ninguna)
        return m_pendiente.value(indice);
    return m_filas[m_pos].value(indice);
}

QVariant Recordset::Fields(const QString& nombre) const
{
    return Fields(indiceObligatorio(nombre));
}

QString Recordset::texto(const QString& nombre) const
{
    const QVariant v = Fields(nombre);
    return v.isNull() ? QString() : v.toString();
}

double Recordset::numero(const QString& nombre) const
{
    const QVariant v = Fields(nombre);
    return v.isNull() ? 0.0 : v.toDouble();
}

void Recordset::setField(const QString& nombre, const QVariant& valor)
{
    const int i = indiceObligatorio(nombre);
    exigirFilaActual();
    // The first change to a stored row copies it and leaves m_filas as read, because
    // actualizarExistente compares the database with those original values. Later changes go to
    // the same copy.
    if (m_edicion == Edicion::Ninguna) {
        m_edicion = Edicion::Cambio;
        m_pendiente = m_filas[m_pos];
        m_cambiado = QList<bool>(m_columnas.size(), false);
    }
    m_pendiente[i] = valor;
    m_cambiado[i] = true;
}

void Recordset::AddNew()
{
    if (!m_abierto)
        throw DatabaseError(0, QStringLiteral("El resultado está cerrado"));
    exigirActualizable();
    // m_pos does not move here, so after CancelUpdate the row that was current before is current
    // again.
    m_edicion = Edicion::Nuevo;
    m_pendiente = QVariantList(m_columnas.size());
    m_cambiado = QList<bool>(m_columnas.size(), false);
}

void Recordset::CancelUpdate()
{
    m_edicion = Edicion::Ninguna;
}

void Recordset::Update()
{
    if (m_edicion == Edicion::Ninguna)
        return;
    exigirActualizable();
    if (m_edicion == Edicion::Nuevo)
        insertarNuevo();
    else
        actualizarExistente();
    // Reached only when the write succeeded: if it throws, the pending values remain, to be
    // corrected and saved again or dropped with CancelUpdate.
    m_edicion = Edicion::Ninguna;
}

void Recordset::insertarNuevo()
{
    QStringList nombres;
    QStringList marcas;
    QVariantList valores;
    for (int i = 0; i < m_columnas.size(); ++i) {
        // Columns that were not set are left out, so the database fills in their defaults instead
        // of receiving NULL.
        if (!m_cambiado[i])
            continue;
        nombres << m_columnas[i];
        marcas << QStringLiteral("?");
        valores << m_pendiente[i];
    }
    QString sql = nombres.isEmpty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_tabla)
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(m_tabla, nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    // The key comes back from the same statement: setting A and B gives "INSERT INTO T (A, B)
    // VALUES (?, ?) RETURNING Id" for a table T with key Id.
    sql += QStringLiteral(" RETURNING %1").arg(m_clave);
    Recordset nuevo = m_conexion->Query(sql, valores);
    const QVariant clave = nuevo.Fields(0);

    // Read the stored row back so that defaults and the new key are what the caller sees.
    Recordset leido = m_conexion->Query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(m_tabla, m_clave), {clave});
    // Columns are matched by name, as the table's order may differ from the result's. A column the
    // table lacks, such as a computed one, keeps its pending value.
    QVariantList fila = m_pendiente;
    if (!leido.Eof()) {
        for (int i = 0; i < m_columnas.size(); ++i) {
            const int j = leido.indiceCampo(m_columnas[i]);
            if (j >= 0)
                fila[i] = leido.Fields(j);
        }
    }
    m_filas.append(fila);
    m_pos = RecordCount() - 1;
}

void Recordset::actualizarExistente()
{
    const int iClave = indiceObligatorio(m_clave);
    const QVariantList& original = m_filas[m_pos];
    QStringList asignaciones;
    QVariantList valores;
    for (int i = 0; i < m_columnas.size(); ++i) {
        if (!m_cambiado[i])
            continue;
        asignaciones << m_columnas[i] + QStringLiteral(" = ?");
        valores << m_pendiente[i];
    }
    if (asignaciones.isEmpty())
        return;

    // Optimistic check: the row is written only when every value read is still stored unchanged.
    QStringList condiciones{m_clave + QStringLiteral(" = ?")};
    // The key as it was read, so the row is found even when the key itself is being changed. The
    // values follow the order of the markers: assignments first, then the key, then the other
    // conditions.
    valores << original[iClave];
    for (int i = 0; i < m_columnas.size(); ++i) {
        // The key already has its condition, and byte values such as pictures are left out of the
        // comparison.
        if (i == iClave || original[i].typeId() == QMetaType::QByteArray)
            continue;
        // In SQL "= NULL" is not true even for a null, so a column read as null needs IS NULL and
        // binds no value. Changing B from null to 5 where Id is 7 gives "SET B = ? WHERE Id = ?
        // AND B IS NULL" with 5 and 7.
        if (original[i].isNull()) {
            condiciones << m_columnas[i] + QStringLiteral(" IS NULL");
        } else {
            condiciones << m_columnas[i] + QStringLiteral(" = ?");
            valores << original[i];
        }
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(m_tabla, asignaciones.join(QStringLiteral(", ")),
                                 condiciones.join(QStringLiteral(" AND ")));
    // No row matched. The local row keeps its old values, since the copy below is made only after
    // a successful write.
    if (m_conexion->comando(sql, valores) == 0)
        throw DatabaseError(0, QStringLiteral("El registro fue modificado o borrado en otra estación después de "
                                              "leerlo; vuelva a cargarlo antes de guardar."),
                            sql);
    m_filas[m_pos] = m_pendiente;
}

void Recordset::Delete()
{
    exigirActualizable();
    exigirFilaActual();
    const int iClave = indiceObligatorio(m_clave);
    m_conexion->comando(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tabla, m_clave),
                        {m_filas[m_pos][iClave]});
    // m_pos now stands on the row that followed, or at Eof if the last one was deleted, so a loop
    // that deletes must not also call MoveNext for that row.
    m_filas.removeAt(m_pos);
    m_edicion = Edicion::Ninguna;
}
