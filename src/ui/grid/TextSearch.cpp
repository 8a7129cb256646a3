/*
 * Runs an incremental search box with a drop-down list of results. Tabla2 stays hidden and holds
 * the loaded rows; Tabla1 shows the matches, with the number of the source row in its zero-width
 * column 0, so data column n of a source is grid column n + 1. Keys reach teclaEnTexto through the
 * event filter and start a timer, whose end runs buscar: it asks the database or filters Tabla2,
 * copies rows to Tabla1, paints highlights and sizes the list. The control grows while the list is
 * open and returns to m_tamanoBase when it closes; m_ajustando marks its own resizes.
 */
#include "ui/grid/TextSearch.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/base/TextoCampo.h"
#include "foundation/db/clsConnAdmin.h"
#include "ui/grid/AnchoTextoCelda.h"
#include "ui/grid/modTabla.h"
#include "ui/drawing/DibujosControles.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridModelo.h"
#include "ui/drawing/Fuentes.h"
#include "foundation/base/ModuleMsg.h"
#include "ui/grid/PatronBusqueda.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TituloPrograma.h"
#include "ui/drawing/Twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <cmath>

// The text box: on getting the focus it selects from the caret to the end.
class CajaBusqueda : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // The caret is read after the base class has handled the focus. When it stands at the end
        // of the text, whatever selection the base class made is left alone.
        const int desde = cursorPosition();
        if (text().size() > desde)
            setSelection(desde, static_cast<int>(text().size()) - desde);
    }
};

namespace {

constexpr int kAltoTexto = 720; // twips: a box a finger can hit (48 px)
constexpr int kAltoFila = 720;  // twips: result rows a finger can choose (48 px)
constexpr int kMargenColumna = 240;
constexpr int kBorde = 1; // pixels around the result list

const QString HojaCaja =
    QStringLiteral("QLineEdit { border: 1px solid #7a8290; border-right: none; border-top-left-radius: 5px;"
                   " border-bottom-left-radius: 5px; padding: 1px 3px; background: white; }"
                   "QLineEdit:focus { border-color: #2f6fcf; }"
                   "QLineEdit:disabled { background: #eceef1; color: #80858c; }");
const QString HojaImagen = QStringLiteral(
    "QLabel { border: 1px solid #7a8290; border-left: 1px solid #c5cad3; border-top-right-radius: 5px;"
    " border-bottom-right-radius: 5px; background: #eef1f5; }");

// Width in twips of a text in "Arial" 12, the font the result columns are sized by.
double anchoTexto(const QString& texto)
{
    // Made once, at the first call, because filling a grid measures a text for each non-null cell.
    static const QFontMetricsF medida = [] {
        QFont f = Fuentes::crear(QStringLiteral("Arial"), 12);
        // The pixel size replaces the point size, so the widths do not change with the screen's
        // resolution: 12 points at 96 dots per inch are 16 pixels.
        f.setPixelSize(16);
        return QFontMetricsF(f);
    }();
    return medida.horizontalAdvance(texto) * Twips::PorPixel;
}

// The text a field value shows in the list.
QString textoValor(const QVariant& v)
{
    return TextoCampo::valor(v);
}

// A highlight rule's comparison: numbers by their whole value, texts without regard to case.
bool igualParaResaltar(const QString& celda, const QString& patron)
{
    bool esNumero = false;
    const double v = NumeroTexto::leer(celda, &esNumero);
    if (esNumero) {
        bool patronNumero = false;
        const double p = NumeroTexto::leer(patron, &patronNumero);
        // Both sides are rounded, halves to the even number by default, so cells read as 1.6 and
        // 2.5 both equal a pattern of 2. A numeric cell does not match a pattern that is no
        // number.
        return patronNumero && std::nearbyint(v) == std::nearbyint(p);
    }
    return celda.compare(patron, Qt::CaseInsensitive) == 0;
}

// The key a code stands for when the list hands a typed key back to the text box; 0 for none.
int teclaDeCodigo(int codigo, QString& texto)
{
    // The keypad codes 96 to 105 become 48 to 57, the codes of "0" to "9": 101 gives 53, which is
    // "5".
    if (codigo >= 96 && codigo <= 105)
        codigo -= 48; // digits of the numeric keypad
    if ((codigo >= '0' && codigo <= '9') || (codigo >= 'A' && codigo <= 'Z')) {
        texto = QString(QChar(codigo));
        return codigo; // Qt's keys for digits and letters have the same codes
    }
    if (codigo == TeclasVB::Espacio) {
        texto = QStringLiteral(" ");
        return Qt::Key_Space;
    }
    if (codigo == TeclasVB::Retroceso) {
        texto = QStringLiteral("\b");
        return Qt::Key_Backspace;
    }
    return 0;
}

void prepararGrid(FlexGrid* g)
{
    g->setRows(0);
    g->setCols(2);
    // Without fixed rows or columns, row 0 is already a result, and the loops over the rows can
    // start at 0.
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setScrollBars(0);
    g->setSelectionMode(FlexGrid::SeleccionPorFila);
    g->setHighLight(0);
    g->setFocusRect(0);
    g->setFontName(QStringLiteral("Arial"));
    g->setFontSize(12);
    g->setRowHeightMin(kAltoFila);
    g->setGridColor(QColor(222, 226, 232));
    g->setBackColorBkg(Qt::white);
    // Column 0 carries the source row number that copiarFila writes, which pintarFila needs but
    // the user should not see.
    g->setColWidth(0, 0);
    g->vista()->setFrameShape(QFrame::NoFrame);
    // A thin dark edge around the drop-down, drawn by the grid's own background.
    g->layout()->setContentsMargins(kBorde, kBorde, kBorde, kBorde);
    g->setAttribute(Qt::WA_StyledBackground);
    // The selector uses the object name, so the caller has to name the grid before this runs. It
    // also keeps the dark background from spreading to the child widgets.
    g->setStyleSheet(QStringLiteral("#%1 { background: #7a8290; }").arg(g->objectName()));
    g->hide();
}

} // namespace

