/*
 * Reads a remission's lines from the order store, reduces them to name, quantity and value, adds
 * them up and checks the reversal permission.
 */
#include "inventory/panel/documentos/RemisionesVenta.h"

#include "orders/DAO_Comandas.h"
#include "users/clsUsuario.h"

namespace RemisionesVenta
{

QList<Linea> detalle(qint64 numero)
{
    QList<Linea> r;
    for (const LineaComanda& l : DAO_Comandas().getLineasRemision(QString(), numero)) {
        if (l.NombreProducto.isEmpty())
            continue;
        r.append({l.NombreProducto, l.Cantidad, l.Valor});
    }
    return r;
}

double total(const QList<Linea>& lineas)
{
    double suma = 0.0;
    // Values are added without multiplying by quantity: 5000 and 3000 give 8000.
    for (const Linea& l : lineas)
        suma += l.valor;
    return suma;
}

bool puedeReversar()
{
    return UsuarioActual.FuncionActiva(QStringLiteral("Reversar Facturas"));
}

} // namespace RemisionesVenta
