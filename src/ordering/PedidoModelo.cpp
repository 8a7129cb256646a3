/*
 * Keeps one open account in memory. A line change follows one pattern: check the index, refuse
 * with a message what is not allowed, change the lines, emit lineasCambiadas and, where amounts
 * are touched, recompute the totals. Callers address lines by position, while side dishes, picks
 * and the open choice hold the line's key (fila), which survives when positions shift. Loading
 * empties the model before filling it from the store, and a failed read empties it again.
 */
#include "ordering/PedidoModelo.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/RegistroProducto.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "orders/DescuentoCuenta.h"
#include "users/clsUsuario.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace
{

const QString kCantidadNoValida = QStringLiteral("Cantidad no valida");

void repreciar(LineaPedido& l)
{
    l.valor = l.precioBase * l.cantidad;
    l.impuestoValor = l.impuestoBase * l.cantidad;
}

// Turns a stored row back into a screen line. ConvertirPedido writes quantities negated, hence the
// fabs. The key is not set here; leerCuentaMesa assigns it after the call.
LineaPedido lineaGuardada(const LineaComanda& c, const RegistroProducto& p)
{
    LineaPedido l;
    l.codigo = c.CodigoTexto;
    l.cantidad = std::fabs(c.Cantidad);
    l.nombre = c.NombreProducto;
    l.valor = c.Valor;
    l.idComanda = c.idComanda;
    l.impuestoValor = c.ImpVr;
    l.impuestoNombre = c.ImpX;
    l.mesero = c.Mesero;
    l.detalle = c.Detalle;
    l.area = c.Negocio;
    l.descuento = c.Descuento;
    l.categoria = c.Categoria;
    // The row holds line amounts, so the unit amounts come by division: -2 units worth 5000 give a
    // base price of 2500. A row with quantity 0 skips this to avoid dividing by zero.
    if (c.Cantidad != 0.0) {
        l.precioBase = std::fabs(c.Valor / c.Cantidad);
        l.impuestoBase = std::fabs(c.ImpVr / c.Cantidad);
    }
    l.precios = p.Precios;
    l.impuestos = p.ImpuestosPrecios;
    // Without this flag CambiarListaPrecio ignores the level prices and falls back to the base
    // price.
    l.conNiveles = p.CodigoAB != QLatin1String("0") && !p.CodigoAB.isEmpty();
    l.hora = c.Hora;
    l.minutoPedido = c.MinutoPedido;
    return l;
}

} // namespace

PedidoModelo::PedidoModelo(QObject* padre) : QObject(padre)
{
}

void PedidoModelo::setCliente(const DatosTercero& cliente)
{
    m_cliente = cliente;
    CalculoTotalesCuenta(); // the withholding depends on the customer
}

void PedidoModelo::setPorcentajeDescuento(double porcentaje)
{
    m_descuento = porcentaje;
    CalculoTotalesCuenta();
}

// Positions move when a line is removed, so whatever must outlive a removal keeps the key and
// looks the line up here.
int PedidoModelo::indiceDeFila(int fila) const
{
    for (int i = 0; i < m_lineas.size(); ++i) {
        if (m_lineas[i].fila == fila)
            return i;
    }
    return -1;
}

// Takes the candidate list instead of reading m_lineas, so callers can ask before they commit.
// Single lines and their sum are both tested: under a ceiling of 1000, two lines of 600 pass one
// by one but fail together at 1200.
bool PedidoModelo::dentroDelTope(const QList<LineaPedido>& lineas, const QString& titulo)
{
    const double tope = NumeroTexto::topeValores();
    // A value that is no finite number is not this check's: the save names the line holding it.
    const auto pasa = [tope](double v) { return std::isfinite(v) && std::fabs(v) > tope; };
    double cuenta = 0.0;
    bool supera = false;
    for (const LineaPedido& l : lineas) {
        cuenta += l.valor;
        supera = supera || pasa(l.cantidad) || pasa(l.valor);
    }
    if (!supera && !pasa(cuenta))
        return true;
    ModuleMsg::MensajeSimple(NumeroTexto::mensajeTope(tope), titulo, IconoMensaje::Exclamacion);
    return false;
}

