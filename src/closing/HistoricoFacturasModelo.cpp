/*
 * Lists the invoices of a range of closed days and shows one of them in detail. cargarLista fills
 * the list and the number bounds; selecting a row, stepping or searching then leads to mostrar,
 * which rebuilds the account and stores it in m_mostrada. The detail panels, the reprint and the
 * customer assignment read that stored record, so they follow the last lookup that succeeded.
 * m_actual is the number that stepping counts from, and it can differ from the invoice shown.
 */
#include "closing/HistoricoFacturasModelo.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/EnParalelo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "history/Dao_ConGen.h"
#include "history/EnlacesHistorico.h"
#include "orders/DAO_Correcciones.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"

#include <cmath>
#include <limits>

// Matches kCamposLista position by position, since the cells are laid out in that order: the third
// heading, Base, stands over the field SubTotal, and the tenth, Medio Pago, over Especie.
const QStringList HistoricoFacturasModelo::kTitulosLista = {QStringLiteral("id"),
                                                            QStringLiteral("Mesa"),
                                                            QStringLiteral("Base"),
                                                            QStringLiteral("Impuesto"),
                                                            QStringLiteral("Total"),
                                                            QStringLiteral("Hora"),
                                                            QStringLiteral("Fecha"),
                                                            QStringLiteral("Nombre Doctor"),
                                                            QStringLiteral("Documento Doctor"),
                                                            QStringLiteral("Medio Pago"),
                                                            QStringLiteral("Nombre Paciente"),
                                                            QStringLiteral("Documento Paciente")};

