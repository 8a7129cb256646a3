/*
 * Holds the process-wide pointer to the bound printout destination, null until one is bound.
 */
#include "orders/ImpresionComandas.h"

namespace
{
ImpresionComandas* g_destino = nullptr;
}

void ImpresionComandas::vincular(ImpresionComandas* destino)
{
    g_destino = destino;
}

ImpresionComandas* ImpresionComandas::destino()
{
    return g_destino;
}
