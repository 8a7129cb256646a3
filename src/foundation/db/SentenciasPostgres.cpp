/*
 * Runs statements on a PostgreSQL session through libpq and turns the answers into recordsets.
 * ejecutar writes the values as text, numbers the "?" markers the way the server expects, and
 * sends the statement directly or through a prepared one kept by its text. Rows come back as text
 * and are converted by column type; failures come back in the Resultado, not as exceptions.
 * Prepared statements belong to one server session, so usar must be told when the connection
 * changes, and the kept entries watch m_conexion to know whether they can still be released.
 */
#include "foundation/db/SentenciasPostgres.h"

#include "foundation/db/Recordset.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/db/TextosRepetidos.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <libpq-fe.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The kinds of the server's types that the program reads (the server's fixed type numbers).
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kRegproc = 24,
    kOid = 26,
    kXid = 28,
    kCid = 29,
    kFloat4 = 700,
    kFloat8 = 701,
    kAbstime = 702,
    kReltime = 703,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestamptz = 1184,
    kTimetz = 1266,
    kNumeric = 1700,
};

// Decides the Qt type of a whole column from the server's type number. Decimals become double, so
// a numeric with more digits than a double holds is rounded; a type not listed is read as text.
QMetaType tipoDe(Oid tipo)
{
    switch (tipo) {
    case kBool:
        return QMetaType::fromType<bool>();
    case kInt8:
        return QMetaType::fromType<qlonglong>();
    case kInt2:
    case kInt4:
    case kOid:
    case kRegproc:
    case kXid:
    case kCid:
        return QMetaType::fromType<int>();
    case kNumeric:
    case kFloat4:
    case kFloat8:
        return QMetaType::fromType<double>();
    case kAbstime:
    case kReltime:
    case kDate:
        return QMetaType::fromType<QDate>();
    case kTime:
    case kTimetz:
        return QMetaType::fromType<QTime>();
    case kTimestamp:
    case kTimestamptz:
        return QMetaType::fromType<QDateTime>();
    case kBytea:
        return QMetaType::fromType<QByteArray>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// A value as the server reads it in text: numbers in the C locale's form, a decimal in the fewest
// digits that give it back exactly, bytes in the server's hexadecimal form.
QByteArray textoDe(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valor.toDouble();
        if (std::isnan(d))
            return QByteArrayLiteral("NaN");
        if (std::isinf(d))
            return d < 0 ? QByteArrayLiteral("-Infinity") : QByteArrayLiteral("Infinity");
        // The shortest form avoids false digits: 0.1 is sent as "0.1", not "0.10000000000000001".
        return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QByteArray:
        // Two bytes 01 and FF are sent as "\x01ff".
        return QByteArrayLiteral("\\x") + valor.toByteArray().toHex();
    case QMetaType::Bool:
        return valor.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    default:
        return valor.toString().toUtf8();
    }
}

double decimal(const char* texto, int largo, bool& ok)
{
    double d = 0;
    // from_chars ignores the locale, so the point is the decimal mark on any station. The whole
    // text must be used up, otherwise "12abc" would pass as 12.
    const auto [fin, error] = std::from_chars(texto, texto + largo, d);
    ok = error == std::errc() && fin == texto + largo;
    if (ok)
        return d;
    // The server writes the special values as words.
    ok = true;
    if (qstrnicmp(texto, "NaN", 3) == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (qstrnicmp(texto, "Infinity", 8) == 0)
        return std::numeric_limits<double>::infinity();
    if (qstrnicmp(texto, "-Infinity", 9) == 0)
        return -std::numeric_limits<double>::infinity();
    ok = false;
    return 0;
}

QVariant valorDe(const char* texto, int largo, const QMetaType& tipo)
{
    switch (tipo.id()) {
    case QMetaType::Bool:
        return QVariant(texto[0] == 't');
    case QMetaType::Int:
        // atoi and PQunescapeBytea take no length and read up to the closing NUL, which libpq puts
        // after each value; `texto` must come from there.
        return QVariant(std::atoi(texto));
    case QMetaType::LongLong: {
        // Wraps the result's own memory without copying, which is enough because the number is
        // read before the result is cleared.
        const QByteArray numero = QByteArray::fromRawData(texto, largo);
        // Qt's driver gives a count or a key that is not negative as an unsigned number.
        if (texto[0] == '-')
            return QVariant(numero.toLongLong());
        return QVariant(numero.toULongLong());
    }
    case QMetaType::Double: {
        bool ok = false;
        const double d = decimal(texto, largo, ok);
        return ok ? QVariant(d) : QVariant();
    }
    case QMetaType::QDate:
        return QVariant(QDate::fromString(QString::fromLatin1(texto, largo), Qt::ISODate));
    case QMetaType::QTime:
        return QVariant(QTime::fromString(QString::fromLatin1(texto, largo), Qt::ISODate));
    case QMetaType::QDateTime:
        return QVariant(QDateTime::fromString(QString::fromLatin1(texto, largo), Qt::ISODate));
    case QMetaType::QByteArray: {
        size_t n = 0;
        unsigned char* datos = PQunescapeBytea(reinterpret_cast<const unsigned char*>(texto), &n);
        // The bytes are copied here because the buffer belongs to libpq and is released on the
        // next line.
        QByteArray bytes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n));
        PQfreemem(datos);
        return QVariant(bytes);
    }
    default:
        return QVariant(QString::fromUtf8(texto, largo));
    }
}

