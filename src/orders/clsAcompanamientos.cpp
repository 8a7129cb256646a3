#include "orders/clsAcompanamientos.h"

#include <QMetaObject>
#include <QMetaProperty>

bool clsAcompanamientos::setPropiedad(const char* nombre, const QVariant& valor)
{
    const int i = staticMetaObject.indexOfProperty(nombre);
    if (i < 0)
        return false;
    const QMetaProperty p = staticMetaObject.property(i);
    QVariant v = valor;
    if (!v.convert(p.metaType()))
        return false;
    return p.writeOnGadget(this, v);
}

QVariant clsAcompanamientos::propiedad(const char* nombre) const
{
    const int i = staticMetaObject.indexOfProperty(nombre);
    return i < 0 ? QVariant() : staticMetaObject.property(i).readOnGadget(this);
}
