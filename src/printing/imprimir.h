#pragma once

#include "printing/PedidoCocina.h"
#include "settings/ImpresoraArea.h"

struct DatosTercero;
class clsInsumos;

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class ObjetoImpresora;

// The one entry point of every printout: one operation per printout, plus the pieces they share
// (printer choice, the print-line helpers, the establishment header and the closing block). It
// keeps no printing state of its own: the current printer and its font belong to the program-wide
// ObjetoImpresora and stay as each printout leaves them. Its body is split by theme: the frame in
// imprimirMarco.cpp, the kitchen routing in imprimirRutas.cpp, the kitchen tickets in
// imprimirCocina.cpp, the vouchers in imprimirVales.cpp, the outflow and supplier receipts in
// imprimirEgresos.cpp, the goods, cash-transfer and reservation slips in imprimirTraslados.cpp.
class imprimir
{
public:
    // ---- Printer choice ----
    // The position that stands for the folder of PDF documents that the invoice printer setting names.
    static constexpr int kIndiceCarpeta = -1;
    // The position that stands for the station's PDF folder (FabricaImpresorasQt::carpetaPdf): where a
    // kitchen route that no installed printer serves sends its tickets.
    static constexpr int kIndicePdf = -2;
    // Position of the printer of a role: "Comanda" (exactly) the kitchen-ticket printer setting, any
    // other role the invoice printer setting (kIndiceCarpeta when it names a folder); else the default
    // printer, else 0.
    int BuscarImpresora(const QString& rol);
    // Position of the installed printer with exactly that device name; 0 when none has it.
    int BuscarImpresoraNombre(const QString& nombre);
    // Position of the station's default printer; 0 when there is none or it is not installed.
    int ImpresoraPredeterminada();
    // True when the current printer can be reached; shows nothing.
    bool ImpresoraDisponible();
    // Makes the installed printer at that position (or the folder of kIndiceCarpeta or kIndicePdf)
    // current.
    void SeleccionarImpresora(int indice);

    // ---- Print lines ----
    // Prints the text upper-cased, one paragraph per CR LF, word-wrapped at the width: centred with
    // alignment 2, otherwise at the column (from the line start when it is below 1). Empty paragraphs
    // print nothing. The caller's text is never changed.
    void imprimeLineas(const QString& texto, int ancho, int alineacion, int columna);
    // The lines imprimeLineas prints for a paragraph-free text, each with its starting column.
    struct LineaCentrada {
        int columna = 1;
        QString texto;
    };
    static QList<LineaCentrada> lineasDe(const QString& texto, int ancho, int alineacion, int columna);
    // Column to tab to so that the trimmed text ends just before the width.
    static int PosicionDerecha(const QString& texto, int ancho);
    // Column to tab to so that the amount, grouped and without decimals, ends on column 36; 0 for
    // amounts of 9 or less, negative or above 9.999.999.
    static void PosicionValor(double monto, int& columna);
    // Characters (one blank after each word) of the longest run of leading whole words strictly
    // within the width; 0 when the first word alone reaches it.
    static int LongitudCorte(const QString& texto, int ancho);

    // ---- Frame ----
    // The establishment header: the rule and the lines switched on for printing, centred on 40
    // columns; with `conFecha` the business date and the time.
    void Encabezado(bool conFecha);
    // The closing block: the rule, two credit lines, the rule.
    void InfoBrivanta();
    // Opening of a roll document: false, printing nothing, when the current printer cannot be
    // reached; otherwise the invoice printer becomes current, the document font is set (size 10,
    // then "Courier 14 CPI") and the header is printed.
    bool AbrirDocumento(bool conFecha);
    void TerminarDocumento();

    static QString Regla(QChar caracter, int veces);
    // The business date as printed ("dd/MM/yyyy").
    static QString FechaImpresa();

    // ---- Kitchen routing ----
    // The routes of the kitchen areas from the settings rows "IMPRIME " + area, by printer name.
    // Without rows, one route per product area (and one for products without an area) to the invoice
    // printer. A route that no installed printer serves (none installed, or "Ninguna" as printer and
    // backup) goes to the PDF folder (kIndicePdf).
    QList<ImpresoraArea> CargarImpresorasArea();
    // The route of an area (letter case ignored); an empty route when none.
    static ImpresoraArea BuscarImpresoraArea(const QList<ImpresoraArea>& rutas, const QString& area);
    // The test print of a kitchen route on the printer just made current, with its fallback to the
    // backup and then to the invoice printer. True when some printer took the test line.
    bool ProbarImpresora(const ImpresoraArea& ruta);