TextSearch::TextSearch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TextSearch"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    TextBuscar = new CajaBusqueda(this);
    TextBuscar->setObjectName(QStringLiteral("TextBuscar"));
    TextBuscar->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    TextBuscar->setStyleSheet(HojaCaja);
    // The filter sees each key before the line edit does, which lets teclaEnTexto change or
    // swallow it.
    TextBuscar->installEventFilter(this);
    connect(TextBuscar, &QLineEdit::textChanged, this, &TextSearch::cambioTexto);

    TextCaption = EstiloTactil::guia(TextBuscar, this, QStringLiteral("#404040"));

    Imagen = new QLabel(this);
    Imagen->setObjectName(QStringLiteral("Imagen"));
    Imagen->setStyleSheet(HojaImagen);
    Imagen->setAlignment(Qt::AlignCenter);
    // With a box of 48 pixels the magnifier is 28 pixels high, by integer division.
    Imagen->setPixmap(DibujosControles::lupa(Twips::aPixeles(kAltoTexto) * 3 / 5));
    // The magnifier is the box's search button: a touch on it lists the matches at once (every row,
    // up to the limit, when nothing is typed).
    Imagen->setCursor(Qt::PointingHandCursor);
    Imagen->installEventFilter(this);

    Tabla1 = new FlexGrid(this);
    Tabla1->setObjectName(QStringLiteral("Tabla1"));
    prepararGrid(Tabla1);
    Tabla2 = new FlexGrid(this);
    Tabla2->setObjectName(QStringLiteral("Tabla2"));
    prepararGrid(Tabla2);
    connect(Tabla1, &FlexGrid::Click, this, &TextSearch::elegir);
    connect(Tabla1, &FlexGrid::KeyUp, this, [this](int& codigo, int) { teclaEnLista(codigo); });
    connect(Tabla1, &FlexGrid::GotFocus, this, &TextSearch::resaltarActual);
    // Moving through the list repaints it, so the highlight follows the current row whether keys
    // or a touch moved it.
    connect(Tabla1, &FlexGrid::RowColChange, this, &TextSearch::resaltarActual);

    trmFirtro = new QTimer(this);
    trmFirtro->setObjectName(QStringLiteral("trmFirtro"));
    // The timer repeats by nature; alterminarEspera stops it first thing, which makes it run once
    // for each start.
    trmFirtro->setInterval(400);
    connect(trmFirtro, &QTimer::timeout, this, &TextSearch::alterminarEspera);

    setFocusProxy(TextBuscar);
    resize(Twips::tamano(4800, 2925));
    // A widget that is not yet shown gets its resize event later, so the layout is done here
    // directly. It also sets m_tamanoBase, on which opening and closing the list depend.
    disponer();
}

