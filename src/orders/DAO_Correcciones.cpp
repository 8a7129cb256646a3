/*
 * Reads and writes rows of the Correcciones table through the shared ConexionBD, with values bound
 * as parameters rather than pasted into the SQL. The inserts tag their rows with fixed Estado and
 * Concepto texts, and the queries later select on those same texts, so a literal changed on one
 * side must be changed on the other. Numbers for courtesies and return vouchers come from the
 * highest one already logged, while a voucher number that must be reserved comes from a counter
 * row instead.
 */
#include "orders/DAO_Correcciones.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/RegistroCorrecciones.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{

// Turns the one-row result of a MAX query into the next number of a series. MAX over no matching
// rows still yields a row, holding NULL, so the null test is what starts a series at 1. The value
// is read as text and then as a double, so both "41" and "41.0" give 42; text that is not a number
// gives 1.
qint64 siguienteDe(Recordset& rs)
{
    if (RstADO::RsVacio(rs) || rs.Fields(0).isNull())
        return 1;
    bool ok = false;
    const double maximo = rs.Fields(0).toString().toDouble(&ok);
    return ok ? static_cast<qint64>(maximo) + 1 : 1;
}

} // namespace

bool DAO_Correcciones::FacturaAnulada(double idFactura)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM Correcciones WHERE idFactura = ? LIMIT 1"),
                                     {idFactura});
    return !RstADO::RsVacio(rs);
}

bool DAO_Correcciones::registrar_conversion(const QString& unidad, double cantidad, const QString& medida)
{
    ConexionBD->comando(
        QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
        {unidad, cantidad, medida});
    // A failed insert leaves as an exception, so the result carries no error information.
    return true;
}

Recordset DAO_Correcciones::ListaCorrecionesDia(const QVariant& fechaInicial, const QVariant& fechaFinal)
{
    // Both engines must put the rows without idcomanda first; PostgreSQL would sort them last.
    return ConexionBD->Query(
        QStringLiteral("SELECT * FROM Correcciones WHERE Fecha >= ? AND Fecha <= ? "
                       "ORDER BY CASE WHEN idcomanda IS NULL THEN 0 ELSE 1 END, idcomanda"),
        {Utilidades::FechaSql(fechaInicial), Utilidades::FechaSql(fechaFinal)});
}

// `hora` is the time of the order line, while horacorrec receives the moment of the deletion. The
// row is dated FechaSistema.
void DAO_Correcciones::EliminacionComanda(qint64 idComanda, const QString& idMesa,
                                          const QString& nombreProducto, double cantidad, double valor,
                                          const QString& hora, const QString& mesero,
                                          const QString& idFactura, bool conId)
{
    // Without `conId` a typed NULL is bound rather than 0, because ListaCorrecionesDia puts rows
    // first by testing idcomanda IS NULL.
    ConexionBD->comando(
        QStringLiteral(
            "INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
            "mesero, responsable, Concepto, IdProducto, idFactura, horacorrec, idcomanda) "
            "VALUES (?, ?, ?, ?, ?, ?, 'Comandas', ?, ?, 'Comanda Borrada', 12, ?, ?, ?)"),
        {idMesa, nombreProducto, cantidad, valor, FechaSistema, hora, mesero, UsuarioActual.nombre(),
         RegistroCorrecciones::numeroFactura(idFactura), Utilidades::Ahora(),
         conId ? QVariant(idComanda) : QVariant(QMetaType(QMetaType::LongLong))});
}

void DAO_Correcciones::DiferenciaSaldosCierre(const QDate& fechaNegocio, double diferencia,
                                              const QString& usuario, const QString& especie)
{
    // `usuario` is bound twice, for mesero and for responsable. Estado is not set, so the queries
    // here that filter on Estado alone pass over these rows.
    ConexionBD->comando(
        QStringLiteral("INSERT INTO Correcciones (Fecha, NombreProducto, Cantidad, Valor, Hora, mesero, "
                       "responsable, especie, Concepto) "
                       "VALUES (?, 'Diferencia en Saldos al Cierre', 1, ?, ?, ?, ?, ?, 'Auditoria')"),
        {Utilidades::FechaSql(fechaNegocio), Reparto::redondear(diferencia, 2), Utilidades::Ahora(),
         usuario, usuario, especie});
}

