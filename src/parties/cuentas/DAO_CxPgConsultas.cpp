// The readers of the running-account ledger: balances, statements, debtor and creditor lists.
#include "parties/cuentas/DAO_CxPg.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <functional>
#include <limits>

namespace
{

// An SQL SUM over no rows still returns one row, holding NULL, so the Eof test alone would not
// cover an account without movements. A field that does not convert to a number counts as 0.0 as
// well.
double sumaOCero(const Recordset& rs)
{
    bool ok = false;
    const double v = rs.Eof() ? 0.0 : rs.Fields(0).toDouble(&ok);
    return ok ? v : 0.0;
}

// Builds the Concepto that identifies a prepaid account: type "01" and account "123" give "01 -
// 123". Balance and statement compare the whole text for equality, so one changed blank would find
// no rows.
QString conceptoPrePago(const QString& tipo, const QString& cuenta)
{
    return tipo + QStringLiteral(" - ") + cuenta;
}

// A date the reader cannot do without; the guarded readers turn the refusal into their message.
QString fechaObligatoria(const QString& fecha)
{
    const QString sql = Utilidades::FechaSql(fecha);
    // Refusing here keeps an unreadable date from reaching the query as an empty bound.
    if (sql.isEmpty())
        throw DatabaseError(0, QStringLiteral("La fecha \"%1\" no es válida").arg(fecha));
    return sql;
}

// Runs a reader that shows its own failures: a warning with the error's text under the reader's
// title, and an empty result.
Recordset protegido(const QString& titulo, const std::function<Recordset()>& lector)
{
    // The whole reader runs inside the try, so a date refused while its values are being built
    // ends in the same warning as a failed query. Exceptions of other types pass through to the
    // caller.
    try {
        return lector();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), titulo);
        return Recordset();
    }
}

// The blank before %1 is needed even when the role filter is empty, because GROUP BY is appended
// straight after it. The inner join leaves out ledger rows whose party is not in TERCEROS.
const QString kDeudas = QStringLiteral(
    "FROM CXPG C INNER JOIN TERCEROS T ON T.idTercero = C.IdEmpleado WHERE C.Estado = 'Pendiente' %1");

} // namespace

// Nets the signed amounts of the pending rows, so 100 and -30 give 70. Settled rows no longer
// count, and a party with nothing pending has 0.0.
double DAO_CxPg::getSaldoTercero(int idTercero)
{
    return sumaOCero(ConexionBD->Query(
        QStringLiteral("SELECT SUM(Valor) AS SALDO FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente'"),
        {idTercero}));
}

// Prepaid movements all sit under party 2 and are told apart by Concepto. There is no filter on
// Estado, so settled rows count too. The sign is the ledger's own, the opposite of what the
// statement in getCuentaPrePago shows.
double DAO_CxPg::getSaldoPrePago(const QString& tipo, const QString& cuenta)
{
    return sumaOCero(ConexionBD->Query(
        QStringLiteral("SELECT SUM(Valor) AS SALDO FROM CXPG WHERE Concepto = ? AND IdEmpleado = 2"),
        {conceptoPrePago(tipo, cuenta)}));
}

// The sign is turned for the reader: a ledger row of -50 shows as 50. Rows with IdProducto 'ND'
// are described by their invoice, the others as a payment with its kind. COALESCE is there because
// joining a NULL would make the whole description NULL.
Recordset DAO_CxPg::getCuentaPrePago(const QString& tipo, const QString& cuenta)
{
    return ConexionBD->Query(
        QStringLiteral("SELECT Valor * -1 AS \"VAL\", "
                       "IIF(IdProducto = 'ND', 'CONSUMO FACTURA N° ' || COALESCE(IdFactura, ''), "
                       "'ABONO ' || COALESCE(IdProducto, '')) AS \"DETALLE\", Fecha AS \"FECHA\" "
                       "FROM CXPG WHERE Concepto = ? AND IdEmpleado = 2 ORDER BY IdComanda"),
        {conceptoPrePago(tipo, cuenta)});
}

