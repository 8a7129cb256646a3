#pragma once

#include <QString>

// The time worked between a day's entry and exit ("HH:mm:ss" or "H:mm:ss"). An exit earlier than
// the entry is a stay past midnight: 24 hours are added. Shared by the attendance screens and the
// attendance list so that both count alike.
namespace TiempoTrabajado {

// Whole minutes from entry to exit; -1 when either time is missing or not a time.
int minutos(const QString& entrada, const QString& salida);
// "8:30" (hours unpadded), or "08:30" with `dosDigitos`; the empty text when `minutos` gives -1.
QString texto(const QString& entrada, const QString& salida, bool dosDigitos);

} // namespace TiempoTrabajado
