#pragma once

#include "purchases/ImpresionEgresos.h"

#include <QStringList>

// Takes the place of the purchase receipt printer: notes each receipt asked for, as
// "invoice/supplier".
class RecibosCompra : public ImpresionEgresos
{
public:
    void traslados(const QString&, const QString&, double) override {}
    void ReciboCompra(const QString& idFactura, int idTercero, bool) override
    {
        recibos << QString("%1/%2").arg(idFactura).arg(idTercero);
    }
    QStringList recibos;
};