int TextSearch::altoTexto() const
{
    return Twips::aPixeles(kAltoTexto);
}

QSize TextSearch::sizeHint() const
{
    return {Twips::aPixeles(4800), altoTexto()};
}

// ---------------------------------------------------------------- properties

bool TextSearch::Enabled() const
{
    return TextBuscar->isEnabled();
}

void TextSearch::setResaltarIgualQue(int col, const QString& patron, ColorVB::Valor color)
{
    const Resalte r{col, patron, color};
    // The first call replaces what the list of rules starts with and later calls add to it.
    // setColumnaFiltro works the same way with its columns.
    if (m_resalteInicial) {
        m_resaltes = {r};
        m_resalteInicial = false;
    } else {
        m_resaltes.append(r);
    }
}

void TextSearch::setColumnaFiltro(int col)
{
    if (m_filtroInicial) {
        // The caller counts data columns from 0; the stored number is the grid's, one higher
        // because of column 0.
        m_columnasFiltro = {col + 1};
        m_filtroInicial = false;
    } else {
        m_columnasFiltro.append(col + 1);
    }
}

void TextSearch::setColWidth(int col, int twips)
{
    // Rules are added without looking for an earlier one on the same column. Where they are
    // applied, the later one prevails.
    m_anchos.append({col + 1, twips});
}

QString TextSearch::Caption() const
{
    return TextCaption->text();
}

void TextSearch::setCaption(const QString& caption)
{
    TextCaption->setText(caption);
    EstiloTactil::ajustarGuia(TextCaption, TextBuscar->font());
    emit PropiedadCambiada(QStringLiteral("Caption"));
}

QString TextSearch::Text() const
{
    return TextBuscar->text();
}

void TextSearch::setText(const QString& texto)
{
    TextBuscar->setText(texto);
    emit PropiedadCambiada(QStringLiteral("Text"));
}

int TextSearch::NumeroResultados() const
{
    // Counts the rows now in the list, not the limit that setNumeroResultados stores.
    return Tabla1->Rows();
}

void TextSearch::setNumeroResultados(int limite)
{
    m_limite = limite;
}

QStringList TextSearch::valor(int fila) const
{
    // A negative row means the current one. Grid column 0 is skipped, so entry 0 of the result is
    // the first data column.
    const int f = fila < 0 ? Tabla1->Row() : fila;
    QStringList r;
    for (int k = 0; k < Tabla1->Cols(); ++k)
        r << Tabla1->TextMatrix(f, k + 1); // a cell outside the grid reads empty
    return r;
}

void TextSearch::setSelLength(double largo)
{
    // With a selection the caret may stand at either end of it, so the new selection starts where
    // the old one did.
    const int desde =
        TextBuscar->hasSelectedText() ? TextBuscar->selectionStart() : TextBuscar->cursorPosition();
    TextBuscar->setSelection(desde, static_cast<int>(std::lrint(largo)));
}

void TextSearch::setIntervaloFiltro(int milisegundos)
{
    trmFirtro->setInterval(milisegundos);
}

void TextSearch::LeerPropiedades(const QVariantMap& bolsa)
{
    // The children are written directly, without setCaption and setText, so that restoring the
    // state does not emit PropiedadCambiada. A changed text still reaches cambioTexto and emits
    // Change.
    TextCaption->setText(bolsa.value(QStringLiteral("Caption")).toString());
    EstiloTactil::ajustarGuia(TextCaption, TextBuscar->font());
    TextBuscar->setText(bolsa.value(QStringLiteral("Text")).toString());
}

QVariantMap TextSearch::EscribirPropiedades() const
{
    static const QString Defecto = QStringLiteral("AutoCompletador");
    QVariantMap bolsa;
    if (Text() != Defecto)
        bolsa.insert(QStringLiteral("Text"), Text());
    if (Caption() != Defecto)
        bolsa.insert(QStringLiteral("Caption"), Caption());
    return bolsa;
}

