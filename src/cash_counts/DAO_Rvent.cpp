#include "cash_counts/DAO_Rvent.h"

#include "catalogue/DAO_Rzs.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

#include <QVector>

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
    ConexionBD->comando(
        QStringLiteral("INSERT INTO Rvent (NombreProducto, Valor, SubTotal, Concepto, Fecha, Cantidad, "
                       "Hora, Item, Codigo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {registro.NombreProducto, registro.Valor, registro.SubTotal, registro.Concepto,
         Utilidades::FechaSql(FechaSistema), registro.Cantidad, Utilidades::Ahora(), item, registro.Codigo});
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
// Every summary is one INSERT ... SELECT over the open day's tables, with the business date bound.
// Only lines whose taxable base is a number enter the discount and tax rows; the discount of a line
// is its value less that base and its tax.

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

void DAO_Rvent::setDescuentosAreaCategoria()
{
    insertar(
        QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) "
                       "SELECT 'Descuento por Area', C.Negocio, COUNT(*), "
                       "SUM(C.Valor - CLNG(C.BImp) - C.ImpVr), SUM(CLNG(C.BImp) + C.ImpVr), ?, 67 "
                       "FROM Comandas AS C WHERE C.Concepto = 'Ventas' AND ISNUMERIC(C.BImp) = 1 "
                       "AND LEN(C.Negocio) > 0 GROUP BY C.Negocio"),
        {fechaNegocio()});
    insertar(
        QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) "
                       "SELECT 'Descuento por Categoria', P.Categoria, COUNT(*), "
                       "SUM(C.Valor - CLNG(C.BImp) - C.ImpVr), SUM(CLNG(C.BImp) + C.ImpVr), ?, 68 ") +
            QLatin1String(kLineasConProducto) +
            QStringLiteral("WHERE ISNUMERIC(C.BImp) = 1 AND LEN(P.Categoria) > 0 GROUP BY P.Categoria"),
        {fechaNegocio()});
}

void DAO_Rvent::setImpuestosAreaCategoria()
{
    insertar(
        QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) "
                       "SELECT 'Impuestos por Area ' || C.ImpX, C.Negocio, COUNT(*), SUM(C.ImpVr), "
                       "SUM(CLNG(C.BImp)), ?, 67 "
                       "FROM Comandas AS C WHERE C.Concepto = 'Ventas' AND ISNUMERIC(C.BImp) = 1 "
                       "AND LEN(C.Negocio) > 0 GROUP BY C.Negocio, C.ImpX"),
        {fechaNegocio()});
    insertar(
        QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) "
                       "SELECT 'Impuesto por Categoria ' || C.ImpX, P.Categoria, COUNT(*), SUM(C.ImpVr), "
                       "SUM(CLNG(C.BImp)), ?, 68 ") +
            QLatin1String(kLineasConProducto) +
            QStringLiteral(
                "WHERE ISNUMERIC(C.BImp) = 1 AND LEN(P.Categoria) > 0 GROUP BY P.Categoria, C.ImpX"),
        {fechaNegocio()});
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
