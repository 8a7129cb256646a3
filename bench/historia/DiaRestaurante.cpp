/*
 * Builds one restaurant day as table rows: payments due, purchases and expenses first, then the
 * accounts, then stock movements, the bank transfer and the month-end count. Rows collect in one
 * batch per table and reach the database when the batches are flushed, together with the last
 * movement number. Cash and ingredient use add up in members as the accounts are drawn, and the
 * later steps read those totals, so the order of the calls matters. Invoice numbers, stock,
 * scheduled payments and the drawer's balance live in the shared state, which carries them from
 * one day to the next.
 */
#include "DiaRestaurante.h"

#include "Azar.h"
#include "LoteInsercion.h"

#include "foundation/db/clsConnAdmin.h"

#include <QTime>

#include <cmath>

namespace
{

// Values are matched to these names by position, so a column added or moved here needs the same
// change in both lineaVenta and recibido, which fill this table with different kinds of row.
const QStringList kColumnasComandas = {
    "CodigoAB", "idMesa",  "NombreProducto", "Cantidad", "Valor",    "Fecha",    "Hora",    "Mesero",
    "nick",     "Estado",  "Concepto",       "Especie",  "ok",       "desp",     "despCoc", "tdc",
    "tdm",      "Negocio", "IdProducto",     "Detalle",  "Detalle1", "Detalle2", "ImprM",   "BImp",
    "ImpX",     "ImpVr",   "idFactura",      "Tercero",  "Usuario"};
const QStringList kColumnasComanCyG = {
    "IdMesa", "NombreProducto",   "Cantidad",       "Medida",  "Valor",     "Fecha",
    "Hora",   "Mesero",           "Especie",        "Estado",  "IdFactura", "Concepto",
    "ok",     "IdProducto",       "Detalle",        "Imp",     "Codigo",    "ImpX",
    "ImpVr",  "CantidadRegistro", "MedidaRegistro", "CodigoC", "CodigoAB",  "Tercero",
    "usuario"};
// Shared by MOVINVHOY and MOVINV: movimiento writes the same seventeen values to either table, so
// the two must keep these columns in common.
const QStringList kColumnasMovimiento = {"ID",    "Codigo",   "Nombre",  "Concepto", "Item",      "Hora",
                                         "Fecha", "Cantidad", "Detalle", "Usuario",  "Unidad",    "IdTercero",
                                         "SyA",   "NumeroRR", "Control", "COSTO",    "Confirmado"};
const QStringList kColumnasCxPg = {"IdEmpleado", "NombreProducto", "Nombre",    "Cantidad", "Valor",
                                   "Fecha",      "Hora",           "Estado",    "Concepto", "Ok",
                                   "IdProducto", "Supervisor",     "IdFactura", "Codigo",   "Tercero",
                                   "FechaPago",  "Especie"};
const QStringList kColumnasCorrecciones = {
    "idMesa", "NombreProducto", "Cantidad", "Valor",      "Fecha",     "Hora",       "Estado",
    "mesero", "responsable",    "Concepto", "IdProducto", "idFactura", "horacorrec", "especie"};

// Rounds to whole pesos, halves away from zero, so that taxes and net amounts carry no decimals.
double pesos(double v)
{
    return std::round(v);
}

// Sales-tax rate of a purchase: beverages and liquor carry VAT, fresh food none.
double ivaCompra(const QString& codigo)
{
    return codigo.startsWith(QLatin1Char('2')) || codigo.startsWith(QStringLiteral("4")) ? 0.19 : 0.0;
}

// An everyday expense: its name, the account code it is posted to, and the range in pesos from
// which its amount is drawn.
struct Gasto {
    const char* nombre;
    const char* cuenta;
    double desde;
    double hasta;
};

const QList<Gasto> kGastosDiarios = {
    {"GAS", "513530001", 60000, 180000},
    {"HIELO", "529595001", 15000, 40000},
    {"TRANSPORTE DOMICILIOS", "523550001", 20000, 70000},
    {"ASEO Y CAFETERIA", "519530001", 20000, 90000},
    {"MANTENIMIENTO", "514510001", 50000, 300000},
};

} // namespace