// Reads the current row of `fila` without moving it, so the caller positions the recordset and
// calls once per row. Fecha and Hora keep the order's own values, which lets getCuentaAnulada find
// the copy by its original date; only horacorrec and responsable describe the reversal.
void DAO_Correcciones::CopiaFacturaAnulada(const Recordset& fila)
{
    const QString ahora = Utilidades::Ahora();
    ConexionBD->comando(
        QStringLiteral(
            "INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, mesero, "
            "Estado, idFactura, Concepto, horacorrec, responsable, IdProducto) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 'Factura Anulada', ?, ?, ?, ?, ?)"),
        {fila.texto(QStringLiteral("idMesa")), fila.texto(QStringLiteral("NombreProducto")),
         fila.numero(QStringLiteral("Cantidad")), fila.numero(QStringLiteral("Valor")),
         fila.Fields(QStringLiteral("Fecha")), fila.texto(QStringLiteral("Hora")),
         fila.texto(QStringLiteral("Mesero")), static_cast<qint64>(fila.numero(QStringLiteral("idFactura"))),
         fila.texto(QStringLiteral("Concepto")), ahora, UsuarioActual.nombre(),
         static_cast<qint64>(fila.numero(QStringLiteral("IdProducto")))});
}

// The reason is stored in NombreProducto and the reversed total in Valor. The Estado text differs
// from plain 'Factura Anulada', which keeps this row out of getCuentaAnulada: with lines of 30 and
// 20 the rebuilt subtotal stays 50 instead of growing to 100.
void DAO_Correcciones::JustificacionFacturaAnulada(const QString& justificacion, double totalReversado,
                                                   const QString& idMesa, const QString& fecha,
                                                   const QString& mesero, qint64 idFactura)
{
    // Read once so that Hora and horacorrec hold the same time.
    const QString ahora = Utilidades::Ahora();
    ConexionBD->comando(
        QStringLiteral(
            "INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, mesero, "
            "Estado, idFactura, Concepto, horacorrec, responsable, IdProducto) "
            "VALUES (?, ?, 0, ?, ?, ?, ?, 'Justificacion - Factura Anulada', ?, 'Justificacion', ?, ?, 0)"),
        {idMesa, justificacion, totalReversado, fecha, ahora, mesero, idFactura, ahora,
         UsuarioActual.nombre()});
}

Recordset DAO_Correcciones::getCortesias(const QVariant& fechaInicial, const QVariant& fechaFinal)
{
    // Quantities are summed by magnitude, so -2 and 3 count as 5, but values keep their sign.
    // Grouping includes Concepto, so a product given under two concepts takes two rows. The value
    // total comes back as formatted text, not a number.
    return ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto AS \"PRODUCTO\", SUM(ABS(Cantidad)) AS \"CANTIDAD TOTAL\", "
                       "FORMAT(SUM(Valor), '###,###,###') AS \"VALOR TOTAL\", Concepto AS \"DETALLE\" "
                       "FROM Correcciones WHERE Estado = 'Enviado Cortesia' AND Fecha >= ? AND Fecha <= ? "
                       "GROUP BY NombreProducto, Concepto"),
        {Utilidades::FechaSql(fechaInicial), Utilidades::FechaSql(fechaFinal)});
}

