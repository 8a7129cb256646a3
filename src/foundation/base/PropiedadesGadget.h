#pragma once

#include <QMetaObject>
#include <QMetaProperty>
#include <QVariant>

// Reading and writing a value class's properties by name (value classes declared with Q_GADGET), for
// the screens that fill them from grids column by column.
namespace PropiedadesGadget {

// False when the class has no such property or the value cannot become its type.
template <class Gadget> bool escribir(Gadget& gadget, const char* nombre, const QVariant& valor)
{
    const int i = Gadget::staticMetaObject.indexOfProperty(nombre);
    if (i < 0)
        return false;
    const QMetaProperty p = Gadget::staticMetaObject.property(i);
    QVariant v = valor;
    if (!v.convert(p.metaType()))
        return false;
    return p.writeOnGadget(&gadget, v);
}

// An invalid value when the class has no such property.
template <class Gadget> QVariant leer(const Gadget& gadget, const char* nombre)
{
    const int i = Gadget::staticMetaObject.indexOfProperty(nombre);
    return i < 0 ? QVariant() : Gadget::staticMetaObject.property(i).readOnGadget(&gadget);
}

} // namespace PropiedadesGadget
