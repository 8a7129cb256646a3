// The close's voucher postings of its own: the pending notes with the voucher's balance audit, and
// the final close's rewrite of the purchase and expense lines from the closed-day history.

#include "closing/AsientosCierre.h"

#include "closing/ComprobanteDiario.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Correcciones.h"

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
const QString kComprasDelDia =
    QStringLiteral("FROM CONGEN C LEFT JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = C.Tercero "
                   "WHERE C.Concepto = 'Compras y Gastos' AND C.Fecha = ?");
const QString kDocumento = QStringLiteral("COALESCE(T.IdDocumento, '')");
const QString kInsertarKonta = QStringLiteral("INSERT INTO Konta (ID, NumeroComp, TipoComp, Fecha, Codigo, "
                                              "Nombre, Tercero, Debito, Credito, Concepto) ");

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
    // The sales lines, the supplier payments (both sides, "Pago A …" and "Pago De …"), the tips and
    // delivery charges received with their counter-entries, the sales discounts and the notes already
    // posted stay: the history rebuilds none of them, so a line dropped here would reach the accounts
    // nowhere, and without the discount the sales would outweigh what was received for them. Every
    // other line of the day is rebuilt.
    ConexionBD->comando(
        QStringLiteral(
            "DELETE FROM Konta WHERE Fecha = ? AND COALESCE(Nombre, '') NOT LIKE 'Venta%' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Pago %' AND COALESCE(Nombre, '') NOT LIKE 'Propinas en %' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Valor recibido domicilio%' "
            "AND COALESCE(Nombre, '') NOT LIKE 'Descuentos en Ventas%' "
            "AND COALESCE(Concepto, '') NOT LIKE 'NC %' AND COALESCE(Concepto, '') NOT LIKE 'ND %'"),
        {fecha});

    const QVariantList valores{cierre.NumeroComp, fecha};
    // VAT paid, by rate.
    ConexionBD->comando(
        kInsertarKonta +
            QStringLiteral("SELECT 0, CAST(? AS TEXT), 'Diario', C.Fecha, CASE WHEN C.ImpX = 'Iva 16' THEN "
                           "'240801005' WHEN C.ImpX = 'Iva 10' THEN '240801010' ELSE '240801015' END, "
                           "C.ImpX, %1, C.ImpVr, 0, C.Detalle %2 AND C.ImpVr > 0 "
                           "ORDER BY C.Fecha, C.Concepto, C.IDCOMANDA")
                .arg(kDocumento, kComprasDelDia),
        valores);
    // The expense or purchase itself, net of VAT, on the line's own account.
    ConexionBD->comando(
        kInsertarKonta +
            QStringLiteral(
                "SELECT 0, CAST(? AS TEXT), 'Diario', C.Fecha, C.CodigoC, C.NombreProducto, %1, "
                "SUM(C.Valor - COALESCE(C.ImpVr, 0)), 0, C.Detalle %2 "
                "GROUP BY %1, C.Detalle, C.NombreProducto, C.Especie, C.CodigoC, C.Concepto, C.Fecha "
                "ORDER BY C.Fecha, C.Concepto, MIN(C.IDCOMANDA)")
                .arg(kDocumento, kComprasDelDia),
        valores);
    // What paid it: cash, the supplier's credit or the bank.
    ConexionBD->comando(
        kInsertarKonta +
            QStringLiteral(
                "SELECT 0, CAST(? AS TEXT), 'Diario', C.Fecha, CASE WHEN C.Especie = 'Efectivo' "
                "THEN '110505001' WHEN C.Especie = 'Crédito' THEN '220101001' ELSE '111005001' END, "
                "'Compras y Gastos ' || COALESCE(C.Especie, ''), %1, 0, SUM(C.Valor), C.Detalle %2 "
                "GROUP BY %1, C.Detalle, C.Especie, C.Concepto, C.Fecha "
                "ORDER BY C.Fecha, C.Concepto, MIN(C.IDCOMANDA)")
                .arg(kDocumento, kComprasDelDia),
        valores);
}

} // namespace AsientosCierre
