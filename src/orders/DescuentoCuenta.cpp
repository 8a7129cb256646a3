/*
 * Keeps an account's discount as one percent row per pending sales line, finding those lines
 * through a shared subquery on the table id. Giving a discount deletes the old rows first, so a
 * new percent replaces the earlier one.
 */
#include "orders/DescuentoCuenta.h"

#include "foundation/db/clsConnAdmin.h"

namespace
{

// Holds one placeholder, the table id, which every statement embedding it must bind.
const QString kLineasPendientes = QStringLiteral(
    "SELECT IdComanda FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente' AND Concepto = 'Ventas'");

} // namespace

namespace DescuentoCuenta
{

double porcentaje(const QString& idMesa)
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT MAX(Porcentaje) AS Porcentaje FROM DescuentosCuenta "
                                         "WHERE IdComanda IN (") +
                              kLineasPendientes + QStringLiteral(")"),
                          {idMesa});
    return rs.Eof() ? 0.0 : rs.numero(QStringLiteral("Porcentaje"));
}

void quitar(const QString& idMesa)
{
    ConexionBD->comando(QStringLiteral("DELETE FROM DescuentosCuenta WHERE IdComanda IN (") +
                            kLineasPendientes + QStringLiteral(")"),
                        {idMesa});
}

int dar(const QString& idMesa, double porcentaje)
{
    int lineas = 0;
    ConexionBD->enTransaccion([&] {
        quitar(idMesa);
        // Zero or a negative percent ends after the deletion, with the count still 0. The cast
        // types the parameter, since a bare placeholder in a select list has no column to take its
        // type from.
        if (porcentaje > 0.0)
            lineas = ConexionBD->comando(
                QStringLiteral(
                    "INSERT INTO DescuentosCuenta (IdComanda, Porcentaje) "
                    "SELECT IdComanda, CAST(? AS DOUBLE PRECISION) FROM Comandas WHERE idMesa = ? AND "
                    "Estado = 'Pendiente' AND Concepto = 'Ventas'"),
                {porcentaje, idMesa});
    });
    return lineas;
}

} // namespace DescuentoCuenta
