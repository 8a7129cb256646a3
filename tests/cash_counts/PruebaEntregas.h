#pragma once

#include "cash/PruebaCaja.h"
#include "cash_counts/panel/ConteoEfectivo.h"
#include "foundation/base/NumeroTexto.h"

#include <QPair>

// The cash counts on the cash register's day (15 March 2024 at 22:00), counted by ANA CAJERA, with
// the users who may or may not approve a handover: her own key 1019397, a waiter 1025555, a cashier
// 1037777 and a master 1048888.
class PruebaEntregas : public PruebaCaja
{
protected:
    void SetUp() override
    {
        PruebaCaja::SetUp();
        sembrarDia();
        usuarioPw(501, 101, "ANA CAJERA", "9397", "CAJERO");
        usuarioPw(502, 102, "BETO MESERO", "5555", "MESERO");
        usuarioPw(503, 103, "CARLOS CAJERO", "7777", "CAJERO");
        usuarioPw(504, 104, "DORA DUEÑA", "8888", "MAESTRO");
    }

    void usuarioPw(int idTercero, int codigo, const QString& nombre, const QString& pw, const QString& acceso)
    {
        conn().comando("INSERT INTO PW (IdEmpleado, idTercero, nombre, nick, acceso, labor, pw) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {codigo, idTercero, nombre, nombre.left(4), acceso, acceso, pw});
    }

    // A count of the (picture index, quantity typed) pairs, in that order.
    static ConteoEfectivo contar(const QList<QPair<int, QString>>& cantidades)
    {
        ConteoEfectivo c;
        for (const auto& [indice, cantidad] : cantidades) {
            c.seleccionar(indice);
            c.registrarCantidad(cantidad);
        }
        return c;
    }
    // Ten denominations, the 50 coin counted 0: 128.000 pesos.
    static ConteoEfectivo conteoCompleto()
    {
        return contar({{0, "1"},
                       {1, "2"},
                       {2, "1"},
                       {3, "3"},
                       {4, "2"},
                       {5, "5"},
                       {6, "4"},
                       {7, "5"},
                       {8, "10"},
                       {9, ""}});
    }

    // Each stored row as "Concepto|Cantidad|Valor|Aprueba", in order of entry.
    QStringList entregas()
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query("SELECT Concepto, Cantidad, Valor, Aprueba FROM EntrEfectivo ORDER BY id");
             !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("Concepto"), rs.texto("Cantidad"),
                             NumeroTexto::escribirSimple(rs.numero("Valor")), rs.texto("Aprueba")}
                     .join('|');
        return r;
    }
    double saldoInicial()
    {
        return conn()
            .Query("SELECT Valor FROM Comandas WHERE NombreProducto = 'Registro de Control'")
            .Fields(0)
            .toDouble();
    }
    int salidasEntrega() { return filas("COMUNICACIONES", "Tabla = 18 AND Servicio = 2"); }
    int correos() { return filas("COMUNICACIONES", "Tabla = 18 AND Servicio = 4"); }
};
