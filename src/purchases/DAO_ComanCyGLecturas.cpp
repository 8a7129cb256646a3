// The reading side of DAO_ComanCyG: totals of the open day, totals by payment kind, the lines of
// a supplier invoice and the outflows of one day.
#include "purchases/DAO_ComanCyG.h"
#include "foundation/db/FiltroHora.h"

#include "foundation/base/Errores.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "foundation/base/ModuleMsg.h"

#include <QTime>
#include <cmath>
#include <stdexcept>

namespace
{

// Adds up column 0; a null counts 0, a text that is not a number is an error.
double sumar(const QString& sql, const QVariantList& valores)
{
    // Serves both query shapes used here: one row per movement, added up in the loop, or a single
    // SUM row. No rows at all gives 0.
    double total = 0.0;
    for (Recordset rs = ConexionBD->Query(sql, valores); !rs.Eof(); rs.MoveNext()) {
        const QVariant v = rs.Fields(0);
        // SUM over no matching rows still returns one row, holding null, so this skip is what
        // turns "nothing found" into 0 for cantidadCompra.
        if (v.isNull())
            continue;
        bool ok = false;
        const double n = v.toDouble(&ok);
        // Thrown rather than skipped, so that guardado shows the failure instead of a total that
        // silently lacks a row.
        if (!ok)
            throw std::invalid_argument("El valor no es numérico");
        total += n;
    }
    return total;
}

// Runs a guarded total: any failure is shown under `titulo` and gives 0.
template <typename F> double guardado(const QString& titulo, F&& calculo)
{
    try {
        return calculo();
    } catch (const std::exception& e) {
        ModuleMsg::MensajeAdvertencia(QString::fromUtf8(e.what()), titulo);
        // The caller cannot tell this 0 from a real total of 0; the message is the only sign of
        // failure.
        return 0.0;
    }
}

// Sums column 0 of `base` over the rows later than `hora`. The filter is joined straight onto the
// text, so `base` must end inside its WHERE clause, with no GROUP BY or ORDER BY after it.
double totalDe(const QString& base, const QString& hora)
{
    QVariantList valores;
    const QString filtro = FiltroHora::posteriorA(hora, valores);
    return sumar(base + filtro, valores);
}

// A failing total is told in the standard form and the caller goes on with zeros.
void avisarFalla(const std::exception& e, const char* procedimiento)
{
    // Only a DatabaseError brings a code and text of its own; other exceptions are reported with
    // code 0 and their what() text.
    const auto* bd = dynamic_cast<const DatabaseError*>(&e);
    Errores::mostrar(bd ? bd->code() : 0, bd ? bd->text() : QString::fromUtf8(e.what()),
                     QString::fromLatin1(procedimiento), QStringLiteral("Módulo de clase"),
                     QStringLiteral("DAO_ComanCyG"));
}

// Crosstab of SUM(Valor) by Especie over the rows the condition selects; a failure is told and
// gives zeros.
TotalesEspecie porEspecie(const QString& condicion, const QVariantList& valores, const char* procedimiento)
{
    TotalesEspecie t;
    try {
        Recordset rs =
            ConexionBD->Query(QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM COMANCYG WHERE ") +
                                  condicion + QStringLiteral(" GROUP BY Especie"),
                              valores);
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString especie = rs.texto(QStringLiteral("Especie"));
            const double v = rs.numero(QStringLiteral("precio"));
            // Kinds are matched exactly, case and accent included, and a group under another name
            // is left out of the result. The sums keep the sign of Valor, unlike the totals that
            // take ABS.
            if (especie == QLatin1String("Efectivo"))
                t.Efectivo = v;
            else if (especie == QLatin1String("Tarjeta"))
                t.Tarjeta = v;
            else if (especie == QStringLiteral("Crédito"))
                t.Credito = v;
        }
    } catch (const std::exception& e) {
        avisarFalla(e, procedimiento);
        // Gives fresh zeros instead of `t`, which may already hold some kinds if the failure came
        // midway through the rows.
        return {};
    }
    return t;
}