// The open flag is derived from the kind of close, so the two cannot disagree. The connection,
// catalogue, state and random source are held by reference and must outlive this object.
DiaRestaurante::DiaRestaurante(clsConnAdmin& conexion, const CatalogoHistoria& catalogo,
                               EstadoHistoria& estado, Azar& azar, const QDate& dia, CierreDia cierre)
    : m_conexion(conexion), m_catalogo(catalogo), m_estado(estado), m_azar(azar), m_dia(dia),
      m_fecha(dia.toString(Qt::ISODate)), m_cierre(cierre), m_abierto(cierre == CierreDia::Abierto),
      m_comandas(std::make_unique<LoteInsercion>(conexion, QStringLiteral("Comandas"), kColumnasComandas)),
      m_comanCyG(std::make_unique<LoteInsercion>(conexion, QStringLiteral("COMANCYG"), kColumnasComanCyG)),
      m_movInvHoy(
          std::make_unique<LoteInsercion>(conexion, QStringLiteral("MOVINVHOY"), kColumnasMovimiento)),
      m_movInv(std::make_unique<LoteInsercion>(conexion, QStringLiteral("MOVINV"), kColumnasMovimiento)),
      m_cxpg(std::make_unique<LoteInsercion>(conexion, QStringLiteral("CXPG"), kColumnasCxPg)),
      m_correcciones(
          std::make_unique<LoteInsercion>(conexion, QStringLiteral("Correcciones"), kColumnasCorrecciones))
{
}

// Defined here, where LoteInsercion is a complete type, because the unique_ptr members need that
// to delete their batches.
DiaRestaurante::~DiaRestaurante() = default;

// Run once per object: the cash and consumption totals are not reset here, so a second call would
// count the first run's amounts again.
void DiaRestaurante::generar(int facturas)
{
    pagosDelDia();
    compras();
    gastos();
    // An open day is caught in the evening: the last accounts are still at their tables.
    const int settled = m_abierto ? facturas * 3 / 4 : facturas;
    // With 41 accounts on an open day, 41 * 3 / 4 gives 30 in integer arithmetic: accounts 0 to 29
    // are paid and 30 to 40 stay pending.
    for (int n = 0; n < facturas; ++n)
        cuenta(n, n < settled);
    // The program's close turns the day's sales into stock movements itself.
    if (m_cierre == CierreDia::Directo)
        salidasDeInventario(QStringLiteral("Ventas"), m_vendido);
    salidasDeInventario(QStringLiteral("Cortesia"), m_cortesia);
    if (!m_abierto) {
        // Needs every cash movement of the day already added up, since it deposits what is left
        // over the base.
        traslado();
        if (m_cierre == CierreDia::Directo && finDeMes())
            conteoFinDeMes();
    }
    // Comes after the last step that adds rows; whatever is still in a batch is written here,
    // along with the movement counter.
    vaciar();
    // The balance takes the day's net cash only now. traslado adds the same totals to the opening
    // balance itself, so updating it earlier would count them twice.
    m_estado.saldoCaja += m_efectivoRecibido - m_efectivoPagado;
}

// True when tomorrow falls in another month, which covers months of any length, leap years and 31
// December, where 12 becomes 1.
bool DiaRestaurante::finDeMes() const
{
    return m_dia.addDays(1).month() != m_dia.month();
}

// The month-end count for a day closed by the program, called once the state has taken over the
// stock that close left. generar skips the count in that case, because it would start from books
// the close had yet to change. The rows need their own flush, as the one in generar has already
// run.
void DiaRestaurante::contarFinDeMes()
{
    if (!finDeMes())
        return;
    conteoFinDeMes();
    vaciar();
}

void DiaRestaurante::vaciar()
{
    for (LoteInsercion* l : {m_comandas.get(), m_comanCyG.get(), m_movInvHoy.get(), m_movInv.get(),
                             m_cxpg.get(), m_correcciones.get()})
        l->vaciar();
    // The state holds the last number used, since movimiento increments before it writes. Storing
    // it with the rows lets the next movement, from here or from the program, continue the series
    // without repeating an ID.
    m_conexion.comando(
        QStringLiteral("UPDATE CONTADORES_INVENTARIO SET Ultimo = ? WHERE Nombre = 'Movimientos'"),
        {m_estado.ultimoMovimiento});
}

// Half of the draws fall at lunch, 12 % in the afternoon and 38 % at dinner. The first draw picks
// the band and the second the minute within it: at lunch a second draw of 0.5 gives 720 + 90 =
// 810, which is 13:30.
QString DiaRestaurante::horaAlAzar()
{
    // Lunch from noon to three and dinner from seven to ten; a thin trickle in between.
    const double r = m_azar.real();
    int minuto = 0;
    if (r < 0.5)
        minuto = 12 * 60 + static_cast<int>(m_azar.real() * 180);
    else if (r < 0.62)
        minuto = 15 * 60 + static_cast<int>(m_azar.real() * 240);
    else
        minuto = 19 * 60 + static_cast<int>(m_azar.real() * 180);
    return QTime(minuto / 60, minuto % 60, m_azar.entre(0, 59)).toString(QStringLiteral("HH:mm:ss"));
}

