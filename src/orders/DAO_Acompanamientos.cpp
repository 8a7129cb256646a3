/*
 * Stores the side dishes of order lines in Acompanamientos, reads them back for kitchen tickets,
 * labels and sales lists, and turns them into stock movements. A row starts in registrar, which
 * also queues it for the central server; ConsolidarCierre and ConsolidaComanda later sum the
 * stored rows and post them as negative quantities through the one local posting helper. The
 * ticket, line and sales readers answer with a single default-built entry when nothing is found,
 * so their callers cannot rely on an empty list. The last three methods work on RZS instead, where
 * Actualiza = 'B' marks a blocked side dish.
 */
#include "orders/DAO_Acompanamientos.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/DAO_Rzs.h"
#include "inventory/InsumosVenta.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{

// Table code that travels with each queued side-dish row; it must stay the one the central
// server's queue uses for this table.
constexpr int kTablaAcompanamientos = 10;

double centavos(double valor)
{
    return Reparto::redondear(valor, 2);
}

// Posts one movement of the day's stock journal; an empty user stands for the current one, an empty
// unit for the journal's own "Unidad".
void registrarMovimiento(qint64 codigo, const QString& nombre, const QString& concepto, int item,
                         double cantidad, const QString& detalle, const QString& usuario = QString(),
                         const QString& unidad = QString())
{
    MovimientoInventario mov;
    mov.Codigo = codigo;
    mov.Nombre = nombre;
    mov.Concepto = concepto;
    mov.Cantidad = cantidad;
    mov.Detalle = detalle;
    mov.Usuario = usuario;
    mov.Unidad = unidad;
    DAO_MovInv().RegistrarMovimiento(mov, item);
}

} // namespace

void DAO_Acompanamientos::registrar(qint64 idComanda, qint64 codigoProducto, qint64 codigoAcompanamiento,
                                    double unidades)
{
    // Both lookups come before the transaction opens, which keeps it short. The names found are
    // copied into the row, so the ticket and label readers need no ingredient lookup.
    DAO_Inventar inventario;
    const RegistroInsumo acompanamiento = inventario.getInsumo(QString::number(codigoAcompanamiento), false);
    const RegistroInsumo producto = inventario.getInsumo(QString::number(codigoProducto), false);
    // Mode 3 costs the side dish at its estimated cost, every other mode at its actual one. COSTO
    // covers the whole quantity, not one unit: 3 units at 1.333 make 3.999, stored as 4.00.
    const double unitario = ModoFuncionamiento == 3 ? acompanamiento.CostoEstimado : acompanamiento.Costo;

    Transaccion tr(*ConexionBD);
    // The new row is read back by its own key, so that another station's row inserted meanwhile is
    // never queued in its place.
    const QVariant id =
        ConexionBD
            ->Query(QStringLiteral("INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, "
                                   "ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) VALUES (?, ?, ?, ?, ?, ?, ?) "
                                   "RETURNING ID"),
                    {idComanda, producto.nombre, codigoProducto, acompanamiento.nombre, codigoAcompanamiento,
                     unidades, centavos(unidades * unitario)})
            .Fields(0);
    Recordset fila = ConexionBD->Query(QStringLiteral("SELECT * FROM Acompanamientos WHERE ID = ?"), {id});
    DAO_Comunicaciones().setComunicacion(fila, kTablaAcompanamientos, QStringLiteral("A"),
                                         DAO_Comunicaciones::kServidorCentral);
    tr.commit();
}