Recordset DAO_CxPg::ListaDeudas(bool clientes, bool proveedores, bool empleados, bool otros)
{
    // The flags are tried in order and the first true one wins, so clientes and proveedores
    // together list clients alone. With none set the filter stays empty and parties of every role
    // are listed.
    QString rol;
    if (clientes)
        rol = QStringLiteral("AND T.cliente = 1 ");
    else if (proveedores)
        rol = QStringLiteral("AND T.proveedor = 1 ");
    else if (empleados)
        rol = QStringLiteral("AND T.empleado = 1 ");
    else if (otros)
        rol = QStringLiteral("AND T.OTRO = 1 ");
    // Detail and total are built from this same text, so the total row covers exactly the rows
    // listed above it.
    const QString desde = kDeudas.arg(rol);
    // The column "i" is 0 for parties and 1 for the total, which keeps the total last whatever the
    // names are. The total row carries party id 0 and is present even when nobody owes, since an
    // aggregate without GROUP BY yields one row.
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT C.IdEmpleado AS \"IDEMPLEADO\", T.nombre AS \"NOMBRE\", T.IdDocumento AS \"Documento\", "
            "FORMAT(COALESCE(SUM(C.Valor), 0), 'CURRENCY') AS \"TOTAL\", MAX(C.FechaPago) AS \"Fecha Pago\", "
            "0 AS \"i\" ") +
        desde + QStringLiteral("GROUP BY C.IdEmpleado, T.nombre, T.IdDocumento ") +
        QStringLiteral(
            "UNION SELECT 0, 'TOTAL', '0', FORMAT(COALESCE(SUM(C.Valor), 0), 'CURRENCY'), ' ', 1 ") +
        desde + QStringLiteral("ORDER BY \"i\", \"NOMBRE\", \"IDEMPLEADO\""));
}

// Lists the parties with a positive pending balance and a readable payment date, the latest among
// their pending rows. The list has at least one element: with nobody to show it holds a single
// default record, which callers must tell apart from a real debtor.
QList<RegistroCxPg> DAO_CxPg::ListaCartera()
{
    QList<RegistroCxPg> lista;
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT C.IdEmpleado, T.nombre, T.IdDocumento, SUM(C.Valor) AS total, "
                       "MAX(C.FechaPago) AS fechaPago ") +
        kDeudas.arg(QString()) +
        QStringLiteral("GROUP BY C.IdEmpleado, T.nombre, T.IdDocumento ORDER BY T.nombre"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate fechaPago = Utilidades::LeerFecha(rs.Fields(QStringLiteral("fechaPago")));
        // The balance as the screens show it, so that what reads 0 is not listed as owing.
        const double saldo = NumeroTexto::leer(Utilidades::FormatoMoneda(rs.numero(QStringLiteral("total"))));
        // A balance in the party's favour is skipped, and so is a debt whose latest FechaPago does
        // not read as a date.
        if (!fechaPago.isValid() || saldo <= 0.0)
            continue;
        RegistroCxPg r;
        r.IdEmpleado = rs.Fields(QStringLiteral("IdEmpleado")).toInt();
        r.Nombre = rs.texto(QStringLiteral("nombre"));
        r.Valor = saldo;
        r.Documento = rs.texto(QStringLiteral("IdDocumento"));
        r.FechaPago = fechaPago.toString(QStringLiteral("yyyy-MM-dd"));
        lista << r;
    }
    if (lista.isEmpty())
        lista << RegistroCxPg();
    return lista;
}

// Lists the pending rows up to and including fecha, or all of them when fecha is empty. A date
// that is given but unreadable does not fall back to the full list: it brings the warning and an
// empty result.
Recordset DAO_CxPg::CuentaTercero(int idTercero, const QString& fecha)
{
    return protegido(QStringLiteral("Error CxPg Cuenta tercero"), [&] {
        QString sql = QStringLiteral(
            "SELECT IdComanda AS \"idcomanda\", IdEmpleado AS \"idempleado\", Fecha AS \"fecha\", "
            "Concepto AS \"concepto\", Valor AS \"valor\", Supervisor AS \"Supervisor\", "
            "Hora AS \"Hora\" FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente' ");
        QVariantList valores{idTercero};
        if (!fecha.isEmpty()) {
            // The condition and its value are added together because the placeholders are filled
            // by position.
            sql += QStringLiteral("AND Fecha <= ? ");
            valores << fechaObligatoria(fecha);
        }
        return ConexionBD->Query(sql + QStringLiteral("ORDER BY Fecha, IdComanda"), valores);
    });
}

