/*
 * Reads current ingredient costs from a view and freezes them as dated rows in COSTOS. One path
 * writes a single cost handed in by the caller, the other copies the whole view inside the
 * database; both queue what they wrote before the commit, so rows and queue entries are committed
 * together.
 */
#include "inventory/DAO_Costos.h"

#include "foundation/sync/DAO_Comunicaciones.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"

using namespace BaseInventario;

namespace
{
constexpr int kTablaCostos = 17;
}

QList<clsCosto> DAO_Costos::getAll()
{
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM CONSULTACOSTOS ORDER BY codigo"));
    QList<clsCosto> costos;
    for (; !rs.Eof(); rs.MoveNext()) {
        clsCosto c;
        c.codigo = rs.texto(QStringLiteral("codigo"));
        c.nombre = rs.texto(QStringLiteral("nombre"));
        c.medida = rs.texto(QStringLiteral("medida"));
        // Each cost is the sum of two view columns: 120 and 30 give 150. setAllCosto repeats these
        // sums in SQL, so change both.
        c.CostoP = rs.numero(QStringLiteral("ipromedio")) + rs.numero(QStringLiteral("rpromedio"));
        c.CostoUEPS = rs.numero(QStringLiteral("iueps")) + rs.numero(QStringLiteral("rueps"));
        costos << c;
    }
    return costos;
}

void DAO_Costos::setCosto(const clsCosto& costo)
{
    Transaccion t(bd());
    // RETURNING hands back the new key, so the row read next and queued is exactly the one
    // inserted.
    Recordset nuevo =
        bd().Query(QStringLiteral("INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoPEPS, "
                                  "CostoUEPS) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING IdRegistro"),
                   {fechaNegocio(), texto(costo.codigo), texto(costo.nombre), texto(costo.medida),
                    costo.CostoP, costo.CostoPEPS, costo.CostoUEPS});
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM COSTOS WHERE IdRegistro = ?"), {nuevo.Fields(0)});
    DAO_Comunicaciones().setComunicacion(rs, kTablaCostos, QStringLiteral("A"),
                                         QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
    t.commit();
}

void DAO_Costos::setAllCosto()
{
    Transaccion t(bd());
    // CostoUEPS comes before CostoPEPS in this column list, so the literal 0 lands in CostoPEPS.
    bd().comando(
        QStringLiteral("INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS) "
                       "SELECT ?, codigo, nombre, medida, ipromedio + rpromedio, iueps + rueps, 0 "
                       "FROM CONSULTACOSTOS WHERE LENGTH(nombre) > 0 ORDER BY codigo"),
        {fechaNegocio()});
    // Has to follow the insert, since it queues rows already in the table.
    DAO_Comunicaciones().setAllCostos();
    t.commit();
}
