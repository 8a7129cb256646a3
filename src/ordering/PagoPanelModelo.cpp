/*
 * Tracks how one account gets paid, from the chosen method to the list of payments to settle.
 * Loading resets everything; choosing a method sets the caption and position that new rows take,
 * and each added row makes the paid total be summed again. The confirmation compares that total
 * with the amount to collect and stores the change, which the settlement list then takes out of
 * the cash rows. The confirmation must therefore come first, with no other method chosen in
 * between, since choosing one sets the change back to 0.
 */
#include "ordering/PagoPanelModelo.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>

namespace
{

const QString kEfectivo = QStringLiteral("Efectivo");

// Above 0 by more than half a cent: what is left to pay or to give back.
bool positivo(double monto)
{
    return monto > 0.0 && !Dinero::iguales(monto, 0.0);
}

} // namespace

void PagoPanelModelo::cargar(double valorCuenta, double valorPropina, bool domicilio)
{
    // The account works on its own copy of the methods, so the positions stored in the rows keep
    // their meaning until the next load.
    m_medios = MediosPago;
    m_domicilio = domicilio;
    m_filas.clear();
    m_valorCuenta = valorCuenta;
    m_propina = valorPropina;
    m_totalCobrar = valorCuenta + valorPropina;
    m_totalPagado = 0.0;
    m_cambio = 0.0;
    m_medioActual.clear();
    m_medioMostrado.clear();
    m_posicion = -1;
    m_botonesHabilitados = true;
    m_pagoTotalVisible = true;
    m_billetes = false;
}

PagoPanelModelo::Accion PagoPanelModelo::elegirMedio(int posicion)
{
    if (posicion < 0 || posicion >= m_medios.size())
        return Accion::Estado;
    const MedioPago& medio = m_medios[posicion];
    m_cambio = 0.0;
    m_medioActual = medio.Descripcion;
    m_posicion = posicion;
    if (m_medioActual != QStringLiteral("Ninguno"))
        m_medioMostrado = m_medioActual;
    // An assigned user decides before the caption does: a method that has one starts the charge
    // flow whatever it is called.
    if (!medio.Usuario.trimmed().isEmpty())
        return Accion::Cargo;
    if (m_medioActual == QStringLiteral("Cortesia"))
        return Accion::Cortesia;
    if (m_medioActual == QStringLiteral("Cupo Credito"))
        return Accion::CupoCredito;
    if (m_medioActual == QStringLiteral("Ninguno")) {
        // Hidden until the next account: this method pays nothing by itself.
        m_pagoTotalVisible = false;
        return Accion::Ninguno;
    }
    // Only methods without a flow of their own get here; after the earlier returns this flag keeps
    // its previous value.
    m_billetes = m_medioActual == kEfectivo;
    return Accion::Estado;
}

bool PagoPanelModelo::agregar(double monto)
{
    // The ceiling applies to each amount added, not to the sum a row reaches.
    if (m_medioActual.isEmpty() || !positivo(monto) || !(monto <= NumeroTexto::topeValores()))
        return false;
    m_medioMostrado = m_medioActual;
    // Rows are matched by caption, and a further amount goes to the first row that has it.
    const auto fila = std::find_if(m_filas.begin(), m_filas.end(),
                                   [&](const FilaPago& f) { return f.medio == m_medioActual; });
    if (fila != m_filas.end())
        fila->monto += monto;
    else
        agregarFila(monto);
    sumar();
    return true;
}

QString PagoPanelModelo::agregarTecleado(const QString& texto)
{
    NumeroTexto::ReglaValor regla;
    regla.dinero = true;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, regla);
    if (!leido.valido)
        return leido.mensaje;
    if (!agregar(leido.valor))
        return QStringLiteral("Escriba un valor mayor que cero");
    return QString();
}

double PagoPanelModelo::pagoTotal()
{
    // The buttons are disabled even when nothing is added, and only loading an account enables
    // them again.
    m_botonesHabilitados = false;
    const double resto = saldo();
    if (!positivo(resto) || m_medioActual.isEmpty())
        return 0.0;
    agregarFila(resto);
    sumar();
    return resto;
}

double PagoPanelModelo::sinPropina()
{
    m_botonesHabilitados = false;
    // With a value of 50,000, a tip of 5,000 and 20,000 paid, the rest is 30,000. The amount to
    // collect drops to 50,000 and the new row settles it exactly. On a delivery the total stays at
    // 55,000 and the rest is 35,000.
    const double resto = sinPropinaPorCobrar() - m_totalPagado;
    if (!m_domicilio) {
        m_totalCobrar = m_valorCuenta;
        m_propina = 0.0;
    }
    if (!positivo(resto) || m_medioActual.isEmpty())
        return 0.0;
    agregarFila(resto);
    sumar();
    return resto;
}

double PagoPanelModelo::aplicarAbonoReserva(double abono)
{
    // A deposit of 80,000 against 55,000 still due adds a row of 55,000; the return value tells
    // the caller how much was used. The row carries its own position instead of the current
    // method's, so no method need be chosen, and abonoReserva finds it by that position.
    const double monto = std::min(abono, m_totalCobrar - m_totalPagado);
    if (!positivo(monto))
        return 0.0;
    m_filas.append({QString::fromLatin1(kAbonoReserva), monto, kPosicionAbonoReserva});
    sumar();
    return monto;
}

