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

namespace EliminacionComandas
{

namespace
{

constexpr int kTablaComandas = 6;
constexpr int kTablaAcompanamientos = 10;
const QString kDestinoCentral = QStringLiteral("000000000000000");

} // namespace

bool EliminarComanda(qint64 idComanda, const QString& idMesa)
{
    bool borrada = false;
    ConexionBD->enTransaccion([&] {
        borrada = false;
        Recordset fila = ConexionBD->Query(
            QStringLiteral("SELECT * FROM Comandas WHERE IdComanda = ? AND Estado = 'Pendiente'"), {idComanda});
        if (fila.Eof())
            return;
        const QString mesa = fila.texto(QStringLiteral("idMesa"));
        if (!idMesa.isNull() && mesa != idMesa)
            return;
        const QString producto = fila.texto(QStringLiteral("NombreProducto"));
        const double cantidad = fila.numero(QStringLiteral("Cantidad"));
        const double valor = fila.numero(QStringLiteral("Valor"));
        const QString hora = fila.texto(QStringLiteral("Hora"));
        const QString mesero = fila.texto(QStringLiteral("Mesero"));
        const QString factura = fila.texto(QStringLiteral("idFactura"));
        DAO_Correcciones().EliminacionComanda(idComanda, mesa, producto, cantidad, valor, hora, mesero, factura);
        DAO_Comunicaciones cola;
        for (Recordset a = DAO_Acompanamientos().getAcompanamientosRs(idComanda); !a.Eof(); a.MoveNext())
            cola.setComunicacion(a, kTablaAcompanamientos, QStringLiteral("E"), kDestinoCentral);
        cola.setComunicacion(fila, kTablaComandas, QStringLiteral("E"), kDestinoCentral);
        if (EmailCorreccionComandas)
            cola.setEmail(kTablaComandas, {QStringLiteral("Correccion Comanda"), mesa, producto, cantidad, valor, hora,
                                           mesero, factura, UsuarioActual.nombre()});
        // Only a row still pending goes: another station may have settled it since it was read.
        borrada = ConexionBD->comando(QStringLiteral("DELETE FROM Comandas WHERE IdComanda = ? AND Estado = 'Pendiente'"),
                                      {idComanda}) == 1;
    });
    return borrada;
}

int EliminarMarcadas(const QList<LineaMarcada>& lineas)
{
    if (ValeAnulacionComandas) {
        QStringList cuentas;
        for (const LineaMarcada& l : lineas) {
            DAO_Comandas().setMarcaParaEliminar(l.idComanda);
            if (!cuentas.contains(l.idMesa))
                cuentas << l.idMesa;
        }
        if (ImpresionComandas* impresion = ImpresionComandas::destino())
            for (const QString& cuenta : cuentas)
                impresion->EliminaComandaFactura(cuenta, QString(), 0, false);
    }
    int borradas = 0;
    for (const LineaMarcada& l : lineas)
        borradas += EliminarComanda(l.idComanda, l.idMesa) ? 1 : 0;
    return borradas;
}

} // namespace EliminacionComandas