namespace
{

// The result's fields in cell order. cargarLista also finds the table and date cells by searching
// this list for the exact texts "Mesa" and "FECHA", so a change of spelling here must be made
// there too. A field must not be listed twice, because its text is moved out of the row on first
// use.
const QStringList kCamposLista = {QStringLiteral("id"),
                                  QStringLiteral("Mesa"),
                                  QStringLiteral("SubTotal"),
                                  QStringLiteral("Impuesto"),
                                  QStringLiteral("Total"),
                                  QStringLiteral("Hrs"),
                                  QStringLiteral("FECHA"),
                                  QStringLiteral("Nombre Doctor"),
                                  QStringLiteral("Documento Doctor"),
                                  QStringLiteral("Especie"),
                                  QStringLiteral("Nombre Paciente"),
                                  QStringLiteral("Documento Paciente")};

QString textoFecha(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

void avisar(const QString& texto, IconoMensaje icono, const QString& titulo = NombreEstablecimiento)
{
    ModuleMsg::MensajeSimple(texto, titulo, icono, BotonesMensaje::Aceptar);
}

QString dinero(double valor)
{
    return Utilidades::FormatoMoneda(valor);
}

} // namespace

HistoricoFacturasModelo::HistoricoFacturasModelo()
{
    // Printing goes through a callable member, so ReimprimirFactura and imprimirTodas share one
    // path that can be replaced without touching either.
    imprimirFactura = [](qint64 numero, const QString& mesa, const QString& fecha) {
        imprimir().Factura(numero, mesa, fecha, QString(), QString(), QString());
    };
}

void HistoricoFacturasModelo::CargarFacturasDia(const QDate& desde, const QDate& hasta)
{
    cargarLista(desde, hasta);
    avisarCarga();
}

void HistoricoFacturasModelo::cargarLista(const QDate& desde, const QDate& hasta)
{
    m_desde = desde;
    m_hasta = hasta;
    // Named strings are needed because FacturasDia takes both by reference and writes the stored
    // form back; m_desde and m_hasta keep the range as it was asked for.
    QString a = Utilidades::FechaSql(desde);
    QString b = Utilidades::FechaSql(hasta);
    Recordset rs = Dao_ConGen().FacturasDia(a, b);
    // A year holds a hundred thousand invoices: the columns are looked up once, not per cell.
    QList<int> columnas;
    for (const QString& campo : kCamposLista)
        columnas << rs.indiceCampo(campo);
    const int id = rs.indiceCampo(QStringLiteral("id"));
    const int mesa = static_cast<int>(kCamposLista.indexOf(QStringLiteral("Mesa")));
    const int fecha = static_cast<int>(kCamposLista.indexOf(QStringLiteral("FECHA")));
    // Each row of the result is let go once its cells are made (the texts are shared, not copied),
    // so a year's list never holds the result and the cells at once; a long list is made in parts
    // side by side.
    m_lista.clear();
    // Sized before the work is split, so that each part fills its own slots and none has to append
    // to a shared list.
    m_lista.resize(rs.RecordCount());
    // Both pointers are taken here, before the split: data() may detach a shared Qt list, which
    // must not happen from several threads at once.
    QVariantList* filas = rs.filasEditables().data();
    FilaLista* lista = m_lista.data();
    // A part handles the rows from inicio up to, but not including, fin and touches no other row.
    // The captures are by reference and the bounds are read right after the call, so all parts
    // must have finished when it returns.
    EnParalelo::repartir(m_lista.size(), EnParalelo::kFilasPorHilo, [&](qsizetype inicio, qsizetype fin) {
        for (qsizetype i = inicio; i < fin; ++i) {
            QVariantList& fila = filas[i];
            FilaLista& f = lista[i];
            // The number has to be read before the cells are made: "id" is also the first cell,
            // and a text value is moved out of the row there, which would leave 0 to be read here.
            f.numero = static_cast<qint64>(std::nearbyint(fila.at(id).toDouble()));
            f.celdas.reserve(columnas.size());
            for (int c : std::as_const(columnas)) {
                QVariant& v = fila[c];
                if (v.isNull())
                    f.celdas.append(QString());
                else if (v.typeId() == QMetaType::QString)
                    // The row is let go below: its text is taken, not shared and released again.
                    f.celdas.append(std::move(*static_cast<QString*>(v.data())));
                else
                    f.celdas.append(v.toString());
            }
            // Table and date are kept apart from the cells because seleccionarFila and
            // imprimirTodas pass them on to tell apart invoices with the same number.
            f.mesa = f.celdas[mesa];
            f.fecha = f.celdas[fecha];
            fila = QVariantList();
        }
    });
    // The ends of the list become the bounds at which anterior and siguiente wrap. They are the
    // lowest and highest numbers only as long as the query returns its rows in number order.
    if (!m_lista.isEmpty()) {
        m_primera = m_lista.first().numero;
        m_ultima = m_lista.last().numero;
        m_actual = m_primera;
    }
}

void HistoricoFacturasModelo::avisarCarga() const
{
    if (m_lista.isEmpty())
        avisar(QStringLiteral("El dia no registra facturas "), IconoMensaje::Critico,
               QStringLiteral("Error de proceso"));
    avisar(QStringLiteral("proceso terminado"), IconoMensaje::Informacion);
}

QString HistoricoFacturasModelo::desdeHasta() const
{
    // Two zero bounds stand for "no list loaded yet" and give an empty text instead of a range
    // from 0 to 0.
    if (m_primera == 0 && m_ultima == 0)
        return QString();
    return QStringLiteral("Desde ") + QString::number(m_primera) + QStringLiteral(" Hasta ") +
           QString::number(m_ultima);
}

QString HistoricoFacturasModelo::fechaSeleccionada() const
{
    // Before the first load the date is invalid, and the label stays without one.
    if (!m_desde.isValid())
        return QStringLiteral("Fecha ");
    if (m_desde == m_hasta)
        return QStringLiteral("Fecha ") + textoFecha(m_desde);
    return QStringLiteral("Fecha ") + textoFecha(m_desde) + QStringLiteral(" a ") + textoFecha(m_hasta);
}

QString HistoricoFacturasModelo::tituloExportacion(const QDate& desde, const QDate& hasta)
{
    if (desde == hasta)
        return QStringLiteral("Relación de facturas ") + textoFecha(hasta);
    return QStringLiteral("Relación de facturas de ") + textoFecha(desde) + QStringLiteral(" a ") +
           textoFecha(hasta);
}

// Looks in the history first and in the corrections log second. The table name decides whether
// anything was found: without one the result is false and m_mostrada keeps the previous invoice.
// An empty `mesa` is filled in by getCuenta.
bool HistoricoFacturasModelo::mostrar(qint64 numero, const QString& mesa, const QString& fecha)
{
    QString idMesa = mesa;
    DatosCuenta cuenta = Dao_ConGen().getCuenta(numero, idMesa, fecha);
    QString fechaCuenta = fecha;
    if (Dinero::iguales(cuenta.SubTotal, 0.0)) {
        // History lines that add up to nothing: a voided invoice, kept whole in the corrections log.
        cuenta = DAO_Correcciones().getCuentaAnulada(numero, true);
        // An invoice taken from the log carries no closing date, and ReimprimirFactura refuses to
        // print on that sign.
        fechaCuenta.clear();
    }
    if (cuenta.Mesa.isEmpty())
        return false;
    m_mostrada = {numero, cuenta.Mesa, fechaCuenta, cuenta};
    return true;
}

bool HistoricoFacturasModelo::seleccionarFila(int indice)
{
    // The index is a position in m_lista, not an invoice number. The row's own table and date go
    // into the lookup, so a number used on several days opens the one that was picked.
    if (indice < 0 || indice >= m_lista.size())
        return false;
    const FilaLista& f = m_lista[indice];
    return seleccionarFactura(f.numero, f.mesa, f.fecha);
}

bool HistoricoFacturasModelo::seleccionarFactura(qint64 numero, const QString& mesa, const QString& fecha)
{
    m_actual = numero;
    return mostrar(numero, mesa, fecha);
}

bool HistoricoFacturasModelo::irA(qint64 numero)
{
    // Set before the lookup and kept when it fails, so that stepping gets past gaps: if 11 does
    // not exist, siguiente from 10 returns false, and the next call tries 12.
    m_actual = numero;
    // The number's own date, so invoices of any listed day (or any closed day) are found.
    const QDate fecha = Dao_ConGen().getFechaCuenta(numero);
    // The empty table is looked up from the invoice's first sale line. For a number never used,
    // getFechaCuenta gives its default date, so the history normally yields an empty record and
    // mostrar goes on to the corrections log.
    return mostrar(numero, QString(), Utilidades::FechaSql(fecha));
}

bool HistoricoFacturasModelo::buscar(const QString& texto)
{
    // An invoice number as every number is typed: "1.234" is invoice 1234, never invoice 1; what
    // names no invoice ("12,5", "12.3") finds none rather than another one. The search runs as the
    // number is typed: its box tells what it cannot take when it is left.
    const NumeroTexto::ValorTecleado leido =
        NumeroTexto::leerValor(texto, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Clave));
    // Refused text returns before irA, so neither m_actual nor the shown invoice changes; a
    // readable number that is not found does move m_actual.
    if (!leido.valido)
        return false;
    // The limit, 2147483647, is tested on the parsed value, before the conversion to an integer.
    if (leido.valor > std::numeric_limits<qint32>::max())
        return false;
    return irA(static_cast<qint64>(leido.valor));
}

