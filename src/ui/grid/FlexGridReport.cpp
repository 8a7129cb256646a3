/*
 * Shows a report in a visible grid and keeps all its rows in a second, hidden one, so that a
 * search can shrink the first and bring rows back later. Column 0 of the visible grid, zero wide,
 * holds the number of the copy's row each visible row stands for: filaAuxiliar follows it on
 * writes, and renumerar restores it after rows are sorted or removed. Recordsets fill the copy
 * first and reach the visible grid through copiarFila, as searches do. Callers mostly count
 * columns from the one after the row numbers, which columnaHost converts. A click records the cell
 * that the in-cell editors write to.
 */
#include "ui/grid/FlexGridReport.h"

#include "foundation/base/EnParalelo.h"
#include "foundation/base/Escritorio.h"

#include "ui/touch/SelectorArchivo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Printer.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/TablaImpresa.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "ui/drawing/ColorVB.h"
#include "ui/drawing/Dibujos.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridModelo.h"
#include "ui/grid/LibroRejilla.h"
#include "ui/grid/PatronBusqueda.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/grid/clsMW.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TextValidador.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QDir>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>
#include <vector>

namespace
{

// A text equal to the first makes copiarFila draw the check mark. The second is what the visible
// cell then holds, with "(v)" on its third line.
const QString kMarcaVisto = QStringLiteral("(v)");
const QString kCeldaVisto = QStringLiteral("\r\n\r\n(v)");
const QString kPrefijoReporte = QStringLiteral("Reporte BrivantaPOS ");

// Halves go to the even neighbour, as the grid's own rounding does.
int redondear(double valor)
{
    // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
    return static_cast<int>(std::nearbyint(valor));
}

// A recordset value as a cell shows it; a number with the 15 significant digits it has.
QString textoValor(const QVariant& v)
{
    if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float)
        return modTabla::TextoCelda(v);
    const double numero = v.toDouble();
    // Fifteen digits drop the tail of binary fractions: 0.1 + 0.2 reads 0.3. The decimals are
    // counted on this text, so 12.5 is written with one and 12 with none.
    QString s = QString::number(numero, 'g', 15);
    // Very large and very small values come in scientific form, which has no plain decimals to
    // count: 1.5e+20 becomes 1,5E+20.
    if (s.contains(QLatin1Char('e')) || !std::isfinite(numero))
        return s.replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('e'), QLatin1Char('E'));
    const qsizetype punto = s.indexOf(QLatin1Char('.'));
    return NumeroTexto::escribir(numero, punto < 0 ? 0 : static_cast<int>(s.size() - punto - 1), false);
}

// The check mark of "(v)" cells: a green disc with the tick cut out of it.
QPixmap dibujarVisto(int lado)
{
    return Dibujos::lienzo(
        QSize(lado, lado), 0,
        [l = double(lado)](QPainter& p) {
            // All measures are shares of the side, so the mark keeps its shape at any size. The
            // tick's stroke is turned into an outline and subtracted, which makes it a hole in the
            // disc and not a line painted over it.
            QPainterPath disco;
            disco.addEllipse(QRectF(0.5, 0.5, l - 1, l - 1));
            QPainterPath visto;
            visto.moveTo(l * 0.24, l * 0.52);
            visto.lineTo(l * 0.43, l * 0.71);
            visto.lineTo(l * 0.77, l * 0.31);
            QPainterPathStroker trazo;
            trazo.setWidth(l * 0.14);
            trazo.setCapStyle(Qt::RoundCap);
            trazo.setJoinStyle(Qt::RoundJoin);
            p.fillPath(disco.subtracted(trazo.createStroke(visto)), QColor(40, 160, 60));
        },
        2);
}

// Two pages, one over the other: the copy button.
QPixmap dibujarCopia(int lado)
{
    return Dibujos::lienzo(
        QSize(lado, lado), 32,
        [](QPainter& p) {
            // The back page is drawn first; the white fill of the second then covers the lines
            // that lie behind it.
            for (const QPointF& esquina : {QPointF(4, 3), QPointF(12, 10)}) {
                p.setPen(QPen(QColor(60, 70, 90), 1.5));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(esquina, QSizeF(15, 19)));
                p.setPen(QPen(QColor(120, 140, 170), 1.2));
                for (int i = 0; i < 4; ++i)
                    p.drawLine(esquina + QPointF(3, 5 + i * 3.5), esquina + QPointF(12, 5 + i * 3.5));
            }
        },
        2);
}

// Switches a grid's redrawing off for as long as it lives, and back to what it was.
class SinRedibujar
{
public:
    // The state is read before redrawing is switched off, so these objects can be nested: an inner
    // one puts back "off" when an outer one had set it. Restoring in the destructor also covers
    // early returns and exceptions.
    explicit SinRedibujar(FlexGrid& grid) : m_grid(grid), m_antes(grid.Redraw()) { grid.setRedraw(false); }
    ~SinRedibujar() { m_grid.setRedraw(m_antes); }
    // A copy would restore the grid a second time, and the first of the two too early.
    SinRedibujar(const SinRedibujar&) = delete;
    SinRedibujar& operator=(const SinRedibujar&) = delete;

private:
    FlexGrid& m_grid;
    bool m_antes;
};

} // namespace

FlexGridReport::FlexGridReport(QWidget* padre) : QWidget(padre)
{
    EstiloTactil::fondo(this, Qt::white);

    m_consulta = new FlexGrid(this);
    m_consulta->setObjectName(QStringLiteral("TablaConsulta"));
    m_auxiliar = new FlexGrid(this);
    m_auxiliar->setObjectName(QStringLiteral("TablaAuxiliar"));
    m_auxiliar->hide();
    for (FlexGrid* grid : {m_consulta, m_auxiliar}) {
        grid->setRows(1);
        grid->setFixedCols(0);
        grid->setSelectionMode(FlexGrid::SeleccionPorFila);
    }
    // The numbers that tie each row to the copy live in column 0. At width 0 the user does not see
    // them, while the code still reads them as text.
    m_consulta->setColWidth(0, 0);
    m_consulta->setBackColorBkg(Qt::white);

    construirEncabezado();
    construirBarraEstado();

    // Only the visible grid joins the layout. The copy is a store that stays hidden, and the two
    // editors float over the cells, placed when they are opened.
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addWidget(m_encabezado);
    capa->addWidget(m_consulta, 1);
    capa->addWidget(m_barraEstado);

    m_txtPivote = new TextValidador(this);
    m_txtPivote->setObjectName(QStringLiteral("txtPivote"));
    m_txtPivote->setCaption(QString());
    m_txtPivote->resize(Twips::tamano(2055, 255));
    m_txtPivote->hide();
    connect(m_txtPivote, &TextValidador::KeyPress, this, &FlexGridReport::teclaPivote);

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo"));
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->resize(Twips::tamano(1815, 315));
    m_combo->hide();
    // In an editable combo the keys go to its line edit, so the filter has to sit there and not on
    // the combo.
    m_combo->lineEdit()->installEventFilter(this);

    m_imgOk = dibujarVisto(14);

    // The wheel scrolls the visible grid for the control's whole life.
    m_rueda = new clsMW(this);
    m_rueda->InitMouseWheel(m_consulta);

    connect(m_consulta, &FlexGrid::Click, this, &FlexGridReport::alClic);
    connect(m_consulta, &FlexGrid::DblClick, this, &FlexGridReport::alDobleClic);
    // The editor does not move with the cells, so after a scroll it would lie over the wrong one.
    connect(m_consulta, &FlexGrid::Scroll, this, [this] {
        m_txtPivote->hide();
        emit Scroll();
    });

    resize(Twips::tamano(6180, 3780));
}

