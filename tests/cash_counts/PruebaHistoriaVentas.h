#pragma once

#include "settings/VariablesGlobales.h"
#include "support/PruebaEstacion.h"

// Two closed days (14 and 15 March 2024) of sales history, one row of every kind the closing
// report reads: a courtesy and a remission, sales, sales classes, categories and areas with their
// discounts and taxes, purchases, suppliers, transfers, discounts, payments, taxes received and
// the cash lines with each day's opening and closing balance.
class PruebaHistoriaVentas : public PruebaEstacion
{
protected:
    // The station is given the day after the later seeded day, so both days of history lie before
    // it.
    PruebaHistoriaVentas() : PruebaEstacion(QStringLiteral("2024-03-16")) {}

    // The parameters take item before subTotal, while the INSERT lists SubTotal before Item. In a
    // call ending in "68, 75900", 68 is the Item and 75.900 the SubTotal.
    void rvent(const QString& concepto, const QString& nombre, double cantidad, double valor,
               const QString& fecha, const QString& codigo = QString(), double item = 1, double subTotal = 0)
    {
        // An empty codigo is bound as NULL rather than as empty text.
        conn().comando(
            QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, "
                           "Codigo, Item) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {concepto, nombre, cantidad, valor, subTotal, fecha, codigo.isEmpty() ? QVariant() : codigo,
             item});
    }

    // Signs matter to whoever adds a row: units sold are below zero with a positive value (-3 for
    // 81.000), while the transfer and the supplier payment carry a negative value. The closing
    // balance of the 14th, 150.000, is the opening balance of the 15th, so change the two
    // together.
    void sembrarHistoria()
    {
        const QString d14 = QStringLiteral("2024-03-14");
        const QString d15 = QStringLiteral("2024-03-15");
        rvent("Cortesia", "Limonada", -1, 0, d14, "P02", 0);
        rvent("Remision", "Bandeja Paisa", -1, 0, d15, "P01", 4);
        rvent("Ventas", "Bandeja Paisa", -3, 81000, d15, "P01");
        rvent("Ventas", "Limonada", -2, 16200, d14, "P02");
        rvent("Clasificacion Ventas", "Ventas A La Mesa", 2, 97200, d15, QString(), 47.2);
        rvent("Ventas por Categoria", "Platos", -3, 81000, d15, QString(), 203);
        rvent("Descuento por Categoria", "Platos", 3, -900, d15, QString(), 68, 75900);
        rvent("Impuesto por Categoria 8", "Platos", 3, 6000, d15, QString(), 68, 75000);
        rvent("Ventas por Area de Preparacion", "Cocina", -3, 81000, d15, QString(), 202);
        rvent("Descuento por Area", "Cocina", 2, -500, d15, QString(), 67, 81500);
        rvent("Impuestos por Area 8", "Cocina", 2, 6000, d15, QString(), 67, 75000);
        rvent("Compras y Gastos", "Papa Pastusa", 10, 30000, d15, "INS00001");
        rvent("Compras y Gastos", "ComprasGastos Total", 1, 30000, d15, "X");
        rvent("Egresos Terceros", "Factura 88", 1, 29250, d15, QString(), 201);
        rvent("Traslado Efectivo", "Consignacion banco", 1, -80000, d15);
        rvent("Descuentos en Ventas", "Tarjeta", 1, 4800, d15);
        rvent("Pago Proveedores", "Abono Proveedor Andino", 1, -40000, d15);
        rvent("Valor recibido ventas", "Efectivo", 1, -62100, d15);
        rvent("Impuestos Recibidos", "8", 5, 9600, d15, QString(), 47.1);
        rvent("Ocupacion", "Comensales Hoy", 12, 0, d15, QString(), 98);
        rvent("Efectivo", "Saldo Inicial", 1, 100000, d14);
        rvent("Efectivo", "Nuevo Saldo", 1, 150000, d14);
        rvent("Efectivo", "Saldo Inicial", 1, 150000, d15);
        rvent("Efectivo", "Total Ingresos", 1, 62100, d15);
        rvent("Efectivo", "Nuevo Saldo", 1, 175000, d15);
    }

    static void todosLosInformes(bool activos)
    {
        // The list holds addresses because the assignment must reach the globals themselves. The
        // earlier values are not kept, so a setting stays as written here until something sets it
        // again.
        for (bool* s : {&ImprimirConsolidadoCierreProductos, &ImprimirConsolidadoCierreMesa,
                        &ImprimirConsolidadoCierreCategorias, &ImprimirConsolidadoCierreCategoriasDescuentos,
                        &ImprimirConsolidadoCierreCategoriasImpuestos, &ImprimirConsolidadoCierreNegocio,
                        &ImprimirConsolidadoCierreNegocioDescuentos,
                        &ImprimirConsolidadoCierreNegocioImpuestos, &ImprimirConsolidadoCierreCompras,
                        &ImprimirConsolidadoComprasProveedores, &ImprimirConsolidadoCierreTraslados,
                        &ImprimirConsolidadoCierreTerceros, &ImprimirConsolidadoCierreMedios})
            *s = activos;
    }
};
