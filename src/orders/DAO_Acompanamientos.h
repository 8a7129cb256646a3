#pragma once

#include "foundation/db/Recordset.h"
#include "orders/DatosCuenta.h"
#include "orders/RegistroAcompanamiento.h"
#include "orders/clsAcompanamientos.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The side dishes chosen for order lines (table Acompanamientos, tied to a line by its IdComanda),
// their kitchen-ticket selection, their turning into stock consumption, and the blocking of a side
// dish in the recipes. Stateless. Database errors reach the caller.
class DAO_Acompanamientos
{
public:
    // Records one side dish of an order line with its cost now and queues it (code 10, "A").
    void registrar(qint64 idComanda, qint64 codigoProducto, qint64 codigoAcompanamiento, double unidades);
    // The side dishes to print on a kitchen ticket: of lines marked "X" (or "C" when remote); for one
    // area only those made in that area for a line made in another. From index 0; one empty record
    // when there is none.
    QList<LineaComanda> getAcompanamientosComanda(const QString& idMesa, qint64 idFactura,
                                                  const QString& area, bool todasAreas, bool remoto);
    Recordset getAcompanamientosRs(qint64 idComanda);
    // The side dishes of each of the lines, by line id, in the order they were chosen, each as
    // rotulo() writes it; lines without side dishes are absent.
    QHash<qint64, QStringList> rotulosDe(const QList<qint64>& idsComanda);
    // A side dish as the kitchen and the order screen show it under its dish: "+ 1 PAPA FRITA".
    static QString rotulo(double cantidad, const QString& nombre);
    // From index 0; one empty record when the line has none.
    QList<RegistroAcompanamiento> getAcompanamientosLinea(qint64 idComanda);
    // Day close: every side dish of the day becomes consumption in the stock journal, expanded into
    // the ingredients of those that are prepared. One transaction. Side dishes of courtesy lines were
    // posted when the courtesy was given and are left out.
    void ConsolidarCierre();
    // The same for one line at once, without expansion (staff consumption and courtesies).
    void ConsolidaComanda(qint64 idComanda, const QString& palabraConcepto);
    // Units sold today, products and side dishes together, by name; one empty record when none.
    QList<LineaComanda> getVentasConAcompanamientos();
    // Every side dish offered by some recipe, with its blocked state.
    QList<clsAcompanamientos> getListaAgrupada();
    void setBloquearAcompanamiento(const QString& codigo);
    void setHabilitarAcompanamiento(const QString& codigo);
};