FlexGridReport::~FlexGridReport()
{
    // Nothing of the children calls back into a control half gone.
    m_consulta->disconnect(this);
    // The filtered children are deleted later, by QWidget's destructor, when this class's
    // eventFilter can no longer answer them.
    m_textBuscar->removeEventFilter(this);
    m_combo->lineEdit()->removeEventFilter(this);
}

void FlexGridReport::construirEncabezado()
{
    m_encabezado = new QFrame(this);
    m_encabezado->setObjectName(QStringLiteral("Header"));
    m_encabezado->setFrameShape(QFrame::NoFrame);
    m_encabezado->setFixedHeight(EstiloTactil::kLadoMinimo + 4);

    m_labelFiltro = new QLabel(QStringLiteral("Filtro de Busqueda"), m_encabezado);
    m_labelFiltro->setObjectName(QStringLiteral("LabelFiltro"));
    m_labelFiltro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(8.25);
    fuente.setItalic(true);
    m_labelFiltro->setFont(fuente);
    QPalette paleta = m_labelFiltro->palette();
    paleta.setColor(QPalette::WindowText, ColorVB::aQColor(0x80000010));
    m_labelFiltro->setPalette(paleta);
    m_labelFiltro->setMinimumSize(Twips::tamano(1815, 255));

    m_textBuscar = new QLineEdit(QStringLiteral("Buscar"), m_encabezado);
    m_textBuscar->setObjectName(QStringLiteral("TextBuscar"));
    m_textBuscar->setFixedSize(Twips::aPixeles(3135), EstiloTactil::kLadoMinimo); // a finger's target
    m_textBuscar->installEventFilter(this);
    connect(m_textBuscar, &QLineEdit::returnPressed, this, &FlexGridReport::buscar);

    m_lupa = new QToolButton(m_encabezado);
    m_lupa->setObjectName(QStringLiteral("imgLupa"));
    m_lupa->setAutoRaise(true);
    // Touch targets: the magnifier and the bar's buttons are as large as a key.
    m_lupa->setFixedSize(EstiloTactil::kLadoMinimo, EstiloTactil::kLadoMinimo);
    m_lupa->setIconSize(Twips::tamano(360, 360));
    m_lupa->setIcon(Dibujos::icono(Dibujos::Icono::Consulta, 48));
    m_lupa->setCursor(Qt::PointingHandCursor);
    connect(m_lupa, &QToolButton::clicked, this, &FlexGridReport::buscar);

    auto* capa = new QHBoxLayout(m_encabezado);
    capa->setContentsMargins(0, 0, Twips::aPixeles(60), 0);
    capa->setSpacing(Twips::aPixeles(100));
    capa->addStretch(1);
    capa->addWidget(m_labelFiltro);
    capa->addWidget(m_textBuscar);
    capa->addWidget(m_lupa);
    // Stays hidden until setFiltro(true) shows it.
    m_encabezado->hide();
}

void FlexGridReport::construirBarraEstado()
{
    m_barraEstado = new QFrame(this);
    m_barraEstado->setObjectName(QStringLiteral("StatusBar"));
    m_barraEstado->setFrameShape(QFrame::NoFrame);
    m_barraEstado->setFixedHeight(EstiloTactil::kLadoMinimo + 4);

    auto* capa = new QHBoxLayout(m_barraEstado);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    // Each entry points to the member that receives its button, so one loop creates, styles and
    // places all three.
    const struct {
        QToolButton** boton;
        const char* nombre;
        const char* ayuda;
        QPixmap imagen;
    } botones[] = {
        {&m_cmdExcel, "cmdExcel", "Enviar a Excel", Dibujos::icono(Dibujos::Icono::HojaCalculo, 48)},
        {&m_cmdPrint, "cmdPrint", "Imprimir", Dibujos::icono(Dibujos::Icono::Impresora, 48)},
        {&m_cmdCopy, "cmdCopy", "Copiar", dibujarCopia(24)},
    };
    for (const auto& b : botones) {
        auto* boton = new QToolButton(m_barraEstado);
        boton->setObjectName(QString::fromLatin1(b.nombre));
        boton->setToolTip(QString::fromLatin1(b.ayuda));
        boton->setFixedSize(EstiloTactil::kLadoMinimo, EstiloTactil::kLadoMinimo);
        boton->setIcon(b.imagen);
        boton->setIconSize(Twips::tamano(360, 360));
        boton->setStyleSheet(QStringLiteral("QToolButton { background: rgb(128, 255, 255); border: 1px solid "
                                            "rgb(96, 190, 190); border-radius: 3px; }"
                                            "QToolButton:pressed { background: rgb(96, 220, 220); }"));
        capa->addWidget(boton, 0, Qt::AlignVCenter);
        *b.boton = boton;
    }
    m_barra = new QProgressBar(m_barraEstado);
    m_barra->setObjectName(QStringLiteral("BarraProgreso"));
    m_barra->setTextVisible(false);
    m_barra->setValue(0);
    m_barra->hide();
    capa->addSpacing(Twips::aPixeles(60));
    capa->addWidget(m_barra, 1, Qt::AlignVCenter);
    capa->addStretch(0);

    // The empty path makes ExportarExcel ask the user for a destination.
    connect(m_cmdExcel, &QToolButton::clicked, this, [this] {
        QString ruta;
        ExportarExcel(ruta);
    });
    connect(m_cmdPrint, &QToolButton::clicked, this, &FlexGridReport::imprimirBoton);
    connect(m_cmdCopy, &QToolButton::clicked, this,
            [this] { Utilidades::CopiarGridPortapapeles(*m_consulta); });
}

// ---------------------------------------------------------------- settings

void FlexGridReport::LeerPropiedades(const QVariantMap& bolsa)
{
    setFiltro(bolsa.value(QStringLiteral("Filtro"), false).toBool());
    // Forgets the last sort and the search column: the next double click on a title sorts with
    // code 1, and buscar does nothing until a title is clicked.
    m_ultimoOrden = 0;
    m_tituloFiltro.clear();
    m_columnaFiltro = -1;
}

QVariantMap FlexGridReport::EscribirPropiedades() const
{
    return {{QStringLiteral("Filtro"), m_filtro}};
}

// ---------------------------------------------------------------- arguments

bool FlexGridReport::leerNumero(const QVariant& valor, double* numero)
{
    if (NumeroTexto::esTipoNumerico(valor)) {
        *numero = valor.toDouble();
        return true;
    }
    if (valor.typeId() != QMetaType::QString)
        return false;
    bool ok = false;
    *numero = NumeroTexto::leer(valor.toString(), &ok);
    return ok;
}

// A row has no title to be found by, so a value that does not read as a number is reported to the
// user and the calling method gives up.
bool FlexGridReport::leerFila(const QVariant& fila, int* numero)
{
    double n = 0;
    if (!leerNumero(fila, &n)) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error en dato de fila numero ") + fila.toString());
        return false;
    }
    *numero = redondear(n);
    return true;
}

// Turns a caller's column into the grid's own. A number moves one to the right, past the row
// numbers: 0 is grid column 1, and -1 is column 0 itself. A title is looked up in `grid` and
// already gives the grid's column, so nothing is added.
int FlexGridReport::columnaHost(const QVariant& columna, const FlexGrid& grid) const
{
    double k = 0;
    if (leerNumero(columna, &k))
        return redondear(k) + 1;
    return modTabla::BuscarColumna(columna.toString(), grid);
}

// Differs from columnaHost in that a number is already the grid's own column: 2 means column 2,
// not 3.
int FlexGridReport::columnaGrid(const QVariant& columna, const FlexGrid& grid) const
{
    double k = 0;
    if (leerNumero(columna, &k))
        return redondear(k);
    return modTabla::BuscarColumna(columna.toString(), grid);
}

