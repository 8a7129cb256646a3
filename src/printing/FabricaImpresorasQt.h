#pragma once

#include "printing/FabricaImpresoras.h"

// The station's printers through the print system. A device name that is an existing folder takes
// each document as a PDF file of roll width; so does a station without any installed printer: into
// the folder that "Imprimir Factura En" names when it names one, otherwise into impresiones/ of the
// program folder.
class FabricaImpresorasQt : public FabricaImpresoras
{
public:
    bool disponible(const QString& dispositivo) const override;
    std::shared_ptr<Printer> abrir(const QString& dispositivo) override;

    // The folder the PDF documents of a station without printers go to.
    static QString carpetaPdf();
};