// Amount as display text. The "$ " in front means it cannot be read back as a number, so
// calculations must use the original double.
QString moneda(double v)
{
    return QStringLiteral("$ ") + NumeroTexto::escribir(v, 2);
}

// The rate is already in percent: 19 stands for 19 %, and nothing is multiplied by 100.
QString porcentaje(double tasa)
{
    return NumeroTexto::escribir(tasa, 2) + QStringLiteral("%");
}

// Tax rates by tax name, as the settings table keeps them ("0": a tax of fixed amount).
QHash<QString, QString> tasasImpuesto()
{
    QHash<QString, QString> tasas;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT DESCRIPCION, VR FROM XX0100 "
                                                         "WHERE NOMBRE LIKE 'Impuesto%' ORDER BY NOMBRE"));
         !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.texto(QStringLiteral("DESCRIPCION"));
        // The first row in NOMBRE order wins when two settings share a description; a plain insert
        // would let the last one replace it. The rate is trimmed because callers compare it with
        // the exact text "0".
        if (!tasas.contains(nombre))
            tasas.insert(nombre, rs.texto(QStringLiteral("VR")).trimmed());
    }
    return tasas;
}

// Letter case is ignored but spelling is not: "Comun" matches, "Común" with an accent does not.
// getFacturaProveedor uses the answer to decide whether a line shows its tax.
bool regimenComun()
{
    return Regimen.toUpper() == QLatin1String("COMUN");
}

} // namespace

// ABS is applied row by row, so rows of opposite sign add up instead of cancelling: -100 and 30
// give 130. Estado is not checked, so this total can exceed what the cash and card totals cover.
double DAO_ComanCyG::totalCyG(const QString& hora)
{
    return guardado(QStringLiteral("Error Total Compras y Gastos"), [&] {
        return totalDe(
            QStringLiteral("SELECT ABS(Valor) AS precio FROM COMANCYG WHERE Concepto = 'Compras y Gastos'"),
            hora);
    });
}

double DAO_ComanCyG::totalTraslados(const QString& hora)
{
    return guardado(QStringLiteral("Error Total Traslados"), [&] {
        // Added in hundredths of a cent so that many transfers leave no binary residue.
        QVariantList valores;
        const QString filtro = FiltroHora::posteriorA(hora, valores);
        // Each Valor is rounded to four decimals before it is added: 0.1 and 0.2 become 1000 and
        // 2000, the sum is 3000, and the division gives 0.3, where adding doubles gives
        // 0.30000000000000004.
        qint64 diezmilesimas = 0;
        for (Recordset rs = ConexionBD->Query(
                 QStringLiteral("SELECT Valor FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'") + filtro,
                 valores);
             !rs.Eof(); rs.MoveNext())
            diezmilesimas += std::llround(rs.numero(QStringLiteral("Valor")) * 10000.0);
        return static_cast<double>(diezmilesimas) / 10000.0;
    });
}

// Keeps the sign of Valor, unlike totalTarjeta: rows of -30 and -20 give -50 here, while the same
// rows by card give 50. Only rows with Estado 'Cancelado' count.
double DAO_ComanCyG::totalEfectivo(const QString& hora)
{
    return guardado(QStringLiteral("Error Compras y Gastos Efectivo "), [&] {
        return totalDe(
            QStringLiteral("SELECT Valor AS precio FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
                           "AND Especie = 'Efectivo' AND Estado = 'Cancelado'"),
            hora);
    });
}

double DAO_ComanCyG::totalTarjeta(const QString& hora)
{
    return guardado(QStringLiteral("Error Compras y Gastos Tarjeta"), [&] {
        return totalDe(
            QStringLiteral("SELECT ABS(Valor) AS precio FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
                           "AND Especie = 'Tarjeta' AND Estado = 'Cancelado'"),
            hora);
    });
}

