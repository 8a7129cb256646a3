/*
 * Takes an account's lines out of the sale and books what was consumed in the sales history, the
 * corrections log and the stock journal. Both conversions read the lines into LineaConsumo
 * records, pass each line that has a product code through the same helpers, then clear the
 * matching COMANCYG entries. They part at the end: a courtesy keeps its rows in Comandas under
 * another state, while a staff consumption deletes them. RegistrarCortesia works on an invoice's
 * stored rows instead and brings their amounts to zero. The writes of each operation run inside
 * one enTransaccion call, and changed rows are queued by reading them back from the database.
 */
#include "orders/DAO_Comandas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/DAO_Rzs.h"
#include "inventory/MovimientoInventario.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Correcciones.h"
#include "orders/ImpresionComandas.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

// Consumption that is not sold: courtesies (the house pays an account) and staff consumption (a
// settled invoice becomes an expense of the house).

namespace
{

const QString kDestinoTodos = QStringLiteral("000000000000000");
// These table numbers travel with the queued row, so each must be paired with a SELECT on its own
// table.
constexpr int kTablaComandas = 6;
constexpr int kTablaRvent = 7;
constexpr int kTablaComanCyG = 9;
constexpr double kItemConsumo = 5;

// Reads the row as it stands now and queues that, so the moment of the call matters: after an
// insert or update ("A"), but before a delete ("E"). The SQL must hold exactly one placeholder,
// for the key. A key that finds no row queues nothing.
void encolarFila(const QString& sql, const QVariant& clave, int tabla, const QString& funcion)
{
    Recordset rs = ConexionBD->Query(sql, {clave});
    if (!rs.Eof())
        DAO_Comunicaciones().setComunicacion(rs, tabla, funcion, kDestinoTodos);
}

// One line of the account as read before it is converted.
struct LineaConsumo {
    qint64 id = 0;
    // Trimmed when read, so a code of blanks counts as empty, and the conversions then skip the
    // history, log and stock steps for that line.
    QString codigo;
    QString nombre;
    double cantidad = 0.0;
    double valor = 0.0;
    QString mesa, fecha, hora, especie, mesero;
    // The line's own invoice number; the staff conversion logs under it, while a courtesy logs
    // under its courtesy number.
    qint64 idFactura = 0;
};

QList<LineaConsumo> leerLineas(const QString& sql, const QVariantList& valores)
{
    QList<LineaConsumo> lineas;
    for (Recordset rs = ConexionBD->Query(sql, valores); !rs.Eof(); rs.MoveNext()) {
        LineaConsumo l;
        l.id = static_cast<qint64>(rs.numero(QStringLiteral("IdComanda")));
        l.codigo = rs.texto(QStringLiteral("CodigoAB")).trimmed();
        l.nombre = rs.texto(QStringLiteral("NombreProducto"));
        l.cantidad = rs.numero(QStringLiteral("Cantidad"));
        l.valor = rs.numero(QStringLiteral("Valor"));
        l.mesa = rs.texto(QStringLiteral("idMesa"));
        l.fecha = rs.texto(QStringLiteral("Fecha"));
        l.hora = rs.texto(QStringLiteral("Hora"));
        l.especie = rs.texto(QStringLiteral("Especie"));
        l.mesero = rs.texto(QStringLiteral("Mesero"));
        l.idFactura = static_cast<qint64>(rs.numero(QStringLiteral("idFactura")));
        lineas.append(l);
    }
    return lineas;
}

// The sales-history row of a consumed line, queued for the central server.
void registrarHistoria(const QString& concepto, const QString& nombre, double cantidad, const QString& codigo,
                       bool encolar)
{
    // Valor is fixed at 0 because the line brings in no money. RETURNING hands back the new key,
    // which is needed to read the full row again for the queue. An empty code is stored as NULL,
    // not as an empty text.
    const QVariant id =
        ConexionBD
            ->Query(QStringLiteral("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, "
                                   "Hora, Fecha, Codigo) VALUES (?, ?, ?, 0, ?, ?, ?) RETURNING id"),
                    {concepto, nombre, cantidad, Utilidades::Ahora(), FechaSistema,
                     codigo.isEmpty() ? QVariant() : QVariant(codigo)})
            .Fields(0);
    if (encolar)
        encolarFila(QStringLiteral("SELECT * FROM Rvent WHERE id = ?"), id, kTablaRvent, QStringLiteral("A"));
}

// The row keeps the line's own date and time, and horacorrec holds the moment of conversion.
// `numero` lands in the idFactura column: the shared courtesy number for a courtesy, the invoice
// number for a staff consumption. The state text is the same for both, so only the concept and
// that number tell them apart.
void registrarLog(const LineaConsumo& l, const QString& concepto, qint64 numero)
{
    ConexionBD->comando(
        QStringLiteral(
            "INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, especie, "
            "mesero, Estado, responsable, Concepto, IdProducto, idFactura, horacorrec) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Enviado Cortesia', ?, ?, 12, ?, ?)"),
        {l.mesa, l.nombre, l.cantidad, l.valor, l.fecha, l.hora, RstADO::TextoNoNulo(l.especie), l.mesero,
         UsuarioActual.nombre(), concepto, numero, Utilidades::Ahora()});
}

// The product itself and, when it has a fixed recipe, each of its ingredients.
void registrarConsumoInventario(const LineaConsumo& l, const QString& concepto)
{
    DAO_MovInv movimientos;
    MovimientoInventario producto;
    producto.Codigo = l.codigo.toLongLong();
    producto.Nombre = l.nombre;
    producto.Concepto = QStringLiteral("Producto Vendido ") + concepto;
    producto.Cantidad = l.cantidad;
    producto.Detalle =
        QStringLiteral("Producto Vendido ") + FechaSistemaDia.toString(QStringLiteral("dd/MM/yyyy"));
    // Posted before the recipe is looked at, so a product without a recipe still leaves its
    // movement.
    movimientos.RegistrarMovimiento(producto, kItemConsumo);

    const QList<LineaReceta> receta = DAO_Rzs().getRecetaFija(l.codigo, true);
    // A first entry with ingredient 0 means the same as an empty list: there is no recipe to take
    // from stock.
    if (receta.isEmpty() || receta[0].IdInsumo == 0)
        return;
    for (const LineaReceta& r : receta) {
        MovimientoInventario insumo;
        insumo.Codigo = r.IdInsumo;
        insumo.Nombre = r.insumo;
        insumo.Concepto = QStringLiteral("Producto Preparado ") + concepto;
        // Recipe quantities are per unit of product: 0.2 of an ingredient in a line of 3 units
        // posts 0.6.
        insumo.Cantidad = r.cantidad * l.cantidad;
        insumo.Detalle = QStringLiteral("Insumo de ") + l.nombre + QStringLiteral(" ") + FechaSistema;
        movimientos.RegistrarMovimiento(insumo, kItemConsumo);
    }
}

// Queues each selected outflow entry for deletion and deletes it.
void eliminarAsientos(const QString& condicion, const QVariantList& valores)
{
    // The ids are gathered first, so the deletes do not run while the selection is still being
    // read.
    QList<qint64> ids;
    for (Recordset rs =
             ConexionBD->Query(QStringLiteral("SELECT IdComanda FROM COMANCYG WHERE ") + condicion, valores);
         !rs.Eof(); rs.MoveNext())
        ids << static_cast<qint64>(rs.Fields(0).toDouble());
    for (qint64 id : ids) {
        // Must come before the DELETE: afterwards the SELECT would find no row and the removal
        // would never be queued.
        encolarFila(QStringLiteral("SELECT * FROM COMANCYG WHERE IdComanda = ?"), id, kTablaComanCyG,
                    QStringLiteral("E"));
        ConexionBD->comando(QStringLiteral("DELETE FROM COMANCYG WHERE IdComanda = ?"), {id});
    }
}

// Below 1 the account is open and is picked by its pending state, with the table as sole
// parameter. From 1 on it is picked by table and invoice, and the caller must supply both values
// in that order.
QString sqlLineasCuenta(qint64 idFactura)
{
    return QStringLiteral(
               "SELECT * FROM Comandas WHERE NombreProducto <> 'Registro de Control' AND idMesa = ? ") +
           (idFactura < 1 ? QStringLiteral("AND Estado = 'Pendiente' ")
                          : QStringLiteral("AND idFactura = ? ")) +
           QStringLiteral("ORDER BY IdComanda");
}

} // namespace

