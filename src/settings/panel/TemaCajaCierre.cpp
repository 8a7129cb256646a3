/*
 * Holds the check boxes that decide what the cash closing prints and how it behaves, and maps each
 * to its settings key. Most of the work is done by ModeloTema from the kClaves table. What is
 * particular here is the two report groups, where a discount or tax box cannot stay ticked without
 * its sales box: alMarcar keeps this while boxes change, and guardar applies it again to the
 * stored values.
 */
#include "settings/panel/TemaCajaCierre.h"

#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"

namespace
{

// One group of the consolidated report: its sales box and the two boxes that depend on it.
struct Grupo {
    // Control name of the box the other two depend on.
    const char* ventas;
    const char* descuentos;
    const char* impuestos;
    // Keys that guardar writes for the dependent boxes. Loading takes the keys from kClaves
    // instead, so both tables must hold the same text or a stored value would not be read back.
    const char* claveDescuentos;
    const char* claveImpuestos;
};

constexpr Grupo kGrupos[] = {
    {"chkImprimeCierreVentasCategorias", "chkImprimeCierreDescuentosCategoria",
     "chkImprimeCierreImpuestosCategorias", "Imprimir Consolidado Cierre Categorias Descuentos",
     "Imprimir Consolidado Cierre Categorias Impuestos"},
    {"chkImprimeCierreVentasNegocio", "chkImprimeCierreDescuentosNegocio", "chkImprimeCierreImpuestosNegocio",
     "Imprimir Consolidado Cierre Negocio Descuentos", "Imprimir Consolidado Cierre Negocio Impuestos"},
};

// In load order: a sales box is set before its dependents, so a stored dependent that is on turns
// its sales box on through the click rule.
constexpr ClavePanel kClaves[] = {
    {"CheckImprimeCierrePublico", "Imprimir Cierre Publico", Codificacion::UnoCero},
    {"chkImprimeCierre", "Imprimir Consolidado Cierre", Codificacion::UnoCero},
    {"chkImprimeCierreProductos", "Imprimir Consolidado Cierre Productos", Codificacion::UnoCero},
    {"chkImprimeCierreVentasCategorias", "Imprimir Consolidado Cierre Categorias", Codificacion::UnoCero},
    {"chkImprimeCierreDescuentosCategoria", "Imprimir Consolidado Cierre Categorias Descuentos",
     Codificacion::UnoCero},
    {"chkImprimeCierreImpuestosCategorias", "Imprimir Consolidado Cierre Categorias Impuestos",
     Codificacion::UnoCero},
    {"chkImprimeCierreVentasNegocio", "Imprimir Consolidado Cierre Negocio", Codificacion::UnoCero},
    {"chkImprimeCierreDescuentosNegocio", "Imprimir Consolidado Cierre Negocio Descuentos",
     Codificacion::UnoCero},
    {"chkImprimeCierreImpuestosNegocio", "Imprimir Consolidado Cierre Negocio Impuestos",
     Codificacion::UnoCero},
    {"chkImprimeComprasProveedores", "Imprimir Consolidado Compras Proveedores", Codificacion::UnoCero},
    {"chkImprimeCierreComprasGastos", "Imprimir Consolidado Cierre Compras", Codificacion::UnoCero},
    {"chkImprimeCierreTerceros", "Imprimir Consolidado Cierre Terceros", Codificacion::UnoCero},
    {"chkImprimeCierreMediosPago", "Imprimir Consolidado Cierre Medios", Codificacion::UnoCero},
    {"chkImprimeCierreTraslados", "Imprimir Consolidado Cierre Traslados", Codificacion::UnoCero},
    {"chkImprimeCierreMesa", "Imprimir Consolidado Cierre Mesa", Codificacion::UnoCero},
    {"CheckImprimeCuadreCaja", "Imprimir Cuadre Caja", Codificacion::UnoCero},
    {"CheckImprimeVentasLinea", "Imprimir Ventas Linea", Codificacion::UnoCero},
    {"chkAgrupaVentasLinea", "Agrupa Ventas Linea", Codificacion::UnoCero},
    {"chkImprimeRelacionFacturas", "Imprimir Relacion Facturas", Codificacion::UnoCero},
    {"chkImprimirVentaAcompanamientos", "Imprimir Venta Acompanamientos", Codificacion::UnoCero},
    {"chkActualizarSaldoEntrega", "Actualizar Saldo Entrega", Codificacion::Aplica},
    {"CheckAgrupacionReporteFacturasMesa", "Agrupacion Reporte Facturas Mesa", Codificacion::UnoCero},
    {"chkLiquidarComisionCierre", "Liquidar Comision Cierre", Codificacion::UnoCero},
    {"chkJustificacionReversiones", "Justificacion Reversiones", Codificacion::UnoCero},
    {"chkCierreParcial", "Cierre Parcial", Codificacion::UnoCero},
};

// Tells guardar which rows to leave to the group loop. The comparison is by control name, so a
// name in kGrupos has to match its row in kClaves exactly.
bool esDependiente(const ClavePanel& c)
{
    for (const Grupo& g : kGrupos)
        if (qstrcmp(c.control, g.descuentos) == 0 || qstrcmp(c.control, g.impuestos) == 0)
            return true;
    return false;
}

} // namespace

