#include "PruebaPedidos.h"

#include "closing/CierreDiario.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/EsquemaBD.h"
#include "invoices/ReversionFactura.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"
#include "purchases/DAO_ComanCyG.h"
#include "support/ProcesoEstacion.h"
#include "ui/touch/AvisoEspera.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>
#include <QThread>

#include <cstdio>
#include <memory>

// Two stations are two processes on one database: the test binary starts itself again as a
// station that takes commands on its standard input, one per line, and answers on its standard
// output. A station can be stopped at a pause point between a read and the write that depends on
// it, holding what it locked, until the test lets it go on.

namespace
{

const char* const kDestino = "BRIVANTA_ESTACION_MESA";

// ---- the station ----

struct Estacion {
    QList<LineaComanda> cargadas;
    QList<clsComandas> pedido;
};

using ProcesoEstacion::leerOrden;
using ProcesoEstacion::responder;

clsComandas lineaNueva(const QString& codigo, const QString& nombre, double unidades, double valor)
{
    clsComandas l;
    l.setCodigoAB(codigo);
    l.setNombreProducto(nombre);
    l.setCantidad(-unidades);
    l.setValor(valor);
    l.setMesero(QStringLiteral("LUIS"));
    return l;
}

// Runs one command; what it answers ends with a line starting "HECHO".
void ejecutar(Estacion& e, const QStringList& orden, MessageRecorder& mensajes)
{
    const QString verbo = orden.value(0);
    mensajes.mensajes.clear();
    try {
        if (verbo == QLatin1String("cargar")) {
            // As the order screen loads a table.
            e.cargadas = DAO_Comandas().getLineasPendientes(orden[1]);
            e.pedido.clear();
            for (int i = 1; i < e.cargadas.size(); ++i) {
                const LineaComanda& c = e.cargadas[i];
                clsComandas l = lineaNueva(c.CodigoTexto, c.NombreProducto, -c.Cantidad, c.Valor);
                l.setId(c.idComanda);
                l.setDetalle(c.Detalle);
                e.pedido << l;
            }
        } else if (verbo == QLatin1String("abrir")) {
            // As the order screen opens a table: the discount and the amount it shows.
            PedidoModelo pedido;
            pedido.setMesa(orden[1]);
            pedido.CargarCuentaMesa();
            responder(QStringLiteral("DESCUENTO %1 CUENTA %2")
                          .arg(pedido.porcentajeDescuento())
                          .arg(pedido.totales().valorCuenta, 0, 'f', 0));
        } else if (verbo == QLatin1String("agregar")) {
            e.pedido << lineaNueva(orden[1], orden[2], orden[3].toDouble(), orden[4].toDouble());
        } else if (verbo == QLatin1String("cantidad")) {
            for (clsComandas& l : e.pedido)
                if (l.NombreProducto() == orden[1]) {
                    const double unidades = orden[2].toDouble();
                    l.setValor(l.valor() / -l.cantidad() * unidades);
                    l.setCantidad(-unidades);
                }
        } else if (verbo == QLatin1String("eliminar")) {
            // A correction removes a stored line.
            DAO_Comandas().EliminarLineas({ConexionBD->Query(QStringLiteral(
                                               "SELECT IdComanda FROM Comandas WHERE NombreProducto = ? AND "
                                               "Estado = 'Pendiente'"),
                                                             {orden[1]})
                                               .Fields(0)
                                               .toLongLong()});
        } else if (verbo == QLatin1String("grabar")) {
            QList<clsAcompanamientos> acompanamientos;
            DAO_Comandas().setCuentaMesa(e.pedido, orden[1], acompanamientos, 0, 0, 0, true, &e.cargadas);
        } else if (verbo == QLatin1String("cobrar")) {
            // As the payment panel settles the account it holds: cash for the whole amount.
            const EsperaOcupada::Motivo motivo(QStringLiteral("cobrar la mesa ") + orden[1]);
            QList<clsAcompanamientos> acompanamientos;
            DAO_Comandas dao;
            dao.setCuentaMesa(e.pedido, orden[1], acompanamientos, 0, 0, 0, true, &e.cargadas);
            qint64 numero = 0;
            QString mesa = orden[1];
            DatosCuenta c = dao.getCuenta(numero, mesa, 0);
            PagoCuenta p;
            p.Etiqueta = QStringLiteral("Efectivo");
            p.Valor = c.Total;
            c.Pagos = {p};
            responder(QStringLiteral("FACTURA %1").arg(dao.CancelarCuenta(c, &e.cargadas)));
        } else if (verbo == QLatin1String("reversar")) {
            ReversionFactura r(orden[1].toLongLong(), orden[2], 0);
            responder(r.reversar(QString()) ? QStringLiteral("REVERSADA")
                                            : (r.yaReversada() ? QStringLiteral("YA REVERSADA")
                                                               : QStringLiteral("MESA ACTIVA")));
        } else if (verbo == QLatin1String("cerrar")) {
            // The day close, "final" or partial, without printouts.
            const CierreDiario::Resultado r =
                CierreDiario(orden[1] == QLatin1String("final"), [](int) {}, CierreDiario::Impresion{}).ejecutar();
            responder(r.exito ? QStringLiteral("CERRADO") : QStringLiteral("FALLO ") + r.error);
        } else if (verbo == QLatin1String("avisos")) {
            // The program's wait notice on a window of its own: each time it changes the station tells
            // whether the pointer is the wait cursor ("RELOJ") and what the notice line reads ("AVISO
            // ..."); "MOSTRADO" follows a shown one.
            static QWidget ventana;
            ventana.resize(800, 600);
            ventana.show();
            EsperaOcupada::vincularAviso([](const QString& t) {
                AvisoEspera::mostrar(t);
                const QCursor* cursor = QGuiApplication::overrideCursor();
                if (cursor && cursor->shape() == Qt::WaitCursor)
                    responder(QStringLiteral("RELOJ"));
                responder(QStringLiteral("AVISO ") + (AvisoEspera::linea() ? AvisoEspera::linea()->text() : QString()));
                if (!t.isEmpty())
                    responder(QStringLiteral("MOSTRADO"));
            });
        } else if (verbo == QLatin1String("pausa") && orden.value(1) == QLatin1String("cierre")) {
            // Inside the close's transaction, once it holds the day locked and took its snapshot.
            CierreDiario::setFallaPrueba([hecha = std::make_shared<bool>(false)](int paso) {
                if (paso != 5 || *hecha)
                    return;
                *hecha = true;
                responder(QStringLiteral("EN PAUSA"));
                ProcesoEstacion::esperarSigue();
            });
        } else if (verbo == QLatin1String("pausa")) {
            // Stops at the named point: until told "sigue", or for the milliseconds given.
            const QString punto = orden[1];
            const int ms = orden.value(2).toInt();
            DAO_Comandas::puntoDePrueba = [punto, ms](const char* nombre) {
                if (punto != QLatin1String(nombre))
                    return;
                responder(QStringLiteral("EN PAUSA"));
                if (ms > 0)
                    QThread::msleep(static_cast<unsigned long>(ms));
                else
                    ProcesoEstacion::esperarSigue();
                DAO_Comandas::puntoDePrueba = nullptr; // once
            };
        }
    } catch (const CuentaModificada& x) {
        responder(QStringLiteral("MODIFICADA %1").arg(x.factura()));
        mensajes.MensajeAdvertencia(x.text(), QString());
    } catch (const FechaTrabajoCambiada& x) {
        // As the payment panel tells it: nothing was written, the work starts again.
        mensajes.MensajeAdvertencia(x.text(), QString());
    } catch (const DatabaseError& x) {
        responder(QStringLiteral("FALLO ") + x.text());
    }
    for (const auto& m : mensajes.mensajes)
        responder(QStringLiteral("MENSAJE ") + QString(m.texto).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    responder(QStringLiteral("HECHO"));
}

// The station process. Skipped in an ordinary run.
TEST(EstacionDeMesa, Atiende)
{
    const QString destino = qEnvironmentVariable(kDestino);
    if (destino.isEmpty())
        GTEST_SKIP();
    RestablecerVariablesGlobales();
    ClaveCliente = QStringLiteral("C");
    CodigoSucursal = QStringLiteral("S");
    FechaSistema = QStringLiteral("2025-03-07");
    FechaSistemaDia = QDate(2025, 3, 7);
    Regimen = QStringLiteral("Simplificado");
    UsuarioActual = clsUsuario();
    UsuarioActual.setNombre(QStringLiteral("ANA CAJERA"));
    MessageRecorder mensajes;
    auto conexion = EsquemaBD::abrir(destino, false);
    ConexionBD = conexion.get();
    Estacion e;
    responder(QStringLiteral("LISTA"));
    for (QString orden = leerOrden(); orden != QLatin1String("fin"); orden = leerOrden())
        ejecutar(e, orden.split(QLatin1Char(' '), Qt::SkipEmptyParts), mensajes);
    ConexionBD = nullptr;
    RestablecerVariablesGlobales();
}

// ---- the test's side ----

// One table station process.
class EstacionMesa : public Proceso
{
public:
    explicit EstacionMesa(const QString& destino)
        : Proceso(destino, kDestino, QStringLiteral("EstacionDeMesa.*"))
    {
    }
};

qint64 facturaDe(const QStringList& respuesta)
{
    for (const QString& l : respuesta)
        if (l.startsWith(QLatin1String("FACTURA ")))
            return l.mid(8).toLongLong();
    return -1;
}

class EstacionesMesa : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        Regimen = QStringLiteral("Simplificado");
        for (const auto& [codigo, nombre] :
             {std::pair{"101", "SOPA"}, {"102", "CERVEZA"}, {"103", "JUGO"}, {"104", "POSTRE"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                           "VALUES (?, ?, 'PLATOS', 0)",
                           {codigo, nombre});
        linea("7", "SOPA", 1, 12500, 0, "Pendiente", "101");
        linea("7", "CERVEZA", 1, 6000, 0, "Pendiente", "102");
    }
    QStringList abiertas(const QString& mesa = "7")
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT NombreProducto, Cantidad FROM Comandas WHERE idMesa = ? AND "
                                         "Estado = 'Pendiente' ORDER BY IdComanda",
                                         {mesa});
             !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2").arg(rs.texto("NombreProducto")).arg(-rs.numero("Cantidad"));
        return r;
    }
    double recibido()
    {
        return -valor("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Concepto = 'Caja Recibido'").toDouble();
    }
    double facturado()
    {
        return valor("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Concepto = 'Ventas' AND Estado = "
                     "'Cancelado'")
            .toDouble();
    }
};

