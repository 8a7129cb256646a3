#include "orders/DAO_Comandas.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/ImpresionComandas.h"
#include "users/Dao_Pw.h"
#include "users/RegistroUsuario.h"

#include <QHash>
#include <cmath>
#include <functional>

namespace
{

constexpr int kTablaRemota = 23;
// How long a replay waits for another station's locks on the account before it steps back and
// waits its turn.
constexpr int kEsperaBloqueoMs = 1000;
const QString kImpresionCuenta = QStringLiteral("Impresion Cuenta");

struct LineaRemota {
    qint64 fila = 0; // inbox row id
    clsComandas linea;
    QList<qint64> acompanamientos;
    bool valida = false; // a product has the code
    int personas = 0;
};

// Removing a row claims it: when two main stations read the same row, only the one whose delete
// removed it acts on it. False when another station had already taken it.
bool quitarFila(qint64 id)
{
    return ConexionBD->comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE id = ?"), {id}) == 1;
}

// Thrown inside an account's transaction when another station took some of its rows first.
struct YaTomadas {
};

void apartarFilas(const QList<qint64>& ids, const QString& motivo)
{
    for (qint64 id : ids)
        ConexionBD->comando(QStringLiteral("UPDATE COMUNICACIONES SET Funcion = 'F' WHERE id = ?"), {id});
    ModuleMsg::MensajeAdvertencia(QStringLiteral("Un pedido remoto no se pudo registrar y quedó apartado: ") + motivo,
                                  QStringLiteral("Pedidos Remotos"));
}

// One inbox row as an order line; throws DatabaseError when the row cannot be one.
LineaRemota leerFila(const Recordset& rs)
{
    LineaRemota r;
    r.fila = rs.Fields(QStringLiteral("id")).toLongLong();
    bool ok = false;
    const qint64 idMesero = rs.texto(QStringLiteral("Campo4")).trimmed().toLongLong(&ok);
    if (!ok)
        throw DatabaseError(0, QStringLiteral("el mesero \"%1\" no es un número").arg(rs.texto(QStringLiteral("Campo4"))));
    bool okUnidades = false;
    const double unidades = std::abs(rs.texto(QStringLiteral("Campo3")).trimmed().toDouble(&okUnidades));
    if (!okUnidades)
        throw DatabaseError(0, QStringLiteral("la cantidad \"%1\" no es un número").arg(rs.texto(QStringLiteral("Campo3"))));
    const RegistroProducto p = DAO_Productos().getProducto(rs.texto(QStringLiteral("Campo2")), 0);
    r.valida = p.CodigoAB.trimmed().toDouble() != 0;
    const int personas = rs.texto(QStringLiteral("Campo7")).trimmed().toInt(&ok);
    r.personas = ok ? personas : 0;
    if (!r.valida)
        return r;
    const QString sinImpuesto = NumerosCatalogo::rechazoSinImpuesto(p);
    if (!sinImpuesto.isEmpty())
        throw DatabaseError(0, sinImpuesto);
    const RegistroUsuario mesero = Dao_Pw().getPw(static_cast<int>(idMesero));
    clsComandas& c = r.linea;
    c.setIdmesa(rs.texto(QStringLiteral("Campo1")));
    c.setCodigoAB(p.CodigoAB);
    c.setNombreProducto(p.NombreProducto);
    c.setNegocio(p.Negocio);
    c.setCantidad(-unidades);
    c.setValor(std::abs(p.PrecioUnidad) * unidades);
    c.setImpVr(std::abs(p.ImpVr) * unidades);
    c.setBImp(c.valor() - c.ImpVr());
    c.setImpX(p.NombreImpuesto);
    c.setDetalle(rs.texto(QStringLiteral("Campo6")).left(DAO_Comandas::kLargoNota).trimmed());
    c.setMesero(mesero.nombre);
    c.setNick(mesero.nick);
    c.setIdProducto(static_cast<int>(Utilidades::MinutosJornadaDbl()));
    c.setHora(Reloj::ahora().time().toString(QStringLiteral("HH:mm:ss")));
    c.setEstado(QStringLiteral("Pendiente"));
    c.setConcepto(QStringLiteral("Ventas"));
    c.setOk(QStringLiteral("0"));
    c.setDesp(QStringLiteral("X"));
    c.setDespCoc(QStringLiteral("Y"));
    for (int k = 8; k < rs.FieldCount() + 8; ++k) {
        const QString campo = QStringLiteral("Campo%1").arg(k);
        if (rs.indiceCampo(campo) < 0)
            break;
        const QString codigo = rs.texto(campo).trimmed();
        if (codigo.isEmpty())
            break;
        r.acompanamientos << codigo.toLongLong();
    }
    return r;
}

bool mismaLinea(const LineaComanda& g, const clsComandas& l)
{
    return g.CodigoTexto.trimmed() == l.CodigoAB().trimmed() && g.Detalle.trimmed() == l.Detalle();
}

// What a queued line is when the stored lines it could stand for were all taken by other rows.
constexpr int kNueva = -1;
// A copy older than the store: another station raised that line since the remote read it.
constexpr int kAtrasada = -2;

// A remote station sends the whole order of the account as it sees it, and its rows carry no line
// identity: each row is matched to a stored open line of the account, the stored line's index, or
// kNueva / kAtrasada. First by product, units and note, each stored line once; then, since a saved
// line can only be raised on the order screen (never lowered), a row with more units than an
// unmatched stored line of the same product and note is that line raised by the remote, and a row
// with fewer units is a stale copy of a line another station raised.
QList<int> asignarGuardadas(const QList<LineaRemota>& filas, const QList<LineaComanda>& guardadas)
{
    QList<int> asignadas(filas.size(), kNueva);
    QList<bool> tomada(guardadas.size(), false);
    const auto buscar = [&](int i, const std::function<bool(double guardada, double enviada)>& unidades) {
        if (!filas[i].valida || asignadas[i] != kNueva)
            return -1;
        for (int k = 0; k < guardadas.size(); ++k) {
            if (!tomada[k] && mismaLinea(guardadas[k], filas[i].linea) &&
                unidades(std::abs(guardadas[k].Cantidad), std::abs(filas[i].linea.cantidad())))
                return k;
        }
        return -1;
    };
    for (int i = 0; i < filas.size(); ++i) {
        const int k = buscar(i, [](double g, double e) { return std::abs(g - e) < 1e-9; });
        if (k >= 0) {
            asignadas[i] = k;
            tomada[k] = true;
        }
    }
    for (int i = 0; i < filas.size(); ++i) {
        if (const int k = buscar(i, [](double g, double e) { return e > g; }); k >= 0) {
            asignadas[i] = k;
            tomada[k] = true;
        } else if (const int k2 = buscar(i, [](double g, double e) { return e < g; }); k2 >= 0) {
            asignadas[i] = kAtrasada;
            tomada[k2] = true;
        }
    }
    return asignadas;
}

} // namespace

