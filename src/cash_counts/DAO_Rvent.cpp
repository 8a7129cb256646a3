#include "cash_counts/DAO_Rvent.h"

#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Rzs.h"
#include "orders/ImpuestoFacturas.h"
#include "settings/VariablesGlobales.h"

#include <QMap>
#include <QVector>

#include <tuple>

QList<RegistroRVent> DAO_Rvent::getRegistros()
{
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT id, Concepto, NombreProducto, Cantidad, Valor, Fecha, Costo, SubTotal, Hora, Tercero, "
        "Codigo FROM Rvent"));
    QList<RegistroRVent> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroRVent x;
        x.id = static_cast<qint64>(rs.numero(QStringLiteral("id")));
        x.Concepto = rs.texto(QStringLiteral("Concepto"));
        x.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        x.Cantidad = rs.numero(QStringLiteral("Cantidad"));
        x.Valor = rs.numero(QStringLiteral("Valor"));
        x.Fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
        x.Costo = rs.numero(QStringLiteral("Costo"));
        x.SubTotal = rs.numero(QStringLiteral("SubTotal"));
        x.Hora = rs.texto(QStringLiteral("Hora"));
        x.Tercero = rs.texto(QStringLiteral("Tercero"));
        const QString codigo = rs.texto(QStringLiteral("Codigo"));
        x.Codigo = codigo.isEmpty() ? QStringLiteral("0") : codigo;
        r.append(x);
    }
    if (r.isEmpty())
        r.append(RegistroRVent());
    return r;
}

void DAO_Rvent::setRegistro(const RegistroRVent& registro, double item)
{
    if (registro.NombreProducto.isEmpty())
        return;
    const QString tercero = registro.Tercero.trimmed();
    ConexionBD->comando(
        QStringLiteral("INSERT INTO Rvent (NombreProducto, Valor, SubTotal, Concepto, Fecha, Cantidad, "
                       "Hora, Item, Codigo, Tercero) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {registro.NombreProducto, registro.Valor, registro.SubTotal, registro.Concepto,
         Utilidades::FechaSql(FechaSistema), registro.Cantidad, Utilidades::Ahora(), item, registro.Codigo,
         tercero.isEmpty() || tercero == QLatin1String("0") ? QVariant() : QVariant(tercero)});
}

void DAO_Rvent::setCostoVentas()
{
    ConexionBD->enTransaccion([] {
        Recordset rs =
            ConexionBD->Query(QStringLiteral("SELECT id, Codigo FROM Rvent "
                                             "WHERE Concepto = 'Ventas' AND Costo = 0 AND Fecha = ?"),
                              {Utilidades::FechaSql(FechaSistema)});
        DAO_Rzs recetas;
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto costos = recetas.ValorReceta(rs.texto(QStringLiteral("Codigo")));
            ConexionBD->comando(
                QStringLiteral("UPDATE Rvent SET Costo = ?, CostoP = ?, CostoPEPS = ? WHERE id = ?"),
                {costos[0], costos[1], costos[2], rs.Fields(QStringLiteral("id"))});
        }
    });
}

// ---- The close's summaries ----
//
// Every summary is one INSERT ... SELECT over the open day's tables, with the business date bound,
// but the taxes by area and by category, which share each invoice's printed tax in code. The
// discount and tax rows by area and by category each cover every sale line (see lineasPor).

namespace
{

void insertar(const QString& sql, const QVariantList& valores = {})
{
    ConexionBD->comando(sql, valores);
}

QString fechaNegocio()
{
    return Utilidades::FechaSql(FechaSistema);
}

const char* const kLineasConProducto =
    "FROM Comandas AS C INNER JOIN PRODUCTOS AS P ON P.CodigoAB = C.CodigoAB ";

} // namespace

