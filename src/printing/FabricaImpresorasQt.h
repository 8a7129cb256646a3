#pragma once

#include "printing/FabricaImpresoras.h"

// The station's printers through the print system. A station without any installed printer prints
// each document as a PDF file of roll width: into the folder that "Imprimir Factura En" names when it
// names an existing folder, otherwise into impresiones/ of the program folder.
class FabricaImpresorasQt : public FabricaImpresoras
{
public:
    bool disponible(const QString& dispositivo) const override;
    std::shared_ptr<Printer> abrir(const QString& dispositivo) override;

    // The folder the PDF documents go to.
    static QString carpetaPdf();
};
