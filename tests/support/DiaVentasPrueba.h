#pragma once

#include "support/PruebaEstacion.h"

#include <QString>
#include <QVariantList>

// One open business day (15 March 2024) written straight into the day tables, for the tests of the
// cash, the close and the closed-day history:
//  - products: "Bandeja Paisa" (Platos, Cocina), "Limonada" (Bebidas, Bar), "Postre de la Casa" (no
//    category, Cocina), "D'Pasta" (Platos, no preparation area);
//  - invoice 101, table 5, paid in cash with a tip; invoice 102, counter account 1001, paid by card
//    with a tip, one line without area and one whose taxable base is not a number (null); invoice
//    103, table 7, paid part cash, part card, with a tip and a settled discount;
//  - a pending line of table 9 with a line discount (value below base plus tax);
//  - supplier 7's purchase paid part in cash (with its withholding) and part by card, under one
//    detail; an own-account expense; a cash transfer in and one out; a cash payment to supplier 7;
//  - the control rows of both tables, which the close keeps.
// Every line is taxed at the rate "8".
class DiaVentasPrueba : public PruebaEstacion
{
protected:
    DiaVentasPrueba() : PruebaEstacion(QStringLiteral("2024-03-15")) {}

    static QString dia() { return QStringLiteral("2024-03-15"); }

    void producto(const QString& codigo, const QString& nombre, const QString& categoria, const QString& area)
    {
        conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio) "
                                      "VALUES (?, ?, ?, ?)"),
                       {codigo, nombre, categoria, area});
    }

    // A sale line; `base` null for a base that is not a number.
    void linea(const QString& mesa, const QString& codigo, const QString& nombre, double cantidad,
               double valor, const QVariant& base, double impuesto, const QString& area, const QString& hora,
               qint64 factura, const QString& especie, const QString& estado = QStringLiteral("Cancelado"))
    {
        conn().comando(
            QStringLiteral("INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, "
                           "Hora, Mesero, Estado, Concepto, Especie, Negocio, BImp, ImpX, ImpVr, idFactura) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, 'Ana', ?, 'Ventas', ?, ?, ?, '8', ?, ?)"),
            {codigo, mesa, nombre, cantidad, valor, dia(), hora, estado, especie, area, base, impuesto,
             factura});
    }

    void recibido(const QString& mesa, const QString& nombre, double valor, const QString& especie,
                  const QString& hora, qint64 factura)
    {
        conn().comando(
            QStringLiteral(
                "INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Mesero, Estado, "
                "Concepto, Especie, Detalle, idFactura, Cantidad) "
                "VALUES (?, ?, ?, ?, ?, 'Ana', 'Cancelado', 'Caja Recibido', ?, ?, ?, 1)"),
            {mesa, nombre, -valor, dia(), hora, especie, especie, factura});
    }

    void egreso(const QString& mesa, const QString& nombre, const QString& concepto, double cantidad,
                double valor, double impuesto, const QString& especie, const QString& detalle,
                const QString& tercero, const QString& codigoC, const QString& hora,
                const QString& factura = QString())
    {
        conn().comando(
            QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                           "Mesero, Especie, Estado, IdFactura, Concepto, Detalle, ImpVr, Tercero, CodigoC) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'Ana', ?, 'Cancelado', ?, ?, ?, ?, ?, ?)"),
            {mesa, nombre, cantidad, valor, dia(), hora, especie, factura, concepto, detalle, impuesto,
             tercero, codigoC});
    }

    void sembrarDia()
    {
        conn().comando(QStringLiteral("DELETE FROM Comandas"));
        conn().comando(QStringLiteral("DELETE FROM COMANCYG"));
        producto("P01", "Bandeja Paisa", "Platos", "Cocina");
        producto("P02", "Limonada", "Bebidas", "Bar");
        producto("P03", "Postre de la Casa", "", "Cocina");
        producto("P04", "D'Pasta", "Platos", "");

        conn().comando(
            QStringLiteral("INSERT INTO Comandas (NombreProducto, Valor, Fecha, idFactura, IdProducto) "
                           "VALUES ('Registro de Control', 100000, ?, 104, 101)"),
            {dia()});
        linea("5", "P01", "Bandeja Paisa", -2, 54000, 50000, 4000, "Cocina", "12:10:00", 101, "Efectivo");
        linea("5", "P02", "Limonada", -1, 8100, 7500, 600, "Bar", "12:15:00", 101, "Efectivo");
        recibido("5", "Valor recibido ventas", 62100, "Efectivo", "12:50:00", 101);
        recibido("5", "Valor recibido propinas", 5000, "Efectivo", "12:50:00", 101);

        linea("1001", "P04", "D'Pasta", -1, 21600, 20000, 1600, "", "13:40:00", 102, "Tarjeta");
        linea("1001", "P03", "Postre de la Casa", -1, 10800, QVariant(), 800, "Cocina", "13:45:00", 102,
              "Tarjeta");
        recibido("1001", "Valor recibido ventas", 32400, "Tarjeta", "13:55:00", 102);
        recibido("1001", "Valor recibido propinas", 3000, "Tarjeta", "13:55:00", 102);

        linea("7", "P01", "Bandeja Paisa", -1, 27000, 25000, 2000, "Cocina", "20:05:00", 103,
              "Efectivo y Tarjeta");
        linea("7", "P02", "Limonada", -2, 16200, 15000, 1200, "Bar", "20:10:00", 103, "Efectivo y Tarjeta");
        recibido("7", "Valor recibido ventas", 22700, "Efectivo", "20:40:00", 103);
        recibido("7", "Valor recibido ventas", 20500, "Tarjeta", "20:40:00", 103);
        recibido("7", "Valor recibido propinas", 2000, "Efectivo", "20:40:00", 103);
        egreso("87", "Descuentos en Ventas", "Descuentos en Ventas", 1, 4800, 0, "Efectivo",
               "Fact N° 103 cliente", "0", "417501001", "20:39:00", "103");

        linea("9", "P02", "Limonada", -1, 7200, 7500, 600, "Bar", "21:30:00", 0, "", "Pendiente");

        conn().comando(QStringLiteral("INSERT INTO COMANCYG (NombreProducto, Valor, Fecha) "
                                      "VALUES ('Registro de Control', 0, ?)"),
                       {dia()});
        egreso("87", "Papa Pastusa", "Compras y Gastos", 10, 30000, 0, "Efectivo",
               "Factura 88 Proveedor Andino", "7", "620501001", "09:00:00");
        egreso("87", "RETENCION FUENTE", "Compras y Gastos", 1, -750, 0, "Efectivo",
               "Factura 88 Proveedor Andino", "7", "236540001", "09:00:00");
        egreso("87", "Limonada", "Compras y Gastos", 12, 24000, 3832, "Tarjeta",
               "Factura 88 Proveedor Andino", "7", "620501001", "09:05:00");
        egreso("87", "Servicio de Gas", "Compras y Gastos", 1, 45000, 0, "Efectivo", "Recibo gas", "0",
               "513525001", "10:00:00");
        egreso("87", "Traslado de caja principal", "Traslado Efectivo", 1, 50000, 0, "Efectivo", "Base", "0",
               "", "08:00:00");
        egreso("87", "Consignacion banco", "Traslado Efectivo", 1, -80000, 0, "Efectivo", "Consignacion", "0",
               "", "18:00:00");
        egreso("88", "Abono Proveedor Andino", "Pago Proveedores", 1, -40000, 0, "Efectivo",
               "Abono factura 80", "7", "220501001", "16:00:00");
    }
};
