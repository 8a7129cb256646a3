#include "history/Dao_ConGen.h"

#include "history/RangoHistoria.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <QHash>

#include <bit>

namespace
{

// What the invoice list gives: each column's expression and its name.
const QList<QPair<QString, QString>> kSalidaFacturas = {
    {QStringLiteral("f.mesa"), QStringLiteral("Mesa")},
    {QStringLiteral("f.id"), QStringLiteral("id")},
    {QStringLiteral("f.total"), QStringLiteral("Total")},
    {QStringLiteral("f.subtotal"), QStringLiteral("SubTotal")},
    {QStringLiteral("f.impuesto"), QStringLiteral("Impuesto")},
    {QStringLiteral("f.hrs"), QStringLiteral("Hrs")},
    {QStringLiteral("f.fecha"), QStringLiteral("FECHA")},
    {QStringLiteral("d.nombre"), QStringLiteral("Nombre Doctor")},
    {QStringLiteral("d.IdDocumento"), QStringLiteral("Documento Doctor")},
    {QStringLiteral("d.Direccion"), QStringLiteral("Direccion Doctor")},
    {QStringLiteral("d.Telefono1"), QStringLiteral("Telefono Doctor")},
    {QStringLiteral("f.especie"), QStringLiteral("Especie")},
    {QStringLiteral("p.nombre"), QStringLiteral("Nombre Paciente")},
    {QStringLiteral("p.IdDocumento"), QStringLiteral("Documento Paciente")},
    {QStringLiteral("p.Direccion"), QStringLiteral("Direccion Paciente")},
    {QStringLiteral("p.Telefono1"), QStringLiteral("Telefono Paciente")}};

// The text is 1 to 15 digits: a number to both engines and to the general reading, converted exactly.
QString soloDigitos(const QString& columna)
{
    return QStringLiteral("(LENGTH(%1) <= 15 AND %1 <> '' AND LTRIM(%1, '0123456789') = '')").arg(columna);
}

} // namespace

Recordset Dao_ConGen::FacturasDia(QString& fechaInicial, QString& fechaFinal)
{
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    QStringList salida;
    for (const auto& [expresion, nombre] : kSalidaFacturas)
        salida << QStringLiteral("%1 AS \"%2\"").arg(expresion, nombre);
    // The invoice's people (customer and patient) are matched by the text of their id, as the close
    // writes it into CONGEN. TERCEROS is keyed by that text once, so each grouped invoice costs a
    // lookup instead of a scan of TERCEROS per column.
    // The sale lines are read from the index of sale lines in its order (date, invoice, table...),
    // which is the grouping's: no sort of a year's lines. A plain run of digits, what the close
    // writes as base and invoice number, is told and converted by built-in functions; any other
    // text goes through the general number reading.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("WITH personas AS MATERIALIZED (SELECT CAST(idTercero AS VARCHAR(20)) AS clave, nombre, "
                       "IdDocumento, Direccion, Telefono1 FROM TERCEROS) SELECT ") +
            salida.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM (SELECT c.IdMesa AS mesa, CASE WHEN ") + soloDigitos(QStringLiteral("c.IdFactura")) +
            QStringLiteral(
                " THEN CAST(c.IdFactura AS BIGINT) ELSE CLNG(c.IdFactura) END AS id, SUM(c.Valor) AS total, "
                "SUM(c.Valor - COALESCE(c.ImpVr, 0)) AS subtotal, SUM(COALESCE(c.ImpVr, 0)) AS impuesto, "
                "MAX(c.Hora) AS hrs, c.Fecha AS fecha, c.Especie AS especie, c.Tercero AS tercero, "
                "c.Usuario AS usuario, MIN(c.IDCOMANDA) AS primera FROM CONGEN AS c "
                "WHERE c.Concepto = 'Ventas' AND c.Valor <> 0 AND c.Fecha >= ? AND c.Fecha <= ? AND (") +
            soloDigitos(QStringLiteral("c.BImp")) +
            QStringLiteral(
                " OR ISNUMERIC(c.BImp) = 1) "
                "GROUP BY c.Fecha, c.IdFactura, c.IdMesa, c.Especie, c.Tercero, c.Usuario) AS f "
                "LEFT JOIN personas AS d ON d.clave = f.tercero "
                "LEFT JOIN personas AS p ON p.clave = f.usuario ORDER BY f.id, f.mesa, f.fecha, f.primera"),
        {fechaInicial, fechaFinal});
    // The money columns as the cash desk writes amounts, written over the numbers in place. A year
    // of invoices repeats a few hundred amounts (the menu's prices): each is written once and its
    // text shared, instead of a text made for every cell.
    const int columnas[] = {rs.indiceCampo(QStringLiteral("Total")), rs.indiceCampo(QStringLiteral("SubTotal")),
                            rs.indiceCampo(QStringLiteral("Impuesto"))};
    QHash<quint64, QString> escritos;
    for (QVariantList& fila : rs.filasEditables())
        for (int i : columnas) {
            QVariant& celda = fila[i];
            if (celda.typeId() != QMetaType::Double) {
                celda = Utilidades::FormatoMoneda(celda);
                continue;
            }
            // By the number's exact bits: equal amounts only, and -0 apart from 0.
            const auto clave = std::bit_cast<quint64>(celda.toDouble());
            auto escrito = escritos.constFind(clave);
            if (escrito == escritos.constEnd())
                escrito = escritos.insert(clave, Utilidades::FormatoMoneda(celda));
            celda = *escrito;
        }
    return rs;
}