// The first two names in the catalogue take turns by the parity of the day of the month, so each
// call within a day gives the same cashier. Tables are served from the third name on, so the
// catalogue needs at least three.
QString DiaRestaurante::cajero() const
{
    return m_catalogo.meseros[m_dia.day() % 2].nombre;
}

// One account from order to payment. It ends early as a courtesy or as an open table; otherwise it
// takes an invoice number, draws discount, tip and means of payment, and writes the sale lines,
// the consumption and the money received.
void DiaRestaurante::cuenta(int numero, bool liquidada)
{
    const double clase = m_azar.real();
    QString mesa;
    QString mesero;
    // Taking the table by number instead of by chance keeps open accounts apart as long as there
    // are no more of them than tables in the catalogue.
    if (!liquidada) {
        // The accounts still open in the evening sit at different tables.
        mesa = m_catalogo.mesas[numero % m_catalogo.mesas.size()];
        mesero = m_catalogo.meseros[2 + numero % (m_catalogo.meseros.size() - 2)].nombre;
    } else if (clase < 0.7) {
        mesa = m_catalogo.mesas[m_azar.entre(0, static_cast<int>(m_catalogo.mesas.size()) - 1)];
        mesero = m_catalogo.meseros[m_azar.entre(2, static_cast<int>(m_catalogo.meseros.size()) - 1)].nombre;
    } else {
        // Accounts away from the tables get numbers in two ranges, 1001 to 1099 and 2001 to 2099.
        // Later tests rely on these ranges: above 2000 is a delivery, below 1000 a table. Account
        // 100 gives 100 % 99 = 1, so 1002 or 2002.
        mesa = QString::number((clase < 0.9 ? 1001 : 2001) + numero % 99);
        mesero = cajero();
    }
    const bool domicilio = mesa.toInt() > 2000;
    const QString hora =
        liquidada ? horaAlAzar() : QTime(20, numero % 60, 0).toString(QStringLiteral("HH:mm:ss"));
    // The minute of the day, 785 for 13:05:40. lineaVenta stores it in the IdProducto column of
    // the sale line; the product's code goes into CodigoAB.
    const int minutos = QTime::fromString(hora, QStringLiteral("HH:mm:ss")).hour() * 60 +
                        QTime::fromString(hora, QStringLiteral("HH:mm:ss")).minute();

    QList<Linea> lineas;
    // The last term is an integer division and adds at most 2, so an account has at most 1 + 3 + 2
    // = 6 lines and stays under the cap of 8.
    const int cuantas = std::min(8, 1 + m_azar.entre(0, 3) + m_azar.entre(0, 4) / 2);
    for (int i = 0; i < cuantas; ++i)
        lineas.append({m_catalogo.productoAlAzar(m_azar), m_azar.probabilidad(0.8) ? 1 : m_azar.entre(2, 3)});
    // The voided dish is drawn apart from the account's lines, so it changes neither the total nor
    // the consumption.
    if (m_azar.probabilidad(0.01))
        anulacion(mesa, hora, mesero, {m_catalogo.productoAlAzar(m_azar), 1});
    // Leaves before an invoice number is taken, so a courtesy opens no gap in the invoice series
    // and brings in no money.
    if (liquidada && m_azar.probabilidad(0.005)) {
        cortesia(mesa, hora, mesero, lineas);
        return;
    }
    // Open lines carry invoice 0 and no payment kind, and their ingredients are not counted as
    // sold.
    if (!liquidada) {
        for (const Linea& l : lineas)
            lineaVenta(mesa, hora, mesero, l, QStringLiteral("Pendiente"), QStringLiteral("Ventas"),
                       QString(), 0, QString(), minutos);
        return;
    }

    const qint64 factura = m_estado.siguienteFactura++;
    double total = 0;
    for (const Linea& l : lineas)
        total += m_catalogo.productos[l.producto].precio * l.cantidad;
    double descuento = 0;
    // A tenth of the total, rounded to hundreds: 43,700 gives 4,370 and so a discount of 4,400,
    // leaving 39,300 to pay.
    if (m_azar.probabilidad(0.05))
        descuento = std::round(total * 0.1 / 100) * 100;
    const double aPagar = total - descuento;
    // Some deliveries leave a fixed 3,000 and some tables a tenth of the total before the
    // discount. Accounts numbered 1001 to 1099 match neither condition and leave no tip.
    double propina = 0;
    if (domicilio && m_azar.probabilidad(0.3))
        propina = 3000;
    else if (!domicilio && mesa.toInt() < 1000 && m_azar.probabilidad(0.4))
        propina = std::round(total * 0.1 / 100) * 100;

    // Payment mixes: cash, card, cash and card, credit to a customer, a prepaid account.
    const double medio = m_azar.real();
    struct Pago {
        QString etiqueta;
        QString codigo;
        double valor;
    };
    // The tip is included in the first payment, whatever the means, and is split off again below
    // when the money received is written. Code that reads these values in between sees sale and
    // tip together.
    QList<Pago> pagos;
    QString tercero;
    if (medio < 0.55) {
        pagos.append({QStringLiteral("Efectivo"), QStringLiteral("0"), aPagar + propina});
    } else if (medio < 0.83) {
        pagos.append({QStringLiteral("Tarjeta"), QStringLiteral("1"), aPagar + propina});
    } else if (medio < 0.88) {
        // Half in cash, rounded to thousands, and the rest by card, so both parts add up exactly:
        // 39,300 gives 20,000 in cash and 19,300 by card.
        const double enEfectivo = std::round(aPagar / 2 / 1000) * 1000;
        pagos.append({QStringLiteral("Efectivo"), QStringLiteral("0"), enEfectivo + propina});
        pagos.append({QStringLiteral("Tarjeta"), QStringLiteral("1"), aPagar - enEfectivo});
    } else if (medio < 0.94) {
        pagos.append({QStringLiteral("Credito"), QStringLiteral("2"), aPagar + propina});
    } else {
        pagos.append({QStringLiteral("Cupo Credito"), QStringLiteral("3"), aPagar + propina});
    }
    // Used for the discount's record alone, where a mixed payment counts as card. The sale lines
    // take tipoPago, which does tell a mixed payment apart.
    const QString especie = pagos.size() > 1 ? QStringLiteral("Tarjeta") : pagos.first().etiqueta;
    // The settled lines carry the kind of the whole payment, as the settlement writes it.
    const QString tipoPago = pagos.first().codigo != QLatin1String("0") ? QStringLiteral("Tarjeta")
                             : pagos.size() > 1                         ? QStringLiteral("Mixto")
                                                                        : QStringLiteral("Efectivo");
    // Only a sale on credit names a customer and opens a receivable, for the amount with the tip
    // and due in 7 to 40 days. The other means, the prepaid account included, leave the third
    // party empty.
    if (pagos.first().codigo == QLatin1String("2")) {
        const TerceroHistoria& cliente =
            m_catalogo.clientes[m_azar.entre(0, static_cast<int>(m_catalogo.clientes.size()) - 1)];
        tercero = QString::number(cliente.idTercero);
        cxpg(QStringLiteral("Cuenta Por Cobrar"), cliente.idTercero, cliente.nombre, aPagar + propina, hora,
             QString::number(factura), cliente.documento, m_dia.addDays(m_azar.entre(7, 40)));
    }
    // The settlement takes a discount off the lines' base and tax, as the bill showed them; their
    // values stay the list prices.
    QList<DescuentoFactura::Linea> conDescuento;
    // List prices include the tax. The base is rounded to pesos and the tax is what remains, so
    // the two add up to the line's value with no rounding gap.
    for (const Linea& l : lineas) {
        const double valor = m_catalogo.productos[l.producto].precio * l.cantidad;
        conDescuento.append({valor, valor - pesos(valor / (1 + kTasaConsumo))});
    }
    conDescuento = DescuentoFactura::aplicar(conDescuento, descuento);
    // Discounted amounts are paired with the lines by index, so aplicar has to return them in the
    // same number and order.
    for (qsizetype i = 0; i < lineas.size(); ++i)
        lineaVenta(mesa, hora, mesero, lineas[i], QStringLiteral("Cancelado"), QStringLiteral("Ventas"), tipoPago,
                   factura, tercero, minutos, conDescuento[i]);
    for (const Linea& l : lineas)
        consumir(m_catalogo.productos[l.producto], l.cantidad);
    // Cash or not, this record leaves the drawer's totals alone: egreso skips discounts because
    // the payments below are already net of them.
    if (descuento > 0)
        egreso(QStringLiteral("Descuentos en Ventas"), 1, QString(), descuento, hora,
               especie == QLatin1String("Efectivo") ? especie : QStringLiteral("Tarjeta"),
               QString::number(factura), QStringLiteral("Descuentos en Ventas"),
               QStringLiteral("Fact N° %1 ").arg(factura), 0, QStringLiteral("417501001"), QString(),
               QStringLiteral("0"));

    if (propina > 0) {
        recibido(mesa, hora, mesero,
                 domicilio ? QStringLiteral("Valor recibido domicilio")
                           : QStringLiteral("Valor recibido propinas"),
                 pagos.first().etiqueta + QLatin1Char('\t') + pagos.first().codigo, propina, factura, 0);
        // Without this the tip would be received twice. For a total of 43,700 with discount and
        // tip of 4,400 each, a cash payment starts at 43,700: 4,400 goes to the tip line and
        // 39,300 to the sale.
        pagos.first().valor -= propina;
    }
    // Cash is handed over in the next multiple of 10,000: for 39,300 the customer gives 40,000 and
    // the change is 700. Other means pass 0, which leaves both fields empty.
    for (const Pago& p : pagos)
        recibido(mesa, hora, mesero, QStringLiteral("Valor recibido ventas"),
                 p.etiqueta + QLatin1Char('\t') + p.codigo, p.valor, factura,
                 p.etiqueta == QLatin1String("Efectivo") ? std::ceil(p.valor / 10000) * 10000 : 0);
}

