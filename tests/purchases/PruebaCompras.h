/*
 * Gives purchase tests a fixed business day, a known user and short helpers for looking into the
 * database. Derived tests inherit SetUp(), write rows with fila(), run the code they try out, then
 * read the result back through valor(), filas() or ultima(). The date, the user and the clock are
 * global state, so TearDown() puts back the user and the clock before the base class finishes.
 */
#pragma once

#include "support/FallaInsercion.h"
#include "foundation/db/Recordset.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DatosTercero.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/clsUsuario.h"

#include <QStringList>

// Outflow tests on the whole real schema (one control row in COMANCYG), with the business date
// 11/01/2025, a logged-in cashier and the clock pinned at 14:05:33 of that date.
class PruebaCompras : public PruebaEstacion
{
protected:
    PruebaCompras() : PruebaEstacion(QStringLiteral("2025-01-11")) {}
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        // The same day is written in the constructor, here, in hora() and as the default date of
        // fila(); change them together or rows and clock fall on different days.
        FechaSistemaDia = QDate(2025, 1, 11);
        hora("14:05:33");
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre("ANA CAJERA");
    }
    void TearDown() override
    {
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }
    void hora(const char* h)
    {
        Reloj::fijar(QDateTime(QDate(2025, 1, 11), QTime::fromString(h, "HH:mm:ss")));
    }
    QVariant valor(const QString& sql, const QVariantList& p = {})
    {
        Recordset rs = conn().Query(sql, p);
        // No row gives an invalid QVariant, which toInt() reads as 0.
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }
    int filas(const QString& tabla, const QString& donde = "1 = 1")
    {
        // Both texts go into the SQL as they are, so quoting is up to the caller.
        return valor(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, donde)).toInt();
    }
    Recordset ultima() { return conn().Query("SELECT * FROM COMANCYG ORDER BY IdComanda DESC LIMIT 1"); }
    // A row written directly, as other writers (the settlement, the ledger) leave them.
    void fila(const QString& nombre, const QString& concepto, double v, const QString& especie = "Efectivo",
              const QString& factura = "0", const QString& h = "10:00:00", const QString& detalle = "",
              const QString& tabla = "COMANCYG", const QString& fecha = "2025-01-11")
    {
        // v is bound twice, to Valor and to Imp, while ImpVr stays 0: the row carries no tax.
        conn().comando(
            QString("INSERT INTO %1 (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
                    "Especie, Estado, IdFactura, Concepto, Detalle, Imp, ImpVr, ImpX, Tercero) "
                    "VALUES ('87', ?, 1, ?, ?, ?, 'X', ?, 'Cancelado', ?, ?, ?, ?, 0, '0', '0')")
                .arg(tabla),
            {nombre, v, fecha, h, especie, factura, concepto, detalle, v});
    }
    // Inserts into the table fail for rows that meet the condition (on NEW).
    void fallarInsercion(const QString& tabla, const QString& condicion)
    {
        provocarFallaInsercion(conn(), tabla, condicion);
    }
    void quitarFalla(const QString& tabla)
    {
        if (conn().motor() == MotorBD::SQLite) {
            conn().comando("DROP TRIGGER falla");
            return;
        }
        // Here the trigger is dropped by table, and before its function, because the function
        // cannot go while a trigger depends on it.
        conn().comando(QString("DROP TRIGGER falla ON %1").arg(tabla));
        conn().comando("DROP FUNCTION falla()");
    }
    DatosTercero proveedor(int id, double sangre = 0.0)
    {
        DatosTercero t;
        t.idTercero = id;
        t.nombre = "PROVEEDOR";
        t.Sangre = sangre;
        return t;
    }
};
