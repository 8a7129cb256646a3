/*
 * Reads and rewrites the stored table map and finds the dining tables with pending order lines.
 * Saving a map deletes the zones and tables and inserts the given ones inside one transaction.
 * Reading replaces numbers that do not parse, so one bad cell does not lose its table. Both
 * readers return at least one element, so a caller must look at its id before treating it as a
 * table.
 */
#include "ordering/DAO_Mesas.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/DAO_Zonas.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kTamanoPorDefecto = 1000.0;

// A size that is missing, not a number or not a positive whole twip would draw no table.
double tamano(const QVariant& valor)
{
    bool ok = false;
    const double v = valor.isNull() ? 0.0 : valor.toString().trimmed().toDouble(&ok);
    if (!ok || std::round(v) <= 0.0)
        return kTamanoPorDefecto;
    return v;
}

double numero(const QVariant& valor)
{
    bool ok = false;
    const double v = valor.toString().trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

void DAO_Mesas::LipiarMesas()
{
    ConexionBD->comando(QStringLiteral("DELETE FROM MESAS"));
}

void DAO_Mesas::RegistrarMesa(const RegistroMesa& mesa)
{
    // Orden is not among the columns written here, although getMesas sorts by it, so its value is
    // left to the database.
    ConexionBD->comando(
        QStringLiteral("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, Alto, ancho) VALUES (?, ?, ?, ?, ?, ?)"),
        {mesa.idmesa, mesa.Zona, mesa.posicionX, mesa.posicionY, mesa.Alto, mesa.ancho});
}

QList<RegistroMesa> DAO_Mesas::getMesas()
{
    QList<RegistroMesa> mesas;
    for (Recordset rs = ConexionBD->Query(QStringLiteral(
             "SELECT idmesa, Zona, posicionX, posicionY, Alto, ancho FROM MESAS ORDER BY Orden"));
         !rs.Eof(); rs.MoveNext()) {
        RegistroMesa m;
        m.idmesa = rs.texto(QStringLiteral("idmesa"));
        m.Zona = static_cast<qint16>(numero(rs.Fields(QStringLiteral("Zona"))));
        m.posicionX = numero(rs.Fields(QStringLiteral("posicionX")));
        m.posicionY = numero(rs.Fields(QStringLiteral("posicionY")));
        m.Alto = tamano(rs.Fields(QStringLiteral("Alto")));
        m.ancho = tamano(rs.Fields(QStringLiteral("ancho")));
        m.Activa = true;
        mesas << m;
    }
    if (mesas.isEmpty())
        mesas << RegistroMesa();
    return mesas;
}

QList<RegistroMesa> DAO_Mesas::getMesasOcupadas()
{
    QStringList ids;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT idmesa FROM comandas WHERE Estado = 'Pendiente' GROUP BY idmesa"));
         !rs.Eof(); rs.MoveNext()) {
        const QString id = rs.texto(QStringLiteral("idmesa"));
        if (!id.isEmpty() && Utilidades::TipoMesa(id) == 1)
            ids << id;
    }
    // Sorted here so that both engines give the same plain text order, whatever their collation.
    std::sort(ids.begin(), ids.end());
    QList<RegistroMesa> mesas;
    for (const QString& id : ids) {
        RegistroMesa m;
        m.idmesa = id;
        mesas << m;
    }
    if (mesas.isEmpty())
        mesas << RegistroMesa();
    return mesas;
}

void DAO_Mesas::ReemplazarMapa(const QList<RegistroZona>& zonas, const QList<RegistroMesa>& mesas)
{
    ConexionBD->enTransaccion([&] {
        DAO_Zonas dz;
        dz.LimpiarZonas();
        LipiarMesas();
        for (const RegistroZona& z : zonas)
            dz.RegistrarZona(z);
        // Inactive tables are left out; since the old rows are already deleted, they leave the
        // stored map.
        for (const RegistroMesa& m : mesas)
            if (m.Activa)
                RegistrarMesa(m);
    });
}
