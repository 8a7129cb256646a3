// The legacy per-name table INVENTAR (expense concepts and old stock items) and the counts and
// consumption by name that live in the sales history, members of DAO_Inventar.

#include "inventory/DAO_Inventar.h"

#include "cash_counts/DAO_Rvent.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/base/Errores.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_MovInv.h"

using namespace BaseInventario;

namespace
{

const QString kFinLinea = QStringLiteral("\r\n");

// The first row of INVENTAR with that name (compared without regard to case).
Recordset filaInventar(const QString& nombre, const QString& columnas = QStringLiteral("*"))
{
    // The column list is put into the SQL text itself, so pass only fixed column names. Ordering
    // by idrg makes duplicates of a name resolve to the lowest idrg, the same row that the updates
    // below pick with MIN(idrg).
    return bd().Query(
        QStringLiteral("SELECT %1 FROM INVENTAR WHERE UPPER(Nombre) = UPPER(?) ORDER BY idrg LIMIT 1")
            .arg(columnas),
        {texto(nombre)});
}

// The name of an account of the chart of accounts; false when the code is not in it.
bool nombrePuc(qlonglong codigo, QString* nombre)
{
    // When the code is not found, the caller's text keeps its earlier value, so use it only after
    // a true result.
    Recordset rs = bd().Query(QStringLiteral("SELECT nombre FROM Puc WHERE codigo = ?"), {codigo});
    if (rs.Eof())
        return false;
    *nombre = rs.texto(QStringLiteral("nombre"));
    return true;
}

// Names of the account and of its ancestors in the chart of accounts, one per line, the shortest
// code first and the account itself last, followed by three blanks.
QString cuentaPuc(qlonglong codigo)
{
    const QString cuenta = QString::number(codigo);
    QString texto;
    QString nombre;
    if (nombrePuc(codigo, &nombre))
        texto = nombre + QStringLiteral("   ") + texto + kFinLinea;
    // Ancestors are found by cutting digits from the right. For 5135 the loop tries 513, 51 and 5,
    // and puts each name it finds in front of the text. Each of them also adds a line end at the
    // back, so the text ends in several line ends. A lone minus sign is no number and is skipped
    // through ok.
    for (int n = static_cast<int>(cuenta.size()) - 1; n >= 1; --n) {
        bool ok = false;
        const qlonglong prefijo = cuenta.left(n).toLongLong(&ok);
        if (ok && nombrePuc(prefijo, &nombre))
            texto = nombre + kFinLinea + texto + kFinLinea;
    }
    return texto;
}

QStringList conVaciaInicial(Recordset rs, const QString& campo)
{
    // The list starts with an empty entry even when the query finds nothing, so the first real
    // value is at index 1.
    QStringList lista{QString()};
    for (; !rs.Eof(); rs.MoveNext())
        lista << rs.texto(campo);
    return lista;
}

} // namespace

RegistroInventar DAO_Inventar::getInventar(const QString& nombre)
{
    Recordset rs = filaInventar(nombre);
    RegistroInventar r;
    if (rs.Eof())
        return r;
    auto entero = [&rs](const char* campo) {
        // The cast cuts off a fraction: a stored 2.9 becomes 2.
        return static_cast<int>(numeroO(rs.Fields(QLatin1String(campo))));
    };
    r.idrg = static_cast<qlonglong>(numeroO(rs.Fields(QStringLiteral("idrg"))));
    r.codigo = static_cast<qlonglong>(numeroO(rs.Fields(QStringLiteral("Codigo"))));
    r.nombre = rs.texto(QStringLiteral("Nombre"));
    r.porcion = rs.texto(QStringLiteral("Porcion"));
    r.tipo = rs.texto(QStringLiteral("Tipo"));
    r.valor = entero("valor");
    r.Fecha = rs.texto(QStringLiteral("Fecha"));
    r.cantidad = numeroO(rs.Fields(QStringLiteral("Cantidad")));
    r.Numero = entero("Numero");
    r.entradas = entero("entradas");
    r.Costo = numeroO(rs.Fields(QStringLiteral("Costo")));
    r.saldo = numeroO(rs.Fields(QStringLiteral("saldo")));
    r.Control = entero("Control");
    r.Filtro = entero("Filtro");
    r.medida = rs.texto(QStringLiteral("Medida"));
    r.cantidadmedida = numeroO(rs.Fields(QStringLiteral("CantidadMedida")));
    r.StockMin = numeroO(rs.Fields(QStringLiteral("StockMin")));
    r.StockMax = numeroO(rs.Fields(QStringLiteral("StockMax")));
    // Needs r.codigo filled in first. It runs one query per digit of the code, so reading an item
    // costs more than its single row.
    r.cuentaPuc = cuentaPuc(r.codigo);
    return r;
}