// The line is tried in a copy first. Its key is taken only after acceptance, so a refused line
// uses none up, and a key set by the caller is overwritten.
int PedidoModelo::agregarLinea(LineaPedido linea)
{
    QList<LineaPedido> lineas = m_lineas;
    lineas.append(linea);
    if (!dentroDelTope(lineas, QString()))
        return -1;
    linea.fila = m_siguienteFila++;
    m_lineas.append(linea);
    // Directly connected listeners run here before the totals are recomputed; totales() matches
    // the new lines only when totalesCambiados arrives.
    emit lineasCambiadas();
    CalculoTotalesCuenta();
    return static_cast<int>(m_lineas.size()) - 1;
}

void PedidoModelo::avisarGuardada()
{
    ModuleMsg::MensajeAdvertencia(
        QStringLiteral("Este producto ya está grabado: para quitarlo o bajar su cantidad use \"Corregir\"."));
}

// The order of the checks decides which message appears: bad number, stored-line rule, then
// ceiling. A stored line of 3 may go to 5 but not to 2.
bool PedidoModelo::CambiarCantidadProducto(double cantidad, int indice)
{
    if (!valido(indice))
        return false;
    // Written as "not greater than zero" so that NaN is refused too; isfinite then catches
    // infinity.
    if (!(cantidad > 0.0) || !std::isfinite(cantidad)) {
        ModuleMsg::MensajeSimple(kCantidadNoValida, QString(), IconoMensaje::Critico);
        return false;
    }
    if (m_lineas[indice].guardada() && cantidad < m_lineas[indice].cantidad) {
        avisarGuardada();
        return false;
    }
    // Edited on a copy because the ceiling also covers the account's sum; m_lineas is replaced
    // only once the whole list passes.
    QList<LineaPedido> lineas = m_lineas;
    LineaPedido& l = lineas[indice];
    l.cantidad = cantidad;
    repreciar(l);
    if (!dentroDelTope(lineas, kCantidadNoValida))
        return false;
    m_lineas = lineas;
    emit lineasCambiadas();
    CalculoTotalesCuenta();
    return true;
}

bool PedidoModelo::CambiarCantidadTecleada(const QString& texto, int indice)
{
    if (!valido(indice))
        return false;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto);
    if (!leido.valido) {
        ModuleMsg::MensajeSimple(leido.mensaje, kCantidadNoValida, IconoMensaje::Exclamacion);
        return false;
    }
    return CambiarCantidadProducto(leido.valor, indice);
}

bool PedidoModelo::pedirCantidad(int indice, const QString& titulo)
{
    if (!valido(indice))
        return false;
    // Offered the line's own quantity, so that the box closed without a number changes nothing.
    const double actual = m_lineas[indice].cantidad;
    const double cantidad =
        ModuleMsg::PedirNumero(QStringLiteral("Cantidad"), titulo, actual, ModuleMsg::kNumeroLibre, 0);
    // False means either an unchanged quantity or a refusal; the result alone does not tell them
    // apart.
    return cantidad != actual && CambiarCantidadProducto(cantidad, indice);
}

// Side dishes are tied to the line by key and go with it; left behind, they would still be handed
// to the save through acompanamientos().
bool PedidoModelo::EliminarLinea(int indice)
{
    if (!valido(indice))
        return false;
    if (m_lineas[indice].guardada()) {
        avisarGuardada();
        return false;
    }
    const int fila = m_lineas[indice].fila;
    m_lineas.removeAt(indice);
    m_acompanamientos.removeIf([fila](const clsAcompanamientos& a) { return a.fila() == fila; });
    if (m_filaOpciones == fila)
        CerrarAcompanamientos();
    emit lineasCambiadas();
    CalculoTotalesCuenta();
    return true;
}

