/*
 * Shared fixture for voucher tests: its insert helpers write rows through conn(), and its readers
 * turn query results into ordered text, so a test can compare a whole result with one list. The
 * business day is fixed twice, in the text given to the base constructor and in the global
 * FechaSistemaDia, and the two must agree. Helper defaults are chosen around that day, so a test
 * spells out only what it varies.
 */
#pragma once

#include "foundation/db/Recordset.h"
#include "settings/VariablesGlobales.h"
#include "support/PruebaEstacion.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// History rows and running-account rows written straight into their tables, with the business date
// 5 March 2016, and the voucher lines read back as text.
class PruebaComprobante : public PruebaEstacion
{
protected:
    PruebaComprobante() : PruebaEstacion(QStringLiteral("2016-03-05")) {}

    void SetUp() override
    {
        PruebaEstacion::SetUp();
        // Assigned after the base SetUp, so nothing done there can leave another day in the
        // global.
        FechaSistemaDia = QDate(2016, 3, 5);
    }

    // hora is a QVariant so that a test can store a row with no time.
    void rvent(const QString& concepto, const QString& producto, double valor,
               const QString& fecha = QStringLiteral("2016-03-05"),
               const QVariant& hora = QStringLiteral("21:40:12"))
    {
        conn().comando(
            "INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha, Hora) VALUES (?, ?, ?, ?, ?)",
            {concepto, producto, valor, fecha, hora});
    }

    // Unlike the other two helpers, the default date is 4 March, the day before the business date.
    void congen(const QString& concepto, const QString& producto, double valor, double impvr,
                const QString& cuenta, const QString& fecha = QStringLiteral("2016-03-04"),
                const QString& especie = QStringLiteral("Efectivo"))
    {
        conn().comando("INSERT INTO CONGEN (Concepto, NombreProducto, Valor, ImpVr, CodigoC, Fecha, Hora, Especie) "
                       "VALUES (?, ?, ?, ?, ?, ?, '18:00:00', ?)",
                       {concepto, producto, valor, impvr, cuenta, fecha, especie});
    }

    // proveedor, nombre and codigo accept a null QVariant; codigo is 0 unless given.
    void cxpg(const QVariant& proveedor, const QVariant& nombre, double valor, const QString& concepto,
              const QString& tipo, const QVariant& codigo = 0,
              const QString& fecha = QStringLiteral("2016-03-05"))
    {
        conn().comando(
            "INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Concepto, IdProducto, Codigo, Fecha, Hora) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, '10:15.30')",
            {proveedor, nombre, valor, concepto, tipo, codigo, fecha});
    }

    // Every voucher line in the order written: number|date|account|name|debit|credit|concept.
    QStringList lineas()
    {
        QStringList r;
        Recordset rs =
            conn().Query("SELECT NumeroComp, Fecha, Codigo, Nombre, Debito, Credito, Concepto FROM Konta "
                         "ORDER BY IdKonta");
        for (; !rs.Eof(); rs.MoveNext()) {
            // Keeps NULL apart from zero: a missing amount reads "null", a stored zero "0.00", and
            // 1500 "1500.00".
            auto monto = [&](const char* campo) {
                const QVariant v = rs.Fields(campo);
                return v.isNull() ? QStringLiteral("null") : QString::number(v.toDouble(), 'f', 2);
            };
            r << QStringList{rs.texto("NumeroComp"), rs.texto("Fecha"), rs.texto("Codigo"),
                             rs.texto("Nombre"),     monto("Debito"),   monto("Credito"),
                             rs.texto("Concepto")}
                     .join('|');
        }
        return r;
    }

    // One column of a table, in key order.
    QStringList columna(const QString& tabla, const QString& campo, const QString& clave)
    {
        QStringList r;
        // Table and column names cannot be bound with ?, so they go into the statement text; clave
        // decides the order the expected list must follow.
        for (Recordset rs = conn().Query(QString("SELECT %1 FROM %2 ORDER BY %3").arg(campo, tabla, clave));
             !rs.Eof(); rs.MoveNext())
            r << rs.texto(campo);
        return r;
    }
};
