#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

struct sqlite3;

// The SQLite databases whose disk failed a flush of the write-ahead log. The kernel tells a failed
// write to the disk once and then lets the file's next flush succeed, although the pages it failed
// never reached the disk: whatever is committed after that stands on a hole, and the engine's
// recovery of the log drops every commit after a hole. A later flush that succeeds is therefore no
// proof: once one fails, no connection of the program writes on that database again until it is
// opened anew with none of the program's connections left on it, and that opening lets the engine
// recover the log from what the disk holds and checks the file before the first write.
// The mark is kept in the program for every connection on the file and, so that a program ended any
// way checks the file when it starts again, in a file beside the database (archivoDe), best effort.
// Databases are named by their file's real path (QFileInfo::canonicalFilePath).
namespace FalloDisco
{

// What the connection whose flush failed knew of the log then, to tell at the check whether the
// recovery had to drop commits.
struct Marca {
    QDateTime cuando;
    QByteArray sal;  // the log's salt (bytes 16 to 23 of its header) then; empty when unknown
    int cuadros = 0; // the frames of the log after the commit whose flush failed
};

QString archivoDe(const QString& base);

// A connection of the program opens `base`; true when no other connection of the program has it open.
bool abierta(const QString& base);
void cerrada(const QString& base);

// A flush of `base`'s log failed: every connection of the program on it refuses writes from now on.
void marcar(const QString& base, const Marca& marca);
bool marcada(const QString& base);

// Run by the only connection of the program on `base`, once the engine has read the file (and so
// recovered its log) and before anything writes: when a mark stands, in the program or beside the
// file, checks the file's integrity and lifts the mark. Throws DatabaseError (a damaged database)
// when the check fails, the mark staying for the next opening; gives what the recovery lost, as the
// staff's text, empty when nothing was lost or no mark stood.
QString revisar(sqlite3* conexion, const QString& base);

} // namespace FalloDisco
