/*
 * Keeps a count sheet as rows of text cells with an editor over one row at a time. Typed text
 * stays in m_texto and reaches the Registro cell only through confirmar, which enter and abajo
 * call; registros then reads those cells back as numbers. The editor knows its row by index alone,
 * so loading or sorting the sheet closes it.
 */
#include "HojaConteo.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/RegistroInsumo.h"

#include <algorithm>

namespace
{
const QString formatoFecha = QStringLiteral("yyyy-MM-dd");
// The last count's date as every screen shows a date.
const QString formatoVisto = QStringLiteral("dd/MM/yyyy");

// abajo and arriba step over rows with such a parent when they move without a count; a click or a
// confirmed count can still land on one.
bool esPadreAgrupador(const QString& padre) { return padre.endsWith(QLatin1String("0000")); }

// Dates compare as dates, numbers as numbers; anything else without case.
int comparar(const QString& a, const QString& b)
{
    const QDate d = Utilidades::LeerFecha(a), e = Utilidades::LeerFecha(b);
    if (d.isValid() && e.isValid())
        return d < e ? -1 : (d > e ? 1 : 0);
    double x = 0, y = 0;
    if (HojaConteo::leerCantidad(a, x) && HojaConteo::leerCantidad(b, y))
        return x < y ? -1 : (x > y ? 1 : 0);
    return QString::compare(a, b, Qt::CaseInsensitive);
}
} // namespace

HojaConteo::HojaConteo(const QDate& fechaNegocio) : m_fechaNegocio(fechaNegocio) {}

// The titles follow the order of Columna. The index is not checked, so the caller has to keep it
// between 0 and 8.
QString HojaConteo::encabezado(int columna)
{
    static const QString titulos[Columnas] = {
        QStringLiteral("Ultimo Inventario"), QStringLiteral("Producto"), QStringLiteral("Medida"),
        QStringLiteral("Ultimo\nRegistro"), QStringLiteral("Registro\nInventario"), QStringLiteral("Fecha"),
        QStringLiteral("Codigo"), QStringLiteral("Padre"), QString()};
    return titulos[columna];
}

void HojaConteo::cargar(Recordset& rs)
{
    m_filas.clear();
    // The old index and text belong to rows that have just been removed.
    m_filaEditor = -1;
    m_texto.clear();
    for (const QVariantList& v : rs.filas()) {
        auto campo = [&](const char* nombre) { return v.value(rs.indiceCampo(QLatin1String(nombre))); };
        // A null quantity becomes an empty cell, so it cannot be taken for a count of zero.
        const QVariant cantidad = campo("CANTIDAD");
        // The figure counted, also when the count was booked less the day's earlier movements.
        const QString ultima = cantidad.isNull() ? QString()
                                                 : Utilidades::FormatoCantidad(DAO_MovInv::CantidadContada(
                                                       cantidad.toDouble(), campo("DETALLE").toString()));
        agregar(campo("CODIGO").toString(), campo("NOMBRE").toString(), Utilidades::LeerFecha(campo("UINVF")),
                ultima, campo("PADRE").toString(), campo("MEDIDA").toString());
    }
}

void HojaConteo::agregar(const QString& codigo, const QString& nombre, const QDate& fechaGuardada,
                         const QString& ultimaCantidad, const QString& padre, const QString& medida)
{
    const QDate ultimaFecha = RegistroInsumo::fechaContada(fechaGuardada);
    Fila f;
    f[UltimoInventario] = ultimaFecha.isValid() ? ultimaFecha.toString(formatoVisto) : QString();
    f[Producto] = nombre;
    f[Medida] = medida;
    f[UltimoRegistro] = ultimaFecha.isValid() ? ultimaCantidad : QString();
    f[Codigo] = codigo;
    f[Padre] = padre;
    // The row already has a count for the day being counted: with business date the 10th, a last
    // count on the 9th arrives red with its date filled in, while Registro stays empty.
    if (ultimaFecha.isValid() && ultimaFecha == fechaConteo()) {
        f[Fecha] = ultimaFecha.toString(formatoFecha);
        f.color = rojoClaro();
    }
    // The comparison is strict: a last count 31 days before the business date turns the row
    // yellow, one of 30 days does not.
    if (ultimaFecha.isValid() && ultimaFecha.addDays(30) < m_fechaNegocio)
        f.color = amarillo();
    m_filas.append(f);
}

// Needs a valid row index. The text held by the editor is replaced with that of the cell, and a
// cell with content counts as selected.
void HojaConteo::colocar(int fila)
{
    m_filaEditor = fila;
    m_texto = m_filas.at(fila)[Registro];
    m_textoSeleccionado = !m_texto.isEmpty();
}

void HojaConteo::editarFila(int fila)
{
    if (fila >= 0 && fila < filas())
        colocar(fila);
}

void HojaConteo::ocultarEditor()
{
    m_filaEditor = -1;
    m_texto.clear();
}