// Signed sum over every row with exactly this product name, whatever its Concepto or Estado, so
// negative and positive quantities offset each other.
double DAO_ComanCyG::cantidadCompra(const QString& nombre)
{
    return guardado(QStringLiteral("Error cantidad compra Compras y Gastos"), [&] {
        return sumar(QStringLiteral("SELECT SUM(Cantidad) AS numero FROM COMANCYG WHERE NombreProducto = ?"),
                     {nombre});
    });
}

QList<LineaCyG> DAO_ComanCyG::getComprasGastos(const QString& hora)
{
    // No guard surrounds this method: a failing filter or query reaches the caller as an
    // exception, unlike in the totals above.
    QVariantList valores;
    const QString filtro = FiltroHora::posteriorA(hora, valores);
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT CodigoAB, NombreProducto, ABS(Cantidad) AS numero, Valor, Detalle FROM COMANCYG "
            "WHERE Estado = 'Cancelado' AND Concepto = 'Compras y Gastos'") +
            filtro + QStringLiteral(" ORDER BY NombreProducto DESC, IdComanda"),
        valores);
    // Starts with one default line, so two rows give a list of size 3 and the row count is size()
    // - 1. Loops over the result must begin at 1.
    QList<LineaCyG> lineas(1);
    if (rs.Eof()) {
        // This marker sets an empty day apart; when rows follow, element 0 keeps its default
        // CodigoAB.
        lineas[0].CodigoAB = QStringLiteral("0");
        return lineas;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaCyG l;
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.Cantidad = rs.numero(QStringLiteral("numero"));
        // Valor keeps its stored sign, while the quantity was made positive in the query.
        l.Valor = rs.numero(QStringLiteral("Valor"));
        l.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        lineas << l;
    }
    return lineas;
}

double DAO_ComanCyG::getDescuentoFactura(int idFactura)
{
    return guardado(QStringLiteral("Error DescuentoFactura Compras y Gastos"), [&] {
        // IdFactura is compared as text, hence the number is bound as a string.
        Recordset rs = ConexionBD->Query(QStringLiteral("SELECT ABS(Valor) AS precio FROM COMANCYG "
                                                        "WHERE NombreProducto = 'Descuentos en Ventas' "
                                                        "AND IdFactura = ? ORDER BY IdComanda"),
                                         {QString::number(idFactura)});
        // Only the row with the lowest IdComanda counts; further discount rows of the same invoice
        // are not added.
        return rs.Eof() ? 0.0 : rs.numero(QStringLiteral("precio"));
    });
}

double DAO_ComanCyG::getRteFteFactura(int idFactura)
{
    // Catches DatabaseError alone, so another kind of exception passes on to the caller, unlike in
    // getDescuentoFactura. The name searched is the mixed-case one of sales invoices;
    // getFacturaProveedor looks for the upper-case one.
    try {
        Recordset rs = ConexionBD->Query(QStringLiteral("SELECT ABS(Valor) AS precio FROM COMANCYG "
                                                        "WHERE NombreProducto = 'Retencion Fuente' "
                                                        "AND IdFactura = ? ORDER BY IdComanda"),
                                         {QString::number(idFactura)});
        return rs.Eof() ? 0.0 : rs.numero(QStringLiteral("precio"));
    } catch (const DatabaseError& e) {
        // The error text is inserted last, so a "%1" or "%2" inside it is not taken for a
        // placeholder.
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("Error %1 (%2) in procedure getRteFteFactura of Módulo de clase DAO_ComanCyG")
                .arg(e.code())
                .arg(e.text()));
        return 0.0;
    }
}

QString DAO_ComanCyG::IdfacturaLocal()
{
    return Utilidades::LeerFecha(FechaSistema).toString(QStringLiteral("yyyyMMdd"));
}

TotalesEspecie DAO_ComanCyG::getDescuentosEspecie()
{
    // Rows with a null IdFactura drop out together with those of '0', because in SQL a comparison
    // with null is not true.
    return porEspecie(QStringLiteral("NombreProducto = 'Descuentos en Ventas' AND IdFactura <> '0'"), {},
                      "getDescuentosEspecie");
}