QList<LineaComanda> DAO_Acompanamientos::getAcompanamientosComanda(const QString& idMesa,
                                                                   qint64 /*idFactura*/, const QString& area,
                                                                   bool todasAreas, bool remoto)
{
    // The mark picks which lines of the table are read: "C" for a ticket asked for by another
    // station, "X" for lines still to be printed here.
    const QString marca = remoto ? QStringLiteral("C") : QStringLiteral("X");
    Recordset rs;
    // With all areas wanted, PRODUCTOS is not joined, so a side dish whose name matches no product
    // is still returned. In the other branch the inner join drops it.
    if (todasAreas) {
        rs = ConexionBD->Query(
            QStringLiteral("SELECT A.NOMBREPRODUCTO, A.ACOMPANAMIENTO, A.CANTIDAD, A.IDCOMANDA "
                           "FROM Comandas C INNER JOIN Acompanamientos A ON A.IDCOMANDA = C.IdComanda "
                           "WHERE C.idMesa = ? AND C.ImprM = ? ORDER BY A.ID"),
            {idMesa, marca});
    } else {
        // The side dish is matched to its product by name; one made in the area of its own line
        // goes out with the line and is returned for no area.
        rs = ConexionBD->Query(
            QStringLiteral("SELECT A.NOMBREPRODUCTO, A.ACOMPANAMIENTO, A.CANTIDAD, A.IDCOMANDA "
                           "FROM Comandas C INNER JOIN Acompanamientos A ON A.IDCOMANDA = C.IdComanda "
                           "INNER JOIN PRODUCTOS P ON P.NombreProducto = A.ACOMPANAMIENTO "
                           "WHERE C.idMesa = ? AND C.ImprM = ? AND P.Negocio = ? AND P.Negocio <> C.Negocio "
                           "ORDER BY A.ID"),
            {idMesa, marca, area});
    }
    QList<LineaComanda> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.idComanda = static_cast<int>(rs.numero(QStringLiteral("IDCOMANDA")));
        l.NombreProducto = rs.texto(QStringLiteral("ACOMPANAMIENTO"));
        l.Cantidad = rs.numero(QStringLiteral("CANTIDAD"));
        l.Detalle = QStringLiteral("Acompañante de \r\n") + rs.texto(QStringLiteral("NOMBREPRODUCTO"));
        lineas.append(l);
    }
    // An empty result becomes one default-built line; callers must look at its fields, not at the
    // size of the list.
    if (lineas.isEmpty())
        lineas.append(LineaComanda());
    return lineas;
}

QHash<qint64, QStringList> DAO_Acompanamientos::rotulosDe(const QList<qint64>& idsComanda)
{
    QHash<qint64, QStringList> porLinea;
    QStringList marcas;
    QVariantList valores;
    // One placeholder is added per accepted id, so marks and values stay in step: ids 5, 0 and 9
    // give "IN (?,?)" bound to 5 and 9.
    for (qint64 id : idsComanda) {
        if (id <= 0)
            continue;
        marcas << QStringLiteral("?");
        valores << id;
    }
    // Without this return the query would end in "IN ()", which is not valid SQL.
    if (valores.isEmpty())
        return porLinea;
    // Ordering by ID lists each line's labels in the order they were stored. A line without side
    // dishes gets no key in the hash.
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT IDCOMANDA, ACOMPANAMIENTO, CANTIDAD FROM "
                                                         "Acompanamientos WHERE IDCOMANDA IN (%1) ORDER BY ID")
                                              .arg(marcas.join(QLatin1Char(','))),
                                          valores);
         !rs.Eof(); rs.MoveNext())
        porLinea[static_cast<qint64>(rs.numero(QStringLiteral("IDCOMANDA")))] << rotulo(
            rs.numero(QStringLiteral("CANTIDAD")), rs.texto(QStringLiteral("ACOMPANAMIENTO")));
    return porLinea;
}

QString DAO_Acompanamientos::rotulo(double cantidad, const QString& nombre)
{
    // The sign is dropped, so a quantity of -2 is labelled just like 2.
    return QStringLiteral("+ ") + NumeroTexto::escribirSimple(std::fabs(cantidad)) + QLatin1Char(' ') + nombre;
}

Recordset DAO_Acompanamientos::getAcompanamientosRs(qint64 idComanda)
{
    return ConexionBD->Query(QStringLiteral("SELECT * FROM Acompanamientos WHERE IDCOMANDA = ? ORDER BY ID"),
                             {idComanda});
}

QList<RegistroAcompanamiento> DAO_Acompanamientos::getAcompanamientosLinea(qint64 idComanda)
{
    QList<RegistroAcompanamiento> r;
    for (Recordset rs = getAcompanamientosRs(idComanda); !rs.Eof(); rs.MoveNext()) {
        RegistroAcompanamiento a;
        a.cantidad = rs.numero(QStringLiteral("CANTIDAD"));
        a.CodigoAcompanamiento = static_cast<qint64>(rs.numero(QStringLiteral("CODINSUMO")));
        a.CodigoProducto = static_cast<qint64>(rs.numero(QStringLiteral("CODPRODUCTO")));
        a.producto = rs.texto(QStringLiteral("NOMBREPRODUCTO"));
        a.insumo = rs.texto(QStringLiteral("ACOMPANAMIENTO"));
        a.Costo = rs.numero(QStringLiteral("COSTO"));
        r.append(a);
    }
    // As with the ticket lines, no side dish gives one default-built record instead of an empty
    // list.
    if (r.isEmpty())
        r.append(RegistroAcompanamiento());
    return r;
}

