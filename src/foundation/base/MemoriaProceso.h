#pragma once

// The C library's heap limits for a station's process, set once at start-up before anything is
// allocated. Every sale's transaction takes and frees the same few megabytes (the engine's page
// cache and statements, the rows read); left to itself the allocator gives the free top of the
// heap back to the system as soon as it passes 128 kB, and serves each block of 128 kB or more
// from pages mapped afresh and unmapped on its free, moving both limits as it goes. Each
// transaction's end then handed back pages that the next one faulted in again. With fixed limits
// up to 64 MB of freed heap stays with the process for the next transaction.
namespace MemoriaProceso
{
void fijarLimites();
}