qint64 DAO_Comandas::ConvertirCortesia(const QString& idMesa, const QString& concepto, qint64 idFactura)
{
    QVariantList valores{idMesa};
    if (idFactura >= 1)
        valores << idFactura;
    const QList<LineaConsumo> antes = leerLineas(sqlLineasCuenta(idFactura), valores);
    // Nothing to convert, or a first line that already carries an especie: the next courtesy
    // number is returned, but nothing is printed or written. The caller cannot tell this from a
    // conversion by the return value alone.
    if (antes.isEmpty() || !antes[0].especie.trimmed().isEmpty())
        return DAO_Correcciones().getSiguienteIdCortesia();

    // The voucher reads the open account, so it is printed while the lines are still open.
    if (ImpresionComandas* impresion = ImpresionComandas::destino())
        impresion->ValeCortesia(idMesa, concepto);

    qint64 numero = 0;
    ConexionBD->enTransaccion([&] {
        // Locking the control row first makes two stations converting at once take turns, so each
        // reads the other's log rows before taking its number.
        ConexionBD->comando(QStringLiteral(
            "UPDATE Comandas SET idFactura = idFactura WHERE NombreProducto = 'Registro de Control'"));
        numero = DAO_Correcciones().getSiguienteIdCortesia();
        DAO_Acompanamientos acompanamientos;
        // The lines are read again under the lock instead of reusing `antes`. On an open account,
        // lines converted meanwhile by another station are no longer 'Pendiente' and so drop out.
        for (const LineaConsumo& l : leerLineas(sqlLineasCuenta(idFactura), valores)) {
            if (!l.codigo.isEmpty()) {
                registrarHistoria(concepto, l.nombre, l.cantidad, l.codigo, true);
                registrarLog(l, concepto, numero);
                acompanamientos.ConsolidaComanda(l.id, concepto);
                // What was given leaves the stock as a sale does; the close takes only sales from
                // the register, so the courtesy's movements go into the day's journal here, as a
                // staff consumption's do, and the close carries them to the history.
                registrarConsumoInventario(l, concepto);
            }
            // Done for lines without a code too, so none of the account's lines stays pending. The
            // queueing comes after it so that the copy carries the new state and concept.
            ConexionBD->comando(
                QStringLiteral("UPDATE Comandas SET Estado = 'Cortesia', Concepto = ? WHERE IdComanda = ?"),
                {concepto, l.id});
            encolarFila(QStringLiteral("SELECT * FROM Comandas WHERE IdComanda = ?"), l.id, kTablaComandas,
                        QStringLiteral("A"));
        }
        eliminarAsientos(
            QStringLiteral("IdFactura = ? AND Concepto = 'Descuentos en Ventas' AND Estado = 'Cancelado'"),
            {QString::number(idFactura)});
    });
    return numero;
}