void DAO_Acompanamientos::ConsolidarCierre()
{
    // Rows are summed per product and side dish, leaving out those of courtesy lines. NOT EXISTS,
    // unlike a join to Comandas, keeps rows whose order line is no longer there. The join to
    // INSUMOS compares both codes as text and drops a side dish that has no ingredient record.
    // Nothing here marks the rows as posted, so a second call over the same rows asks for the same
    // movements again.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT A.CODPRODUCTO, A.NOMBREPRODUCTO, A.CODINSUMO, A.ACOMPANAMIENTO, "
                       "SUM(A.CANTIDAD) AS NUM, I.Inventario, I.Categoria "
                       "FROM Acompanamientos A INNER JOIN INSUMOS I ON CSTR(I.codigo) = CSTR(A.CODINSUMO) "
                       "WHERE NOT EXISTS (SELECT 1 FROM Comandas C WHERE C.IdComanda = A.IDCOMANDA "
                       "AND C.Estado = 'Cortesia') "
                       "GROUP BY A.CODPRODUCTO, A.NOMBREPRODUCTO, A.CODINSUMO, A.ACOMPANAMIENTO, "
                       "I.Inventario, I.Categoria ORDER BY A.ACOMPANAMIENTO, A.NOMBREPRODUCTO"));
    const QString dia = FechaSistemaDia.toString(QStringLiteral("dd/MM/yyyy"));
    // One transaction spans every group, so an error halfway does not leave the day's consumption
    // partly posted.
    Transaccion tr(*ConexionBD);
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 codigo = static_cast<qint64>(rs.numero(QStringLiteral("CODINSUMO")));
        const QString nombre = rs.texto(QStringLiteral("ACOMPANAMIENTO"));
        const double num = rs.numero(QStringLiteral("NUM"));
        // The side dish's own outflow is posted whatever its kind: a sum of 3 goes in as -3.
        registrarMovimiento(codigo, nombre, QStringLiteral("Consumo Acompañamiento"), 0, -num,
                            QStringLiteral("Acompañamiento de ") +
                                rs.texto(QStringLiteral("NOMBREPRODUCTO")));
        // A side dish with Inventario set and a category other than "Producto Terminado" ends
        // here. The others go on to have the ingredients of their recipe taken out as well.
        if (rs.numero(QStringLiteral("Inventario")) != 0.0 &&
            rs.texto(QStringLiteral("Categoria")) != QStringLiteral("Producto Terminado"))
            continue;
        for (const InsumoConsumido& i : DAO_Rzs().getInsumosProducto(QString::number(codigo))) {
            // An entry without a code has nothing to post against, and one naming the side dish
            // itself would take it out a second time after the movement above.
            if (i.codigo.isEmpty() || i.codigo == QString::number(codigo))
                continue;
            // Recipe quantities are per unit of side dish: 0.2 of an ingredient with a sum of 3
            // posts -0.6, in the ingredient's own unit.
            registrarMovimiento(i.codigo.toLongLong(), i.nombre,
                                QStringLiteral("Producto Preparado para la Venta"), 4, i.cantidad * -num,
                                QStringLiteral("Insumo de ") + nombre + QStringLiteral(" ") + dia,
                                UsuarioActual.nombre(), InsumosVenta::unidad(i.codigo));
        }
    }
    tr.commit();
}

