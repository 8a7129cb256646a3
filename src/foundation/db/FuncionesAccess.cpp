/*
 * Gives an SQLite connection the functions of Access SQL, such as IIF, NZ, DATEADD or FIRST.
 * registrarEnSqlite ties each SQL name to a C++ function; when a query calls one, llamar turns the
 * SQLite arguments into QVariants, runs the function and hands its result back. The functions read
 * loose values through leerNumero and leerMomento, which give nothing for what they cannot read,
 * and that usually ends as an SQL null instead of an error. The scalar functions keep no state
 * between calls; FIRST and LAST keep theirs in memory that SQLite holds for each group.
 */
#include "foundation/db/FuncionesAccess.h"

#include "foundation/base/NumeroTexto.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace {

// A date and time read from an SQL value. conHora tells dateadd whether the value came with a
// time, so that a plain date is written back as a plain date.
struct Momento {
    QDateTime valor;
    bool conFecha = true;
    bool conHora = false;
};

// Reads a date, a time or both from a Qt date value or from text; gives nothing for null, for
// other text and for impossible values such as "2024-02-30" or "25:00".
std::optional<Momento> leerMomento(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QDate)
        return Momento{QDateTime(v.toDate(), QTime(0, 0)), true, false};
    if (v.typeId() == QMetaType::QDateTime)
        return Momento{v.toDateTime(), true, true};
    // Both halves are optional, so the pattern matches any text and the captures below decide
    // whether something was found. It has no anchor at the end: what follows the time, such as
    // fractions of a second, is ignored.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2}))?[ T]?(?:(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?"));
    const QString s = v.toString();
    const auto m = re.match(s);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(4).isEmpty()))
        return std::nullopt;
    Momento r;
    QDate fecha(1899, 12, 30); // a bare time of day sits on the day-zero of the old date system
    if (!m.captured(1).isEmpty()) {
        fecha = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!fecha.isValid())
            return std::nullopt;
    } else {
        r.conFecha = false;
    }
    QTime hora(0, 0);
    if (!m.captured(4).isEmpty()) {
        // Without seconds the sixth capture is empty and toInt gives 0, so "10:30" reads as
        // 10:30:00.
        hora = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!hora.isValid())
            return std::nullopt;
        r.conHora = true;
    }
    r.valor = QDateTime(fecha, hora);
    return r;
}

