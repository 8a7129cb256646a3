/*
 * Keeps two replaceable callbacks for the whole program; test the returned function before calling
 * it, because an empty std::function throws.
 */
#include "printing/FuentesFactura.h"

namespace
{
FuentesFactura::CuentaHistoria g_historia;
FuentesFactura::LibroFactura g_libro;
} // namespace

void FuentesFactura::vincularHistoria(CuentaHistoria fuente)
{
    g_historia = std::move(fuente);
}

void FuentesFactura::vincularLibro(LibroFactura fuente)
{
    g_libro = std::move(fuente);
}

const FuentesFactura::CuentaHistoria& FuentesFactura::historia()
{
    return g_historia;
}

const FuentesFactura::LibroFactura& FuentesFactura::libro()
{
    return g_libro;
}