void DAO_Acompanamientos::ConsolidaComanda(qint64 idComanda, const QString& palabraConcepto)
{
    // Repeated rows of one side dish become one movement: quantities 1 and 2 post -3. Unlike the
    // day close, this neither leaves out courtesy lines nor goes down to recipe ingredients, and
    // it needs no INSUMOS record.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT CODPRODUCTO, NOMBREPRODUCTO, CODINSUMO, ACOMPANAMIENTO, SUM(CANTIDAD) AS NUM "
                       "FROM Acompanamientos WHERE IDCOMANDA = ? "
                       "GROUP BY CODPRODUCTO, NOMBREPRODUCTO, CODINSUMO, ACOMPANAMIENTO"),
        {idComanda});
    Transaccion tr(*ConexionBD);
    for (; !rs.Eof(); rs.MoveNext()) {
        registrarMovimiento(
            static_cast<qint64>(rs.numero(QStringLiteral("CODINSUMO"))),
            rs.texto(QStringLiteral("ACOMPANAMIENTO")),
            QStringLiteral("Consumo Acompañamiento ") + palabraConcepto, 0, -rs.numero(QStringLiteral("NUM")),
            QStringLiteral("Acompañamiento de ") + rs.texto(QStringLiteral("NOMBREPRODUCTO")));
    }
    tr.commit();
}

QList<LineaComanda> DAO_Acompanamientos::getVentasConAcompanamientos()
{
    // UNION ALL matters: a product sold 4 times and served 4 times as a side dish gives two
    // identical rows, and a plain UNION would keep just one. The order by name and then code puts
    // such a pair side by side for the loop below.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT CodigoAB AS CODIGO, NombreProducto AS NOMBRE, SUM(ABS(Cantidad)) AS CANT "
                       "FROM Comandas WHERE Concepto = 'Ventas' GROUP BY CodigoAB, NombreProducto "
                       "UNION ALL "
                       "SELECT CSTR(CODINSUMO) AS CODIGO, ACOMPANAMIENTO AS NOMBRE, SUM(CANTIDAD) AS CANT "
                       "FROM Acompanamientos GROUP BY CODINSUMO, ACOMPANAMIENTO "
                       "ORDER BY NOMBRE, CODIGO"));
    QList<LineaComanda> r;
    QString anterior;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = rs.texto(QStringLiteral("CODIGO"));
        // Only neighbouring rows are merged, which is why the query's order must stay: code 15
        // with 4 sold and 2 as side dish ends as one entry of 6.
        if (!r.isEmpty() && codigo == anterior) {
            r.last().Cantidad += std::abs(rs.numero(QStringLiteral("CANT")));
            continue;
        }
        LineaComanda l;
        l.CodigoAB = codigo.toLongLong();
        l.NombreProducto = rs.texto(QStringLiteral("NOMBRE"));
        l.Cantidad = std::abs(rs.numero(QStringLiteral("CANT")));
        r.append(l);
        anterior = codigo;
    }
    if (r.isEmpty())
        r.append(LineaComanda());
    return r;
}

QList<clsAcompanamientos> DAO_Acompanamientos::getListaAgrupada()
{
    QList<clsAcompanamientos> r;
    // Actualiza is part of the grouping, so an ingredient whose rows hold different values appears
    // once for each. With no match the list is really empty, without a default-built entry.
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT IdInsumo, Insumo, Actualiza FROM RZS WHERE Tipo LIKE 'VARIABLE%' "
                            "GROUP BY IdInsumo, Insumo, Actualiza ORDER BY Insumo, IdInsumo, Actualiza"));
         !rs.Eof(); rs.MoveNext()) {
        clsAcompanamientos a;
        // IdInsumo is stored as text; one that is not a whole number gives code 0.
        a.setCodigoAcompanamiento(rs.texto(QStringLiteral("IdInsumo")).trimmed().toLongLong());
        a.setInsumo(rs.texto(QStringLiteral("Insumo")));
        a.setBloqueado(rs.texto(QStringLiteral("Actualiza")) == QStringLiteral("B"));
        r.append(a);
    }
    return r;
}

void DAO_Acompanamientos::setBloquearAcompanamiento(const QString& codigo)
{
    // Changes every RZS row of the ingredient, whatever its Tipo, so it is blocked in all the
    // recipes that use it.
    ConexionBD->comando(QStringLiteral("UPDATE RZS SET ACTUALIZA = 'B' WHERE IDINSUMO = ?"), {codigo});
}

void DAO_Acompanamientos::setHabilitarAcompanamiento(const QString& codigo)
{
    // 'X' undoes the block on all the ingredient's rows; getListaAgrupada takes any value other
    // than 'B' as enabled.
    ConexionBD->comando(QStringLiteral("UPDATE RZS SET ACTUALIZA = 'X' WHERE IDINSUMO = ?"), {codigo});
}
