#pragma once

#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "orders/CatalogoAlGrabar.h"
#include "orders/DatosCuenta.h"
#include "orders/EstadoMesa.h"
#include "orders/PosicionEfectivo.h"
#include "orders/RegistroRVent.h"
#include "orders/clsAcompanamientos.h"
#include "orders/clsComandas.h"
#include "orders/clsMesa.h"
#include "purchases/TotalesEspecie.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The stored account is no longer what this station read: another station added to, changed,
// moved or settled it meanwhile. Nothing was written; the screen reads the account again.
// `factura` names the invoice another station settled it with (0 while it is still open).
class CuentaModificada : public DatabaseError
{
public:
    CuentaModificada(const QString& idMesa, qint64 factura);
    qint64 factura() const { return m_factura; }
    static QString mensaje(const QString& idMesa, qint64 factura);

private:
    qint64 m_factura;
};

// A write would take an account above the program's ceiling (NumeroTexto::topeValores): nothing was
// written, and the text is the one every money box gives for a value above it.
class CuentaSobreTope : public DatabaseError
{
public:
    CuentaSobreTope();
};

// Another station closed the day since this station read its business date: nothing was written,
// the station now holds the new date and the user starts the work again.
class FechaTrabajoCambiada : public DatabaseError
{
public:
    FechaTrabajoCambiada(const QString& anterior, const QString& nueva);
};

// Tips of the day by payment kind (Credito stays 0).
using TotalPropinas = TotalesEspecie;

// The order store: the day's order lines, payments, bill prints and the control row with the
// counters every station shares. Stateless; create one where it is needed. Database errors reach
// the caller unless an operation says otherwise.
class DAO_Comandas
{
public:
    // The characters of a line's note the store keeps; every path that writes a note cuts it here.
    // The longest any path stores (the order save and the tablets' notes), so no path cuts a note
    // that another would keep.
    static constexpr int kLargoNota = 250;

    // ---- Control row, counters and invoice numbering ----

    // Takes the next kitchen-ticket number (one atomic step, so two stations never share one).
    int consecutivo();
    // Sets the kitchen-ticket counter back to 1 (final day close).
    void ReiniciarConsecutivo();
    // Opening cash balance; 0 when there is no control row. A database error is shown as a warning
    // titled "Error Saldo Inicial" and gives 0.
    double saldoInicial();
    void CambiarSaldoInicial(double saldo);
    // Business date in its stored form ("yyyy-MM-dd"); empty without a control row or a valid date.
    QString fechaTrabajo();
    // Called inside a transaction before it writes: when the stored business date is no longer the
    // one this station works on (another station closed the day), the station takes the new date
    // and FechaTrabajoCambiada is thrown, so that nothing is dated with the day already closed.
    void comprobarFechaTrabajo();
    // The invoice that settled any of these lines, or 0 when none of them is settled.
    qint64 facturaDeLineas(const QList<qint64>& ids);
    // The next invoice number to hand out (1 when unknown); changes nothing.
    qint64 getIdFacturaActual();
    // [0] the next invoice number, [1] the first invoice number of the day; both 0 without a control row.
    QList<qint64> LimiteFacturas();
    double getFacturaInicial();
    // The last invoice number used today.
    double getFacturaUltima();
    // The invoice number of an open account; with `modificacion` -1 an account without one takes a
    // new number (logged in the corrections log). The caller writes it into the lines.
    qint64 IdFacturaCuenta(const QString& idMesa, int modificacion);
    // Gives an invoice its server-side number once; 0 when the invoice has no rows.
    qint64 SetIdComandServer(qint64 idFactura);
    // The server-side number to print: the invoice's own, or the one it would be given next.
    qint64 getIdComandServer(qint64 idFactura);
    // Empties the day table except the control row (day close, after the day was copied to history).
    void InicializarTabla();
    // The day close's variant: deletes only the lines whose IdComanda, and the side dishes whose ID,
    // are listed in the one-column (Id) tables `fotoComandas` and `fotoAcompanamientos`, so that a
    // row written after the close took its snapshot is never deleted uncopied. The control row stays.
    void InicializarTabla(const QString& fotoComandas, const QString& fotoAcompanamientos);
    void setFechaSistema(const QDate&) {}

    // ---- Account record ----

