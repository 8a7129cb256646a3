#pragma once

#include <QStringList>
#include <QTextStream>

// The program's command-line options that do their work and end without showing a window.
class LineaComandos
{
public:
    // True when the arguments asked for such an option; `codigoSalida` then holds the exit code.
    static bool atender(const QStringList& argumentos, QTextStream& salida, QTextStream& errores, int& codigoSalida);
    static QString ayuda();
};