void DAO_Inventar::ModificarInventar(const RegistroInventar& item)
{
    // The row is found by item.nombre, not by item.idrg, so this method cannot rename an item. The
    // count and cost columns keep their values. With an unknown name the subquery gives null, no
    // row matches and the zero count leads to the exception below.
    const int cambiadas = bd().comando(
        QStringLiteral(
            "UPDATE INVENTAR SET Porcion = ?, Tipo = ?, Codigo = ?, Medida = ?, CantidadMedida = ?, "
            "Filtro = ?, Actualiza = 'X', StockMin = ?, StockMax = ? WHERE idrg = "
            "(SELECT MIN(idrg) FROM INVENTAR WHERE UPPER(Nombre) = UPPER(?))"),
        {texto(item.porcion), texto(item.tipo), item.codigo, texto(item.medida), item.cantidadmedida,
         item.Filtro, item.StockMin, item.StockMax, texto(item.nombre)});
    if (cambiadas == 0)
        throw DatabaseError(0, QStringLiteral("No existe el concepto \"%1\"").arg(item.nombre));
}

void DAO_Inventar::RegistrarEgreso(const RegistroInventar& item)
{
    // A database error is shown here and goes no further, unlike in ModificarInventar, where it
    // reaches the caller.
    try {
        bd().comando(
            QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Tipo, Fecha, Cantidad, Medida, "
                           "CantidadMedida, Filtro) VALUES (?, ?, 'UNIDAD', ?, ?, 0, 'UNIDAD', 1, 0)"),
            {item.codigo, texto(item.nombre), texto(item.tipo),
             Reloj::hoy().toString(QStringLiteral("yyyy-MM-dd"))});
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("RegistrarEgreso"),
                         QStringLiteral("Módulo de clase"), QStringLiteral("DAO_Inventar"));
    }
}

QString DAO_Inventar::porcion_insumo(const QString& nombre)
{
    Recordset rs = filaInventar(nombre, QStringLiteral("Porcion"));
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("Porcion"));
}

QString DAO_Inventar::MedidaInsumo(const QString& nombre)
{
    Recordset rs = filaInventar(nombre, QStringLiteral("Medida"));
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("Medida"));
}

double DAO_Inventar::CantidadMedidaInsumo(const QString& nombre)
{
    // An unknown name and a stored 0 give the same answer, so 0 does not prove that the item is
    // missing.
    Recordset rs = filaInventar(nombre, QStringLiteral("CantidadMedida"));
    return rs.Eof() ? 0.0 : numeroO(rs.Fields(0));
}

int DAO_Inventar::NumeroFiltro(const QString& nombre)
{
    Recordset rs = filaInventar(nombre, QStringLiteral("Filtro"));
    return rs.Eof() ? 0 : static_cast<int>(numeroO(rs.Fields(0)));
}

Recordset DAO_Inventar::listaProductos(const QString& texto)
{
    // The parameter hides the helper function texto, so the pattern is bound directly. An empty
    // text becomes "%%" and matches every name that is not null, apart from the '*' row.
    return bd().Query(
        QStringLiteral("SELECT Nombre FROM INVENTAR WHERE UPPER(Nombre) LIKE UPPER(?) AND Nombre <> '*' "
                       "ORDER BY Nombre"),
        {QLatin1Char('%') + texto + QLatin1Char('%')});
}

QStringList DAO_Inventar::ListaNombresInsumosFiltro(int lista, const QString& texto)
{
    return conVaciaInicial(bd().Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE Filtro = ? AND "
                                                     "UPPER(Nombre) LIKE UPPER(?) ORDER BY Nombre"),
                                      {lista, QLatin1Char('%') + texto + QLatin1Char('%')}),
                           QStringLiteral("Nombre"));
}

QStringList DAO_Inventar::ListaPorciones()
{
    return conVaciaInicial(
        bd().Query(QStringLiteral("SELECT Porcion FROM INVENTAR GROUP BY Porcion ORDER BY Porcion")),
        QStringLiteral("Porcion"));
}

