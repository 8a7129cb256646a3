/*
 * Writes an order as rows of Comandas with Concepto "Remision", reads such rows back as an
 * account, and turns them into sales. setRemision does its deletes and inserts in one transaction
 * and only after the commit hands the new account id and side dishes to the caller and prints.
 * getCuentaRemision puts the lines of getLineasRemision together with the times, the client and
 * the totals of the account. The idFactura column holds the remission number and ties the methods
 * together.
 */
#include "orders/DAO_Comandas.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "inventory/DAO_MovInv.h"
#include "orders/DocumentoServidor.h"
#include "orders/ImpresionComandas.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

// Remissions: delivery notes kept as open rows of the day table with Concepto "Remision", saved
// under a counter account of their own and numbered from the settings series "Numero de Remision".

int DAO_Comandas::setRemision(QString& idMesa, const QList<clsComandas>& pedido,
                              QList<clsAcompanamientos>& acompanamientos, qint64 idTercero, int personas,
                              qint64 idRecomendador, bool /*remoto*/)
{
    // An empty order leaves before the transaction, so it uses up no number of the series.
    if (pedido.isEmpty())
        return 0;
    DAO_Terceros terceros;
    const DatosTercero recomendador = terceros.getTercero(static_cast<int>(idRecomendador));
    const DatosTercero cliente = terceros.getTercero(static_cast<int>(idTercero));

    // The side dishes are worked on in a copy. The caller's list is replaced only after the
    // commit, so a failed save or the early return below leaves it as it was.
    QList<clsAcompanamientos> trabajo = acompanamientos;
    QString cuenta;
    {
        Transaccion tr(*ConexionBD);
        // A remission saved again keeps its number; the series still moves on once per save.
        qint64 numero = getFacturaMesa(idMesa).toLongLong();
        const qint64 tomado = DAO_MovInv().TomarNumeroRemision();
        // With 41 found on the account and 58 taken from the series, the old lines go and the new
        // ones are saved under 41, and 58 stays unused. With 0 found, the lines are saved under
        // 58.
        if (numero != 0) {
            QList<qint64> anteriores;
            // The ids are gathered first, so the delete starts when the read has ended. Number and
            // account must both match; rows with the same number under another account stay.
            for (Recordset rs = ConexionBD->Query(
                     QStringLiteral("SELECT IdComanda FROM Comandas WHERE idFactura = ? AND idMesa = ? "
                                    "ORDER BY IdComanda"),
                     {numero, idMesa});
                 !rs.Eof(); rs.MoveNext())
                anteriores << static_cast<qint64>(rs.Fields(0).toDouble());
            EliminarLineas(anteriores);
        } else {
            numero = tomado;
        }
        // A remission saved again also moves to the account returned here. The id the caller came
        // with serves only to find the old rows.
        cuenta = getMesaMostradorSiguiente();
        if (cuenta.isEmpty())
            return 0; // the user was told; nothing is written

        double total = 0.0;
        QStringList productos;
        for (int i = 0; i < pedido.size(); ++i) {
            const clsComandas& l = pedido[i];
            // The head count goes on the first line alone, so a sum over the lines counts the
            // guests once: 4 people on 3 lines give 4, not 12.
            const QString personasLinea = i == 0 && personas > 0 ? QString::number(personas) : QString();
            // The id of the new row ties the side dishes to their line, so the insert has to come
            // first.
            const qint64 id = insertarLineaNueva(l, cuenta, QStringLiteral("Remision"), numero, idTercero,
                                                 personasLinea, idRecomendador);
            total += l.valor();
            productos << l.NombreProducto();
            registrarAcompanamientosLinea(trabajo, l, id);
        }
        insertarDocumentoServidor(recomendador, SitioRecepcionRemision, cliente.nombre,
                                  QStringLiteral("RM ") + QString::number(numero), total, productos);
        tr.commit();
    }
    acompanamientos = trabajo;
    idMesa = cuenta;
    // Printing waits for the commit, so no paper shows a remission that was not kept. Without a
    // print target the save still stands.
    if (ImpresionComandas* impresion = ImpresionComandas::destino())
        impresion->FacturaRemision(idMesa, 0.0, idTercero, false, true, QString(), false, 0, 0);
    return 0;
}