void DAO_Comandas::ConvertirGastoPersonal(qint64 idFactura, const QString& concepto, bool devolver)
{
    // Invoice 0 would be every open row without a number: there is no such invoice to convert.
    if (idFactura <= 0)
        return;
    ConexionBD->enTransaccion([&] {
        const QList<LineaConsumo> lineas = leerLineas(
            QStringLiteral(
                "SELECT * FROM Comandas WHERE NombreProducto <> 'Registro de Control' AND idFactura = ? "
                "ORDER BY IdComanda"),
            {idFactura});
        DAO_Acompanamientos acompanamientos;
        QList<qint64> ids;
        for (const LineaConsumo& l : lineas) {
            if (!l.codigo.isEmpty()) {
                registrarHistoria(concepto, l.nombre, l.cantidad, l.codigo, true);
                // No new number is drawn here, which is why this path needs no lock on the control
                // row first.
                registrarLog(l, concepto, l.idFactura);
                acompanamientos.ConsolidaComanda(l.id, concepto);
                registrarConsumoInventario(l, concepto);
            }
            // Lines without a code are gathered as well: they skip the postings but are deleted
            // with the rest.
            ids << l.id;
        }
        // Deleting through the common path also removes the lines' side dishes, which were just
        // posted and must not be posted again at the close.
        EliminarLineas(ids);
        // Wider than the courtesy's condition: it takes the invoice's cancelled entries whatever
        // their concept, not just the sales discounts.
        eliminarAsientos(QStringLiteral("IdFactura = ? AND Estado = 'Cancelado'"),
                         {QString::number(idFactura)});
        // The number is given back only if it was the last one taken. For invoice 100 the control
        // row must stand at 101 and goes back to 100; if it already stands at 102 nothing matches
        // and the number stays used.
        if (devolver)
            ConexionBD->comando(
                QStringLiteral("UPDATE Comandas SET idFactura = idFactura - 1 WHERE NombreProducto = "
                               "'Registro de Control' AND idFactura = ? AND idFactura > 1"),
                {idFactura + 1});
    });
}

