#pragma once

#include "foundation/db/Recordset.h"
#include "inventory/MovimientoInventario.h"
#include "inventory/RegistroInsumo.h"

#include <QList>
#include <QString>
#include <QStringList>

// The stock-movement journal: the open day's rows in MOVINVHOY, the history in MOVINV. Every change
// of stock is one signed row; the day close values the journal and moves it into the history.
// Physical counts and their shortages ("Faltante") and surpluses ("Sobrante") are written straight
// into the history, dated the business date minus one day (the count date). Goods documents
// (remissions "Remision" and receipts "Recibo") are sets of journal rows sharing their number,
// concept and party.
//
// The class keeps no state. Writers of several rows (a row and its outbox copies included) run as
// one transaction, inside the caller's when there is one. Unless a method says otherwise a database
// error reaches the caller as DatabaseError. Dates are taken in any form Utilidades::LeerFecha reads
// and given back in their stored form ("yyyy-MM-dd").
class DAO_MovInv
{
public:
    // Outbox table codes: journal rows, and goods-document lines addressed to one site.
    static constexpr int kTablaMovimientos = 8;
    static constexpr int kTablaDocumentos = 16;

    // Concepts that stay at this site: a client terminal does not copy them to its linked server.
    static bool esConceptoInterno(const QString& concepto);

    // Takes the ID of a new journal or history row: the journal and the history share one series,
    // so a row keeps its ID when it is archived. One atomic step, to be taken inside the transaction
    // that writes the row; never an ID that either table already holds.
    qlonglong TomarIdMovimiento();
    // Takes `n` consecutive IDs in that one step, the same as n calls of TomarIdMovimiento; answers
    // the first.
    qlonglong TomarIdsMovimiento(int n);

    // ---- Journal writers ----

    // Posts one movement into the open day's journal (unit "Unidad", branch "0", document "0" and the
    // current user when not given; the business date when `fecha` is empty) and queues it for the
    // central server, and on a client terminal for its linked server unless the concept is internal.
    bool RegistrarMovimiento(const MovimientoInventario& mov, double item, const QString& fecha = QString());
    // A movement waiting to be posted, with its item number.
    struct Pendiente
    {
        MovimientoInventario mov;
        double item = 0;
    };
    // Posts the movements in their order as RegistrarMovimiento would one after another (the same
    // IDs, rows and outbox rows), with a few statements for all of them: the day close posts hundreds.
    void RegistrarMovimientos(const QList<Pendiente>& movimientos, const QString& fecha = QString());
    // Writes one goods-document line (its quantity as an absolute value), sets the ingredient's
    // last-in cost from it, queues it for `destino` (when given) and the central server. On a failure
    // (a line of quantity 0 included) it tells the user, writes nothing and answers false.
    bool RegistrarLineaDocumento(const MovimientoInventario& mov, const QString& destino, double item,
                                 const QString& fecha = QString());
    void ConfirmarRegistro(qlonglong id, qlonglong numero);
    // Deletes one row of the open day's journal, queuing the deletion and logging it; nothing for an
    // id that is not there.
    void EliminarRegistro(qlonglong id);
    // The highest id of the open day's journal; 4 when it is empty or cannot be read.
    qlonglong MaxId();
    // Stores the legalisation text of a shortage or surplus of the history; false when no row changed.
    bool LegalizarFaltante(const QString& texto, qlonglong id);

    // ---- Queries ----

    // History rows between two dates (both included), differences left out, in id order. On an
    // error it warns the user and returns a recordset that is not open.
    Recordset historialMovimiento(const QString& desde, const QString& hasta);
    // Net quantity of an item (by name) from a date on, counts included, differences excluded.
    double movimiento_desde(const QString& nombre, const QString& fecha);
    // The same after `desde` (from the beginning when empty) up to and including `hasta`.
    double MovimientoDesdeHasta(const QString& nombre, const QString& desde, const QString& hasta);
    // Shortages and surpluses of a legacy group (by name in INVENTAR), newest first, followed by one
    // blank record (a single blank record when there is none).
    QList<MovimientoInventario> getFaltantesMes(int grupo, int mes);
    QList<MovimientoInventario> getFaltantesFecha(int grupo, const QString& fecha);
    QList<MovimientoInventario> getFaltantesPendientesMes(int grupo, int mes);
    // Day numbers of a month with history movements; one empty text when there is none.
    QStringList FechasMovimiento(int mes, int anio);
    Recordset InconsistenciasHoy(int lista);
    Recordset InconsistenciasMes(int grupo, int mes);
    // Net movement per ingredient of the open day (counts and differences left out).
    QList<RegistroInsumo> getMovimientoHoy();
    Recordset getMovimientoHoyRs();
    // Net history movement per ingredient since its last count, before the business date.
    QList<RegistroInsumo> getMovimientoDesdeRegistro(int lista);