// ---------------------------------------------------------------- sources

void TextSearch::CargarConsulta(const QString& consulta)
{
    // Nothing runs yet: the query is kept until a search, and cargarDeBase uses it when the
    // template has no select part. With neither of them set, the search filters the rows in
    // memory.
    m_consulta = consulta;
}

void TextSearch::CargarSqlSentence(const cSqlSentence& plantilla)
{
    m_plantilla = plantilla;
}

void TextSearch::llenarGrid(FlexGrid& grid, Recordset& rs, bool medir)
{
    grid.setRedraw(false);
    // Emptying the grid first drops the texts of an earlier load, so the cells skipped for null
    // fields cannot show old values.
    grid.setRows(0);
    const int campos = rs.FieldCount();
    grid.setCols(campos + 1);
    // The rows are made before the loop writes to them. Reading goes from the current record to
    // the end, which is why CargarRecordSet moves back to the first one between its two fills.
    grid.setRows(rs.Eof() ? 0 : rs.RecordCount() - rs.AbsolutePosition());
    QList<double> anchos(campos + 1, 0.0);
    for (int f = 0; !rs.Eof(); ++f, rs.MoveNext()) {
        for (int j = 0; j < campos; ++j) {
            const QVariant v = rs.Fields(j);
            if (v.isNull())
                continue;
            const QString t = textoValor(v);
            grid.setTextMatrix(f, j + 1, t);
            if (medir)
                anchos[j + 1] = std::max(anchos[j + 1], anchoTexto(t));
        }
    }
    if (medir) {
        for (int c = 1; c <= campos; ++c) {
            // The widest text sets the width: 1200 twips give 1440 with the margin. A rule for the
            // column replaces that figure, and its sign is ignored, so 900 and -900 both give 900.
            int ancho = static_cast<int>(std::lround(anchos[c])) + kMargenColumna;
            for (const Ancho& regla : m_anchos)
                if (regla.columna == c)
                    ancho = std::abs(regla.twips); // the last rule for the column wins
            grid.setColWidth(c, ancho);
        }
    } else {
        // The unmeasured grid takes its widths from Tabla1, so Tabla1 must have been filled first.
        for (int c = 1; c <= campos; ++c)
            grid.setColWidth(c, Tabla1->ColWidth(c));
    }
    grid.setColWidth(0, 0);
    grid.setRedraw(true);
}

void TextSearch::CargarRecordSet(Recordset& rs, const QVariant&)
{
    // Both grids are emptied before the test, so an empty recordset leaves no rows of the previous
    // search.
    Tabla1->setRows(0);
    Tabla2->setRows(0);
    if (RstADO::RsVacio(rs))
        return;
    llenarGrid(*Tabla1, rs, true);
    rs.MoveFirst();
    llenarGrid(*Tabla2, rs, false);
    rs.MoveFirst();
    // The recordset is used up here: a caller that wants its rows afterwards has to read them
    // before handing it over.
    rs.Close();
}

void TextSearch::CargarArray(const QStringList& textos)
{
    // Both grids get the same rows, so the list has content before any search. Column 0 stays
    // unwritten here, the case pintarFila covers by taking the row's own number as its source.
    for (FlexGrid* g : {Tabla1, Tabla2}) {
        modTabla::LimpiarGrid(*g);
        g->setCols(2);
        // A list whose first text is empty counts as no list at all, whatever follows that text.
        if (!textos.isEmpty() && !textos.first().isEmpty()) {
            const int desde = g->Rows();
            g->setRows(desde + static_cast<int>(textos.size()));
            for (int i = 0; i < textos.size(); ++i)
                g->setTextMatrix(desde + i, 1, textos[i]);
        }
        g->setColWidth(0, 0);
        // The one data column is made as wide as the text box, measured now; a later resize of the
        // box does not change it by itself.
        g->setColWidth(1, static_cast<int>(Twips::dePixeles(TextBuscar->width())));
    }
}

void TextSearch::Limpiar()
{
    modTabla::LimpiarGrid(*Tabla1);
    modTabla::LimpiarGrid(*Tabla2);
    cerrarLista();
}