Recordset DAO_CxPg::getCuentaCerradaTerceroRs(int idTercero, const QString& desde, const QString& hasta)
{
    return protegido(QStringLiteral("Error CxPg Cuenta tercero"), [&] {
        QString sql = QStringLiteral(
            "SELECT Fecha AS \"fecha\", Concepto AS \"concepto\", "
            "FORMAT(Valor, 'Currency') AS \"VALORES\", IdProducto AS \"TIPO\", "
            "FechaPago AS \"fechapago\" FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Cancelado' ");
        QVariantList valores{idTercero};
        // The range applies when both ends are given; one end alone is ignored and the whole
        // settled history comes back. Both days are included.
        if (!desde.isEmpty() && !hasta.isEmpty()) {
            sql += QStringLiteral("AND Fecha >= ? AND Fecha <= ? ");
            valores << fechaObligatoria(desde) << fechaObligatoria(hasta);
        }
        return ConexionBD->Query(sql + QStringLiteral("ORDER BY Fecha, IdComanda"), valores);
    });
}

// The same settled rows as getCuentaCerradaTerceroRs without dates, but with the amount as a
// number instead of formatted text, so a caller can calculate with it.
Recordset DAO_CxPg::PagosCerradosTercero(int idTercero)
{
    return protegido(QStringLiteral("Error CxPg Cuenta tercero"), [&] {
        return ConexionBD->Query(
            QStringLiteral("SELECT Fecha AS \"fecha\", Concepto AS \"concepto\", Valor AS \"valor\", "
                           "IdProducto AS \"TIPO\", FechaPago AS \"fechapago\" FROM CXPG "
                           "WHERE IdEmpleado = ? AND Estado = 'Cancelado' ORDER BY Fecha, IdComanda"),
            {idTercero});
    });
}

// One row per supplier, summing pending purchases that carry an invoice number; the test against
// '' drops NULL numbers as well. Not guarded, so a DatabaseError reaches the caller.
Recordset DAO_CxPg::CuentasProveedores()
{
    return ConexionBD->Query(QStringLiteral(
        "SELECT P.idTercero AS \"IDTERCERO\", P.nombre AS \"NOMBRE\", FORMAT(SUM(C.Valor), '$###,###,###') "
        "AS \"CUENTA\" "
        "FROM CXPG C INNER JOIN TERCEROS P ON P.idTercero = C.IdEmpleado "
        "WHERE C.Estado = 'Pendiente' AND C.Concepto = 'Compras y Gastos' AND C.IdFactura <> '' "
        "GROUP BY P.idTercero, P.nombre ORDER BY P.nombre"));
}

// One line per pending row of the party, whatever its Concepto, so an invoice with several
// postings appears several times. Their net is what saldoFacturaProveedor returns.
Recordset DAO_CxPg::FacturasCuentasProveedores(int idTercero)
{
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT IdFactura AS \"IDFACTURA\", FORMAT(Valor, '$###,###,###') AS \"CUENTA\", Fecha AS "
            "\"FECHA\", Supervisor AS \"SUPERVISOR\" FROM CXPG "
            "WHERE UPPER(Estado) = 'PENDIENTE' AND IdEmpleado = ? ORDER BY IdComanda"),
        {idTercero});
}

// The values are bound in the order of the SQL, party first and document second, which is the
// reverse of the parameters.
double DAO_CxPg::saldoFacturaProveedor(const QString& documento, int idTercero)
{
    return sumaOCero(ConexionBD->Query(
        QStringLiteral("SELECT SUM(Valor) AS SALDO FROM CXPG WHERE UPPER(Estado) = 'PENDIENTE' AND "
                       "IdEmpleado = ? AND IdFactura = ?"),
        {idTercero, documento}));
}

// MID starts at 20 because "Consumo Factura N° " takes 19 characters: "Consumo Factura N° 123"
// gives "123". A change in how that concept is worded would shift the number shown.
Recordset DAO_CxPg::getCreditos(const QString& desde, const QString& hasta)
{
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT IdComanda AS \"ID\", Nombre AS \"NOMBRE\", FORMAT(Valor, '###,###,###') AS \"DEUDA\", "
            "MID(Concepto, 20, LEN(Concepto)) AS \"FACTURA N°\", Fecha AS \"FECHA\", Concepto AS "
            "\"CONCEPTO\" "
            "FROM CXPG WHERE (Concepto LIKE 'Consumo Factura%' OR Concepto LIKE 'Cortesia Factura%') "
            "AND Estado = 'Pendiente' AND Fecha >= ? AND Fecha <= ? ORDER BY IdComanda"),
        {Utilidades::FechaSql(desde), Utilidades::FechaSql(hasta)});
}

