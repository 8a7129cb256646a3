#pragma once

#include <QStringList>
#include <QTextStream>

// `brivanta --contabilidad SUBCOMANDO`: the accounting routines that no screen starts, run on the
// configured database without a window. Each sub-command is one row of its table.
namespace ComandoContabilidad
{

// The help lines of the option and its sub-commands.
QString ayuda();

// Runs the sub-command named by `argumentos` (the words after --contabilidad) and returns the exit
// code: 0 done, 1 an error (its message printed; what was committed stays), 2 no such sub-command
// (the reason printed; the caller adds the help).
int atender(const QStringList& argumentos, QTextStream& salida, QTextStream& errores);

} // namespace ComandoContabilidad