bool TextSearch::Pertenece(int col) const
{
    // Looks through the loaded rows of Tabla2, not just the matches in view. The column is the
    // grid's own number, without the shift by one that setColumnaFiltro makes, and letter case
    // counts.
    const QString t = Text();
    for (int f = 0; f < Tabla2->Rows(); ++f)
        if (Tabla2->TextMatrix(f, col) == t)
            return true;
    return false;
}

// ---------------------------------------------------------------- painting rows

void TextSearch::PintarFila(int fila, ColorVB::Valor color)
{
    pintarFila(fila, ColorVB::aQColor(color, palette()));
}

void TextSearch::pintarFila(int fila, const QColor& color)
{
    if (fila < 0 || fila >= Tabla1->Rows())
        return;
    // The source row is the one the result row was copied from; rows loaded straight into the list
    // (before any search) have no number and stand for the hidden row of the same number.
    bool copiada = false;
    int origen = Tabla1->TextMatrix(fila, 0).toInt(&copiada);
    if (!copiada)
        origen = fila;
    for (int c = 0; c < Tabla1->Cols(); ++c) {
        Tabla1->setFondoCelda(fila, c, color);
        // The hidden row gets the colour too: copiarFila takes it from there in the next search in
        // memory, and resaltarActual uses it to restore the row.
        Tabla2->setFondoCelda(origen, c, color);
        const FormatoCelda* f = Tabla2->modelo()->formato(origen, c);
        // The text colour comes back from the hidden row, or becomes an invalid colour when that
        // cell has no format. This undoes the white text that resaltarActual gives the current
        // row.
        Tabla1->setColorTextoCelda(fila, c, f ? f->texto : QColor());
    }
}

void TextSearch::aplicarResaltes()
{
    // The first rule's colour decides for all of them: zero, or a value with the top bit set,
    // which is negative as a signed number, turns highlighting off.
    if (m_resaltes.isEmpty() || static_cast<qint32>(m_resaltes.first().color) <= 0)
        return;
    for (int f = 0; f < Tabla1->Rows(); ++f) {
        for (const Resalte& r : m_resaltes) {
            const int col = r.columna + 1;
            if (col < 0 || col >= Tabla1->Cols())
                continue;
            // There is no stop at the first match, so when several rules fit a row the last of
            // them gives its colour.
            if (igualParaResaltar(Tabla1->TextMatrix(f, col), r.patron))
                PintarFila(f, r.color);
        }
    }
}

void TextSearch::resaltarActual()
{
    if (Tabla1->Rows() == 0)
        return;
    Tabla1->setRedraw(false);
    for (int f = 0; f < Tabla1->Rows(); ++f) {
        bool copiada = false;
        const int origen = Tabla1->TextMatrix(f, 0).toInt(&copiada);
        // Each row first returns to its own colour, which clears the previous highlight. Column 0
        // of the hidden row can serve as the record of it because pintarFila colours that column
        // as well.
        pintarFila(f, Tabla2->fondoCelda(copiada ? origen : f, 0));
    }
    const int actual = Tabla1->Row();
    const QColor fondo = ColorVB::aQColor(ColorVB::Resaltado, palette());
    for (int c = 1; c < Tabla1->Cols(); ++c) {
        // The highlight is painted on Tabla1 alone. Through pintarFila it would also reach Tabla2
        // and become the row's lasting colour.
        Tabla1->setFondoCelda(actual, c, fondo);
        Tabla1->setColorTextoCelda(actual, c, Qt::white);
    }
    Tabla1->setRedraw(true);
}

// ---------------------------------------------------------------- searching

int TextSearch::Buscar()
{
    if (!TextBuscar->isEnabled())
        return 0;
    // A pending timer would run the same search again shortly after this one.
    trmFirtro->stop();
    buscar(Text().toUpper());
    // isHidden tells whether the list itself was hidden, so the count is right even while the host
    // window is not on screen.
    return Tabla1->isHidden() ? 0 : Tabla1->Rows();
}

void TextSearch::alterminarEspera()
{
    trmFirtro->stop();
    // A box its host closed meanwhile (Enter took the text and disabled it) shows no list over what followed.
    if (!TextBuscar->isEnabled())
        return;
    // The text may have been erased while the timer ran; an empty one is not searched here, though
    // Buscar does search it.
    const QString texto = Text();
    if (!texto.isEmpty())
        buscar(texto.toUpper());
}

