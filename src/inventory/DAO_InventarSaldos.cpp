// The stock view of the open day (consumption not yet posted, purchases, open production, balance
// rows) and the small lookups around it, members of DAO_Inventar.

#include "inventory/DAO_Inventar.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Produccion.h"
#include "inventory/DAO_Rzs.h"

using namespace BaseInventario;

namespace
{

RegistroInsumo par(const QString& codigo, double cantidad)
{
    RegistroInsumo r;
    r.codigo = codigo;
    r.cantidad = cantidad;
    return r;
}

// The stock items one unit of the product consumes, through its recipe. The expansion may hold
// blank lines (a recipe line whose item is gone); they name no stock and are left out.
QList<InsumoConsumido> consumoDe(const QString& codigo)
{
    QList<InsumoConsumido> lineas = DAO_Rzs().getInsumosProducto(codigo);
    lineas.removeIf([](const InsumoConsumido& l) { return l.codigo.isEmpty(); });
    return lineas;
}

QList<RegistroInsumo> oUnoVacio(QList<RegistroInsumo> lista)
{
    if (lista.isEmpty())
        lista << RegistroInsumo();
    return lista;
}

} // namespace

QList<RegistroInsumo> DAO_Inventar::getConsumoHoy()
{
    // Three sources of what the open day consumed and the close has not posted yet: the order lines,
    // the side dishes, and the sales a partial close already moved into the sales history. They are
    // different sales, so each counts (UNION ALL). A courtesy's line and side dishes stay in the order
    // table but were posted to the day's journal when it was given, so they are not counted here.
    Recordset rs = bd().Query(
        QStringLiteral(
            "SELECT C.CodigoAB AS CODIGOAB, SUM(ABS(C.Cantidad)) AS NUM, I.Inventario AS INVENTARIO "
            "FROM Comandas C INNER JOIN INSUMOS I ON I.codigo = C.CodigoAB WHERE C.CodigoAB <> '' "
            "AND COALESCE(C.Estado, '') <> 'Cortesia' "
            "GROUP BY C.CodigoAB, I.Inventario "
            "UNION ALL SELECT CAST(C.CODINSUMO AS TEXT), SUM(ABS(C.CANTIDAD)), I.Inventario "
            "FROM Acompanamientos C INNER JOIN INSUMOS I ON I.codigo = CAST(C.CODINSUMO AS TEXT) "
            "WHERE NOT EXISTS (SELECT 1 FROM Comandas L WHERE L.IdComanda = C.IDCOMANDA "
            "AND L.Estado = 'Cortesia') "
            "GROUP BY C.CODINSUMO, I.Inventario "
            "UNION ALL SELECT C.Codigo, SUM(ABS(C.Cantidad)), I.Inventario FROM Rvent C "
            "INNER JOIN INSUMOS I ON I.codigo = C.Codigo WHERE C.Concepto = 'Ventas' AND C.Fecha = ? "
            "GROUP BY C.Codigo, I.Inventario"),
        {fechaNegocio()});
    QList<RegistroInsumo> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = rs.texto(QStringLiteral("CODIGOAB"));
        const double unidades = rs.numero(QStringLiteral("NUM"));
        const QVariant inventario = rs.Fields(QStringLiteral("INVENTARIO"));
        // An item in no inventory list keeps its stock in the ingredients of its recipe.
        if (!inventario.isNull() && numeroO(inventario) == 0.0) {
            for (const InsumoConsumido& linea : consumoDe(codigo))
                lista << par(linea.codigo, linea.cantidad * unidades);
        } else {
            lista << par(codigo, unidades);
        }
    }
    return oUnoVacio(lista);
}

QList<RegistroInsumo> DAO_Inventar::getComprasHoy()
{
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM COMPRASHOY"));
    QList<RegistroInsumo> lista;
    for (; !rs.Eof(); rs.MoveNext())
        lista << par(rs.texto(QStringLiteral("codigo")), rs.numero(QStringLiteral("Compra")));
    return oUnoVacio(lista);
}

QList<RegistroInsumo> DAO_Inventar::getConsumoProduccion()
{
    const QList<RegistroProduccion> abiertas = DAO_Produccion().getProduccionAbierta();
    if (abiertas.isEmpty() || abiertas.first().IdProducto.isEmpty())
        return {RegistroInsumo()};
    QList<RegistroInsumo> lista;
    for (const RegistroProduccion& entrada : abiertas) {
        const QString codigo = codigoNumerico(entrada.IdProducto);
        RegistroInsumo producido = par(entrada.IdProducto, entrada.Cantidad);
        producido.nombre = entrada.Nombre;
        lista << producido;
        for (const InsumoConsumido& linea : consumoDe(codigo)) {
            if (linea.codigo == entrada.IdProducto || linea.codigo == codigo)
                continue;
            RegistroInsumo usado =
                par(linea.codigo, -(entrada.Cantidad * (linea.cantidad != 0.0 ? linea.cantidad : 1.0)));
            usado.nombre = linea.nombre.isEmpty() ? entrada.Nombre : linea.nombre;
            lista << usado;
        }
    }
    return lista;
}

