#pragma once

#include "foundation/db/Recordset.h"
#include "inventory/RegistroInsumo.h"
#include "parties/DatosTercero.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The rules of "Historico cuentas cerradas": the settled movements of one party's running account
// within a range of days. Nothing is listed until a party has been chosen.
class HistoricoCxPgModelo
{
public:
    // Keeps the party of a search row (key first, name third) and answers the name to show.
    QString elegir(const QStringList& valores);
    int idTercero() const { return m_idTercero; }
    // fecha, concepto, VALORES, TIPO, fechapago of the party's "Cancelado" rows dated within the days,
    // both included, by date; no rows before a party is chosen.
    Recordset consultar(const QDate& desde, const QDate& hasta) const;
    // The workbook name of an export: "Historico de cuentas " and the name box's text.
    static QString nombreArchivo(const QString& textoNombre);

private:
    int m_idTercero = 0;
};

// The rules of "Compras por proveedor": the closed days' purchases of one item by every supplier,
// and everything one supplier sold, within a range of days.
class ComprasProveedorModelo
{
public:
    // Keeps the item of a search row (code first, name second) and answers the name to show. An
    // expense concept (code 0) is no item: the kept record stays empty.
    QString elegirInsumo(const QStringList& valores);
    // Keeps the party of a search row (key first) and answers its name.
    QString elegirProveedor(const QStringList& valores);
    const RegistroInsumo& insumo() const { return m_insumo; }
    const DatosTercero& proveedor() const { return m_proveedor; }

    // DETALLE, Precio, UNITARIO, idFactura, Fecha of the kept item's purchases; no rows without an item.
    Recordset porInsumo(const QDate& desde, const QDate& hasta) const;
    // NOMBREPRODUCTO, Precio, UNITARIO, idFactura, Fecha of the kept party's rows; no rows without one.
    Recordset porProveedor(const QDate& desde, const QDate& hasta) const;

private:
    RegistroInsumo m_insumo;
    DatosTercero m_proveedor;
};