Recordset Dao_ConGen::ListaFacturasCredito(QString& fechaInicial, QString& fechaFinal)
{
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    return ConexionBD->Query(
        QStringLiteral("SELECT C.IdFactura AS IDFACTURA, P.nombre AS NOMBRE, P.acceso AS ACCESO "
                       "FROM CXPG AS C INNER JOIN PW AS P ON P.nombre = C.Nombre "
                       "WHERE LEN(C.IdFactura) > 0 AND C.Fecha >= ? AND C.Fecha <= ?"),
        {fechaInicial, fechaFinal});
}

QDate Dao_ConGen::getFechaCuenta(qint64 idFactura)
{
    const QDate ninguna(2000, 1, 1);
    if (idFactura == 0)
        return ninguna;
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Fecha FROM CONGEN WHERE IdFactura = ? "
                                                    "ORDER BY Fecha DESC, IDCOMANDA DESC LIMIT 1"),
                                     {QString::number(idFactura)});
    const QDate fecha = rs.Eof() ? QDate() : Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
    return fecha.isValid() ? fecha : ninguna;
}

qint64 Dao_ConGen::IdCLienteFactura(qint64 idFactura)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Tercero FROM CONGEN WHERE IdFactura = ? "
                                                    "AND Concepto = 'Ventas' ORDER BY IDCOMANDA LIMIT 1"),
                                     {QString::number(idFactura)});
    if (rs.Eof())
        return 0;
    bool ok = false;
    const qint64 id = rs.texto(QStringLiteral("Tercero")).trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

void Dao_ConGen::MarcarFactura(const QString& idFactura)
{
    ConexionBD->comando(QStringLiteral("UPDATE CONGEN SET Detalle = 'Imprimir' WHERE IdFactura = ? "
                                       "AND Concepto = 'Ventas'"),
                        {idFactura.trimmed()});
}

int Dao_ConGen::setClienteFactura(qint64 idTercero, qint64 idFactura, const QString& fecha)
{
    const QString dia = Utilidades::FechaSql(fecha);
    if (dia.isEmpty())
        return 0;
    return ConexionBD->comando(
        QStringLiteral("UPDATE CONGEN SET Tercero = ? WHERE IdFactura = ? AND Fecha = ?"),
        {QString::number(idTercero), QString::number(idFactura), dia});
}