    // The record of an open account (invoice 0 and a table id) or of an invoice (its number, table
    // id known or empty). An empty table id becomes the invoice's table; invoice 0 becomes the
    // table's open number when "Numeracion Cuentas Abiertas" is on. A non-zero discount is taken as
    // the account's discount; 0 looks it up.
    DatosCuenta getCuenta(qint64& idFactura, QString& idMesa, double descuento);

    QList<LineaComanda> getLineasCuenta(const QString& idMesa, qint64 idFactura);
    // Every pending sale row of an account, one line per row in the order written, whatever
    // "Agrupar Productos Cuenta" says: rows of value 0 and rows whose product left the catalogue
    // too (name, amounts and codes from the row itself). Besides the fields of getLineasCuenta it
    // fills the waiter, the order minute and the preparation area. Index 0 is empty.
    QList<LineaComanda> getLineasPendientes(const QString& idMesa);
    double getValorRecibido(qint64 idFactura, const QString& idMesa);
    QList<PagoCuenta> getPagosCuenta(qint64 idFactura, const QString& idMesa);
    double getCambioEfectivo(qint64 idFactura);
    QList<ImpuestoCuenta> getImpuestosCuenta(qint64 idFactura, const QString& idMesa, double descuento);
    int getPersonasCuenta(const QString& idMesa, qint64 idFactura);
    // The invoice's first waiter, "NN" when none. With invoice 0 and a table id, the waiter of that
    // table's pending sale rows (an open account without a number).
    QString getMeseroFactura(qint64 idFactura, const QString& idMesa = QString());
    // Minutes from the first order to the last order (open account: its pending rows only) or to
    // the last payment (invoice).
    int getTiempoPermanencia(const QString& idMesa, qint64 idFactura);
    QString getFechaCuenta(qint64 idFactura, const QString& idMesa);
    QString getUltimaHora(qint64 idFactura, const QString& idMesa);
    int getClienteCuenta(qint64 idFactura, const QString& idMesa);
    int getRecomendadorCuenta(qint64 idFactura, const QString& idMesa);
    QString getMesaFactura(qint64 idFactura);
    QString getFacturaMesa(const QString& idMesa);
    QString getDetalleDomicilio(const QString& idMesa);
    DatosTercero getClienteDomicilio(qint64 idFactura);
    Recordset ImpuestosPreFactura(const QString& idMesa);

    // ---- Saving an account ----

    // Saves the whole open order of an account from the lines the screen holds, in one transaction.
    // A line with id 0 is new: inserted and marked for the kitchen. A line with the id of an open
    // line of the account keeps its id, marks, minutes, time, order minute and side dishes; when its
    // product, units or note changed it is marked for the kitchen again.
    // `cargadas` are the open lines as the screen loaded them (getLineasPendientes): only those the
    // screen left out are deleted, so lines another station added since stay; and when one of them
    // is gone or no longer as loaded (product, units, value, note) the save writes nothing and
    // throws CuentaModificada. Without `cargadas` the open lines read by the save stand for them:
    // every open line not handed over is deleted. The open lines are locked first, so that no other
    // station settles or changes them between this check and the writes. A handed-over id that is
    // no longer an open line of the account throws CuentaModificada too. Persons 0 keeps the stored
    // persons. Side dishes whose `fila` is a line's `idComandServer` are recorded against it and
    // given `fila` -1. Kitchen tickets are printed after the commit unless `remoto`. On a
    // "TERMINAL" station the lines are queued for the main station instead (code 23).
    // When the account as stored after the save, other stations' lines included, would be above the
    // ceiling and above what it was, nothing is written and CuentaSobreTope is thrown.
    // With `catalogo`, the new lines it lists are held, within the save's transaction, to the
    // catalogue as it stands: its change mark is read (one row), and only when it moved since a
    // line's product was read is that product read again. A line whose price changed is stored at
    // the new price; a line whose product is blocked, gone or without a price is left out, the rest
    // of the order saved. Each is told in `catalogo->avisos`.
    void setCuentaMesa(const QList<clsComandas>& pedido, const QString& idMesa,
                       QList<clsAcompanamientos>& acompanamientos, qint64 idTercero, int personas,
                       qint64 idRecomendador, bool remoto, const QList<LineaComanda>* cargadas = nullptr,
                       CatalogoAlGrabar* catalogo = nullptr);
    // Registers one product line; a failure is told as "Error en el regsitro".
    bool RegistrarComanda(const QString& idMesa, const QString& codigo, const QString& detalle, int unidades,
                          const QString& personas, const QString& mesero);
    bool RegistrarProducto(const QString& idMesa, const QString& codigo, const QString& detalle, int unidades,
                           const QString& personas, const QString& mesero);
    // The same, already dispatched; any error gives false.
    bool RegistrarProductoCompuesto(const QString& idMesa, const QString& codigo, const QString& detalle,
                                    int unidades, const QString& personas, const QString& mesero);
    // Deletes order lines together with their side dishes, queueing both for deletion ("E"), in one
    // transaction. Every delete of order lines goes through here, so that no side dish outlives its
    // line and is consumed at the close.
    void EliminarLineas(const QList<qint64>& ids);