TotalesEspecie DAO_ComanCyG::getPagoProveedoresEspecie(const QString& hora)
{
    QVariantList valores;
    QString filtro;
    // The filter is built before porEspecie enters its own try block, so a failure here needs its
    // own catch to end in the same message and zeros.
    try {
        filtro = FiltroHora::posteriorA(hora, valores);
    } catch (const std::exception& e) {
        avisarFalla(e, "getPagoProveedoresEspecie");
        return {};
    }
    return porEspecie(QStringLiteral("Concepto = 'Pago Proveedores'") + filtro, valores, "getPagoProveedoresEspecie");
}

TotalesEspecie DAO_ComanCyG::getComprasGastosEspecie()
{
    // Leaving out 'Descuentos en Ventas' keeps this result and getDescuentosEspecie without a row
    // in common, so the two can be combined without counting a discount twice.
    return porEspecie(
        QStringLiteral("Concepto = 'Compras y Gastos' AND NombreProducto <> 'Descuentos en Ventas' "
                       "AND IdFactura <> '0'"),
        {}, "getComprasGastosEspecie");
}

// The withholdings are not lines of a registered invoice (their tax name "0" has no settings row).
static bool esRetencionSinTasa(const QHash<QString, QString>& tasas, const QString& impuesto,
                               const QString& nombre)
{
    // Upper-casing covers both spellings of the names. A withholding whose tax name does have a
    // settings row is not skipped and counts as an ordinary line.
    const QString mayusculas = nombre.toUpper();
    return !tasas.contains(impuesto) &&
           (mayusculas == QLatin1String("RETENCION FUENTE") || mayusculas == QLatin1String("RETENCION ICA"));
}

QList<LineaCyG> DAO_ComanCyG::getLineasRegistradas(const QString& idFactura, int idTercero)
{
    const QHash<QString, QString> tasas = tasasImpuesto();
    // COALESCE keeps the rows whose Concepto is null; a bare `<>` would drop them, since null
    // compared with anything is not true. Tercero is compared as text, like IdFactura.
    Recordset filas = ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto, CantidadRegistro, ImpX, Imp, CodigoAB, Especie FROM COMANCYG "
                       "WHERE IdFactura = ? AND Tercero = ? AND COALESCE(Concepto, '') <> 'Pago Proveedores' "
                       "ORDER BY IdComanda"),
        {idFactura, QString::number(idTercero)});
    QList<LineaCyG> lineas;
    for (; !filas.Eof(); filas.MoveNext()) {
        LineaCyG l;
        l.NombreProducto = filas.texto(QStringLiteral("NombreProducto"));
        l.ImpX = filas.texto(QStringLiteral("ImpX"));
        if (esRetencionSinTasa(tasas, l.ImpX, l.NombreProducto))
            continue;
        l.Cantidad = filas.numero(QStringLiteral("CantidadRegistro"));
        l.Valor = std::abs(filas.numero(QStringLiteral("Imp")));
        l.CodigoAB = filas.texto(QStringLiteral("CodigoAB"));
        l.Especie = filas.texto(QStringLiteral("Especie"));
        lineas << l;
    }
    return lineas;
}

