/*
 * Selects the printer factory in use.
 */
#include "printing/FabricaImpresoras.h"

#include "printing/FabricaImpresorasQt.h"

namespace
{
FabricaImpresoras* g_vinculada = nullptr;
}

FabricaImpresoras& FabricaImpresoras::instalada()
{
    static FabricaImpresorasQt plataforma;
    return g_vinculada ? *g_vinculada : plataforma;
}

void FabricaImpresoras::vincular(FabricaImpresoras* fabrica)
{
    // Only the pointer is kept, so the bound factory must outlive its use.
    g_vinculada = fabrica;
}