bool HistoricoFacturasModelo::primera()
{
    return irA(m_primera);
}

bool HistoricoFacturasModelo::anterior()
{
    // Steps by number, not by list row. With 100 to 120 listed, 100 gives 99, which is below the
    // first, so it wraps to 120. Only the lower bound is tested: after a search for 500 this goes
    // to 499.
    const qint64 n = m_actual - 1;
    return irA(n < m_primera ? m_ultima : n);
}

bool HistoricoFacturasModelo::siguiente()
{
    // The mirror case: with 100 to 120 listed, 120 gives 121 and wraps to 100. After a search for
    // 500 it also lands on 100, while after one for 50 it tries 51.
    const qint64 n = m_actual + 1;
    return irA(n > m_ultima ? m_primera : n);
}

bool HistoricoFacturasModelo::ultima()
{
    return irA(m_ultima);
}

// Sale lines keep their units negative in the history; the panel shows units sold.
QList<HistoricoFacturasModelo::FilaDetalle> HistoricoFacturasModelo::lineas() const
{
    QList<FilaDetalle> r;
    const DatosCuenta& c = m_mostrada.cuenta;
    // Entry 0 is skipped because the account's sale lines are read from index 1; a list with just
    // that entry shows no lines.
    for (int i = 1; i < c.Lineas.size(); ++i)
        r << FilaDetalle{c.Lineas[i].NombreProducto,
                         NumeroTexto::escribirSimple(std::fabs(c.Lineas[i].Cantidad)),
                         dinero(c.Lineas[i].Valor)};
    // The discount is a separate row with no units, shown as a positive amount.
    if (c.Descuento > 0)
        r << FilaDetalle{QStringLiteral("Descuento en ventas"), QString(), dinero(c.Descuento)};
    return r;
}

QList<HistoricoFacturasModelo::FilaDetalle> HistoricoFacturasModelo::totales() const
{
    // With a total of 50000 and a tip of 5000 the rows are SubTotal 50000, the tip 5000 and Total
    // a Pagar 55000, then a blank row and the payments. Without a tip the first two are left out
    // and the total stands alone.
    QList<FilaDetalle> r;
    const DatosCuenta& c = m_mostrada.cuenta;
    // A settled invoice shows the tip or delivery charge it paid, as its printout does; only an
    // invoice without payments has a charge left to suggest.
    const double propina = c.ConPagos ? c.PagadoPropina : c.PropinaSugerida;
    if (propina > 0) {
        QString etiqueta = QStringLiteral("Propina Sugerida");
        // Table type 2 is a delivery, the same type etiquetaMesa labels DOMICILIO, so the amount
        // paid there is named as a delivery charge.
        if (c.ConPagos)
            etiqueta = Utilidades::ClasificarMesa(c.Mesa).tipo == 2 ? ConceptoDomicilio : QStringLiteral("Propina");
        r << FilaDetalle{QStringLiteral("SubTotal"), dinero(c.Total)} << FilaDetalle{etiqueta, dinero(propina)};
    }
    r << FilaDetalle{QStringLiteral("Total a Pagar"), dinero(c.Total + propina)} << FilaDetalle{QString(), QString()};
    if (!Dinero::iguales(c.PagadoVentas, 0.0))
        for (const PagoCuenta& p : c.Pagos)
            r << FilaDetalle{p.Etiqueta, dinero(p.Valor)};
    return r;
}

