#pragma once

#include <QString>

// The program's own title: the caption of the input boxes and of the messages that belong to the
// program rather than to the establishment.
inline QString TituloPrograma()
{
    return QStringLiteral("BrivantaPOS");
}