// Writes one ordered product. The quantity is negative because goods go out, while the value is
// positive and stays at list price even when a discount has lowered the base and tax in `cobrada`.
void DiaRestaurante::lineaVenta(const QString& mesa, const QString& hora, const QString& mesero,
                                const Linea& linea, const QString& estado, const QString& concepto,
                                const QString& especie, qint64 factura, const QString& tercero, int minutos,
                                std::optional<DescuentoFactura::Linea> cobrada)
{
    const ProductoHistoria& p = m_catalogo.productos[linea.producto];
    const double valor = p.precio * linea.cantidad;
    // Base and tax of what was charged for the line; without a discount, of its list price.
    const DescuentoFactura::Linea neta =
        cobrada.value_or(DescuentoFactura::Linea{valor, valor - pesos(valor / (1 + kTasaConsumo))});
    const double base = neta.base();
    const double iva = neta.impuesto;
    m_comandas->agregar({p.codigo,
                         mesa,
                         p.nombre,
                         -static_cast<double>(linea.cantidad),
                         valor,
                         m_fecha,
                         hora,
                         mesero,
                         mesero.section(QLatin1Char(' '), 0, 0),
                         estado,
                         concepto,
                         especie,
                         QStringLiteral("1"),
                         QStringLiteral("S"),
                         QStringLiteral("S"),
                         m_azar.entre(3, 25),
                         m_azar.entre(1, 6),
                         p.area,
                         minutos,
                         QString(),
                         QString(),
                         mesa.toInt() < 1000 ? QString::number(m_azar.entre(1, 6)) : QString(),
                         QStringLiteral(" "),
                         base,
                         QStringLiteral("8"),
                         iva,
                         factura,
                         tercero,
                         mesero});
}