QStringList DAO_Comandas::getComandasRemotas()
{
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT * FROM COMUNICACIONES WHERE Tabla = ? AND COALESCE(Funcion, '') NOT IN ('X', 'F') ORDER BY id"),
        {kTablaRemota});
    QStringList cuentas;
    QHash<QString, QList<LineaRemota>> pedidos;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs.Fields(QStringLiteral("id")).toLongLong();
        const QString mesa = rs.texto(QStringLiteral("Campo1"));
        if (rs.texto(QStringLiteral("Funcion")) != QLatin1String("A")) {
            quitarFila(id);
            continue;
        }
        if (rs.texto(QStringLiteral("Campo2")) == kImpresionCuenta) {
            if (quitarFila(id)) {
                if (ImpresionComandas* impresion = ImpresionComandas::destino())
                    impresion->PreFactura(mesa, 0, 0, false, true, QString(), false, 0, 0);
            }
            continue;
        }
        try {
            LineaRemota r = leerFila(rs);
            if (!cuentas.contains(mesa))
                cuentas << mesa;
            pedidos[mesa] << r;
        } catch (const DatabaseError& e) {
            apartarFilas({id}, e.text());
        }
    }

    QStringList tomadas;
    for (const QString& mesa : cuentas) {
        const QList<LineaRemota>& filas = pedidos[mesa];
        QList<qint64> ids;
        for (const LineaRemota& r : filas)
            ids << r.fila;
        try {
            ConexionBD->enTransaccion([&] {
                BloqueoFilas::limitarEspera(*ConexionBD, kEsperaBloqueoMs);
                // The rows are claimed first; when another station took any of them, it saves this
                // account's order and nothing here is kept (rows queued since wait for the next poll).
                for (qint64 id : ids)
                    if (!quitarFila(id))
                        throw YaTomadas();
                // The account's open lines, locked until the commit so that the save below finds
                // them as read here.
                QList<LineaComanda> guardadas;
                QList<std::pair<double, QString>> baseYNick; // per stored line: BImp, nick
                for (Recordset g = ConexionBD->Query(
                         QStringLiteral("SELECT IdComanda, CodigoAB, Cantidad, Valor, Detalle, Detalle1, Mesero, "
                                        "nick, Negocio, BImp, ImpX, ImpVr FROM Comandas "
                                        "WHERE idMesa = ? AND Estado = 'Pendiente' ORDER BY IdComanda") +
                             BloqueoFilas::clausula(*ConexionBD),
                         {mesa});
                     !g.Eof(); g.MoveNext()) {
                    LineaComanda c;
                    c.idComanda = static_cast<int>(g.numero(QStringLiteral("IdComanda")));
                    c.CodigoTexto = g.texto(QStringLiteral("CodigoAB"));
                    c.Cantidad = g.numero(QStringLiteral("Cantidad"));
                    c.Valor = g.numero(QStringLiteral("Valor"));
                    c.Detalle = g.texto(QStringLiteral("Detalle"));
                    c.Descuento = g.texto(QStringLiteral("Detalle1"));
                    c.Mesero = g.texto(QStringLiteral("Mesero"));
                    c.Negocio = g.texto(QStringLiteral("Negocio"));
                    c.ImpX = g.texto(QStringLiteral("ImpX"));
                    c.ImpVr = g.numero(QStringLiteral("ImpVr"));
                    guardadas << c;
                    baseYNick.append({g.numero(QStringLiteral("BImp")), g.texto(QStringLiteral("nick"))});
                }
                const QList<int> asignadas = asignarGuardadas(filas, guardadas);
                // The stored lines the remote order stands for are the ones it "loaded"; every other
                // open line of the account (another station's, or one changed since) stays as stored.
                QList<LineaComanda> cargadas{LineaComanda()};
                QList<clsComandas> pedido;
                QList<clsAcompanamientos> acompanamientos;
                int personas = 0;
                for (int i = 0; i < filas.size(); ++i) {
                    const LineaRemota& r = filas[i];
                    if (personas == 0)
                        personas = r.personas;
                    if (!r.valida || asignadas[i] == kAtrasada)
                        continue;
                    clsComandas l = r.linea;
                    if (asignadas[i] >= 0) {
                        // A stored line keeps what stations gave it (waiter, discount); one the remote
                        // did not raise keeps its price and tax as well.
                        const LineaComanda& g = guardadas[asignadas[i]];
                        l.setId(g.idComanda);
                        l.setMesero(g.Mesero);
                        l.setNick(baseYNick[asignadas[i]].second);
                        bool numerico = false;
                        const double descuento = g.Descuento.trimmed().toDouble(&numerico);
                        l.setDescuento(numerico ? descuento : 0.0);
                        if (std::abs(g.Cantidad - l.cantidad()) < 1e-9) {
                            l.setValor(g.Valor);
                            l.setBImp(baseYNick[asignadas[i]].first);
                            l.setImpVr(g.ImpVr);
                            l.setImpX(g.ImpX);
                            l.setNegocio(g.Negocio);
                        }
                        cargadas << g;
                    } else {
                        l.setIdComandServer(static_cast<qint32>(pedido.size()) + 1);
                        for (qint64 codigo : r.acompanamientos) {
                            clsAcompanamientos a;
                            a.setCodigoAcompanamiento(codigo);
                            a.setCodigoProducto(l.CodigoAB().toLongLong());
                            a.setCantidad(1);
                            a.setFila(l.idComandServer());
                            acompanamientos << a;
                        }
                    }
                    pedido << l;
                }
                if (!pedido.isEmpty())
                    setCuentaMesa(pedido, mesa, acompanamientos, 0, personas, 0, true, &cargadas);
            });
            tomadas << mesa;
        } catch (const YaTomadas&) {
            continue;
        } catch (const FechaTrabajoCambiada&) {
            // Another station closed the day: nothing was kept and the rows are back in the inbox;
            // the next poll replays them on the new business date this station now holds.
            continue;
        } catch (const DatabaseError& e) {
            // Busy for the whole wait (another station's day close, say): nothing was kept and the
            // rows are back in the inbox for the next poll; only a row that cannot be saved is set aside.
            if (e.esOcupada())
                continue;
            apartarFilas(ids, e.text());
            tomadas << mesa;
        }
    }
    return tomadas;
}
