#pragma once

#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "orders/ImpresionComandas.h"

#include <QStringList>

// Keeps the order store's printouts as text lines. A kitchen ticket behaves as the real one does
// with the store: for each area of `areas` it reads the side dishes first, then claims the area's
// lines, and keeps the names of the lines it printed in `lineasImpresas`.
class ImpresionComandasGrabadora : public ImpresionComandas
{
public:
    ImpresionComandasGrabadora() { ImpresionComandas::vincular(this); }
    ~ImpresionComandasGrabadora() override { ImpresionComandas::vincular(nullptr); }

    void ComandaFactura(const QString& idMesa, const QString& mesero, qint64 idFactura, bool remoto) override
    {
        impresos << QStringLiteral("ComandaFactura %1|%2|%3|%4").arg(idMesa, mesero).arg(idFactura).arg(remoto ? 1 : 0);
        DAO_Comandas comandas;
        for (const QString& area : areas)
            DAO_Acompanamientos().getAcompanamientosComanda(idMesa, idFactura, area, false, remoto);
        for (const QString& area : areas) {
            const QList<LineaComanda> lineas = comandas.getLineasComanda(area, idMesa, idFactura, remoto);
            for (int i = 1; i < lineas.size(); ++i)
                lineasImpresas << lineas[i].NombreProducto;
        }
    }
    // Recorded when it prints, which the caller does only once the deletion committed.
    std::function<void()> EliminaComandaFactura(const QString& idMesa, const QString& mesero, qint64 idFactura,
                                                bool remoto) override
    {
        const QString texto = QStringLiteral("EliminaComandaFactura %1|%2|%3|%4")
                                  .arg(idMesa, mesero)
                                  .arg(idFactura)
                                  .arg(remoto ? 1 : 0);
        return [this, texto] { impresos << texto; };
    }
    void PreFactura(const QString& idMesa, double descuento, qint64 idCliente, bool domicilio, bool propina,
                    const QString& medioPago, bool cortesia, int cupones, int listaPrecio) override
    {
        documento(QStringLiteral("PreFactura"), idMesa, descuento, idCliente, domicilio, propina, medioPago, cortesia,
                  cupones, listaPrecio);
    }
    void FacturaRemision(const QString& idMesa, double descuento, qint64 idCliente, bool domicilio, bool propina,
                         const QString& medioPago, bool cortesia, int cupones, int listaPrecio) override
    {
        documento(QStringLiteral("FacturaRemision"), idMesa, descuento, idCliente, domicilio, propina, medioPago, cortesia,
                  cupones, listaPrecio);
    }
    void ValeCortesia(const QString& idMesa, const QString& concepto) override
    {
        impresos << QStringLiteral("ValeCortesia %1|%2").arg(idMesa, concepto);
    }
    void valeAnulacion(double cantidad, const QString& producto, const QString& idMesa, const QString& mesero,
                       const QString& horaPedido, const QString& area) override
    {
        impresos << QStringLiteral("valeAnulacion %1|%2|%3|%4|%5|%6")
                        .arg(cantidad)
                        .arg(producto, idMesa, mesero, horaPedido, area);
    }

    QStringList areas;
    QStringList impresos;
    QStringList lineasImpresas;

private:
    // A bill or a remission as one line: the call's name and its arguments in order.
    void documento(const QString& nombre, const QString& idMesa, double descuento, qint64 idCliente, bool domicilio,
                   bool propina, const QString& medioPago, bool cortesia, int cupones, int listaPrecio)
    {
        impresos << nombre + QStringLiteral(" %1|%2|%3|%4|%5|%6|%7|%8|%9")
                                 .arg(idMesa)
                                 .arg(descuento)
                                 .arg(idCliente)
                                 .arg(domicilio ? 1 : 0)
                                 .arg(propina ? 1 : 0)
                                 .arg(medioPago)
                                 .arg(cortesia ? 1 : 0)
                                 .arg(cupones)
                                 .arg(listaPrecio);
    }
};