// Writes money received, in the same table as the sales but with quantity 0 and a negative value.
// `medio` carries the label and the code of the means of payment separated by a tab; the label
// decides whether the drawer's total grows, and the code goes into the ok column.
void DiaRestaurante::recibido(const QString& mesa, const QString& hora, const QString& mesero,
                              const QString& nombre, const QString& medio, double valor, qint64 factura,
                              double entregado)
{
    const QString etiqueta = medio.section(QLatin1Char('\t'), 0, 0);
    const bool efectivo = etiqueta == QLatin1String("Efectivo");
    if (efectivo)
        m_efectivoRecibido += valor;
    m_comandas->agregar({QString(),
                         mesa,
                         nombre,
                         0.0,
                         -valor,
                         m_fecha,
                         hora,
                         mesero,
                         mesero.section(QLatin1Char(' '), 0, 0),
                         QStringLiteral("Cancelado"),
                         QStringLiteral("Caja Recibido"),
                         efectivo ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"),
                         medio.section(QLatin1Char('\t'), 1, 1),
                         QStringLiteral("X"),
                         QStringLiteral("Y"),
                         0,
                         0,
                         QString(),
                         12,
                         etiqueta,
                         entregado > 0 ? QString::number(entregado - valor, 'f', 0) : QString(),
                         entregado > 0 ? QString::number(entregado, 'f', 0) : QString(),
                         QString(),
                         0.0,
                         QString(),
                         0.0,
                         factura,
                         QString(),
                         cajero()});
}

// Each line is written twice: in the day's orders with invoice 0, and in the corrections with the
// courtesy's own number. The ingredients add up apart from those sold, so they leave stock under
// their own concept.
void DiaRestaurante::cortesia(const QString& mesa, const QString& hora, const QString& mesero,
                              const QList<Linea>& lineas)
{
    const qint64 numero = m_estado.siguienteCortesia++;
    for (const Linea& l : lineas) {
        const ProductoHistoria& p = m_catalogo.productos[l.producto];
        lineaVenta(mesa, hora, mesero, l, QStringLiteral("Cortesia"), QStringLiteral("Cortesia"), QString(),
                   0, QString(), 0);
        m_correcciones->agregar({mesa, p.nombre, static_cast<double>(l.cantidad), p.precio * l.cantidad,
                                 m_fecha, hora, QStringLiteral("Enviado Cortesia"), mesero, cajero(),
                                 QStringLiteral("Cortesia"), p.codigo.toInt(), numero, hora,
                                 QStringLiteral("Cortesia")});
        for (const LineaRecetaHistoria& r : p.receta)
            m_cortesia[r.insumo] += r.cantidad * l.cantidad;
    }
}

