#include "orders/EliminacionComandas.h"

#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "orders/ImpresionComandas.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <optional>

namespace EliminacionComandas
{

namespace
{

constexpr int kTablaComandas = 6;
constexpr int kTablaAcompanamientos = 10;
const QString kDestinoCentral = QStringLiteral("000000000000000");

// What the void voucher of a deleted line prints.
struct LineaBorrada {
    double cantidad = 0;
    QString producto;
    QString mesa;
    QString mesero;
    QString hora;
    QString area;
};

// Thrown inside the transaction when the line was not there to delete: undoes the log and outbox rows.
struct SinBorrar {
};

// Deletes the line while `condicion` (a fixed SQL condition on Comandas) holds, on the account given
// (empty: any), with its log, outbox and e-mail rows, in one transaction; nothing when it no longer holds.
std::optional<LineaBorrada> eliminar(qint64 idComanda, const QString& condicion, const QString& idMesa,
                                     bool conClaveMesero = false)
{
    std::optional<LineaBorrada> borrada;
    try {
        ConexionBD->enTransaccion([&] {
            borrada.reset();
            Recordset fila = ConexionBD->Query(
                QStringLiteral("SELECT * FROM Comandas WHERE IdComanda = ? AND ") + condicion, {idComanda});
            if (fila.Eof())
                return;
            LineaBorrada l;
            l.mesa = fila.texto(QStringLiteral("idMesa"));
            if (!idMesa.isNull() && l.mesa != idMesa)
                return;
            l.producto = fila.texto(QStringLiteral("NombreProducto"));
            l.cantidad = fila.numero(QStringLiteral("Cantidad"));
            l.hora = fila.texto(QStringLiteral("Hora"));
            l.mesero = fila.texto(QStringLiteral("Mesero"));
            l.area = fila.texto(QStringLiteral("Negocio"));
            const double valor = fila.numero(QStringLiteral("Valor"));
            const QString factura = fila.texto(QStringLiteral("idFactura"));
            DAO_Correcciones().EliminacionComanda(idComanda, l.mesa, l.producto, l.cantidad, valor, l.hora,
                                                  l.mesero, factura, conClaveMesero);
            DAO_Comunicaciones cola;
            for (Recordset a = DAO_Acompanamientos().getAcompanamientosRs(idComanda); !a.Eof(); a.MoveNext())
                cola.setComunicacion(a, kTablaAcompanamientos, QStringLiteral("E"), kDestinoCentral);
            cola.setComunicacion(fila, kTablaComandas, QStringLiteral("E"), kDestinoCentral);
            if (EmailCorreccionComandas)
                cola.setEmail(kTablaComandas,
                              {QStringLiteral("Correccion Comanda"), l.mesa, l.producto, l.cantidad, valor,
                               l.hora, l.mesero, factura, UsuarioActual.nombre()});
            // The condition again: another station may have settled or finished the line since it was read.
            if (ConexionBD->comando(QStringLiteral("DELETE FROM Comandas WHERE IdComanda = ? AND ") +
                                        condicion,
                                    {idComanda}) != 1)
                throw SinBorrar();
            borrada = l;
        });
    } catch (const SinBorrar&) {
        borrada.reset();
    }
    return borrada;
}

} // namespace

bool EliminarComanda(qint64 idComanda, const QString& idMesa, bool conClaveMesero)
{
    return eliminar(idComanda, QStringLiteral("Estado = 'Pendiente'"), idMesa, conClaveMesero).has_value();
}

bool EliminarComandaMarcada(qint64 idComanda)
{
    const std::optional<LineaBorrada> l = eliminar(idComanda, QStringLiteral("ImprM = 'E'"), QString());
    if (!l)
        return false;
    // After the commit: a voucher is never printed for a deletion that was undone.
    if (ValeAnulacionComandas) {
        if (ImpresionComandas* impresion = ImpresionComandas::destino())
            impresion->valeAnulacion(l->cantidad, l->producto, l->mesa, l->mesero, l->hora, l->area);
    }
    return true;
}

int EliminarMarcadas(const QList<LineaMarcada>& lineas)
{
    // The marks, the vouchers' reading and the deletions are one transaction, and the vouchers
    // print only once it has committed: a deletion the database refuses leaves no mark behind
    // (the tablet relay would finish every marked line later) and prints nothing.
    QList<std::function<void()>> vales;
    int borradas = 0;
    Transaccion tr(*ConexionBD);
    if (ValeAnulacionComandas) {
        QStringList cuentas;
        for (const LineaMarcada& l : lineas) {
            // Only a line still pending on the account it was chosen on: one settled or moved
            // meanwhile is not deleted below, and must not keep a mark.
            ConexionBD->comando(QStringLiteral("UPDATE Comandas SET ImprM = 'E' WHERE IdComanda = ? AND idMesa = ? "
                                               "AND Estado = 'Pendiente'"),
                                {l.idComanda, l.idMesa});
            if (!cuentas.contains(l.idMesa))
                cuentas << l.idMesa;
        }
        if (ImpresionComandas* impresion = ImpresionComandas::destino())
            for (const QString& cuenta : cuentas)
                vales << impresion->EliminaComandaFactura(cuenta, QString(), 0, false);
    }
    // A line no longer pending is skipped alone; a database error on any line leaves every line
    // with its account.
    for (const LineaMarcada& l : lineas)
        borradas += EliminarComanda(l.idComanda, l.idMesa) ? 1 : 0;
    tr.commit();
    for (const auto& vale : vales)
        vale();
    return borradas;
}

} // namespace EliminacionComandas
