// The search texts, party lists and customer figures of DAO_Terceros.
#include "parties/DAO_Terceros.h"

#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

namespace
{

// Staff are the parties that have a user row.
const QString kEsPersonal =
    QStringLiteral("EXISTS (SELECT * FROM PW WHERE TERCEROS.idTercero = PW.idTercero)");
// EXISTS is never NULL, so this is the exact complement of kEsPersonal and a party meets one of
// the two, not both. Both texts name TERCEROS directly, so a query that uses them must not give
// that table an alias.
const QString kNoEsPersonal = QStringLiteral("NOT ") + kEsPersonal;

// A NULL `cliente` fails the test and shows as TERCERO.
const QString kTipoCliente = QStringLiteral("IIF(cliente = 1, 'CLIENTE', 'TERCERO') AS TIPO ");
// Ends after NOMBRE with a blank, so a caller can append either a LIMIT or a further sort key.
const QString kClientesPrimero = QStringLiteral("ORDER BY IIF(cliente = 1, 1, 2), NOMBRE ");

// ACCESO comes from the party's own flags, not from a PW row, and the staff flags win: a partner
// who also supplies goods is listed as EMPLEADO.
const QString kSelectProveedores =
    QStringLiteral("SELECT idTercero AS \"IDTERCERO\", IdDocumento AS \"IDDOCUMENTO\", nombre AS \"NOMBRE\", "
                   "IIF(empleado = 1 OR SOCIO = 1 OR OTRO = 1, 'EMPLEADO', 'PROVEEDOR') AS \"ACCESO\" ");
// The rank matters only where the query lets in parties that are not suppliers; with `proveedor =
// 1` in the WHERE it is the same for each row and the name decides.
const QString kProveedoresPrimero = QStringLiteral("ORDER BY IIF(proveedor = 1, 1, 2), \"NOMBRE\"");

// Both halves of a union take their columns from here, so their number and order agree. `rango` is
// an SQL expression, not a value, and its alias is spelled `identifcicador` in the final ORDER BY
// clauses too; rename them together.
QString columnasBusqueda(const QString& tipo, const QString& rango)
{
    return QStringLiteral("SELECT idTercero, IdDocumento, nombre, '%1' AS TIPO, cliente, proveedor, %2 AS "
                          "identifcicador ")
        .arg(tipo, rango);
}

// One part of a union limited on its own: a subquery, so that its LIMIT is its own.
QString parteLimitada(const QString& select, const QString& condicion, const QString& orden, int limite,
                      const QString& alias)
{
    // The order inside the subquery decides which rows survive the LIMIT; it does not fix the
    // order of the union, which has to sort again at its end. The alias closes the subquery and
    // differs between the two halves.
    return QStringLiteral("SELECT * FROM (%1FROM TERCEROS WHERE %2 ORDER BY %3 LIMIT %4) %5 ")
        .arg(select, condicion, orden)
        .arg(limite)
        .arg(alias);
}

// The customer figures bind the id as text, once for each `?` in their query.
QString tercero(int idTercero)
{
    return QString::number(idTercero);
}

} // namespace

// ---------------------------------------------------------------- search texts

QString DAO_Terceros::ListaClienteTelefono(bool porNombre)
{
    // Only the WHERE depends on `porNombre`; the pattern is bound by the caller as @Item,
    // wildcards included. Customers come first and other parties fill what is left of the five
    // rows: with three matching customers, at most two others appear.
    return QStringLiteral(
               "SELECT idTercero AS IDTERCERO, UPPER(nombre) AS NOMBRE, Telefono1 AS TELEFONO1, ") +
           kTipoCliente + QStringLiteral(", IIF(cliente = 1, 1, 2) AS CL FROM TERCEROS ") +
           (porNombre ? QStringLiteral("WHERE UPPER(nombre) LIKE UPPER(@Item) ")
                      : QStringLiteral("WHERE Telefono1 LIKE @Item ")) +
           kClientesPrimero + QStringLiteral("LIMIT 5");
}

