#pragma once

#include "parties/DatosTercero.h"

#include <QString>

// The letter-size document of a supplier invoice bought on credit: the workbook that the
// spreadsheets part of the program writes from the open day's purchase lines ("Factura de compra"
// under the common regime, "Remision" otherwise) and that the supplier payables screen prints. That
// part binds itself at start-up; while nothing is bound the screen says the document is not
// available. Tests bind a recorder.
class LibroFacturaCompra
{
public:
    // The written file's path, or why nothing was written.
    struct Resultado {
        QString ruta;
        QString error;
        bool escrito() const { return !ruta.isEmpty() && error.isEmpty(); }
    };

    virtual ~LibroFacturaCompra() = default;

    // Writes the document of the supplier's invoice `factura` (the number as the purchase entry
    // stored it).
    virtual Resultado escribir(const QString& factura, const DatosTercero& proveedor) = 0;

    // Binds the writer; nullptr leaves none.
    static void vincular(LibroFacturaCompra* libro);
    static LibroFacturaCompra* actual();
};