// Each pick adds one entry to both lists: m_traslado holds the data for the move, m_filasTraslado
// the key by which a second pick of the line is refused.
bool PedidoModelo::ElegirParaTraslado(int indice)
{
    if (!valido(indice) || !UsuarioActual.FuncionActiva(QStringLiteral("Trasladar Productos Comandas")))
        return false;
    const LineaPedido& l = m_lineas[indice];
    const double cantidad = std::nearbyint(l.cantidad); // halves to the even number
    // A quantity of 0.5 rounds to 0 and is refused, while 1.5 and 2.5 both become 2.
    if (!(cantidad > 0.0) || m_filasTraslado.contains(l.fila))
        return false;
    LineaComanda t;
    t.idComanda = static_cast<int>(l.idComanda);
    t.NombreProducto = l.nombre;
    t.Cantidad = cantidad;
    t.CodigoTexto = l.codigo;
    m_traslado.append(t);
    m_filasTraslado.append(l.fila);
    emit trasladoCambiado();
    return true;
}

bool PedidoModelo::estaElegida(int indice) const
{
    return valido(indice) && m_filasTraslado.contains(m_lineas[indice].fila);
}

// Walks both pick lists by one index, so they must keep the same length and order. A line still
// present shows its current quantity; one that is gone shows the rounded quantity kept in the
// pick.
QString PedidoModelo::textoTraslado() const
{
    if (m_traslado.isEmpty())
        return QString();
    QString texto = QStringLiteral("Trasladando ");
    for (int i = 0; i < m_filasTraslado.size(); ++i) {
        const int indice = indiceDeFila(m_filasTraslado[i]);
        const QString cantidad =
            NumeroTexto::escribirSimple(indice >= 0 ? m_lineas[indice].cantidad : m_traslado[i].Cantidad);
        texto += QStringLiteral("\r\n") + cantidad + QLatin1Char('\t') + m_traslado[i].CodigoTexto;
    }
    return texto;
}

// The note is set in memory in either case, even after a DatabaseError, which is reported here and
// not passed on to the caller.
void PedidoModelo::ComprometerNota(int indice, const QString& texto)
{
    if (!valido(indice))
        return;
    LineaPedido& l = m_lineas[indice];
    // Cut before its uses, so that the screen, the store and m_cargadas hold the same text.
    const QString nota = texto.left(DAO_Comandas::kLargoNota);
    if (m_modo == ModoMesas && l.guardada()) {
        const VigiaDisco disco;
        try {
            DAO_Comandas().setDetalleComanda(l.idComanda, nota);
            if (disco.fallo())
                ModuleMsg::MensajeAdvertencia(MensajesBD::hechoSinDisco(QStringLiteral("La nota quedó grabada")));
            // The store now holds this note: the save must not take it for another station's.
            if (m_cargadas) {
                for (LineaComanda& c : *m_cargadas)
                    if (c.idComanda == l.idComanda)
                        c.Detalle = nota;
            }
        } catch (const DatabaseError& e) {
            // The note stays on screen and reaches the store with the next save of the account.
            ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo grabar la nota: ") + e.text());
        }
    }
    l.detalle = nota;
    emit lineasCambiadas();
}

void PedidoModelo::TeclaPedido(int codigoTecla)
{
    switch (codigoTecla) {
    case 'C':
    case 'c':
        if (!m_lineas.isEmpty())
            pedirCantidad(cantidadLineas() - 1, QStringLiteral("Cambio cantidad ") + m_lineas.last().codigo);
        break;
    case 'S':
    case 's':
        emit focoSolicitado('S');
        break;
    case 'L':
    case 'l':
        emit focoSolicitado('L');
        break;
    case 'P':
    case 'p':
        emit focoSolicitado('P');
        break;
    case 'R':
    case 'r':
        emit reinicioSolicitado();
        break;
    default:
        break;
    }
}

