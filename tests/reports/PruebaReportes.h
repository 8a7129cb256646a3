#pragma once

#include "orders/PruebaPedidos.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <QList>
#include <QStringList>

#include <utility>

// Printed reports of the open day on the whole real schema (business date 2025-03-07, clock pinned
// at 14:05:33, cashier "ANA CAJERA" / "ana"), printed on the recorder of the invoice printer "Caja".
// The settings table starts empty, so the establishment header is its rule and its date line.
class PruebaReportes : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        conn().comando("DELETE FROM XX0100");
        ImprimirFacturaEn = "Caja";
        UsuarioActual.setNick("ana");
    }
    void TearDown() override
    {
        ObjetoImpresora::global().reiniciar();
        PruebaPedidos::TearDown();
    }

    // The documents sent to a printer, each as fixed-column text.
    QList<QStringList> documentos() const
    {
        QList<QStringList> r;
        for (const auto& d : fabrica.impresos())
            r.append(textoImpreso(*d.impresora));
        return r;
    }
    QStringList documentoUnico() const
    {
        const QList<QStringList> d = documentos();
        EXPECT_EQ(d.size(), 1);
        return d.value(0);
    }

    // A printed row: each text starting at its column (from 1).
    static QString enColumnas(const QList<std::pair<int, QString>>& piezas)
    {
        QString r;
        for (const auto& [columna, texto] : piezas) {
            if (r.size() < columna - 1)
                r += QString(columna - 1 - r.size(), ' ');
            r = r.left(columna - 1) + texto;
        }
        return r;
    }
    // A label and an amount ending on column 39.
    static QString valor(const QString& etiqueta, const QString& monto)
    {
        return enColumnas({{1, etiqueta}, {40 - static_cast<int>(monto.size()), monto}});
    }
    static QString regla() { return QString(35, '='); }

    // A settings row (the header prints the rows marked visible).
    void fila(const QString& nombre, const QVariant& descripcion, const QVariant& vr = QVariant(),
              const QVariant& vr2 = QVariant(), int visible = 0)
    {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, visible) VALUES (?, ?, ?, ?, ?)",
                       {nombre, descripcion, vr, vr2, visible});
    }
    void producto(const QString& codigo, const QString& nombre, const QString& categoria = "PLATOS")
    {
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) VALUES (?, ?, ?, 0)",
            {codigo, nombre, categoria});
    }
    // Money received for an invoice ("Valor recibido ventas", "... propinas", "... domicilio"), stored
    // negative; a medium other than "Efectivo" is a card.
    void recibido(const QString& nombre, const QString& medio, double monto, const QString& hora,
                  qint64 factura)
    {
        conn().comando(
            "INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, Especie, "
            "Detalle, idFactura) VALUES ('12', ?, ?, ?, ?, 'Cancelado', 'Caja Recibido', ?, ?, ?)",
            {nombre, -monto, FechaSistema, hora, medio == "Efectivo" ? "Efectivo" : "Tarjeta", medio,
             factura});
    }
    // A row of the day's outflows.
    void salida(const QString& concepto, const QString& nombre, const QString& especie, double cantidad,
                double monto, const QString& hora = "10:00:00", const QString& idFactura = "F-1")
    {
        conn().comando(
            "INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Especie, Concepto, "
            "IdFactura) VALUES (?, ?, ?, ?, ?, 'Cancelado', ?, ?, ?)",
            {nombre, cantidad, monto, FechaSistema, hora, especie, concepto, idFactura});
    }

    // A day with cash and card sales, a pending sale, a cash tip, purchases (one worth 0), a transfer,
    // a discount and a supplier payment made just after midnight. Opening balance 100.000.
    void diaDeTrabajo()
    {
        control("Valor = 100000");
        producto("101", "SOPA DE POLLO CON ARROZ");
        producto("102", "JUGO", "BEBIDAS");
        const int sopa = linea("12", "SOPA DE POLLO CON ARROZ", 2, 24000, 7, "Cancelado", "101");
        conn().comando("UPDATE Comandas SET ImpX = '19%', ImpVr = 3832, BImp = 20168 WHERE IdComanda = ?",
                       {sopa});
        linea("15", "JUGO", 2, 10000, 8, "Cancelado", "102");
        linea("14", "JUGO", 1, 5000, 0, "Pendiente", "102");
        recibido("Valor recibido ventas", "Efectivo", 24000, "12:30:00", 7);
        recibido("Valor recibido propinas", "Efectivo", 2000, "12:30:00", 7);
        recibido("Valor recibido ventas", "Visa", 10000, "13:00:00", 8);
        salida("Compras y Gastos", "ARROZ", "Efectivo", 3, 15000);
        salida("Compras y Gastos", "HIELO", "Efectivo", 2, 0);
        salida("Compras y Gastos", "SERVILLETAS", "Tarjeta", 1, 4000);
        salida("Traslado Efectivo", "Traslado", "Efectivo", 1, 5000);
        salida("Descuentos en Ventas", "Descuentos en Ventas", "Efectivo", 1, 1000, "12:30:00", "7");
        salida("Pago Proveedores", "Pago", "Efectivo", 1, -7000, "00:00:30");
    }

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    imprimir impresion;
};
