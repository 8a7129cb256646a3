/*
 * Runs SQL text on an SQLite handle and turns its results into Qt values. A run finds or prepares
 * the statement, binds the values, takes the first step, reads the rows if asked, and resets the
 * statement so that it can serve again. The kept statements belong to the current handle, so usar
 * must be given the handle before anything runs, and a change of handle empties the cache.
 * Failures come back in the result, with the text read from the connection.
 */
#include "foundation/db/SentenciasSqlite.h"

#include "foundation/db/Recordset.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/db/TextosRepetidos.h"

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the engine's code. Text and blobs are bound with SQLITE_TRANSIENT, which makes the
// engine copy them at once: the local byte arrays are gone before the statement is stepped.
int atar(sqlite3_stmt* sentencia, int posicion, const QVariant& valor)
{
    if (SentenciaSql::esNulo(valor))
        return sqlite3_bind_null(sentencia, posicion);
    switch (valor.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(sentencia, posicion, valor.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(sentencia, posicion, valor.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray datos = valor.toByteArray();
        return sqlite3_bind_blob64(sentencia, posicion, datos.constData(), static_cast<sqlite3_uint64>(datos.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray texto = valor.toString().toUtf8();
        return sqlite3_bind_text64(sentencia, posicion, texto.constData(), static_cast<sqlite3_uint64>(texto.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

// The engine's pointers last only until the next step or reset, so text and blobs are copied here.
// The pointer is asked for before the byte count, so that the count is that of the form just read.
QVariant valorDe(sqlite3_stmt* sentencia, int columna, TextosRepetidos& textos)
{
    switch (sqlite3_column_type(sentencia, columna)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(sentencia, columna)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(sentencia, columna));
    case SQLITE_NULL:
        // A null reads as a null text, as every reader of the program expects of an empty cell.
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const auto* datos = static_cast<const char*>(sqlite3_column_blob(sentencia, columna));
        return QVariant(QByteArray(datos, sqlite3_column_bytes(sentencia, columna)));
    }
    default: {
        const auto* datos = reinterpret_cast<const char*>(sqlite3_column_text(sentencia, columna));
        return QVariant(textos.leer(datos, sqlite3_column_bytes(sentencia, columna)));
    }
    }
}

// Takes in `paso` the outcome of the first step and leaves the last one there, so ejecutar can
// tell a finished result from one that failed half-way. With SQLITE_DONE on entry the recordset
// still gets its columns, and no rows.
void leerFilas(sqlite3_stmt* sentencia, int& paso, Recordset& filas)
{
    // The columns are known after the first step: a statement the engine prepared again for a
    // changed table has that table's columns only then.
    const int n = sqlite3_column_count(sentencia);
    QStringList columnas;
    columnas.reserve(n);
    for (int c = 0; c < n; ++c)
        columnas << QString::fromUtf8(sqlite3_column_name(sentencia, c)).remove(QLatin1Char('"'));
    filas.abrir(columnas);
    std::vector<TextosRepetidos> textos(static_cast<size_t>(n));
    while (paso == SQLITE_ROW) {
        QVariantList fila;
        fila.reserve(n);
        for (int c = 0; c < n; ++c)
            fila.append(valorDe(sentencia, c, textos[static_cast<size_t>(c)]));
        filas.agregarFila(fila);
        paso = sqlite3_step(sentencia);
    }
}

} // namespace

void SentenciasSqlite::usar(sqlite3* conexion)
{
    // Emptied while the old handle is still the current one; giving the same handle again keeps
    // the prepared statements.
    if (conexion != m_conexion)
        vaciar();
    m_conexion = conexion;
}

void SentenciasSqlite::vaciar()
{
    m_sentencias.vaciar();
}

bool SentenciasSqlite::soloLectura(const QString& sql) const
{
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    // Prepares without running. A text that fails or holds no statement gives true before
    // sqlite3_stmt_readonly is reached, and finalizing a null statement does nothing.
    const bool lee = sqlite3_prepare_v2(m_conexion, texto.constData(), static_cast<int>(texto.size()), &s,
                                        nullptr) != SQLITE_OK ||
                     !s || sqlite3_stmt_readonly(s);
    sqlite3_finalize(s);
    return lee;
}

SentenciasSqlite::Resultado SentenciasSqlite::fallo(int codigo) const
{
    Resultado r;
    r.ok = false;
    // The low byte is the primary code: an extended 517 (busy snapshot) becomes 5 (busy).
    r.codigo = codigo & 0xff;
    r.texto = QString::fromUtf8(sqlite3_errmsg(m_conexion));
    return r;
}

SentenciasSqlite::Resultado SentenciasSqlite::ejecutar(const QString& sql, const QVariantList& valores,
                                                       Recordset* filas, bool guardar)
{
    // This shared hold keeps the statement alive until the run ends, whatever the cache does with
    // its own; one that is not kept is finalized on return.
    std::shared_ptr<sqlite3_stmt> sentencia;
    if (guardar) {
        if (auto* guardada = m_sentencias.buscar(sql))
            sentencia = *guardada;
    }
    if (!sentencia) {
        const QByteArray texto = sql.toUtf8();
        sqlite3_stmt* nueva = nullptr;
        // Counts attempts, failed ones included; a run served from the cache adds nothing.
        ++m_preparadas;
        const int r = sqlite3_prepare_v3(m_conexion, texto.constData(), static_cast<int>(texto.size()),
                                         guardar ? SQLITE_PREPARE_PERSISTENT : 0, &nueva, nullptr);
        if (r != SQLITE_OK) {
            sqlite3_finalize(nueva);
            return fallo(r);
        }
        if (nueva == nullptr) { // only blanks or comments: nothing to run
            if (filas)
                filas->abrir({});
            return {};
        }
        sentencia.reset(nueva, sqlite3_finalize);
        if (guardar)
            m_sentencias.guardar(sql, sentencia);
    }
    sqlite3_stmt* s = sentencia.get();
    // Checked because the engine would accept a shortfall: a marker left unbound is null, or holds
    // the value of the previous run, since a reset does not clear bindings.
    if (sqlite3_bind_parameter_count(s) != valores.size()) {
        Resultado r;
        r.ok = false;
        r.texto = QStringLiteral("La sentencia lleva %1 valores y recibió %2")
                      .arg(sqlite3_bind_parameter_count(s))
                      .arg(valores.size());
        return r;
    }
    for (int i = 0; i < valores.size(); ++i) {
        // The engine numbers markers from 1, so valores[0] goes to position 1.
        const int r = atar(s, i + 1, valores[i]);
        if (r != SQLITE_OK) {
            // The error is read before the reset, which is itself a call on the connection.
            Resultado error = fallo(r);
            sqlite3_reset(s);
            return error;
        }
    }
    int paso = sqlite3_step(s);
    if (filas && (paso == SQLITE_ROW || paso == SQLITE_DONE))
        leerFilas(s, paso, *filas);
    // A change that gives rows back is run to its end, read or not: outside a transaction, its
    // commit is then made in the step with the commit's hooks (the flush of the log among them),
    // where the reset would commit without them.
    while (paso == SQLITE_ROW && !sqlite3_stmt_readonly(s))
        paso = sqlite3_step(s);
    // SQLITE_ROW is also a success here: a reading statement run without `filas` stops at its
    // first row.
    Resultado r;
    if (paso != SQLITE_ROW && paso != SQLITE_DONE)
        r = fallo(paso);
    else if (sqlite3_column_count(s) == 0)
        r.afectadas = sqlite3_changes(m_conexion);
    // Reset at once: a statement left part-way would keep a read of the database open.
    sqlite3_reset(s);
    return r;
}
