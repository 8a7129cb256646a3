#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;

// The functions that the system's queries use beyond plain SQL (IIF, MID, LEN, CDBL, FORMAT, YEAR,
// DATEDIFF, ...), with one meaning on both engines: on SQLite they are registered on the connection's
// handle from the C++ below; on PostgreSQL the schema code creates them from functions_pg.sql, which
// must give the same results. Texts count characters, not bytes. Dates are the stored ISO texts.
namespace FuncionesAccess {

void registrarEnSqlite(sqlite3* handle);

// The C++ side of each function, also usable from code.
QVariant iif(const QVariant& condicion, const QVariant& siVerdadero, const QVariant& siFalso);
QVariant mid(const QVariant& texto, const QVariant& inicio, const QVariant& largo = QVariant());
QVariant left(const QVariant& texto, const QVariant& largo);
QVariant right(const QVariant& texto, const QVariant& largo);
QVariant len(const QVariant& texto);
QVariant cdbl(const QVariant& valor);
QVariant clng(const QVariant& valor);
// 1 for a number or a text that CDBL reads, 0 for null, the empty text and any other text.
QVariant isnumeric(const QVariant& valor);
QVariant cstr(const QVariant& valor);
QVariant val(const QVariant& texto);
QVariant parteFecha(const QVariant& fecha, char parte); // 'y' year, 'm' month, 'd' day, 'h' hour, 'n' minute, 's' second
QVariant weekday(const QVariant& fecha);
QVariant datevalue(const QVariant& fecha);
QVariant dateadd(const QVariant& intervalo, const QVariant& numero, const QVariant& fecha);
QVariant datediff(const QVariant& intervalo, const QVariant& fecha1, const QVariant& fecha2);
QVariant format(const QVariant& valor, const QVariant& formato);

} // namespace FuncionesAccess