bool TextSearch::cargarDeBase(const QString& texto)
{
    try {
        // A missing connection is thrown as a database error so that it takes the same way out as
        // a failed query: empty grids and a message.
        if (!ConexionBD)
            throw DatabaseError(0, QStringLiteral("No hay conexión con la base de datos"));
        Recordset rs;
        // A template with a select part goes before the plain query. Its words travel as bound
        // values, one for each marker.
        if (!m_plantilla.mSelect().isEmpty()) {
            const PatronBusqueda::Sentencia s = PatronBusqueda::sentenciaPlantilla(m_plantilla, texto);
            rs = ConexionBD->Query(s.sql, s.parametros);
        } else {
            const QString parametro = QStringLiteral("Item::") + PatronBusqueda::patronConsulta(texto);
            rs = ConexionBD->Query(m_consulta, {SentenciaSql::nombrado(parametro)});
        }
        // Fills both grids with the whole result and closes the recordset; buscar cuts the list to
        // the limit afterwards.
        CargarRecordSet(rs);
        return true;
    } catch (const DatabaseError& e) {
        // A failed search shows nothing and tells why; the box stays usable.
        Tabla1->setRows(0);
        Tabla2->setRows(0);
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo hacer la búsqueda: ") + e.text(),
                                      TituloPrograma());
        return false;
    }
}

void TextSearch::copiarFila(int origen)
{
    const int r = Tabla1->Rows();
    Tabla1->setRows(r + 1);
    // The row number is the link back to Tabla2: painting a result row finds its source through
    // it, since the two numbers differ once rows have been filtered out.
    Tabla1->setTextMatrix(r, 0, QString::number(origen));
    // Tabla1 must already have as many columns as Tabla2; both callers see to that before the
    // first copy.
    for (int c = 1; c < Tabla2->Cols(); ++c) {
        Tabla1->setTextMatrix(r, c, Tabla2->TextMatrix(origen, c));
        const QColor fondo = Tabla2->fondoCelda(origen, c);
        if (fondo.isValid())
            Tabla1->setFondoCelda(r, c, fondo);
        Tabla1->setAlineacionCelda(r, c, FlexGrid::IzquierdaCentro);
    }
}

void TextSearch::aplicarAnchos()
{
    // Serves the search in memory. For rows from the database llenarGrid has already applied the
    // same rules.
    for (const Ancho& regla : m_anchos)
        if (regla.columna < Tabla1->Cols())
            Tabla1->setColWidth(regla.columna, std::abs(regla.twips));
}

void TextSearch::filtrarEnMemoria(const QString& texto)
{
    Tabla1->setRows(0);
    Tabla1->setCols(Tabla2->Cols());
    // A limit of zero or less shows nothing, as does the loop over the database rows in buscar.
    if (m_limite <= 0)
        return;
    // Blanks stay blanks here, unlike in PatronBusqueda::patron: "ARROZ BL" has to appear with its
    // blank. Typed wildcards do work.
    const QString patron = QLatin1Char('*') + texto.toUpper() + QLatin1Char('*');
    for (int f = 0; f < Tabla2->Rows(); ++f) {
        QString unido;
        // The filter columns are joined in the order they were set, with nothing between them, so
        // "AB" and "CD" also match "BC". A column outside the grid is read as column 1.
        for (int c : m_columnasFiltro)
            unido += Tabla2->TextMatrix(f, (c < 0 || c >= Tabla2->Cols()) ? 1 : c);
        if (!PatronBusqueda::coincide(unido.toUpper(), patron))
            continue;
        copiarFila(f);
        // Tested after the copy, so the list stops at exactly m_limite rows.
        if (Tabla1->Rows() >= m_limite)
            break;
    }
}