Recordset DAO_ComanCyG::ConsultarFacturaRegistradaRs(const QString& idFactura, int idTercero)
{
    // The rates are read once, ahead of the loop, and serve both to drop the withholdings and to
    // describe each line's tax.
    const QHash<QString, QString> tasas = tasasImpuesto();
    Recordset filas = ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto, MedidaRegistro, CantidadRegistro, ImpX, Imp, ImpVr, Cantidad, "
                       "CodigoAB, CodigoC, Especie FROM COMANCYG WHERE IdFactura = ? AND Tercero = ? "
                       "AND COALESCE(Concepto, '') <> 'Pago Proveedores' ORDER BY IdComanda"),
        {idFactura, QString::number(idTercero)});
    Recordset rs;
    // The values given to agregarFila below follow the order of these twelve names; a column added
    // or moved here must change there too.
    rs.abrir({QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("MEDIDAREGISTRO"),
              QStringLiteral("CANTIDADREGISTRO"), QStringLiteral("IMPX"), QStringLiteral("NombreImpuesto"),
              QStringLiteral("Base"), QStringLiteral("Total"), QStringLiteral("x"), QStringLiteral("Costo"),
              QStringLiteral("CODIGOAB"), QStringLiteral("CodigoC"), QStringLiteral("Especie")});
    for (; !filas.Eof(); filas.MoveNext()) {
        const QString impuesto = filas.texto(QStringLiteral("ImpX"));
        if (esRetencionSinTasa(tasas, impuesto, filas.texto(QStringLiteral("NombreProducto"))))
            continue;
        // A tax no longer in the settings shows the amount stored with the line.
        const QString vr = tasas.value(impuesto, QStringLiteral("0"));
        const double imp = filas.numero(QStringLiteral("Imp"));
        const double impVr = filas.numero(QStringLiteral("ImpVr"));
        const double cantidad = filas.numero(QStringLiteral("Cantidad"));
        // Imp is the line total with tax and ImpVr the tax within it, both signed. With Imp -11900
        // and ImpVr -1900 the base is 10000 and the total shown 11900.
        const double base = std::abs(imp - impVr);
        // The column "x" is true when the tax is a rate and false when it is a fixed amount. Unit
        // cost divides by Cantidad, not by the CantidadRegistro shown: a base of 12000 with
        // Cantidad 24 and CantidadRegistro 2 gives 500. With Cantidad 0 the cost stays null.
        rs.agregarFila({filas.Fields(QStringLiteral("NombreProducto")),
                        filas.Fields(QStringLiteral("MedidaRegistro")),
                        filas.Fields(QStringLiteral("CantidadRegistro")), impuesto,
                        vr == QLatin1String("0") ? moneda(impVr) : porcentaje(vr.toDouble()), moneda(base),
                        moneda(std::abs(imp)), vr != QLatin1String("0"),
                        cantidad == 0.0 ? QVariant() : QVariant(moneda(base / cantidad)),
                        filas.Fields(QStringLiteral("CodigoAB")), filas.Fields(QStringLiteral("CodigoC")),
                        filas.Fields(QStringLiteral("Especie"))});
    }
    // Puts the cursor back on the first row after the appends, so that the caller can loop until
    // Eof from the start.
    rs.MoveFirst();
    return rs;
}

