#pragma once

#include "settings/ListaImpresoras.h"

// The station's printers as the print system (CUPS) reports them.
class ListaImpresorasQt : public ListaImpresoras
{
public:
    QStringList nombres() const override;
    QString predeterminada() const override;
};
