/*
 * Passes on what QPrinterInfo reports at each call, keeping no copy.
 */
#include "settings/ListaImpresorasQt.h"

#include <QPrinterInfo>

QStringList ListaImpresorasQt::nombres() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString ListaImpresorasQt::predeterminada() const
{
    return QPrinterInfo::defaultPrinterName();
}