QList<LineaCyG> DAO_ComanCyG::getFacturaProveedor(const QString& idFactura, int idTercero)
{
    // Invoice and third party together identify a supplier invoice, as two suppliers may use the
    // same number. The withholding queries below reuse both values.
    const QVariantList clave{idFactura, QString::number(idTercero)};
    const bool comun = regimenComun();
    // Outside the common regime the rates are not queried, and each line gets "0" as its tax text.
    const QHash<QString, QString> tasas = comun ? tasasImpuesto() : QHash<QString, QString>();
    // The withholdings are kept out here because they are added at the end from queries of their
    // own. Sorting by ImpX first puts lines of the same tax together.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto, MedidaRegistro, CantidadRegistro, ImpX, Imp, ImpVr, Cantidad, "
                       "CodigoAB, CodigoC, Especie, IdFactura FROM COMANCYG "
                       "WHERE NombreProducto <> 'RETENCION FUENTE' AND NombreProducto <> 'RETENCION ICA' "
                       "AND IdFactura = ? AND Tercero = ? AND COALESCE(Concepto, '') <> 'Pago Proveedores' "
                       "ORDER BY ImpX, NombreProducto, IdComanda"),
        clave);
    QList<LineaCyG> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaCyG l;
        l.ImpX = rs.texto(QStringLiteral("ImpX"));
        const double imp = rs.numero(QStringLiteral("Imp"));
        const double impVr = rs.numero(QStringLiteral("ImpVr"));
        const double cantidad = rs.numero(QStringLiteral("Cantidad"));
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        // Only a null measure becomes "Unidad"; an empty text stays empty.
        l.Medida = rs.Fields(QStringLiteral("MedidaRegistro")).isNull()
                       ? QStringLiteral("Unidad")
                       : rs.texto(QStringLiteral("MedidaRegistro"));
        l.Cantidad = rs.numero(QStringLiteral("CantidadRegistro"));
        if (comun) {
            // A tax no longer in the settings shows the amount stored with the line.
            const QString vr = tasas.value(l.ImpX, QStringLiteral("0"));
            // 1 means that NombreImpuesto holds a rate, 0 that it holds an amount of money.
            l.EsPorcentaje = vr == QLatin1String("0") ? 0 : 1;
            l.NombreImpuesto = l.EsPorcentaje ? porcentaje(vr.toDouble()) : moneda(impVr);
        } else {
            l.NombreImpuesto = QStringLiteral("0");
        }
        l.Base = std::abs(imp - impVr);
        l.Valor = std::abs(imp);
        // Floating-point division by 0 would give infinity or NaN, so a line without quantity gets
        // cost 0.
        l.Costo = cantidad == 0.0 ? 0.0 : l.Base / cantidad;
        l.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        l.CodigoC = rs.texto(QStringLiteral("CodigoC"));
        l.Especie = rs.texto(QStringLiteral("Especie"));
        l.IdFactura = rs.texto(QStringLiteral("IdFactura"));
        lineas << l;
    }
    // The result is never empty: an invoice without lines yields one default element, and its
    // withholdings, if there are some, still start at index 1.
    if (lineas.isEmpty())
        lineas << LineaCyG();
    // One query per name fixes the order, fuente before ICA, and only the first row of each is
    // taken. A missing one leaves no gap, so tell them apart by NombreProducto, not by position.
    for (const char* nombre : {"RETENCION FUENTE", "RETENCION ICA"}) {
        Recordset r =
            ConexionBD->Query(QStringLiteral("SELECT NombreProducto, Valor FROM COMANCYG "
                                             "WHERE NombreProducto = ? AND IdFactura = ? AND Tercero = ? "
                                             "ORDER BY IdComanda"),
                              {QString::fromLatin1(nombre), clave[0], clave[1]});
        if (r.Eof())
            continue;
        LineaCyG l;
        l.NombreProducto = r.texto(QStringLiteral("NombreProducto"));
        // A withholding takes its amount from Valor, whereas the invoice lines above take theirs
        // from Imp.
        l.Valor = std::abs(r.numero(QStringLiteral("Valor")));
        lineas << l;
    }
    return lineas;
}

