/*
 * Turns history rows into voucher lines and marks them so that a later run passes them by.
 * ejecutar runs the sections in order; a sales section gives recorrerRvent an SQL condition and a
 * function that builds the lines of one row. recorrerRvent sets aside undated rows and days the
 * close already posted, then hands the rest to publicar, which commits mark and lines together.
 * contar adds to the summary only after that commit. A row left unmarked comes up again in the
 * next run.
 */
#include "accounting/ComprobanteAutomatico.h"

#include "accounting/NumeroComprobante.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

namespace
{

// Added to the end of Hora: "21:30:05" becomes "21:30:05**". recorrerRvent compares the last two
// characters with it, so a mark of another length would need that query changed too.
const QString kMarca = QStringLiteral("**");

// Thrown inside a unit's transaction when another station marked the row first: rolls the unit back.
struct FilaTomada {
};

} // namespace

// m_lineas gets the same connection, so the lines it writes belong to the transaction publicar
// opens for the marks.
ComprobanteAutomatico::ComprobanteAutomatico(clsConnAdmin& conexion)
    : m_conexion(conexion), m_lineas(conexion)
{
}

// The order matters where two sections' conditions meet the same row: the first to post it marks
// it, and the later one no longer selects it. A DatabaseError leaves the method before the summary
// is returned, though the units already committed stay.
ResumenComprobante ComprobanteAutomatico::ejecutar()
{
    m_resumen = {};
    // A close may have written its voucher since the last run, so the remembered answers are
    // dropped.
    m_diasDelCierre.clear();
    ventas();
    comprasGastos(QStringLiteral("ComprasGastos Efectivo"), QStringLiteral("110505001"),
                  QStringLiteral("Caja"), QStringLiteral("ComprasGastos Efectivo"));
    comprasGastos(QStringLiteral("ComprasGastos Tarjeta"), QStringLiteral("111005001"),
                  QStringLiteral("Bancos"), QStringLiteral("ComprasGastos Tarjeta o Tarjeta"));
    valoresRecibidos();
    propinas(QStringLiteral("Propinas Efectivo"), QStringLiteral("Valor Recibido Efectivo"),
             QStringLiteral("110505001"), QStringLiteral("Caja"));
    propinas(QStringLiteral("Propinas Tarjeta"), QStringLiteral("Valor Recibido Tarjeta"),
             QStringLiteral("111005001"), QStringLiteral("Bancos"));
    pagosProveedores();
    comprasHistoria();
    pagosProveedoresCaja(QStringLiteral("Pago Proveed. Efectivo"), QStringLiteral("110505001"),
                         QStringLiteral("Caja"));
    pagosProveedoresCaja(QStringLiteral("Pago Proveed. Tarjeta"), QStringLiteral("111005001"),
                         QStringLiteral("Bancos"));
    recibidosDelCierre();
    descuentosDelCierre();
    abonosDelCierre();
    pagosProveedoresDelCierre();
    notasCuentas();
    comprasCredito();
    // Comes last because the sections may write lines of zero. Those lines are still included in
    // lineasPorFecha, which is counted as they are written.
    m_resumen.lineasEnCeroBorradas = m_lineas.BorrarLineasEnCero();
    return m_resumen;
}

// The sales total of each closed day; in the common regime split into the sales without tax and the
// taxes its invoices charged, as the close stored them. A day whose invoices charged no tax gets no
// tax line.
void ComprobanteAutomatico::ventas()
{
    const bool comun = Regimen == QLatin1String("Comun");
    recorrerRvent(
        QStringLiteral("UPPER(NombreProducto) = UPPER(?)"), {QStringLiteral("Total Ventas")},
        [this, comun](const Recordset& fila, const QDate& fecha) {
            const double v = fila.numero(QStringLiteral("Valor"));
            const QString concepto = fila.texto(QStringLiteral("NombreProducto"));
            const QString ventas = QStringLiteral("Ventas");
            // Outside the common regime the tax is 0, so the whole total goes to sales on a single
            // line.
            const double impuesto = comun ? impuestosDelCierre(m_conexion, fila) : 0;
            // The two credits add up to the stored total: 108000 with 8000 of taxes gives 100000
            // to 414015001 and 8000 to 240820.
            QList<LineaKonta> lineas{
                linea(fecha, QStringLiteral("414015001"), ventas, 0, v - impuesto, concepto)};
            if (!Dinero::iguales(impuesto, 0))
                lineas << linea(fecha, QStringLiteral("240820"),
                                QStringLiteral("Impuesto Sobre las Ventas por Pagar"), 0, impuesto, concepto);
            return lineas;
        });
}

