/*
 * Moves an agreement between the settings table and two in-memory grids, one row per weekday and
 * one per product category. Choosing an agreement fills the grids, the cell setters change only
 * memory, and guardar replaces the agreement's stored rows inside a transaction. After each
 * successful load, choice, store or deletion the grids are copied as the reference that hayCambios
 * compares with. cargar has to run before seleccionar, because choosing an agreement only marks
 * categories already in the list and adds none.
 */
#include "settings/panel/ModeloConvenios.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"

namespace
{

const QString kSeparador = QStringLiteral("**");

// First part of the key for the weekday rows; the day number is the second part. For an agreement
// CLUB, Sunday with 10 percent from 08 to 12 is stored under "DtoCD CLUB" and "1" as the text
// "08**12" with the number 10.
QString claveDias(const QString& nombre)
{
    return QStringLiteral("DtoCD ") + nombre;
}

// Category rows use the category name as the second key part, and only ticked categories get a
// row.
QString claveCategorias(const QString& nombre)
{
    return QStringLiteral("DtoCC ") + nombre;
}

void avisar(const DatabaseError& e)
{
    ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
}

// A day's discount in percent: 0 is none, a negative one makes no sense; the ceiling is the box's own.
NumeroTexto::ReglaValor reglaDescuento()
{
    NumeroTexto::ReglaValor regla;
    regla.admiteCero = true;
    return regla;
}

} // namespace

void ModeloConvenios::cargar()
{
    cargarNombres();
    m_seleccionado.clear();
    m_dias = QList<Dia>(kDias);
    m_categorias.clear();
    const QStringList categorias = DAO_Productos().getCategorias(QString());
    // A list whose first entry is empty is taken as no categories, so the grid stays empty instead
    // of showing a blank row.
    if (!categorias.isEmpty() && !categorias.first().isEmpty())
        for (const QString& c : categorias)
            m_categorias << Categoria{c, false};
    fijarReferencia();
}

void ModeloConvenios::cargarNombres()
{
    m_nombres.clear();
    const QStringList nombres = DAO_XX0100().getDtoConvenioNombres(false);
    if (!nombres.isEmpty() && !nombres.first().isEmpty())
        for (const QString& n : nombres)
            m_nombres << n.trimmed();
}

// Everything is read into local variables first and assigned afterwards, so a database error
// thrown by a read leaves the grids and the choice as they were.
void ModeloConvenios::seleccionar(const QString& nombre)
{
    const QString n = nombre.trimmed();
    DAO_XX0100 dao;
    QList<Dia> dias(kDias);
    for (int d = 1; d <= kDias; ++d) {
        const QString semana = QString::number(d);
        const double descuento = dao.getVr2(claveDias(n), semana);
        Dia& fila = dias[d - 1];
        // Only a positive discount has hours worth reading: "08**12" splits into "08" and "12",
        // and a text without the separator gives an empty end hour. Any other day shows "0" in its
        // three cells.
        if (descuento > 0) {
            const QStringList horas = dao.getValor(claveDias(n), semana).split(kSeparador);
            fila = Dia{horas.value(0), horas.value(1), NumeroTexto::escribirSimple(descuento)};
        } else {
            fila = Dia{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        }
    }
    const QStringList cubiertas = dao.getCategoriasDtoConvenio(n);
    m_dias = dias;
    // Stored names are matched without regard to case. A stored category that is no longer in the
    // product list is not shown, so the next guardar drops its row.
    for (Categoria& c : m_categorias)
        c.marcada = cubiertas.contains(c.nombre, Qt::CaseInsensitive);
    m_seleccionado = n;
    fijarReferencia();
}

// A day outside 1 to 7 or a column other than 1 or 2 is ignored. The hour is kept as given,
// without a format check.
void ModeloConvenios::setHoraDia(int n, int columna, const QString& hora)
{
    if (n < 1 || n > kDias)
        return;
    if (columna == 1)
        m_dias[n - 1].desde = hora;
    else if (columna == 2)
        m_dias[n - 1].hasta = hora;
}

bool ModeloConvenios::fijarDescuento(int n, const QString& texto)
{
    if (n < 1 || n > kDias)
        return false;
    // An emptied cell is a day without discount; anything else is a percent the rule takes.
    if (texto.trimmed().isEmpty()) {
        m_dias[n - 1].descuento = texto;
        return true;
    }
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, reglaDescuento());
    if (!leido.valido) {
        ModuleMsg::MensajeAdvertencia(leido.mensaje, NombreEstablecimiento);
        return false;
    }
    // The limit itself is refused: 99 passes and 100 does not. The cell keeps the typed text, and
    // guardar reads the number from it again.
    if (leido.valor >= kTopeDescuento) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("El valor del descuento no puede ser superior al valor de la venta"),
            NombreEstablecimiento);
        return false;
    }
    m_dias[n - 1].descuento = texto;
    return true;
}

