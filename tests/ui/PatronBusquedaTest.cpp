/*
 * Checks the two kinds of search the class supports, comparing plain strings and value lists
 * without a database. For rows in memory, patron turns typed words into a wildcard pattern,
 * legible tells whether it is well formed and coincide matches a text against it. For queries,
 * patronConsulta builds the LIKE value and sentenciaPlantilla repeats a template's condition for
 * each word, with the values bound separately.
 */
#include "ui/grid/PatronBusqueda.h"
#include "foundation/db/cSqlSentence.h"

#include <gtest/gtest.h>

TEST(PatronBusqueda, WildcardsOfTheInMemoryFilter)
{
    // The pattern must cover the whole text: "ARRO" does not match "ARROZ" without a star. In
    // "*#2*" against "MESA 12", the star takes "MESA ", # takes the digit 1 and the 2 matches
    // itself.
    const struct {
        const char* texto;
        const char* patron;
        bool coincide;
    } casos[] = {
        {"ARROZ CON POLLO", "*CON*", true},
        {"ARROZ CON POLLO", "*CAN*", false},
        {"ARROZ", "ARROZ", true},
        {"ARROZ", "ARRO", false},
        {"", "**", true},
        {"MESA 12", "*#2*", true},
        {"MESA 1X", "*#X", true},
        {"MESA AX", "*#X", false},
        {"CASA", "C?SA", true},
        {"CSA", "C?SA", false},
        {"GATO", "[GP]ATO", true},
        {"RATO", "[GP]ATO", false},
        {"RATO", "[!GP]ATO", true},
        {"M5", "M[0-9]", true},
        {"MX", "M[0-9]", false},
        {"AAB", "*AB", true}, // the star backs up over a false start
        {"ABCABD", "*ABD", true},
        // An unclosed bracket is an ordinary character, never an error.
        {"CAJA [1]", "*[1*", true},
        {"CAJA 1", "*[1*", false},
        {"[", "*[*", true},
        {"X[]Y", "*[]*", true},
        {"UNO - DOS", "*O - D*", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PatronBusqueda::coincide(QString::fromUtf8(c.texto), QString::fromUtf8(c.patron)),
                  c.coincide)
            << c.texto << " ~ " << c.patron;
}

TEST(PatronBusqueda, QueryPatternJoinsTheWordsWithPercents)
{
    EXPECT_EQ(PatronBusqueda::patronConsulta("JUAN"), "%JUAN%");
    EXPECT_EQ(PatronBusqueda::patronConsulta("JUAN PEREZ"), "%JUAN%PEREZ%");
    // The outer blanks turn into percents beside the added ones, and each pair "%%" is reduced to
    // one.
    EXPECT_EQ(PatronBusqueda::patronConsulta(" JUAN "), "%JUAN%");
    // Reduced in one pass: three blanks leave "%%", which LIKE reads as one "%" anyway.
    EXPECT_EQ(PatronBusqueda::patronConsulta("A   B"), "%A%%B%");
}

TEST(PatronBusqueda, TemplateGivesOneBoundConditionPerWord)
{
    cSqlSentence t;
    t.setMSelect("ID, NOMBRE");
    t.setFrom("TERCEROS");
    // Two markers, so each word is bound twice. The OR is also why the condition comes out in
    // parentheses: AND binds tighter and would otherwise split it once a second word is added.
    t.setWhere("UPPER(NOMBRE) LIKE ? OR DOCUMENTO LIKE ?");
    // Unlike the other parts, this one carries its own keywords and leading blank.
    t.setOrderBy(" ORDER BY NOMBRE");

    const PatronBusqueda::Sentencia una = PatronBusqueda::sentenciaPlantilla(t, "JUAN");
    EXPECT_EQ(
        una.sql,
        "SELECT ID, NOMBRE FROM TERCEROS WHERE  (UPPER(NOMBRE) LIKE ? OR DOCUMENTO LIKE ?)  ORDER BY NOMBRE");
    EXPECT_EQ(una.parametros, QVariantList({"%JUAN%", "%JUAN%"}));

    // The typed words are values, so a quote in them cannot break the statement.
    const PatronBusqueda::Sentencia dos = PatronBusqueda::sentenciaPlantilla(t, "O'BRIEN  X");
    // Two blanks in a row yield an empty word between them, so there are three conditions and six
    // values. The empty word becomes "%%", which holds for any text that is not null.
    EXPECT_EQ(dos.sql, "SELECT ID, NOMBRE FROM TERCEROS WHERE  (UPPER(NOMBRE) LIKE ? OR DOCUMENTO LIKE ?) "
                       " AND (UPPER(NOMBRE) LIKE ? OR DOCUMENTO LIKE ?) "
                       " AND (UPPER(NOMBRE) LIKE ? OR DOCUMENTO LIKE ?)  ORDER BY NOMBRE");
    EXPECT_EQ(dos.parametros, QVariantList({"%O'BRIEN%", "%O'BRIEN%", "%%", "%%", "%X%", "%X%"}));

    // A "?" inside a quoted text is not a marker; a condition without markers takes no values.
    EXPECT_EQ(PatronBusqueda::marcasEn("NOMBRE <> '?' AND CLAVE = ?"), 1);
    t.setWhere("ACTIVO = 1");
    EXPECT_TRUE(PatronBusqueda::sentenciaPlantilla(t, "A B").parametros.isEmpty());
}

TEST(PatronBusqueda, ReportGridWordsMatchInOrderAnywhereInTheCell)
{
    // The typed words are raised to capitals, which is why the cells below are written in
    // capitals.
    EXPECT_EQ(PatronBusqueda::patron("arroz blanco"), "*ARROZ*BLANCO*");
    EXPECT_EQ(PatronBusqueda::patron(""), "**");

    // Empty brackets take up no character, so "x[]y" finds "XY". "[!a-c]x" fails on "BX" because
    // the only character before the X is in the excluded range.
    const struct {
        const char* busqueda;
        const char* celda;
        bool coincide;
    } casos[] = {
        {"arroz blanco", "ARROZ INTEGRAL BLANCO", true},
        {"arroz blanco", "BLANCO ARROZ", false},
        {"", "", true},
        {"a", "", false},
        {"#", "PAPA 500 G", true},
        {"#", "PAPA", false},
        {"p?pa", "LA PAPA", true},
        {"[a-c]x", "ZBX", true},
        {"[a-c]x", "ZDX", false},
        {"[!a-c]x", "ZDX", true},
        {"[!a-c]x", "BX", false},
        {"x[]y", "XY", true},
        {"a*b", "A1B", true},
        {"100%", "100%", true},
        {"ñame", "ÑAME CRIOLLO", true},
        {"]", "A]B", true},
    };
    for (const auto& c : casos) {
        const QString p = PatronBusqueda::patron(QString::fromUtf8(c.busqueda));
        EXPECT_TRUE(PatronBusqueda::legible(p)) << c.busqueda;
        EXPECT_EQ(PatronBusqueda::coincide(QString::fromUtf8(c.celda), p), c.coincide)
            << c.busqueda << " / " << c.celda;
    }
    // An unclosed bracket or a reversed range is reported here, although coincide accepts an
    // unclosed bracket as an ordinary character. A caller that wants to reject such input has to
    // ask legible.
    for (const char* busqueda : {"[", "arroz [", "[z-a]"})
        EXPECT_FALSE(PatronBusqueda::legible(PatronBusqueda::patron(busqueda))) << busqueda;
}
