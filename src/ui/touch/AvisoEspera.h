#pragma once

#include <QString>

class QLabel;

// The line a station shows at the foot of its active window while it waits its turn behind
// another station (see EsperaOcupada). The wait holds the screen, so the line is painted at once
// rather than through the event loop, which must not run while a transaction is open.
class AvisoEspera
{
public:
    // Binds EsperaOcupada's notice to the line for the rest of the program's life; called once at
    // start-up, after the QApplication exists.
    static void instalar();
    // Shows the text (an empty text hides the line).
    static void mostrar(const QString& texto);
    // The line while it is shown, else nullptr.
    static QLabel* linea();
};
