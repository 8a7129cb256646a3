#pragma once

#include "foundation/db/Recordset.h"
#include "parties/DatosTercero.h"

#include <QString>
#include <QStringList>

// The rules of "CUENTAS PENDIENTES A PROVEEDORES": the suppliers owed for purchases on credit, the
// pending invoices of the chosen one, the lines of the chosen invoice, its payment in cash or by card
// and its letter-size document. An invoice is always one of the chosen supplier's: choosing a
// supplier forgets the invoice, and paying or printing needs an invoice chosen since.
class CxPProveedoresModelo
{
public:
    // IDTERCERO, NOMBRE, CUENTA of each supplier with pending purchases that carry an invoice number.
    Recordset proveedores();
    // Keeps the supplier and forgets the invoice; its pending invoices (IDFACTURA, CUENTA, FECHA,
    // SUPERVISOR).
    Recordset elegirProveedor(int idTercero);
    // Keeps the invoice of the chosen supplier; its credit lines, then a blank row and the row
    // "TOTAL CUENTA" with the invoice's pending amount. An empty number keeps nothing and gives none.
    Recordset elegirFactura(const QString& factura);

    const DatosTercero& proveedor() const { return m_proveedor; }
    const QString& factura() const { return m_factura; }
    // "Proveedor " and the chosen supplier's id.
    QString nota() const;
    // An invoice of the current supplier is chosen: paying and printing act on it.
    bool hayFactura() const { return m_proveedor.idTercero > 0 && !m_factura.isEmpty(); }

    // Settles the invoice's pending rows in "Efectivo" or "Tarjeta" and tells the outcome ("Proceso
    // completo" or "Error en el Proceso"). True when it was settled; false, telling nothing, without
    // an invoice. A cash payment above the till's cash is refused with a message naming that cash,
    // nothing written and the invoice kept chosen.
    bool pagar(bool tarjeta);
    // Has the invoice's document written and printed; tells the user when it cannot be.
    void imprimir();

    // The names of the listed suppliers that contain the text (letter case aside), at most 50; tells
    // "No encuentro ese nombre" when none does. Empty for an empty text.
    static QStringList buscarNombres(const QStringList& nombres, const QString& texto);

private:
    DatosTercero m_proveedor;
    QString m_factura;
};
