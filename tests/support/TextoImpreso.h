#pragma once

#include "support/PrinterFalso.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

// A recorder's pages as fixed-column text: one row per printed line, each text at its column (its
// place divided by the width of one letter of its size, as the recorder measures letters), blank
// rows for the lines that only advanced the paper, and a row "<página>" between pages. Rows keep no
// trailing blanks.
inline QStringList textoImpreso(const PrinterFalso& impresora)
{
    QStringList filas;
    for (qsizetype p = 0; p < impresora.paginas.size(); ++p) {
        if (p > 0)
            filas << QStringLiteral("<página>");
        QMap<int, QList<PrinterFalso::Texto>> porAltura;
        for (const PrinterFalso::Texto& t : impresora.paginas[p].textos)
            porAltura[t.y].append(t);
        int siguiente = 0; // where a line right after the previous row would start
        double alto = 0;   // height of the previous row's letters
        for (auto it = porAltura.cbegin(); it != porAltura.cend(); ++it) {
            double altoFila = 0;
            for (const PrinterFalso::Texto& t : it.value())
                altoFila = std::max(altoFila, t.puntos * 20);
            const double paso = alto > 0 ? alto : altoFila;
            const int vacias = static_cast<int>(std::lround((it.key() - siguiente) / paso));
            for (int i = 0; i < vacias; ++i)
                filas << QString();
            QString fila;
            for (const PrinterFalso::Texto& t : it.value()) {
                const int columna = static_cast<int>(std::lround(t.x / (t.puntos * 10)));
                if (fila.size() < columna)
                    fila += QString(columna - fila.size(), QLatin1Char(' '));
                fila = fila.left(columna) + t.texto + fila.mid(columna + t.texto.size());
            }
            while (fila.endsWith(QLatin1Char(' ')))
                fila.chop(1);
            filas << fila;
            alto = altoFila;
            siguiente = it.key() + static_cast<int>(std::lround(alto));
        }
    }
    return filas;
}
