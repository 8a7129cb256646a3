#pragma once

#include "printing/FabricaImpresoras.h"

// The station's printers through the print system. A device name that is an existing folder takes
// each document as a PDF file of roll width; so does a station without any installed printer, and a
// kitchen route sent to the PDF folder: into the folder that "Imprimir Factura En" names when it
// names one, otherwise into impresiones/ of the program folder. The first document of a session that
// lands in that default folder says once where it went.
class FabricaImpresorasQt : public FabricaImpresoras
{
public:
    bool disponible(const QString& dispositivo) const override;
    std::shared_ptr<Printer> abrir(const QString& dispositivo) override;

    // The folder the PDF documents of a station without printers go to.
    static QString carpetaPdf();
    // The next document in the default folder says where it went again (a new session, for tests).
    static void olvidarAviso();
};
