/*
 * Edits the fixed recipe of one item in memory and writes it back together with the costs it
 * yields. elegirItem comes first and fills the panel; after that, elegirInsumo holds an ingredient
 * as pending for a row and confirmarCantidad moves it into the panel with its quantity. guardar
 * stores the rows and both totals in one transaction and then empties the editor.
 */
#include "catalogue/EditorRecetas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Rzs.h"
#include "settings/VariablesGlobales.h"

// Row -1 means that nothing is pending, as no real row has that number.
void EditorRecetas::reiniciar()
{
    m_item = RegistroInsumo();
    m_panel.limpiar();
    m_pendiente = RegistroInsumo();
    m_filaPendiente = -1;
}

// The editor is emptied before the lookup, so a code that finds nothing leaves no item chosen
// rather than the previous one.
bool EditorRecetas::elegirItem(const QString& codigo)
{
    reiniciar();
    const RegistroInsumo item = DAO_Inventar().getInsumo(codigo, false);
    if (item.nombre.isEmpty())
        return false;
    m_item = item;
    m_item.codigo = codigo;
    m_panel.cargar(DAO_Rzs().getRecetaFija(codigo, false));
    // The stored recipe prices the item.
    Transaccion t(*ConexionBD);
    // The totals come from the panel, so the recipe must be loaded before this call.
    guardarCostos();
    t.commit();
    return true;
}

// Opens no transaction of its own: both callers do, and commit afterwards, so that the two costs
// are stored together.
void EditorRecetas::guardarCostos()
{
    DAO_Inventar inventario;
    inventario.setCostoUEPS(totalCalculado(), m_item.codigo);
    inventario.setCostoEstimado(totalEstimado(), m_item.codigo);
}

bool EditorRecetas::elegirInsumo(int fila, const QString& codigo)
{
    if (!hayItem() || fila < 0 || fila > filaEntrada())
        return false;
    const RegistroInsumo insumo = DAO_Inventar().getInsumo(codigo, false);
    if (insumo.nombre.isEmpty())
        return false;
    // The row is passed along so that choosing again the ingredient it already holds is not taken
    // for a duplicate.
    if (m_panel.registrado(codigo, m_item.codigo, fila)) {
        ModuleMsg::MensajeSimple(QStringLiteral("El insumo ya fue registrado"), NombreEstablecimiento,
                                 IconoMensaje::Informacion);
        return false;
    }
    // There is one pending slot: a choice made for another row replaces the earlier one.
    m_pendiente = insumo;
    m_pendiente.codigo = codigo;
    m_filaPendiente = fila;
    return true;
}

QString EditorRecetas::insumoPendiente(int fila) const
{
    return fila == m_filaPendiente ? m_pendiente.nombre : QString();
}

bool EditorRecetas::confirmarCantidad(int fila, const QString& texto)
{
    if (fila < 0 || fila > filaEntrada())
        return false;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto);
    if (!leido.valido) {
        ModuleMsg::MensajeSimple(leido.mensaje, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return false;
    }
    const double cantidad = leido.valor;
    const bool pendiente = fila == m_filaPendiente;
    if (fila == filaEntrada()) {
        if (!pendiente)
            return false; // the entry row has no ingredient yet
        m_panel.elegir(m_pendiente);
        m_panel.aceptar(texto);
    } else {
        // Without a pending choice the row keeps its ingredient, which is read again from the
        // database before the row is rewritten with the new quantity.
        const QString codigo = pendiente ? m_pendiente.codigo : m_panel.filas().at(fila).codigo;
        RegistroInsumo insumo = pendiente ? m_pendiente : DAO_Inventar().getInsumo(codigo, false);
        insumo.codigo = codigo;
        m_panel.cambiar(fila, insumo, cantidad);
    }
    m_pendiente = RegistroInsumo();
    m_filaPendiente = -1;
    return true;
}

void EditorRecetas::quitar(int fila)
{
    m_panel.quitar(fila);
    // The pending choice follows its row as the rows below the removed one move up: pending on row
    // 3, removing row 1 leaves it on row 2. This also holds for the entry row, which moves up by
    // one as well.
    if (m_filaPendiente == fila)
        m_filaPendiente = -1;
    else if (m_filaPendiente > fila)
        --m_filaPendiente;
}

bool EditorRecetas::guardar()
{
    if (!hayItem())
        return false;
    bool esEntero = false;
    const int idProducto = m_item.codigo.toInt(&esEntero);
    if (!esEntero) {
        ModuleMsg::MensajeSimple(QStringLiteral("El codigo %1 no es un numero entero").arg(m_item.codigo),
                                 NombreEstablecimiento, IconoMensaje::Exclamacion);
        return false;
    }
    // Codes are checked before the transaction opens, so a bad one stops the save with nothing
    // written. The message counts rows from 1.
    for (int i = 0; i < m_panel.filas().size(); ++i) {
        bool entero = false;
        m_panel.filas().at(i).codigo.toInt(&entero);
        if (!entero) {
            ModuleMsg::MensajeSimple(
                QStringLiteral("La fila %1 de la receta no tiene un codigo de insumo valido").arg(i + 1),
                NombreEstablecimiento, IconoMensaje::Exclamacion);
            return false;
        }
    }
    try {
        Transaccion t(*ConexionBD);
        DAO_Rzs().setRecetaFija(m_panel.lineas({}, idProducto, m_item.nombre));
        guardarCostos();
        t.commit();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(QStringLiteral("No se pudo guardar la receta: ") + e.text(),
                                 NombreEstablecimiento, IconoMensaje::Critico);
        return false;
    }
    // Reached only after the commit; a refused save returns earlier and keeps the rows on screen
    // for another try.
    reiniciar();
    return true;
}
