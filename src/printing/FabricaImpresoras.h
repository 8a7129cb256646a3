#pragma once

#include "foundation/base/Printer.h"

#include <QString>

#include <memory>

// Where the program's printouts get a page printer for a device name: one printer per document.
// The program binds the platform's own (FabricaImpresorasQt); tests bind recorders they keep.
class FabricaImpresoras
{
public:
    virtual ~FabricaImpresoras() = default;

    // True when the device can be reached at all (its name can be read); it need not be ready.
    virtual bool disponible(const QString& dispositivo) const = 0;
    // A printer for one document on the device; nullptr when the device reports itself unusable.
    virtual std::shared_ptr<Printer> abrir(const QString& dispositivo) = 0;

    // The source every printout uses: the one bound, or the platform's own when none is.
    static FabricaImpresoras& instalada();
    // Binds the source; nullptr returns to the platform's own.
    static void vincular(FabricaImpresoras* fabrica);
};
