/*
 * Prepares the sales history that the statistics tests read. SetUp only fixes the station and its
 * day; a test then calls one of the two seeding methods, which write their history rows through
 * rvent with dates mostly from marzo. Signs matter to whoever adds rows: money received, discounts
 * and purchases go in negative, sales positive.
 */
#pragma once

#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "support/PruebaEstacion.h"

#include <QDate>

// A station on 15 March 2016 whose sales history holds March 2016 closed day by day: 20 days with
// gross and net sales paid in "Efectivo" and "Tarjeta", tips every day but the 5th, occupancy
// every day but the 7th, a discount on the 3rd; products of the groups 110, 120 and 130.
class PruebaEstadisticas : public PruebaEstacion
{
protected:
    PruebaEstadisticas() : PruebaEstacion(QStringLiteral("2016-03-15")) {}

    void SetUp() override
    {
        PruebaEstacion::SetUp();
        // Set after the base SetUp, so this date stands whatever that one left in the global.
        FechaSistemaDia = QDate(2016, 3, 15);
    }

    void rvent(const QString& concepto, const QString& nombre, double valor, const QString& fecha,
               double cantidad = 0, const QString& codigo = QString())
    {
        // Values bind by position in the column order, where Cantidad comes before Valor, the
        // reverse of the parameters.
        conn().comando(QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Codigo) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {concepto, nombre, cantidad, valor, fecha, codigo});
    }

    // Month and day are padded with zeros, as in 2016-03-05; a day that March does not have gives
    // an empty string.
    static QString marzo(int dia) { return QDate(2016, 3, dia).toString(QStringLiteral("yyyy-MM-dd")); }

    // Day 1 grosses 3,456,789; day d otherwise 100,000 x d.
    void sembrarMediosPago()
    {
        for (int d = 1; d <= 20; ++d) {
            const double bruta = d == 1 ? 3456789.0 : 100000.0 * d;
            rvent(QStringLiteral("Venta Diaria"), QStringLiteral("Venta Diaria"), bruta, marzo(d));
            // Cash and card, 0.6 and 0.4, add up to the whole gross, so net sales equal gross
            // sales each day.
            rvent(QStringLiteral("Valor recibido ventas"), QStringLiteral("Efectivo"), -0.6 * bruta, marzo(d));
            rvent(QStringLiteral("Valor recibido ventas"), QStringLiteral("Tarjeta"), -0.4 * bruta, marzo(d));
            if (d != 5)
                rvent(QStringLiteral("Valor recibido propinas"), QStringLiteral("Efectivo"), -1000.0 * d, marzo(d));
            // Occupancy travels in Cantidad with Valor 0: day 8 has 18. Day 7 gets no row at all,
            // not a row with 0.
            if (d != 7)
                rvent(QStringLiteral("Ocupacion"), QStringLiteral("Ocupacion"), 0, marzo(d), 10 + d);
        }
        rvent(QStringLiteral("Descuentos en Ventas Diario"), QStringLiteral("Descuentos"), -5000, marzo(3));
        // Not part of the view: another concept, another month.
        rvent(QStringLiteral("Ventas"), QStringLiteral("Arroz"), 9999, marzo(4), 1, QStringLiteral("11001"));
        // The day right after March: a month range one day too long would add 777,000 to the
        // gross.
        rvent(QStringLiteral("Venta Diaria"), QStringLiteral("Venta Diaria"), 777000, QStringLiteral("2016-04-01"));
    }

    // PUAB is emptied first, so just these four codes exist. Rvent is not, so a second call in the
    // same test would double the figures.
    void sembrarProductos()
    {
        conn().comando(QStringLiteral("DELETE FROM PUAB"));
        for (const auto& [codigo, nombre] :
             QList<QPair<QString, QString>>{{"110", "Entradas"}, {"120", "Platos"}, {"130", "Bebidas"}, {"1101", "Sopas"}})
            conn().comando(QStringLiteral("INSERT INTO PUAB (Codigo, Nombre) VALUES (?, ?)"), {codigo, nombre});
        rvent(QStringLiteral("Ventas"), QStringLiteral("sopa del dia"), 12000, marzo(3), -1, QStringLiteral("11001"));
        rvent(QStringLiteral("Ventas"), QStringLiteral("sopa del dia"), 8000, marzo(17), -1, QStringLiteral("11001"));
        rvent(QStringLiteral("Ventas"), QStringLiteral("Bandeja"), 25000, marzo(3), -1, QStringLiteral("12005"));
        // Same product and day as the row above, so the view has to sum them: 50,000.
        rvent(QStringLiteral("Ventas"), QStringLiteral("Bandeja"), 25000, marzo(3), -1, QStringLiteral("12005"));
        rvent(QStringLiteral("Ventas"), QStringLiteral("Bandeja"), 30000, marzo(9), -1, QStringLiteral("12005"));
        rvent(QStringLiteral("Ventas"), QStringLiteral("Gaseosa"), 3000, marzo(9), -1, QStringLiteral("13002"));
        rvent(QStringLiteral("Compras y Gastos"), QStringLiteral("Papa"), -40000, marzo(2), 10, QStringLiteral("11050"));
    }
};