Recordset DAO_Inventar::listaNombres(int materiaPrima, bool soloInsumos)
{
    const QString columnas = QStringLiteral("SELECT codigo AS CODIGO, nombre AS Nombre ");
    // This flag is tested first, so soloInsumos has no effect when materiaPrima is not 0.
    if (materiaPrima != 0)
        return bd().Query(columnas + QStringLiteral("FROM INSUMOS WHERE LENGTH(codigo) = 8 AND "
                                                    "Categoria = 'Materia Prima' ORDER BY codigo"));
    if (soloInsumos)
        return bd().Query(columnas + QStringLiteral("FROM INSUMOS WHERE LENGTH(codigo) = 8 ORDER BY codigo"));
    // Rows from INVENTAR carry an empty code, which tells them apart from ingredients. A name
    // present in both tables therefore appears twice, because UNION only merges rows that are
    // equal in both columns. The order is by name here, but by code in the two lists above.
    return bd().Query(columnas +
                      QStringLiteral("FROM INSUMOS WHERE LENGTH(codigo) = 8 UNION SELECT '' AS CODIGO, "
                                     "Nombre FROM INVENTAR WHERE Nombre <> 'ENTREGAR EFECTIVO' AND "
                                     "Nombre <> 'RECIBIR EFECTIVO' ORDER BY Nombre"));
}

// ---- Counts and consumption by name ----

bool DAO_Inventar::esFechaRegistro(QString& fecha, const QString& nombre)
{
    // The caller's date text is rewritten too; getSaldoPeriodo goes on to use it in that form.
    fecha = fechaIso(fecha);
    return !bd().Query(QStringLiteral("SELECT 1 FROM Rvent WHERE Concepto = 'Registro Inventario' AND "
                                      "UPPER(NombreProducto) = UPPER(?) AND Fecha = ?"),
                       {texto(nombre), fecha})
                .Eof();
}

QString DAO_Inventar::MaxFechaRegistro()
{
    Recordset rs = bd().Query(
        QStringLiteral("SELECT MAX(Fecha) AS fech FROM Rvent WHERE Concepto = 'Registro Inventario'"));
    // MAX without matching rows still returns one row, holding null. Testing Eof alone would miss
    // that case, so the text is checked for being empty as well.
    const QString fecha = rs.Eof() ? QString() : rs.texto(QStringLiteral("fech"));
    return fecha.isEmpty() ? QStringLiteral("1986-01-01") : fecha;
}

void DAO_Inventar::RegistrarConteoInventar(const RegistroInventar& item, double porciones)
{
    // A count by name stands for the end of the previous business day.
    const QString dia = diaNegocio().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    // The quantity is kept in the item's measure, while Costo counts per portion. With
    // cantidadmedida 500, 3 portions and Costo 2000, the quantity is 1500 and the cost 6000.
    const double cantidad = item.cantidadmedida * porciones;
    const double costo = porciones * item.Costo;
    Transaccion t(bd());
    // Fecha and Cantidad on the item's row are the starting point that getExistencia adds later
    // movements to.
    bd().comando(QStringLiteral("UPDATE INVENTAR SET Fecha = ?, Cantidad = ?, Actualiza = 'X' WHERE idrg = "
                                "(SELECT MIN(idrg) FROM INVENTAR WHERE UPPER(Nombre) = UPPER(?))"),
                 {dia, cantidad, texto(item.nombre)});
    // A second count of the same item on the same business day replaces the first.
    const int cambiadas = bd().comando(
        QStringLiteral("UPDATE Rvent SET Cantidad = ?, Costo = ?, SubTotal = ? WHERE NombreProducto = ? "
                       "AND Concepto = 'Registro Inventario' AND Fecha = ?"),
        {cantidad, costo, costo, texto(item.nombre), dia});
    if (cambiadas == 0)
        bd().comando(
            QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Costo, "
                           "SubTotal) VALUES ('Registro Inventario', ?, ?, 0, ?, ?, ?)"),
            {texto(item.nombre), cantidad, dia, costo, costo});
    // The commit comes after both tables are written, so the item's row and its history row change
    // together.
    t.commit();
}

