#include "foundation/db/LecturaEnTramos.h"

#include "foundation/base/EnParalelo.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <memory>
#include <vector>

namespace LecturaEnTramos
{

Recordset consultar(clsConnAdmin& conexion, const QList<Parte>& partes)
{
    std::vector<Recordset> leidas(static_cast<size_t>(partes.size()));
    std::vector<char> sinConexion(leidas.size(), 0); // not vector<bool>: each thread writes its own
    const bool aparte = conexion.nivelTransaccion() == 0;
    EnParalelo::repartir(partes.size(), 1, [&](qsizetype desde, qsizetype hasta) {
        std::unique_ptr<clsConnAdmin> propia;
        if (desde > 0 && aparte) {
            try {
                propia = std::make_unique<clsConnAdmin>(conexion.destino());
            } catch (const DatabaseError&) {
            }
        }
        for (qsizetype i = desde; i < hasta; ++i) {
            if (desde > 0 && !propia)
                sinConexion[static_cast<size_t>(i)] = 1;
            else
                leidas[static_cast<size_t>(i)] = (propia ? *propia : conexion).Query(partes[i].sql, partes[i].valores);
        }
    });
    Recordset todas;
    for (size_t i = 0; i < leidas.size(); ++i) {
        const Parte& parte = partes[static_cast<qsizetype>(i)];
        todas.anexar(sinConexion[i] ? conexion.Query(parte.sql, parte.valores) : std::move(leidas[i]));
    }
    return todas;
}

} // namespace LecturaEnTramos