// An empty name in the first entry counts as no side dishes at all; later entries are not looked
// at.
bool PedidoModelo::AbrirAcompanamientos(int indice, const RegistroProducto& producto)
{
    if (!valido(indice) || producto.InsumosAcompanamiento.isEmpty() ||
        producto.InsumosAcompanamiento.first().insumo.isEmpty())
        return false;
    m_opciones.clear();
    for (const LineaReceta& r : producto.InsumosAcompanamiento)
        m_opciones.append({0.0, r.insumo, r.IdInsumo, producto.CodigoAB.toLongLong()});
    // Keys start at 1, which leaves 0 free to mean that no choice is open.
    m_filaOpciones = m_lineas[indice].fila;
    emit opcionesCambiadas();
    return true;
}

// Quantities match the options by position, and the shorter list sets the end. They are stored per
// unit of the line; detalleVisible does the multiplying.
int PedidoModelo::CargarAcompanamientos(const QList<double>& cantidades)
{
    int agregados = 0;
    // The line may have been removed while the choice was open: then nothing is tied to it.
    if (indiceDeFila(m_filaOpciones) >= 0) {
        for (int i = 0; i < m_opciones.size() && i < cantidades.size(); ++i) {
            if (cantidades[i] == 0.0 || !std::isfinite(cantidades[i]))
                continue;
            clsAcompanamientos a;
            a.setCodigoProducto(m_opciones[i].codigoProducto);
            a.setCodigoAcompanamiento(m_opciones[i].codigo);
            a.setCantidad(cantidades[i]);
            a.setInsumo(m_opciones[i].nombre);
            a.setFila(m_filaOpciones);
            m_acompanamientos.append(a);
            ++agregados;
        }
    }
    // Must come after the loop, because it clears the options and the key that the loop reads.
    CerrarAcompanamientos();
    if (agregados > 0)
        emit lineasCambiadas(); // the detail view lists them under the line
    return agregados;
}

void PedidoModelo::CerrarAcompanamientos()
{
    m_opciones.clear();
    m_filaOpciones = 0;
    emit opcionesCambiadas();
}

// Reiniciar clears m_mesa, so the id is copied first and put back for leerCuentaMesa. After a
// failure the model has no table id, and the caller must set it again before another load.
void PedidoModelo::CargarCuentaMesa()
{
    const QString mesa = m_mesa;
    Reiniciar();
    m_mesa = mesa;
    try {
        leerCuentaMesa();
    } catch (const DatabaseError&) {
        // An account that could not be read is no account on the screen: the table touched again
        // must load it, not open product entry on lines never seen.
        Reiniciar();
        throw;
    }
}

// Expects an emptied model with m_mesa set, since it appends lines without clearing. Its signals
// come only after the rows, products, labels and discount are read, so listeners do not see a
// half-loaded account.
void PedidoModelo::leerCuentaMesa()
{
    const QString mesa = m_mesa;
    DAO_Comandas comandas;
    qint64 factura = 0;
    QString id = mesa;
    const DatosCuenta cuenta = comandas.getCuenta(factura, id, 0);
    const QList<LineaComanda> filas = comandas.getLineasPendientes(mesa);
    m_cargadas = filas;

    DAO_Productos productos;
    QHash<QString, RegistroProducto> leidos;
    for (int i = 1; i < filas.size(); ++i) {
        const QString codigo = filas[i].CodigoTexto;
        // Each product code is read once per load: five rows of the same product cost one read.
        if (!leidos.contains(codigo))
            leidos.insert(codigo, productos.getProducto(codigo, 0));
        LineaPedido l = lineaGuardada(filas[i], leidos.value(codigo));
        l.fila = m_siguienteFila++;
        m_lineas.append(l);
    }
    QList<qint64> ids;
    for (const LineaPedido& l : std::as_const(m_lineas))
        ids << l.idComanda;
    const QHash<qint64, QStringList> acompanamientos = DAO_Acompanamientos().rotulosDe(ids);
    for (LineaPedido& l : m_lineas)
        l.acompanamientos = acompanamientos.value(l.idComanda);
    m_cliente = cuenta.Cliente;
    m_recomendador = cuenta.Recomendador;
    m_personas = cuenta.Personas;
    // A discount given here or at another station stays with the account until it is settled.
    m_descuento = m_lineas.isEmpty() ? 0.0 : DescuentoCuenta::porcentaje(mesa);
    if (!m_cliente.nombre.isEmpty()) {
        // A delivery is known by where it goes; an account by whom to reach.
        m_rotuloCliente = Utilidades::TipoMesa(mesa) == 2
                              ? QStringList{m_cliente.nombre, m_cliente.Telefono1, m_cliente.Direccion}
                              : QStringList{m_cliente.nombre, m_cliente.Telefono1, m_cliente.Mail};
        m_rotuloRecomendador = {m_recomendador.nombre, m_recomendador.IdDocumento};
    }
    emit tercerosCambiados();
    emit lineasCambiadas();
    CalculoTotalesCuenta();
}