    // ---- Kitchen tickets ----
    // Heading of an order on its tickets, from the account id and the account's kind and number
    // (kind 1 dining table, 0 counter, 2 delivery; the number within its range).
    static TituloPedido TituloPedidoDe(const QString& idMesa, int tipoMesa, qint64 numero);
    // The side-dish tickets and then one ticket per area of the routes in ImpresorasArea; returns the
    // ticket number drawn for the last area that had lines, 0 when none had.
    int ComandasCocina(const PedidoCocina& pedido, const OrigenComandas& origen);
    // The cancellation tickets of the lines deleted from an order, area by area; returns the last
    // ticket number drawn.
    int AnulacionesCocina(const PedidoCocina& pedido, const OrigenComandas& origen);

    // While an EscuchaComandas lives, what became of each order's kitchen tickets is handed to it as
    // one Spanish text instead of stopping the user with a box: empty when every area's ticket came
    // out on its own printer; otherwise which area's ticket did not print, went to another printer
    // or was kept as a PDF file, and where. The screen that saves orders shows it in its own line.
    class EscuchaComandas
    {
    public:
        explicit EscuchaComandas(std::function<void(const QString& informe)> oyente);
        ~EscuchaComandas();
        EscuchaComandas(const EscuchaComandas&) = delete;
        EscuchaComandas& operator=(const EscuchaComandas&) = delete;

    private:
        std::function<void(const QString&)> m_anterior;
    };

    // ---- Sales documents ----
    // The item lines of an account between two rules: the voucher layout (name, quantity as stored),
    // or by "Presentacion Productos Cuenta" the three-column (quantity, name, total) or the
    // "Compuesto" four-column layout (name, quantity, unit value, total). Lines worth 0 or less never
    // print; a name too long for its column goes on in upper case on the following lines.
    void LineasCuenta(const QList<LineaComanda>& lineas, bool vale);
    // The totals: the tip or delivery charge lines when a tip applies, the total, the tax table under
    // the common regime, and a rule. The bill of a delivery account takes the delivery charge as the
    // record's suggested tip.
    void BloqueTotales(DatosCuenta& cuenta);
    // A rule and the fiscal lines switched on for printing, centred.
    void PieFiscal();
    // A label and an amount ending on column 39.
    void LineaValor(const QString& etiqueta, double monto);
    // The ten lines telling the customer that the tip is a suggestion.
    void LeyendaPropina();
    // The bill of an open account, on the invoice printer. Unless it is a courtesy the bill print is
    // recorded in the order store first. Nothing prints, and nothing is recorded, without a printer
    // or when the account's lines are worth nothing. Without `conPropina` the bill shows no tip; a
    // payment medium adds the lines of what it will pay.
    void PreFactura(const QString& idMesa, double descuento, bool conPropina, const QString& medioPago,
                    bool cortesia, int cupones);
    // The invoice of a settled account: of a closed day (`fecha` given) from the history, else of the
    // open day, or, when the open day's invoice is worth nothing, the voided invoice from the
    // corrections log titled "FACTURA ANULADA". "carta" and "media carta" print the workbook through
    // the desktop instead of the roll. Nothing prints without a printer or when there is no such
    // invoice.
    void Factura(qint64 numeroFactura, const QString& mesa, const QString& fecha, const QString& titulo,
                 const QString& observaciones, const QString& fechaPagoCredito);
    // The same, handing the title printed back in `titulo`: "FACTURA ANULADA" when the voided invoice
    // was printed, so that the caller can tell what went out.
    void Factura(qint64 numeroFactura, const QString& mesa, const QString& fecha, QString& titulo,
                 const QString& observaciones, const QString& fechaPagoCredito);
    // The payment receipt of an invoice (of a closed day when `fecha` is given): totals, payments,
    // change and customer. Nothing with a letter-size invoice setting or for an invoice without lines.
    void Recibo(qint64 numeroFactura, const QString& mesa, const QString& fecha, const QString& titulo);
    // The receipt of a credit sale paid off, read from the history when `fecha` is not the business
    // date, signed by the customer and the user.
    void ReciboVentaCredito(const QString& numeroFactura, const QString& fecha);
    // The party lines of an invoice or receipt that the settings switch on, in upper case: the
    // employee switches for a party that is a customer, the customer switches otherwise.
    void DatosTerceroFactura(const DatosTercero& tercero, bool empleado);
    // The remission document of an account, with the patient and the doctor when a patient is
    // recorded; nothing without a printer or when the remission's lines are worth nothing.
    void FacturaRemision(const QString& idMesa);