    // ---- Kitchen tickets, void vouchers and bill prints ----

    // The open lines of an account (or, with an invoice number, the invoice's sale lines) marked "X"
    // ("C" when remote) whose product is made in the area, claimed in one statement so that two
    // stations never print one line. Lines of value 0 of an open account are never taken. Index 0 is
    // empty; the lines start at 1.
    QList<LineaComanda> getLineasComanda(const QString& area, const QString& idMesa, qint64 idFactura,
                                         bool remoto);
    // The same for the lines marked "E" (deleted, cancellation voucher to print).
    QList<LineaComanda> getLineasAnuladas(const QString& area, const QString& idMesa, qint64 idFactura);
    void DesmarcarImpresionComanda(qint64 idComanda);
    // Puts a mark back on claimed lines whose ticket could not be printed (lines since re-marked or
    // gone are left alone).
    void RestaurarMarcaImpresion(const QList<qint64>& ids, const QString& marca);
    // Records a bill print of an open account in one transaction: with "Numeracion Cuentas Abiertas"
    // on the account's invoice number is taken first; every open row counts one more print, a
    // bill-print row and a log row are added. The number given, or 0 (also when it failed).
    qint64 MarcarImpresion(const QString& idMesa);
    // Notes "Imprimir" on the invoice's rows whose Detalle1 is empty or "0"; a line discount, a
    // delivery detail or the change given is kept.
    void MarcarFactura(const QString& idFactura);
    // Delivery accounts (2000 to 2999) whose bill a remote station asked for, each once, their
    // requests cleared; requests on any other account are left alone.
    QStringList getCuentasPorImprimir();
    // Accounts with lines marked "C" for a remote kitchen ticket; nothing is changed.
    QStringList getMesasReimpresion();
    // Accounts whose open lines are marked "X"; nothing is changed (the tickets claim the lines).
    QStringList getMesasPorImprimir();
    // True when the bill of the account has been printed since its order was last saved.
    bool estaImpresa(const QString& idMesa);

    // ---- Settling an account ----

    // Settles the open account of `cuenta.Mesa` as the payment screens filled the record, in one
    // transaction: the invoice number, the discount and withholding entries (queued code 9), the
    // taxes rewritten by the discount, the lines closed, one "Caja Recibido" row per tip and per
    // payment, the invoice's outbox rows (code 6) and the document row. When no open row was closed,
    // the account changed since it was read (another station settled or changed it) or the payments
    // do not add up to the amount due, nothing is kept, the user is warned and the answer is 0.
    // An account another station settled meanwhile is told as such, naming that invoice; `cargadas`,
    // the lines the station loaded before it saved the account, name it too when the record was read
    // after that settlement and holds no line.
    // On return the tip has been taken out of the payments, and once the check ran the record is the
    // rebuilt invoice; a caller that retries must read the account again.
    qint64 CancelarCuenta(DatosCuenta& cuenta, const QList<LineaComanda>* cargadas = nullptr);

    // ---- Day totals, cash position and tips ----
    // A time ("HH:mm:ss") counts only rows stamped in a later minute; an empty time the whole day.
    // A time that is not one is an error (std::invalid_argument).

