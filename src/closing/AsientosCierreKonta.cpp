// The close's voucher postings of its own: the pending notes with the voucher's balance audit, and
// the final close's rewrite of the purchase and expense lines from the closed-day history.

#include "closing/AsientosCierre.h"

#include "accounting/DAO_LineasKonta.h"
#include "closing/ComprobanteDiario.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Correcciones.h"
#include "purchases/CuentasCompra.h"
#include "purchases/RetencionesCompra.h"

#include <QHash>

#include <cmath>

namespace AsientosCierre
{

namespace
{

const QString kCuentaProveedores = QStringLiteral("220101001");

struct LineaNota {
    QString codigo;
    double debito = 0;
    double credito = 0;
};

// The note's own date as the voucher lines write dates; a text that is no date as it is.
QString fechaNota(const Recordset& nota)
{
    const QDate fecha = Utilidades::LeerFecha(nota.Fields(QStringLiteral("Fecha")));
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy"))
                           : nota.texto(QStringLiteral("Fecha"));
}

// A payable note (negative) debits the suppliers' account and credits its own; a receivable one the
// reverse.
void postearNota(const EstadoCierre& cierre, const Recordset& nota)
{
    const double v = nota.numero(QStringLiteral("Valor"));
    LineaNota primera{kCuentaProveedores};
    LineaNota segunda{nota.texto(QStringLiteral("Codigo"))};
    if (v < 0) {
        primera.debito = -v;
        segunda.credito = -v;
    } else if (v > 0) {
        primera.credito = v;
        segunda.debito = v;
    }
    const QString concepto = nota.texto(QStringLiteral("IdProducto")) + QLatin1Char(' ') +
                             nota.texto(QStringLiteral("Concepto")) + QLatin1Char(' ') + fechaNota(nota);
    const QString nombre = nota.texto(QStringLiteral("Nombre"));
    for (const LineaNota& linea : {primera, segunda})
        ComprobanteDiario::AgregarLinea(cierre, linea.codigo, nombre, linea.debito, linea.credito, concepto);
    // Without its pending mark the note is no longer pending, and with the posted mark the automatic
    // voucher leaves it: it is posted once.
    ConexionBD->comando(QStringLiteral("UPDATE CXPG SET Hora = ? WHERE IdComanda = ?"),
                        {nota.texto(QStringLiteral("Hora")).chopped(2) + QStringLiteral("**"),
                         nota.Fields(QStringLiteral("IdComanda"))});
}

// Debit less credit of the business date's voucher, each total the sum of its lines in whole pesos
// as they print; none when the date has no line.
std::optional<qint64> descuadreComprobante(const QString& fecha)
{
    Recordset lineas = ConexionBD->Query(
        QStringLiteral("SELECT Debito, Credito FROM Konta WHERE Fecha = ? ORDER BY IdKonta"), {fecha});
    if (lineas.Eof())
        return std::nullopt;
    double debito = 0;
    double credito = 0;
    for (; !lineas.Eof(); lineas.MoveNext()) {
        debito += Reparto::redondear(lineas.numero(QStringLiteral("Debito")));
        credito += Reparto::redondear(lineas.numero(QStringLiteral("Credito")));
    }
    return static_cast<qint64>(debito) - static_cast<qint64>(credito);
}

// The business date's purchase and expense rows of the history with their supplier's document; a
// supplier missing from the parties keeps its rows, with an empty document.
const QString kComprasDelDia = QStringLiteral(
    "SELECT C.Detalle, C.NombreProducto, C.Especie, C.CodigoC, C.ImpX, C.ImpVr, C.Valor, "
    "COALESCE(T.IdDocumento, '') AS Documento FROM CONGEN C LEFT JOIN TERCEROS T "
    "ON CAST(T.idTercero AS TEXT) = C.Tercero WHERE C.Concepto = 'Compras y Gastos' AND C.Fecha = ? "
    "ORDER BY C.IDCOMANDA");

// One rebuilt line, summed over the rows of its group; a negative sum goes on the other side.
struct LineaCompra {
    QString codigo, nombre, documento, concepto;
    double debito = 0;
};

class LineasCompras
{
public:
    void sumar(const QString& codigo, const QString& nombre, const QString& documento, const QString& concepto,
               const QString& grupo, double debito)
    {
        const QString clave = codigo + QChar(1) + nombre + QChar(1) + documento + QChar(1) + concepto +
                              QChar(1) + grupo;
        auto it = m_indice.constFind(clave);
        if (it == m_indice.cend()) {
            it = m_indice.insert(clave, m_lineas.size());
            m_lineas.append({codigo, nombre, documento, concepto});
        }
        m_lineas[it.value()].debito += debito;
    }
    const QList<LineaCompra>& lineas() const { return m_lineas; }

private:
    QList<LineaCompra> m_lineas;
    QHash<QString, qsizetype> m_indice;
};

const QString kInsertarKonta = QStringLiteral("INSERT INTO Konta (ID, NumeroComp, TipoComp, Fecha, Codigo, "
                                              "Nombre, Tercero, Debito, Credito, Concepto) "
                                              "VALUES (0, ?, 'Diario', ?, ?, ?, ?, ?, ?, ?)");

} // namespace

void ContabilizarNotas(const EstadoCierre& cierre)
{
    // The notes not yet posted end their time with "%%". Written with these built-in functions, the
    // condition is the one of the index that holds only those rows: the accounts' history is not read.
    Recordset notas = ConexionBD->Query(QStringLiteral(
        "SELECT IdComanda, Valor, Nombre, Codigo, IdProducto, Concepto, Fecha, Hora FROM CXPG "
        "WHERE SUBSTR(Hora, LENGTH(Hora) - 1) = '%%' AND (IdProducto = 'NC' OR IdProducto = 'ND') "
        "ORDER BY Concepto, NombreProducto, IdComanda"));
    for (; !notas.Eof(); notas.MoveNext())
        postearNota(cierre, notas);

    const std::optional<qint64> descuadre = descuadreComprobante(Utilidades::FechaSql(cierre.FechaNegocio));
    if (descuadre)
        DAO_Correcciones().DiferenciaSaldosCierre(cierre.FechaNegocio, static_cast<double>(*descuadre),
                                                  cierre.Usuario, QStringLiteral("Contabilidad"));
}

void ContabilizarComprasGastos(const EstadoCierre& cierre)
{
    const QString fecha = Utilidades::FechaSql(cierre.FechaNegocio);
    // The sales lines with their tax, what remissions delivered, the supplier payments (both sides,
    // "Pago A …" and "Pago De …"), the tips and delivery charges received with their counter-entries,
    // the sales discounts, the prepaid and reservation deposits (a kept one's income too) and the notes
    // already posted stay: the history rebuilds none of them, so a line dropped here would reach the
    // accounts nowhere, and without the discount or the remission the sales would outweigh what was
    // received for them. Every other line of the day is rebuilt.
    ConexionBD->comando(
        QStringLiteral(
            "DELETE FROM Konta WHERE Fecha = ? AND COALESCE(Nombre, '') NOT LIKE 'Venta%' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Remision %' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Pago %' AND COALESCE(Nombre, '') NOT LIKE 'Propinas en %' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Valor recibido domicilio%' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Descuentos en Ventas%' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Impuesto Sobre las Ventas%' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Abono Pre-Pago%' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Abono Reserva%' "
            "AND COALESCE(Concepto, '') NOT LIKE 'NC %' AND COALESCE(Concepto, '') NOT LIKE 'ND %'"),
        {fecha});

    // Per supplier document: the VAT paid by rate, each purchase or expense net of its VAT on its own
    // account (merchandise purchases when it has none), each withholding credited on its own account,
    // and what paid the whole less the withholdings: the drawer, the supplier's credit or the bank.
    // Every amount in the units money is billed in, so the document balances to the peso.
    LineasCompras iva, gastos, retenciones, pagos;
    for (Recordset rs = ConexionBD->Query(kComprasDelDia, {fecha}); !rs.Eof(); rs.MoveNext()) {
        const QString documento = rs.texto(QStringLiteral("Documento"));
        const QString proveedor = rs.texto(QStringLiteral("Detalle"));
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        const QString especie = rs.texto(QStringLiteral("Especie"));
        const QString codigoC = rs.texto(QStringLiteral("CodigoC")).trimmed();
        const double valor = Reparto::redondearDinero(rs.numero(QStringLiteral("Valor")));
        pagos.sumar(CuentasCompra::pago(especie), QStringLiteral("Compras y Gastos ") + especie, documento, proveedor,
                    QString(), -valor);
        if (RetencionesCompra::esRetencion(producto)) {
            // Its tax field is no tax (earlier rows hold twice the amount there): the value is what
            // was withheld.
            retenciones.sumar(RetencionesCompra::cuenta(producto, codigoC), producto, documento, proveedor,
                              especie, valor);
            continue;
        }
        const double impuesto = Reparto::redondearDinero(rs.numero(QStringLiteral("ImpVr")));
        if (!Dinero::iguales(impuesto, 0)) {
            const QString impX = rs.texto(QStringLiteral("ImpX"));
            iva.sumar(CuentasCompra::ivaPagado(impX), impX, documento, proveedor, QString(), impuesto);
        }
        gastos.sumar(CuentasCompra::gasto(codigoC), producto, documento, proveedor,
                     especie, valor - impuesto);
    }
    for (const LineasCompras* grupo : {&iva, &gastos, &retenciones, &pagos})
        for (const LineaCompra& l : grupo->lineas()) {
            const double debito = l.debito > 0 ? l.debito : 0.0;
            const double credito = l.debito < 0 ? -l.debito : 0.0;
            ConexionBD->comando(kInsertarKonta, {cierre.NumeroComp, fecha, l.codigo, l.nombre, l.documento,
                                                 debito, credito, l.concepto});
        }
}

void VerificarComprobante(const EstadoCierre& cierre)
{
    DAO_LineasKonta(*ConexionBD).verificarCuadre(cierre.NumeroComp, QStringLiteral("No se hizo el cierre"));
}

} // namespace AsientosCierre