QString DAO_Terceros::ListaClienteDocumentoSql()
{
    // Unlike the telephone search, this one admits customers only, so the rank in kClientesPrimero
    // is constant and the ten rows are the first by name.
    return QStringLiteral(
               "SELECT idTercero AS IDTERCERO, IdDocumento AS IDDOCUMENTO, UPPER(nombre) AS NOMBRE, ") +
           kTipoCliente +
           QStringLiteral("FROM TERCEROS WHERE UPPER(IdDocumento) LIKE UPPER(?) AND cliente = 1 ") +
           kClientesPrimero + QStringLiteral("LIMIT 10");
}

QString DAO_Terceros::ListaClienteNombreSql()
{
    return QStringLiteral(
               "SELECT idTercero AS IDTERCERO, IdDocumento AS IDDOCUMENTO, UPPER(nombre) AS NOMBRE, ") +
           kTipoCliente + QStringLiteral("FROM TERCEROS WHERE UPPER(nombre) LIKE UPPER(?) AND cliente = 1 ") +
           kClientesPrimero + QStringLiteral("LIMIT 10");
}

QString DAO_Terceros::ListaProveedoresDocumentoSql()
{
    // Parties without a document are left out, and there is no LIMIT, so a wide pattern returns
    // each matching supplier.
    return kSelectProveedores +
           QStringLiteral("FROM TERCEROS WHERE LEN(IdDocumento) > 0 AND proveedor = 1 "
                          "AND UPPER(IdDocumento) LIKE UPPER(?) ") +
           kProveedoresPrimero;
}

QString DAO_Terceros::ListaProveedoresNombreSql()
{
    return kSelectProveedores +
           QStringLiteral("FROM TERCEROS WHERE proveedor = 1 AND UPPER(nombre) LIKE UPPER(?) ") +
           kProveedoresPrimero;
}

// Searches staff by name and everybody else by document number with the same @Item. `resultados`
// caps the staff half only, and `empleados` decides which half is listed first; with `resultados`
// at 0 or below there is no cap and `empleados` has no effect.
QString DAO_Terceros::ListaDomunentoSql(bool empleados, int resultados)
{
    const QString porNombre = QStringLiteral("UPPER(nombre) LIKE UPPER(@Item) AND ") + kEsPersonal;
    const QString porDocumento = QStringLiteral("UPPER(IdDocumento) LIKE UPPER(@Item) AND ") + kNoEsPersonal;
    if (resultados <= 0) {
        // Here the ranks 1 and 2 are just filler for the shared columns: the result is sorted by
        // name, with staff and others mixed.
        return columnasBusqueda(QStringLiteral("INTERNO"), QStringLiteral("1")) +
               QStringLiteral("FROM TERCEROS WHERE ") + porNombre + QStringLiteral(" UNION ") +
               columnasBusqueda(QStringLiteral("EXTERNO"), QStringLiteral("2")) +
               QStringLiteral("FROM TERCEROS WHERE ") + porDocumento +
               QStringLiteral(" ORDER BY nombre, idTercero");
    }
    // The two ranks are always opposite. With `empleados` true staff get 1 and the others 2, so
    // the final sort on `identifcicador` puts the staff block first.
    const QString rangoPersonal = empleados ? QStringLiteral("1") : QStringLiteral("2");
    const QString rangoOtros = empleados ? QStringLiteral("2") : QStringLiteral("1");
    // The other half stays at five rows whatever the caller asks: `resultados` = 20 gives at most
    // 25 rows.
    return parteLimitada(columnasBusqueda(QStringLiteral("INTERNO"), rangoPersonal), porNombre,
                         QStringLiteral("nombre, idTercero"), resultados, QStringLiteral("personal")) +
           QStringLiteral("UNION ") +
           parteLimitada(columnasBusqueda(QStringLiteral("EXTERNO"), rangoOtros), porDocumento,
                         QStringLiteral("nombre, idTercero"), 5, QStringLiteral("otros")) +
           QStringLiteral("ORDER BY identifcicador, nombre, idTercero");
}

