/*
 * Runs the entry grid of a supplier invoice without widgets: it keeps the cells, the current
 * position and which editor is open. Enter in an editor stores the cell and moves on, normally
 * from name to quantity, tax, then base or total; pricing the line through CalculoFacturaCompra
 * completes it and moves to the next. Under the simplified regime the tax is filled in and
 * quantity leads straight to total. Row 0 is the title row, so line n lives at m_filas[n - 1].
 * CargarLineas fills the grid from a stored invoice, and LineasGrabar hands its lines to the save.
 */
#include "purchases/TablaFacturaModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{

const QString kSimplificado = QStringLiteral("Simplificado");

bool simplificado()
{
    // The entry flow compares the regime exactly, unlike the column layout.
    return Regimen == kSimplificado;
}

QString nuevaFila()
{
    return QString();
}

} // namespace

// The order is that of the column constants, since celda() looks titles up by column. Anchos and
// the row built in CargarLineas follow it too.
QStringList TablaFacturaModelo::Titulos()
{
    return {QStringLiteral("Nombre Insumo"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
            QStringLiteral("Impuesto"),      QStringLiteral("Vr Imp"), QStringLiteral("Base Impuesto"),
            QStringLiteral("Total"),         QStringLiteral("ImpX"),   QStringLiteral("Vr Unitario"),
            QStringLiteral("Codigo"),        QStringLiteral("CodigoC")};
}

// A width of 0 leaves a column without room. The 1500 that Medida takes comes out of the name, so
// the total stays the same: 4500 + 0 against 3000 + 1500 in the common regime.
QList<int> TablaFacturaModelo::Anchos(bool comun, bool sinPresentaciones)
{
    // Each shown column is wide enough for its whole title.
    const int nombre = (comun ? 4500 : 7500) - (sinPresentaciones ? 1500 : 0);
    return {nombre,
            sinPresentaciones ? 1500 : 0,
            1000,
            comun ? 1200 : 0,
            comun ? 1000 : 0,
            comun ? 1500 : 0,
            1200,
            0,
            1200,
            0,
            0};
}

void TablaFacturaModelo::Reiniciar()
{
    // The table is never without a line: an empty one is there to type into.
    m_filas = {QStringList(NumeroColumnas, nuevaFila())};
    m_fila = 1;
    m_col = 0;
    m_editor = Editor::Ninguno;
    m_textoEditor.clear();
    m_opciones.clear();
    m_seleccion = -1;
    m_textoLista.clear();
    m_textoBusqueda.clear();
    MarcarGrabado();
}

QString TablaFacturaModelo::celda(int fila, int col) const
{
    if (fila == 0)
        return Titulos().value(col);
    // A position outside the table reads as empty, so callers need not check the row first.
    if (fila < 1 || fila > m_filas.size() || col < 0 || col >= NumeroColumnas)
        return QString();
    return m_filas[fila - 1][col];
}

void TablaFacturaModelo::setCelda(int fila, int col, const QString& texto)
{
    // Writes outside the data rows are dropped, which also protects the titles in row 0.
    if (fila >= 1 && fila <= m_filas.size() && col >= 0 && col < NumeroColumnas)
        m_filas[fila - 1][col] = texto;
}

int TablaFacturaModelo::tipoMontos() const
{
    // With decimals on, amounts use the same input type as the quantity, 3; otherwise type 1.
    return FacturacionDecimales ? 3 : 1;
}

// Opens the text editor on the current line with the cell's present text. Only the quantity sets
// its input type here; Click and EnterLista set the type for amounts, and do so after this call.
void TablaFacturaModelo::MostrarEditorTexto(int col)
{
    if (m_fila < 1)
        return;
    m_col = col;
    if (col == Cantidad)
        m_tipoTexto = 3;
    m_editor = Editor::Texto;
    m_textoEditor = celda(m_fila, col);
}

void TablaFacturaModelo::MostrarEditorLista(int col)
{
    if (m_fila < 1)
        return;
    m_col = col;
    m_opciones.clear();
    m_seleccion = -1;
    const QString actual = celda(m_fila, col);
    if (col == Medida) {
        m_opciones = m_medidas ? m_medidas(actual) : QStringList();
        // A product without measures still gets one empty option, so that the list has something
        // to select and first() below is valid.
        if (m_opciones.isEmpty())
            m_opciones << QString();
        m_textoLista = actual.isEmpty() ? m_opciones.first() : actual;
    } else if (m_impuestos.isEmpty()) {
        m_textoLista = QStringLiteral("No ahi registros");
    } else {
        // "Ninguno" exists as a tax type but is not offered for choice.
        for (const TipoImpuesto& t : m_impuestos)
            if (t.descripcion != QLatin1String("Ninguno"))
                m_opciones << t.descripcion;
    }
    m_editor = Editor::Lista;
    if (!actual.isEmpty()) {
        m_seleccion = m_opciones.indexOf(actual);
        // A text that is not among the options selects the last one: with three options, index 2.
        // With no options this gives -1, and the list text set above stays.
        if (m_seleccion < 0)
            m_seleccion = static_cast<int>(m_opciones.size()) - 1;
    } else if (!m_opciones.isEmpty()) {
        m_seleccion = 0;
    }
    if (m_seleccion >= 0)
        m_textoLista = m_opciones[m_seleccion];
}

// Takes the chosen product's fields by position: 0 code, 1 name, 2 CodigoC, 3 measure. They go to
// the current line, so m_fila must not move before they are written.
void TablaFacturaModelo::ElegirInsumo(const QStringList& v)
{
    setCelda(m_fila, Medida, v.value(3));
    m_etiquetaMedida = QStringLiteral("La cantidad mostrada en la tabla esta en ") + v.value(3);
    // Closed before Click below, which would otherwise take a tax list still open as a choice to
    // keep in this line.
    m_editor = Editor::Ninguno;
    setCelda(m_fila, Nombre, v.value(1));
    setCelda(m_fila, Codigo, v.value(0));
    setCelda(m_fila, CodigoC, v.value(2));
    m_textoBusqueda.clear();
    if (!simplificado()) {
        Click(m_fila, Cantidad);
        return;
    }
    // The simplified regime skips the tax step, so the three tax cells that the pricing reads are
    // filled here.
    setCelda(m_fila, Impuesto, QStringLiteral("Excento"));
    setCelda(m_fila, ImpX, QStringLiteral("True"));
    setCelda(m_fila, VrImp, QStringLiteral("0"));
    MostrarEditorTexto(Cantidad);
}

void TablaFacturaModelo::Click(int fila, int col)
{
    if (fila < 0 || fila >= filas() || col < 0 || col >= NumeroColumnas)
        return;
    // Must run before the position changes, because it writes the shown tax to the line at m_fila.
    conservarImpuestoMostrado();
    m_fila = fila;
    m_col = col;
    switch (col) {
    case Cantidad:
    case VrImp:
    case Base:
    case Total:
        MostrarEditorTexto(col);
        // Set after the editor opens, since the right type depends on the column and
        // MostrarEditorTexto handles only the quantity.
        m_tipoTexto = col == Cantidad ? 3 : tipoMontos();
        break;
    case Medida:
    case Impuesto:
        MostrarEditorLista(col);
        break;
    case Nombre:
        m_editor = Editor::Ninguno;
        // The title row gets no product search.
        if (fila >= 1) {
            m_editor = Editor::Busqueda;
            m_textoBusqueda = celda(fila, col);
        }
        break;
    default:
        break;
    }
}

// Moves within the current line as part of the entry flow. Unlike Click, it keeps no pending tax,
// and it opens the product search only on a line without a name.
void TablaFacturaModelo::irA(int col)
{
    m_editor = Editor::Ninguno;
    m_col = col;
    switch (col) {
    case Medida:
    case Impuesto:
        MostrarEditorLista(col);
        break;
    case Nombre:
        // A line that already has a name gets no editor.
        if (celda(m_fila, Nombre).isEmpty() && m_fila >= 1) {
            m_textoBusqueda.clear();
            m_editor = Editor::Busqueda;
        }
        break;
    default:
        MostrarEditorTexto(col);
        break;
    }
}

// Finishes the current line with the calculated amounts and steps to the next. After a line in the
// middle, the next one usually has a name, so no editor opens there.
void TablaFacturaModelo::completar(const CalculoFacturaCompra::CeldasLinea& c)
{
    setCelda(m_fila, Base, c.base);
    setCelda(m_fila, Total, c.total);
    // A line without a quantity has no unit value.
    bool ok = false;
    const double cantidad = NumeroTexto::leer(celda(m_fila, Cantidad), &ok);
    setCelda(m_fila, VrUnitario, ok && cantidad != 0.0 ? c.valorUnitario : QString());
    // Finishing the last line adds an empty one first, so that the step below always lands on an
    // existing row.
    if (m_fila == filas() - 1)
        m_filas << QStringList(NumeroColumnas, nuevaFila());
    m_fila += 1;
    ++m_recalculos;
    irA(Nombre);
}

// Leaving the editor without Enter keeps only a quantity above 0. Amounts are not stored this way,
// because they take effect through the pricing that Enter starts; false tells the caller that
// nothing was stored.
bool TablaFacturaModelo::SalirTexto(const QString& texto)
{
    bool numero = false;
    const double valor = NumeroTexto::leer(texto, &numero);
    if (m_editor != Editor::Texto || m_col != Cantidad || !numero || valor <= 0.0)
        return false;
    m_textoEditor = NumeroTexto::escribirSimple(valor);
    setCelda(m_fila, Cantidad, m_textoEditor);
    return true;
}

void TablaFacturaModelo::EnterTexto(const QString& texto)
{
    // A point is read as typed: a thousands grouping where it can be one ("50.000"), else decimals.
    bool numero = false;
    const double valor = NumeroTexto::leer(texto, &numero);
    // A value that reads as zero at the usual two decimals counts as nothing.
    const bool cero = numero && std::round(valor * 100.0) == 0.0;
    switch (m_col) {
    case Cantidad:
        if (numero && valor > 0.0) {
            // The cell shows the quantity the invoice will carry, whichever separator was typed.
            setCelda(m_fila, Cantidad, NumeroTexto::escribirSimple(valor));
            // The simplified regime goes to the total, as its tax cells were filled when the
            // product was chosen.
            irA(simplificado() ? Total : Impuesto);
        } else {
            ModuleMsg::MensajeSimple(QStringLiteral("Valor no valido"), NombreEstablecimiento,
                                     IconoMensaje::Exclamacion);
            irA(Cantidad);
        }
        break;
    case VrImp:
        if (texto.isEmpty())
            return;
        // Text that does not read as a number is kept as typed.
        setCelda(m_fila, VrImp, numero ? NumeroTexto::escribir(valor, FacturacionDecimales ? 2 : 0) : texto);
        irA(Base);
        break;
    case Base:
        // Base and total are two ways to price a line. Leaving the base without a number clears it
        // and offers the total instead; a zero clears it and asks for the base again.
        if (!numero || cero) {
            setCelda(m_fila, Base, QString());
            irA(numero ? Base : Total);
            return;
        }
        // The tax cells and the quantity are read from the line, so they must be stored before an
        // amount is entered.
        completar(CalculoFacturaCompra::LineaDesdeBase(texto, celda(m_fila, VrImp), celda(m_fila, ImpX),
                                                       celda(m_fila, Cantidad)));
        break;
    case Total:
        // Without a usable total the line goes back to be priced from its base.
        if (!numero || cero) {
            setCelda(m_fila, Total, QString());
            irA(Base);
            return;
        }
        completar(CalculoFacturaCompra::LineaDesdeTotal(texto, celda(m_fila, VrImp), celda(m_fila, ImpX),
                                                        celda(m_fila, Cantidad)));
        break;
    default:
        setCelda(m_fila, m_col, texto);
        irA(m_col + 1);
        break;
    }
}

// Enter in a list. A measure leads to the quantity; a tax leads to the base, or first to the tax
// amount when the type brings no rate. Nothing is stored without a selected option.
void TablaFacturaModelo::EnterLista(const QString& texto, int seleccion)
{
    if (m_col == Medida) {
        if (seleccion < 0)
            return;
        setCelda(m_fila, Medida, texto);
        m_editor = Editor::Ninguno;
        MostrarEditorTexto(Cantidad);
        return;
    }
    if (texto.isEmpty() || seleccion < 0)
        return;
    m_editor = Editor::Ninguno;
    // Confirming the tax already in the line leaves its cells alone, so a tax amount typed by hand
    // is not wiped by fijarImpuesto.
    if (celda(m_fila, m_col) == texto) {
        MostrarEditorTexto(Base);
        m_tipoTexto = tipoMontos();
        return;
    }
    const TipoImpuesto* tipo = nullptr;
    for (const TipoImpuesto& t : m_impuestos)
        if (t.descripcion == texto) {
            tipo = &t;
            break;
        }
    if (!tipo)
        return;
    fijarImpuesto(*tipo);
    const bool tasa = tipo->vr != 0.0;
    // These two have a rate of 0 but need no amount typed, so they skip the VrImp step.
    const bool sinValor = texto == QLatin1String("Excento") || texto == QLatin1String("Ninguno");
    MostrarEditorTexto(tasa || sinValor ? Base : VrImp);
    m_tipoTexto = tipoMontos();
}

// Sets the three tax cells together, as the pricing reads them as a set. A type with a rate gets
// ImpX "True" and the rate with a percent sign; one without gets "False" and an empty amount to be
// typed, or "0" when it is exempt.
void TablaFacturaModelo::fijarImpuesto(const TipoImpuesto& tipo)
{
    const bool tasa = tipo.vr != 0.0;
    setCelda(m_fila, Impuesto, tipo.descripcion);
    setCelda(m_fila, ImpX, tasa ? QStringLiteral("True") : QStringLiteral("False"));
    setCelda(m_fila, VrImp, tasa ? NumeroTexto::escribir(tipo.vr, 2) + QLatin1Char('%') : QString());
    if (!tasa && (tipo.descripcion == QLatin1String("Excento") || tipo.descripcion == QLatin1String("Ninguno")))
        setCelda(m_fila, VrImp, QStringLiteral("0"));
}

// The tax list stands on the line showing a tax: a touch on another cell keeps that tax in the line,
// as Enter would, and a line already priced is priced again from its base under it.
void TablaFacturaModelo::conservarImpuestoMostrado()
{
    // A tax equal to the line's own is left alone, which keeps a typed amount; the index tests
    // guard the reads of m_opciones.
    if (m_editor != Editor::Lista || m_col != Impuesto || m_fila < 1 || m_seleccion < 0 ||
        m_seleccion >= m_opciones.size() || celda(m_fila, Impuesto) == m_opciones[m_seleccion])
        return;
    for (const TipoImpuesto& t : m_impuestos) {
        if (t.descripcion != m_opciones[m_seleccion])
            continue;
        // The tax cells change first, because the calculation below reads them back from the line.
        fijarImpuesto(t);
        bool conBase = false;
        NumeroTexto::leer(celda(m_fila, Base), &conBase);
        // A line with no base yet only receives the tax; its amounts come when a base or total is
        // entered.
        if (conBase) {
            const CalculoFacturaCompra::CeldasLinea c = CalculoFacturaCompra::LineaDesdeBase(
                celda(m_fila, Base), celda(m_fila, VrImp), celda(m_fila, ImpX), celda(m_fila, Cantidad));
            // The base is what the line is priced from, so only the total and the unit value are
            // rewritten.
            setCelda(m_fila, Total, c.total);
            bool ok = false;
            const double cantidad = NumeroTexto::leer(celda(m_fila, Cantidad), &ok);
            setCelda(m_fila, VrUnitario, ok && cantidad != 0.0 ? c.valorUnitario : QString());
            ++m_recalculos;
        }
        m_editor = Editor::Ninguno;
        return;
    }
}

// Deletes the line and closes the editor without storing its text. A click on the titles deletes
// nothing.
void TablaFacturaModelo::DobleClick(int fila)
{
    if (fila >= 1 && fila <= m_filas.size())
        m_filas.removeAt(fila - 1);
    if (m_filas.isEmpty())
        m_filas << QStringList(NumeroColumnas, nuevaFila());
    // Keeps the position on an existing line: with the third of three lines current and deleted,
    // m_fila goes from 3 to 2.
    m_fila = std::min(std::max(m_fila, 1), filas() - 1);
    m_editor = Editor::Ninguno;
}

void TablaFacturaModelo::Scroll()
{
    // A product search stays open while scrolling; the other editors close and their text is not
    // stored.
    if (m_editor == Editor::Texto || m_editor == Editor::Lista)
        m_editor = Editor::Ninguno;
}

// Replaces the table with a stored invoice. False, with the table untouched, means there was
// nothing to load. Withholdings go to the two outputs instead of becoming lines; either pointer
// may be null, and an output keeps its earlier value when its row is absent, so the caller must
// initialise it.
bool TablaFacturaModelo::CargarLineas(const QList<LineaCyG>& lineas, double* reteFuente, double* reteIca)
{
    if (lineas.isEmpty() || lineas.first().NombreProducto.isEmpty())
        return false;
    m_filas.clear();
    for (const LineaCyG& l : lineas) {
        const QString nombre = l.NombreProducto.toUpper();
        if (nombre == QLatin1String("RETENCION FUENTE")) {
            if (reteFuente)
                *reteFuente = l.Valor;
            continue;
        }
        if (nombre == QLatin1String("RETENCION ICA")) {
            if (reteIca)
                *reteIca = l.Valor;
            continue;
        }
        // The reader's percentage flag says how "Vr Imp" reads when the line is entered again. The
        // amounts show as a line entered shows them, grouped: a purchase opened again reads the same.
        m_filas << QStringList{l.NombreProducto,
                               l.Medida,
                               NumeroTexto::escribirSimple(l.Cantidad),
                               l.ImpX,
                               l.NombreImpuesto,
                               CalculoFacturaCompra::formatoMoneda(l.Base),
                               CalculoFacturaCompra::formatoMoneda(l.Valor),
                               l.EsPorcentaje ? QStringLiteral("True") : QStringLiteral("False"),
                               CalculoFacturaCompra::formatoMonto(l.Costo, FacturacionDecimales ? 2 : 0),
                               l.CodigoAB,
                               l.CodigoC};
    }
    // The empty line at the foot is where the next product is entered, and the position is set on
    // it.
    m_filas << QStringList(NumeroColumnas, nuevaFila());
    m_fila = filas() - 1;
    m_col = 0;
    m_editor = Editor::Ninguno;
    ++m_recalculos;
    MarcarGrabado();
    return true;
}

QList<CalculoFacturaCompra::FilaGrid> TablaFacturaModelo::FilasTotales() const
{
    QList<CalculoFacturaCompra::FilaGrid> r;
    for (const QStringList& f : m_filas)
        r << CalculoFacturaCompra::FilaGrid{f[Nombre], f[Impuesto], f[Base], f[Total]};
    return r;
}

// Nameless lines are handed over too, including the one at the foot; GrabarFactura skips them.
QList<FacturaCompra::Linea> TablaFacturaModelo::LineasGrabar() const
{
    QList<FacturaCompra::Linea> r;
    for (const QStringList& f : m_filas)
        r << FacturaCompra::Linea{f[Nombre],   f[Codigo],   f[Base],   f[Total],
                                  f[Cantidad], f[Impuesto], f[Medida], f[CodigoC]};
    return r;
}

bool TablaFacturaModelo::SinGrabar() const
{
    // The empty line at the foot is no line.
    const auto conNombre = [](const QList<QStringList>& filas) {
        QList<QStringList> r;
        for (const QStringList& f : filas)
            if (!f[Nombre].isEmpty())
                r << f;
        return r;
    };
    // Compares cell by cell and in order, so undoing an edit by hand counts as no change, while
    // text typed in a line without a name is not noticed.
    return conNombre(m_filas) != conNombre(m_grabadas);
}
