/*
 * Keeps a cash count in memory, one line per denomination, and stores it with the name of the
 * person who approves. A denomination is selected and its quantity registered; totals and messages
 * are summed anew from m_lineas. registrar writes the lines and the summary in one transaction and
 * prints only afterwards. It takes the approver's name as given, so aprobador has to accept the
 * password first.
 */
#include "cash_counts/panel/ConteoEfectivo.h"

#include "cash_counts/DAO_EntrEfectivo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "printing/imprimir.h"
#include "reports/FormatosReporte.h"
#include "reports/SecuenciaReportesCaja.h"
#include "settings/VariablesGlobales.h"
#include "users/Dao_Pw.h"
#include "users/InicioSesion.h"
#include "users/clsUsuario.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace
{

// The position here is the index used by the selection and the arrows. No entry may be 0, since
// registrarCantidad divides by it.
constexpr int kPesos[ConteoEfectivo::kDenominaciones] = {50000, 20000, 10000, 5000, 2000,
                                                         1000,  500,   200,   100,  50};
constexpr int kLargoMinimoClave = 5;

// A printout comes after the count is stored: its failure is told and changes nothing.
void imprimirAvisando(const std::function<void()>& impresion)
{
    try {
        impresion();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    } catch (const std::exception& e) {
        ModuleMsg::MensajeAdvertencia(QString::fromLocal8Bit(e.what()), NombreEstablecimiento);
    }
}

} // namespace

QString ConteoEfectivo::avisoSinParciales()
{
    return QStringLiteral("No hay reportes parciales que imprimir: elíjalos en Configuración General, "
                          "pestaña «Opciones caja y cierre», «Información que se imprime al Cierre».");
}

int ConteoEfectivo::pesos(int indice)
{
    return indice >= 0 && indice < kDenominaciones ? kPesos[indice] : 0;
}

// The ten denominations move as rows of three, with index 9 alone in the fourth. Sideways moves
// wrap between 0 and 9. Down goes from 5 to 8, from 6 to 0 and from 9 to 3; up goes from 1 to 7.
// Index 9 is reached sideways only.
int ConteoEfectivo::destino(int indice, Flecha flecha)
{
    switch (flecha) {
    case Flecha::Derecha:
        return indice >= kDenominaciones - 1 ? 0 : indice + 1;
    case Flecha::Izquierda:
        return indice <= 0 ? kDenominaciones - 1 : indice - 1;
    case Flecha::Abajo:
        return indice <= 5 ? indice + 3 : indice - 6;
    case Flecha::Arriba:
        return indice < 3 ? indice + 6 : indice - 3;
    }
    return indice;
}

// An index out of range is ignored, which keeps m_seleccion on a real denomination; pesos would
// give 0 for any other.
void ConteoEfectivo::seleccionar(int indice)
{
    if (indice >= 0 && indice < kDenominaciones)
        m_seleccion = indice;
}

void ConteoEfectivo::mover(Flecha flecha)
{
    m_seleccion = destino(m_seleccion, flecha);
}

bool ConteoEfectivo::teclaAceptada(const QString& texto, QChar tecla)
{
    // A dot is taken only after a digit, so it cannot open the text or follow another dot.
    if (tecla == u'.')
        return !texto.isEmpty() && texto.back().isDigit();
    // Dots are dropped before the test: 1.500 and the key 0 are checked as 015000.
    const QString cifras = QString(texto).remove(u'.');
    return !tecla.isSpace() && NumeroTexto::esNumero(QStringLiteral("0") + cifras + tecla, false);
}

ConteoEfectivo::Cantidad ConteoEfectivo::registrarCantidad(const QString& texto)
{
    const QString tecleado = texto.trimmed().isEmpty() ? QStringLiteral("0") : texto;
    const int d = pesos(m_seleccion);
    NumeroTexto::ReglaValor regla;
    regla.admiteCero = true;
    regla.soloEnteros = true; // bills and coins are counted whole
    // The limit on the count is the limit on the value divided by the denomination, so quantity
    // times denomination stays within it.
    regla.tope = NumeroTexto::topeValores() / d;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(tecleado, regla);
    if (!leido.valido) {
        ModuleMsg::MensajeSimple(leido.mensaje, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return Cantidad::Rechazada;
    }
    const double cantidad = leido.valor;
    const Linea linea{d, tecleado, cantidad, cantidad * d};
    Cantidad resultado = Cantidad::Agregada;
    // A denomination has one line at most: a second entry replaces the first instead of adding to
    // it, so 3 and then 5 notes leave 5.
    auto existente =
        std::find_if(m_lineas.begin(), m_lineas.end(), [d](const Linea& l) { return l.pesos == d; });
    if (existente != m_lineas.end()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Este registro reemplazara el existente!\r\n"
                                                "siempre mantenga ordenado el dinero"),
                                 NombreEstablecimiento, IconoMensaje::Exclamacion);
        *existente = linea;
        resultado = Cantidad::Reemplazada;
    } else {
        m_lineas.append(linea);
    }
    std::stable_sort(m_lineas.begin(), m_lineas.end(),
                     [](const Linea& a, const Linea& b) { return a.pesos > b.pesos; });
    // Reached only when the quantity is accepted; a rejected one returns earlier and leaves the
    // selection where it was.
    m_seleccion = 0;
    return resultado;
}