void ModeloConvenios::alternarCategoria(int indice)
{
    if (indice >= 0 && indice < m_categorias.size())
        m_categorias[indice].marcada = !m_categorias[indice].marcada;
}

// The agreement's rows are replaced as a whole: a failure keeps the old ones.
bool ModeloConvenios::guardar(const QString& nombre)
{
    // The name is normalised here, so every path that stores, whether adding, modifying or saving
    // pending changes, writes the same form of key.
    const QString n = nombre.trimmed().toUpper();
    try {
        if (!ConexionBD)
            throw DatabaseError(0, QStringLiteral("No hay conexión con la base de datos"));
        ConexionBD->enTransaccion([&] {
            DAO_XX0100 dao;
            dao.EliminarDtoConvenio(n);
            for (int d = 1; d <= kDias; ++d) {
                const Dia& fila = m_dias.at(d - 1);
                bool ok = false;
                const double descuento = NumeroTexto::leer(fila.descuento, &ok);
                // A day without a readable positive discount gets no row, and its hours are not
                // stored either. As the old rows were deleted above, setting a day to 0 removes it
                // from the agreement.
                if (!ok || descuento <= 0)
                    continue;
                // Stored as typed: "0,5" is half a percent, never rounded to another discount.
                dao.setVariable(claveDias(n), QString::number(d), fila.desde + kSeparador + fila.hasta, descuento);
            }
            for (const Categoria& c : m_categorias)
                if (c.marcada)
                    dao.setVariable(claveCategorias(n), c.nombre, QStringLiteral("Aplica"));
        });
        cargarNombres();
    } catch (const DatabaseError& e) {
        avisar(e);
        return false;
    }
    // Storing ends the choice, so modificar and eliminar do nothing until an agreement is chosen
    // again.
    m_seleccionado.clear();
    fijarReferencia();
    return true;
}

bool ModeloConvenios::agregar(const QString& nombre)
{
    if (nombre.trimmed().isEmpty())
        return false;
    return guardar(nombre);
}

bool ModeloConvenios::modificar()
{
    if (m_seleccionado.isEmpty())
        return false;
    // Copied because guardar clears m_seleccionado, and the message below still needs the name.
    const QString nombre = m_seleccionado;
    if (!guardar(nombre))
        return false;
    ModuleMsg::MensajeSimple(QStringLiteral("Convenio ") + nombre + QStringLiteral("Modificado correctamente"),
                             QString(), IconoMensaje::Informacion);
    return true;
}

bool ModeloConvenios::eliminar()
{
    if (m_seleccionado.isEmpty())
        return false;
    try {
        DAO_XX0100().EliminarDtoConvenio(m_seleccionado);
        cargarNombres();
    } catch (const DatabaseError& e) {
        avisar(e);
        return false;
    }
    m_seleccionado.clear();
    // The grids still show the deleted agreement, but taking them as the reference keeps
    // hayCambios from reporting them as unsaved.
    fijarReferencia();
    return true;
}

bool ModeloConvenios::hayCambios() const
{
    // Cells are compared as text, so changing "10" to "10,0" counts as a change although the
    // discount is equal.
    return m_dias != m_diasReferencia || m_categorias != m_categoriasReferencia;
}

bool ModeloConvenios::guardarCambios(const QString& nombre)
{
    const QString destino = m_seleccionado.isEmpty() ? nombre : m_seleccionado;
    if (destino.trimmed().isEmpty())
        return false;
    return guardar(destino);
}

void ModeloConvenios::fijarReferencia()
{
    m_diasReferencia = m_dias;
    m_categoriasReferencia = m_categorias;
}