double PagoPanelModelo::abonoReserva() const
{
    double monto = 0.0;
    for (const FilaPago& f : m_filas) {
        if (f.posicion == kPosicionAbonoReserva)
            monto += f.monto;
    }
    return monto;
}

void PagoPanelModelo::cambiarPropina(double propina)
{
    // Lowering the tip after payments were taken can push the total below what was paid; the
    // confirmation then treats the excess as change.
    m_propina = std::max(propina, 0.0);
    m_totalCobrar = m_valorCuenta + m_propina;
}

bool PagoPanelModelo::cubierto() const
{
    return !positivo(saldo());
}

PagoPanelModelo::Confirmacion PagoPanelModelo::confirmacion()
{
    m_cambio = 0.0;
    // Equality is tested first, so a rounding remainder in the sums counts neither as a debt nor
    // as change.
    if (Dinero::iguales(m_totalPagado, m_totalCobrar))
        return Confirmacion::Liquidar;
    if (m_totalPagado < m_totalCobrar)
        return Confirmacion::Pendiente;
    m_cambio = m_totalPagado - m_totalCobrar;
    // With 55,000 due and 60,000 paid, the change is 5,000: 40,000 of cash covers it and the
    // question is asked, while 3,000 of cash does not and the result is SinCambio.
    double efectivo = 0.0;
    for (const FilaPago& f : m_filas) {
        if (f.posicion == 0)
            efectivo += f.monto;
    }
    // The change is handed out of the cash received, never out of a card or another method.
    if (efectivo > 0.0 && (m_cambio < efectivo || Dinero::iguales(m_cambio, efectivo)))
        return Confirmacion::PreguntarCambio;
    return Confirmacion::SinCambio;
}

QList<PagoCuenta> PagoPanelModelo::pagosLiquidacion() const
{
    // Sorting a copy leaves the rows on screen in their order of entry; the stable sort also keeps
    // that order among rows of one method.
    QList<FilaPago> filas = m_filas;
    std::stable_sort(filas.begin(), filas.end(),
                     [](const FilaPago& a, const FilaPago& b) { return a.posicion < b.posicion; });
    double cambio = m_cambio;
    QList<PagoCuenta> pagos;
    for (FilaPago& f : filas) {
        // The change may use up several cash rows: 15,000 out of rows of 10,000 and 40,000 empties
        // the first, which is then skipped, and leaves 35,000 in the second.
        if (f.posicion == 0 && cambio > 0.0) {
            const double tomado = std::min(cambio, f.monto);
            f.monto -= tomado;
            cambio -= tomado;
        }
        if (!positivo(f.monto))
            continue;
        PagoCuenta p;
        // The payment keeps its medium's code, which says what kind of money it is; a medium hidden
        // below it moves the buttons' positions, not the codes.
        p.Medio = f.posicion;
        // The deposit's row keeps its reserved position as its code, even if that number is also a
        // valid index in the list. A method whose code is not a whole number falls back to its
        // position.
        if (f.posicion >= 0 && f.posicion < m_medios.size() && f.posicion != kPosicionAbonoReserva) {
            bool numerico = false;
            const int codigo = m_medios[f.posicion].Vr.trimmed().toInt(&numerico);
            if (numerico)
                p.Medio = codigo;
        }
        p.Etiqueta = f.medio;
        p.Valor = f.monto;
        pagos << p;
    }
    return pagos;
}

bool PagoPanelModelo::hayEfectivo() const
{
    return std::any_of(m_filas.begin(), m_filas.end(), [](const FilaPago& f) { return f.posicion == 0; });
}

QString PagoPanelModelo::textoPorPagar() const
{
    return QStringLiteral("Por pagar ") + Utilidades::FormatoMoneda(saldo());
}

QString PagoPanelModelo::textoMedio() const
{
    return QStringLiteral("Pagando en ") + m_medioMostrado;
}

QString PagoPanelModelo::textoPagado() const
{
    return QStringLiteral("Total Pagado ") + Utilidades::FormatoMoneda(m_totalPagado);
}

QString PagoPanelModelo::textoPagoTotal() const
{
    return QStringLiteral("Grabar el Saldo\n") + m_medioActual + QLatin1Char(' ') +
           Utilidades::FormatoMoneda(saldo());
}

QString PagoPanelModelo::textoSinPropina() const
{
    const double resto = sinPropinaPorCobrar() - m_totalPagado;
    return QStringLiteral("Grabar el Saldo\n") + m_medioActual + QLatin1Char(' ') +
           (positivo(resto) ? Utilidades::FormatoMoneda(resto) : QString()) + QStringLiteral("\nSin propina");
}

void PagoPanelModelo::sumar()
{
    // The total is rebuilt from the rows instead of being incremented, so it cannot drift from
    // them; whatever changes the rows must call this afterwards.
    m_totalPagado = 0.0;
    for (const FilaPago& f : m_filas)
        m_totalPagado += f.monto;
}

void PagoPanelModelo::agregarFila(double monto)
{
    // Callers check first that a method is current; otherwise the row would have an empty caption
    // and position -1.
    m_filas.append({m_medioActual, monto, m_posicion});
}
