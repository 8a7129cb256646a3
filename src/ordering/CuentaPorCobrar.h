#pragma once

#include "orders/DatosCuenta.h"
#include "orders/clsAcompanamientos.h"
#include "orders/clsComandas.h"

#include <QList>
#include <QString>

#include <optional>

// The open account the order screen hands to the payment panel, as plain values: the panel needs
// nothing else of the screen. `pedido` carries the stored ids of the lines the screen loaded (0 for
// lines not saved yet), so that the settlement's save notices when another station changed them.
struct CuentaPorCobrar {
    QString mesa; // a table's caption, "MOSTRADOR", or a counter or delivery account number
    qint64 idTercero = 0;
    qint64 idRecomendador = 0;
    double valorDescuento = 0.0;
    double porcentajeDescuento = 0.0;
    QList<clsComandas> pedido;
    // The open lines as the screen loaded them; nothing when it did not load them from the store.
    std::optional<QList<LineaComanda>> cargadas;
    QList<clsAcompanamientos> adicionales;
    double valorCuenta = 0.0;  // value of the account after its discount, without tip
    double valorPropina = 0.0; // tip the screen proposes (the delivery charge on delivery accounts)
};
