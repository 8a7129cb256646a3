/*
 * Holds one shared set of sources, built on first use.
 */
#include "ui/grid/FuentesListas.h"

FuentesListas& fuentesListas()
{
    static FuentesListas fuentes;
    return fuentes;
}