// Searches staff and non-staff by name, optionally by document too, and limits each half on its
// own so that neither crowds out the other. A `resultados` of 0 or below means 8 per half, at most
// 16 rows in all.
QString DAO_Terceros::ListaNombreSql(bool conDocumento, int resultados)
{
    const int n = resultados > 0 ? resultados : 8;
    // Name and document are joined into one text, so COALESCE is needed: a NULL on either side
    // would make the whole text NULL and hide the party.
    const QString coincide =
        conDocumento
            ? QStringLiteral("UPPER(COALESCE(nombre, '') || COALESCE(IdDocumento, '')) LIKE UPPER(@Item)")
            : QStringLiteral("UPPER(nombre) LIKE UPPER(@Item)");
    // Names that begin with the typed text come first: the pattern without its leading "%".
    const QString rango = QStringLiteral("IIF(UPPER(nombre) LIKE UPPER(SUBSTR(@Item, 2)), 1, 2)");
    // The rank is repeated as an expression inside each half so that the LIMIT keeps the best
    // matches. For @Item "%ana%", "Ana Ruiz" fits "ana%" and gets 1, while "Mariana" gets 2. The
    // pattern must start with a wildcard, since its first character is dropped.
    const QString orden = rango + QStringLiteral(", nombre, idTercero");
    return parteLimitada(columnasBusqueda(QStringLiteral("INTERNO"), rango),
                         coincide + QStringLiteral(" AND ") + kEsPersonal, orden, n,
                         QStringLiteral("personal")) +
           QStringLiteral("UNION ") +
           parteLimitada(columnasBusqueda(QStringLiteral("EXTERNO"), rango),
                         coincide + QStringLiteral(" AND ") + kNoEsPersonal, orden, n,
                         QStringLiteral("otros")) +
           QStringLiteral("ORDER BY identifcicador, nombre, idTercero");
}

// ---------------------------------------------------------------- lists

Recordset DAO_Terceros::ListaClienteDocumento()
{
    // No filter on `cliente`: all parties are returned, customers first. The id as last key keeps
    // parties of the same name in a stable order.
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT idTercero AS IDTERCERO, IdDocumento AS IDDOCUMENTO, UPPER(nombre) AS NOMBRE, ") +
        kTipoCliente + QStringLiteral("FROM TERCEROS ") + kClientesPrimero + QStringLiteral(", IDTERCERO"));
}

Recordset DAO_Terceros::ListaClienteGeneral()
{
    // The credit column exists only while CupoCrediticioClientes is on. It comes last, so the
    // positions of the other columns do not change with the setting, and it is formatted text, not
    // a number to add up.
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT idTercero AS \"idtercero\", nombre AS \"NOMBRE\", IdDocumento AS \"DOCUMENTO\", "
            "Direccion AS \"DIRECCION\", Telefono1 AS \"TELEFONO1\", Mail AS \"MAIL\"") +
        (CupoCrediticioClientes
             ? QStringLiteral(", FORMAT(COALESCE(Cupo, 0), 'CURRENCY') AS \"Cupo Creditos\"")
             : QString()) +
        QStringLiteral(" FROM TERCEROS WHERE cliente = 1 ORDER BY nombre, idTercero"));
}

Recordset DAO_Terceros::ListaProveedores()
{
    // Lists any party that has a document, not only suppliers; here the rank in
    // kProveedoresPrimero does the work of putting suppliers on top.
    return ConexionBD->Query(kSelectProveedores +
                             QStringLiteral("FROM TERCEROS WHERE LEN(IdDocumento) > 0 ") +
                             kProveedoresPrimero + QStringLiteral(", \"IDTERCERO\""));
}

Recordset DAO_Terceros::ListaProveedorGeneral()
{
    return ConexionBD->Query(
        QStringLiteral("SELECT idTercero AS \"idtercero\", 'A' AS \"A\", 'E' AS \"E\", nombre AS \"NOMBRE\", "
                       "IdDocumento AS \"DOCUMENTO\", Direccion AS \"DIRECCION\", Telefono1 AS "
                       "\"TELEFONO1\", Mail AS \"MAIL\" "
                       "FROM TERCEROS WHERE proveedor = 1 ORDER BY nombre, idTercero"));
}

