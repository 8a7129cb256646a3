#pragma once

#include <QString>

// One kitchen-printer route: the printer that serves a preparation area and its backup, with the
// position of each in the installed-printer list when the route was built.
struct ImpresoraArea {
    QString Impresora;         // device name of the area's printer
    QString ImpresoraRespaldo; // device name of the backup printer; "Ninguna" for none
    QString Area;              // preparation area, as products carry it in NEGOCIO
    int IndiceImpresora = 0;   // position of the area's printer (the backup's when it is not installed)
    int IndiceRespaldo = 0;    // position of the backup printer; 0 when it is not installed
};
