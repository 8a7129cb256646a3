#pragma once

#include "foundation/db/Recordset.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/clsUsuario.h"

#include <QStringList>

// Data tests of the order store on the whole real schema (the control row seeded), with the business
// date 2025-03-07, a logged-in cashier and the clock pinned at 14:05:33 of that date.
class PruebaPedidos : public PruebaEstacion
{
protected:
    PruebaPedidos() : PruebaEstacion(QStringLiteral("2025-03-07")) {}
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        FechaSistemaDia = QDate(2025, 3, 7);
        Reloj::fijar(QDateTime(FechaSistemaDia, QTime(14, 5, 33)));
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre("ANA CAJERA");
        conn().comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
                       {FechaSistema});
    }
    void TearDown() override
    {
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }

    // Sets columns of the control row.
    void control(const QString& asignaciones, const QVariantList& valores = {})
    {
        conn().comando(
            "UPDATE Comandas SET " + asignaciones + " WHERE NombreProducto = 'Registro de Control'", valores);
    }

    // An order line of an account; returns its IdComanda.
    int linea(const QString& mesa, const QString& producto, double cantidad, double valor, qint64 factura = 0,
              const QString& estado = "Pendiente", const QString& codigo = "101")
    {
        return conn()
            .Query("INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                   "Estado, Concepto, idFactura) VALUES (?, ?, ?, ?, ?, ?, '12:00:00', ?, 'Ventas', ?) "
                   "RETURNING IdComanda",
                   {codigo, mesa, producto, -cantidad, valor, FechaSistema, estado, factura})
            .Fields(0)
            .toInt();
    }

    QVariant valor(const QString& sql, const QVariantList& p = {}) { return conn().Query(sql, p).Fields(0); }
    int cuenta(const QString& sql, const QVariantList& p = {}) { return valor(sql, p).toInt(); }

    MessageRecorder mensajes;
};
