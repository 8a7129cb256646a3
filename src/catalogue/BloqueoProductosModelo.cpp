/*
 * Keeps the product flags and category hour windows being edited in memory and writes them to the
 * database on request. Edits through alternar, marcarTodos and setHora touch only the lists.
 * elegirCategoria and aceptar pass their write steps to enTransaccion, which commits them together
 * or reports the error and returns false. The load methods replace their list, so unsaved marks
 * must be written before loading again.
 */
#include "catalogue/BloqueoProductosModelo.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"

void BloqueoProductosModelo::cargarProductos(const QString& categoria)
{
    m_productos.clear();
    try {
        Recordset rs = DAO_Productos().ProductosBloqueados(categoria);
        for (; !rs.Eof(); rs.MoveNext())
            m_productos << ProductoBloqueo{rs.texto(QStringLiteral("CodigoAB")), rs.texto(QStringLiteral("Categoria")),
                                           rs.texto(QStringLiteral("NombreProducto")),
                                           rs.Fields(QStringLiteral("Bloquear")).toInt() != 0};
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
}

void BloqueoProductosModelo::cargarCategorias()
{
    m_categorias.clear();
    DAO_XX0100 configuracion;
    QStringList conVentana;
    for (const BloqueoCategoria& b : configuracion.getBloqueoCategorias())
        if (!b.Categoria.isEmpty())
            conVentana << b.Categoria;
    for (const QString& categoria : DAO_Productos().getCategorias(QString())) {
        if (categoria.isEmpty())
            continue;
        VentanaCategoria v{categoria};
        if (conVentana.contains(categoria)) {
            // A window is stored as both hours joined by "**": "08**12" gives 08 and 12. value()
            // yields an empty text when a part is missing, where indexing would go out of range.
            const QStringList partes = configuracion.getVariable(clave(categoria)).split(QStringLiteral("**"));
            v.horaInicial = partes.value(0);
            v.horaFinal = partes.value(1);
            v.habilitada = true;
        }
        m_categorias << v;
    }
}

void BloqueoProductosModelo::alternar(int fila)
{
    if (fila >= 0 && fila < m_productos.size())
        m_productos[fila].bloqueado = !m_productos[fila].bloqueado;
}

void BloqueoProductosModelo::marcarTodos(bool bloquear)
{
    for (ProductoBloqueo& p : m_productos)
        p.bloqueado = bloquear;
}

void BloqueoProductosModelo::setHora(int fila, bool inicial, const QString& hora)
{
    if (fila < 0 || fila >= m_categorias.size())
        return;
    VentanaCategoria& v = m_categorias[fila];
    (inicial ? v.horaInicial : v.horaFinal) = hora;
    // Midnight at one end still makes a window: "00" to "06" is enabled. Only "00" at both ends
    // disables it, and escribirTodo then leaves it out.
    v.habilitada = v.horaInicial != QLatin1String("00") || v.horaFinal != QLatin1String("00");
}

QStringList BloqueoProductosModelo::horas()
{
    QStringList h;
    for (int i = 0; i < 24; ++i)
        h << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return h;
}

void BloqueoProductosModelo::escribirProductos()
{
    DAO_Productos productos;
    for (const ProductoBloqueo& p : m_productos)
        productos.setBloqueoProducto(p.codigo, p.bloqueado);
}

void BloqueoProductosModelo::escribirTodo()
{
    escribirProductos();
    DAO_XX0100 configuracion;
    // Stored windows are cleared first and only enabled ones written back, which is how a window
    // set to "00" and "00" disappears. Both steps need the surrounding transaction, or a failure
    // between them would lose the windows.
    configuracion.LimpiarBloqueoCategoria();
    for (const VentanaCategoria& v : m_categorias)
        if (v.habilitada)
            configuracion.setVariable(clave(v.categoria), v.horaInicial + QStringLiteral("**") + v.horaFinal);
}

bool BloqueoProductosModelo::enTransaccion(void (BloqueoProductosModelo::*pasos)())
{
    try {
        // An exception from the steps skips commit, so none of their writes remain.
        Transaccion t(*ConexionBD);
        (this->*pasos)();
        t.commit();
        return true;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se guardaron los bloqueos: %1").arg(e.text()),
                                      NombreEstablecimiento);
        return false;
    }
}

bool BloqueoProductosModelo::elegirCategoria(const QString& categoria)
{
    // The save comes first because cargarProductos empties the list holding the marks. On failure
    // the old category stays on show.
    if (!enTransaccion(&BloqueoProductosModelo::escribirProductos))
        return false;
    cargarProductos(categoria);
    return true;
}

bool BloqueoProductosModelo::aceptar()
{
    if (!enTransaccion(&BloqueoProductosModelo::escribirTodo))
        return false;
    ModuleMsg::MensajeExito(QStringLiteral("Proceso completo"), NombreEstablecimiento);
    return true;
}