void leerFilas(const PGresult* resultado, Recordset& filas)
{
    const int n = PQnfields(resultado);
    QStringList columnas;
    columnas.reserve(n);
    std::vector<QMetaType> tipos;
    tipos.reserve(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        columnas << QString::fromUtf8(PQfname(resultado, c));
        // Types are worked out once per column, not once per value. The rows are copied into the
        // recordset, so the caller can clear the result afterwards.
        tipos.push_back(tipoDe(PQftype(resultado, c)));
    }
    filas.abrir(columnas);
    const int total = PQntuples(resultado);
    filas.filasEditables().reserve(total);
    // One reader per column, kept for the whole result; text columns alone use theirs.
    std::vector<TextosRepetidos> textos(static_cast<size_t>(n));
    for (int f = 0; f < total; ++f) {
        QVariantList fila;
        fila.reserve(n);
        for (int c = 0; c < n; ++c) {
            const QMetaType& tipo = tipos[static_cast<size_t>(c)];
            if (PQgetisnull(resultado, f, c)) {
                // A null keeps its column's type: isNull() is true, yet a null in a date column is
                // still a QDate value.
                fila.append(QVariant(tipo));
                continue;
            }
            const char* texto = PQgetvalue(resultado, f, c);
            const int largo = PQgetlength(resultado, f, c);
            if (tipo.id() == QMetaType::QString)
                fila.append(QVariant(textos[static_cast<size_t>(c)].leer(texto, largo)));
            else
                fila.append(valorDe(texto, largo, tipo));
        }
        filas.agregarFila(fila);
    }
}

// A failure as the server told it: its five-character code, kept apart for the rules of waiting
// and retrying, and its text.
SentenciasPostgres::Resultado fallo(pg_conn* conexion, const PGresult* resultado)
{
    // Call it right after the failure and before clearing the result: the text is taken from the
    // connection, where the next command replaces it. The code stays empty when there is no result
    // to ask.
    SentenciasPostgres::Resultado r;
    r.ok = false;
    const char* codigo = resultado ? PQresultErrorField(resultado, PG_DIAG_SQLSTATE) : nullptr;
    r.codigo = codigo ? QString::fromLatin1(codigo) : QString();
    r.texto = QString::fromUtf8(PQerrorMessage(conexion)).trimmed();
    return r;
}

} // namespace

// Turns "a = ? AND b = '?' AND c = ?" into "a = $1 AND b = '?' AND c = $2": a marker inside quotes
// is plain text and takes no number.
QByteArray SentenciasPostgres::numerarMarcas(const QString& sql)
{
    QString salida;
    salida.reserve(sql.size() + 16);
    QChar comilla;
    int n = 0;
    for (const QChar c : sql) {
        if (!comilla.isNull()) {
            // A doubled quote needs no case of its own: in 'it''s ?' the first closes the literal
            // and the second opens it again at once, so the "?" is still inside.
            if (c == comilla)
                comilla = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            comilla = c;
        } else if (c == QLatin1Char('?')) {
            salida += QLatin1Char('$') + QString::number(++n);
            continue;
        }
        salida += c;
    }
    return salida.toUtf8();
}

struct SentenciasPostgres::Preparada {
    QByteArray nombre;
};

SentenciasPostgres::~SentenciasPostgres()
{
    // Detaches first, so that releasing the entries sends nothing to a connection that may already
    // be closed.
    usar(nullptr);
}

void SentenciasPostgres::usar(pg_conn* conexion)
{
    if (conexion == m_conexion)
        return;
    // The statements belong to the server session they were prepared on: forgotten, not let go.
    m_conexion = nullptr;
    m_sentencias.vaciar();
    // Set only after the clearing. The entries look at m_conexion as they are released; with the
    // new session already there, they would send it DEALLOCATE for names prepared on the old one.
    m_conexion = conexion;
}