void TextSearch::buscar(const QString& texto)
{
    Tabla1->setRedraw(false);
    if (!m_plantilla.mSelect().isEmpty() || !m_consulta.isEmpty()) {
        // The database has already chosen the rows; the list shows the first ones.
        cargarDeBase(texto);
        // The load has put the full result in Tabla1 as well. The list is built again from Tabla2
        // to apply the limit and to write the source row numbers; after a failed search both are
        // empty and the list closes.
        Tabla1->setRows(0);
        Tabla1->setCols(Tabla2->Cols());
        for (int f = 0; f < Tabla2->Rows() && f < m_limite; ++f)
            copiarFila(f);
    } else {
        aplicarAnchos();
        filtrarEnMemoria(texto);
    }
    aplicarResaltes();
    // A width set for a column is its least: a longer code or NIT widens it instead of being cut.
    AnchoTextoCelda::ensanchar(*Tabla1);
    // Comes after the widening, because the size of the list is the sum of the final column
    // widths.
    dimensionarLista();
    Tabla1->setRedraw(true);
}

// ---------------------------------------------------------------- the drop-down list

void TextSearch::dimensionarLista()
{
    const int filas = Tabla1->Rows();
    int suma = 0; // twips
    int anchoPx = 0;
    for (int c = 1; c < Tabla1->Cols(); ++c) {
        suma += Tabla1->ColWidth(c);
        // Converted column by column and then added, so that any rounding is the same as for the
        // single columns.
        anchoPx += FlexGrid::twipsAPixeles(Tabla1->ColWidth(c));
    }
    // With no rows, or with all columns at zero width, there is nothing to show and the control
    // returns to its closed size.
    if (filas == 0 || suma <= 0) {
        cerrarLista();
        return;
    }
    // The height of row 0 stands for all rows: at 720 twips, 48 pixels, five rows and the two
    // borders take 242 pixels.
    const int altoPx = Twips::aPixeles(Tabla1->RowHeight(0)) * filas + 2 * kBorde;
    anchoPx += 2 * kBorde;
    const int ancho = std::max(anchoPx, m_tamanoBase.width());
    // Without the flag resizeEvent would call disponer, which would take the enlarged size for the
    // host's and lose the width to return to.
    m_ajustando = true;
    resize(ancho, altoTexto() + altoPx);
    Tabla1->setGeometry(0, altoTexto(), anchoPx, altoPx);
    Tabla1->setTopRow(0);
    Tabla1->show();
    // The open list reaches over whatever lies below the box, so the control has to be above its
    // siblings.
    raise();
    m_ajustando = false;
}

void TextSearch::cerrarLista()
{
    Tabla1->hide();
    // The base size is invalid until disponer has run once, and there is nothing to restore before
    // that.
    if (m_tamanoBase.isValid() && size() != m_tamanoBase) {
        m_ajustando = true;
        resize(m_tamanoBase);
        m_ajustando = false;
    }
}

void TextSearch::elegir()
{
    QStringList valores = valor(-1);
    // A receiver of SelectOption may delete this control, for instance by closing its form. The
    // pointer then turns null and no member is touched.
    QPointer<TextSearch> vivo(this);
    emit SelectOption(valores);
    if (!vivo)
        return;
    // Keeps a search still waiting on the timer from opening the list again after the choice.
    trmFirtro->stop();
    cerrarLista();
}

// ---------------------------------------------------------------- keys and layout

void TextSearch::TextBuscar_KeyPress(int& KeyAscii)
{
    // The code is changed in place, so the receivers of KeyPress get the capital and teclaEnTexto
    // can tell that the key differs from the one pressed.
    if (KeyAscii > 0 && KeyAscii <= 0xFFFF)
        KeyAscii = QChar(static_cast<char16_t>(KeyAscii)).toUpper().unicode();
    emit KeyPress(KeyAscii);
    TextCaption->hide();
    // The event filter runs before the key is typed, so this is the text without it. The first key
    // in an empty box therefore starts no timer; the second one does.
    if (TextBuscar->text().isEmpty()) {
        TextCaption->show();
        cerrarLista();
    } else if (!trmFirtro->isActive()) {
        // A running timer is left running, so that a search runs at most once per interval.
        trmFirtro->start();
    }
}

void TextSearch::cambioTexto()
{
    QString t = TextBuscar->text();
    // Runs for texts set by code as well as typed ones, so the caption follows the content in both
    // cases. No search starts from here.
    TextCaption->setVisible(t.isEmpty());
    emit Change(t);
}

