/*
 * Types through the line edit's own editing calls, so a selected stretch is replaced or erased
 * whole.
 */
#include "ui/touch/EscrituraTeclas.h"

#include <QLineEdit>

namespace EscrituraTeclas
{

bool escribir(QLineEdit& caja, const QString& tecla)
{
    if (tecla == QLatin1String("CR"))
        return true;
    if (tecla == QLatin1String("BS"))
        caja.backspace();
    else
        caja.insert(tecla);
    return false;
}

} // namespace EscrituraTeclas