// Finds the account by the name stored in the ledger rows, not by party id. The cut-off date has
// no optional branch as it has in CuentaTercero, so each call needs a readable one.
Recordset DAO_CxPg::listaTotales(const QString& nombre, const QString& fecha)
{
    return protegido(QStringLiteral("Error CxPg lista totales"), [&] {
        return ConexionBD->Query(
            QStringLiteral(
                "SELECT SUM(Valor) AS \"precio\", Concepto AS \"concepto\" FROM CXPG WHERE Nombre = ? "
                "AND Estado = 'Pendiente' AND Fecha <= ? GROUP BY Concepto ORDER BY Concepto"),
            {nombre, fechaObligatoria(fecha)});
    });
}

// The concept matches when it contains parteConcepto in any position, with both sides in capitals.
// INSTR takes % and _ as plain characters, which LIKE would treat as wildcards.
Recordset DAO_CxPg::listaFiltro(const QString& nombre, const QString& fecha, const QString& parteConcepto)
{
    return protegido(QStringLiteral("Error CxPg lista filtro"), [&] {
        return ConexionBD->Query(
            QStringLiteral(
                "SELECT Fecha AS \"fecha\", Cantidad AS \"cantidad\", Concepto AS \"concepto\", "
                "Valor AS \"valor\", Ok AS \"ok\" FROM CXPG WHERE Nombre = ? AND Estado = 'Pendiente' "
                "AND Fecha <= ? AND INSTR(UPPER(Concepto), UPPER(?)) > 0 ORDER BY Fecha, IdComanda"),
            {nombre, fechaObligatoria(fecha), parteConcepto});
    });
}

// Adds the cash rows of that single day, whatever their Estado. A failure shows a warning and
// returns 0.0, the same value as a day without cash rows.
double DAO_CxPg::totalCxPg(const QString& fecha)
{
    try {
        return sumaOCero(ConexionBD->Query(
            QStringLiteral(
                "SELECT SUM(Valor) AS precio FROM CXPG WHERE IdProducto = 'Efectivo' AND Fecha = ?"),
            {fechaObligatoria(fecha)}));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error pago proveedores en CxPg"));
        return 0.0;
    }
}

// Takes the number from the row with the lowest IdComanda among those with Ok = '0'. No such row,
// or a document that is not a number in range, is thrown and caught here, so the caller sees a
// warning and gets 0.
int DAO_CxPg::consecutivo()
{
    try {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT IdFactura FROM CXPG WHERE Ok = '0' ORDER BY IdComanda LIMIT 1"));
        if (rs.Eof())
            throw DatabaseError(0, QStringLiteral("No hay movimientos en las cuentas"));
        bool ok = false;
        // The leading "0" makes an empty document read as 0 instead of failing, and leaves "12" as
        // 12, since toInt reads base 10. A text such as "-5" becomes "0-5" and is refused.
        const int n = (QStringLiteral("0") + rs.texto(QStringLiteral("IdFactura"))).toInt(&ok);
        // The number must fit 16 bits: 32767 passes and 32768 is refused.
        if (!ok || n > std::numeric_limits<qint16>::max() || n < std::numeric_limits<qint16>::min())
            throw DatabaseError(0, QStringLiteral("El documento \"%1\" no es un consecutivo válido")
                                       .arg(rs.texto(QStringLiteral("IdFactura"))));
        return n;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error consecutivo"));
        return 0;
    }
}

// An empty text means that no credit posting of that invoice exists on that day, which differs
// from a posting without an agreed date. The first posting by IdComanda decides when there are
// several. Database errors reach the caller.
QString DAO_CxPg::getFechaLimitePago(int factura, const QString& fecha)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT FechaPago FROM CXPG WHERE IdFactura = ? AND Concepto LIKE 'Consumo Factura N°%' "
            "AND Fecha = ? ORDER BY IdComanda LIMIT 1"),
        {QString::number(factura), Utilidades::FechaSql(fecha)});
    if (rs.Eof())
        return QString();
    QDate limite = Utilidades::LeerFecha(rs.Fields(QStringLiteral("FechaPago")));
    // A credit sale without an agreed date falls due in the year 3000.
    if (!limite.isValid())
        limite = QDate(3000, 1, 1);
    return limite.toString(QStringLiteral("dd/MM/yyyy"));
}