    // ---- Vouchers ----
    // The void voucher of one deleted order line, on its area's kitchen printer (printer 0 for an
    // area without a route) after the test print; nothing when the test print found no printer.
    void valeAnulacion(double cantidad, const QString& producto, const QString& idMesa, const QString& mesero,
                       const QString& horaPedido, const QString& area);
    // The courtesy voucher of an open account, titled with the concept: priced lines and the total
    // when the customer has a name, the bare items and blank identification lines otherwise. Nothing
    // for an account without lines.
    void ValeCortesia(const QString& idMesa, const QString& titulo);

    // ---- Outflow and supplier receipts ----
    // The slip of one outflow row (COMANCYG); an empty title takes the row's product name. Nothing
    // when the row does not exist.
    void RegistroCompra(int idComanda, const QString& titulo);
    // The slip of one running-account row (CXPG), its amount as stored and "ND"/"NC" spelled out.
    void ReciboCxPg(int idComanda, const QString& titulo);
    // A supplier-payment slip from the values given.
    void ReciboCxPgDetalles(const QString& nombre, double valor, const QString& concepto,
                            const QString& especie, const QString& titulo);
    // The receipt of a supplier invoice just registered; nothing for an invoice without lines.
    // The rows are always those of the open day.
    void ReciboCompra(const QString& idFactura, int idTercero, bool historico);
    // The statement of a party's pending running-account rows (up to `fecha` when given), with the
    // amount owed as a positive total.
    void CuentaTercero(int idTercero, const QString& nombre, const QString& fecha);

    // ---- Goods, cash-transfer and reservation slips ----
    // The goods document of a remission or reception, addressed to the party (or its chosen branch).
    void RemisionInsumos(int numero, const DatosTercero& destino, bool recepcion);
    // The slip of a cash transfer into or out of the till.
    void traslados(const QString& concepto, const QString& detalle, double monto);
    // The reservation slip; nothing when the reservation does not exist.
    void reserva(int idReserva);

    // ---- Cash-desk reports ----
    // Written on the report frame (reports/MarcoReporte) and kept in src/reports/. Each is its own
    // document on the invoice printer; nothing prints, and nothing is shown, when no printer
    // answers. Read and printer errors reach the caller, and the report's document is dropped.