// Year first and zero-padded, so that the results sort and compare as text in date order.
QString escribirMomento(const QDateTime& dt, bool conHora)
{
    return dt.toString(conHora ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd"));
}

// Reads a number from a numeric value or from text, first with "." as the decimal mark and only
// then in the Colombian form. The order matters: "1.234" is taken by the first reading as 1.234,
// while "1.234,5" fails it and becomes 1234.5 by the second.
std::optional<double> leerNumero(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (NumeroTexto::esTipoNumerico(v) || v.typeId() == QMetaType::Bool)
        return v.toDouble();
    const QString s = v.toString().trimmed();
    bool ok = false;
    double d = s.toDouble(&ok);
    if (ok)
        return d;
    QString colombiano = s;
    colombiano.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    d = colombiano.toDouble(&ok);
    if (ok)
        return d;
    return std::nullopt;
}

// The truth of a condition in iif: null is false, anything readable as a number is true unless
// zero, and other text is true when it has characters. So "0" is false and "abc" is true.
bool esVerdadero(const QVariant& v)
{
    if (v.isNull())
        return false;
    const auto n = leerNumero(v);
    return n ? *n != 0.0 : !v.toString().isEmpty();
}

// Rounds half away from zero to `decimales` places with "," as the decimal mark; the PostgreSQL side
// rounds the same way. A pattern without "0" in its whole part shows no whole digit for a zero.
QString numeroConDecimales(double valor, int decimales, bool agrupar, bool enteroVacioSiCero)
{
    QString r = NumeroTexto::escribir(valor, decimales, agrupar);
    // Drops a lone zero before the decimal mark, after the sign if there is one: "0,50" becomes
    // ",50", "-0,50" becomes "-,50" and a bare "0" becomes nothing. "10,50" stays, since its first
    // digit is not zero.
    if (enteroVacioSiCero) {
        const int inicio = r.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (r.mid(inicio, 1) == QLatin1String("0") && (r.size() == inicio + 1 || r[inicio + 1] == QLatin1Char(',')))
            r.remove(inicio, 1);
    }
    return r;
}

// Formats a number by one of the named formats, compared without regard to case, or else by a
// digit pattern. The pattern is read from the untouched text, so its prefix keeps its case and
// spaces.
QString formatoNumero(double v, const QString& formato)
{
    const QString f = formato.trimmed().toLower();
    // The sign is taken off before formatting so that it stands before the currency mark and not
    // after it.
    if (f == QLatin1String("currency"))
        return v < 0 ? QStringLiteral("-$ ") + numeroConDecimales(-v, 2, true, false)
                     : QStringLiteral("$ ") + numeroConDecimales(v, 2, true, false);
    if (f == QLatin1String("standard"))
        return numeroConDecimales(v, 2, true, false);
    if (f == QLatin1String("fixed"))
        return numeroConDecimales(v, 2, false, false);
    if (f == QLatin1String("general number") || f.isEmpty())
        return FuncionesAccess::cstr(v).toString();
    if (f == QLatin1String("percent"))
        return numeroConDecimales(v * 100.0, 2, false, false) + QLatin1Char('%');
    // A digit pattern: literal prefix, then '#', '0' and ',' for the whole part, '.' and decimals.
    const int inicio = static_cast<int>(formato.indexOf(QRegularExpression(QStringLiteral("[#0]"))));
    // With no digit place in the pattern there is nowhere to put the number, and the pattern
    // itself is the result.
    if (inicio < 0)
        return formato;
    const QString prefijo = formato.left(inicio);
    const QString patron = formato.mid(inicio);
    const int punto = static_cast<int>(patron.indexOf(QLatin1Char('.')));
    // For "$#,##0.00" the prefix is "$", the whole part "#,##0" and the decimals 2: the comma asks
    // for grouping, and the 0 keeps a whole digit for values below one.
    const QString parteEntera = punto < 0 ? patron : patron.left(punto);
    const int decimales = punto < 0 ? 0 : static_cast<int>(patron.mid(punto + 1).count(QRegularExpression(QStringLiteral("[#0]"))));
    const bool agrupar = parteEntera.contains(QLatin1Char(','));
    const bool enteroVacio = !parteEntera.contains(QLatin1Char('0'));
    QString cuerpo = numeroConDecimales(v, decimales, agrupar, enteroVacio);
    // Moves the sign ahead of the prefix: -5 with "$0" gives "-$5" and not "$-5".
    if (cuerpo.startsWith(QLatin1Char('-')))
        return QStringLiteral("-") + prefijo + cuerpo.mid(1);
    return prefijo + cuerpo;
}

// Writes a date by an Access pattern, one run of equal letters at a time. Each run is given to Qt
// alone and everything else is copied as it stands, so Qt never reads the pattern's literal text
// as codes of its own.
QString formatoFecha(const QDateTime& dt, const QString& formato)
{
    QString r;
    const QString f = formato;
    bool despuesDeHora = false;
    for (int i = 0; i < f.size();) {
        // Length of the run of letter c that starts at i, in either case.
        auto corre = [&](QChar c) {
            int j = i;
            while (j < f.size() && f[j].toLower() == c)
                ++j;
            return j - i;
        };
        const QChar c = f[i].toLower();
        int n = 1;
        if (c == QLatin1Char('y')) {
            n = corre(c);
            r += n >= 3 ? dt.toString(QStringLiteral("yyyy")) : dt.toString(QStringLiteral("yy"));
        } else if (c == QLatin1Char('m')) {
            n = corre(c);
            // In these patterns m is the month, or the minutes once an hour has been written: for
            // 5 March at 14:07, "dd/mm hh:mm" gives "05/03 14:07". Qt tells them apart by case, MM
            // for months and mm for minutes.
            if (despuesDeHora)
                r += n >= 2 ? dt.toString(QStringLiteral("mm")) : dt.toString(QStringLiteral("m"));
            else
                r += n >= 2 ? dt.toString(QStringLiteral("MM")) : dt.toString(QStringLiteral("M"));
        } else if (c == QLatin1Char('d')) {
            n = corre(c);
            r += n >= 2 ? dt.toString(QStringLiteral("dd")) : dt.toString(QStringLiteral("d"));
        } else if (c == QLatin1Char('h')) {
            n = corre(c);
            r += n >= 2 ? dt.toString(QStringLiteral("HH")) : dt.toString(QStringLiteral("H"));
            despuesDeHora = true;
        } else if (c == QLatin1Char('n')) {
            // n is always minutes, wherever it stands.
            n = corre(c);
            r += n >= 2 ? dt.toString(QStringLiteral("mm")) : dt.toString(QStringLiteral("m"));
        } else if (c == QLatin1Char('s')) {
            n = corre(c);
            r += n >= 2 ? dt.toString(QStringLiteral("ss")) : dt.toString(QStringLiteral("s"));
        } else {
            r += f[i];
        }
        i += n;
    }
    return r;
}

// --- SQLite glue ---------------------------------------------------------------------------

QVariant desdeSqlite(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return QVariant();
    }
}