void SentenciasPostgres::vaciar()
{
    // Here the connection stays in use, so an entry that nobody else holds is also deallocated on
    // the server.
    m_sentencias.vaciar();
}

std::shared_ptr<SentenciasPostgres::Preparada> SentenciasPostgres::preparar(const QString& sql, Resultado& error)
{
    // The serial number grows with each call and is not reset when the connection changes, so two
    // statements of this object do not share a name.
    const QByteArray nombre = QByteArrayLiteral("brivanta_") + QByteArray::number(++m_serie);
    ++m_preparadas;
    // With no parameter types given, the server infers them from the statement: a value compared
    // with an integer column is read as an integer.
    PGresult* r = PQprepare(m_conexion, nombre.constData(), numerarMarcas(sql).constData(), 0, nullptr);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) {
        // Taken before PQclear, since the code is read from the result.
        error = fallo(m_conexion, r);
    }
    PQclear(r);
    if (!ok)
        return {};
    // Let go on the server with the kept entry, while the session it belongs to is the one in use
    // and can still take a command (a failed transaction takes none until it is rolled back).
    pg_conn* const* conexion = &m_conexion;
    return std::shared_ptr<Preparada>(new Preparada{nombre}, [conexion](Preparada* p) {
        if (*conexion && PQtransactionStatus(*conexion) != PQTRANS_INERROR)
            PQclear(PQexec(*conexion, QByteArray("DEALLOCATE " + p->nombre).constData()));
        delete p;
    });
}

SentenciasPostgres::Resultado SentenciasPostgres::ejecutar(const QString& sql, const QVariantList& valores,
                                                           Recordset* filas, bool guardar)
{
    Resultado r;
    if (!m_conexion) {
        r.ok = false;
        r.texto = QStringLiteral("La conexión con la base de datos está cerrada");
        return r;
    }
    // `textos` owns the bytes and `punteros` points into them, so both must live until the
    // statement has been sent. Nulls enter `punteros` alone: 5, null and "a" give two texts and
    // three pointers, the middle one null, which libpq sends as NULL.
    std::vector<QByteArray> textos;
    std::vector<const char*> punteros;
    textos.reserve(static_cast<size_t>(valores.size()));
    punteros.reserve(static_cast<size_t>(valores.size()));
    for (const QVariant& v : valores) {
        if (SentenciaSql::esNulo(v)) {
            punteros.push_back(nullptr);
            continue;
        }
        textos.push_back(textoDe(v));
        punteros.push_back(textos.back().constData());
    }
    const int n = static_cast<int>(punteros.size());
    PGresult* resultado = nullptr;
    if (valores.isEmpty()) {
        // With no values the text goes as it stands, without numbering, so a "?" in it reaches the
        // server unchanged. PQexec also accepts several statements in one text and returns the
        // result of the last.
        resultado = PQexec(m_conexion, sql.toUtf8().constData());
    } else if (!guardar) {
        // The closing 0 asks for the answer in text form, the one valorDe reads; the prepared call
        // below does the same.
        resultado = PQexecParams(m_conexion, numerarMarcas(sql).constData(), n, nullptr, punteros.data(), nullptr,
                                 nullptr, 0);
    } else {
        // Its own reference keeps the statement from being released while it runs, whatever
        // happens to the kept entry.
        std::shared_ptr<Preparada> sentencia;
        if (auto* guardada = m_sentencias.buscar(sql))
            sentencia = *guardada;
        if (!sentencia) {
            // On failure preparar has already filled `r` with the server's code and text, and
            // there is no result to clear.
            sentencia = preparar(sql, r);
            if (!sentencia)
                return r;
            m_sentencias.guardar(sql, sentencia);
        }
        resultado = PQexecPrepared(m_conexion, sentencia->nombre.constData(), n, punteros.data(), nullptr, nullptr, 0);
    }
    switch (PQresultStatus(resultado)) {
    // Statements that answer with rows arrive here, among them an INSERT with RETURNING;
    // `afectadas` is not set for them.
    case PGRES_TUPLES_OK:
        if (filas)
            leerFilas(resultado, *filas);
        break;
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
        // Leaves the recordset open with no columns or rows, instead of holding what an earlier
        // statement put there.
        if (filas)
            filas->abrir({});
        // libpq gives an empty text for a command that counts no rows, such as CREATE TABLE, and
        // atoi turns it into 0.
        r.afectadas = std::atoi(PQcmdTuples(resultado));
        break;
    default: {
        // Also covers a null result, as when memory runs out: PQresultStatus reports it as a fatal
        // error, and PQclear accepts it.
        r = fallo(m_conexion, resultado);
        break;
    }
    }
    PQclear(resultado);
    return r;
}
