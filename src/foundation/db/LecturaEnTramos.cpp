#include "foundation/db/LecturaEnTramos.h"

#include "foundation/base/EnParalelo.h"
#include "foundation/db/HilosLectores.h"
#include "foundation/db/clsConnAdmin.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace LecturaEnTramos
{

int hilosPara(const clsConnAdmin& conexion)
{
    // The server, not this machine, runs each part's statement: a thread here mostly waits for its
    // part's rows, so a station with fewer processors still has the server's number of parts run at
    // once. The readers' sessions are kept from one read to the next, so what limits them is the
    // server: its processors, shared with the other stations, and its sessions, which every station
    // holds for as long as it is open (six of them each, with ten stations, still leave a server's
    // usual hundred room for the stations' own).
    if (conexion.motor() == MotorBD::PostgreSQL)
        return kConexionesServidor;
    return EnParalelo::hilosUtiles();
}

Recordset consultar(clsConnAdmin& conexion, const QList<Parte>& partes)
{
    return Recordset::unir(consultarCadaUna(conexion, partes));
}

std::vector<Recordset> consultarCadaUna(clsConnAdmin& conexion, const QList<Parte>& partes, qsizetype acompanantes)
{
    std::vector<Recordset> leidas(static_cast<size_t>(partes.size()));
    // The parts are taken in turn by whichever thread is free: a connection slow to open, or a part
    // slower than the others, leaves the rest to the other threads. The calling thread starts at once
    // on its own connection and reads until no part is left, so every part is read even when no
    // other connection can be opened. The other threads' connections are the connection's own
    // readers, kept from one read to the next: on a server each new session costs a process and a
    // cold first statement.
    const qsizetype propias = std::max<qsizetype>(partes.size() - acompanantes, 1);
    const int hilos = conexion.nivelTransaccion() == 0
                          ? static_cast<int>(std::min<qsizetype>(hilosPara(conexion), propias))
                          : 1;
    std::atomic<qsizetype> siguiente = 0;
    std::atomic<bool> fallo = false;
    const auto leer = [&](clsConnAdmin& usada) {
        for (qsizetype i = siguiente++; i < partes.size() && !fallo; i = siguiente++) {
            try {
                leidas[static_cast<size_t>(i)] = usada.Query(partes[i].sql, partes[i].valores);
            } catch (...) {
                fallo = true;
                throw;
            }
        }
    };
    if (hilos > 1)
        HilosLectores::de(conexion).aLaVez(hilos, leer);
    else
        leer(conexion);
    return leidas;
}

} // namespace LecturaEnTramos