    // The partial close of a shift handover: the day's products sold, the purchases written after
    // `hora` ("HH:mm:ss"; empty for the whole day), and the cash that the drawer should hold against
    // `saldoRegistrado`, the cash counted (0 or less leaves the comparison out).
    void CierreParcial(const QString& hora, double saldoRegistrado);
    // "CUADRE DE CAJA": the money received by kind and medium, the money out, the bases and taxes
    // under the common regime, and the opening and current cash balances of the open day.
    void CuadreCaja();
    // "RELACION DE FACTURAS": the settled invoices of the open day (both dates empty), grouped by
    // sales class when `agrupa`, else walked number by number. With a first date, the closed days
    // from `fecha1` to `fecha2` (empty: that day alone) from the closed-day history, through
    // imprimirRelacionFacturasHistorico (reports/RelacionFacturas.h).
    void RelacionFacturas(bool agrupa, const QString& fecha1, const QString& fecha2);
    // "COMPROBANTE DE INFORME DIARIO CAJA 1" of the closed days from `fecha` (empty: the business
    // date) to `fecha1` (empty: that day alone), from the sales history (reports/CierreDiario.h).
    void CierreDiario(const QString& fecha, const QString& fecha1 = QString());
    // The detailed daily close of the same rows (reports/CierreDiario.h).
    void CierreDiario3(const QString& fecha, const QString& fecha1 = QString());
    // "VENTAS DIARIAS POR LINEA": the invoices of one closed day with their base, tax and total, by
    // tab stops, or (the second form) by fixed places; `fecha` receives the date as "yyyy/MM/dd"
    // (reports/RelacionFacturasDia.h).
    void RelacionFacturasHistorico(QString& fecha);
    void RelacionFacturasHistorico2(QString& fecha);
    // "VENTAS DIARIAS POR LINEA" of one closed day from the closed-day history
    // (reports/VentaDiariaHistorico.h).
    void VentaDiariaHistorico(const QString& fecha);
    // "VENTAS POR LINEA" of the open day; the date is not used.
    void VentaDiaria(const QString& fecha = QString());
    // "SALIDAS POR VENTAS": the open day's products with their side dishes; the date is not used.
    void VentaDiariaConAcompanamientos(const QString& fecha = QString());
    // What the shift handover and the day close print, each only when its setting is on and each
    // as its own document: CuadreCaja, RelacionFacturas (grouped by "Agrupacion Reporte Facturas
    // Mesa", open day), VentaDiaria, VentaDiariaConAcompanamientos. A report that fails stops the
    // sequence and its error reaches the caller.
    void ImprimirReportesCaja();

    // ---- Inventory reports (src/reports/imprimirInventario.cpp) ----
    // Each read error reaches the caller and drops the document being written.
    // "Registro de Inventario de" a list (0: every list): the quantities of its latest count; a
    // register without rows is a document holding the credit line alone.
    void RegistroInventario(int numeroLista, const QString& nombreLista);
    // "Inconsistencias de Inventario" of a list's latest count, under "FALTANTE" and "SOBRANTE";
    // nothing without rows, and nothing for list 0 (no list chosen).
    void InconsistenciasInventario(int numeroLista, const QString& nombreLista);
    // The shortages and surpluses of a month of the business date's year, by day and concept.
    void InconsistenciasInventarioMes(int numeroLista, const QString& nombreLista, int numeroMes);
    // The stock balance list (quantity and name); nothing without a printer.
    void SaldoInventario(const QList<clsInsumos>& saldosInsumos);
    // Prints nothing.
    void InconsistenciasInventarioArray(const QVariant& noUsado);

    // ---- Lists (src/reports/imprimirListas.cpp) ----
    // Lists held as rows of texts: row 0 is never printed, the rows from 1 on under the title, on
    // the first installed printer. ListaCantidadNombre: cell 0 cut to 20 and cell 1 at the right.
    void ListaCantidadNombre(const QList<QStringList>& lista, const QString& titulo);
    // Cell 0 whole and cell 1 at the right.
    void ListaNombreConcepto(const QList<QStringList>& lista, const QString& titulo);
    // Cell 1, a blank and cell 0 cut to 25; cell 2 at the right.
    void ListaNombreConceptoCantidad(const QList<QStringList>& lista, const QString& titulo);
    // On the invoice printer at size 8: quantity, name (40 characters a line) and value.
    void ListaCantidadNombreValor(const QList<QStringList>& lista, const QString& titulo);
    // "CUENTAS POR PAGAR": every party's net pending balance, on the printer left current.
    void listaCxPg();
    // The products with their unit prices; nothing at all for an empty catalogue.
    void listaPrecios();
    // One blank line per correction of the business date, as one document; nothing without any.
    void Correciones(const QString& noUsado = QString());

private:
    ObjetoImpresora& impresora();
    void imprimirTitulo(const TituloPedido& titulo);
    void imprimirItems(const QList<LineaComanda>& lineas, int desde, bool conFlecha,
                       const OrigenComandas* origen);
    void imprimirCierre(const QString& etiquetaPersona, const QString& persona, const QString& numero,
                        const QString& hora);
    // `destino`, when given, receives the device the ticket first came out on.
    bool pasesDeImpresion(const ImpresoraArea& ruta, int copias, const std::function<void()>& copia,
                          QString* destino = nullptr);
    static bool hayOyenteComandas();
};
