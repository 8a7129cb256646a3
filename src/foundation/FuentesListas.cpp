/*
 * Hands every caller the same instance, built on first use.
 */
#include "foundation/FuentesListas.h"

FuentesListas& fuentesListas()
{
    static FuentesListas fuentes;
    return fuentes;
}
