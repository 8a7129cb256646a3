/*
 * Loads, checks and saves the business's identity, invoice numbering, tax regime, tip and printing
 * options. Plain settings pass through key tables, while the resolution date, the regime and the
 * invoice copies have steps of their own. Ticking a tip box rewrites the service percentage, so
 * the load order matters. The load also remembers the regime and any date text it could not use,
 * and the save compares against them to decide what to write.
 */
#include "settings/panel/TemaEstablecimiento.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"

namespace
{

const QString kFechaResolucion = QStringLiteral("Resolucion Dian Fecha");
const QString kCopias = QStringLiteral("Numero Copias Facturas");
const QString kControlCopias = QStringLiteral("txrNumeroCopiasFacturas");
const QString kRegimen = QStringLiteral("Regimen");
const QString kControlRegimen = QStringLiteral("ComboRegimen");
const QString kServicio = QStringLiteral("TxtServicio");

constexpr ClavePanel kTextos[] = {
    {"TextNombreEstablecimiento", "Nombre Establecimiento", Codificacion::Texto},
    {"TextActividadEconomica", "Actividad Economica", Codificacion::Texto},
    {"TextTipoIdentificacion", "Tipo Identificacion", Codificacion::Texto},
    {"TextNumeroIdentificacion", "Numero Identificacion", Codificacion::Texto},
    {"TextDireccion", "Direccion", Codificacion::Texto},
    {"TextTelefono1", "Telefono 1", Codificacion::Texto},
    {"TextTelefono2", "Telefono 2", Codificacion::Texto},
    {"TextNombreRepresentanteLegal", "Nombre Representante Legal", Codificacion::Texto},
    {"TextApellido1", "Apellido 1 Representante Legal", Codificacion::Texto},
    {"TextApellido2", "Apellido 2 Representante Legal", Codificacion::Texto},
    {"TextCedula", "Cedula Representante Legal", Codificacion::Texto},
    {"TextCiudadCedula", "Cedula Exp Representante Legal", Codificacion::Texto},
    {"TextResolucionDianFacturacion", "Resolucion Dian Facturacion", Codificacion::Texto},
    {"TextFacturaInicial", "Factura Inicial", Codificacion::Texto},
    {"TextFacturaFinal", "Factura Final", Codificacion::Texto},
    {"TextPrefijoFactura", "Factura Prefijo", Codificacion::Texto},
    {"TextCodigoActividad", "Codigo Actividad Economica", Codificacion::Texto},
};

// The four tip boxes come first: their click rules set the service percentage, which the load
// then replaces with the stored one.
constexpr ClavePanel kCasillas[] = {
    {"chkPropina", "Propina", Codificacion::Aplica},
    {"chkOpcionPropina5y10", "Opcion Propina 5% y 10%", Codificacion::UnoCero},
    {"chkPropinaAntesImprimir", "Propina Antes Imprimir", Codificacion::UnoCero},
    {"chkPropinaMostrador", "Propina Mostrador", Codificacion::UnoCero},
    {"chkRedondearValores", "Redondear Valores", Codificacion::NoCero},
    {"chkImprimeTurno", "Imprimir Turno", Codificacion::UnoCero},
    {"chkFacturacionLocalizador", "Facturacion Localizador", Codificacion::UnoCero},
    {"chkAbrirCajonPorPagoEfectivo", "Abrir Cajon Por Pago Efectivo", Codificacion::UnoCero},
    {"chkClaveAdicional", "Clave Adicional", Codificacion::UnoCero},
    {"CheckImprimirGe", "Imprimir al grabar", Codificacion::Aplica},
    {"chkPreguntarCopiaFactura", "Preguntar Copia Factura", Codificacion::UnoCero},
    {"chkImprimirReciboPago", "Imprimir Recibo de Pago", Codificacion::UnoCero},
    {"chkAsignarClienteTodasCuentas", "Asignar Cliente Todas Cuentas", Codificacion::UnoCero},
};

// The service percentage has its own one-row table so that cargar can read it after the check
// boxes.
constexpr ClavePanel kServicioClave[] = {{"TxtServicio", "Servicio", Codificacion::Texto}};

// Used on both load and save, so a copies setting that is no number becomes "1" in the box and in
// the row.
QString numeroOUno(const QString& texto)
{
    return NumeroTexto::esNumero(texto) ? texto : QStringLiteral("1");
}

} // namespace

TemaEstablecimiento::TemaEstablecimiento()
{
    reiniciar();
}

void TemaEstablecimiento::reiniciar()
{
    declarar(kTextos);
    declarar(kCasillas);
    declarar(kServicioClave);
    declararTexto(kControlRegimen);
    declararTexto(kControlCopias);
    m_fechaResolucion = fechaPorDefecto();
    m_fechaIlegible.reset();
    m_regimenCargado.clear();
}