void DAO_Rvent::setVentasHora()
{
    insertar(QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha, Item) "
                            "SELECT 'Ventas Hora', CAST(HOUR(Hora) AS VARCHAR(10)), SUM(Valor), Fecha, 200 "
                            "FROM Comandas WHERE Concepto = 'Ventas' AND Fecha = ? "
                            "GROUP BY HOUR(Hora), Fecha ORDER BY Fecha"),
             {fechaNegocio()});
    insertar(QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha, Item) "
                            "SELECT 'Ventas Mesa', idMesa, SUM(Valor), Fecha, 201 "
                            "FROM Comandas WHERE Concepto = 'Ventas' AND Fecha = ? "
                            "GROUP BY idMesa, Fecha ORDER BY Fecha"),
             {fechaNegocio()});
}

void DAO_Rvent::setComprasProveedor()
{
    // Grouped by payment kind too: a supplier paid partly in cash and partly by card gives two rows.
    // A line without a tax value counts whole in the net value.
    insertar(
        QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item, "
                       "Tercero) "
                       "SELECT 'Egresos Terceros', Detalle, 1, SUM(Valor), SUM(Valor - COALESCE(ImpVr, 0)), "
                       "Fecha, 201, Tercero FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
                       "GROUP BY Detalle, Especie, Fecha, Tercero"));
}

void DAO_Rvent::setVentasAreaCategoria()
{
    insertar(QStringLiteral(
                 "INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) "
                 "SELECT 'Ventas por Area de Preparacion', C.Negocio, SUM(C.Cantidad), SUM(C.Valor), ?, "
                 "202 FROM Comandas AS C WHERE C.Concepto = 'Ventas' AND LEN(C.Negocio) > 0 "
                 "GROUP BY C.Negocio"),
             {fechaNegocio()});
    insertar(
        QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) "
                       "SELECT 'Ventas por Categoria', P.Categoria, SUM(C.Cantidad), SUM(C.Valor), ?, 203 ") +
            QLatin1String(kLineasConProducto) +
            QStringLiteral("WHERE C.Concepto = 'Ventas' AND LEN(P.Categoria) > 0 GROUP BY P.Categoria"),
        {fechaNegocio()});
}

namespace
{

// Every sale line of the day under its preparation area or its product's category, with its tax,
// its taxable base (the line less its tax when the stored base is no number) and its discount (the
// line less that base and tax, unrounded, so that a base kept with cents leaves no residue). A line
// without an area or a category is kept under "Sin Area" or "Sin Categoria", so that every split
// adds up to the day's taxes.
QString lineasPor(bool porArea)
{
    const QString nombre =
        porArea ? QStringLiteral("CASE WHEN LEN(C.Negocio) > 0 THEN C.Negocio ELSE 'Sin Area' END")
                : QStringLiteral("CASE WHEN LEN(P.Categoria) > 0 THEN P.Categoria ELSE 'Sin Categoria' END");
    return QStringLiteral(
               "(SELECT %1 AS Nombre, C.idFactura AS Factura, C.ImpX AS ImpX, COALESCE(C.ImpVr, 0) AS Iva, "
               "CASE WHEN ISNUMERIC(C.BImp) = 1 THEN CDBL(C.BImp) ELSE C.Valor - COALESCE(C.ImpVr, 0) END AS Base, "
               "CASE WHEN ISNUMERIC(C.BImp) = 1 THEN C.Valor - CDBL(C.BImp) - COALESCE(C.ImpVr, 0) ELSE 0 END "
               "AS Dto FROM Comandas AS C LEFT JOIN PRODUCTOS AS P ON P.CodigoAB = C.CodigoAB "
               "WHERE C.Concepto = 'Ventas') AS L ")
        .arg(nombre);
}

} // namespace

void DAO_Rvent::setDescuentosAreaCategoria()
{
    // Only a discount of half a peso or more is a discount.
    for (const auto& [porArea, concepto, item] :
         {std::tuple{true, "Descuento por Area", 67}, std::tuple{false, "Descuento por Categoria", 68}})
        insertar(QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, "
                                "Item) SELECT '%1', L.Nombre, COUNT(*), SUM(L.Dto), SUM(L.Base + L.Iva), ?, %2 FROM ")
                         .arg(QLatin1String(concepto))
                         .arg(item) +
                     lineasPor(porArea) + QStringLiteral("GROUP BY L.Nombre HAVING ABS(SUM(L.Dto)) >= 0.5"),
                 {fechaNegocio()});
}