Recordset DAO_ComanCyG::getConsultaCCyGGRs(const QString& fecha)
{
    // UNION pairs columns by position, so the summary and the CXPG branch must list the same
    // twelve in this order. The last one, OK, is 1 for a movement and 0 for an invoice summary.
    const QString columnas = QStringLiteral(
        "Cantidad AS CANTIDAD, NombreProducto AS NOMBREPRODUCTO, Valor AS VALOR, Hora AS HORA, "
        "Detalle AS DETALLE, Especie AS ESPECIE, IdComanda AS IDCOMANDA, Mesero AS MESERO, "
        "Fecha AS FECHA, Concepto AS CONCEPTO, IdFactura AS idfactura, 1 AS OK");
    // One summary row per invoice: its detail as name, its signed sum, "Factura N° " and its number.
    const QString resumen = QStringLiteral(
        "SELECT 1, Detalle, SUM(Valor), '', 'Factura N° ' || COALESCE(IdFactura, ''), Especie, NULL, "
        "'', Fecha, 'Compras y Gastos', IdFactura, 0 FROM %1 WHERE Concepto = 'Compras y Gastos'%2 "
        "GROUP BY Detalle, IdFactura, Especie, Fecha");
    // The positions are invoice, OK and IdComanda. Since OK is 0 on the summary, each invoice
    // shows its summary first and then its movements in order of entry.
    const QString orden = QStringLiteral(" ORDER BY 11, 12, 7");
    // The dates are compared as text, so the open day is recognised only when `fecha` is written
    // exactly as FechaSistema. This branch lists rows of every Concepto, while the history branch
    // picks them one by one.
    if (fecha == FechaSistema) {
        return ConexionBD->Query(QStringLiteral("SELECT ") + columnas +
                                 QStringLiteral(" FROM COMANCYG UNION ") +
                                 resumen.arg(QStringLiteral("COMANCYG"), QString()) + orden);
    }
    const QString dia = Utilidades::FechaSql(Utilidades::LeerFecha(fecha));
    // Ends right after "Concepto = " so that each use can add its own literal; each use also
    // brings one `?` for the date.
    const QString deCongen =
        QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM CONGEN WHERE Fecha = ? AND Concepto = ");
    // Payments come from CXPG by FechaPago, so they appear on the day they were paid. Concepto
    // also fills the DETALLE and MESERO positions there, to keep the twelve columns aligned.
    const QString sql =
        deCongen + QStringLiteral("'Traslado Efectivo' UNION ") + deCongen +
        QStringLiteral(
            "'Descuentos en Ventas' UNION "
            "SELECT Cantidad, NombreProducto, Valor, Hora, Concepto, Especie, IdComanda, Concepto, "
            "FechaPago, Concepto, IdFactura, 1 FROM CXPG WHERE FechaPago = ? UNION ") +
        deCongen + QStringLiteral("'Compras y Gastos' UNION ") +
        resumen.arg(QStringLiteral("CONGEN"), QStringLiteral(" AND Fecha = ?")) + orden;
    // One date for each of the five `?`: three from deCongen, one from CXPG and one from the
    // summary. A branch added or removed must change this list as well.
    return ConexionBD->Query(sql, {dia, dia, dia, dia, dia});
}

QList<LineaCyG> DAO_ComanCyG::getComprasGastosHistorico()
{
    // The history keeps the outflow row's own columns: base, total, unit cost and the tax text are
    // derived from Imp and ImpVr as for an open-day invoice.
    const QHash<QString, QString> tasas = tasasImpuesto();
    QList<LineaCyG> lineas;
    for (Recordset rs =
             ConexionBD->Query(QStringLiteral("SELECT * FROM CONGEN WHERE Fecha = ? "
                                              "AND Concepto = 'Compras y Gastos' ORDER BY IdComanda"),
                               {Utilidades::FechaSql(FechaSistemaDia)});
         !rs.Eof(); rs.MoveNext()) {
        LineaCyG l;
        const double imp = rs.numero(QStringLiteral("Imp"));
        const double impVr = rs.numero(QStringLiteral("ImpVr"));
        const double cantidad = rs.numero(QStringLiteral("Cantidad"));
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        // A null measure is not replaced by "Unidad" here, unlike in getFacturaProveedor.
        l.Medida = rs.texto(QStringLiteral("MedidaRegistro"));
        l.Cantidad = rs.numero(QStringLiteral("CantidadRegistro"));
        l.ImpX = rs.texto(QStringLiteral("ImpX"));
        const QString vr = tasas.value(l.ImpX, QStringLiteral("0"));
        // Shows the rate when the settings give one other than "0", otherwise the stored tax
        // amount. EsPorcentaje is not set on these lines.
        l.NombreImpuesto = vr == QLatin1String("0") ? moneda(impVr) : porcentaje(vr.toDouble());
        l.Base = std::abs(imp - impVr);
        l.Valor = std::abs(imp);
        // The tax amount keeps its stored sign, while Base and Valor are absolute; with Imp -11900
        // and ImpVr -1900, ImpVr stays -1900 beside a base of 10000.
        l.ImpVr = impVr;
        l.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        l.Especie = rs.texto(QStringLiteral("Especie"));
        l.Costo = cantidad == 0.0 ? 0.0 : l.Base / cantidad;
        lineas << l;
    }
    // A day without purchases gives one default line, so isEmpty() on the result does not reveal
    // it.
    if (lineas.isEmpty())
        lineas << LineaCyG();
    return lineas;
}