// Computes everything anew, so it must run after the lines, discount or customer change. The calls
// within this class pass no tip, so a tip given earlier then gives way to the suggested one.
void PedidoModelo::CalculoTotalesCuenta(double propina)
{
    m_totales = TotalesCuenta::calcular(m_lineas, m_descuento, m_cliente, m_mesa, propina);
    emit totalesCambiados();
}

// Leaves the table id, customer and price level in place. m_cargadas returns to nothing, which
// differs from an empty list: that would mean a load that found no rows. m_siguienteFila runs on,
// so an old key does not match a later line.
void PedidoModelo::Vaciar()
{
    m_lineas.clear();
    m_cargadas.reset();
    m_traslado.clear();
    m_filasTraslado.clear();
    m_acompanamientos.clear();
    m_opciones.clear();
    m_filaOpciones = 0;
    m_descuento = 0.0;
    m_totales = TotalesCuenta();
    emit lineasCambiadas();
    emit trasladoCambiado();
    emit opcionesCambiadas();
    emit totalesCambiados();
}

// The account's own fields go first, so that the signals sent by Vaciar already find no table or
// customer.
void PedidoModelo::Reiniciar()
{
    m_mesa.clear();
    m_cliente = DatosTercero();
    m_recomendador = DatosTercero();
    m_rotuloCliente.clear();
    m_rotuloRecomendador.clear();
    m_personas = 0;
    m_listaPrecio = 0;
    Vaciar();
    emit tercerosCambiados();
}

void PedidoModelo::setRotuloCliente(const QStringList& rotulo)
{
    m_rotuloCliente = rotulo;
    emit tercerosCambiados();
}

void PedidoModelo::setRotuloRecomendador(const QStringList& rotulo)
{
    m_rotuloRecomendador = rotulo;
    emit tercerosCambiados();
}

// Stored labels come ready made; dishes waiting for the save are worked out here: 2 per unit on a
// line of 3 units shows 6.
QString PedidoModelo::detalleVisible(int indice) const
{
    if (indice < 0 || indice >= m_lineas.size())
        return QString();
    const LineaPedido& l = m_lineas[indice];
    QStringList piezas;
    if (!l.detalle.isEmpty())
        piezas << l.detalle;
    piezas << l.acompanamientos;
    for (const clsAcompanamientos& a : m_acompanamientos) {
        if (a.fila() == l.fila)
            piezas << DAO_Acompanamientos::rotulo(a.cantidad() * l.cantidad, a.insumo());
    }
    return piezas.join(QStringLiteral("\r\n"));
}

// Two lines fit the base height and each further one adds 300: one or two lines give 800, four
// give 1400. Only CR LF counts as a break, the separator detalleVisible joins with.
int PedidoModelo::altoFilaNota(const QString& nota)
{
    const int lineas = static_cast<int>(nota.split(QStringLiteral("\r\n")).size());
    return 800 + 300 * std::max(0, lineas - 2);
}
