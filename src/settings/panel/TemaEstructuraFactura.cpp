/*
 * Moves the print options of the bill and invoice between the stored configuration and the panel's
 * controls. Tables pair each control with its key, and reset, load and save walk the same tables,
 * so one row serves all three. cargar resets the controls and fills them from the reading it
 * receives, except the long texts, which it fetches through a DAO of its own. guardar writes them
 * back and compares the regime stored by then with the one remembered at load, so the
 * establishment data must be saved first. The layout choice is a plain member, not a control, and
 * each step handles it apart.
 */
#include "settings/panel/TemaEstructuraFactura.h"

#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"
#include "settings/NombresDocumento.h"

namespace
{

// The third column picks how a box is coded in its key. Load and save share the row, so changing
// it also changes how values already stored are read.
constexpr ClavePanel kCasillas[] = {
    {"chkNombreMeseroFactura", "Nombre Mesero Factura", Codificacion::UnoCero},
    {"chkHoraFactura", "Hora Factura", Codificacion::UnoCero},
    {"CheckNumeroMesaFactura", "Numero Mesa Factura", Codificacion::UnoCero},
    {"chkPersonasFactura", "Personas Factura", Codificacion::UnoCero},
    {"chkPermanenciaFactura", "Permanencia Factura", Codificacion::UnoCero},
    {"CheckResaltaTotal", "ResaltarTotal Cuenta", Codificacion::UnoCero},
    {"CheckAgrupaProductosCuenta", "Agrupar Productos Cuenta", Codificacion::Aplica},
    {"CheckDatoClienteNombre", "Dato Factura Cliente Nombre", Codificacion::Aplica},
    {"CheckDatoClienteDireccion", "Dato Factura Cliente Direccion", Codificacion::Aplica},
    {"CheckDatoClienteTelefono", "Dato Factura Cliente Telefono", Codificacion::Aplica},
    {"CheckDatoClienteCedula", "Dato Factura Cliente Cedula", Codificacion::Aplica},
    {"CheckDatoEmpleadoNombre", "Dato Factura Empleado Nombre", Codificacion::Aplica},
    {"CheckDatoEmpleadoDireccion", "Dato Factura Empleado Direccion", Codificacion::Aplica},
    {"CheckDatoEmpleadoTelefono", "Dato Factura Empleado Telefono", Codificacion::Aplica},
    {"CheckDatoEmpleadoCedula", "Dato Factura Empleado Cedula", Codificacion::Aplica},
    {"chkImprimieEspacioClienteCuenta", "Imprimie Espacio Cliente Cuenta", Codificacion::UnoCero},
    {"chkImprimieLeyendaPropinaCuenta", "Imprimie Leyenda Propina Cuenta", Codificacion::UnoCero},
    {"chkImprimieLeyendaPropinaCuentaNoCerrada", "Imprimie Leyenda Propina Cuenta No Cerrada",
     Codificacion::UnoCero},
    {"chkImprimieEspacioClienteCuentaNoCerrada", "Imprimie Espacio Cliente Cuenta No Cerrada",
     Codificacion::UnoCero},
};

// Boxes that carry the printed-item flag of an establishment key; the texts of those keys are
// edited on the establishment tabs, which save first, so every row exists when its flag is written.
constexpr std::pair<const char*, const char*> kImpresos[] = {
    {"chkNombreEstablecimientoFactura", "Nombre Establecimiento"},
    {"CheckActividadEconomica", "Actividad Economica"},
    {"chkResolucionDian", "Resolucion Dian Facturacion"},
    {"CheckFechaResolucion", "Resolucion Dian Fecha"},
    {"CheckNombreRepresentante", "Nombre Representante Legal"},
    {"chkDireccion", "Direccion"},
    {"CheckTelefono", "Telefono 1"},
    {"CheckRegimen", "Regimen"},
};
// One box for the invoice range: shown from the final number's flag, written to both.
const QString kCasillaRango = QStringLiteral("chkFacturaInicialFinal");

// These keys are read with getLongVariable and written with setLongVariable, so they can't join
// the tables that go through cargarClaves and guardarClaves.
constexpr std::pair<const char*, const char*> kLargos[] = {
    {"TextPiePreCuenta", "Pie de PreFactura"},
    {"TextEncabezadoPreCuenta", "Encabezado de PreFactura"},
    {"TextPieFactura", "Pie de Factura"},
    {"TextEncabezadoFactura", "Encabezado de Factura"},
};

const QString kCerrada = QStringLiteral("TextNCuentaCerrada");
const QString kNoCerrada = QStringLiteral("TextNCuentaNoCerrada");
const QString kVendedor = QStringLiteral("txtTituloVendedor");
// Stands in for an empty seller's title in both directions: when the stored one is empty and when
// the box is saved empty.
const QString kMesero = QStringLiteral("Mesero");

const QString kFiscal = QStringLiteral("OptionImpresionFiscal");
const QString kCarta = QStringLiteral("OptionImpresionCarta");
const QString kMediaCarta = QStringLiteral("OptionImpresionMediaCarta");
// The ñ takes two bytes in UTF-8, and fromUtf8 joins them into one character. Read as Latin-1 they
// would become two, giving another key.
const QString kTamano = QString::fromUtf8("Tamaño de Factura");
const QString kPresentacion = QStringLiteral("Presentacion Productos Cuenta");
const QString kRegimen = QStringLiteral("Regimen");
const QString kClaveCerrada = QStringLiteral("Nombre factura cerrada");
const QString kClaveNoCerrada = QStringLiteral("Nombre factura no cerrada");
using NombresDocumento::Documento;

// UTF-8 keeps accented letters whole, should a table ever hold one; for plain ASCII names the
// result is the same.
QString deClave(const char* c)
{
    return QString::fromUtf8(c);
}

} // namespace

