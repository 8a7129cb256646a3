/*
 * Looks up unit conversions in the database on each call, with nothing cached. The two lookups
 * treat a missing row differently: conversion carries on with a factor of 1, while factor also
 * tries the opposite direction and returns nothing if that fails, so a caller can tell unrelated
 * units apart.
 */
#include "inventory/DAO_Conversion.h"

#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"

using namespace BaseInventario;

QStringList DAO_Conversion::ListaMedidaInsumosReceta()
{
    Recordset rs =
        bd().Query(QStringLiteral("SELECT Unidad FROM CONVERSION GROUP BY Unidad ORDER BY Unidad"));
    QStringList unidades;
    for (; !rs.Eof(); rs.MoveNext())
        unidades << rs.texto(QStringLiteral("Unidad"));
    // Gives callers a list with at least one element.
    if (unidades.isEmpty())
        unidades << QString();
    return unidades;
}

bool DAO_Conversion::registrar_conversion(const QString& unidad, double cantidad, const QString& medida)
{
    bd().comando(
        QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
        {texto(unidad), cantidad, texto(medida)});
    return true;
}

double DAO_Conversion::conversion(const QString& unidad, const QString& medida, double cantidad)
{
    Recordset rs =
        bd().Query(QStringLiteral("SELECT Cantidad FROM CONVERSION WHERE UPPER(Unidad) = UPPER(?) AND "
                                  "UPPER(Medida) = UPPER(?) ORDER BY IdConversion LIMIT 1"),
                   {texto(unidad), texto(medida)});
    // A missing row or an unreadable factor leaves the quantity unchanged, but a stored 0 is a
    // number and makes the result 0.
    const double factor = rs.Eof() ? 1.0 : numeroO(rs.Fields(0), 1.0);
    return cantidad * factor;
}

std::optional<double> DAO_Conversion::factor(const QString& desde, const QString& hacia)
{
    if (desde.trimmed().compare(hacia.trimmed(), Qt::CaseInsensitive) == 0)
        return 1.0;
    const QString sql = QStringLiteral("SELECT Cantidad FROM CONVERSION WHERE UPPER(Unidad) = UPPER(?) AND "
                                       "UPPER(Medida) = UPPER(?) ORDER BY IdConversion LIMIT 1");
    Recordset directo = bd().Query(sql, {texto(desde), texto(hacia)});
    if (!directo.Eof()) {
        const double f = numeroO(directo.Fields(0), 0.0);
        // A zero, negative or unreadable factor counts as no answer, and the search goes on to the
        // opposite row.
        if (f > 0)
            return f;
    }
    Recordset inverso = bd().Query(sql, {texto(hacia), texto(desde)});
    if (!inverso.Eof()) {
        const double f = numeroO(inverso.Fields(0), 0.0);
        // With a row saying one KILO holds 1000 GRAMOS, asking from GRAMOS to KILO gives 1 / 1000
        // = 0.001. The test above also rules out dividing by zero.
        if (f > 0)
            return 1.0 / f;
    }
    return std::nullopt;
}

QString DAO_Conversion::Fundamental(const QString& unidad)
{
    for (const QString& base : {QStringLiteral("GRAMOS"), QStringLiteral("CC")}) {
        if (!bd().Query(QStringLiteral(
                            "SELECT 1 FROM CONVERSION WHERE UPPER(Medida) = ? AND UPPER(Unidad) = UPPER(?)"),
                        {base, texto(unidad)})
                 .Eof())
            return base;
    }
    return QStringLiteral("UNIDAD");
}