// The close writes its sales total, then one "Impuestos Recibidos" row per rate holding the day's
// invoice taxes, each invoice's tax rounded as it printed. A day closed more than once (partial
// closes) has one such run per close: the total's taxes are those written after it and before the
// date's next total.
double ComprobanteAutomatico::impuestosDelCierre(clsConnAdmin& conexion, const Recordset& total)
{
    const QVariant id = total.Fields(QStringLiteral("id"));
    const QVariant fecha = total.Fields(QStringLiteral("Fecha"));
    // The ids tell the closes of one date apart. With totals at ids 10 and 20 and taxes at 11, 12
    // and 21, total 10 gets 11 and 12, because total 20 stands between it and 21; total 20 gets
    // only 21. COALESCE makes the sum 0 when there are no tax rows.
    Recordset rs = conexion.Query(
        QStringLiteral("SELECT COALESCE(SUM(Valor), 0) AS impuesto FROM Rvent WHERE Concepto = ? "
                       "AND Fecha = ? AND id > ? AND NOT EXISTS (SELECT 1 FROM Rvent T WHERE "
                       "UPPER(T.NombreProducto) = UPPER(?) AND T.Fecha = ? AND T.id > ? AND T.id < Rvent.id)"),
        {QStringLiteral("Impuestos Recibidos"), fecha, id, QStringLiteral("Total Ventas"), fecha, id});
    return rs.numero(QStringLiteral("impuesto"));
}

// The cash or bank side of the purchases and expenses totals.
void ComprobanteAutomatico::comprasGastos(const QString& producto, const QString& codigo,
                                          const QString& nombre, const QString& concepto)
{
    // producto only selects the rows, while concepto is the text written on the line; the two
    // differ for card purchases. Valor is credited with the sign it is stored with.
    recorrerRvent(QStringLiteral("UPPER(NombreProducto) = UPPER(?)"), {producto},
                  [=](const Recordset& fila, const QDate& fecha) {
                      return QList<LineaKonta>{
                          linea(fecha, codigo, nombre, 0, fila.numero(QStringLiteral("Valor")), concepto)};
                  });
}

// Money received for sales, in cash and by card (stored negative, posted as a debit).
void ComprobanteAutomatico::valoresRecibidos()
{
    recorrerRvent(QStringLiteral("UPPER(NombreProducto) = UPPER(?) AND UPPER(Concepto) = UPPER(?)"),
                  {QStringLiteral("Valor Recibido Efectivo"), QStringLiteral("Ventas Efectivo")},
                  [](const Recordset& fila, const QDate& fecha) {
                      // The sign is turned so that the debit is positive: a stored -85000 debits
                      // the drawer with 85000.
                      return QList<LineaKonta>{linea(
                          fecha, QStringLiteral("110505001"), QStringLiteral("Caja"),
                          -fila.numero(QStringLiteral("Valor")), 0, fila.texto(QStringLiteral("Concepto")))};
                  });
    // A card row of nothing is marked without a line.
    recorrerRvent(QStringLiteral("UPPER(Concepto) = UPPER(?)"), {QStringLiteral("Ventas Tarjeta")},
                  [](const Recordset& fila, const QDate& fecha) {
                      const double v = fila.numero(QStringLiteral("Valor"));
                      // The empty list still goes through publicar, which marks the row, so it is
                      // not read again in every run.
                      if (Dinero::iguales(v, 0))
                          return QList<LineaKonta>{};
                      return QList<LineaKonta>{linea(fecha, QStringLiteral("111005001"),
                                                     fila.texto(QStringLiteral("NombreProducto")), -v, 0,
                                                     fila.texto(QStringLiteral("Concepto")))};
                  });
}