TemaEstructuraFactura::TemaEstructuraFactura()
{
    reiniciar();
}

// Built from kLargos, so a text added to that table is listed here, declared, loaded and saved
// without further changes.
QStringList TemaEstructuraFactura::controlesLargos()
{
    QStringList r;
    for (const auto& [control, clave] : kLargos)
        r << deClave(control);
    return r;
}

// Runs in the constructor and again at the start of each load, so no mark or text of an earlier
// load survives where the new reading sets nothing. The remembered regime is not touched here;
// cargar replaces it.
void TemaEstructuraFactura::reiniciar()
{
    declarar(kCasillas);
    for (const auto& [control, clave] : kImpresos)
        declararCasilla(deClave(control));
    declararCasilla(kCasillaRango);
    for (const auto& [control, clave] : kLargos)
        declararTexto(deClave(control));
    for (const QString& c : {kCerrada, kNoCerrada, kVendedor})
        declararTexto(c);
    for (const QString& c : {kFiscal, kCarta, kMediaCarta})
        declararCasilla(c);
    // Roll paper is the starting choice. A stored size other than "carta" or "media carta", an
    // empty one included, leaves it in place.
    marcar(kFiscal, true);
    m_compuesta = false;
}

void TemaEstructuraFactura::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    const QString tamano = lectura.texto(kTamano);
    if (tamano == QLatin1String("carta"))
        marcar(kCarta, true);
    else if (tamano == QLatin1String("media carta"))
        marcar(kMediaCarta, true);
    for (const auto& [control, clave] : kImpresos)
        marcar(deClave(control), lectura.visible(deClave(clave)));
    // The flag of "Factura Inicial" is not read. If the two stored flags differ, the box follows
    // the final number's, and the next save makes both equal.
    marcar(kCasillaRango, lectura.visible(QStringLiteral("Factura Final")));
    cargarClaves(lectura, kCasillas);
    // Only the exact text "Compuesto" selects the compound layout; an empty or different value
    // gives the simple one.
    m_compuesta = lectura.texto(kPresentacion) == QLatin1String("Compuesto");

    // The names come from the table, not from what this station loaded at start-up, so that an
    // Apply here never puts back a name another station has changed since.
    m_regimenCargado = lectura.texto(kRegimen);
    // The comparison is exact, capitals included, and guardar repeats it on the regime it reads,
    // so both must use the same text.
    const bool comun = m_regimenCargado == QLatin1String("Comun");
    escribir(kCerrada, NombresDocumento::titulo(Documento::Cerrada, lectura.texto(kClaveCerrada), comun));
    escribir(kNoCerrada, NombresDocumento::titulo(Documento::NoCerrada, lectura.texto(kClaveNoCerrada), comun));
    const QString vendedor = lectura.texto(QStringLiteral("Titulo del Vendedor"));
    escribir(kVendedor, vendedor.isEmpty() ? kMesero : vendedor);

    // The long texts are read from the table at this moment, not taken from the reading passed in.
    DAO_XX0100 dao;
    for (const auto& [control, clave] : kLargos)
        escribir(deClave(control), dao.getLongVariable(deClave(clave)));
}