// Finds the lines by number alone and merges rows with the same product, tax and category: -1 and
// -2 units of one product come back as one line of -3. The list starts with a blank entry, so an
// unknown number gives a list of one and real lines count from 1.
QList<LineaComanda> DAO_Comandas::getLineasRemision(const QString& /*idMesa*/, qint64 numero)
{
    QList<LineaComanda> lineas{LineaComanda()};
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral(
                 "SELECT C.ImpX AS impx, SUM(C.ImpVr) AS impvr, P.CodigoAB AS codigoab, SUM(C.Cantidad) AS "
                 "CANT, "
                 "SUM(C.Valor) AS VAL, C.NombreProducto AS nombreproducto, MAX(C.IdComanda) AS id, "
                 "MAX(C.Hora) AS HR, P.Categoria AS categoria FROM Comandas C INNER JOIN PRODUCTOS P "
                 "ON P.CodigoAB = C.CodigoAB WHERE C.idFactura = ? AND C.Concepto = 'Remision' "
                 "GROUP BY C.NombreProducto, P.CodigoAB, C.ImpX, P.Categoria ORDER BY id"),
             {numero});
         !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.idComanda = static_cast<int>(rs.numero(QStringLiteral("id")));
        // Rounding to four decimals removes the noise of adding doubles: 0.1 + 0.2 comes back as
        // 0.3.
        l.Cantidad = std::round(rs.numero(QStringLiteral("CANT")) * 10000.0) / 10000.0;
        l.Valor = rs.numero(QStringLiteral("VAL"));
        l.NombreProducto = rs.texto(QStringLiteral("nombreproducto"));
        l.CodigoTexto = rs.texto(QStringLiteral("codigoab"));
        // A code that is not a number gives 0 here; CodigoTexto keeps it as stored.
        l.CodigoAB = l.CodigoTexto.toLongLong();
        const QString impx = rs.texto(QStringLiteral("impx"));
        // A tax name of one character counts as no tax, the same limit getImpuestosVentas sets
        // with LENGTH(ImpX) > 1.
        l.ImpX = impx.size() > 1 ? impx : QString();
        l.ImpVr = rs.numero(QStringLiteral("impvr"));
        l.Descuento = QStringLiteral("0");
        l.Hora = rs.texto(QStringLiteral("HR"));
        l.Categoria = rs.texto(QStringLiteral("categoria"));
        lineas.append(l);
    }
    return lineas;
}

void DAO_Comandas::getCuentaRemision(qint64& numero, QString& idMesa, DatosCuenta& cuenta)
{
    // The account is built in a local and copied out at the end, so an exception from one of the
    // reads leaves the caller's cuenta unchanged.
    DatosCuenta c = cuentaVacia(numero, idMesa);
    c.Lineas = getLineasRemision(idMesa, numero);
    // Entry 0 is the blank one, so the sum starts at 1.
    for (int i = 1; i < c.Lineas.size(); ++i)
        c.SubTotal += c.Lineas[i].Valor;
    c.Pagos.clear();
    c.Permanencia = static_cast<qint16>(getTiempoPermanencia(idMesa, numero));
    c.Fecha = getFechaCuenta(numero, idMesa);
    c.Hora = getUltimaHora(numero, idMesa);
    DAO_Terceros terceros;
    c.Cliente = terceros.getTercero(getClienteCuenta(numero, idMesa));
    c.Recomendador = terceros.getTercero(getRecomendadorCuenta(numero, idMesa));
    // As for an invoice: only a delivery has a delivery detail.
    if (Utilidades::TipoMesa(idMesa) == 2)
        c.DetalleDomicilio = getDetalleDomicilio(idMesa);
    cuenta = c;
}

// Only Concepto changes; number, account and amounts stay. From then on the rows count in the
// totals that ask for "Ventas", and getLineasRemision no longer finds them. A second call matches
// no rows.
void DAO_Comandas::reversarRemision(qint64 numero)
{
    ConexionBD->comando(
        QStringLiteral(
            "UPDATE Comandas SET Concepto = 'Ventas' WHERE idFactura = ? AND Concepto = 'Remision'"),
        {numero});
}

// setRemision takes its number itself and does not come through here.
void DAO_Comandas::incrementarNumeroRemision()
{
    DAO_MovInv().SecuenciaNumeroRemision();
}
