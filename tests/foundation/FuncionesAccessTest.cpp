/*
 * Checks that Access-style SQL functions give the same answers on each engine the fixture runs
 * with. A table of expressions is sent through the connection one by one, and each result is
 * turned into text before it is compared, so differences in column type between engines do not
 * count. Further tests read date parts from a stored column, compare LIKE with and without UPPER,
 * and check the FIRST and LAST aggregates, which depend on row order.
 */
#include "support/BaseDatosPrueba.h"

namespace {

// Adds nothing to the base fixture; it exists to give these parameterized tests a suite name of
// their own.
class FuncionesAccess : public PruebaPorMotor
{
};

// One row of the table below. Both texts are UTF-8 and must be read with fromUtf8, or the accented
// letters would be damaged.
struct Caso {
    const char* expresion;
    const char* esperado; // as text; "NULL" for a null result
};

// Each expression is evaluated by the engine; the same table runs on SQLite and PostgreSQL.
const Caso kCasos[] = {
    {"MID('Aplicación', 2, 5)", "plica"},
    {"MID('Aplicación', 5)", "cación"},
    {"LEN('Aplicación')", "10"},
    {"LEFT('Aplicación', 3)", "Apl"},
    {"RIGHT('Aplicación', 3)", "ión"},
    {"UPPER('muñoz')", "MUÑOZ"},
    {"UCASE('árbol')", "ÁRBOL"},
    {"LCASE('ÑANDÚ')", "ñandú"},
    {"IIF(2 > 1, 'si', 'no')", "si"},
    {"IIF(NULL = 1, 'si', 'no')", "no"},
    {"CDBL('12,5')", "12.5"},
    {"CDBL('1.234,5')", "1234.5"},
    {"CLNG(2.5)", "2"},
    {"CLNG(3.5)", "4"},
    {"CINT(-2.5)", "-2"},
    {"ISNUMERIC(12)", "1"},
    {"ISNUMERIC('12')", "1"},
    {"ISNUMERIC('1234.5')", "1"},
    {"ISNUMERIC('1.234,5')", "1"},
    {"ISNUMERIC('')", "0"},
    {"ISNUMERIC(NULL)", "0"},
    {"ISNUMERIC('abc')", "0"},
    {"CSTR(2.5)", "2,5"},
    {"CSTR(7)", "7"},
    {"NZ(NULL, 5)", "5"},
    {"VAL(' 12.5abc')", "12.5"},
    {"VAL('abc')", "0"},
    {"YEAR('2026-03-07')", "2026"},
    {"MONTH('2026-03-07 21:15:00')", "3"},
    {"DAY('2026-03-07')", "7"},
    {"HOUR('21:15:40')", "21"},
    {"HOUR('2026-03-07 08:15:00')", "8"},
    {"MINUTE('21:15:40')", "15"},
    {"WEEKDAY('2026-03-08')", "1"},
    {"DATEVALUE('2026-03-07 21:15:00')", "2026-03-07"},
    {"DATEADD('d', 1, '2026-02-28')", "2026-03-01"},
    {"DATEADD('m', 1, '2026-01-31')", "2026-02-28"},
    {"DATEADD('h', 3, '2026-03-07 22:00:00')", "2026-03-08 01:00:00"},
    {"DATEDIFF('y', '2026-03-01', '2026-03-07')", "6"},
    {"DATEDIFF('d', '2026-03-07 23:00:00', '2026-03-08 01:00:00')", "1"},
    {"DATEDIFF('m', '2025-12-31', '2026-01-01')", "1"},
    {"DATEDIFF('n', '2026-03-07 10:00:00', '2026-03-07 11:30:00')", "90"},
    {"FORMAT(1234567.5, 'Currency')", "$ 1.234.567,50"},
    {"FORMAT(-1500, 'Currency')", "-$ 1.500,00"},
    {"FORMAT(1234.567, 'Standard')", "1.234,57"},
    {"FORMAT(2.5, '#')", "3"},
    {"FORMAT(0, '#')", ""},
    {"FORMAT(1234567, '$###,###,###')", "$1.234.567"},
    {"FORMAT('2026-03-07', 'dd')", "07"},
    {"FORMAT('2026-03-07 09:05:03', 'HH:nn:ss')", "09:05:03"},
    {"INSTR('cocina', 'ci')", "3"},
    {"ISNULL(NULL)", "1"},
    {"LEN(NULL)", "NULL"},
    {"FORMAT(CAST(NULL AS DOUBLE PRECISION), 'Standard')", "NULL"},
};

// Brings a result to one text form. Null is tested first, since toString() would give an empty
// text, which is a valid result of its own, as in FORMAT(0, '#').
QString comoTexto(const QVariant& v)
{
    if (v.isNull())
        return "NULL";
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // One engine may return an integer where the other returns a double, so a whole double
        // loses its decimals: 4.0 becomes "4", while 12.5 stays "12.5".
        return d == qRound64(d) ? QString::number(qRound64(d)) : QString::number(d);
    }
    return v.toString();
}