    // ---- Day close ----

    // Posts one purchase ("Compra", item 2) and, for a presentation, the same purchase in its base
    // item's units.
    void setCompra(const QString& codigo, double cantidad, double valor);
    // Values the business date's journal rows that still have no value at the ingredient's cost.
    void ActualizaCostos();
    // Appends the open day's journal to the history, each row under its own ID, and empties the
    // journal; all or nothing.
    void setHistoricos();
    // Posts the consumption of courtesies and staff consumption recorded in the sales history.
    void correccionCortesias();

    // ---- Physical counts ----

    QString getFechaUltimoRegistroSaldo();
    // The latest count of an ingredient (only UInvF and UInvC filled).
    RegistroInsumo getUltimoRegistro(const QString& codigo);
    void EliminarRegistroDia(const QString& codigo);
    double getSaldoInsumoUltimoCierre(const QString& codigo);
    Recordset getAllSaldoInsumoUltimoCierreRs();
    // Posts a count with its shortage or surplus against the book balance. A count is booked as of
    // the end of the previous business day, and the close then adds the whole day's movements on
    // top of it. `movidoHoy` is what the open day has moved of the item before the count (its
    // consumption, purchases, journal and production, as the stock balance shows them): a count
    // typed after them is booked as the count less that, so that the close adds only what moves
    // after the count, and its shortage or surplus is the gap with the book balance at that moment
    // (the day's movements included). A count typed before the day moved the item books as is.
    bool RegistrarInventario(const QString& codigo, double cantidad, double movidoHoy = 0.0);
    // What a count row shows people (the count sheet, its printout, the kardex): the figure counted.
    // A count typed after the day's movements keeps the booked figure in Cantidad, which every
    // balance reads, and the figure counted in its Detalle ("…, contado 49500 tras los movimientos
    // del día"); any other count row holds the figure counted in Cantidad itself.
    static double CantidadContada(double cantidadRegistrada, const QString& detalle);
    void RecalcularDiferencias(const RegistroInsumo& insumo);

    // ---- Goods documents ----

    // The next numbers, for display: nothing is reserved.
    qlonglong NuevoNumeroRemision();
    qlonglong NuevoNumeroRecibo();
    // Takes the next number for a document being written: one atomic step inside the caller's
    // transaction, so that two stations never get the same number.
    qlonglong TomarNumeroRemision();
    qlonglong TomarNumeroRecibo();
    // Advance a counter by one; always 0, errors ignored.
    qlonglong SecuenciaNumeroRemision();
    qlonglong SecuenciaNumeroRecibo();
    Recordset getListaRemisiones();
    Recordset ListaDocumentosRs(QString& desde, QString& hasta, const QString& concepto, qlonglong tercero,
                                const QString& sucursal);
    Recordset getHistoricoRemisionesRs(QString& desde, QString& hasta);
    // The lines of one document of a party (`idDocumento`), of one of its branches when `idSyA` is
    // given; from the open day's journal with `hoy`, else from the history. One blank record when none.
    QList<MovimientoInventario> getDetalleDocumento(const QString& numero, bool esRecibo,
                                                    const QString& idDocumento, const QString& idSyA,
                                                    bool hoy);
    // One head per unconfirmed receipt of the business date (of that number when given).
    QList<MovimientoInventario> getReciboPendiente(const QString& numero);
    // The older of the two latest counts of an ingredient on or before the date (the only one when
    // there is one); without any, quantity 0 dated two months before the business date. A valid
    // date is given back in its stored form.
    RegistroInsumo getRegistroInventarioAnterior(qlonglong codigo, QString& fecha);
    RegistroInsumo getRegistroAnterior(qlonglong codigo, QString& fecha)
    {
        return getRegistroInventarioAnterior(codigo, fecha);
    }

private:
    // Keep each ingredient's sum of movements since its count, and of its purchases, as the
    // history now stands, so that the book balances and the costs need not add the history up
    // again until it changes. The sums that no longer stand are dropped before the journal is
    // appended to the history; the others are kept with the journal on top once it is, while it is
    // still in place; `hasta` is then the history's highest ID.
    void descartarSumasVencidas();
    void guardarSumasSaldos(qlonglong hasta);
    void guardarSumasCompras(qlonglong hasta);
    qlonglong ultimoIdHistoria();
    qlonglong insertarEnHistoria(const MovimientoInventario& mov, const QString& fecha, bool conUnidad);
    qlonglong tomarNumero(const QString& clave);
    qlonglong siguienteNumero(const QString& clave);
    QList<MovimientoInventario> faltantes(int grupo, const QString& condicion, const QVariant& valor,
                                          bool conAntecedente);
};
