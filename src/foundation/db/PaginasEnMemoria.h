#pragma once

class clsConnAdmin;

// For one long write on SQLite (the day close): while it lives, the connection keeps up to `kib`
// KiB of the file's pages in memory instead of the engine's usual 2 MiB, and gives the memory back
// when it ends. A write that changes more pages than the cache holds writes them out to the log
// before its commit and reads them back from it, more of them the longer the history. Nothing
// changes on a server.
class PaginasEnMemoria
{
public:
    PaginasEnMemoria(clsConnAdmin& conexion, int kib);
    ~PaginasEnMemoria();
    PaginasEnMemoria(const PaginasEnMemoria&) = delete;
    PaginasEnMemoria& operator=(const PaginasEnMemoria&) = delete;

private:
    clsConnAdmin& m_conexion;
    int m_antes = 0; // the cache's size before, as the engine gives it (negative: in KiB)
};
