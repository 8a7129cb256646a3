/*
 * Gives access to a side dish's properties by name, handing the object itself to the
 * PropiedadesGadget helpers.
 */
#include "orders/clsAcompanamientos.h"

#include "foundation/base/PropiedadesGadget.h"

bool clsAcompanamientos::setPropiedad(const char* nombre, const QVariant& valor)
{
    return PropiedadesGadget::escribir(*this, nombre, valor);
}

QVariant clsAcompanamientos::propiedad(const char* nombre) const
{
    return PropiedadesGadget::leer(*this, nombre);
}
