/*
 * Keeps the one process-wide pointer through which callers reach the bound printer.
 */
#include "parties/cuentas/ImpresionCxPg.h"

namespace
{
ImpresionCxPg* g_destino = nullptr;
}

void ImpresionCxPg::vincular(ImpresionCxPg* destino)
{
    g_destino = destino;
}

ImpresionCxPg* ImpresionCxPg::destino()
{
    return g_destino;
}