bool TextSearch::teclaEnTexto(QKeyEvent* e)
{
    if (TeclasVB::codigo(e) == TeclasVB::Abajo) {
        // With no list to enter, the key is left to the line edit.
        if (Tabla1->isHidden() || Tabla1->Rows() == 0)
            return false;
        trmFirtro->stop();
        Tabla1->setFocus(Qt::TabFocusReason);
        Tabla1->setRow(0);
        // Called directly so that row 0 is painted whether or not setRow raises RowColChange.
        resaltarActual();
        return true;
    }
    int codigo = TeclasVB::caracter(e);
    if (codigo == 0)
        return false;
    const int original = codigo;
    TextBuscar_KeyPress(codigo);
    if (codigo == original)
        return false; // typed as it came
    // A changed character is typed in place of the key and the event is swallowed, or both would
    // appear: "a" arrives as 97, becomes 65 and puts in "A". A "5" is unchanged and goes on to the
    // line edit.
    TeclasVB::teclear(*TextBuscar, codigo);
    return true;
}

void TextSearch::teclaEnLista(int& KeyCode)
{
    // The grid moves its row by itself for these two keys, and the focus has to stay in the list.
    if (KeyCode == TeclasVB::Arriba || KeyCode == TeclasVB::Abajo)
        return;
    if (KeyCode == TeclasVB::Enter) {
        elegir();
        return;
    }
    if (TextBuscar->isHidden())
        return;
    // Typing on in the list goes on in the text box.
    TextBuscar->setFocus(Qt::OtherFocusReason);
    QString texto;
    const int tecla = teclaDeCodigo(KeyCode, texto);
    if (tecla == 0)
        return;
    // Press and release are sent at once, so the events can live on the stack. They pass through
    // the event filter like real keys and get the same capitals, signals and timer.
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(TextBuscar, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(TextBuscar, &soltada);
}

bool TextSearch::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == Imagen && e->type() == QEvent::MouseButtonRelease) {
        if (TextBuscar->isEnabled())
            TextBuscar->setFocus();
        // Searches whatever the text is, even none. Buscar itself returns 0 for a disabled box.
        Buscar();
        return true;
    }
    if (objeto == TextBuscar) {
        if (e->type() == QEvent::KeyPress)
            return teclaEnTexto(static_cast<QKeyEvent*>(e));
        // When the focus leaves with an empty list, a height still enlarged goes back to that of
        // the text box while the width stays.
        if (e->type() == QEvent::FocusOut && Tabla1->Rows() == 0 && height() != altoTexto()) {
            m_ajustando = true;
            resize(width(), altoTexto());
            m_ajustando = false;
        }
    }
    return QWidget::eventFilter(objeto, e);
}

void TextSearch::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!m_ajustando)
        disponer();
}

void TextSearch::disponer()
{
    // Every resize that is not the box's own comes from the host: its width is the box's width.
    // While the list is open the control stays as large as the list needs, and returns to the
    // host's size when the list closes.
    m_ajustando = true;
    const int alto = altoTexto();
    const int anchoImagen = alto;
    const int ancho = width();
    // A box of 4800 twips, 320 pixels, leaves 272 for the text beside the 48 of the image. The
    // absolute value keeps the width from going negative when the host makes the control narrower
    // than the image.
    const int anchoTexto = std::abs(ancho - anchoImagen);
    m_tamanoBase = QSize(ancho, alto);
    TextBuscar->setGeometry(0, 0, anchoTexto, alto);
    Imagen->setGeometry(ancho - anchoImagen, 0, anchoImagen, alto);
    TextCaption->setGeometry(Twips::aPixeles(60), Twips::aPixeles(30), anchoTexto - Twips::aPixeles(70),
                             alto - Twips::aPixeles(60));
    EstiloTactil::ajustarGuia(TextCaption, TextBuscar->font());
    Tabla2->setGeometry(0, alto, anchoTexto, Tabla2->height());
    m_ajustando = false;
    // An open list is sized again from the new base width, which makes the control at least as
    // wide as the host asked.
    if (!Tabla1->isHidden() && Tabla1->Rows() > 0) {
        dimensionarLista();
        return;
    }
    Tabla1->setGeometry(0, alto, anchoTexto, Tabla1->height());
    // The host decides the width but not the height: a closed control shrinks to the height of the
    // text box, as the constructor's 2925 twips do.
    if (height() != alto) {
        m_ajustando = true;
        resize(ancho, alto);
        m_ajustando = false;
    }
}