// Both stations settle table 7 while one of them is held between its read and its write, in the
// save or in the settlement: one invoice, holding every line and the money once; the other
// station is told which invoice settled the table, never to settle it again.
TEST_P(EstacionesMesa, ATableSettledByTwoStationsGivesOneInvoice)
{
    for (const char* punto : {"grabar", "cancelar"}) {
        SCOPED_TRACE(punto);
        conn().comando("DELETE FROM Comandas WHERE idMesa = '7'");
        linea("7", "SOPA", 1, 12500, 0, "Pendiente", "101");
        linea("7", "CERVEZA", 1, 6000, 0, "Pendiente", "102");
        const double antes = recibido();
        EstacionMesa a(bd().destino());
        EstacionMesa b(bd().destino());
        a.orden("cargar 7");
        b.orden("cargar 7");
        b.orden(QStringLiteral("pausa ") + punto);
        b.enviar("cobrar 7");
        b.esperar("EN PAUSA");
        a.enviar("cobrar 7");
        EXPECT_TRUE(a.callada(400)); // A waits behind B's locks
        b.enviar("sigue");
        const QStringList deB = b.esperar("HECHO");
        const QStringList deA = a.esperar("HECHO");
        const qint64 fa = facturaDe(deA);
        const qint64 fb = facturaDe(deB);
        ASSERT_TRUE((fa > 0) != (fb > 0)) << deA.join('|').toStdString() << " / " << deB.join('|').toStdString();
        const qint64 factura = std::max(fa, fb);
        const QStringList& perdedora = fa > 0 ? deB : deA;
        const QString aviso = perdedora.filter("MENSAJE").join('|');
        EXPECT_TRUE(aviso.contains(QStringLiteral("factura N° %1").arg(factura))) << aviso.toStdString();
        EXPECT_FALSE(aviso.contains("volver a cancelarla")) << aviso.toStdString();
        EXPECT_EQ(perdedora.filter("MENSAJE").size(), 1) << aviso.toStdString();
        EXPECT_EQ(cuenta("SELECT COUNT(DISTINCT idFactura) FROM Comandas WHERE idMesa = '7'"), 1);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '7' AND Estado = 'Cancelado' AND "
                         "Concepto = 'Ventas' AND idFactura = ?",
                         {factura}),
                  2);
        EXPECT_TRUE(abiertas().isEmpty());
        EXPECT_DOUBLE_EQ(recibido() - antes, 18500);
    }
}

