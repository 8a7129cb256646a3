#pragma once

#include "foundation/db/Recordset.h"
#include "purchases/LineaCyG.h"
#include "purchases/TotalesEspecie.h"

#include <QList>
#include <QString>
#include <QVariant>

struct DatosTercero;

// Reader and writer of COMANCYG, the outflows of the open business day. Every row it writes is
// queued in the outbox (table code 9) for the central server, in the same transaction as the row.
class DAO_ComanCyG
{
public:
    static constexpr int kTablaComanCyG = 9;

    // Totals of the day. `hora` empty: the whole day; otherwise only rows written in a later
    // minute than that time. A failure is shown and gives 0.
    double totalCyG(const QString& hora);
    double totalTraslados(const QString& hora);
    double totalEfectivo(const QString& hora);
    double totalTarjeta(const QString& hora);
    double cantidadCompra(const QString& nombre);
    // Element 0 is empty; the rows follow from 1. No row: one element with CodigoAB "0".
    QList<LineaCyG> getComprasGastos(const QString& hora);
    double getDescuentoFactura(int idFactura);
    double getRteFteFactura(int idFactura);
    // The business date as yyyyMMdd.
    QString IdfacturaLocal();

    // Posting. RegistrarCyG answers 0 written, 1 quantity 0, 2 credit invoice already settled.
    int RegistrarCyG(const DatosTercero& tercero, const QString& codigo, const QString& nombre, double base,
                     double total, double cantidad, const QString& especie, const QString& detalle,
                     const QString& idFactura, const QString& impuesto, const QString& medida,
                     const QString& codigoC);
    bool RegistrarTraslado(const QString& nombre, double valor, const QString& motivo);
    bool RegistrarDevolucion(double valor, const QString& detalle, const QString& idFactura);
    // The discount of a sales invoice being reversed, with its "Retencion Fuente" and
    // "Retencion ICA" rows; each queued "E" first.
    void EliminarDescuentoFactura(int idFactura);

    TotalesEspecie getDescuentosEspecie();
    TotalesEspecie getPagoProveedoresEspecie(const QString& hora);
    TotalesEspecie getComprasGastosEspecie();
    Recordset ConsultarFacturaRegistradaRs(const QString& idFactura, int idTercero);
    // The same lines with their amounts as numbers: name, registered quantity, tax name, the absolute
    // line total (Valor), product code and payment kind. Empty when the invoice has none.
    QList<LineaCyG> getLineasRegistradas(const QString& idFactura, int idTercero);
    // The invoice's lines from element 0, then its "RETENCION FUENTE" and "RETENCION ICA" rows.
    QList<LineaCyG> getFacturaProveedor(const QString& idFactura, int idTercero);

    void EliminarFacturaProveedor(const QString& idFactura, int idTercero);
    void limpiarTabla();
    void InicializarTabla();
    // The day close's variant: deletes only the rows whose IdComanda is listed in the one-column (Id)
    // table `foto`; the control rows stay.
    void InicializarTabla(const QString& foto);

    // One day's outflows (open day when `fecha` is FechaSistema, else a closed day from the history).
    Recordset getConsultaCCyGGRs(const QString& fecha);
    // Deletes the row and logs it in the corrections log; false, and nothing logged, when no row
    // has that key.
    bool EliminarTraslado(const QVariant& concepto, const QVariant& nombre, const QVariant& cantidad,
                          const QVariant& valor, const QVariant& hora, const QVariant& mesero, int idComanda);
    QList<LineaCyG> getComprasGastosHistorico();

private:
    int insertarFila(const QVariantList& valores, const QStringList& columnas);
    void encolar(Recordset& filas, const QString& accion);
};
