#pragma once

#include "closing/EstadoCierre.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/Recordset.h"
#include "support/DiaVentasPrueba.h"
#include "users/clsUsuario.h"

#include <QStringList>

#include <memory>

// The steps of the day close on the one-day fixture: business date 15 March 2024 (FechaSistemaDia
// too), the clock at 23:10:00 of that day, the cashier "ANA CAJERA" logged in, and a fresh close
// state for a final close by her.
class PruebaCierre : public DiaVentasPrueba
{
protected:
    void SetUp() override
    {
        DiaVentasPrueba::SetUp();
        FechaSistemaDia = QDate(2024, 3, 15);
        Reloj::fijar(QDateTime(FechaSistemaDia, QTime(23, 10, 0)));
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre(QStringLiteral("ANA CAJERA"));
        nuevoCierre(true);
    }
    void TearDown() override
    {
        estado.reset();
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        DiaVentasPrueba::TearDown();
    }

    void nuevoCierre(bool final)
    {
        estado = std::make_unique<EstadoCierre>(FechaSistemaDia, QStringLiteral("ANA CAJERA"), final);
    }

    void insumo(const QString& codigo, const QString& nombre)
    {
        conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre) VALUES (?, ?)"),
                       {codigo, nombre});
    }

    // The grid, one row a line, cells joined by "|" with trailing empty cells left out.
    QStringList grilla() const
    {
        QStringList r;
        for (int f = 0; f < estado->Grilla.rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < FlexMes::kColumnas; ++c)
                celdas << estado->Grilla.TextMatrix(f, c);
            while (!celdas.isEmpty() && celdas.last().isEmpty())
                celdas.removeLast();
            r << celdas.join('|');
        }
        return r;
    }

    static QString num(const QVariant& v)
    {
        return v.isNull() ? QStringLiteral("null") : QString::number(v.toDouble());
    }

    // Voucher lines in the order written: Codigo|Nombre|Debito|Credito|Tercero|Concepto.
    QStringList konta()
    {
        QStringList r;
        Recordset rs = conn().Query(QStringLiteral("SELECT * FROM Konta ORDER BY IdKonta"));
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("Codigo"),
                             rs.texto("Nombre"),
                             num(rs.Fields("Debito")),
                             num(rs.Fields("Credito")),
                             rs.Fields("Tercero").isNull() ? "null" : rs.texto("Tercero"),
                             rs.texto("Concepto")}
                     .join('|');
        return r;
    }

    // Sales-history rows by line number: Item|Concepto|NombreProducto|Cantidad|Valor|SubTotal|Codigo.
    QStringList rvent()
    {
        QStringList r;
        Recordset rs = conn().Query(QStringLiteral("SELECT * FROM Rvent ORDER BY Item, id"));
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringList{num(rs.Fields("Item")),     rs.texto("Concepto"),    rs.texto("NombreProducto"),
                             num(rs.Fields("Cantidad")), num(rs.Fields("Valor")), num(rs.Fields("SubTotal")),
                             rs.texto("Codigo")}
                     .join('|');
        return r;
    }

    int cuenta(const QString& sql) { return conn().Query(sql).Fields(0).toInt(); }

    std::unique_ptr<EstadoCierre> estado;
};