// ---------------------------------------------------------------- the two grids in step

int FlexGridReport::filaAuxiliar(int filaVisible) const
{
    // The titles are row 0 in both grids.
    if (filaVisible == 0)
        return 0;
    if (filaVisible < 0 || filaVisible >= m_consulta->Rows())
        return -1;
    double numero = 0;
    // After a search, visible row 1 may hold "7", and a write to it must reach row 7 of the copy.
    // A number outside the copy's rows gives -1, which callers take as no row to write.
    if (leerNumero(m_consulta->TextMatrix(filaVisible, 0), &numero)) {
        const int h = redondear(numero);
        return h > 0 && h < m_auxiliar->Rows() ? h : -1;
    }
    // A row made without a number (by growing `rows`) stands for the copy's row of the same place.
    return filaVisible < m_auxiliar->Rows() ? filaVisible : -1;
}

void FlexGridReport::renumerar()
{
    QHash<int, int> nuevo;
    // The copy's rows still carry the numbers they had before the sort or removal. Each old number
    // is noted with the row's present place, and only then overwritten. If the copy reads 3, 1, 2
    // from the top, old 3 is now 1, old 1 is now 2 and old 2 is now 3.
    for (int h = 1; h < m_auxiliar->Rows(); ++h) {
        double numero = 0;
        if (leerNumero(m_auxiliar->TextMatrix(h, 0), &numero))
            nuevo.insert(redondear(numero), h);
        m_auxiliar->setTextMatrix(h, 0, QString::number(h));
    }
    // The visible rows still hold old numbers and are translated through that map, so each goes on
    // naming the same record. A row whose number is not in the map keeps what it has.
    for (int v = 1; v < m_consulta->Rows(); ++v) {
        double numero = 0;
        if (leerNumero(m_consulta->TextMatrix(v, 0), &numero)) {
            const auto it = nuevo.constFind(redondear(numero));
            if (it != nuevo.constEnd())
                m_consulta->setTextMatrix(v, 0, QString::number(*it));
        }
    }
}

void FlexGridReport::copiarFila(int h, int v)
{
    const int columnas = std::min(m_auxiliar->Cols(), m_consulta->Cols());
    // Column 0 names the copy's row, so that writes find it whatever the visible grid shows.
    m_consulta->setTextMatrix(v, 0, QString::number(h));
    for (int c = 1; c < columnas; ++c) {
        const QString texto = m_auxiliar->TextMatrix(h, c);
        // The copy keeps the plain mark, so the picture can be drawn again each time the row is
        // copied.
        if (texto == kMarcaVisto) {
            m_consulta->setTextMatrix(v, c, kCeldaVisto);
            m_consulta->setImagenCelda(v, c, m_imgOk, FlexGrid::CentroCentro);
        } else {
            m_consulta->setTextMatrix(v, c, texto);
        }
        // Colours painted on the copy thus come back with the row after a search. Fonts and
        // alignments are not carried over.
        const QColor fondo = m_auxiliar->fondoCelda(h, c);
        if (fondo.isValid())
            m_consulta->setFondoCelda(v, c, fondo);
    }
}

void FlexGridReport::formatoGrid(FlexGrid& grid)
{
    // Its rows are picked with a finger as any grid's, a lone title row of an empty list included.
    grid.setRowHeightMin(modTabla::AltoFilaTactil());
    if (!modTabla::AspectoComun(grid, 8))
        return;
    // Leaves the current cell on the title row, in the last column.
    grid.setRow(0);
    grid.setCol(grid.Cols() - 1);
}

void FlexGridReport::alinearTexto(int fila, int col, const QString& texto)
{
    // A number keeps the alignment its cell has. For a text the alignment is set through the
    // current cell, so the visible grid's current row and column move here.
    if (NumeroTexto::esNumero(texto))
        return;
    m_consulta->setRow(fila);
    m_consulta->setCol(col);
    m_consulta->setCellAlignment(FlexGrid::IzquierdaCentro);
}

// ---------------------------------------------------------------- properties

void FlexGridReport::setTipoTextPivote(int tipo)
{
    m_tipoTextPivote = tipo;
    m_txtPivote->setTipo(tipo);
}

void FlexGridReport::setFiltro(bool mostrar)
{
    // Besides showing the header, the flag decides whether a click on a title picks the column to
    // search.
    m_filtro = mostrar;
    m_encabezado->setVisible(mostrar);
    emit PropiedadCambiada(QStringLiteral("Filtro"));
}

QString FlexGridReport::Text() const
{
    return m_consulta->Text();
}

void FlexGridReport::setText(const QString& texto)
{
    m_consulta->setText(texto);
}

int FlexGridReport::ProgressBarMinValue() const
{
    return m_barra->minimum();
}

void FlexGridReport::setProgressBarMinValue(int valor)
{
    m_barra->setMinimum(valor);
}

int FlexGridReport::ProgressBarMaxValue() const
{
    return m_barra->maximum();
}

void FlexGridReport::setProgressBarMaxValue(int valor)
{
    m_barra->setMaximum(valor);
}

int FlexGridReport::ProgressBarValue() const
{
    return m_barra->value();
}

void FlexGridReport::setProgressBarValue(int valor)
{
    m_barra->setValue(std::max(0, valor));
}

bool FlexGridReport::ProgressBarVisible() const
{
    return m_barra->value() != 0;
}

void FlexGridReport::setProgressBarVisible(bool visible)
{
    m_barra->setVisible(visible);
}

void FlexGridReport::setBackColor(const QColor& color)
{
    m_consulta->setBackColor(color);
    m_auxiliar->setBackColor(color);
}

void FlexGridReport::setFixedCols(int columnas)
{
    // Ignored unless one column at least stays unfrozen and the grid has three rows or more. Both
    // grids get the same count.
    if (columnas < 0 || columnas >= m_consulta->Cols() || m_consulta->Rows() <= 2)
        return;
    m_consulta->setFixedCols(columnas);
    m_auxiliar->setFixedCols(columnas);
}

QString FlexGridReport::TextMatrix(const QVariant& fila, const QVariant& columna)
{
    int f = 0;
    if (!leerFila(fila, &f))
        return QString();
    double k = 0;
    if (leerNumero(columna, &k))
        return m_consulta->TextMatrix(f, redondear(k) + 1);
    // Only a column above 0 is accepted: column 0 holds the row numbers, which are not a caller's
    // column, so a title found there reads as empty.
    const int c = modTabla::BuscarColumna(columna.toString(), *m_consulta);
    return c > 0 ? m_consulta->TextMatrix(f, c) : QString();
}

void FlexGridReport::setTextMatrix(const QVariant& fila, const QVariant& columna, const QString& texto)
{
    int f = 0;
    if (!leerFila(fila, &f))
        return;
    if (f < 0 || f >= m_consulta->Rows())
        return;
    double k = 0;
    // Remembered because column 0 may be written only when it was asked for by number, as -1.
    const bool porNumero = leerNumero(columna, &k);
    const int c = columnaHost(columna, *m_consulta);
    // A title finds only host columns: the row numbers are not a host's to write.
    if (c < 0 || c >= m_consulta->Cols() || (!porNumero && c == 0))
        return;
    // Found before the write: the link to the copy is the text of column 0, and this write may
    // replace it.
    const int h = filaAuxiliar(f);
    m_consulta->setTextMatrix(f, c, texto);
    if (h >= 0 && c < m_auxiliar->Cols())
        m_auxiliar->setTextMatrix(h, c, texto);
    alinearTexto(f, c, texto);
}