double ConteoEfectivo::total() const
{
    double suma = 0;
    for (const Linea& l : m_lineas)
        suma += l.valor;
    return suma;
}

QString ConteoEfectivo::formato(double valor)
{
    return FormatoReporte::Miles(valor);
}

QString ConteoEfectivo::textoTotal() const
{
    return QStringLiteral("$ ") + formato(total());
}

QString ConteoEfectivo::textoUltimaFactura()
{
    DAO_Comandas comandas;
    // The last number of the day, or the first number of a day without invoices yet: a number the
    // counter has not handed out names no invoice, the last one it handed out does.
    const double siguiente = static_cast<double>(comandas.getIdFacturaActual());
    double ultima = comandas.getFacturaUltima();
    // With 101 as the next number, a last number of 101 becomes 100. On a day that starts at 1 it
    // becomes 0, and the text says that there is none.
    if (ultima >= siguiente)
        ultima = siguiente - 1;
    if (ultima < 1)
        return QStringLiteral("Ninguna Factura Emitida");
    return QStringLiteral("Ultima Factura Emitida Nº ") + NumeroTexto::escribirSimple(ultima);
}

bool ConteoEfectivo::fechaTieneConteo()
{
    return !RstADO::RsVacio(DAO_EntrEfectivo().historialEntregas(FechaSistema));
}

QString ConteoEfectivo::preguntaPrimerConteo() const
{
    return QStringLiteral("Esta Seguro que desea aprobar el valor de $") + formato(total()) +
           QStringLiteral(" en caja");
}

// Returns either the approver's name or a reason, with the other left empty. A short password is
// turned down before the database is asked, and a database error comes back as the reason instead
// of being thrown.
ConteoEfectivo::Aprobacion ConteoEfectivo::aprobador(const QString& clave)
{
    if (clave.size() < kLargoMinimoClave)
        return {QString(), QStringLiteral("La clave debe ser un valor mayor a 4 digitos")};
    RegistroUsuario usuario;
    try {
        usuario = Dao_Pw().getUsuarioCodigoClave(clave);
    } catch (const DatabaseError& e) {
        return {QString(), e.text()};
    }
    const QString nombre = usuario.nombre.trimmed();
    if (nombre.isEmpty())
        return {QString(), QStringLiteral("clave de acceso no valida")};
    // The count needs a second person; the comparison is by name.
    if (nombre == UsuarioActual.nombre())
        return {QString(),
                QStringLiteral("Usuario no valido para la operacion \n\rDebe aprobar un usuario distinto")};
    // A password every colleague knows approves nothing in its owner's name.
    if (InicioSesion::claveInsegura(usuario.IdEmpleado, usuario.pw))
        return {QString(), InicioSesion::avisoClaveInsegura()};
    if (usuario.acceso != QLatin1String("MAESTRO") && usuario.acceso != QLatin1String("CAJERO"))
        return {QString(), QStringLiteral("Usuario no Valido para la aprobacion")};
    return {nombre, QString()};
}

QString ConteoEfectivo::mensajeRegistrado(const QString& aprobador) const
{
    return QStringLiteral("Registrados $") + formato(total()) + QStringLiteral("\n\r Aprobado por ") +
           aprobador + QStringLiteral("\n\r El sistema se cerrara para que ") + aprobador +
           QStringLiteral("  inicie sesion");
}

ConteoEfectivo::Registro ConteoEfectivo::registrar(Tipo tipo, const QString& aprueba,
                                                   const QString& observaciones)
{
    const double contado = total();
    bool yaRegistrado = false;
    ConexionBD->enTransaccion([&] {
        yaRegistrado = false;
        // Two stations registering at once take turns here, so the second sees the first's count.
        ConexionBD->comando(
            QStringLiteral("UPDATE Comandas SET Valor = Valor WHERE NombreProducto = 'Registro de Control'"));
        // Has to come after the UPDATE and inside the transaction: checked earlier, two stations
        // could both find no count and both store one. Other types of count skip it.
        if (tipo == Tipo::PrimerConteo && fechaTieneConteo()) {
            yaRegistrado = true;
            // Leaves the body before any line is stored; the flag carries the answer out.
            return;
        }
        DAO_EntrEfectivo entregas;
        for (const Linea& l : m_lineas)
            entregas.registrarEntrega(formato(l.pesos), l.cantidad, l.valor, aprueba);
        entregas.registrarEntregaTotal(contado, aprueba, observaciones);
        // After the summary, whose "Saldo Inicial" row keeps the balance the count started from.
        if (tipo == Tipo::PrimerConteo && ActualizarSaldoEntrega)
            DAO_Comandas().CambiarSaldoInicial(contado);
    });
    if (yaRegistrado)
        return Registro::PrimeroYaRegistrado;
    // The transaction is over by now, so a printing failure cannot undo the count.
    if (UsuarioActual.FuncionActiva(QStringLiteral("Consultar Entrega Efectivo")))
        imprimirAvisando([contado] { imprimir().CierreParcial(QString(), contado); });
    return Registro::Registrado;
}

void ConteoEfectivo::imprimirParciales()
{
    if (!hayReportesCaja()) {
        ModuleMsg::MensajeAdvertencia(avisoSinParciales(), NombreEstablecimiento);
        return;
    }
    imprimirAvisando([] { imprimir().ImprimirReportesCaja(); });
}