    // Value of the day's sale lines.
    double totalVentas(const QString& hora = QString());
    // Value of the sale lines of open accounts; an error is shown ("Error Total Ventas") and gives 0.
    double VentasPorFacturar();
    // Without a time, the sale lines settled wholly in cash; with a time, the cash received for sales.
    double totalEfectivo(const QString& hora = QString());
    // The cash received for sales over the whole day, whatever minute it came in (the handover
    // summary; totalEfectivo without a time counts settled lines instead).
    double totalEfectivoRecibido();
    // Card payments received for sales.
    double totalTarjeta(const QString& hora = QString());
    // The cash that should be in the drawer and its terms: opening balance, plus every cash payment
    // row, less cash purchases and expenses (sales discounts are no outflow), plus transfers and
    // cash supplier payments. Read errors reach the caller, except the opening balance's own.
    PosicionEfectivo posicionEfectivo();
    // posicionEfectivo().saldo().
    double saldoActual();
    // Units of the rows with that product name, as stored (negative for units sold).
    double cantidadVendida(const QString& producto);
    // Tips received; errors are passed over and leave the amounts reached.
    TotalPropinas totalPropinas(const QString& hora = QString());
    // Persons of an invoice: the numeric persons noted on its sale lines, added up.
    int NumeroPersonasFacturas(qint64 idFactura);
    // Money received by kind ("ventas", "propinas", "domicilio") and medium, positive; one empty
    // record when none.
    QList<LineaComanda> getSalidasCaja();
    // One line per payment kind with its tips (as stored, negative), or "No hay propinas registradas".
    QString MensajePropinas();

    // ---- Courtesies and staff consumption ----

    // Gives an open account away (or, with an invoice number, that invoice's rows of the account):
    // prints the courtesy voucher, then in one transaction takes the day's courtesy number, copies
    // each product line to the sales history and the log, posts its side dishes, turns the lines
    // into "Cortesia" under the concept and drops the invoice's discount entries. An account
    // without rows or already settled gets only the number (no voucher, nothing written).
    qint64 ConvertirCortesia(const QString& idMesa, const QString& concepto, qint64 idFactura);
    // Turns a settled invoice into staff consumption in one transaction: its product lines go to the
    // sales history, the log and the stock journal (the product and its fixed recipe), every row of
    // the invoice and its outflow entries are deleted and queued "E". With `devolver`, the invoice
    // number is given back when it is still the last one issued.
    void ConvertirGastoPersonal(qint64 idFactura, const QString& concepto, bool devolver);
    // An invoice-based courtesy: its sale lines go to the sales history as "Inventario Cortesia" and
    // lose their value, its payments keep their amount only in their name. One transaction.
    void RegistrarCortesia(qint64 idFactura);
    // Shows the text of the first option.
    void MostrarOpcionesComanda(const QStringList& opciones);

    // ---- Account numbers, moves and account fields ----

    // Reserve the next counter account id (1001-1999) or delivery account id (2001-2999) in one
    // atomic step, never below the highest id of the range in the day table plus one; the series
    // starts again when the day table is emptied. When the range is used up the user is told and
    // the answer is 0 (empty text).
    int MesaMostradorSiguiente();
    QString getMesaMostradorSiguiente();
    int getMesaDomicilioSiguiente();
    // A free dining-table number: the highest open table number plus 1 (1 when none); at 50 the
    // smallest free number from 1 to 50, or 51.
    int BuscarMesaDomicilio();
    // Moves units of a line to another account (the whole row when the units are 0 or all of
    // them), with its log and outbox rows, in one transaction. False when the line is gone, the
    // units are more than it holds or the other account would end above the ceiling (the user is
    // told; nothing is moved).
    bool TrasladarProducto(qint64 idComanda, const QString& destino, double unidades);
    // Moves every open row of an account onto another, in one transaction. False, after telling the
    // user, when the accounts together would be above the ceiling: nothing is moved.
    bool TransladarMesa(const QString& origen, const QString& destino);
    // The customer (referrer) of an invoice, or of an account's open rows; rows changed.
    int setClienteFactura(qint64 idTercero, qint64 idFactura, const QString& idMesa);
    int setRecomendadorFactura(qint64 idTercero, qint64 idFactura, const QString& idMesa);
    void setPrePagoFactura(qint64 idFactura, const QString& referencia);
    // A line's note (up to kLargoNota characters) and an account's delivery detail (up to 49).
    void setDetalleComanda(qint64 idComanda, const QString& nota);
    void setDetalleDomicilio(const QString& idMesa, const QString& detalle);
    void EliminarMesa(qint64) {}

    // ---- Remissions ----

