/*
 * Answers the start screen's questions from the database and holds the one pointer that decides
 * which object answers. Callers go through actual(), which hands out the bound object or, with
 * none bound, the built-in one.
 */
#include "users/ServiciosInicio.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/base/ModuleMsg.h"
#include "users/DAO_Program.h"

#include <cmath>

namespace
{
ServiciosInicio g_propios;
ServiciosInicio* g_actual = nullptr;
} // namespace

double ServiciosInicio::totalVentas()
{
    const Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT SUM(Valor) AS total FROM Comandas WHERE Concepto = 'Ventas'"));
    return rs.Eof() ? 0.0 : std::abs(rs.Fields(QStringLiteral("total")).toDouble());
}

int ServiciosInicio::cantidadProductosRegistrados()
{
    try {
        const Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT COUNT(*) AS n FROM PRODUCTOS WHERE NombreProducto <> '*'"));
        return rs.Eof() ? 0 : rs.Fields(QStringLiteral("n")).toInt();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(),
                                      QStringLiteral("Error dao_productos cantidad Productos Registrados"));
        return 0;
    }
}

void ServiciosInicio::setIngreso()
{
    DAO_Program().setIngreso();
}

ServiciosInicio& ServiciosInicio::actual()
{
    // Read on each call, so a binding made or removed by vincular takes effect from the next call.
    return g_actual ? *g_actual : g_propios;
}

void ServiciosInicio::vincular(ServiciosInicio* servicios)
{
    // Only the pointer is kept: the bound object must outlive its use, and nullptr has to be bound
    // before it is destroyed.
    g_actual = servicios;
}