QVariant FlexGridReport::valor(const QVariant& fila, const QVariant& columna)
{
    int f = 0;
    if (!leerFila(fila, &f))
        return QVariant();
    // A cell out of range gives an invalid QVariant, which the caller can tell from the empty text
    // of a blank cell.
    const int c = columnaHost(columna, *m_consulta);
    if (c < 0 || c >= m_consulta->Cols() || f < 0 || f >= m_consulta->Rows())
        return QVariant();
    return m_consulta->TextMatrix(f, c);
}

void FlexGridReport::ValorSConsulta(int fila, const QVariant& columna, const QVariant& valor)
{
    // The copy is left as it was, so the next search, which builds the rows again from it, brings
    // the old text back.
    m_consulta->setTextMatrix(fila, columnaHost(columna, *m_consulta), valor.toString());
}

void FlexGridReport::ValorSAuxiliar(int fila, const QVariant& columna, const QVariant& valor)
{
    // `fila` is the copy's own row here and does not pass through filaAuxiliar. The visible grid
    // shows the text once its rows are copied again.
    m_auxiliar->setTextMatrix(fila, columnaHost(columna, *m_consulta), valor.toString());
}

void FlexGridReport::ValorS(int fila, const QVariant& columna, const QVariant& valor)
{
    const int c = columnaHost(columna, *m_consulta);
    // As in setTextMatrix, the copy's row is found before column 0 can change. Here the alignment
    // is left alone.
    const int h = filaAuxiliar(fila);
    m_consulta->setTextMatrix(fila, c, valor.toString());
    if (h >= 0)
        m_auxiliar->setTextMatrix(h, c, valor.toString());
}

QString FlexGridReport::ValorAuxiliar(int fila, const QVariant& columna) const
{
    return m_auxiliar->TextMatrix(fila, columnaHost(columna, *m_auxiliar));
}

int FlexGridReport::ContadorFilas() const
{
    return m_consulta->Rows();
}

int FlexGridReport::ContadorColumnas() const
{
    return m_consulta->Cols();
}

int FlexGridReport::MouseRow() const
{
    return m_consulta->MouseRow();
}

int FlexGridReport::MouseCol() const
{
    return m_consulta->MouseCol();
}

void FlexGridReport::setSort(int orden)
{
    // Each grid sorts the rows it has, and under a search these are not the same rows. renumerar
    // comes last, as it needs the numbers that the rows carried through both sorts.
    m_auxiliar->setSort(orden);
    m_consulta->setSort(orden);
    renumerar();
}

int FlexGridReport::row() const
{
    return m_consulta->Row();
}

void FlexGridReport::setRow(int fila)
{
    if (fila >= 0 && fila < m_consulta->Rows())
        m_consulta->setRow(fila);
    if (fila >= 0 && fila < m_auxiliar->Rows())
        m_auxiliar->setRow(fila);
    // The in-cell editors open on this row, as they do on a clicked one.
    m_filaEdicion = fila;
}

int FlexGridReport::rows() const
{
    return m_consulta->Rows();
}

void FlexGridReport::setRows(int filas)
{
    m_consulta->setRows(filas);
    m_auxiliar->setRows(filas);
}

int FlexGridReport::RowsAux() const
{
    return m_auxiliar->Rows();
}

void FlexGridReport::setRowHeightMin(int twips)
{
    m_consulta->setRowHeightMin(twips);
}

int FlexGridReport::RowHeight(int fila) const
{
    return m_consulta->RowHeight(fila);
}

void FlexGridReport::setRowHeight(int fila, int twips)
{
    m_consulta->setRowHeight(fila, twips);
}

QString FlexGridReport::Col() const
{
    // Undoes the shift made by columnaHost: grid column 3 is the caller's 2, and the row numbers
    // read as -1.
    return QString::number(m_consulta->Col() - 1);
}

void FlexGridReport::setCol(const QString& columna)
{
    const int c = columnaHost(columna, *m_consulta);
    if (c < 0)
        return;
    if (c < m_consulta->Cols())
        m_consulta->setCol(c);
    if (c < m_auxiliar->Cols())
        m_auxiliar->setCol(c);
}

int FlexGridReport::Cols() const
{
    return m_consulta->Cols() - 1;
}

void FlexGridReport::setCols(int columnas)
{
    // One more than asked for, to hold the row numbers: 5 columns for the caller are 6 in each
    // grid, and Cols gives 5 back.
    m_consulta->setCols(columnas + 1);
    m_auxiliar->setCols(columnas + 1);
}

void FlexGridReport::setMergeRow(int fila, bool combinar)
{
    m_consulta->setMergeRow(fila, combinar);
}

double FlexGridReport::FontSize() const
{
    return m_consulta->FontSize();
}

void FlexGridReport::setFontSize(double puntos)
{
    m_consulta->setFontSize(puntos);
}

void FlexGridReport::setCellFontSize(int puntos)
{
    m_consulta->setCellFontSize(puntos);
}

bool FlexGridReport::CellFontBold() const
{
    return m_consulta->CellFontBold();
}

void FlexGridReport::setCellFontBold(bool negrita)
{
    m_consulta->setCellFontBold(negrita);
}

void FlexGridReport::setCellForeColor(const QColor& color)
{
    m_consulta->setCellForeColor(color);
}

void FlexGridReport::setCellAlignment(int alineacion)
{
    m_consulta->setCellAlignment(alineacion);
}

int FlexGridReport::ColWidth(const QVariant& columna) const
{
    return m_consulta->ColWidth(columnaHost(columna, *m_consulta));
}

void FlexGridReport::setColWidth(const QVariant& columna, int twips)
{
    double k = 0;
    // A number is shifted past the row numbers and its width taken without its sign; with a title
    // the width goes on as given. Each grid is checked by itself, since their column counts may
    // differ.
    if (leerNumero(columna, &k)) {
        const int c = redondear(k) + 1;
        for (FlexGrid* grid : {m_consulta, m_auxiliar})
            if (c >= 0 && c < grid->Cols())
                grid->setColWidth(c, std::abs(twips));
        return;
    }
    for (FlexGrid* grid : {m_consulta, m_auxiliar}) {
        // Looked up in each grid on its own, as the title may stand at different places in the
        // two.
        const int c = modTabla::BuscarColumna(columna.toString(), *grid);
        if (c >= 0)
            grid->setColWidth(c, twips);
    }
}

QColor FlexGridReport::CellBackColor() const
{
    return m_consulta->CellBackColor();
}

void FlexGridReport::setCellBackColor(const QColor& color)
{
    m_consulta->setCellBackColor(color);
    m_auxiliar->setCellBackColor(color);
}

int FlexGridReport::Width() const
{
    // Callers measure in twips, while QWidget's width() is in pixels.
    return width() * Twips::PorPixel;
}

void FlexGridReport::setRedraw(bool redibujar)
{
    m_consulta->setRedraw(redibujar);
}

void FlexGridReport::setProgressBar(QObject* barra)
{
    m_barraExterna = barra;
    emit PropiedadCambiada(QStringLiteral("progressBar"));
}

// ---------------------------------------------------------------- loading

void FlexGridReport::CargarTablaSql(const QString& sql, const QVariantList& parametros)
{
    // Held until the load ends. The inner one in cargarGrid puts back "off", so drawing resumes
    // only when this one goes, also when an exception ends the load.
    SinRedibujar quieta(*m_consulta);
    if (!ConexionBD)
        throw DatabaseError(0, QStringLiteral("No hay conexión con la base de datos"), sql);
    Recordset rs;
    ConexionBD->QueryProgres(sql, rs, parametros);
    // Comes after the query, so a query that throws leaves the rows on show as they were. One that
    // finds nothing leaves both grids cleared.
    Limpiar();
    if (!RstADO::RsVacio(rs))
        cargarGrid(rs);
}