    // Saves the lines as a remission under a new counter account id (written back into `idMesa`),
    // numbered from the series "Numero de Remision" (an account saved again keeps its number; the
    // series advances once per save), with side dishes, outbox rows and the document row, in one
    // transaction; printed after the commit. Always 0.
    int setRemision(QString& idMesa, const QList<clsComandas>& pedido,
                    QList<clsAcompanamientos>& acompanamientos, qint64 idTercero, int personas,
                    qint64 idRecomendador, bool remoto);
    // The remission's lines grouped by product; index 0 empty.
    QList<LineaComanda> getLineasRemision(const QString& idMesa, qint64 numero);
    void getCuentaRemision(qint64& numero, QString& idMesa, DatosCuenta& cuenta);
    // Turns the remission's rows into sale lines.
    void reversarRemision(qint64 numero);
    void incrementarNumeroRemision();

    // ---- Open accounts ----

    QList<clsMesa> getMesasPendientes();
    // One state per open row, from index 1.
    QList<EstadoMesa> getEstadoMesas();
    // Open delivery (counter) accounts by number; one record with Mesa "0" when there is none.
    QList<LineaComanda> getCuentasDomicilio();
    QList<LineaComanda> getCuentasMostrador();
    int getOcupacionMesa();
    // Persons at open accounts; 0 on a database error.
    int getOcupacionClientes();

    // ---- Sales queries for reports and the close (read only) ----

    // Units and value per product of every sale line of the day (absolute values; lines of value 0
    // left out), by category and name when "Agrupa Ventas Linea" is on, else by name. The time is
    // not used. Index 0 empty; a product without category has an empty Grupo.
    QList<LineaComanda> getVentasProductos(const QString& hora);
    // Every row of an invoice in the order written; index 0 empty.
    QList<LineaComanda> getLineasFactura(qint64 idFactura);
    // Table and time of the invoice's last row under that table id; empty when none.
    LineaComanda getMesaHoraFactura(qint64 idFactura, const QString& idMesa);
    // Units (negative, as stored) per product: NOMBREPRODUCTO, TOTAL and one column per waiter nick;
    // an empty area takes every area.
    Recordset ProductosMeseros(const QString& area);
    // Settled invoices, one row per invoice and table id: IDFACTURA, TOTAL, (BASE, IMPUESTO under the
    // common regime) and MESA, the sales class; by class then invoice, or by invoice.
    Recordset RelacionFaturas(bool agruparPorClase);
    // Running-account rows of the business date that name an invoice.
    Recordset ListaFacturasCredito();
    // Sales discounts of the day's outflow table: IDFACTURA, DESCUENTO.
    Recordset RelacionFaturasDescuentos();
    // One record per sales class of the settled invoices (one empty record when there is none).
    QList<RegistroRVent> getClasificacionVentas();
    // One record per tax rate of the settled lines (one empty record when there is none).
    QList<ImpuestoCuenta> getImpuestosVentas();
    // Sale lines of the history between two dates, plus the open day when the business date is
    // one of the bounds; ordered by MESERO.
    Recordset getRendimientoEstilistaRs(const QString& desde, const QString& hasta);
    // The minutes a sold line waited for its dispatch, as an SQL expression over a row of the day's
    // lines or of the closed days: the kitchen's time when the kitchen recorded one, else the time
    // the monitor's dispatch recorded at the table step (the default). A delivery account's table
    // step holds the hour it left, not a wait, and counts only through the kitchen's time.
    static inline const QString kMinutosServicio = QStringLiteral(
        "CASE WHEN tdc > 0 THEN tdc WHEN idMesa LIKE '2___' THEN 0 ELSE COALESCE(tdm, 0) END");
    // Service times per product of the lines dispatched.
    Recordset getTiemposServicioRs();
    // Consumption, persons and minutes since arrival and since the last order per open account,
    // on the program clock.
    Recordset getTiemposMesaRs();
    // Money received joined to its payment-medium settings row, by medium name and invoice.
    Recordset getListaMediosPagoRs();
    // Money received per cashier and row kind, one column per payment medium.
    Recordset getVentaCajeroRs();
    // The day's sale and remission lines for the accounting export; on a database error the user
    // is told and the recordset is closed.
    Recordset getVentasParaExportacionRs();

    // ---- Remote orders ----

    // Replays the orders other stations and the tablets left in the inbox (code 23) and returns the
    // accounts that received lines, in the order first met. The rows of one account are saved
    // together as its order, in one transaction with their removal; a line equal to a stored open
    // line of the account (product, units and note) keeps that line, so only new lines go to the
    // kitchen. Bill requests print the bill and add no account. Other rows are removed unread. A row
    // that cannot be replayed is set aside (Funcion "F"), reported once, and the others go on. Rows
    // are claimed by removing them: of two main stations reading the same rows only the one that
    // removed them replays an account or prints a bill.
    QStringList getComandasRemotas();

