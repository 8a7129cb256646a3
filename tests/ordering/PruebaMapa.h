#pragma once

#include "ordering/DAO_Mesas.h"
#include "ordering/DAO_Zonas.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"

#include <QStringList>

// Tests of the table map on the whole real schema, with helpers to write a stored map and pending
// order lines directly.
class PruebaMapa : public PruebaEstacion
{
protected:
    PruebaMapa() : PruebaEstacion(QStringLiteral("2025-03-07")) {}

    void zona(const QString& id, const QString& nombre)
    {
        conn().comando("INSERT INTO ZONAS (id, nombre) VALUES (?, ?)", {id, nombre});
    }
    void mesa(const QString& id, int zona, double x, double y, const QVariant& ancho, const QVariant& alto)
    {
        conn().comando("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) VALUES (?, ?, ?, ?, ?, ?)",
                       {id, zona, x, y, ancho, alto});
    }
    void pendiente(const QString& idMesa, const QString& estado = "Pendiente")
    {
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
                       "Concepto) VALUES (?, 'SOPA', -1, 1000, ?, '12:00:00', ?, 'Ventas')",
                       {idMesa, FechaSistema, estado});
    }
    // "id:nombre" of the stored zones and "idmesa@zona" of the stored tables, in stored order.
    QStringList zonasGuardadas()
    {
        QStringList r;
        for (const RegistroZona& z : DAO_Zonas().getZonas())
            r << z.id + ":" + z.nombre;
        return r;
    }
    QStringList mesasGuardadas()
    {
        QStringList r;
        for (const RegistroMesa& m : DAO_Mesas().getMesas())
            r << m.idmesa + "@" + QString::number(m.Zona);
        return r;
    }

    MessageRecorder mensajes;
};
