/*
 * Plays the part of a station with nobody at the screen, taking orders and settling them through
 * the program's own models. abrirEstacion comes first, since it sets the global connection,
 * business date and user the station works with. The TurnoEstacion constructor then takes over
 * messages and loads the settings and the products for sale. tomar and cobrar build their own
 * models on every call, so an order passes from one to the other through the database, found again
 * by its table.
 */
#include "historia/TurnoEstacion.h"

#include "historia/Azar.h"
#include "historia/SinPantalla.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/EditorProducto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/ControlPago.h"
#include "ordering/DialogosPago.h"
#include "ordering/DialogosPedido.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

namespace
{

// The order screen's and the payment panel's dialogs, closed without a choice.
class SinDialogos : public DialogosPedido, public DialogosPago
{
public:
    QString medioPago() override { return QString(); }
    std::optional<Descuento> descuento() override { return std::nullopt; }
    int listaPrecio() override { return 0; }
    qint64 empleado(const QString&) override { return 0; }
    Tercero cliente() override { return {}; }
    Tercero recomendador() override { return {}; }
    Tercero clienteDomicilio() override { return {}; }
    void ajusteFormulacion(const QString&, const QString&) override {}
    // The QString& arguments here and in prePago are left as the caller set them; only the 0 tells
    // that nothing was chosen.
    qint64 clienteCredito(QString&) override { return 0; }
    qint64 prePago(double, QString&, QString&) override { return 0; }
    QString conceptoCortesia() override { return QString(); }
};

// A small menu, as the owner types it in the product editor: name, price, category, area.
const char* const kCarta[][4] = {{"SOPA DEL DIA", "12000", "PLATOS", "COCINA"},
                                 {"BANDEJA", "25000", "PLATOS", "COCINA"},
                                 {"CERVEZA", "7000", "BEBIDAS", "BAR"},
                                 {"JUGO", "5200", "BEBIDAS", "BAR"},
                                 {"POSTRE", "8000", "POSTRES", "COCINA"}};

void entrarCarta()
{
    const QList<double> tasas = EditorProducto::tasasImpuestos();
    // indexOf gives -1 when the 8 % rate is not in the list; the qMax below then falls back to the
    // first rate, index 0.
    const int consumo = static_cast<int>(tasas.indexOf(8.0));
    for (const auto& p : kCarta) {
        EditorProducto e;
        e.codigo = QLatin1String(p[2]) == QLatin1String("BEBIDAS") ? QStringLiteral("2012") : QStringLiteral("3012");
        e.setVendo(true);
        EditorProducto::Campos c;
        c.nombre = QString::fromLatin1(p[0]);
        c.precio = QString::fromLatin1(p[1]);
        c.categoria = QString::fromLatin1(p[2]);
        c.area = QString::fromLatin1(p[3]);
        c.indiceImpuesto = qMax(consumo, 0);
        const EditorProducto::Resultado r = e.guardar(c, QString());
        // A refused product stops the whole setup, so no run goes on with part of the menu.
        if (!r.hecho)
            throw DatabaseError(0, QStringLiteral("El producto %1 no se guardó: %2").arg(c.nombre, r.mensaje));
    }
}

} // namespace

std::unique_ptr<clsConnAdmin> abrirEstacion(const QString& destino)
{
    // Runs before the assignments below, which it would otherwise undo.
    RestablecerVariablesGlobales();
    std::unique_ptr<clsConnAdmin> conexion = EsquemaBD::abrir(destino, false);
    // The global only borrows the connection: the caller owns it through the returned pointer and
    // must keep it alive while any station works.
    ConexionBD = conexion.get();
    FechaSistema = DAO_Comandas().fechaTrabajo();
    FechaSistemaDia = QDate::fromString(FechaSistema, QStringLiteral("yyyy-MM-dd"));
    UsuarioActual = clsUsuario();
    UsuarioActual.setNombre(QStringLiteral("ESTACION"));
    return conexion;
}

// Building this makes sinPantalla the program's message sink, and destroying it puts the earlier
// sink back. Stations alive together must therefore be destroyed in reverse order of creation.
struct TurnoEstacion::Pantallas {
    SinPantalla sinPantalla;
    SinDialogos dialogos;
};

// m_p is built before the body runs, so questions the product editor asks during entrarCarta
// already find their answer.
TurnoEstacion::TurnoEstacion(bool carta) : m_p(std::make_unique<Pantallas>())
{
    if (carta)
        entrarCarta();
    DAO_XX0100 ajustes;
    ajustes.VariablesEntorno();
    ajustes.VariablesEntorno2();
    // A new database prints the invoice of every settled account; the stations here measure the
    // database's side of a night, the side the replayed statements are compared with, so they keep
    // the invoice on paper out of it.
    ImprimirAlGrabar = QStringLiteral("No Aplica");
    // Loaded after entrarCarta so that the new dishes can be in the list tomar picks from.
    DAO_Productos().CargarListaProductosVenta();
}

// Defined here because unique_ptr needs the complete Pantallas to delete it, and the header only
// declares it.
TurnoEstacion::~TurnoEstacion() = default;

QString TurnoEstacion::advertencia() const
{
    return m_p->sinPantalla.advertencia();
}

// Needs at least one product in ListaProductosVenta when lineas is above 0: the bounds for the
// draw are 0 and size - 1, so 0 and 4 for a list of five. The same product may come up more than
// once. The first product refused ends the call before GrabarPedido.
bool TurnoEstacion::tomar(const QString& mesa, int lineas, Azar& azar)
{
    PedidoModelo pedido;
    EntradaProductos entrada(pedido);
    ComandosCuenta comandos(pedido, m_p->dialogos);
    pedido.setMesa(mesa);
    pedido.CargarCuentaMesa();
    for (int i = 0; i < lineas; ++i)
        if (!entrada.AgregarProducto(ListaProductosVenta[azar.entre(0, static_cast<int>(ListaProductosVenta.size()) - 1)]))
            return false;
    return comandos.GrabarPedido();
}

qint64 TurnoEstacion::cobrar(const QString& mesa)
{
    PedidoModelo pedido;
    ComandosCuenta comandos(pedido, m_p->dialogos);
    pedido.setMesa(mesa);
    pedido.CargarCuentaMesa();
    // The totals are worked out before cuentaPorCobrar hands the account to the payment panel.
    pedido.CalculoTotalesCuenta();
    const std::optional<CuentaPorCobrar> cuenta = comandos.cuentaPorCobrar();
    if (!cuenta)
        return 0;
    ControlPago panel(m_p->dialogos);
    panel.cargaCuenta(*cuenta);
    panel.elegirMedio(0);
    // One payment for the full amount due, so nothing is left to pay and no second medium is
    // needed.
    panel.agregarMonto(panel.modelo().totalCobrar());
    return panel.numeroFactura();
}