double DAO_Inventar::getExistencia(const RegistroInventar& item)
{
    double movido = 0.0;
    // Only movements after the count's date are added, because a count by name stands for the end
    // of its day. A count of 1500 followed by movements of -200 and 50 gives 1350. Without a date,
    // the counted quantity is the answer.
    const QString desde = fechaIso(item.Fecha);
    if (!desde.isEmpty()) {
        try {
            movido = numeroO(
                bd().Query(QStringLiteral("SELECT SUM(Cantidad) FROM Rvent WHERE UPPER(NombreProducto) = "
                                          "UPPER(?) AND Fecha > ? AND Concepto <> 'Registro Inventario'"),
                           {texto(item.nombre), desde})
                    .Fields(0));
        } catch (const DatabaseError&) {
            // A failed query counts as no movement, so the caller gets the counted quantity
            // instead of an exception.
            movido = 0.0;
        }
    }
    return movido + item.cantidad;
}

double DAO_Inventar::unidad_fundamental(QString& unidad)
{
    unidad = unidad.toUpper();
    // The last unit and its factor are remembered, which saves a query when the same unit is asked
    // for again. A change in CONVERSION is therefore noticed only after another unit has been
    // looked up. The isNull test keeps the first call from matching before anything was read.
    if (!m_unidad.isNull() && unidad == m_unidad)
        return m_factor;
    Recordset rs =
        bd().Query(QStringLiteral("SELECT MAX(Cantidad) AS numero FROM CONVERSION WHERE UPPER(Unidad) = ? "
                                  "GROUP BY UPPER(Unidad)"),
                   {texto(unidad)});
    // A unit that CONVERSION does not hold counts with factor 1. Unit and factor are both set
    // after the query, so an exception leaves the earlier pair intact.
    m_factor = rs.Eof() ? 1.0 : numeroO(rs.Fields(0));
    m_unidad = texto(unidad).toString();
    return m_factor;
}

QList<LineaConsumo> DAO_Inventar::consumoRecetas(const RegistroInventar& item, const QString& origen,
                                                 const QString& condicion, const QVariantList& valoresFecha)
{
    // Courtesy items count as consumption only when the source is Rvent; from Comandas only sales
    // are taken.
    const QString conceptos =
        origen == QLatin1String("Rvent")
            ? QStringLiteral("(RV.Concepto = 'Ventas' OR RV.Concepto = 'Inventario Cortesia')")
            : QStringLiteral("RV.Concepto = 'Ventas'");
    const QString sinConversion = QStringLiteral("UPPER(R.medida) IN ('UNIDAD', 'PORCION')");
    // These values must follow the order of the question marks in the SQL: the quantity per
    // measure in the CASE, the ingredient name, the dates inside condicion and last the item's
    // measure. A condicion with more or fewer marks than valoresFecha has values would shift them.
    QVariantList valores{item.cantidadmedida, texto(item.nombre)};
    valores << valoresFecha << texto(item.medida);
    // The leading minus turns the sign of the stored sales: -2 sold with 100 per product gives a
    // positive 200. origen and condicion become part of the SQL text, so they must be fixed texts,
    // with dates bound as values.
    Recordset rs = bd().Query(
        QStringLiteral("SELECT R.producto AS NOMBRE, -(SUM(R.cantidad * RV.Cantidad * C.Cantidad)) * "
                       "(CASE WHEN %1 THEN 1 ELSE ? END) AS NUMB FROM %2 RV INNER JOIN RZS R ON R.producto = "
                       "RV.NombreProducto INNER JOIN CONVERSION C ON UPPER(C.Unidad) = UPPER(R.medida) "
                       "WHERE UPPER(R.insumo) = UPPER(?) AND %3 AND %4 AND UPPER(C.Medida) = "
                       "UPPER(CASE WHEN %1 THEN C.Unidad ELSE ? END) GROUP BY R.producto, R.medida, C.Unidad "
                       "ORDER BY R.producto")
            .arg(sinConversion, origen, conceptos, condicion),
        valores);

    // The first line is blank with quantity 0, so a list of size 1 means that no recipe used the
    // item. Code that sums the lines is not affected by it.
    QList<LineaConsumo> lineas{LineaConsumo()};
    if (rs.Eof())
        return lineas;
    // unidad_fundamental changes its argument to upper case, so it gets a copy.
    QString medida = item.medida;
    const double u = unidad_fundamental(medida);
    // The quantities are per measure unit of the item; an item without one counts in whole units.
    const double c = item.cantidadmedida > 0 ? item.cantidadmedida : 1.0;
    // Take an item of measure 500 whose factor u is 1, and a recipe that used 200 of that measure.
    // The query multiplied by 500, so NUMB is 100000; 1 / 500 * 100000 is 200, and dividing by d =
    // 1 * 500 gives 0.4 of the item.
    double d = item.medida.compare(QLatin1String("UNIDAD"), Qt::CaseInsensitive) == 0 ? 1.0 : u * c;
    // d can only be 0 here when the factor u is 0. Dividing by 1 instead makes the lines come out
    // as 0 rather than as an invalid number.
    if (d == 0.0)
        d = 1.0;
    for (; !rs.Eof(); rs.MoveNext())
        lineas << LineaConsumo{rs.texto(QStringLiteral("NOMBRE")),
                               (u / c * rs.numero(QStringLiteral("NUMB"))) / d};
    return lineas;
}

