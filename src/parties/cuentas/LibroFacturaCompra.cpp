/*
 * Keeps the single shared pointer to the bound document writer, null until bound.
 */
#include "parties/cuentas/LibroFacturaCompra.h"

namespace
{
LibroFacturaCompra* g_libro = nullptr;
}

void LibroFacturaCompra::vincular(LibroFacturaCompra* libro)
{
    g_libro = libro;
}

LibroFacturaCompra* LibroFacturaCompra::actual()
{
    return g_libro;
}