void HojaConteo::teclear(const QString& texto)
{
    if (!editorVisible())
        return;
    for (QChar c : texto) {
        int tecla = c.unicode();
        // A refused key is skipped before the selection is looked at, so it leaves the shown text
        // alone. With "12" selected, typing 3 and then 4 gives "34". Backspace is left to
        // borrarAtras.
        if (!Utilidades::ValidarTeclaNumerica(tecla, false) || tecla == '\b')
            continue;
        if (m_textoSeleccionado)
            m_texto.clear();
        m_textoSeleccionado = false;
        m_texto.append(QChar(tecla));
    }
}

void HojaConteo::borrarAtras()
{
    if (!editorVisible())
        return;
    // While the text counts as selected, one backspace removes all of it.
    if (m_textoSeleccionado)
        m_texto.clear();
    else
        m_texto.chop(1);
    m_textoSeleccionado = false;
}

void HojaConteo::escribir(const QString& texto)
{
    if (!editorVisible())
        return;
    // The text is cleared before the filter runs, so input with no accepted character leaves the
    // editor empty.
    m_texto.clear();
    m_textoSeleccionado = false;
    teclear(texto);
}

// Needs a visible editor, since m_filaEditor indexes the rows directly; enter and abajo check it
// first. Text that is no number stays in the cell as typed, and registros passes over it.
void HojaConteo::confirmar()
{
    Fila& f = m_filas[m_filaEditor];
    // The cell shows the number the count will post, whichever separator was typed ("2.5", "2,5").
    double leida = 0;
    f[Registro] = leerCantidad(m_texto, leida) ? NumeroTexto::escribirSimple(leida) : m_texto;
    f[Fecha] = fechaConteo().toString(formatoFecha);
    f.color = rojoClaro();
    m_texto.clear();
    if (m_filaEditor + 1 < filas())
        colocar(m_filaEditor + 1);
    else
        ocultarEditor();
}

// A row without a last count keeps its colour. Otherwise an entry in Registro decides before the
// age of the last count does.
void HojaConteo::recolorearAlSalir(int fila)
{
    Fila& f = m_filas[fila];
    const QDate ultima = Utilidades::LeerFecha(f[UltimoInventario]);
    if (f[UltimoInventario].isEmpty() || !ultima.isValid())
        return;
    if (!f[Registro].isEmpty())
        f.color = rojoClaro();
    else
        f.color = ultima.daysTo(m_fechaNegocio) >= 30 ? amarillo() : blanco();
}

void HojaConteo::enter()
{
    if (editorVisible() && !m_texto.isEmpty())
        confirmar();
}

void HojaConteo::abajo()
{
    if (!editorVisible())
        return;
    if (!m_texto.isEmpty()) {
        confirmar();
        return;
    }
    const int ultima = filas() - 1;
    if (m_filaEditor >= ultima) {
        ocultarEditor();
        return;
    }
    recolorearAlSalir(m_filaEditor);
    int fila = m_filaEditor + 1;
    // The bound keeps the index inside the list, so the editor stops on the last row even if that
    // one has a grouping parent.
    while (esPadreAgrupador(m_filas.at(fila)[Padre]) && fila < ultima)
        ++fila;
    colocar(fila);
}

void HojaConteo::arriba()
{
    if (!editorVisible() || m_filaEditor <= 0)
        return;
    recolorearAlSalir(m_filaEditor);
    int fila = m_filaEditor - 1;
    // Stops at row 0 in the same way.
    while (esPadreAgrupador(m_filas.at(fila)[Padre]) && fila > 0)
        --fila;
    colocar(fila);
}

void HojaConteo::ordenar(int columna)
{
    if (columna < 0 || columna >= Columnas)
        return;
    // m_orden is shared by all columns, so the direction alternates with every valid click, even
    // on another column.
    const bool descendente = m_orden == 1;
    m_orden = descendente ? 2 : 1;
    // The stable sort leaves rows with equal cells in their previous order, so an earlier sort by
    // another column still shows among them.
    std::stable_sort(m_filas.begin(), m_filas.end(), [&](const Fila& a, const Fila& b) {
        const int c = comparar(a[columna], b[columna]);
        return descendente ? c > 0 : c < 0;
    });
    ocultarEditor();
}

// cantidad is written only on success, so the caller has to look at the result before using it.
bool HojaConteo::leerCantidad(const QString& texto, double& cantidad)
{
    // Read as every typed number is: "20.000" is twenty thousand, "2,5" and "2.5" two and a half.
    bool ok = false;
    const double leida = NumeroTexto::leer(texto.trimmed(), &ok);
    if (ok)
        cantidad = leida;
    return ok;
}

QList<QPair<QString, double>> HojaConteo::registros() const
{
    QList<QPair<QString, double>> salida;
    double cantidad = 0;
    for (const Fila& f : m_filas)
        if (leerCantidad(f[Registro], cantidad))
            salida.append({f[Codigo], cantidad});
    // With 5 for code 101 (Padre 101) and 2 for 102 (Padre 101), the list is 101: 5, 102: 2, 101:
    // 5.
    for (const Fila& f : m_filas)
        if (f[Codigo] == f[Padre] && leerCantidad(f[Registro], cantidad))
            salida.append({f[Codigo], cantidad});
    return salida;
}