    // ---- Dispatch marks and the kitchen monitor ----

    // Pending lines, of one waiter's nick or (empty) of all, by account id and then area. A null
    // nick reads as empty text.
    QList<clsComandas> getPendientes(const QString& nick);
    // Lines awaiting a recipe adjustment: id, product, waiter, time and code.
    QList<clsComandas> getProductosPendientesFormulacion();
    // The waiter of an account's pending lines; "NN" when it has none.
    QString Mesero(const QString& mesa);
    // A delivery account sent out: every pending line gets desp "S" and tdm the service-day minute
    // now (a time of day, not a duration).
    void MarcarDespachadoMesa(const QString& idmesa);
    // A line dispatched from the kitchen monitor, once: the table step, and with "Despachar Comandas
    // Sin Validacion" the kitchen step too, each with the minutes since the order. An order from
    // before 05:00 of the service day ago counts across the restart, never negative.
    void setDespachadoMesero(qint64 idcomanda);
    void setDesmarcarModificacionFormula(const QString& idcomanda);
    // Only a pending line is marked: a settled one gets no void voucher.
    void setMarcaParaEliminar(qint64 idcomanda);
    // The lines marked "E"; one element 0 when there is none.
    QList<qint64> getPendienteEliminar();

    // ---- Time-window discounts and price-level rewrite ----

    // Happy-hour discount of an open account, cut down to a multiple of 50.
    double getDescuentoHoraFeliz(const QString& idMesa);
    // Agreement discount of an open account for the business weekday, cut down to a multiple of 50;
    // 0 when the agreement has no window for that day.
    double getDescuentoConvenio(const QString& idMesa, const QString& convenio);
    void setcambioprecioregistro(const QString& idComanda, double valor, double impVr, double base);
    // Rewrites value, tax and base of each line by its id. Opens no transaction: it runs inside the
    // caller's, which rolls the change back after the bill at the other price level is printed.
    void setCambioPreciosComanda(const QString& idMesa, const QList<clsComandas>& lineas, bool marca);

    // Test pause points: called with a point's name where a write depends on what was just read
    // ("grabar", "cancelar"), with the rows already locked; "tope" once a save's account passed the
    // ceiling, holding the account's turn. Unset in the program.
    static std::function<void(const char*)> puntoDePrueba;

private:
    // The account an id or a number names, filling whichever of the two is missing, with the
    // empty record that both account readers start from.
    DatosCuenta cuentaVacia(qint64& numero, QString& idMesa);
    qint64 insertarLineaNueva(const clsComandas& l, const QString& idMesa, const QString& concepto,
                              qint64 idFactura, qint64 idTercero, const QString& personas,
                              qint64 idRecomendador);
    void registrarAcompanamientosLinea(QList<clsAcompanamientos>& acompanamientos, const clsComandas& l,
                                       qint64 idComanda);
    void encolarPedidoTerminal(const QList<clsComandas>& pedido, const QString& idMesa,
                               QList<clsAcompanamientos>& acompanamientos, int personas);
    // Takes the next invoice number in one atomic step: the number taken, or -1 when there is no
    // control row or its counter is not above 0.
    qint64 SiguienteIdFactura();
    // The ceiling on an account, kept here because every way of adding to an account (a save, a
    // remote order, a line or a table moved onto it) writes through the store. medidaCuenta is the
    // largest of the account's open sale lines' sum, of any one value and of any one quantity, as
    // stored now; comprobarTope, called inside the writing transaction once its writes are done,
    // waits for the account's turn (another station may be adding rows no lock covers), measures
    // it again and throws CuentaSobreTope when it is above the ceiling and above `antes`, so that an
    // account that already was above it (the ceiling lowered since) can still be saved and settled.
    double medidaCuenta(const QString& idMesa);
    void comprobarTope(const QString& idMesa, double antes);
    // The moves' writes, inside the caller's transaction; CuentaSobreTope reaches the caller.
    bool trasladarProductoEn(qint64 idComanda, const QString& destino, double unidades);
    void transladarMesaEn(const QString& origen, const QString& destino);
};