// Leaves a trace in the corrections alone, with a negative quantity where a courtesy has a
// positive one. No order line is written and no ingredient is used.
void DiaRestaurante::anulacion(const QString& mesa, const QString& hora, const QString& mesero,
                               const Linea& linea)
{
    const ProductoHistoria& p = m_catalogo.productos[linea.producto];
    m_correcciones->agregar({mesa, p.nombre, -static_cast<double>(linea.cantidad), p.precio * linea.cantidad,
                             m_fecha, hora, QStringLiteral("Comandas"), mesero, cajero(),
                             QStringLiteral("Comanda Borrada"), p.codigo.toInt(), 0, hora, QString()});
}

// Adds up the recipe's ingredients over the whole day, so that each one leaves stock in a single
// movement: three dishes using 0.2 each add 0.6.
void DiaRestaurante::consumir(const ProductoHistoria& p, int cantidad)
{
    for (const LineaRecetaHistoria& r : p.receta)
        m_vendido[r.insumo] += r.cantidad * cantidad;
}

// Writes to MOVINV when `historia` is set and to the day's journal otherwise; both draw on one
// series of IDs. The stock held in the state is not touched, so the caller has to adjust it in
// step.
void DiaRestaurante::movimiento(const InsumoHistoria& i, const QString& concepto, int item,
                                const QString& hora, double cantidad, const QString& detalle,
                                const QString& tercero, double costo, bool historia)
{
    (historia ? m_movInv : m_movInvHoy)
        ->agregar({++m_estado.ultimoMovimiento, i.codigo, i.nombre, concepto, item, hora, m_fecha, cantidad,
                   detalle, cajero(), i.medida, tercero, QStringLiteral("0"), QStringLiteral("0"), QString(),
                   costo, 0});
}

void DiaRestaurante::salidasDeInventario(const QString& concepto, const QHash<int, double>& cantidades)
{
    // The close turns the day's sales into stock movements; an open day has not been closed yet.
    if (m_abierto)
        return;
    const QString detalle = QStringLiteral("Salida por ") + concepto + QLatin1Char(' ') +
                            m_dia.toString(QStringLiteral("dd/MM/yyyy"));
    // Goes through the catalogue and not the hash, whose order is not defined, so movements get
    // their numbers in a fixed order.
    for (int i = 0; i < m_catalogo.insumos.size(); ++i) {
        const double cantidad = cantidades.value(i);
        if (cantidad <= 0)
            continue;
        const InsumoHistoria& insumo = m_catalogo.insumos[i];
        movimiento(insumo, concepto, 4, QStringLiteral("23:30:00"), -cantidad, detalle, QString(),
                   insumo.costo, false);
        m_estado.existencias[i] -= cantidad;
    }
}

// Writes money going out, or a payment that carries its own sign, and keeps the drawer's totals in
// step when it is in cash. The concept decides more than the text stored: it picks the total to
// change, the table number 87 or 88 and whether the amount is repeated in the Imp column.
void DiaRestaurante::egreso(const QString& nombre, double cantidad, const QString& medida, double valor,
                            const QString& hora, const QString& especie, const QString& factura,
                            const QString& concepto, const QString& detalle, double impVr,
                            const QString& codigoC, const QString& codigoAB, const QString& tercero)
{
    // A purchase of 50,000 adds 50,000 to the cash paid. A transfer arrives as -50,000 and lowers
    // the cash received; the net effect on the drawer is the same.
    if (especie == QLatin1String("Efectivo")) {
        // Purchases and expenses paid from the drawer take money out; transfers and payments carry their
        // sign.
        if (concepto == QLatin1String("Compras y Gastos"))
            m_efectivoPagado += valor;
        else if (concepto != QLatin1String("Descuentos en Ventas"))
            m_efectivoRecibido += valor;
    }
    m_comanCyG->agregar(
        {concepto == QLatin1String("Pago Proveedores") ? QStringLiteral("88") : QStringLiteral("87"),
         nombre,
         cantidad,
         medida,
         valor,
         m_fecha,
         hora,
         cajero(),
         especie,
         QStringLiteral("Cancelado"),
         factura,
         concepto,
         QStringLiteral("0"),
         0,
         detalle,
         concepto == QLatin1String("Compras y Gastos") ? valor : 0.0,
         codigoC.toLongLong(),
         impVr > 0 ? QStringLiteral("19") : QStringLiteral("0"),
         impVr,
         cantidad,
         medida,
         codigoC,
         codigoAB,
         tercero,
         cajero()});
}