QList<LineaConsumo> DAO_Inventar::getConsumoRecetas(const RegistroInventar& item, QString& desde,
                                                    QString& hasta)
{
    // Both texts are rewritten in place, and getMovimientosPeriodo relies on that for its further
    // queries.
    desde = fechaIso(desde);
    if (!hasta.isEmpty())
        hasta = fechaIso(hasta);
    QString condicion;
    QVariantList valores;
    if (desde.isEmpty() && hasta.isEmpty()) {
        condicion = QStringLiteral("1 = 1");
    } else if (desde.isEmpty()) {
        // No earlier count: everything up to the last date.
        condicion = QStringLiteral("RV.Fecha <= ?");
        valores << hasta;
    } else if (hasta.isEmpty()) {
        condicion = QStringLiteral("RV.Fecha >= ?");
        valores << desde;
    } else if (hasta == desde) {
        // Equal dates need a case of their own, because the general condition below would select
        // nothing for them. In that general case the first day is left out: its count already
        // covers the day's sales.
        condicion = QStringLiteral("RV.Fecha = ?");
        valores << desde;
    } else {
        condicion = QStringLiteral("RV.Fecha > ? AND RV.Fecha <= ?");
        valores << desde << hasta;
    }
    return consumoRecetas(item, QStringLiteral("Rvent"), condicion, valores);
}

QList<LineaConsumo> DAO_Inventar::getConsumoRecetasHoy(const RegistroInventar& item)
{
    // Runs the same calculation on Comandas without any date limit.
    return consumoRecetas(item, QStringLiteral("Comandas"), QStringLiteral("1 = 1"), {});
}

SaldoInventar DAO_Inventar::getUltimoRegistro(const RegistroInventar& item, const QString& fecha)
{
    QString hasta = fecha;
    const ConteoRegistrado c = DAO_Rvent().RegistroInventario(item.nombre, hasta);
    SaldoInventar s;
    s.nombre = c.nombre;
    // A quantity that cannot be read as a number becomes 0.
    s.saldo = c.cantidad.toDouble();
    s.fechaConteo = c.fecha;
    s.unidadConteo = item.porcion;
    s.medida = item.medida;
    s.cantidadmedida = item.cantidadmedida;
    return s;
}

SaldoInventar DAO_Inventar::getRegistroAnterior(const RegistroInventar& item, const QString& fecha)
{
    // The count before the latest one on or before the date; an empty position when there is none.
    QString sql = QStringLiteral("SELECT NombreProducto, Cantidad, Fecha FROM Rvent WHERE Concepto = "
                                 "'Registro Inventario' AND UPPER(NombreProducto) = UPPER(?)");
    QVariantList valores{texto(item.nombre)};
    const QString hasta = fechaIso(fecha);
    if (!hasta.isEmpty()) {
        sql += QStringLiteral(" AND Fecha <= ?");
        valores << hasta;
    }
    // The two newest counts are fetched and the second is used; id decides between counts of the
    // same date. An empty date sets no upper limit.
    Recordset rs = bd().Query(sql + QStringLiteral(" ORDER BY Fecha DESC, id DESC LIMIT 2"), valores);
    SaldoInventar s;
    // With fewer than two counts the result has an empty fechaConteo, which getSaldoRegistro
    // passes on as a period without a start.
    if (rs.RecordCount() < 2)
        return s;
    rs.MoveLast();
    s.nombre = rs.texto(QStringLiteral("NombreProducto"));
    s.saldo = rs.numero(QStringLiteral("Cantidad"));
    s.fechaConteo = fechaIso(rs.Fields(QStringLiteral("Fecha")));
    s.unidadConteo = item.porcion;
    s.medida = item.medida;
    s.cantidadmedida = item.cantidadmedida;
    return s;
}