void TemaEstablecimiento::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    const QString fecha = lectura.texto(kFechaResolucion);
    cargarClaves(lectura, kTextos);
    cargarClaves(lectura, kCasillas);
    // The picker needs a date in any case, so text that cannot be used shows as today. The test
    // below repeats leerFecha's length limit so that both agree on which texts those are, and it
    // keeps the original text for guardar.
    m_fechaResolucion = leerFecha(fecha);
    if (fecha.size() < 9 || !fechaLegible(fecha))
        m_fechaIlegible = fecha;
    escribir(kControlRegimen, lectura.texto(kRegimen));
    // Taken back from the control rather than from the row, so that guardar compares two values of
    // the same kind.
    m_regimenCargado = texto(kControlRegimen);
    escribir(kControlCopias, numeroOUno(lectura.texto(kCopias)));
    // This stays after kCasillas. With a stored percentage of 8 and the tip on, ticking
    // "chkPropina" can write 10, and this line puts the 8 back.
    cargarClaves(lectura, kServicioClave);
}

void TemaEstablecimiento::guardar(DAO_XX0100& dao)
{
    guardarClaves(dao, kTextos);
    // The picker's opening date stores no date nobody chose, except under a resolution number when
    // none is stored: there it is the date the owner saw beside the number and the invoice prints it.
    const bool conResolucion = !texto(QStringLiteral("TextResolucionDianFacturacion")).trimmed().isEmpty();
    // Three things must hold to keep the old text: it was unusable, the picker still shows the
    // default date, and it is not a blank under a resolution number. A stored "pendiente" with the
    // picker untouched is written back as "pendiente"; a blank beside a resolution number becomes
    // today's date.
    const bool fechaIntacta = m_fechaIlegible && m_fechaResolucion == fechaPorDefecto() &&
                              !(conResolucion && m_fechaIlegible->trimmed().isEmpty());
    dao.setVariable(kFechaResolucion, fechaIntacta ? *m_fechaIlegible : escribirFecha(m_fechaResolucion));
    const QString regimen = texto(kControlRegimen);
    dao.setVariable(kRegimen, regimen);
    // CambiarRegimen runs only when the regime differs from the loaded one; the row itself is
    // written either way.
    if (regimen != m_regimenCargado)
        dao.CambiarRegimen(regimen);
    guardarClaves(dao, kServicioClave);
    guardarClaves(dao, kCasillas);
    dao.setVariable(kCopias, numeroOUno(texto(kControlCopias)));
}

QString TemaEstablecimiento::validar() const
{
    // An empty percentage passes. Otherwise it must be a whole number from 0 to 100, so "10" is
    // accepted and "10,5" is refused.
    if (texto(kServicio).trimmed().isEmpty())
        return {};
    NumeroTexto::ReglaValor porcentaje;
    porcentaje.admiteCero = true;
    porcentaje.soloEnteros = true;
    porcentaje.tope = 100;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto(kServicio), porcentaje);
    return leido.valido ? QString() : QStringLiteral("Porcentaje Servicio: ") + leido.mensaje;
}

void TemaEstablecimiento::alMarcar(const QString& control, bool marcada)
{
    if (control == QLatin1String("chkPropina")) {
        escribir(kServicio, marcada ? QStringLiteral("10") : QStringLiteral("0"));
    } else if (control == QLatin1String("chkOpcionPropina5y10") && marcada) {
        // The 5 and 10 percent option needs the tip itself, so ticking it ticks "chkPropina" too.
        // The write below sets 10 even if the tip was already on with another percentage. Clearing
        // the option changes neither.
        marcar(QStringLiteral("chkPropina"), true);
        escribir(kServicio, QStringLiteral("10"));
    }
}

std::optional<QDate> TemaEstablecimiento::fechaLegible(const QString& texto)
{
    const QString t = texto.trimmed();
    // Formats are tried in this order and the first valid one wins, so day comes before month:
    // "05/04/2024" is 5 April.
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "yyyy/MM/dd"}) {
        const QDate fecha = QDate::fromString(t, QString::fromLatin1(formato));
        if (fecha.isValid())
            return fecha;
    }
    // Cutting to ten characters drops a time that follows the date: "2024-04-05 10:30:00" is read
    // as "2024-04-05".
    const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

QDate TemaEstablecimiento::fechaPorDefecto()
{
    return Reloj::hoy();
}

QDate TemaEstablecimiento::leerFecha(const QString& texto)
{
    // Text under nine characters, the empty one included, gives today without being parsed.
    if (texto.size() < 9)
        return fechaPorDefecto();
    return fechaLegible(texto).value_or(fechaPorDefecto());
}

QString TemaEstablecimiento::escribirFecha(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QStringList TemaEstablecimiento::estado() const
{
    // The date is a member and not a control, so the base state does not hold it and it is added
    // here.
    return ModeloTema::estado() << m_fechaResolucion.toString(Qt::ISODate);
}