void DiaRestaurante::cxpg(const QString& lado, int tercero, const QString& nombre, double valor,
                          const QString& hora, const QString& factura, const QString& documento,
                          const QDate& pago)
{
    const bool porPagar = lado == QLatin1String("Cuenta Por Pagar");
    // Rows are not revisited on their due date, so the outcome is settled now: an account due by
    // the last generated day is written as already paid, and a later one stays pending.
    const bool pagada = pago <= m_estado.ultimoDia;
    m_cxpg->agregar({tercero, lado, nombre, 1, porPagar ? -valor : valor, m_fecha,
                     hora.left(5) + QStringLiteral(".00"),
                     pagada ? QStringLiteral("Cancelado") : QStringLiteral("Pendiente"),
                     porPagar ? QStringLiteral("Compras") : QStringLiteral("Venta a Credito"),
                     QStringLiteral("0"), QStringLiteral("ND"), cajero(), factura, 0, documento,
                     pago.toString(Qt::ISODate), pagada ? QStringLiteral("Efectivo") : QString()});
    // Schedules the matching cash movement for the due date with the same sign, negative for a
    // debt to a supplier. pagosDelDia picks it up when that day is generated.
    if (pagada)
        m_estado.pagos[pago].append({tercero, nombre, documento, porPagar ? -valor : valor, factura});
}

void DiaRestaurante::pagosDelDia()
{
    // take removes the day's list from the state, so a payment is made once, and gives an empty
    // list when nothing is due. The sign tells the sides apart: -120,000 pays a supplier and
    // lowers the drawer, 120,000 is a customer settling a credit.
    for (const PagoProgramado& p : m_estado.pagos.take(m_dia)) {
        const QString lado =
            p.valor < 0 ? QStringLiteral("Cuenta Por Pagar") : QStringLiteral("Cuenta Por Cobrar");
        egreso(lado, 1, QString(), p.valor, QStringLiteral("10:%1:00").arg(m_azar.entre(10, 59)),
               QStringLiteral("Efectivo"), p.factura, QStringLiteral("Pago Proveedores"), lado, 0, QString(),
               QString(), p.documento);
    }
}

void DiaRestaurante::compras()
{
    // Whatever fell below a fifth of its usual purchase is bought again, one invoice per supplier.
    QHash<int, QList<int>> porProveedor;
    // An ingredient usually bought 50 at a time is ordered again once fewer than 10 are left.
    // Stock is compared as the previous day left it, before today's sales.
    for (int i = 0; i < m_catalogo.insumos.size(); ++i)
        if (m_estado.existencias[i] < m_catalogo.insumos[i].compra * 0.2)
            porProveedor[m_catalogo.insumos[i].proveedor].append(i);
    for (int p = 0; p < m_catalogo.proveedores.size(); ++p) {
        // Skipped before any draw or invoice number, so a supplier with nothing to deliver uses up
        // neither.
        if (!porProveedor.contains(p))
            continue;
        const TerceroHistoria& proveedor = m_catalogo.proveedores[p];
        const QString factura = QStringLiteral("FC-%1").arg(m_estado.siguienteFacturaCompra++);
        const double medio = m_azar.real();
        const QString especie = medio < 0.5   ? QStringLiteral("Efectivo")
                                : medio < 0.7 ? QStringLiteral("Tarjeta")
                                              : QStringLiteral("Crédito");
        const QString hora = QStringLiteral("09:%1:00").arg(m_azar.entre(10, 59));
        double total = 0;
        for (int i : porProveedor.value(p)) {
            const InsumoHistoria& insumo = m_catalogo.insumos[i];
            const double cantidad = insumo.compra;
            // The price moves within 5 % of the usual cost. For a cost of 2,000 and a draw of 0.75
            // it is 2,050; 50 units make 102,500 net, and at 19 % the tax is 19,475, so the line
            // is recorded at 121,975.
            const double precio = std::round(insumo.costo * (0.95 + 0.1 * m_azar.real()));
            const double neto = pesos(precio * cantidad);
            const double iva = pesos(neto * ivaCompra(insumo.codigo));
            egreso(insumo.nombre, cantidad, insumo.medida, neto + iva, hora, especie, factura,
                   QStringLiteral("Compras y Gastos"), proveedor.nombre, iva, QStringLiteral("620501001"),
                   insumo.codigo, QString::number(proveedor.idTercero));
            // The program's close posts the day's purchases to stock from the sales history.
            if (m_cierre != CierreDia::Programa)
                movimiento(insumo, QStringLiteral("Compra"), 2, hora, cantidad,
                           QStringLiteral("Compra Insumos ") + m_dia.toString(QStringLiteral("dd/MM/yyyy")),
                           proveedor.documento, precio, false);
            // The stock grows whoever posts the movement, so the state already includes the
            // purchase even when the journal row is left to the program's close.
            m_estado.existencias[i] += cantidad;
            total += neto + iva;
        }
        // The whole invoice becomes one payable, due in 15 to 30 days. Its lines went through
        // egreso without touching the drawer, because their kind is not cash.
        if (especie == QLatin1String("Crédito"))
            cxpg(QStringLiteral("Cuenta Por Pagar"), proveedor.idTercero, proveedor.nombre, total, hora,
                 factura, proveedor.documento, m_dia.addDays(m_azar.entre(15, 30)));
    }
}

