/*
 * Holds the one bound printing destination for the process; it is not owned here, and callers must
 * test destino() for null.
 */
#include "purchases/ImpresionEgresos.h"

namespace
{
ImpresionEgresos* g_destino = nullptr;
}

void ImpresionEgresos::vincular(ImpresionEgresos* destino)
{
    g_destino = destino;
}

ImpresionEgresos* ImpresionEgresos::destino()
{
    return g_destino;
}
