#pragma once

#include "foundation/db/Recordset.h"
#include "settings/ClasePago.h"
#include "support/DiaVentasPrueba.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// History rows of closed days written straight into CONGEN, on top of the one-day fixture.
class PruebaHistoria : public DiaVentasPrueba
{
protected:
    struct Fila {
        QString factura;
        QString mesa;
        QString fecha;
        QString concepto = QStringLiteral("Ventas");
        QString nombre;
        double cantidad = -1;
        double valor = 0;
        QString hora = QStringLiteral("12:00:00");
        QVariant bimp = QStringLiteral("0");
        QString impx;
        double impvr = 0;
        QString detalle;
        QString detalle1;
        QString detalle2;
        QString tercero;
        QString estado = QStringLiteral("Cancelado");
        QString mesero = QStringLiteral("Ana");
        QString usuario;
        // A payment's kind and medium code; none on rows stored without them.
        QVariant especie;
        QVariant codigo;
    };

    // The rows of a result, cells joined by "|"; the column names first when asked.
    static QStringList filas(Recordset rs, bool conTitulos = false)
    {
        QStringList r;
        if (conTitulos)
            r << rs.columnas().join('|');
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.columnas().size(); ++i)
                celdas << rs.Fields(i).toString();
            r << celdas.join('|');
        }
        return r;
    }

    void congen(const Fila& f)
    {
        conn().comando(
            QStringLiteral(
                "INSERT INTO CONGEN (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, "
                "Valor, Hora, BImp, ImpX, ImpVr, Detalle, Detalle1, Detalle2, Tercero, Estado, "
                "Mesero, Usuario, Especie, ok) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {f.factura, f.mesa, f.fecha, f.concepto, f.nombre, f.cantidad, f.valor, f.hora, f.bimp, f.impx,
             f.impvr, f.detalle, f.detalle1, f.detalle2, f.tercero, f.estado, f.mesero, f.usuario, f.especie,
             f.codigo});
    }

    // A sale line.
    void venta(const QString& factura, const QString& mesa, const QString& fecha, const QString& nombre,
               double valor, const QVariant& base, const QString& impx, double impvr,
               const QString& hora = "12:00:00")
    {
        Fila f;
        f.factura = factura;
        f.mesa = mesa;
        f.fecha = fecha;
        f.nombre = nombre;
        f.valor = valor;
        f.bimp = base;
        f.impx = impx;
        f.impvr = impvr;
        f.hora = hora;
        congen(f);
    }

    // A payment row: `nombre` "Valor recibido ventas" / "propinas", the medium in Detalle; given its
    // medium's code, with the code and the kind the settlement stores with it.
    void pago(const QString& factura, const QString& mesa, const QString& fecha, const QString& nombre,
              double valor, const QString& medio, const QString& hora = "12:30:00",
              const QString& cambio = QString(), const QString& entregado = QString(),
              std::optional<int> codigo = std::nullopt)
    {
        Fila f;
        f.factura = factura;
        f.mesa = mesa;
        f.fecha = fecha;
        f.concepto = QStringLiteral("Caja Recibido");
        f.nombre = nombre;
        f.cantidad = 0;
        f.valor = -valor;
        f.hora = hora;
        f.bimp = QVariant();
        f.detalle = medio;
        f.detalle1 = cambio;
        f.detalle2 = entregado;
        if (codigo) {
            f.especie = ClasePago::especie(*codigo);
            f.codigo = QString::number(*codigo);
        }
        congen(f);
    }
};