// Sale rows go to the history with their quantity before being zeroed. They are stored there
// without a code and are not queued, unlike the lines of the two conversions.
void DAO_Comandas::RegistrarCortesia(qint64 idFactura)
{
    if (idFactura <= 0)
        return;
    ConexionBD->enTransaccion([&] {
        struct Fila {
            qint64 id;
            QString nombre, concepto;
            double cantidad, valor;
        };
        // Holds the quantities and amounts as they were before the updates below overwrite them.
        QList<Fila> filas;
        for (Recordset rs = ConexionBD->Query(
                 QStringLiteral("SELECT IdComanda, NombreProducto, Concepto, Cantidad, Valor FROM Comandas "
                                "WHERE idFactura = ? ORDER BY IdComanda"),
                 {idFactura});
             !rs.Eof(); rs.MoveNext())
            filas.append({static_cast<qint64>(rs.numero(QStringLiteral("IdComanda"))),
                          rs.texto(QStringLiteral("NombreProducto")), rs.texto(QStringLiteral("Concepto")),
                          rs.numero(QStringLiteral("Cantidad")), rs.numero(QStringLiteral("Valor"))});
        for (const Fila& f : filas) {
            const bool venta = f.concepto == QStringLiteral("Ventas");
            if (venta)
                registrarHistoria(QStringLiteral("Inventario Cortesia"), f.nombre, f.cantidad, QString(),
                                  false);
            // The amount is kept in the name before it is zeroed: 1250000 gives "Valor recibido
            // ventas..1250000". The 15 digits matter, since the default of 6 would write 1.25e+06.
            // A tip row of 0 has nothing to keep and is left alone.
            if (f.nombre == QStringLiteral("Valor recibido ventas") ||
                (f.nombre == QStringLiteral("Valor recibido propinas") && f.valor != 0.0))
                ConexionBD->comando(
                    QStringLiteral("UPDATE Comandas SET NombreProducto = ?, Valor = 0, Cantidad = 0 "
                                   "WHERE IdComanda = ?"),
                    {f.nombre + QStringLiteral("..") + QString::number(f.valor, 'g', 15), f.id});
            else if (venta)
                ConexionBD->comando(
                    QStringLiteral("UPDATE Comandas SET Valor = 0, Cantidad = 0, tdc = 0, Especie = '' "
                                   "WHERE IdComanda = ?"),
                    {f.id});
        }
    });
}

void DAO_Comandas::MostrarOpcionesComanda(const QStringList& opciones)
{
    // Shows the first option only; value(0) yields an empty text for an empty list, where indexing
    // would be out of range.
    ModuleMsg::MensajeExito(opciones.value(0));
}