SaldoInventar DAO_Inventar::getMovimientosPeriodo(const RegistroInventar& item, QString& desde,
                                                  QString& hasta)
{
    // A missing end date means the single day desde. If both are empty, the consumption covers the
    // whole history.
    if (hasta.isEmpty())
        hasta = desde;
    SaldoInventar s;
    // This call must come first, since it rewrites desde and hasta into the form that the sales,
    // purchase and movement queries below receive.
    s.consumos = getConsumoRecetas(item, desde, hasta);
    // Set when a recipe line bears the item's own name. Its sales are then already part of the
    // consumption, and adding the direct sales would count them twice.
    bool propio = false;
    for (const LineaConsumo& l : s.consumos) {
        s.consumo += l.cantidad;
        propio = propio || l.nombre.compare(item.nombre, Qt::CaseInsensitive) == 0;
    }
    // An item sold as itself rather than through a recipe.
    if (!propio)
        s.consumo += DAO_Rvent().cantidad_vendida_desde_hasta(item.nombre, desde, hasta);
    s.compras = DAO_Rvent().cantidad_comprada_desde_hasta(item.nombre, desde, hasta);
    s.movimientos = DAO_MovInv().MovimientoDesdeHasta(item.nombre, desde, hasta);
    return s;
}

SaldoInventar DAO_Inventar::getSaldoRegistro(const RegistroInventar& item, const QString& fecha)
{
    const SaldoInventar u = getUltimoRegistro(item, fecha);
    const SaldoInventar a = getRegistroAnterior(item, fecha);
    // Copies are needed because getMovimientosPeriodo changes its dates. The period runs from the
    // previous count, itself excluded, to the latest one; when both fall on the same date it is
    // just that day.
    QString desde = a.fechaConteo;
    QString hasta = u.fechaConteo;
    const SaldoInventar p = getMovimientosPeriodo(item, desde, hasta);
    SaldoInventar s;
    s.nombre = u.nombre;
    s.porcion = u.unidadConteo;
    s.movimientos = p.movimientos;
    s.consumo = p.consumo;
    s.compras = p.compras;
    s.consumos = p.consumos;
    s.conteo = u.saldo;
    s.fechaConteo = u.fechaConteo;
    // From a previous count of 10, movements of -1, consumption of 6 and purchases of 4, the
    // balance is 7. If the latest count found 5, the difference below is -2, so with such a
    // balance a shortage is negative.
    s.saldo = p.movimientos + a.saldo - p.consumo + p.compras;
    s.diferencia = s.saldo < 0 ? s.saldo - u.saldo : u.saldo - s.saldo;
    s.medida = item.medida;
    s.cantidadmedida = item.cantidadmedida;
    return s;
}

SaldoInventar DAO_Inventar::getSaldoPeriodo(const RegistroInventar& item, QString desde, QString hasta)
{
    // The dates are parameters by value, so the rewriting done here stays inside this method.
    SaldoInventar r = getMovimientosPeriodo(item, desde, hasta);
    // The difference and the counted quantity are filled only if the item was counted on the first
    // day of the period; otherwise both stay 0.
    if (esFechaRegistro(desde, item.nombre)) {
        const SaldoInventar s = getSaldoRegistro(item, desde);
        r.diferencia = s.diferencia;
        r.conteo = s.conteo;
    }
    return r;
}

Recordset DAO_Inventar::InventarioRegistrado(int lista)
{
    const QString dia = getFechaUltimoRegistroSaldo(lista);
    // A list number of 0 or below reads the counts of that day for all lists, with the unit stored
    // in the movement.
    if (lista <= 0)
        return bd().Query(
            QStringLiteral("SELECT Nombre AS NOMBRE, Cantidad AS CNT, Unidad AS PORCION, Detalle AS DETALLE "
                           "FROM MOVINV "
                           "WHERE Fecha = ? AND Concepto = 'Registro Inventario' ORDER BY Nombre"),
            {dia});
    // For one list the unit comes from the ingredient instead. The inner join drops counts whose
    // code is not in INSUMOS.
    return bd().Query(
        QStringLiteral("SELECT M.Nombre AS NOMBRE, M.Cantidad AS CNT, I.medida AS PORCION, "
                       "M.Detalle AS DETALLE FROM MOVINV M "
                       "INNER JOIN INSUMOS I ON I.codigo = M.Codigo WHERE M.Fecha = ? AND "
                       "M.Concepto = 'Registro Inventario' AND I.Inventario = ? ORDER BY M.Nombre"),
        {dia, lista});
}