// Declares the controls at construction, so a screen can list and bind them before anything is
// loaded.
TemaCajaCierre::TemaCajaCierre()
{
    reiniciar();
}

// Clears the boxes by writing them directly, without going through marcar, so no click rule runs.
void TemaCajaCierre::reiniciar()
{
    declarar(kClaves);
}

void TemaCajaCierre::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    // Example: with sales stored as "0" and discounts as "1", the sales row changes nothing, then
    // the discounts row ticks its box and the rule ticks sales. With the rows reversed, the later
    // "0" for sales would clear both.
    cargarClaves(lectura, kClaves);
}

void TemaCajaCierre::guardar(DAO_XX0100& dao)
{
    // Independent rows are passed one at a time as a span of length one, so guardarClaves still
    // picks the encoding; "Actualizar Saldo Entrega" needs this because it stores "Aplica" or "No
    // Aplica" and not a digit.
    for (const ClavePanel& c : kClaves)
        if (!esDependiente(c))
            guardarClaves(dao, {&c, 1});
    // A dependent section is only printed under its sales section: with the sales box clear both
    // are stored off, whatever they show.
    for (const Grupo& g : kGrupos) {
        // With sales and discounts ticked and taxes clear, the group stores "1" for discounts and
        // "0" for taxes. The sales key itself was already written by the loop above.
        const bool ventas = casilla(QString::fromUtf8(g.ventas));
        dao.setVariable(QString::fromUtf8(g.claveDescuentos),
                        comoUnoCero(ventas && casilla(QString::fromUtf8(g.descuentos))));
        dao.setVariable(QString::fromUtf8(g.claveImpuestos),
                        comoUnoCero(ventas && casilla(QString::fromUtf8(g.impuestos))));
    }
}

// Clearing a sales box clears its two dependents, and ticking a dependent ticks its sales box. The
// other two changes have no effect: ticking sales leaves the dependents as they are, and clearing
// a dependent leaves sales ticked. The groups do not affect each other.
void TemaCajaCierre::alMarcar(const QString& control, bool marcada)
{
    for (const Grupo& g : kGrupos) {
        const QString ventas = QString::fromUtf8(g.ventas);
        if (control == ventas && !marcada) {
            // marcar calls this method again for the dependent, but with marcada false and a
            // control that is not the sales box neither branch applies, so the chain ends there.
            marcar(QString::fromUtf8(g.impuestos), false);
            marcar(QString::fromUtf8(g.descuentos), false);
        } else if (marcada &&
                   (control == QLatin1String(g.descuentos) || control == QLatin1String(g.impuestos))) {
            // The nested call arrives with the sales box ticked, which matches neither branch. If
            // sales was already ticked, marcar returns without running the rule.
            marcar(ventas, true);
        }
    }
}

QString TemaCajaCierre::ayuda(const QString& control)
{
    // Built on the first call and kept for later ones. The names must match the controls in
    // kClaves, since a misspelt one would simply never be found.
    static const QHash<QString, QString> textos{
        {"CheckImprimeCierrePublico", "Genera la tira de cierre para cajeros y administradores"},
        {"chkImprimeCierre",
         "Una lista con los productos vendidos, los insumos comprados y la discriminacion de medios de pago"},
        {"chkImprimeCierreDescuentosCategoria", "Muestra los descuentos en ventas por cada categoria"},
        {"chkImprimeCierreImpuestosCategorias", "Muestra Base e impuesto por categoria"},
        {"chkImprimeCierreDescuentosNegocio", "Muestra el Descuento por cada Area de preparacion"},
        {"chkImprimeCierreImpuestosNegocio", "Muestra La base y el impuesto por cada Area de preparacion"},
        {"chkImprimeCierreMediosPago", "Lista de los valores recibidos por cada medio de pago"},
        {"CheckImprimeCuadreCaja", "Una listado discrimido de los medios de pago, los traslados y pagos a "
                                   "proveedores, Muy util para el calculo del saldo el caja"},
        {"CheckImprimeVentasLinea", "Un listado de los productos vendidos con el valor bruto de ventas"},
        {"chkImprimeRelacionFacturas",
         "Ul listado de numero de factura, valor de impuesto, valor sub total y valor cancelado"},
        {"chkActualizarSaldoEntrega", "Cambia el valor del saldo inicial con la primera entrega de caja"},
    };
    // A control without an entry gives an empty string, so the caller needs no separate check for
    // a missing text.
    return textos.value(control);
}