// A loaded table 7 (SOPA, CERVEZA); station B changes it and saves; then A, still holding what it
// loaded, adds POSTRE and saves. A line B added stays; a line B changed or removed is not written
// over: A's save writes nothing and A is told, with the exact text, that the table was reloaded.
TEST_P(EstacionesMesa, ASaveKeepsWhatAnotherStationDidSinceTheTableWasLoaded)
{
    const struct {
        const char* nombre;
        QStringList deB;
        bool aGraba;
        QStringList quedan;
    } casos[] = {
        {"agrega", {"agregar 103 JUGO 2 10400", "grabar 7"}, true, {"SOPA 1", "CERVEZA 1", "JUGO 2", "POSTRE 1"}},
        {"sube", {"cantidad CERVEZA 3", "grabar 7"}, false, {"SOPA 1", "CERVEZA 3"}},
        {"borra", {"eliminar CERVEZA"}, false, {"SOPA 1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        conn().comando("DELETE FROM Comandas WHERE idMesa = '7'");
        linea("7", "SOPA", 1, 12500, 0, "Pendiente", "101");
        linea("7", "CERVEZA", 1, 6000, 0, "Pendiente", "102");
        EstacionMesa a(bd().destino());
        a.orden("cargar 7");
        {
            EstacionMesa b(bd().destino());
            b.orden("cargar 7");
            for (const QString& o : c.deB)
                EXPECT_TRUE(b.orden(o).isEmpty()) << o.toStdString();
        }
        a.orden("agregar 104 POSTRE 1 7000");
        const QStringList respuesta = a.orden("grabar 7");
        EXPECT_EQ(abiertas(), c.quedan);
        if (c.aGraba) {
            EXPECT_TRUE(respuesta.isEmpty()) << respuesta.join('|').toStdString();
        } else {
            EXPECT_EQ(respuesta, QStringList({"MODIFICADA 0", "MENSAJE La mesa fue modificada en otra estación; "
                                                              "se cargaron los cambios"}));
        }
    }
}

// Two stations add to table 9, empty when both loaded it, each held after it measured the account
// until the other has saved: no row was there to lock, yet the later save sees the first one's line
// and refuses a sum above the ceiling, writing nothing.
TEST_P(EstacionesMesa, TwoStationsSavingOneTableStayUnderTheCeiling)
{
    EstacionMesa a(bd().destino());
    EstacionMesa b(bd().destino());
    a.orden("cargar 9");
    b.orden("cargar 9");
    b.orden("pausa tope");
    b.orden("agregar 104 POSTRE 1 6000000000");
    b.enviar("grabar 9");
    b.esperar("EN PAUSA");
    a.orden("agregar 103 JUGO 1 6000000000");
    a.enviar("grabar 9");
    EXPECT_TRUE(a.callada(400)); // A waits for the account's turn
    b.enviar("sigue");
    EXPECT_EQ(b.esperar("HECHO"), QStringList());
    EXPECT_EQ(a.esperar("HECHO"),
              QStringList{QString::fromUtf8("FALLO El valor supera el máximo permitido (10.000.000.000)")});
    EXPECT_EQ(abiertas("9"), QStringList{"POSTRE 1"});
}

// A discount given at this station is the other station's too: it opens the table with it, adds
// and saves a line under it, and settles the account with it, for the invoice to record it.
TEST_P(EstacionesMesa, ADiscountGivenAtOneStationIsOnTheOthers)
{
    PedidoModelo pedido;
    DialogosPedidoFalsos dialogos;
    ComandosCuenta comandos(pedido, dialogos);
    pedido.setMesa("7");
    pedido.CargarCuentaMesa();
    dialogos.eleccionDescuento = DialogosPedido::Descuento{20, 0};
    ASSERT_TRUE(comandos.AplicarDescuento());
    ASSERT_EQ(pedido.totales().valorCuenta, 14800);

    EstacionMesa b(bd().destino());
    EXPECT_EQ(b.orden("abrir 7"), QStringList{"DESCUENTO 20 CUENTA 14800"});
    b.orden("cargar 7");
    b.orden("agregar 103 JUGO 1 5000");
    b.orden("grabar 7");
    pedido.CargarCuentaMesa();
    EXPECT_DOUBLE_EQ(pedido.porcentajeDescuento(), 20);
    EXPECT_EQ(pedido.totales().valorCuenta, 18800);
    b.orden("cargar 7");
    const qint64 factura = facturaDe(b.orden("cobrar 7"));
    ASSERT_GT(factura, 0);
    EXPECT_DOUBLE_EQ(recibido(), 18800);
    EXPECT_DOUBLE_EQ(DAO_ComanCyG().getDescuentoFactura(static_cast<int>(factura)), 4700);
    linea("7", "SOPA", 1, 12500, 0, "Pendiente", "101");
    EXPECT_EQ(b.orden("abrir 7"), QStringList{"DESCUENTO 0 CUENTA 12500"});
}

// Two stations reverse one invoice, one held inside its reversal: the invoice is reversed once, its
// voided copies written once, and the other station is told it was already reversed.
TEST_P(EstacionesMesa, AnInvoiceIsReversedOnce)
{
    EstacionMesa a(bd().destino());
    a.orden("cargar 7");
    const qint64 factura = facturaDe(a.orden("cobrar 7"));
    ASSERT_GT(factura, 0);
    EstacionMesa b(bd().destino());
    b.orden("pausa reversar");
    b.enviar(QStringLiteral("reversar %1 7").arg(factura));
    b.esperar("EN PAUSA");
    a.enviar(QStringLiteral("reversar %1 7").arg(factura));
    EXPECT_TRUE(a.callada(400));
    b.enviar("sigue");
    EXPECT_EQ(b.esperar("HECHO"), QStringList{"REVERSADA"});
    EXPECT_EQ(a.esperar("HECHO"), QStringList{"YA REVERSADA"});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones WHERE Estado = 'Factura Anulada'"), 3); // 2 lines, 1 payment
    EXPECT_EQ(abiertas(), QStringList({"SOPA 1", "CERVEZA 1"}));
    EXPECT_DOUBLE_EQ(recibido(), 0);
}

// A station waiting behind another's locks shows, past a second, what it waits for, and goes on
// when the other is done; the line is taken away at the end of the wait.
TEST_P(EstacionesMesa, AWaitBehindAnotherStationIsShownAndThenTheWorkGoesOn)
{
    QStringList avisos;
    EsperaOcupada::vincularAviso([&](const QString& t) { avisos << t; });
    EstacionMesa b(bd().destino());
    b.orden("cargar 7");
    b.orden("pausa grabar 2500");
    b.enviar("agregar 103 JUGO 1 5200");
    b.esperar("HECHO");
    b.enviar("grabar 7");
    b.esperar("EN PAUSA");
    {
        const EsperaOcupada::Motivo motivo("cobrar la mesa 7");
        qint64 numero = 0;
        QString mesa = "7";
        DAO_Comandas dao;
        DatosCuenta c = dao.getCuenta(numero, mesa, 0);
        PagoCuenta p;
        p.Etiqueta = "Efectivo";
        p.Valor = c.Total;
        c.Pagos = {p};
        // B's JUGO lands while this settlement waits: the amounts read are stale and nothing is kept.
        EXPECT_EQ(dao.CancelarCuenta(c), 0);
        EXPECT_EQ(mensajes.textos(), QStringList{"La mesa fue modificada en otra estación; se cargaron los cambios"});
    }
    EsperaOcupada::vincularAviso(nullptr);
    b.esperar("HECHO");
    ASSERT_EQ(avisos.size(), 2) << avisos.join('|').toStdString();
    EXPECT_EQ(avisos[0], "Esperando a que otra estación termine para cobrar la mesa 7…");
    EXPECT_TRUE(avisos[1].isEmpty());
    EXPECT_EQ(abiertas(), QStringList({"SOPA 1", "CERVEZA 1", "JUGO 1"}));
}

// Another station closed the day (the stored business date moved): a save and a settlement write
// nothing, the station takes the new date, and the work started again is dated on the new day.
TEST_P(EstacionesMesa, AStationNoticesTheBusinessDateMovedBeforeItWrites)
{
    DAO_Comandas dao;
    const QList<LineaComanda> cargadas = dao.getLineasPendientes("7");
    QList<clsComandas> pedido;
    for (int i = 1; i < cargadas.size(); ++i) {
        clsComandas l;
        l.setId(cargadas[i].idComanda);
        l.setCodigoAB(cargadas[i].CodigoTexto);
        l.setNombreProducto(cargadas[i].NombreProducto);
        l.setCantidad(cargadas[i].Cantidad);
        l.setValor(cargadas[i].Valor);
        pedido << l;
    }
    clsComandas jugo;
    jugo.setCodigoAB("103");
    jugo.setNombreProducto("JUGO");
    jugo.setCantidad(-1);
    jugo.setValor(5200);
    pedido << jugo;
    control("Fecha = '2025-03-08'");
    QList<clsAcompanamientos> acompanamientos;
    EXPECT_THROW(dao.setCuentaMesa(pedido, "7", acompanamientos, 0, 0, 0, true, &cargadas), FechaTrabajoCambiada);
    EXPECT_EQ(FechaSistema, "2025-03-08");
    EXPECT_EQ(abiertas(), QStringList({"SOPA 1", "CERVEZA 1"}));
    dao.setCuentaMesa(pedido, "7", acompanamientos, 0, 0, 0, true, &cargadas);
    EXPECT_EQ(valor("SELECT Fecha FROM Comandas WHERE NombreProducto = 'JUGO'").toString().left(10), "2025-03-08");

    control("Fecha = '2025-03-09'");
    qint64 numero = 0;
    QString mesa = "7";
    DatosCuenta c = dao.getCuenta(numero, mesa, 0);
    c.Pagos = {PagoCuenta{0, "Efectivo", c.Total, {}, {}}};
    EXPECT_EQ(dao.CancelarCuenta(c), 0);
    EXPECT_TRUE(mensajes.textos().join('|').contains("Otra estación cerró el día")) << mensajes.textos().join('|').toStdString();
    EXPECT_EQ(abiertas().size(), 3);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'"), 0);
}

// A station settles an order while another station's day close holds the day locked: it shows the
// wait, then settles on the day the close left. After a final close the business date moved, so the
// first try writes nothing and asks to start again, and the next one is dated on the new day. The
// closed day's invoice is whole in the history and the new one whole in the day table.
TEST_P(EstacionesMesa, AStationSettlingDuringTheDayCloseWaitsThenSettlesOnTheDayTheCloseLeft)
{
    for (const bool final : {true, false}) {
        SCOPED_TRACE(final ? "final" : "parcial");
        conn().comando("DELETE FROM Comandas WHERE NombreProducto <> 'Registro de Control'");
        conn().comando("DELETE FROM CONGEN");
        control("Fecha = '2025-03-07'");
        linea("7", "SOPA", 1, 12500, 0, "Pendiente", "101");
        linea("7", "CERVEZA", 1, 6000, 0, "Pendiente", "102");
        const QString dia = final ? "2025-03-08" : "2025-03-07";

        EstacionMesa a(bd().destino());
        EstacionMesa b(bd().destino());
        a.orden("cargar 7");
        const qint64 cerrada = facturaDe(a.orden("cobrar 7"));
        ASSERT_GT(cerrada, 0);
        b.orden("cargar 8");
        b.orden("agregar 103 JUGO 2 10400");
        b.orden("agregar 104 POSTRE 1 7000");
        b.orden("avisos");

        a.orden("pausa cierre");
        a.enviar(final ? "cerrar final" : "cerrar parcial");
        a.esperar("EN PAUSA");
        b.enviar("cobrar 8");
        EXPECT_EQ(b.esperar("MOSTRADO", 10000),
                  QStringList({"RELOJ", "AVISO Esperando a que otra estación termine para cobrar la mesa 8…"}));
        a.enviar("sigue");
        EXPECT_EQ(a.esperar("HECHO"), QStringList{"CERRADO"});
        QStringList deB = b.esperar("HECHO");
        EXPECT_EQ(deB.value(0), "AVISO"); // the notice is taken away when the wait ends
        if (final) {
            EXPECT_EQ(deB.mid(1), QStringList{"MENSAJE Otra estación cerró el día: la fecha de trabajo pasó del "
                                              "07/03/2025 al 08/03/2025. No se grabó nada; vuelva a empezar la "
                                              "operación."});
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '8'"), 0);
            deB = b.orden("cobrar 8");
        } else {
            deB.removeFirst();
        }
        const qint64 nueva = facturaDe(deB);
        ASSERT_GT(nueva, 0) << deB.join('|').toStdString();
        EXPECT_EQ(deB.size(), 1) << deB.join('|').toStdString();

        EXPECT_EQ(valor("SELECT Fecha FROM Comandas WHERE NombreProducto = 'Registro de Control'")
                      .toString()
                      .left(10),
                  dia);
        // The new invoice: its two lines and its payment, on the day the close left, nothing open.
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas' AND "
                         "Estado = 'Cancelado'",
                         {nueva}),
                  2);
        QStringList fechas;
        for (Recordset rs = conn().Query("SELECT DISTINCT Fecha FROM Comandas WHERE idMesa = '8'"); !rs.Eof();
             rs.MoveNext())
            fechas << rs.Fields(0).toString().left(10);
        EXPECT_EQ(fechas, QStringList{dia});
        EXPECT_TRUE(abiertas("8").isEmpty());
        EXPECT_DOUBLE_EQ(recibido(), 17400);
        EXPECT_DOUBLE_EQ(facturado(), 17400);
        // The closed day's invoice went whole into the history, and none of the new one.
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idFactura = ?", {cerrada}), 0);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CONGEN WHERE idFactura = ? AND Concepto = 'Ventas'",
                         {QString::number(cerrada)}),
                  2);
        EXPECT_DOUBLE_EQ(-valor("SELECT SUM(Valor) FROM CONGEN WHERE idFactura = ? AND Concepto = 'Caja Recibido'",
                                {QString::number(cerrada)})
                              .toDouble(),
                         18500);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CONGEN WHERE idMesa = '8'"), 0);
    }
}

INSTANCIAR_POR_MOTOR(EstacionesMesa);

} // namespace