void haciaSqlite(sqlite3_context* ctx, const QVariant& r)
{
    if (r.isNull() || !r.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (r.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        sqlite3_result_int64(ctx, r.toLongLong());
        return;
    case QMetaType::Double:
        sqlite3_result_double(ctx, r.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = r.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy at once; b, like u below, is gone when
        // this function returns.
        sqlite3_result_blob(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return;
    }
    // Any other type goes out as its text form.
    default: {
        const QByteArray u = r.toString().toUtf8();
        sqlite3_result_text(ctx, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    }
    }
}

using Funcion = QVariant (*)(const QVariantList&);

// The one callback SQLite knows for all the scalar functions; the real one travels as the user
// data. SQLite checks the argument count against the registered one, so the functions may index
// their arguments without checking.
void llamar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto f = reinterpret_cast<Funcion>(sqlite3_user_data(ctx));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args.append(desdeSqlite(argv[i]));
    haciaSqlite(ctx, f(args));
}

// The function travels as a plain pointer, so only lambdas without captures fit.
// SQLITE_DETERMINISTIC promises the same result for the same arguments, which lets SQLite reuse a
// result: a function that reads the clock or a table must not be registered here.
void registrar(sqlite3* h, const char* nombre, int argc, Funcion f)
{
    sqlite3_create_function_v2(h, nombre, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, reinterpret_cast<void*>(f),
                               llamar, nullptr, nullptr, nullptr);
}

// FIRST and LAST keep a copy of the first or latest value of the group.
struct Acumulado {
    sqlite3_value* valor;
};

template <bool Ultimo>
void paso(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite zero-fills this memory on the group's first call, so valor starts out null.
    auto* a = static_cast<Acumulado*>(sqlite3_aggregate_context(ctx, sizeof(Acumulado)));
    // Nulls are skipped, so a group of null, 3, 5 and null gives FIRST 3 and LAST 5.
    if (!a || sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    if (a->valor && !Ultimo)
        return;
    if (a->valor)
        sqlite3_value_free(a->valor);
    // The argument lives only during this call, hence the duplicate, which must be freed here or
    // in final.
    a->valor = sqlite3_value_dup(argv[0]);
}

void final(sqlite3_context* ctx)
{
    // Size 0 asks for the memory without creating it: a group with no rows has none, and its
    // result is null.
    auto* a = static_cast<Acumulado*>(sqlite3_aggregate_context(ctx, 0));
    if (!a || !a->valor) {
        sqlite3_result_null(ctx);
        return;
    }
    // SQLite copies the value into the result, so the duplicate can be freed right after.
    sqlite3_result_value(ctx, a->valor);
    sqlite3_value_free(a->valor);
    a->valor = nullptr;
}

} // namespace

namespace FuncionesAccess {

// Both results arrive already computed; only the choice is made here.
QVariant iif(const QVariant& condicion, const QVariant& siVerdadero, const QVariant& siFalso)
{
    return esVerdadero(condicion) ? siVerdadero : siFalso;
}

QVariant mid(const QVariant& texto, const QVariant& inicio, const QVariant& largo)
{
    if (texto.isNull())
        return QVariant();
    const QString s = texto.toString();
    // Access counts from 1 and Qt from 0: mid("ABCDE", 2, 3) skips one character and gives "BCD".
    // A start below 1 counts as 1.
    const int desde = qMax(1, inicio.toInt()) - 1;
    if (largo.isNull() || !largo.isValid())
        return s.mid(desde);
    // Qt takes a negative length as "all the rest", so it is raised to 0 to give an empty text;
    // left and right need the same.
    return s.mid(desde, qMax(0, largo.toInt()));
}

QVariant left(const QVariant& texto, const QVariant& largo)
{
    if (texto.isNull())
        return QVariant();
    return texto.toString().left(qMax(0, largo.toInt()));
}

QVariant right(const QVariant& texto, const QVariant& largo)
{
    if (texto.isNull())
        return QVariant();
    return texto.toString().right(qMax(0, largo.toInt()));
}

// Counts the characters of the text cstr would write, so the number 12.0 has length 2 and 12.5 has
// length 4.
QVariant len(const QVariant& texto)
{
    if (texto.isNull())
        return QVariant();
    return QVariant(static_cast<qlonglong>(cstr(texto).toString().size()));
}

QVariant cdbl(const QVariant& valor)
{
    const auto n = leerNumero(valor);
    return n ? QVariant(*n) : QVariant();
}

QVariant clng(const QVariant& valor)
{
    const auto n = leerNumero(valor);
    if (!n)
        return QVariant();
    // So 2.5 gives 2 and 3.5 gives 4.
    return QVariant(static_cast<qlonglong>(std::nearbyint(*n))); // halves go to the even neighbour
}

// Accepts exactly what cdbl can convert, and answers 0 for null instead of null.
QVariant isnumeric(const QVariant& valor)
{
    return QVariant(leerNumero(valor) ? 1LL : 0LL);
}

QVariant cstr(const QVariant& valor)
{
    if (valor.isNull())
        return QVariant();
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valor.toDouble();
        // A whole number is written without decimals, 12.0 as "12". The bound keeps the cast well
        // inside the range of a 64-bit integer; larger values take the shortest form below.
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qlonglong>(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    default:
        return valor.toString();
    }
}

// Reads the number a text begins with, after removing all its blanks: "12 kg" gives 12 and "1 2 3"
// gives 123. Only "." is a decimal mark here, so "12,5" gives 12, unlike cdbl. Null or text
// without a leading number gives 0.
QVariant val(const QVariant& texto)
{
    if (texto.isNull())
        return QVariant(0.0);
    QString s = texto.toString();
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = re.match(s);
    return QVariant(m.hasMatch() ? m.captured(0).toDouble() : 0.0);
}

// Parts are named by one letter, with n for minutes because m is the month; any other letter gives
// the seconds. A date without a time has hour 0, and a bare time has the year 1899.
QVariant parteFecha(const QVariant& fecha, char parte)
{
    const auto m = leerMomento(fecha);
    if (!m)
        return QVariant();
    const QDateTime& dt = m->valor;
    switch (parte) {
    case 'y':
        return dt.date().year();
    case 'm':
        return dt.date().month();
    case 'd':
        return dt.date().day();
    case 'h':
        return dt.time().hour();
    case 'n':
        return dt.time().minute();
    default:
        return dt.time().second();
    }
}

QVariant weekday(const QVariant& fecha)
{
    const auto m = leerMomento(fecha);
    if (!m)
        return QVariant();
    // Qt numbers Monday 1 to Sunday 7, so 7 % 7 + 1 gives 1 and Saturday gives 7.
    return m->valor.date().dayOfWeek() % 7 + 1; // Sunday is 1
}

QVariant datevalue(const QVariant& fecha)
{
    const auto m = leerMomento(fecha);
    if (!m)
        return QVariant();
    return escribirMomento(m->valor, false);
}

// Adds a number of intervals to a date and gives the result as text, or null when the date cannot
// be read, the number is null or the interval is unknown.
QVariant dateadd(const QVariant& intervalo, const QVariant& numero, const QVariant& fecha)
{
    const auto m = leerMomento(fecha);
    if (!m || numero.isNull())
        return QVariant();
    const QString i = intervalo.toString().toLower();
    // The fraction is cut towards zero: 1.9 adds 1 and -1.9 takes away 1.
    const int n = static_cast<int>(std::trunc(numero.toDouble()));
    QDateTime dt = m->valor;
    bool conHora = m->conHora;
    // Qt keeps to the end of a shorter month: 2024-01-31 plus one month is 2024-02-29. The hour,
    // minute and second intervals turn conHora on, as a plain date would otherwise lose what was
    // added.
    if (i == QLatin1String("yyyy"))
        dt = dt.addYears(n);
    else if (i == QLatin1String("q"))
        dt = dt.addMonths(3 * n);
    else if (i == QLatin1String("m"))
        dt = dt.addMonths(n);
    else if (i == QLatin1String("d") || i == QLatin1String("y") || i == QLatin1String("w"))
        dt = dt.addDays(n);
    else if (i == QLatin1String("ww"))
        dt = dt.addDays(7 * n);
    else if (i == QLatin1String("h"))
        dt = dt.addSecs(3600LL * n), conHora = true;
    else if (i == QLatin1String("n"))
        dt = dt.addSecs(60LL * n), conHora = true;
    else if (i == QLatin1String("s"))
        dt = dt.addSecs(n), conHora = true;
    else
        return QVariant();
    return escribirMomento(dt, conHora);
}

// Counts from fecha1 to fecha2, so the result is negative when fecha2 is the earlier one.
QVariant datediff(const QVariant& intervalo, const QVariant& fecha1, const QVariant& fecha2)
{
    const auto a = leerMomento(fecha1);
    const auto b = leerMomento(fecha2);
    if (!a || !b)
        return QVariant();
    const QString i = intervalo.toString().toLower();
    const QDate da = a->valor.date();
    const QDate db = b->valor.date();
    const qlonglong dias = da.daysTo(db);
    // Like the old engine, count the boundaries crossed between the two moments.
    auto segundosDelDia = [](const QDateTime& dt) { return qlonglong(dt.time().msecsSinceStartOfDay() / 1000); };
    // From 2023-12-31 to 2024-01-01 is one year, although only a day has passed.
    if (i == QLatin1String("yyyy"))
        return qlonglong(db.year() - da.year());
    if (i == QLatin1String("q"))
        return qlonglong((db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3));
    if (i == QLatin1String("m"))
        return qlonglong((db.year() * 12 + db.month()) - (da.year() * 12 + da.month()));
    if (i == QLatin1String("d") || i == QLatin1String("y"))
        return dias;
    // "w" counts full spans of seven days, so 13 days give 1; "ww" below counts the Sundays
    // crossed.
    if (i == QLatin1String("w"))
        return dias / 7;
    if (i == QLatin1String("ww")) {
        // Goes back to the Sunday on or before each date. From Saturday 2024-06-01 to Sunday
        // 2024-06-02 those are 05-26 and 06-02, seven days apart, which gives 1.
        const qlonglong domingoA = da.toJulianDay() - (da.dayOfWeek() % 7);
        const qlonglong domingoB = db.toJulianDay() - (db.dayOfWeek() % 7);
        return (domingoB - domingoA) / 7;
    }
    if (i == QLatin1String("h"))
        return dias * 24 + b->valor.time().hour() - a->valor.time().hour();
    // From 23:59 to 00:00 of the next day: 1440 + 0 - 1439 = 1.
    if (i == QLatin1String("n"))
        return dias * 1440 + (b->valor.time().hour() * 60 + b->valor.time().minute()) -
               (a->valor.time().hour() * 60 + a->valor.time().minute());
    if (i == QLatin1String("s"))
        return dias * 86400 + segundosDelDia(b->valor) - segundosDelDia(a->valor);
    return QVariant();
}

// Tries the value as a number first, then as a date, and gives back its text when it is neither.
// Numeric text counts as a number, so "1234.5" takes a number format.
QVariant format(const QVariant& valor, const QVariant& formato)
{
    if (valor.isNull())
        return QVariant();
    const QString f = formato.isNull() ? QString() : formato.toString();
    const auto numero = leerNumero(valor);
    const bool esTexto = valor.typeId() == QMetaType::QString;
    const bool pareceFecha =
        esTexto && QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}|^\\d{1,2}:\\d{2}")).match(valor.toString()).hasMatch();
    if (numero && !pareceFecha)
        return formatoNumero(*numero, f);
    if (const auto m = leerMomento(valor)) {
        if (f.isEmpty())
            return valor.toString();
        return formatoFecha(m->valor, f);
    }
    return valor.toString();
}

// SQLite keeps functions per connection, so this must run on each one before its first query that
// uses them.
void registrarEnSqlite(sqlite3* h)
{
    registrar(h, "IIF", 3, [](const QVariantList& a) { return iif(a[0], a[1], a[2]); });
    // SQLite picks the entry by name and argument count, so an optional argument needs one entry
    // for each count.
    registrar(h, "MID", 2, [](const QVariantList& a) { return mid(a[0], a[1]); });
    registrar(h, "MID", 3, [](const QVariantList& a) { return mid(a[0], a[1], a[2]); });
    // LEFT and RIGHT are join words in SQL, so queries call these two by their ACC names.
    registrar(h, "ACCLEFT", 2, [](const QVariantList& a) { return left(a[0], a[1]); });
    registrar(h, "ACCRIGHT", 2, [](const QVariantList& a) { return right(a[0], a[1]); });
    registrar(h, "LEN", 1, [](const QVariantList& a) { return len(a[0]); });
    registrar(h, "CDBL", 1, [](const QVariantList& a) { return cdbl(a[0]); });
    registrar(h, "CCUR", 1, [](const QVariantList& a) { return cdbl(a[0]); });
    registrar(h, "CLNG", 1, [](const QVariantList& a) { return clng(a[0]); });
    registrar(h, "ISNUMERIC", 1, [](const QVariantList& a) { return isnumeric(a[0]); });
    registrar(h, "CINT", 1, [](const QVariantList& a) { return clng(a[0]); });
    registrar(h, "CSTR", 1, [](const QVariantList& a) { return cstr(a[0]); });
    // Without a second argument a null becomes the number 0, even where the column holds text.
    registrar(h, "NZ", 1, [](const QVariantList& a) { return a[0].isNull() ? QVariant(0LL) : a[0]; });
    registrar(h, "NZ", 2, [](const QVariantList& a) { return a[0].isNull() ? a[1] : a[0]; });
    registrar(h, "ACCISNULL", 1, [](const QVariantList& a) { return QVariant(a[0].isNull() ? 1LL : 0LL); });
    registrar(h, "VAL", 1, [](const QVariantList& a) { return val(a[0]); });
    // These take the place of SQLite's own UPPER and LOWER on this connection, which by default
    // change only ASCII letters; Qt also turns "ñ" into "Ñ".
    auto mayusculas = [](const QVariantList& a) { return a[0].isNull() ? QVariant() : QVariant(a[0].toString().toUpper()); };
    auto minusculas = [](const QVariantList& a) { return a[0].isNull() ? QVariant() : QVariant(a[0].toString().toLower()); };
    registrar(h, "UPPER", 1, mayusculas);
    registrar(h, "UCASE", 1, mayusculas);
    registrar(h, "LOWER", 1, minusculas);
    registrar(h, "LCASE", 1, minusculas);
    registrar(h, "YEAR", 1, [](const QVariantList& a) { return parteFecha(a[0], 'y'); });
    registrar(h, "MONTH", 1, [](const QVariantList& a) { return parteFecha(a[0], 'm'); });
    registrar(h, "DAY", 1, [](const QVariantList& a) { return parteFecha(a[0], 'd'); });
    registrar(h, "HOUR", 1, [](const QVariantList& a) { return parteFecha(a[0], 'h'); });
    registrar(h, "MINUTE", 1, [](const QVariantList& a) { return parteFecha(a[0], 'n'); });
    registrar(h, "SECOND", 1, [](const QVariantList& a) { return parteFecha(a[0], 's'); });
    registrar(h, "WEEKDAY", 1, [](const QVariantList& a) { return weekday(a[0]); });
    registrar(h, "DATEVALUE", 1, [](const QVariantList& a) { return datevalue(a[0]); });
    registrar(h, "DATEADD", 3, [](const QVariantList& a) { return dateadd(a[0], a[1], a[2]); });
    registrar(h, "DATEDIFF", 3, [](const QVariantList& a) { return datediff(a[0], a[1], a[2]); });
    registrar(h, "ACCFORMAT", 2, [](const QVariantList& a) { return format(a[0], a[1]); });
    // Aggregates pass a step and a final function instead of a scalar one. Their result depends on
    // the order in which the rows of the group arrive.
    sqlite3_create_function_v2(h, "FIRST", 1, SQLITE_UTF8, nullptr, nullptr, paso<false>, final, nullptr);
    sqlite3_create_function_v2(h, "LAST", 1, SQLITE_UTF8, nullptr, nullptr, paso<true>, final, nullptr);
}

} // namespace FuncionesAccess
