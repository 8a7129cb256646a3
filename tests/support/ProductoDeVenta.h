#pragma once

#include "catalogue/EditorProducto.h"

#include <gtest/gtest.h>

// A product for sale made as the product form makes it: drinks in the bar's category code, the rest
// in the kitchen's. Returns the code the form gave it.
inline QString productoDeVenta(const QString& nombre, const QString& precio, const QString& categoria,
                               const QString& area, int indiceImpuesto)
{
    EditorProducto e;
    e.codigo = categoria == "BEBIDAS" ? "2012" : "3012";
    e.setVendo(true);
    EditorProducto::Campos c;
    c.nombre = nombre;
    c.precio = precio;
    c.categoria = categoria;
    c.area = area;
    c.indiceImpuesto = indiceImpuesto;
    const EditorProducto::Resultado r = e.guardar(c, QString());
    EXPECT_TRUE(r.hecho) << nombre.toStdString() << ": " << r.mensaje.toStdString();
    return e.codigo;
}
