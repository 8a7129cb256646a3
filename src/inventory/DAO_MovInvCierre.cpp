// The day-close postings of DAO_MovInv.

#include "inventory/DAO_MovInv.h"

#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Rzs.h"
#include "users/RegistroCorrecciones.h"

#include <cmath>

using namespace BaseInventario;

namespace
{

// The journal columns, besides the key, that the history has under the same names.
const QString kColumnasDiario =
    QStringLiteral("Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                   "Unidad, IdTercero, SyA, NumeroRR, Control, COSTO, Confirmado");

// Counts and their differences: not movements, in a book balance.
const QString kNoSonMovimientos = QStringLiteral("('Registro Inventario', 'Faltante', 'Sobrante')");

const QString kConsumos = QStringLiteral("('Inventario Cortesia', 'Cortesia', 'Consumo Empleados', "
                                         "'Consumo Adiministrativo')");

} // namespace

void DAO_MovInv::setCompra(const QString& codigo, double cantidad, double valor)
{
    // A line without quantity brought nothing into stock and has no unit price.
    if (cantidad == 0.0)
        return;
    DAO_Inventar inventario;
    const RegistroInsumo insumo = inventario.getInsumo(codigo, false);
    if (insumo.codigo.isEmpty())
        return;
    const QString guardado = CodigoInsumoActual;
    const double precio = std::fabs(valor / cantidad);
    const QString dia = fechaCorta(diaNegocio());

    Transaccion t(bd());
    MovimientoInventario compra;
    compra.Codigo = insumo.codigo.toLongLong();
    compra.Nombre = insumo.nombre;
    compra.Cantidad = std::fabs(cantidad);
    compra.Detalle = QStringLiteral("Compra Insumos ") + dia;
    compra.Concepto = QStringLiteral("Compra");
    compra.Costo = precio;
    RegistrarMovimiento(compra, 2);

    if (codigoNumerico(insumo.Padre) != insumo.codigo) {
        const RegistroInsumo base = inventario.getInsumo(insumo.Padre, false);
        if (base.nombre.isEmpty()) {
            // A presentation whose base item is gone becomes a base item itself.
            bd().comando(QStringLiteral("UPDATE INSUMOS SET Padre = codigo WHERE codigo = ?"), {guardado});
            Recordset rs = bd().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE codigo = ?"), {guardado});
            RegistroCorrecciones().registrar(insumo.nombre + QStringLiteral(" - ") + insumo.codigo,
                                         QStringLiteral("Modificacion Inusmo"), QStringLiteral("Insumos"), 1,
                                         QStringLiteral("0"), QStringLiteral("0"));
            DAO_Comunicaciones().setComunicacion(rs, 1, QStringLiteral("A"),
                                                 QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
        } else {
            // The same purchase in base units: the quantity times the presentation's content, and
            // the unit price shared out over that content.
            MovimientoInventario enBase;
            enBase.Codigo = base.codigo.toLongLong();
            enBase.Nombre = base.nombre;
            enBase.Cantidad = insumo.cantidad * std::fabs(cantidad);
            enBase.Detalle = QStringLiteral("Compra ") + insumo.nombre + QLatin1Char(' ') + dia;
            enBase.Concepto = QStringLiteral("Compra");
            enBase.Costo = insumo.cantidad != 0.0 ? precio / insumo.cantidad : precio;
            RegistrarMovimiento(enBase, 2);
        }
    }
    t.commit();
}

void DAO_MovInv::ActualizaCostos()
{
    bd().comando(
        QStringLiteral("UPDATE MOVINVHOY SET COSTO = ABS(COALESCE((SELECT C.Costo FROM INSUMOS C WHERE "
                       "C.codigo = MOVINVHOY.Codigo), 0) * Cantidad) WHERE Fecha = ? AND COSTO = 0 AND "
                       "EXISTS (SELECT 1 FROM INSUMOS C WHERE C.codigo = MOVINVHOY.Codigo)"),
        {fechaNegocio()});
}

void DAO_MovInv::setHistoricos()
{
    // Rows keep their IDs: the journal and the history share one series, and the central server's
    // copies name the rows by ID.
    Transaccion t(bd());
    // A journal row numbered before the shared series may hold an ID the history already has; only
    // such a row takes a new one.
    Recordset repetidos = bd().Query(QStringLiteral(
        "SELECT H.ID FROM MOVINVHOY H WHERE EXISTS (SELECT 1 FROM MOVINV M WHERE M.ID = H.ID) ORDER BY H.ID"));
    for (; !repetidos.Eof(); repetidos.MoveNext())
        bd().comando(QStringLiteral("UPDATE MOVINVHOY SET ID = ? WHERE ID = ?"),
                     {TomarIdMovimiento(), repetidos.Fields(0).toLongLong()});
    descartarSumasVencidas();
    bd().comando(QStringLiteral("INSERT INTO MOVINV (ID, %1) SELECT ID, %1 FROM MOVINVHOY ORDER BY ID")
                     .arg(kColumnasDiario));
    const qlonglong hasta = ultimoIdHistoria();
    guardarSumasSaldos(hasta);
    guardarSumasCompras(hasta);
    bd().comando(QStringLiteral("DELETE FROM MOVINVHOY"));
    t.commit();
}

void DAO_MovInv::descartarSumasVencidas()
{
    // A sum no longer stands once its ingredient's count date or the settings that give goods
    // documents their direction changed, or a row of its own ingredient that enters it reached the
    // history after it was made (MovidosTrasCierre). The sums of the ingredients a count or a
    // correction did not touch stand, and the close builds on them. The rows added since are
    // gathered once for each table, not once for each kept sum.
    bd().comando(QStringLiteral("DELETE FROM SaldosCierre WHERE Firma <> (SELECT F.Firma FROM FirmaSaldosCierre F) "
                                "OR NOT EXISTS (SELECT 1 FROM INSUMOS I WHERE I.codigo = SaldosCierre.Codigo "
                                "AND COALESCE(I.UInvF, '2001-01-01') = SaldosCierre.UInvF) "
                                "OR Codigo IN (SELECT G.Codigo FROM SaldosCierre G JOIN MovidosTrasCierre T "
                                "ON T.Codigo = G.Codigo WHERE T.UltimoMovimiento > G.HastaId)"));
    bd().comando(QStringLiteral("DELETE FROM ComprasCierre WHERE Codigo IN (SELECT K.Codigo FROM ComprasCierre K "
                                "JOIN MovidosTrasCierre T ON T.Codigo = K.Codigo WHERE T.UltimaCompra > K.HastaId)"));
}

void DAO_MovInv::guardarSumasSaldos(qlonglong hasta)
{
    // Every sum left stands for the history as it was before the journal was appended: it takes
    // the journal's movements on top. Adding the whole history up again cost every close more as
    // it grew.
    bd().comando(QStringLiteral("UPDATE SaldosCierre SET HastaId = ?, Movimientos = Movimientos + "
                                "COALESCE((SELECT SUM(%1) FROM MOVINVHOY M WHERE M.Codigo = SaldosCierre.Codigo "
                                "AND M.Fecha > SaldosCierre.UInvF AND M.Concepto NOT IN %2), 0.0)")
                     .arg(sqlCantidadConSigno(QStringLiteral("M")), kNoSonMovimientos),
                 {hasta});
    // Any other ingredient's sum is added up from the history as it now stands.
    bd().comando(QStringLiteral(
        "INSERT INTO SaldosCierre (Codigo, Movimientos, UInvF, Firma, HastaId) "
        "SELECT S.Codigo, S.Cantidad_Movimientos, S.UINVF, (SELECT F.Firma FROM FirmaSaldosCierre F), ? "
        "FROM SaldoInsumosUltimoCierre S WHERE NOT EXISTS (SELECT 1 FROM SaldosCierre G WHERE G.Codigo = S.Codigo)"),
                 {hasta});
}

void DAO_MovInv::guardarSumasCompras(qlonglong hasta)
{
    // As with the balances: sums that stood take the journal's purchases on top, the others are
    // added up again. An ingredient never bought keeps sums of 0, so it is not added up again
    // either.
    const QString compras = QStringLiteral("M.Concepto = 'Compra' AND M.Cantidad > 0");
    bd().comando(QStringLiteral("UPDATE ComprasCierre SET HastaId = ?, "
                                "Valor = Valor + COALESCE((SELECT SUM(M.COSTO * M.Cantidad) FROM MOVINVHOY M "
                                "WHERE M.Codigo = ComprasCierre.Codigo AND %1), 0.0), "
                                "Cantidad = Cantidad + COALESCE((SELECT SUM(M.Cantidad) FROM MOVINVHOY M "
                                "WHERE M.Codigo = ComprasCierre.Codigo AND %1), 0.0)")
                     .arg(compras),
                 {hasta});
    bd().comando(QStringLiteral("INSERT INTO ComprasCierre (Codigo, Valor, Cantidad, HastaId) "
                                "SELECT I.codigo, COALESCE((SELECT SUM(M.COSTO * M.Cantidad) FROM MOVINV M "
                                "WHERE M.Codigo = I.codigo AND %1), 0.0), "
                                "COALESCE((SELECT SUM(M.Cantidad) FROM MOVINV M WHERE M.Codigo = I.codigo AND %1), 0.0), ? "
                                "FROM INSUMOS I WHERE LENGTH(I.codigo) > 4 "
                                "AND NOT EXISTS (SELECT 1 FROM ComprasCierre K WHERE K.Codigo = I.codigo)")
                     .arg(compras),
                 {hasta});
}

qlonglong DAO_MovInv::ultimoIdHistoria()
{
    return bd().Query(QStringLiteral("SELECT COALESCE(MAX(ID), 0) AS n FROM MOVINV")).Fields(0).toLongLong();
}

void DAO_MovInv::correccionCortesias()
{
    Transaccion t(bd());
    bd().comando(
        QStringLiteral("UPDATE Rvent SET Codigo = (SELECT MIN(I.codigo) FROM INSUMOS I WHERE "
                       "I.nombre = Rvent.NombreProducto) WHERE Concepto IN %1 AND EXISTS (SELECT 1 FROM "
                       "INSUMOS I WHERE I.nombre = Rvent.NombreProducto)")
            .arg(kConsumos));
    Recordset rs =
        bd().Query(QStringLiteral("SELECT * FROM Rvent WHERE Codigo IS NOT NULL AND Codigo <> '' AND "
                                  "Concepto IN %1 ORDER BY Fecha, id")
                       .arg(kConsumos));
    const QString hoy = fechaCorta(diaNegocio());
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        const QString codigo = rs.texto(QStringLiteral("Codigo"));
        const QString fecha = fechaIso(rs.Fields(QStringLiteral("Fecha")));
        const double cantidad = rs.numero(QStringLiteral("Cantidad"));

        MovimientoInventario vendido;
        vendido.Nombre = producto;
        vendido.Concepto = QStringLiteral("Producto Vendido ") + concepto;
        vendido.Detalle =
            QStringLiteral("Producto Vendido ") + fechaCorta(QDate::fromString(fecha, Qt::ISODate));
        vendido.Cantidad = cantidad;
        vendido.Codigo = codigo.toLongLong();
        RegistrarMovimiento(vendido, 5, fecha);

        const QList<LineaReceta> receta = DAO_Rzs().getRecetaFija(codigo, false);
        if (receta.first().insumo.isEmpty())
            continue;
        for (const LineaReceta& linea : receta) {
            MovimientoInventario ingrediente;
            ingrediente.Nombre = linea.insumo;
            ingrediente.Concepto = QStringLiteral("Producto Preparado ") + concepto;
            ingrediente.Detalle = QStringLiteral("Insumo de ") + producto + QLatin1Char(' ') + hoy;
            ingrediente.Cantidad = linea.cantidad * cantidad;
            ingrediente.Codigo = linea.IdInsumo;
            RegistrarMovimiento(ingrediente, 5, fecha);
        }
    }
    t.commit();
}
