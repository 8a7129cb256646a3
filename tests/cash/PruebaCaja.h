/*
 * Gives the cash tests a known date, hour, user and set of rows, and the helpers to change them.
 * Sales and payments go to Comandas, outflows to COMANCYG, and the balance under test comes from
 * both. diaVacio has to come before the seeding helpers, because it deletes what they insert.
 */
#pragma once

#include "foundation/base/Reloj.h"
#include "settings/VariablesGlobales.h"
#include "support/DerechosPrueba.h"
#include "support/DiaVentasPrueba.h"
#include "support/MessageRecorder.h"
#include "users/clsUsuario.h"

#include <QStringList>

// The cash register's tests: the one-day fixture (or an empty day) of 15 March 2024 at 22:00, a
// cashier with the rights the test grants, and the messages recorded.
class PruebaCaja : public DiaVentasPrueba
{
protected:
    void SetUp() override
    {
        // The base goes first, so the date, clock and user set below are the ones the test sees.
        DiaVentasPrueba::SetUp();
        FechaSistemaDia = QDate(2024, 3, 15);
        NombreEstablecimiento = QStringLiteral("Brivanta Demo");
        Regimen = QStringLiteral("Comun");
        Reloj::fijar(QDateTime(FechaSistemaDia, QTime(22, 0, 0)));
        // Grants all three rights; a test that needs fewer calls usuario again.
        usuario(QStringLiteral("ANA CAJERA"), {"Consultar Saldo Caja", "Consultar Valor Propinas", "Cierre"});
    }
    void TearDown() override
    {
        // The user and the clock are global and outlive the fixture, so they are put back before
        // the base is torn down.
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        DiaVentasPrueba::TearDown();
    }

    // Starts from a fresh clsUsuario, so the rights of an earlier call never pile up with the new
    // ones.
    void usuario(const QString& nombre, const QStringList& derechos)
    {
        clsAccesoUsuario acceso;
        acceso.setFunciones(DerechosPrueba::funciones(derechos));
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre(nombre);
        UsuarioActual.setAcceso(acceso);
    }

    // Only the two control rows: the opening balance and the next invoice number.
    void diaVacio(double saldo = 0, qint64 siguienteFactura = 1)
    {
        // There is no date filter: both tables are emptied whole, including rows of other days.
        conn().comando(QStringLiteral("DELETE FROM Comandas"));
        conn().comando(QStringLiteral("DELETE FROM COMANCYG"));
        conn().comando(QStringLiteral("INSERT INTO Comandas (NombreProducto, Valor, Fecha, idFactura) "
                                      "VALUES ('Registro de Control', ?, ?, ?)"),
                       {saldo, dia(), siguienteFactura});
        conn().comando(QStringLiteral("INSERT INTO COMANCYG (NombreProducto, Valor, Fecha) "
                                      "VALUES ('Registro de Control', 0, ?)"),
                       {dia()});
    }

    // valor is stored positive, unlike a payment. detalle1 is the discount and detalle2 the
    // diners, both as text: 10000 with "1000" while pending shows as 9.000.
    void venta(double valor, const QString& estado, const QString& detalle1 = QString(),
               const QString& detalle2 = QString(), const QString& mesero = QStringLiteral("Ana"))
    {
        conn().comando(
            QStringLiteral("INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                           "Mesero, Estado, Concepto, Especie, Detalle1, Detalle2, idFactura) "
                           "VALUES ('5', 'Limonada', -1, ?, ?, '12:00:00', ?, ?, 'Ventas', "
                           "'Efectivo', ?, ?, 1)"),
            {valor, dia(), mesero, estado, detalle1, detalle2});
    }

    // A payment row, stored negative as the settlement writes it.
    void pago(const QString& nombre, double valor, const QString& especie,
              const QString& mesero = QStringLiteral("Ana"))
    {
        // Callers pass a positive amount and the sign is turned here: 9000 is stored as -9000.
        conn().comando(
            QStringLiteral("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Mesero, "
                           "Estado, Concepto, Especie, idFactura) "
                           "VALUES ('5', ?, ?, ?, '12:30:00', ?, 'Cancelado', 'Caja Recibido', ?, 1)"),
            {nombre, -valor, dia(), mesero, especie});
    }

    // Stores the sign it is given, so a transfer out of the drawer is passed as -20000 while a
    // purchase is passed as 7000.
    void salida(const QString& nombre, const QString& concepto, double valor, const QString& especie,
                const QString& mesero = QStringLiteral("Ana"))
    {
        conn().comando(
            QStringLiteral("INSERT INTO COMANCYG (NombreProducto, Concepto, Valor, Especie, Estado, "
                           "Fecha, Hora, Mesero, IdFactura) "
                           "VALUES (?, ?, ?, ?, 'Cancelado', ?, '12:40:00', ?, '1')"),
            {nombre, concepto, valor, especie, dia(), mesero});
    }

    int filas(const QString& tabla, const QString& donde = QStringLiteral("1 = 1"))
    {
        // Both texts are pasted into the SQL, so the caller writes the quotes around values. The
        // two-argument arg() replaces in one pass, so a "%1" inside the condition is left alone.
        return conn()
            .Query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, donde))
            .Fields(0)
            .toInt();
    }

    // GoogleTest builds a new fixture for each test, so the record starts empty every time.
    MessageRecorder mensajes;
};