Recordset Dao_ConGen::ConsultarFactura(qint64 idFactura)
{
    try {
        return ConexionBD->Query(
            QStringLiteral("SELECT * FROM CONGEN WHERE (Concepto = 'Ventas' OR "
                           "Concepto = 'Caja Recibido') AND IdFactura = ? ORDER BY IDCOMANDA"),
            {QString::number(idFactura)});
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), QStringLiteral("Error ConGen cuenta proveedor"),
                                 IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
        return Recordset();
    }
}

QString Dao_ConGen::MeseroFactura(qint64 idFactura)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Mesero FROM CONGEN WHERE IdFactura = ? "
                                                    "ORDER BY IDCOMANDA LIMIT 1"),
                                     {QString::number(idFactura)});
    return rs.Eof() ? QStringLiteral("NN") : rs.texto(QStringLiteral("Mesero"));
}

DatosFacturaCompra Dao_ConGen::getFacturaCompra(const QString& idFactura, qint64 idTercero)
{
    const QString condicion =
        QStringLiteral(" WHERE C.IdFactura = ? AND C.Tercero = ? AND C.Concepto = 'Compras y Gastos'");
    const QVariantList valores{idFactura, QString::number(idTercero)};
    DatosFacturaCompra r;

    Recordset lineas = ConexionBD->Query(
        QStringLiteral(
            "SELECT C.NombreProducto, C.Cantidad, C.Valor, C.Valor - COALESCE(C.ImpVr, 0) AS BIMP, "
            "C.ImpVr FROM CONGEN AS C") +
            condicion + QStringLiteral(" ORDER BY C.IDCOMANDA"),
        valores);
    if (!lineas.Eof())
        r.Lineas.clear();
    for (; !lineas.Eof(); lineas.MoveNext()) {
        LineaCyG l;
        l.NombreProducto = lineas.texto(QStringLiteral("NombreProducto"));
        l.Cantidad = lineas.numero(QStringLiteral("Cantidad"));
        l.Valor = lineas.numero(QStringLiteral("Valor"));
        l.Base = lineas.numero(QStringLiteral("BIMP"));
        l.ImpVr = lineas.numero(QStringLiteral("ImpVr"));
        r.Lineas << l;
    }

    // Only the first payment kind's total is kept.
    Recordset especies =
        ConexionBD->Query(QStringLiteral("SELECT C.Especie, SUM(C.Valor) AS TOTAL FROM CONGEN AS C") +
                              condicion + QStringLiteral(" GROUP BY C.Especie ORDER BY C.Especie"),
                          valores);
    if (!especies.Eof()) {
        r.Pagos[0].Etiqueta = especies.texto(QStringLiteral("Especie"));
        r.Pagos[0].Valor = especies.numero(QStringLiteral("TOTAL"));
    }

    Recordset impuestos = ConexionBD->Query(
        QStringLiteral(
            "SELECT X.DESCRIPCION, SUM(C.ImpVr) AS VALORIMPUESTO, SUM(C.Valor - COALESCE(C.ImpVr, 0)) AS "
            "BIMP, "
            "RIGHT(X.NOMBRE, 1) AS VR FROM CONGEN AS C INNER JOIN XX0100 AS X ON X.DESCRIPCION = C.ImpX") +
            condicion + QStringLiteral(" GROUP BY X.DESCRIPCION, RIGHT(X.NOMBRE, 1) ORDER BY X.DESCRIPCION"),
        valores);
    if (!impuestos.Eof())
        r.Impuestos.clear();
    for (; !impuestos.Eof(); impuestos.MoveNext()) {
        ImpuestoCuenta i;
        i.Impuesto = impuestos.texto(QStringLiteral("DESCRIPCION"));
        i.Valor = impuestos.numero(QStringLiteral("VALORIMPUESTO"));
        i.Base = impuestos.numero(QStringLiteral("BIMP"));
        i.Tarifa = impuestos.texto(QStringLiteral("VR")).toDouble();
        r.Impuestos << i;
    }
    return r;
}
