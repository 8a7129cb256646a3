/*
 * Stores voucher lines in Konta, clears those that carry nothing and refuses a voucher that does
 * not balance. The check reads back what the table holds under a voucher number, so the lines of
 * every writer sharing that number count, and it has to run after the last of them is written. No
 * transaction is opened here: the check only throws, and undoing the lines is left to the caller.
 */
#include "accounting/DAO_LineasKonta.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"

namespace
{

// An account code as the chart writes them: digits only, and not the 0 of a row without one.
bool cuentaValida(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty() || c == QLatin1String("0"))
        return false;
    for (const QChar ch : c)
        if (!ch.isDigit())
            return false;
    return true;
}

} // namespace

DAO_LineasKonta::DAO_LineasKonta(clsConnAdmin& conexion) : m_conexion(conexion)
{
}

qint64 DAO_LineasKonta::registrar(const LineaKonta& linea)
{
    // RETURNING hands back the new key in the same statement, so no second query has to look for
    // it.
    return m_conexion
        .Query(QStringLiteral(
                   "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, "
                   "Credito, Concepto, Tercero) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING IdKonta"),
               {linea.numeroComp, linea.tipoComp, linea.fecha, linea.codigo, linea.nombre, linea.debito,
                linea.credito, linea.concepto, linea.tercero})
        .Fields(0)
        .toLongLong();
}

int DAO_LineasKonta::BorrarLineasEnCero()
{
    return m_conexion.comando(QStringLiteral("DELETE FROM Konta WHERE Credito = 0 AND Debito = 0"));
}

void DAO_LineasKonta::verificarCuadre(const QString& numeroComp, const QString& encabezado)
{
    // With no lines under the number both totals stay 0 and the check passes.
    double debito = 0;
    double credito = 0;
    Recordset lineas = m_conexion.Query(
        QStringLiteral("SELECT Codigo, Nombre, Concepto, Debito, Credito FROM Konta WHERE NumeroComp = ? "
                       "ORDER BY IdKonta"),
        {numeroComp});
    for (; !lineas.Eof(); lineas.MoveNext()) {
        // Rounding comes before adding, line by line: debits of 100.4 and 100.4 against a credit
        // of 200.8 give 200 against 201, and the voucher is refused although the raw amounts
        // agree.
        const double d = Reparto::redondearDinero(lineas.numero(QStringLiteral("Debito")));
        const double c = Reparto::redondearDinero(lineas.numero(QStringLiteral("Credito")));
        // An amount that rounds to 0 needs no account, so a line of 0.3 passes here without one.
        if ((!Dinero::iguales(d, 0) || !Dinero::iguales(c, 0)) && !cuentaValida(lineas.texto(QStringLiteral("Codigo")))) {
            const QString nombre = lineas.texto(QStringLiteral("Nombre")).trimmed();
            throw DatabaseError(
                0, QStringLiteral("%1: la línea \"%2\" de %3 del comprobante %4 no tiene cuenta contable.")
                       .arg(encabezado,
                            nombre.isEmpty() ? lineas.texto(QStringLiteral("Concepto")).trimmed() : nombre,
                            Utilidades::FormatoMoneda(d + c), numeroComp));
        }
        debito += d;
        credito += c;
    }
    if (!Dinero::iguales(debito, credito))
        throw DatabaseError(0, QStringLiteral("%1: el comprobante %2 no cuadra: débitos %3, créditos %4, "
                                              "diferencia %5.")
                                   .arg(encabezado, numeroComp, Utilidades::FormatoMoneda(debito),
                                        Utilidades::FormatoMoneda(credito),
                                        Utilidades::FormatoMoneda(debito - credito)));
}