QList<HistoricoFacturasModelo::FilaDetalle> HistoricoFacturasModelo::impuestos() const
{
    QList<FilaDetalle> r;
    const DatosCuenta& c = m_mostrada.cuenta;
    // Taxes are shown only for an invoice with sales paid. A first entry without a name counts as
    // having no taxes, so a lone blank entry does not produce an empty pair of rows.
    if (Dinero::iguales(c.PagadoVentas, 0.0) || c.Impuestos.isEmpty() || c.Impuestos[0].Impuesto.isEmpty())
        return r;
    for (const ImpuestoCuenta& i : c.Impuestos)
        r << FilaDetalle{QStringLiteral("Base ") + i.Impuesto, dinero(i.Base)}
          << FilaDetalle{i.Impuesto, dinero(i.Valor)};
    return r;
}

QList<HistoricoFacturasModelo::FilaDetalle> HistoricoFacturasModelo::detalles() const
{
    QList<FilaDetalle> r;
    const DatosCuenta& c = m_mostrada.cuenta;
    // Received cash and change appear together, followed by a blank separator, and only when cash
    // was received; the number of people and the stay follow in either case.
    if (c.Efectivo > 0)
        r << FilaDetalle{QStringLiteral("Efectivo Recibido"), dinero(c.Efectivo)}
          << FilaDetalle{QStringLiteral("Cambio Efectivo"), dinero(c.Cambio)}
          << FilaDetalle{QString(), QString()};
    r << FilaDetalle{QStringLiteral("Numero personas"), QString::number(c.Personas)}
      << FilaDetalle{QStringLiteral("Permanencia"), QString::number(c.Permanencia) + QStringLiteral(" min")};
    return r;
}

QString HistoricoFacturasModelo::etiquetaMesa(const QString& mesa)
{
    // Types 0 and 2 show the number taken out of the table text; other tables show that text
    // unchanged.
    const Utilidades::ClaseMesa clase = Utilidades::ClasificarMesa(mesa);
    if (clase.tipo == 0)
        return QStringLiteral("MOSTRADOR # ") + QString::number(clase.numero);
    if (clase.tipo == 2)
        return QStringLiteral("DOMICILIO # ") + QString::number(clase.numero);
    return QStringLiteral("Mesa ") + mesa;
}

bool HistoricoFacturasModelo::ReimprimirFactura()
{
    if (!hayFacturaMostrada())
        return false;
    if (m_mostrada.fecha.isEmpty()) {
        // Without its closed day the printout would take the number for an open-day invoice.
        avisar(QStringLiteral("La factura mostrada no tiene fecha de cierre: no se puede reimprimir"),
               IconoMensaje::Exclamacion);
        return false;
    }
    // Marking comes first: a database error there reaches the caller before anything is printed.
    // The mark covers the number on every date, while the printout is for the shown date alone.
    Dao_ConGen().MarcarFactura(QString::number(m_mostrada.numero));
    imprimirFactura(m_mostrada.numero, m_mostrada.mesa, m_mostrada.fecha);
    return true;
}

bool HistoricoFacturasModelo::asignarCliente()
{
    if (!hayFacturaMostrada())
        return false;
    const qint64 cliente = EnlacesHistorico::elegirCliente();
    // Zero or less means no customer was chosen, and the operation ends without a message.
    if (cliente <= 0)
        return false;
    const int filas = Dao_ConGen().setClienteFactura(cliente, m_mostrada.numero, m_mostrada.fecha);
    if (filas <= 0) {
        avisar(QStringLiteral("Hubo un error en el registro de cliente"), IconoMensaje::Critico);
        return false;
    }
    avisar(QStringLiteral("Registro de cliente correcto"), IconoMensaje::Informacion);
    // The copy is needed because mostrar takes table and date by reference and overwrites
    // m_mostrada. Reading the invoice again brings the new customer into the stored record.
    const FacturaMostrada f = m_mostrada;
    mostrar(f.numero, f.mesa, f.fecha);
    return true;
}

void HistoricoFacturasModelo::imprimirTodas(const std::function<void(const QString&)>& progreso)
{
    // The loop runs over a copy, so reloading the list from a print or progress call cannot shift
    // its rows or change the total. Unlike ReimprimirFactura, this path does not mark the invoices
    // as reprinted.
    const QList<FilaLista> copia = m_lista;
    const int total = static_cast<int>(copia.size());
    for (int i = 0; i < total; ++i) {
        imprimirFactura(copia[i].numero, copia[i].mesa, copia[i].fecha);
        if (progreso)
            progreso(QStringLiteral("Imprime %1/%2").arg(i + 1).arg(total));
    }
    avisar(QStringLiteral("Proceso finalizado"), IconoMensaje::Informacion);
}
