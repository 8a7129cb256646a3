#pragma once

#include "foundation/db/Recordset.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <vector>

class clsConnAdmin;

// A long read the engine can answer in parts (a year's lines by their dates) is read with several
// parts at once, each thread on a connection of its own to the same database (the connection's
// readers, HilosLectores, kept open until it closes), the calling thread on the connection itself. The rows come back as the parts would give them read one after another.
// Inside a transaction every part is read on the connection itself, the only one that sees that
// transaction's work.
namespace LecturaEnTramos
{

struct Parte {
    QString sql;
    QVariantList valores;
};

// Connections a read in parts holds at once on a database server, its own included.
inline constexpr int kConexionesServidor = 6;

// How many parts are read at once on `conexion`: as many as EnParalelo gives threads, and on a
// server kConexionesServidor.
int hilosPara(const clsConnAdmin& conexion);

// The rows of every part, in the order given, read hilosPara(conexion) at a time. A statement that
// fails fails the whole read, with its error, once every thread has stopped.
Recordset consultar(clsConnAdmin& conexion, const QList<Parte>& partes);

// As consultar, each part's rows kept apart, in the order given. The last `acompanantes` parts are
// short reads that ride along with the others: the first thread to finish its share takes them,
// and they never make the read use one connection more than the other parts do.
std::vector<Recordset> consultarCadaUna(clsConnAdmin& conexion, const QList<Parte>& partes,
                                        qsizetype acompanantes = 0);

} // namespace LecturaEnTramos