// Each invoice's tax of a rate, as the invoice prints it, is shared over the areas (or categories)
// of its lines in proportion to their unrounded tax, in whole units that add up to it exactly: the
// rows of a rate then add up to the invoices' tax of that rate.
void DAO_Rvent::setImpuestosAreaCategoria()
{
    struct Fila {
        double cantidad = 0, valor = 0, base = 0;
    };
    ConexionBD->enTransaccion([] {
        for (const auto& [porArea, concepto, item] :
             {std::tuple{true, "Impuestos por Area ", 67}, std::tuple{false, "Impuesto por Categoria ", 68}}) {
            Recordset rs = ConexionBD->Query(
                QStringLiteral("SELECT L.Factura AS factura, L.ImpX AS impx, L.Nombre AS nombre, COUNT(*) AS cantidad, "
                               "SUM(L.Iva) AS iva, SUM(L.Base) AS base FROM ") +
                lineasPor(porArea) +
                QStringLiteral("GROUP BY L.Factura, L.ImpX, L.Nombre ORDER BY L.Factura, L.ImpX, L.Nombre"));
            QMap<std::pair<QString, QString>, Fila> filas; // by rate and name
            QList<std::pair<QString, double>> grupo;       // one invoice's rate: names and their tax
            QString factura, tasa;
            double impuesto = 0;
            const auto repartir = [&] {
                QList<double> pesos;
                for (const auto& g : grupo)
                    pesos << g.second;
                const QList<double> partes =
                    Reparto::repartir(ImpuestoFacturas::deTasa(impuesto), pesos, Reparto::decimalesDinero());
                for (qsizetype i = 0; i < grupo.size(); ++i)
                    filas[{tasa, grupo[i].first}].valor += partes[i];
                grupo.clear();
                impuesto = 0;
            };
            for (; !rs.Eof(); rs.MoveNext()) {
                const QString f = rs.texto(QStringLiteral("factura")), t = rs.texto(QStringLiteral("impx"));
                if (!grupo.isEmpty() && (f != factura || t != tasa))
                    repartir();
                factura = f;
                tasa = t;
                const QString nombre = rs.texto(QStringLiteral("nombre"));
                const double iva = rs.numero(QStringLiteral("iva"));
                grupo.append({nombre, iva});
                impuesto += iva;
                Fila& fila = filas[{tasa, nombre}];
                fila.cantidad += rs.numero(QStringLiteral("cantidad"));
                fila.base += rs.numero(QStringLiteral("base"));
            }
            if (!grupo.isEmpty())
                repartir();
            for (auto it = filas.cbegin(); it != filas.cend(); ++it)
                insertar(QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, "
                                        "Fecha, Item) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {QLatin1String(concepto) + it.key().first, it.key().second, it->cantidad, it->valor,
                          it->base, fechaNegocio(), item});
        }
    });
}

void DAO_Rvent::setCodContable()
{
    // The latest history row of each name (highest id) gives the code; no work table is needed.
    insertar(
        QStringLiteral("WITH ultimos AS (SELECT NombreProducto AS Nombre, MAX(IDCOMANDA) AS Id FROM CONGEN "
                       "WHERE Concepto = 'Compras y Gastos' AND Fecha = @FECHA GROUP BY NombreProducto), "
                       "codigos AS (SELECT G.NombreProducto AS Nombre, G.CodigoC AS CodigoC FROM CONGEN AS G "
                       "INNER JOIN ultimos AS U ON U.Id = G.IDCOMANDA) "
                       "UPDATE Rvent SET CodigoC = codigos.CodigoC FROM codigos "
                       "WHERE codigos.Nombre = Rvent.NombreProducto AND Rvent.Fecha = @FECHA"),
        {fechaNegocio()});
}
