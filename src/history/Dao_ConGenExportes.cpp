// Closed days for people outside the system: the sales relation and the voucher rows that an
// accounting package imports.
#include "history/Dao_ConGen.h"

#include "foundation/base/Errores.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/RangoHistoria.h"

namespace
{

// A party's field by the id the history row keeps as text; null when no party has it.
QString deTercero(const QString& campo, const QString& columnaId)
{
    return QStringLiteral(
               "(SELECT T.%1 FROM TERCEROS T WHERE CAST(T.idTercero AS VARCHAR(20)) = c.%2 LIMIT 1)")
        .arg(campo, columnaId);
}

// One set of voucher rows: its kind, document, account, side, amount and description as SQL over
// the history row `c`, and the rows it takes.
struct ConjuntoComprobante {
    const char* tipo;
    const char* documento;
    const char* cuenta;
    const char* lado;
    const char* valor;
    const char* descripcion;
    const char* filas;
};

const char* const kBase = "CASE WHEN ISNUMERIC(c.BImp) = 1 THEN CDBL(c.BImp) ELSE 0 END";

QString conjunto(const ConjuntoComprobante& k)
{
    return QStringLiteral(
               "SELECT '%1' AS \"TIPO DE COMPROBANTE \", %2 AS \"NÚMERO DE DOCUMENTO\", "
               "1 AS \"CODIGO COMPROBANTE\", %3 AS \"CUENTA CONTABLE\", '%4' AS \"DÉBITO O CRÉDITO\", "
               "ABS(%5) AS \"VALOR DE LA SECUENCIA\", YEAR(c.Fecha) AS \"AÑO\", MONTH(c.Fecha) AS \"MES\", "
               "DAY(c.Fecha) AS \"DIA\", 1 AS \"CODIGO DEL VENDEDOR\", 1 AS \"CODIGO DE LA CIUDAD\", "
               "1 AS \"CODIGO DE LA ZONA\", 1 AS \"SECUENCIA\", 1 AS \"CENTRO DE COSTO\", "
               "1 AS \"SUBCENTRO DE COSTO\", %6 AS \"NIT\", 1 AS \"SUCURSAL\", "
               "%7 AS \"DESCRIPCIÓN DE LA SECUENCIA\", c.Cantidad AS \"Cantidad\", %8 AS \"Nombre Client\" "
               "FROM CONGEN c WHERE c.Fecha >= ? AND c.Fecha <= ? AND (%9)")
        .arg(QLatin1String(k.tipo), QLatin1String(k.documento), QLatin1String(k.cuenta),
             QLatin1String(k.lado), QLatin1String(k.valor),
             deTercero(QStringLiteral("IdDocumento"), QStringLiteral("Tercero")),
             QLatin1String(k.descripcion), deTercero(QStringLiteral("nombre"), QStringLiteral("Tercero")),
             QLatin1String(k.filas));
}

} // namespace