TEST_P(FuncionesAccess, SameResultsOnBothEngines)
{
    for (const Caso& c : kCasos) {
        // The expression is pasted into the statement, not bound, because a bound value would come
        // back as plain text without being evaluated. Some rows look alike but differ on purpose:
        // CLNG(2.5) rounds to the even 2 while FORMAT(2.5, '#') gives 3, and DATEDIFF('d') counts
        // midnights crossed, so two hours from 23:00 to 01:00 give 1.
        Recordset rs = conn().Query(QStringLiteral("SELECT %1 AS r").arg(QString::fromUtf8(c.expresion)));
        EXPECT_EQ(comoTexto(rs.Fields(0)), QString::fromUtf8(c.esperado)) << c.expresion;
    }
}

// Date parts of texts as a column holds them (year|month|day|hour|minute|second): the shapes the
// program writes, looser ones, and texts naming no real moment, which give no parts on either engine.
TEST_P(FuncionesAccess, DatePartsOfStoredTexts)
{
    // A time alone falls on 1899-12-30, day zero of Access dates, so "8:05" gives
    // 1899|12|30|8|5|0. A date alone is midnight, and fractions of a second are dropped. 2000 is a
    // leap year but 1900 is not, so only the first has a February 29.
    const QList<QPair<QString, QString>> casos = {
        {"2026-03-07 23:59:59", "2026|3|7|23|59|59"},
        {"2000-02-29 00:00:00", "2000|2|29|0|0|0"},
        {"2026-03-07 08:15:00.250", "2026|3|7|8|15|0"},
        {"2024-02-29", "2024|2|29|0|0|0"},
        {"21:15:40", "1899|12|30|21|15|40"},
        {" 2026-3-7", "2026|3|7|0|0|0"},
        {"2026-03-07T08:15:00", "2026|3|7|8|15|0"},
        {"2026-03-31 08:15", "2026|3|31|8|15|0"},
        {"8:05", "1899|12|30|8|5|0"},
        {"2026-02-29", "NULL|NULL|NULL|NULL|NULL|NULL"},
        {"1900-02-29", "NULL|NULL|NULL|NULL|NULL|NULL"},
        {"2026-04-31 10:00:00", "NULL|NULL|NULL|NULL|NULL|NULL"},
        {"2026-13-01", "NULL|NULL|NULL|NULL|NULL|NULL"},
        {"0000-01-01", "NULL|NULL|NULL|NULL|NULL|NULL"},
        {"24:00:00", "NULL|NULL|NULL|NULL|NULL|NULL"},
        {"2026-03-07 10:60:00", "NULL|NULL|NULL|NULL|NULL|NULL"},
        {"2026-03-07 10:00:60", "NULL|NULL|NULL|NULL|NULL|NULL"},
        {"hoy", "NULL|NULL|NULL|NULL|NULL|NULL"},
    };
    // The texts go through a real column instead of literals, and orden keeps the rows in the
    // order of the list, as the loop below pairs them by position.
    conn().comando("CREATE TABLE momentos (orden INTEGER, t TEXT)");
    for (int i = 0; i < casos.size(); ++i)
        conn().comando("INSERT INTO momentos VALUES (?, ?)", {i, casos[i].first});
    Recordset rs = conn().Query("SELECT YEAR(t), MONTH(t), DAY(t), HOUR(t), MINUTE(t), SECOND(t) FROM momentos "
                                "ORDER BY orden");
    for (const auto& [texto, partes] : casos) {
        // Stops here if a row is missing, since the reads after it would have no current row.
        ASSERT_FALSE(rs.Eof());
        QStringList r;
        for (int c = 0; c < 6; ++c)
            r << comoTexto(rs.Fields(c));
        // One bad part makes all six null: "2026-04-31 10:00:00" must not even give its hour.
        EXPECT_EQ(r.join('|'), partes) << texto.toStdString();
        rs.MoveNext();
    }
}

TEST_P(FuncionesAccess, LikeIsCaseSensitiveAndUpperLikeIsNot)
{
    conn().comando("CREATE TABLE gente (nombre TEXT)");
    conn().comando("INSERT INTO gente VALUES ('MUÑOZ PÉREZ')");
    EXPECT_EQ(conn().Query("SELECT * FROM gente WHERE nombre LIKE ?", {"muñoz%"}).RecordCount(), 0);
    // UPPER must also raise the ñ of the pattern to Ñ; an uppercase function limited to ASCII
    // would leave it and find no row.
    EXPECT_EQ(conn().Query("SELECT * FROM gente WHERE UPPER(nombre) LIKE UPPER(?)", {"muñoz%"}).RecordCount(), 1);
}

TEST_P(FuncionesAccess, FirstAndLastAggregates)
{
    conn().comando("CREATE TABLE horas (mesa INTEGER, hora TEXT, orden INTEGER)");
    conn().comando("INSERT INTO horas VALUES (1, '10:00:00', 1), (1, '11:00:00', 2), (2, '09:00:00', 3)");
    // FIRST and LAST take rows as they arrive, so the inner query sorts by orden; without it SQL
    // promises no order within a group.
    Recordset rs = conn().Query("SELECT mesa, FIRST(hora) AS primera, LAST(hora) AS ultima FROM "
                                "(SELECT * FROM horas ORDER BY orden) h GROUP BY mesa ORDER BY mesa");
    ASSERT_EQ(rs.RecordCount(), 2);
    // The current row is mesa 1, the only group with two rows, where first and last differ.
    EXPECT_EQ(rs.texto("primera"), "10:00:00");
    EXPECT_EQ(rs.texto("ultima"), "11:00:00");
}

INSTANCIAR_POR_MOTOR(FuncionesAccess);

} // namespace