void DiaRestaurante::gastos()
{
    const int cuantos = m_azar.entre(1, 2);
    for (int g = 0; g < cuantos; ++g) {
        const Gasto& gasto = kGastosDiarios[m_azar.entre(0, static_cast<int>(kGastosDiarios.size()) - 1)];
        // Drawn evenly within the expense's range and rounded to hundreds: for HIELO a draw of
        // 0.25 gives 21,250, recorded as 21,300.
        const double valor =
            std::round((gasto.desde + (gasto.hasta - gasto.desde) * m_azar.real()) / 100) * 100;
        egreso(QString::fromLatin1(gasto.nombre), 1, QStringLiteral("UNIDAD"), valor,
               QStringLiteral("11:%1:00").arg(m_azar.entre(10, 59)),
               m_azar.probabilidad(0.8) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"),
               QStringLiteral("0"), QStringLiteral("Compras y Gastos"), QStringLiteral("Gastos Generales"), 0,
               QString::fromLatin1(gasto.cuenta), QString(), QStringLiteral("0"));
    }
}

void DiaRestaurante::traslado()
{
    // The cash beyond the base is taken to the bank at the end of the day.
    const double enCaja = m_estado.saldoCaja + m_efectivoRecibido - m_efectivoPagado;
    const double base = 500000;
    // Small surpluses stay in the drawer: nothing is taken to the bank until the cash passes
    // 600,000.
    if (enCaja <= base + 100000)
        return;
    // Rounded down to tens of thousands so the base stays whole: with 1,234,567 in the drawer,
    // 730,000 is deposited and 504,567 remains. It is passed on as a negative value, which egreso
    // subtracts from the cash received.
    const double deposito = std::floor((enCaja - base) / 10000) * 10000;
    egreso(QStringLiteral("ENTREGAR EFECTIVO"), 1, QStringLiteral("UNIDAD"), -deposito,
           QStringLiteral("23:00:00"), QStringLiteral("Efectivo"), QStringLiteral("0"),
           QStringLiteral("Traslado Efectivo"), QStringLiteral("Consignacion bancaria"), 0,
           QStringLiteral("620501001"), QString(), QStringLiteral("0"));
}

void DiaRestaurante::conteoFinDeMes()
{
    // The count at the month's end: what is on the shelf, a little off the books, and the
    // difference as a shortage or a surplus. The count stands for the end of this business day.
    for (int i = 0; i < m_catalogo.insumos.size(); ++i) {
        const InsumoHistoria& insumo = m_catalogo.insumos[i];
        const double libros = m_estado.existencias[i];
        // The shelf holds between 97 % and 101 % of the books, in whole units and not below zero
        // even if the books are. Books of 100 and a draw of 0.25 give 98 counted and a shortage of
        // 2.
        const double contado = std::max(0.0, std::round(libros * (0.97 + 0.04 * m_azar.real())));
        movimiento(insumo, QStringLiteral("Registro Inventario"), 0, QStringLiteral("23:50:00"), contado,
                   QStringLiteral("Conteo fin de mes"), QString(), insumo.costo, true);
        // The difference is written as a positive quantity either way, and only the concept tells
        // a shortage from a surplus. A count equal to the books leaves no second row.
        if (contado != libros)
            movimiento(insumo, contado < libros ? QStringLiteral("Faltante") : QStringLiteral("Sobrante"), 0,
                       QStringLiteral("23:50:00"), std::fabs(libros - contado),
                       QStringLiteral("Conteo fin de mes"), QString(), insumo.costo, true);
        // The next day starts from what was counted, so the difference is not carried into the
        // next month.
        m_estado.existencias[i] = contado;
        m_conexion.comando(QStringLiteral("UPDATE INSUMOS SET UInvF = ?, UInvC = ? WHERE codigo = ?"),
                           {m_fecha, contado, insumo.codigo});
        // After the program's close the count is the book stock it leaves for the stock screens.
        if (m_cierre == CierreDia::Programa)
            m_conexion.comando(QStringLiteral("UPDATE INSUMOS SET CantKal = ? WHERE codigo = ?"),
                               {contado, insumo.codigo});
    }
}
