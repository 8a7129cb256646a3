#pragma once

#include <QString>
#include <QVariantList>

class cSqlSentence;

// The patterns of the search boxes (the incremental search box and the report grid's header), kept
// apart from the widgets: the in-memory match of a typed text against rows, the LIKE pattern of a
// parameterised query, and the statement a search template gives for the typed words. The typed
// words never become SQL text: they are values.
namespace PatronBusqueda {

// True when `texto` matches `patron` in whole, with the wildcards of the screens' search patterns:
// "?" one character, "*" any run of characters, "#" one digit, "[abc]" one of the characters listed,
// "[a-z]" one in the range, "[!abc]" one not listed. A "[" that is never closed stands for itself, so a
// typed "[" finds the texts that hold one. Letter case counts: callers compare upper-case texts.
bool coincide(const QString& texto, const QString& patron);

// Whether every "[" of the pattern is closed and every range runs forwards. The report grid keeps
// every row for a pattern that is not (a lone "[" shows the whole report).
bool legible(const QString& patron);

// The report grid's pattern for a search text: upper-cased, every blank a "*", and "*" at both ends,
// so that "arroz blanco" finds "ARROZ" followed somewhere later by "BLANCO".
QString patron(const QString& busqueda);

// The value of a parameterised query's one parameter: "%", the text, "%", every blank turned into "%"
// and then every "%%" made "%" in one pass from the left ("JUAN PEREZ" gives "%JUAN%PEREZ%").
QString patronConsulta(const QString& texto);

// A statement and the values of its markers.
struct Sentencia {
    QString sql;
    QVariantList parametros;
};

// The statement a template gives for the typed text: "SELECT " mSelect " FROM " From " WHERE ", the
// template's condition once per word (split at every blank; two blanks in a row give an empty word,
// which matches every non-null value), joined by AND, and then orderBy unchanged. Each "?" of the
// condition is a marker bound to "%" + the trimmed word + "%". Conditions that should ignore letter
// case compare upper case: "UPPER(Nombre) LIKE ?" (the box searches with the text in upper case).
Sentencia sentenciaPlantilla(const cSqlSentence& plantilla, const QString& texto);

// How many "?" markers a piece of SQL holds outside its quoted texts and names.
int marcasEn(const QString& sql);

} // namespace PatronBusqueda