// Tips received: payable to the staff, and in the cash drawer or the bank.
void ComprobanteAutomatico::propinas(const QString& concepto, const QString& producto, const QString& codigo,
                                     const QString& nombre)
{
    recorrerRvent(QStringLiteral("UPPER(NombreProducto) = UPPER(?) AND UPPER(Concepto) = UPPER(?)"),
                  {producto, concepto}, [=](const Recordset& fila, const QDate& fecha) {
                      const double v = fila.numero(QStringLiteral("Valor"));
                      const QString suConcepto = fila.texto(QStringLiteral("Concepto"));
                      // Both lines carry the same amount, so the pair balances: a stored -5000
                      // credits 5000 to the tips payable and debits 5000 to the drawer or the
                      // bank.
                      return QList<LineaKonta>{linea(fecha, QStringLiteral("237095001"),
                                                     QStringLiteral("Otros Propinas"), 0, -v, suConcepto),
                                               linea(fecha, codigo, nombre, -v, 0, suConcepto)};
                  });
}

void ComprobanteAutomatico::recorrerRvent(const QString& condicion, const QVariantList& valores,
                                          const LineasDeFila& lineas, bool haciaAtras)
{
    // condicion goes into the SQL text as it stands, so it must come from code and hold one
    // placeholder per entry of valores; the mark is bound last, to the placeholder after it. It is
    // joined by AND without parentheses: a bare OR in it would let marked rows through.
    Recordset filas =
        m_conexion.Query(QStringLiteral("SELECT id, Fecha, Hora, Concepto, NombreProducto, Valor, ") +
                             ReglasComprobante::documentoTerceroSql(QStringLiteral("Rvent")) +
                             QStringLiteral(" FROM Rvent WHERE ") +
                             condicion + QStringLiteral(" AND RIGHT(Hora, 2) <> ? ORDER BY id"),
                         valores + QVariantList{kMarca});
    const int n = filas.RecordCount();
    for (int i = 0; i < n; ++i) {
        // With haciaAtras the same rows are walked from the last id to the first: for three rows,
        // positions 2, 1, 0.
        filas.setAbsolutePosition(haciaAtras ? n - 1 - i : i);
        const QDate fecha = fechaDe(filas);
        // The row stays unmarked, so it can be posted in a later run once its date reads; fechaDe
        // has already counted it.
        if (!fecha.isValid())
            continue;
        // The Hora kept here is the one marcar later expects to find unchanged in the table.
        const QList<FilaLeida> fila{{filas.Fields(QStringLiteral("id")), filas.texto(QStringLiteral("Hora"))}};
        if (contabilizadoPorCierre(fecha)) {
            marcarDelCierre(QStringLiteral("Rvent"), QStringLiteral("id"), fila, kMarca);
            continue;
        }
        const QList<LineaKonta> suyas = lineas(filas, fecha);
        // Counted only when publicar returns true, so refused rows and rows taken by another
        // station stay out of the totals.
        if (publicar(QStringLiteral("Rvent"), QStringLiteral("id"), fila, kMarca, suyas))
            contar(QStringLiteral("Rvent"), 1, suyas);
    }
}

// Every line is checked before the transaction opens, so one line without an account holds back
// the whole unit. False has two causes: a missing account, which is told in rechazadas, or a row
// another station took, which is not. Other errors pass on to the caller.
bool ComprobanteAutomatico::publicar(const QString& tabla, const QString& clave,
                                     const QList<FilaLeida>& filas, const QString& marca,
                                     const QList<LineaKonta>& lineas, const std::function<void()>& ademas)
{
    // A line nobody can place is never written: the unit waits, unmarked, for its account.
    for (const LineaKonta& l : lineas) {
        const QString cuenta = l.codigo.trimmed();
        // A line of nothing is removed at the end of the run whatever its account.
        if ((!cuenta.isEmpty() && cuenta != QLatin1String("0")) ||
            (Dinero::iguales(l.debito, 0) && Dinero::iguales(l.credito, 0)))
            continue;
        m_resumen.rechazadas << QStringLiteral("%1 %2 del %3: la línea \"%4\" de %5 no tiene cuenta contable; "
                                               "no se contabilizó.")
                                    .arg(tabla, filas.value(0).first.toString(),
                                         l.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                         (l.nombre.trimmed().isEmpty() ? l.concepto : l.nombre).trimmed(),
                                         NumeroTexto::escribir(l.debito + l.credito, 2));
        return false;
    }
    try {
        m_conexion.enTransaccion([&] {
            // The marks go first, so a station that lost a row stops before writing any line. In a
            // unit of several rows, one lost row undoes the marks already made on the others.
            for (const FilaLeida& f : filas)
                if (!marcar(tabla, clave, f.first, f.second, marca))
                    throw FilaTomada{};
            // Runs inside the transaction, so whatever it writes on this connection is kept or
            // undone with the marks and the lines.
            if (ademas)
                ademas();
            for (const LineaKonta& l : lineas)
                m_lineas.registrar(l);
        });
    } catch (const FilaTomada&) {
        return false;
    }
    return true;
}

