/*
 * Reaches an order line's properties by name, passing the object itself to the PropiedadesGadget
 * helpers.
 */
#include "orders/clsComandas.h"

#include "foundation/base/PropiedadesGadget.h"

bool clsComandas::setPropiedad(const char* nombre, const QVariant& valor)
{
    return PropiedadesGadget::escribir(*this, nombre, valor);
}

QVariant clsComandas::propiedad(const char* nombre) const
{
    return PropiedadesGadget::leer(*this, nombre);
}