void TemaEstructuraFactura::guardar(DAO_XX0100& dao)
{
    for (const auto& [control, clave] : kImpresos)
        dao.SetVisible(deClave(clave), casilla(deClave(control)));
    dao.SetVisible(QStringLiteral("Factura Final"), casilla(kCasillaRango));
    dao.SetVisible(QStringLiteral("Factura Inicial"), casilla(kCasillaRango));
    guardarClaves(dao, kCasillas);
    dao.setVariable(kPresentacion, m_compuesta ? QStringLiteral("Compuesto") : QStringLiteral("Simple"));
    dao.setVariable(kTamano, tamanoPapel());
    // The establishment tab has saved the regime already: the titles follow the regime saved.
    const QString regimen = dao.ObtenerVariable(kRegimen);
    const bool comun = regimen == QLatin1String("Comun");
    // Tells titulo whether the regime moved since the load: loaded as "Comun" and now stored as
    // anything else, comun is false and cambio true. Reading the regime before the establishment
    // data is saved would leave cambio false and the titles would not follow.
    const bool cambio = regimen != m_regimenCargado;
    dao.setVariable(kClaveCerrada, NombresDocumento::titulo(Documento::Cerrada, texto(kCerrada), comun, cambio));
    dao.setVariable(kClaveNoCerrada,
                    NombresDocumento::titulo(Documento::NoCerrada, texto(kNoCerrada), comun, cambio));
    for (const auto& [control, clave] : kLargos)
        dao.setLongVariable(deClave(clave), texto(deClave(control)));
    // The title is never stored empty: clearing the box brings back the default.
    const QString vendedor = texto(kVendedor);
    dao.setVariable(QStringLiteral("Titulo del Vendedor"), vendedor.isEmpty() ? kMesero : vendedor);
}

// Tests the two sheet sizes and treats roll as what is left, so a valid size comes back even with
// no option marked. The fiscal box itself is never consulted.
QString TemaEstructuraFactura::tamanoPapel() const
{
    if (casilla(kCarta))
        return QStringLiteral("carta");
    if (casilla(kMediaCarta))
        return QStringLiteral("media carta");
    return QStringLiteral("rollo");
}

// The three paper sizes exclude each other.
void TemaEstructuraFactura::alMarcar(const QString& control, bool marcada)
{
    // Marking kCarta clears kFiscal and kMediaCarta. Unmarking returns at once, so clearing the
    // others below can't set off a further round, and a paper option can be unmarked without
    // another taking its place.
    const QStringList papeles{kFiscal, kCarta, kMediaCarta};
    if (!marcada || !papeles.contains(control))
        return;
    for (const QString& c : papeles)
        if (c != control)
            marcar(c, false);
}

// The layout has no control for the base class to list. Without this entry, a change of layout
// alone would leave the state list identical.
QStringList TemaEstructuraFactura::estado() const
{
    return ModeloTema::estado() << (m_compuesta ? QStringLiteral("compuesta") : QStringLiteral("simple"));
}
