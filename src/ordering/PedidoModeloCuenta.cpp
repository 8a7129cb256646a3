// How PedidoModelo hands its lines to the order store, and how it reprices them at a price level.
#include "ordering/PedidoModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"
#include "users/Dao_Pw.h"
#include "users/clsUsuario.h"

#include <algorithm>
#include <cmath>

namespace
{

// A line that cannot become an order line.
struct LineaInvalida {
    QString descripcion;
};

// Hands the value back so that it can wrap an argument in place. NaN or infinity throws instead,
// which abandons the whole conversion, and the text names the line and the faulty amount.
double numeroDe(double valor, const QString& nombre, const LineaPedido& l)
{
    if (!std::isfinite(valor))
        throw LineaInvalida{QStringLiteral("La línea \"%1\" tiene %2 que no es un número; corríjala antes de grabar")
                                .arg(l.nombre, nombre)};
    return valor;
}

// Amounts are kept as currency: to the ten-thousandth.
double moneda(double valor)
{
    return Reparto::redondear(valor, 4);
}

// Applied to line values at a price level; the tax stays unrounded there and is rounded by moneda
// when the line is converted.
double redondearValor(double valor)
{
    return Reparto::redondearDinero(valor);
}

} // namespace

// All or nothing: one bad line discards those already converted, so the save does not get part of
// an account. The model itself is not changed.
std::optional<QList<clsComandas>> PedidoModelo::ConvertirPedido(qint64 empleado) const
{
    RegistroUsuario elegido;
    if (empleado != 0)
        elegido = Dao_Pw().getPw(static_cast<int>(empleado));
    // Taken once before the loop, so that the lines of one save share the same hour and minute.
    const QString hora = Utilidades::Ahora();
    const int minuto = static_cast<int>(Utilidades::MinutosJornadaDbl());
    QList<clsComandas> r;
    try {
        for (const LineaPedido& l : m_lineas) {
            clsComandas c;
            c.setId(static_cast<qint32>(l.idComanda));
            c.setNombreProducto(l.nombre);
            c.setCantidad(-numeroDe(l.cantidad, QStringLiteral("una cantidad"), l));
            c.setValor(numeroDe(l.valor, QStringLiteral("un valor"), l));
            c.setImpX(l.impuestoNombre.isEmpty() ? QStringLiteral("0") : l.impuestoNombre);
            c.setImpVr(moneda(numeroDe(l.impuestoValor, QStringLiteral("un impuesto"), l)));
            // The value less its tax, read back from c, so setValor must run first: 11900 with a
            // tax of 1900 gives 10000.
            c.setBImp(c.valor() - l.impuestoValor);
            c.setIdmesa(m_mesa);
            c.setFecha(FechaSistemaDia);
            c.setHora(hora);
            c.setEstado(QStringLiteral("Pendiente"));
            c.setDetalle(l.detalle.left(DAO_Comandas::kLargoNota));
            c.setCodigoAB(l.codigo);
            // A waiter already on the line wins, then the chosen employee if a name was found,
            // then the logged-in user.
            if (!l.mesero.isEmpty()) {
                c.setMesero(l.mesero);
                c.setNick(UsuarioActual.nick());
            } else if (!elegido.nombre.isEmpty()) {
                c.setMesero(elegido.nombre);
                c.setNick(elegido.nick);
            } else {
                c.setMesero(UsuarioActual.nombre());
                c.setNick(UsuarioActual.nick());
            }
            c.setConcepto(QStringLiteral("Ventas"));
            // Carries the minute of the order, not a product id; PendientesComanda::cargar
            // subtracts it to get the waiting time.
            c.setIdProducto(minuto);
            c.setIdComandServer(l.fila);
            c.setNegocio(l.area);
            c.setOk(QStringLiteral("0"));
            // This pair of marks is what PendientesComanda::estado shows as "Procesando".
            c.setDesp(QStringLiteral("X"));
            c.setDespCoc(QStringLiteral("Y"));
            bool esNumero = false;
            // Text that does not read as a finite number becomes a discount of 0 and does not stop
            // the conversion.
            const double descuento = NumeroTexto::leer(l.descuento, &esNumero);
            c.setDescuento(esNumero && std::isfinite(descuento) ? descuento : 0.0);
            r.append(c);
        }
    } catch (const LineaInvalida& e) {
        ModuleMsg::MensajeSimple(e.descripcion, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return std::nullopt;
    }
    return r;
}

// Works on a copy, so a refusal leaves both the lines and the remembered level untouched.
bool PedidoModelo::CambiarListaPrecio(int lista)
{
    QList<LineaPedido> lineas = m_lineas;
    for (LineaPedido& l : lineas) {
        const bool conNivel = lista >= 1 && lista <= static_cast<int>(l.precios.size()) && l.conNiveles;
        if (conNivel) {
            // Levels count from 1 and the list from 0: level 3 reads precios[2], and 2 units at
            // 4500 give 9000 before rounding.
            const double precio = l.precios[lista - 1];
            if (precio > 0.0) {
                l.valor = redondearValor(l.cantidad * precio);
                l.impuestoValor = l.cantidad * l.impuestos[lista - 1];
            }
        } else if (lista != 0 || l.precioBase > 0.0) {
            // At level 0 a line without a positive base price does not get here and keeps its
            // value, which would otherwise drop to 0 or below.
            l.valor = redondearValor(l.cantidad * l.precioBase);
            l.impuestoValor = l.cantidad * l.impuestoBase;
        }
    }
    if (!dentroDelTope(lineas, QString()))
        return false;
    m_lineas = lineas;
    m_listaPrecio = lista;
    emit lineasCambiadas();
    CalculoTotalesCuenta();
    return true;
}

bool PedidoModelo::hayLineasNuevas() const
{
    return std::any_of(m_lineas.begin(), m_lineas.end(), [](const LineaPedido& l) { return !l.guardada(); });
}