// Loads a recordset the caller has already opened. If it has rows, cargarGrid reads it forward and
// hands it to RstADO::CerrarRs, so the caller should not count on reading it afterwards.
void FlexGridReport::CargarTabla(Recordset& rs)
{
    SinRedibujar quieta(*m_consulta);
    Limpiar();
    if (!RstADO::RsVacio(rs))
        cargarGrid(rs);
}

void FlexGridReport::cargarGrid(Recordset& rs)
{
    FlexGrid& aux = *m_auxiliar;
    {
        SinRedibujar quieta(aux);
        // Column 0 numbers the rows.
        const int registros = modTabla::PrepararCarga(rs, aux, 1);
        const int campos = rs.FieldCount();
        m_barra->setMaximum(std::max(registros, 1));
        m_barra->setMinimum(0);
        m_barra->setValue(0);
        m_barra->show();

        // All the rows are made at once from the announced count, with row 0 for the titles.
        aux.setRows(1 + registros);
        // n is the row being filled and, after the loop, one more than the records read. The test
        // against `registros` keeps the writes inside the rows made above, should more records
        // come than were announced.
        int n = 1;
        while (!rs.Eof() && n <= registros) {
            for (int j = 0; j < campos; ++j) {
                // Field j goes to column j + 1, beside the row number. A null leaves its cell
                // blank.
                const QVariant valor = rs.Fields(j);
                if (!valor.isNull())
                    aux.setTextMatrix(n, j + 1, textoValor(valor));
            }
            rs.MoveNext();
            aux.setTextMatrix(n, 0, QString::number(n));
            ++n;
            if (n % 100 == 0) {
                m_barra->setValue(std::min(n, m_barra->maximum()));
                // Paints the bar; the user's clicks and keys wait for the end of the load.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        }
        // Fewer records came than were announced: with 5 announced and 3 read, n is 4, and the
        // grid is cut to the titles and 3 rows.
        if (n - 1 < registros)
            aux.setRows(n);
    }
    m_barra->hide();
    m_barra->setValue(0);
    RstADO::CerrarRs(rs);

    FlexGrid& vis = *m_consulta;
    SinRedibujar quieta(vis);
    vis.setCols(aux.Cols());
    // The old rows are dropped before the new ones are made, so that no colour, picture or font of
    // theirs stays under the new texts.
    vis.setRows(1);
    for (int c = 0; c < aux.Cols(); ++c)
        vis.setTextMatrix(0, c, aux.TextMatrix(0, c));
    vis.setRows(aux.Rows());
    // Without a search, visible row h and the copy's row h are the same record.
    for (int h = 1; h < aux.Rows(); ++h)
        copiarFila(h, h);
    modTabla::AjustarColumnas(vis);
    // The widths have just been fitted to the contents, so the row numbers are hidden again.
    vis.setColWidth(0, 0);
    formatoGrid(vis);
}

void FlexGridReport::CargarTablaAuxiliar(Recordset& rs)
{
    // Only the copy is filled; the visible grid is not touched here.
    modTabla::CargarGrid(rs, *m_auxiliar);
}

// ---------------------------------------------------------------- rows and colours

void FlexGridReport::PintarFila(int fila, const QColor& color)
{
    // -1 stands for the last visible row. The copy's row is painted as well, so the colour returns
    // when a search copies the row again.
    const int v = fila == -1 ? m_consulta->Rows() - 1 : fila;
    const int h = filaAuxiliar(v);
    modTabla::ColorearFila(*m_consulta, color, v);
    if (h >= 0)
        modTabla::ColorearFila(*m_auxiliar, color, h);
}

void FlexGridReport::Limpiar()
{
    modTabla::LimpiarGrid(*m_auxiliar);
    modTabla::LimpiarGrid(*m_consulta);
}

void FlexGridReport::AddItem(const QString& elemento)
{
    // The count before adding is the place the new row gets in the copy: with the titles and 4
    // rows, h is 5. A tab inside `elemento` starts the next cell.
    const int h = m_auxiliar->Rows();
    m_auxiliar->AddItem(QString::number(h) + QLatin1Char('\t') + elemento);
    // The visible row names the copy's new row, also when the visible grid shows a search.
    const int v = m_consulta->Rows();
    m_consulta->AddItem(QString::number(h) + QLatin1Char('\t') + elemento);
    alinearFilasNuevas(v);
}

void FlexGridReport::AddItems(const QList<QStringList>& filas)
{
    if (filas.isEmpty())
        return;
    // The first new row of each grid. The two differ while a search is on show, and the numbers
    // written always count from the copy's.
    const int h = m_auxiliar->Rows();
    const int v = m_consulta->Rows();
    // A text holding a tab fills several columns, as in AddItem. Each text is looked through once,
    // and a text shared with the row above (a list repeats its dates, names and amounts) not again;
    // a long list is looked through in parts side by side.
    const qsizetype columnas = m_auxiliar->Cols();
    std::atomic<bool> conTabulador = false;
    EnParalelo::repartir(filas.size(), EnParalelo::kFilasPorHilo, [&](qsizetype inicio, qsizetype fin) {
        // The last text seen in each column. The same address and length mean the very same
        // characters, already searched. Each part has its own list, so the threads share only the
        // flag.
        std::vector<QStringView> vistos(static_cast<size_t>(columnas));
        // One tab found anywhere settles the question for the whole list, so every part stops at
        // its next row. Texts past the last column are not looked at, since they are dropped.
        for (qsizetype i = inicio; i < fin && !conTabulador; ++i) {
            const QStringList& dada = filas.at(i);
            for (qsizetype c = 0; c + 1 < columnas && c < dada.size(); ++c) {
                const QString& texto = dada.at(c);
                QStringView& visto = vistos[static_cast<size_t>(c)];
                if (texto.constData() == visto.data() && texto.size() == visto.size())
                    continue;
                visto = texto;
                if (texto.contains(QLatin1Char('\t')))
                    conTabulador = true;
            }
        }
    });
    // Row i with its number first, its texts split at their tabs.
    const auto numerada = [&](qsizetype i) {
        // With h 5, row 2 begins with "7", and short rows are filled up with empty texts. Joining
        // and splitting gives a tab the effect it has in AddItem: 7, "a", tab, "b" in one text,
        // then "c", becomes the four cells 7, a, b and c.
        QStringList fila{QString::number(h + i)};
        fila.append(filas.at(i).mid(0, std::max<qsizetype>(columnas - 1, 0)));
        fila.resize(columnas);
        return conTabulador ? fila.join(QLatin1Char('\t')).split(QLatin1Char('\t')) : fila;
    };
    for (FlexGrid* grid : {m_auxiliar, m_consulta}) {
        // The visible rows name the copy's new rows, also when the visible grid shows a search.
        // Rows that land among or right under the fixed rows go in as any row does (they may
        // change the titles); past them, without tabs, both grids keep the caller's own lists,
        // each row's number shown beside them: on a year of rows the allocations, not the
        // copying, are what a load costs.
        const qsizetype comunes =
            conTabulador ? filas.size() : std::clamp<qsizetype>(grid->FixedRows() - grid->Rows() + 1, 0, filas.size());
        // With one fixed row and only the titles present, the count is 1 - 1 + 1 = 1: the first
        // row goes in this way and the others by number. With 5 rows present it would be -3,
        // raised to 0. A tab anywhere sends the whole list this way.
        QList<QStringList> numeradas;
        numeradas.reserve(comunes);
        for (qsizetype i = 0; i < comunes; ++i)
            numeradas.append(numerada(i));
        grid->AddItemsSinTabulador(numeradas);
        // Goes on where the loop above stopped, in the list and in the numbering: with h 1 and one
        // row already in, filas[1] shows 2. When every row went in above, `comunes` equals the
        // list's size and the call adds nothing.
        grid->modelo()->anexarFilasNumeradas(filas, comunes, h + static_cast<int>(comunes));
    }
    alinearFilasNuevas(v);
}

void FlexGridReport::alinearFilasNuevas(int desde)
{
    // Texts to the left, numbers where the grid puts them; the copy's row number stays hidden.
    // A long list repeats its texts down a column (dates, names, kinds of payment) and its rows
    // repeat one pattern: a text equal to the one above it is not read again, and the rows of
    // one pattern share a single list of alignments instead of one each. A long list is looked
    // through in parts side by side, and the alignments given to the grid afterwards.
    SinRedibujar quieta(*m_consulta);
    const int columnas = m_consulta->Cols();
    // The texts are read where the grid keeps them, not copied out cell by cell.
    const FlexGridModelo& celdas = *m_consulta->modelo();
    // One entry for each new row. One left null marks a row without texts, whose cells go on
    // following their columns. The list has its full size before the threads start, and each
    // writes only the entries of its own part.
    std::vector<QByteArray> patrones(static_cast<size_t>(std::max(0, m_consulta->Rows() - desde)));
    const auto filas = static_cast<qsizetype>(patrones.size());
    EnParalelo::repartir(filas, EnParalelo::kFilasPorHilo, [&](qsizetype inicio, qsizetype fin) {
        // The text above each cell, seen where the grid keeps it: no count of its users is
        // changed for every cell (a shared amount's count is every thread's).
        std::vector<QStringView> arriba(static_cast<size_t>(columnas));
        // The verdict for the last text read in each column, used again while the text stays the
        // same.
        QList<bool> textoArriba(columnas, false);
        // Column 0 keeps its -1, since the loop below starts at column 1.
        QByteArray patron(columnas, char(-1));
        QByteArray compartido;
        // Amounts written with separators take the slow reading, and a list repeats them anywhere
        // in a column, not only one under another: each is read once.
        QHash<QString, bool> conSeparador;
        // The readings kept belong to one part of the list, so no lock is needed.
        const auto esTexto = [&conSeparador](const QString& celda) {
            if (!celda.contains(QLatin1Char('.')) && !celda.contains(QLatin1Char(',')))
                return !NumeroTexto::esNumero(celda);
            auto leido = conSeparador.constFind(celda);
            if (leido == conSeparador.constEnd())
                leido = conSeparador.insert(celda, !NumeroTexto::esNumero(celda));
            return *leido;
        };
        // Stands for a cell with no stored text. It is declared outside the loop because `arriba`
        // keeps views of it from one row to the next.
        const QString vacia;
        for (qsizetype i = inicio; i < fin; ++i) {
            bool conTexto = false;
            const int f = desde + static_cast<int>(i);
            for (int c = 1; c < columnas; ++c) {
                const QString* guardado = celdas.textoGuardado(f, c);
                const QString& celda = guardado ? *guardado : vacia;
                // The very same text as above (a shared one) is equal without reading it.
                QStringView& encima = arriba[static_cast<size_t>(c)];
                // The first row of a part has nothing above it. Its views are still empty and
                // would equal an empty cell that was never read, hence the test on i.
                const bool igual = i > inicio && ((celda.constData() == encima.data() &&
                                                   celda.size() == encima.size()) ||
                                                  celda == encima);
                if (!igual) {
                    textoArriba[c] = esTexto(celda);
                    encima = celda;
                }
                const char codigo = textoArriba[c] ? char(FlexGrid::IzquierdaCentro) : char(-1);
                // Written only where it differs, so a row like the last leaves the pattern
                // untouched.
                if (patron.at(c) != codigo)
                    patron[c] = codigo;
                conTexto = conTexto || textoArriba[c];
            }
            // No entry is stored for a row of numbers alone, but the pattern last shared is kept
            // for the rows after it.
            if (!conTexto)
                continue;
            // A full copy of the bytes keeps `patron` unshared, so writing codes into it does not
            // have to detach it. Rows whose pattern equals the last one stored receive the same
            // list.
            if (compartido != patron)
                compartido = QByteArray(patron.constData(), patron.size());
            patrones[static_cast<size_t>(i)] = compartido;
        }
    });
    // Done on the calling thread once the scan is over: the threads read the model's rows through
    // pointers, so nothing may change them meanwhile, and the model tells its views of each
    // change.
    for (size_t i = 0; i < patrones.size(); ++i)
        if (!patrones[i].isNull())
            m_consulta->modelo()->setAlineaciones(desde + static_cast<int>(i), patrones[i]);
    m_consulta->setColWidth(0, 0);
}

void FlexGridReport::tablasVisibles(bool visibles)
{
    m_consulta->setVisible(visibles);
}

void FlexGridReport::FormatoTabla()
{
    formatoGrid(*m_consulta);
    formatoGrid(*m_auxiliar);
}

// Paints row `fila` from primeraColumna to `columna`, and column `columna` from primeraFila to
// `fila`: two strips that meet in that cell, which also becomes the current one if it exists. -1
// means the last row or column, and the caller gets the real number back through the reference.
void FlexGridReport::ColorearFilaColumna(FlexGrid& grid, const QColor& color, int& fila, int& columna,
                                         int& primeraColumna, int& primeraFila)
{
    if (fila == -1)
        fila = grid.Rows() - 1;
    if (columna == -1)
        columna = grid.Cols() - 1;
    for (int c = primeraColumna; c <= columna; ++c)
        grid.setFondoCelda(fila, c, color);
    for (int f = primeraFila; f <= fila; ++f)
        grid.setFondoCelda(f, columna, color);
    if (fila >= 0 && fila < grid.Rows())
        grid.setRow(fila);
    if (columna >= 0 && columna < grid.Cols())
        grid.setCol(columna);
}

void FlexGridReport::ColorearCelda(const QColor& color, int fila, const QVariant& columna)
{
    // `fila` counts the copy's rows here, and a column given by number is the grid's own, without
    // the shift of columnaHost.
    const int c = columnaGrid(columna, *m_auxiliar);
    if (fila < 0 || fila >= m_auxiliar->Rows() || c < 0 || c >= m_auxiliar->Cols())
        return;
    m_auxiliar->setRow(fila);
    m_auxiliar->setCol(c);
    m_auxiliar->setCellBackColor(color);
    // The visible row that stands for that row of the copy, if it is shown.
    int v = -1;
    // Without a search the record usually stands at the same place in both grids, and this test
    // spares the walk. With copy rows 2 and 5 on show, 5 is found at visible row 2.
    if (filaAuxiliar(fila) == fila) {
        v = fila;
    } else {
        for (int r = 1; r < m_consulta->Rows() && v < 0; ++r)
            if (filaAuxiliar(r) == fila)
                v = r;
    }
    if (v < 0 || c >= m_consulta->Cols())
        return;
    m_consulta->setRow(v);
    m_consulta->setCol(c);
    m_consulta->setCellBackColor(color);
}

void FlexGridReport::EliminaColumna(const QVariant& columna)
{
    // Nothing is removed: the column becomes 0 wide in both grids and its texts can still be read
    // and written. A number is the grid's own column.
    const int c = columnaGrid(columna, *m_consulta);
    for (FlexGrid* grid : {m_consulta, m_auxiliar})
        if (c >= 0 && c < grid->Cols())
            grid->setColWidth(c, 0);
}

void FlexGridReport::EliminarFila(int)
{
    m_txtPivote->hide();
    // The row removed is the visible grid's current one, not one named by the caller.
    const int v = m_consulta->Row();
    // The title row is never removed.
    if (v < 1 || v >= m_consulta->Rows())
        return;
    // Found while the visible row still exists, as its number is read from it.
    const int h = filaAuxiliar(v);
    m_consulta->RemoveItem(v);
    if (h > 0)
        m_auxiliar->RemoveItem(h);
    // The copy's rows under the gap have moved up. Removing row 2 of 4 leaves the numbers 1, 3 and
    // 4, which become 1, 2 and 3 in both grids.
    renumerar();
    m_consulta->Refresh();
}

// Formats the row cell by cell through the current cell, which ends on its last column; the row
// number is skipped. The style is set on the visible grid alone, so a search, which builds the
// rows again from the copy, does not bring it back.
void FlexGridReport::Titulo1(int fila)
{
    if (fila < 0 || fila >= m_consulta->Rows())
        return;
    m_consulta->setRow(fila);
    for (int c = 1; c < m_consulta->Cols(); ++c) {
        m_consulta->setCol(c);
        m_consulta->setCellFontBold(true);
        m_consulta->setCellFontSize(12);
    }
}

// Works as Titulo1 does, at 10 points instead of 12.
void FlexGridReport::Titulo2(int fila)
{
    if (fila < 0 || fila >= m_consulta->Rows())
        return;
    m_consulta->setRow(fila);
    for (int c = 1; c < m_consulta->Cols(); ++c) {
        m_consulta->setCol(c);
        m_consulta->setCellFontBold(true);
        m_consulta->setCellFontSize(10);
    }
}

// ---------------------------------------------------------------- searching

void FlexGridReport::Filtrar(const QString& busqueda, const QString& columna)
{
    // A column given by number is the grid's own, so "1" is the first one after the row numbers.
    filtrarColumna(busqueda, columnaGrid(columna, *m_consulta));
}

void FlexGridReport::filtrarColumna(const QString& busqueda, int columna)
{
    if (columna >= m_consulta->Cols())
        return;
    // Each search starts from all the copy's rows, not from those on show, so a second search does
    // not narrow the first.
    const QString patron = PatronBusqueda::patron(busqueda);
    // A search that cannot be read, or a column the copy lacks, keeps every row.
    const bool filtra = columna >= 0 && columna < m_auxiliar->Cols() && PatronBusqueda::legible(patron);
    QList<int> quedan;
    // The cells are put in capitals before they are compared, whatever case they are shown in.
    for (int h = 1; h < m_auxiliar->Rows(); ++h)
        if (!filtra || PatronBusqueda::coincide(m_auxiliar->TextMatrix(h, columna).toUpper(), patron))
            quedan.append(h);

    SinRedibujar quieta(*m_consulta);
    // Cutting down to the titles first gives the kept rows fresh cells, free of the formats of the
    // rows that stood there.
    m_consulta->setRows(1);
    for (int c = 0; c < m_auxiliar->Cols() && c < m_consulta->Cols(); ++c)
        m_consulta->setTextMatrix(0, c, m_auxiliar->TextMatrix(0, c));
    m_consulta->setRows(1 + static_cast<int>(quedan.size()));
    // Copy rows 2 and 5 become visible rows 1 and 2 but are still numbered 2 and 5, which is how
    // later writes find them.
    for (int i = 0; i < quedan.size(); ++i)
        copiarFila(quedan[i], i + 1);
    if (!quedan.isEmpty())
        m_auxiliar->setRow(quedan.last());
    formatoGrid(*m_consulta);
}

void FlexGridReport::elegirColumnaFiltro(int columna)
{
    if (columna < 0 || columna >= m_consulta->Cols())
        return;
    // The title is kept beside the position so that buscar can tell whether this column still
    // holds it.
    m_tituloFiltro = m_consulta->TextMatrix(0, columna);
    m_columnaFiltro = columna;
    // Gaining focus already empties the box through eventFilter. The clear() that follows serves
    // when the box had the focus before, as no focus event comes then.
    m_textBuscar->setFocus(Qt::MouseFocusReason);
    m_textBuscar->clear();
    m_labelFiltro->setText(QStringLiteral("Filtro ") + modTabla::EnUnaLinea(m_tituloFiltro));
}

void FlexGridReport::buscar()
{
    // No title has been clicked yet, so there is no column to search.
    if (m_columnaFiltro < 0)
        return;
    // The column chosen by its title, found again by the title if the grid was loaded anew since.
    int columna = m_columnaFiltro;
    if (columna >= m_consulta->Cols() || m_consulta->TextMatrix(0, columna) != m_tituloFiltro)
        columna = modTabla::BuscarColumna(m_tituloFiltro, *m_consulta);
    filtrarColumna(m_textBuscar->text(), columna);
}

// ---------------------------------------------------------------- clicks

void FlexGridReport::alClic()
{
    const int filaRaton = m_consulta->MouseRow();
    // A click on the titles only picks the column to search, and only with the filter on. It
    // neither emits SelectRow nor changes the row being edited.
    if (filaRaton == 0) {
        if (m_filtro)
            elegirColumnaFiltro(m_consulta->MouseCol());
        return;
    }
    if (filaRaton < 0) {
        // A click under the rows of a grid that has none gives it one to work on.
        if (m_consulta->Rows() <= 1) {
            // The new row holds its number and otherwise empty cells.
            AddItem(QString());
            FormatoTabla();
        }
        return;
    }
    // A touch on a frozen column lands beside the cells and moves no current cell by itself; the row
    // touched is the one meant, never the one chosen before.
    if (m_consulta->MouseCol() < m_consulta->FixedCols() && filaRaton < m_consulta->Rows())
        m_consulta->setRow(filaRaton);
    const int fila = m_consulta->Row();
    const int columnas = m_consulta->Cols();
    m_listArray = QStringList();
    // Entry k is the caller's column k, so the row number is left out. The last entry has no
    // column to read and stays empty: four grid columns give three texts and an empty one.
    for (int k = 0; k < columnas; ++k)
        m_listArray << (k <= columnas - 2 ? m_consulta->TextMatrix(fila, k + 1) : QString());
    // Kept for the in-cell editors, both as the grid's own row and column, row numbers counted.
    m_filaEdicion = fila;
    m_columnaEdicion = m_consulta->MouseCol();
    emit SelectRow();
}

void FlexGridReport::alDobleClic()
{
    const int filaRaton = m_consulta->MouseRow();
    if (filaRaton > 0) {
        emit DblClk();
        return;
    }
    const int columna = m_consulta->MouseCol();
    // Only a double click on a title goes on to sort.
    if (filaRaton != 0 || columna < 0)
        return;
    m_consulta->setCol(columna);
    if (columna < m_auxiliar->Cols())
        m_auxiliar->setCol(columna);
    // Turns between code 1 and code 2. One direction is remembered for the whole grid, whichever
    // column was sorted last.
    const int orden = m_ultimoOrden == 1 ? 2 : 1;
    m_consulta->setSort(orden);
    m_auxiliar->setSort(orden);
    m_ultimoOrden = orden;
    // Comes after both sorts, when the copy's rows stand in their new places but still carry their
    // old numbers.
    renumerar();
}

// ---------------------------------------------------------------- in-cell editors

void FlexGridReport::elegirColumnaEdicion(const QString& columna)
{
    double k = 0;
    // A number is the caller's: "0" edits grid column 1. A number of -1 or less, or a blank text,
    // keeps the column of the last click. Any other text is looked up as a title.
    if (leerNumero(columna, &k)) {
        if (k > -1)
            m_columnaEdicion = redondear(k) + 1;
    } else if (!columna.trimmed().isEmpty()) {
        m_columnaEdicion = modTabla::BuscarColumna(columna, *m_consulta);
    }
}

void FlexGridReport::UbicarTextBox(const QString& columna)
{
    if (m_consulta->Cols() <= 1)
        return;
    elegirColumnaEdicion(columna);
    // Column 0 holds the row numbers and is not opened for editing; a negative column means there
    // is none.
    if (m_columnaEdicion <= 0)
        return;
    m_txtPivote->setText(m_consulta->TextMatrix(m_filaEdicion, m_columnaEdicion));
    modTabla::UbicarEnCelda(*m_consulta, *m_txtPivote, m_filaEdicion, m_columnaEdicion, true);
    // The box grows to the height of a taller cell but is not made lower for a smaller one.
    const QRect celda = m_consulta->rectCelda(m_filaEdicion, m_columnaEdicion);
    if (celda.isValid() && celda.height() > m_txtPivote->height())
        m_txtPivote->resize(m_txtPivote->width(), celda.height());
}

void FlexGridReport::UbicarComboboxTabla(const QString& columna)
{
    if (m_consulta->Cols() <= 1)
        return;
    elegirColumnaEdicion(columna);
    if (m_columnaEdicion <= 0)
        return;
    // The cell's text goes into the edit line, so it shows even when the list does not hold it.
    // Being selected, it is replaced by the first key typed.
    m_combo->setEditText(m_consulta->TextMatrix(m_filaEdicion, m_columnaEdicion));
    m_combo->lineEdit()->selectAll();
    modTabla::UbicarEnCelda(*m_consulta, *m_combo, m_filaEdicion, m_columnaEdicion, true);
}

void FlexGridReport::ComboAddItem(const QString& elemento)
{
    m_combo->addItem(elemento);
}

void FlexGridReport::ComboClear()
{
    m_combo->clear();
}

void FlexGridReport::teclaPivote(int& codigo)
{
    // The text is written before the signal goes out, so a listener already finds it in the grid.
    // m_columnaEdicion is the grid's own column and setTextMatrix takes the caller's, hence the 1
    // subtracted.
    if (codigo == TeclasVB::Enter) {
        setTextMatrix(m_filaEdicion, m_columnaEdicion - 1, m_txtPivote->Text());
        m_txtPivote->setText(QString());
        m_txtPivote->hide();
    }
    // The code goes out by reference, so a listener may change the key.
    emit TextPivoteKeyPress(codigo);
}

bool FlexGridReport::teclaCombo(QKeyEvent* evento)
{
    const int original = TeclasVB::caracter(evento);
    // The key gives no character, so the combo handles it in its usual way.
    if (original == 0)
        return false;
    if (original == TeclasVB::Enter) {
        const QString texto = m_combo->currentText();
        // Found before the cell is written, as in setTextMatrix; the same text then goes to both
        // grids.
        const int h = filaAuxiliar(m_filaEdicion);
        m_consulta->setTextMatrix(m_filaEdicion, m_columnaEdicion, texto);
        if (h >= 0)
            m_auxiliar->setTextMatrix(h, m_columnaEdicion, texto);
        m_combo->setEditText(QString());
        m_combo->hide();
    }
    // The listener gets a copy it may change, and the original is kept to see whether it did.
    int codigo = original;
    emit ComboKeyPress(codigo);
    // True swallows the key: Enter has done its work above, and a code of 0 means that a listener
    // refused the key.
    if (original == TeclasVB::Enter || codigo == 0)
        return true;
    if (codigo == original)
        return false;
    // A listener put another character in place of the key: that one is typed, and the key itself
    // is swallowed.
    TeclasVB::teclear(*m_combo->lineEdit(), codigo);
    return true;
}

bool FlexGridReport::eventFilter(QObject* objeto, QEvent* evento)
{
    // Gaining focus empties the box, which removes the word shown at the start as well as the last
    // search.
    if (m_textBuscar && objeto == m_textBuscar && evento->type() == QEvent::FocusIn)
        m_textBuscar->clear();
    if (m_combo && objeto == m_combo->lineEdit() && evento->type() == QEvent::KeyPress)
        return teclaCombo(static_cast<QKeyEvent*>(evento));
    return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- export and print

void FlexGridReport::ExportarExcel(QString& ruta)
{
    // A listener may set the name here, before it is used. If it is still empty, one is made from
    // the time of day.
    emit AntesExportar(NombreArchivo);
    if (NombreArchivo.isEmpty())
        NombreArchivo = kPrefijoReporte + Reloj::ahora().toString(QStringLiteral("HHmmss"));
    // The user says where the workbook goes: a file left in a temporary folder is never found again.
    if (ruta.isEmpty())
        ruta = SelectorArchivo::destinoLibro(this, NombreArchivo);
    // Still empty after asking, so there is no destination and nothing is written. A path chosen
    // by the user goes back to the caller through `ruta`.
    if (ruta.isEmpty())
        return;

    m_barra->setValue(0);
    m_barra->show();
    const bool escrito = LibroRejilla::ExportarTablaExcel(ruta, *m_consulta, NombreArchivo, 0, m_barra);
    if (escrito) {
        ModuleMsg::MensajeExito(QStringLiteral("Datos totalmente exportados"),
                                QStringLiteral("Proceso completo"));
        // The workbook is already written by now, so failing to open it is no failure of the
        // export: the user is told where it lies.
        if (!Escritorio::actual().abrir(ruta))
            ModuleMsg::MensajeExito(
                QStringLiteral("El libro quedó guardado en %1").arg(QDir::toNativeSeparators(ruta)),
                QStringLiteral("Proceso completo"));
    }
    m_barra->setValue(0);
    m_barra->hide();
}

namespace
{
FlexGridReport::FuenteImpresora& fuenteImpresora()
{
    // One printer source serves every FlexGridReport. It is made on first use, so it can be set
    // before any grid exists.
    static FlexGridReport::FuenteImpresora fuente;
    return fuente;
}
} // namespace

void FlexGridReport::vincularImpresora(FuenteImpresora fuente)
{
    fuenteImpresora() = std::move(fuente);
}

void FlexGridReport::imprimirBoton()
{
    // A window that prints a document of its own for this grid says so by asking for the signal.
    if (isSignalConnected(QMetaMethod::fromSignal(&FlexGridReport::ImprimirClick))) {
        emit ImprimirClick();
        return;
    }
    // A page of titles alone looks like a printout that lost its rows: say why nothing comes out.
    if (m_consulta->Rows() <= 1) {
        ModuleMsg::MensajeSimple(QStringLiteral("No hay datos para imprimir"), QStringLiteral("Imprimir"),
                                 IconoMensaje::Informacion);
        return;
    }
    // A listener can set the name that Imprimir passes on with the rows.
    emit AntesExportar(NombreArchivo);
    // The printer is asked for at each printing. With no source set the pointer stays null and the
    // warning below appears.
    const std::shared_ptr<Printer> impresora = fuenteImpresora() ? fuenteImpresora()() : nullptr;
    if (!impresora || !Imprimir(*impresora))
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo imprimir el reporte: la impresora no está disponible"));
}

bool FlexGridReport::Imprimir(Printer& impresora)
{
    // The columns the grid shows, each printed whole however wide its texts are.
    const FlexGrid& grid = *m_consulta;
    QList<QStringList> filas;
    // Starts at row 0, so the titles go first. Under a search only the rows on show are printed.
    for (int f = 0; f < grid.Rows(); ++f) {
        QStringList fila;
        // A column less than 10 twips wide counts as hidden, which leaves out the row numbers and
        // the columns closed by EliminaColumna. The test depends on the column alone, so every row
        // gets the same number of texts.
        for (int c = 0; c < grid.Cols(); ++c)
            if (grid.ColWidth(c) >= 10)
                fila << modTabla::EnUnaLinea(grid.TextMatrix(f, c)).trimmed();
        filas << fila;
    }
    return TablaImpresa::imprimir(impresora, NombreArchivo, filas);
}
