#include "ordering/SeleccionCuenta.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"

#include <QLocale>

namespace SeleccionCuenta
{

QList<EstadoMesa> estadosMesas(const QStringList& captions, const QList<clsMesa>& pendientes)
{
    QList<EstadoMesa> r(captions.size(), EstadoMesa::Libre);
    for (const clsMesa& p : pendientes)
        for (int i = 0; i < captions.size(); ++i)
            if (captions[i] == p.nombre())
                r[i] = p.Impresa() ? EstadoMesa::Facturada : EstadoMesa::Abierta;
    return r;
}

QColor color(EstadoMesa estado)
{
    switch (estado) {
    case EstadoMesa::Abierta:
        return QColor(255, 0, 0);
    case EstadoMesa::Facturada:
        return QColor(255, 255, 0);
    case EstadoMesa::Libre:
        break;
    }
    return QColor(0, 255, 0);
}

namespace
{
QString cuenta(const QString& numero, int base)
{
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    return ok && n > 0 ? QString::number(base + n) : QString();
}
} // namespace

QString cuentaDeBotonMostrador(const QString& caption)
{
    static const QString prefijo = QStringLiteral("Mostrador ");
    if (!caption.startsWith(prefijo))
        return {};
    return cuentaMostrador(caption.mid(prefijo.size()));
}

QString cuentaMostrador(const QString& numero)
{
    return cuenta(numero, 1000);
}

QString cuentaDomicilio(const QString& numero)
{
    return cuenta(numero, 2000);
}

int trasladarLineas(const QList<LineaComanda>& lineas, const QString& destino, const Pregunta& preguntar)
{
    // Every quantity is asked before anything is written, so no question waits on the screen while
    // the move holds the database.
    QList<QPair<qint64, double>> aMover;
    for (const LineaComanda& l : lineas) {
        double cantidad = 1.0;
        if (l.Cantidad != 1.0) {
            const QString texto = preguntar ? preguntar(QStringLiteral("Cantidad a trasladar"),
                                                        QStringLiteral("Traslado deproducto"))
                                            : QString();
            // Read as every quantity is: "1.000" is a thousand (more than the line holds), "0,5" half.
            const NumeroTexto::ValorTecleado leida =
                NumeroTexto::leerValor(texto, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Cantidad));
            cantidad = leida.valor;
            if (!leida.valido || cantidad <= 0.0 || cantidad > l.Cantidad) {
                ModuleMsg::MensajeAdvertencia(
                    QStringLiteral("Cantidad no válida: %1 no se trasladó.").arg(l.NombreProducto));
                continue;
            }
        }
        aMover.append({l.idComanda, cantidad});
    }
    // One transaction for the whole move: a database error on any line leaves every line where it
    // was. A line the ceiling refuses is told and stays; the others still move.
    int movidas = 0;
    Transaccion tr(*ConexionBD);
    for (const auto& [idComanda, cantidad] : aMover)
        if (DAO_Comandas().TrasladarProducto(idComanda, destino, cantidad))
            ++movidas;
    tr.commit();
    return movidas;
}

} // namespace SeleccionCuenta