QList<RegistroInsumo> DAO_Inventar::getListaSaldos(int lista)
{
    Recordset rs =
        lista == -1 ? bd().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Inventario > 0 ORDER BY codigo"))
                    : bd().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Inventario = ? ORDER BY codigo"),
                                 {lista});
    QList<RegistroInsumo> saldos;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroInsumo r;
        r.codigo = rs.texto(QStringLiteral("codigo")).left(9);
        r.nombre = rs.texto(QStringLiteral("nombre"));
        r.Inventario = static_cast<int>(numeroO(rs.Fields(QStringLiteral("Inventario"))));
        r.medida = rs.texto(QStringLiteral("medida"));
        if (r.medida.isEmpty())
            r.medida = QStringLiteral("Unidad");
        r.Categoria = rs.texto(QStringLiteral("Categoria"));
        r.cantidad = numeroO(rs.Fields(QStringLiteral("cantidad")), 1.0);
        r.Costo = numeroO(rs.Fields(QStringLiteral("Costo")));
        r.Stock = numeroO(rs.Fields(QStringLiteral("Stock")));
        r.StockMx = numeroO(rs.Fields(QStringLiteral("StockMx")));
        r.UInvF = Utilidades::LeerFecha(rs.Fields(QStringLiteral("UInvF")));
        if (!r.UInvF.isValid())
            r.UInvF = QDate(2001, 1, 1);
        r.UInvC = numeroO(rs.Fields(QStringLiteral("UInvC")));
        r.CantKal = numeroO(rs.Fields(QStringLiteral("CantKal")));
        saldos << r;
    }
    return saldos;
}

QString DAO_Inventar::getFechaUltimoRegistroSaldo(int lista)
{
    QString sql = QStringLiteral("SELECT M.Fecha FROM MOVINV M INNER JOIN INSUMOS I ON I.codigo = M.Codigo "
                                 "WHERE M.Concepto = 'Registro Inventario'");
    QVariantList valores;
    if (lista > 0) {
        sql += QStringLiteral(" AND I.Inventario = ?");
        valores << lista;
    }
    Recordset rs = bd().Query(sql + QStringLiteral(" ORDER BY M.Fecha DESC LIMIT 1"), valores);
    const QString fecha = rs.Eof() ? QString() : fechaIso(rs.Fields(0));
    return fecha.isEmpty() ? QStringLiteral("2001-01-01") : fecha;
}

Recordset DAO_Inventar::getHistoricoGastos(const QString& concepto)
{
    // The grid shows the columns as they come: the date as people read it, like the value, and the
    // names as titles, quoted so that every engine keeps their capitals.
    return bd().Query(
        QStringLiteral("SELECT NombreProducto AS \"NOMBREPRODUCTO\", Cantidad AS \"CANTIDAD\", "
                       "FORMAT(Valor, 'Currency') AS \"VALORES\", FORMAT(Fecha, 'dd/mm/yyyy') AS \"FECHA\" FROM COMANCYG "
                       "WHERE NombreProducto = ? UNION SELECT NombreProducto, Cantidad, "
                       "FORMAT(Valor, 'Currency'), FORMAT(Fecha, 'dd/mm/yyyy') FROM Rvent WHERE NombreProducto = ? "
                       "AND Fecha >= ?"),
        {texto(concepto), texto(concepto), diaNegocio().addDays(-90).toString(QStringLiteral("yyyy-MM-dd"))});
}

bool DAO_Inventar::getUsoHoy(const QString& codigo)
{
    // The open day's own journal counts as well as rows of the business date already archived.
    const QVariant c = texto(codigo);
    const QString dia = fechaNegocio();
    return !bd().Query(QStringLiteral("SELECT CodigoAB FROM COMANCYG WHERE CodigoAB = ? "
                                      "UNION SELECT CodigoAB FROM Comandas WHERE CodigoAB = ? "
                                      "UNION SELECT Codigo FROM MOVINV WHERE Codigo = ? AND Fecha = ? "
                                      "UNION SELECT Codigo FROM MOVINVHOY WHERE Codigo = ? AND Fecha = ? "
                                      "UNION SELECT IdProducto FROM PRODUCCION WHERE IdProducto = ? AND "
                                      "Estado = 'Abierto'"),
                       {c, c, c, dia, c, dia, c})
                .Eof();
}

void DAO_Inventar::ActualizarSaldos(const QString& nombre, double saldo)
{
    bd().comando(QStringLiteral("UPDATE INVENTAR SET saldo = ? WHERE UPPER(Nombre) = UPPER(?)"),
                 {saldo, texto(nombre)});
}