Recordset Dao_ConGen::getVentasParaExportacionRs(const QDate& desde, const QDate& hasta)
{
    try {
        return ConexionBD->Query(
            QStringLiteral("SELECT c.idFactura AS \"IdFactura\", c.NombreProducto AS \"NombreProducto\", "
                           "c.Cantidad AS \"Cantidad\", (") +
                QLatin1String(kBase) +
                QStringLiteral(" + COALESCE(c.ImpVr, 0)) AS \"Valor\", c.Concepto AS \"Concepto\", "
                               "(SELECT MAX(R.Detalle) FROM CONGEN R WHERE R.idFactura = c.idFactura AND "
                               "R.Concepto = 'Caja Recibido') AS \"Medio Pago\", ") +
                deTercero(QStringLiteral("nombre"), QStringLiteral("Tercero")) +
                QStringLiteral(" AS \"Nombre Entidad\", ") +
                deTercero(QStringLiteral("IdDocumento"), QStringLiteral("Tercero")) +
                QStringLiteral(" AS \"Documento Entidad\", ") +
                deTercero(QStringLiteral("nombre"), QStringLiteral("Usuario")) +
                QStringLiteral(" AS \"Nombre Paciente\", ") +
                deTercero(QStringLiteral("IdDocumento"), QStringLiteral("Usuario")) +
                QStringLiteral(" AS \"Documento Paciente\", c.Mesero AS \"Nombre Vendedor\", "
                               "(SELECT MAX(W.Documento) FROM PW W WHERE W.nombre = c.Mesero) AS \"Documento "
                               "Vendedor\", "
                               "c.Fecha AS \"Fecha\" FROM CONGEN c WHERE (c.Concepto = 'Ventas' OR "
                               "c.Concepto = 'Remision') AND c.Fecha >= ? AND c.Fecha <= ? "
                               "ORDER BY c.idFactura, c.NombreProducto, c.IDCOMANDA"),
            {RangoHistoria::guardada(desde), RangoHistoria::guardada(hasta)});
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("getVentasParaExportacionRs"),
                         QStringLiteral("Módulo de clase"), QStringLiteral("Dao_ConGen"));
        return Recordset();
    }
}

Recordset Dao_ConGen::getDatosComprobantes(const QString& fechaInicial, const QString& fechaFinal)
{
    const char* const traslado = "c.Concepto = 'Traslado Efectivo'";
    const char* const egresos = "c.Concepto = 'Traslado Efectivo' OR c.Concepto = 'Compras y Gastos'";
    const char* const documentoEgreso =
        "CASE WHEN c.Concepto = 'Traslado Efectivo' THEN '1' ELSE c.idFactura END";
    const char* const cajaOBanco = "CASE WHEN c.Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END";
    const QByteArray baseMasImpuesto = QByteArray(kBase) + " + COALESCE(c.ImpVr, 0)";
    const QByteArray creditoEgreso =
        QByteArray("CASE WHEN ") + traslado + " THEN '110505001' ELSE " + cajaOBanco + " END";
    // A transfer, out or in, moves cash from the drawer (110505001) to the petty cash (110505005).
    const QList<ConjuntoComprobante> conjuntos = {
        {"F", "c.idFactura", "'414015001'", "C", baseMasImpuesto.constData(), "c.NombreProducto",
         "c.Concepto = 'Ventas'"},
        {"F", "c.idFactura", cajaOBanco, "D", "c.Valor", "'Ventas ' || COALESCE(c.Especie, '')",
         "c.Concepto = 'Caja Recibido'"},
        {"G", documentoEgreso,
         "CASE WHEN c.Concepto = 'Traslado Efectivo' THEN '110505005' ELSE c.CodigoC END", "D", "c.Valor",
         "c.NombreProducto", egresos},
        {"G", documentoEgreso, creditoEgreso.constData(), "C", "c.Valor", "c.NombreProducto", egresos},
        {"R", "c.idFactura", "'220501001'", "D", baseMasImpuesto.constData(), "c.NombreProducto",
         "c.Concepto = 'Remision'"},
        {"R", "c.idFactura", "'414015001'", "C", "c.Valor", "c.NombreProducto", "c.Concepto = 'Remision'"},
    };
    const QString desde = Utilidades::FechaSql(fechaInicial);
    const QString hasta = Utilidades::FechaSql(fechaFinal);
    QStringList partes;
    QVariantList p;
    for (const ConjuntoComprobante& k : conjuntos) {
        partes << conjunto(k);
        p << desde << hasta;
    }
    // Every row stays, two equal sale lines included, so that the debits still equal the credits.
    return ConexionBD->Query(
        QStringLiteral("SELECT * FROM (") + partes.join(QStringLiteral(" UNION ALL ")) +
            QStringLiteral(") V ORDER BY \"NÚMERO DE DOCUMENTO\", \"TIPO DE COMPROBANTE \", "
                           "\"DÉBITO O CRÉDITO\" DESC, \"CUENTA CONTABLE\""),
        p);
}