// tabla and clave become part of the SQL text and must be names fixed in code; the values are
// bound. If another station has already turned "21:30:05" into "21:30:05**", the comparison with
// the Hora read matches no row and the result is false. clave must identify a single row, as any
// count other than 1 is taken as a failure.
bool ComprobanteAutomatico::marcar(const QString& tabla, const QString& clave, const QVariant& id,
                                   const QString& hora, const QString& marca)
{
    // Only a row still as it was read is marked, so two stations never post one row twice.
    return m_conexion.comando(
               QStringLiteral("UPDATE %1 SET Hora = ? WHERE %2 = ? AND Hora = ?").arg(tabla, clave),
               {hora + marca, id, hora}) == 1;
}

// The voucher looked for is the close's own, numbered by diario, while the lines written here are
// numbered by automatico. The answer is remembered per date, so a day with many rows costs one
// query in a run.
bool ComprobanteAutomatico::contabilizadoPorCierre(const QDate& fecha)
{
    auto it = m_diasDelCierre.constFind(fecha);
    if (it == m_diasDelCierre.cend())
        it = m_diasDelCierre.insert(
            fecha, !m_conexion
                        .Query(QStringLiteral("SELECT 1 FROM Konta WHERE NumeroComp = ? LIMIT 1"),
                               {NumeroComprobante::diario(fecha)})
                        .Eof());
    return it.value();
}

bool ComprobanteAutomatico::diaAbierto(const QDate& fecha)
{
    // The business date itself counts as open: with FechaSistemaDia on the 10th, the 10th and
    // later days are open and the 9th is not. Without a valid business date no day is open.
    return FechaSistemaDia.isValid() && fecha >= FechaSistemaDia;
}

void ComprobanteAutomatico::marcarDelCierre(const QString& tabla, const QString& clave,
                                            const QList<FilaLeida>& filas, const QString& marca)
{
    // With no lines there is no account to check, so false here means only that another station
    // marked a row first. These rows are counted in filasDelCierre and not in filasMarcadas.
    if (publicar(tabla, clave, filas, marca, {}))
        m_resumen.filasDelCierre += static_cast<int>(filas.size());
}

void ComprobanteAutomatico::contar(const QString& tabla, int filas, const QList<LineaKonta>& lineas)
{
    m_resumen.filasMarcadas[tabla] += filas;
    // Counts lines and not rows: a tip row adds 2 to its date.
    for (const LineaKonta& l : lineas)
        ++m_resumen.lineasPorFecha[l.fecha];
}

LineaKonta ComprobanteAutomatico::linea(const QDate& fecha, const QString& codigo, const QString& nombre,
                                        double debito, double credito, const QString& concepto)
{
    LineaKonta l;
    l.fecha = fecha;
    // The number depends only on the date, so lines from different sections and runs for one day
    // fall under the same voucher.
    l.numeroComp = NumeroComprobante::automatico(fecha);
    l.codigo = codigo;
    l.nombre = nombre;
    l.debito = debito;
    l.credito = credito;
    l.concepto = concepto;
    return l;
}

LineaKonta ComprobanteAutomatico::linea(const QDate& fecha, const ReglasComprobante::Asiento& asiento)
{
    LineaKonta l = linea(fecha, asiento.codigo, asiento.nombre, asiento.debito, asiento.credito, asiento.concepto);
    // The plain overload does not set tercero, so an asiento's third party has to be copied here
    // or it would be lost.
    l.tercero = asiento.tercero;
    return l;
}

// Adds to filasSinFecha on every call that finds no valid date, so it should be called once per
// row. The caller must test the date returned before using it.
QDate ComprobanteAutomatico::fechaDe(const Recordset& fila, const QString& campo)
{
    const QDate fecha = Utilidades::LeerFecha(fila.Fields(campo));
    if (!fecha.isValid())
        ++m_resumen.filasSinFecha;
    return fecha;
}