// ---------------------------------------------------------------- customer figures

Recordset DAO_Terceros::getConsumoClienteRs(int idTercero)
{
    // One template serves both tables; the second placeholder carries the extra condition for
    // CONGEN. FACTURADO is formatted text, while CNT remains a number.
    const QString parte =
        QStringLiteral("SELECT NombreProducto AS \"NOMBREPRODUCTO\", FORMAT(COALESCE(SUM(ABS(Valor)), 0), "
                       "'###,###,###') AS \"FACTURADO\", "
                       "SUM(ABS(Cantidad)) AS \"CNT\" FROM %1 WHERE Concepto = 'Ventas' AND Tercero = ? "
                       "%2GROUP BY NombreProducto ");
    // UNION ALL keeps the two tables apart: a product found in both gives two rows that are not
    // added together. A plain UNION would lose one of them when quantity and amount happen to be
    // equal.
    return ConexionBD->Query(parte.arg(QStringLiteral("Comandas"), QString()) + QStringLiteral("UNION ALL ") +
                                 parte.arg(QStringLiteral("CONGEN"), QStringLiteral("AND Usuario IS NULL ")) +
                                 QStringLiteral("ORDER BY \"NOMBREPRODUCTO\", \"CNT\""),
                             {tercero(idTercero), tercero(idTercero)});
}

// Restarts the customer's figures without deleting sales: the marked CONGEN rows stop meeting
// `Usuario IS NULL`, which the consumption, total and visit queries require. Rows in Comandas are
// not touched and go on counting.
void DAO_Terceros::setReiniciarConsumoCliente(int idTercero)
{
    ConexionBD->comando(
        QStringLiteral("UPDATE CONGEN SET Usuario = 'X' WHERE Concepto = 'Ventas' AND Tercero = ?"),
        {tercero(idTercero)});
}

// Adds the signed Valor of both tables, so negative rows lower the total, whereas
// getConsumoClienteRs takes absolute values.
double DAO_Terceros::getTotalFacturadoCliente(int idTercero)
{
    double total = 0.0;
    for (const QString& consulta :
         {QStringLiteral("SELECT SUM(Valor) FROM Comandas WHERE Concepto = 'Ventas' AND Tercero = ?"),
          QStringLiteral("SELECT SUM(Valor) FROM CONGEN WHERE Concepto = 'Ventas' AND Tercero = ? AND "
                         "Usuario IS NULL")}) {
        bool ok = false;
        const double parcial = ConexionBD->Query(consulta, {tercero(idTercero)}).Fields(0).toDouble(&ok);
        // SUM over no rows is NULL, which does not convert, so that table adds nothing: 30000 in
        // Comandas and no history gives 30000.
        if (ok)
            total += parcial;
    }
    return total;
}

// A visit is a distinct invoice. Invoices 101 and 102 in Comandas with 102 and 90 in CONGEN give
// 3, because UNION drops the repeated 102. Invoices marked by setReiniciarConsumoCliente no longer
// count from CONGEN.
int DAO_Terceros::getTotalVisitasCliente(int idTercero)
{
    // The day's invoice numbers are numbers and the history's are texts: both are compared as text,
    // so an invoice found in both counts once.
    return ConexionBD
        ->Query(QStringLiteral(
                    "SELECT COUNT(*) FROM ("
                    "SELECT CAST(idFactura AS TEXT) AS factura FROM Comandas "
                    "WHERE Concepto = 'Ventas' AND Tercero = ? GROUP BY idFactura "
                    "UNION SELECT CAST(idFactura AS TEXT) FROM CONGEN "
                    "WHERE Concepto = 'Ventas' AND Tercero = ? AND Usuario IS NULL GROUP BY idFactura) v"),
                {tercero(idTercero), tercero(idTercero)})
        .Fields(0)
        .toInt();
}