DatosCuenta DAO_Correcciones::getCuentaAnulada(qint64 numero, bool anulada, const QVariant& fecha)
{
    // The parentheses matter: AND binds tighter than OR, and without them voided rows of other
    // invoices would match too.
    QString filtro =
        anulada ? QStringLiteral(" AND (Concepto = 'Comanda Borrada' OR Estado = 'Factura Anulada')")
                : QStringLiteral(" AND Estado = 'Enviado Cortesia'");
    QVariantList parametros{numero};
    // Courtesy numbers start again every business day: with a date, only that day's rows. A date
    // that cannot be read matches nothing rather than every day.
    if (!fecha.isNull() && !fecha.toString().trimmed().isEmpty()) {
        // The condition and its parameter are added together, after `numero`, to keep placeholders
        // and values in the same order.
        filtro += QStringLiteral(" AND Fecha = ?");
        parametros << Utilidades::FechaSql(fecha);
    }
    // The log has no key: rows come back in the order they were logged.
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM Correcciones WHERE idFactura = ?") +
                                         filtro + QStringLiteral(" ORDER BY Fecha, horacorrec, Hora"),
                                     parametros);
    DatosCuenta cuenta;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaComanda linea;
        linea.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        linea.Cantidad = std::abs(rs.numero(QStringLiteral("Cantidad")));
        linea.Valor = rs.numero(QStringLiteral("Valor"));
        cuenta.Lineas.append(linea);
        // Overwritten on each pass, so the last logged row decides the table.
        cuenta.Mesa = rs.texto(QStringLiteral("idMesa"));
        cuenta.SubTotal += linea.Valor;
    }
    return cuenta;
}

// Reserves nothing: until a courtesy row with the number is logged, another call returns the same
// one.
qint64 DAO_Correcciones::getSiguienteIdCortesia()
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT MAX(idFactura) AS ID FROM Correcciones WHERE Estado = 'Enviado Cortesia' AND Fecha = ?"),
        {Utilidades::FechaSql(FechaSistema)});
    return siguienteDe(rs);
}

// VAL compares the text column idMesa as numbers; as text, "9" would rank above "10" and the
// series would stall.
qint64 DAO_Correcciones::getSiguenteBonoDevolucion()
{
    // A return voucher is logged with the table name "Devoluciones" as its mark and its number in
    // idMesa, so the series is read from there: the mark "Bono Devolucion" is the action, never the
    // mark, and reading it as one would number every voucher 1.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT MAX(VAL(idMesa)) AS ID FROM Correcciones "
                                         "WHERE Estado = 'Devoluciones' AND Concepto = 'Bono Devolucion'"));
    return siguienteDe(rs);
}

qint64 DAO_Correcciones::TomarBonoDevolucion()
{
    // Increment and read are one statement, so with Ultimo at 41 the caller gets 42 and a
    // concurrent caller gets 43.
    Recordset rs = ConexionBD->Query(QStringLiteral("UPDATE CONTADORES_INVENTARIO SET Ultimo = Ultimo + 1 "
                                                    "WHERE Nombre = 'Bonos Devolucion' RETURNING Ultimo"));
    // No returned row means the counter is missing; throwing prevents a voucher from going out
    // with an invalid number.
    if (rs.Eof())
        throw DatabaseError(0, QStringLiteral("Falta el contador de bonos de devolución; actualice la base de datos"));
    return rs.Fields(0).toLongLong();
}

// The Estado and Concepto literals and the number in idMesa are exactly what
// getSiguenteBonoDevolucion searches, so they must stay in step with its query.
void DAO_Correcciones::BonoDevolucion(const QString& nombreProducto, qint64 codigoProducto, double cantidad,
                                      double valor, qint64 idFactura, qint64 bono)
{
    ConexionBD->comando(
        QStringLiteral("INSERT INTO Correcciones (Hora, Fecha, Valor, NombreProducto, IdProducto, Cantidad, Concepto, "
                       "responsable, Estado, idFactura, idMesa) "
                       "VALUES (?, ?, ?, ?, ?, ?, 'Bono Devolucion', ?, 'Devoluciones', ?, ?)"),
        {Utilidades::Ahora(), FechaSistema, valor, nombreProducto, codigoProducto, cantidad, UsuarioActual.nombre(),
         idFactura, QString::number(bono)});
}
