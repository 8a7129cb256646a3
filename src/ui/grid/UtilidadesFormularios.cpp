/*
 * Fills shared combo boxes, empties a form's text boxes, stretches pictures and copies grids to
 * the clipboard. The combo loaders ask a callback in fuentesListas() for their entries, and
 * lista() stands in for an unset callback with a list of one empty text. Loaders therefore judge
 * "nothing to list" by the first entry or the size, each with its own test. Most then finish
 * through ponerTexto or by setting the index, so that the combo shows a prompt, a given text or no
 * choice. Some loaders clear the combo first, while those for months, printers and measures add to
 * what it holds.
 */
#include "ui/grid/UtilidadesFormularios.h"

#include "ui/grid/FuentesListas.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/RstADO.h"
#include "ui/grid/FlexGrid.h"
#include "foundation/base/ModuleMsg.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QTextEdit>

#include <algorithm>

namespace Utilidades {

namespace {

// The order is the calendar's: CargarComboMeses turns a month number into an index by position
// alone.
const QStringList kMeses = {QStringLiteral("Enero"),      QStringLiteral("Febrero"), QStringLiteral("Marzo"),
                            QStringLiteral("Abril"),      QStringLiteral("Mayo"),    QStringLiteral("Junio"),
                            QStringLiteral("Julio"),      QStringLiteral("Agosto"),  QStringLiteral("Septiembre"),
                            QStringLiteral("Octubre"),    QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};

// What a combo shows when the screen sets its text: the matching entry when there is one, else the
// text itself (in the edit line of an editable combo, as the placeholder of a list-only one).
void ponerTexto(QComboBox& combo, const QString& texto)
{
    const int indice = combo.findText(texto);
    if (combo.isEditable()) {
        // The index goes first because changing it rewrites the edit line; set afterwards, the
        // text stays even when no entry matches and the index is -1.
        combo.setCurrentIndex(indice);
        combo.setEditText(texto);
    } else if (indice >= 0) {
        combo.setCurrentIndex(indice);
    } else {
        // Qt draws the placeholder only while no entry is current, hence the index of -1 after it.
        combo.setPlaceholderText(texto);
        combo.setCurrentIndex(-1);
    }
}

// An empty source answers as its owner does when it has nothing: a list of one empty entry.
QStringList lista(const std::function<QStringList()>& fuente)
{
    return fuente ? fuente() : QStringList{QString()};
}

QStringList lista(const std::function<QStringList(const QString&)>& fuente, const QString& argumento)
{
    return fuente ? fuente(argumento) : QStringList{QString()};
}

// A subclass declared without Q_OBJECT reports the class name of its Qt base, so it still counts
// as a plain box here.
bool esCajaDeTexto(const QWidget* w)
{
    // Exactly Qt's own boxes: the program's controls derived from them are not plain text boxes.
    const char* clase = w->metaObject()->className();
    return qstrcmp(clase, "QLineEdit") == 0 || qstrcmp(clase, "QTextEdit") == 0 ||
           qstrcmp(clase, "QPlainTextEdit") == 0;
}

// Walks up the parents and stops at the form, whose own property is not looked at. This is what
// spares the QLineEdit that Qt places inside an editable combo or a spin box.
bool dentroDeOtroControl(const QWidget* w, const QWidget* formulario)
{
    for (const QWidget* p = w->parentWidget(); p && p != formulario; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            p->property("controlEntrada").toBool())
            return true;
    return false;
}

} // namespace

void LimpiarTextos(QWidget& formulario)
{
    // The search is recursive, so boxes inside frames and tabs are found too, along with the inner
    // editors of compound controls, which the next test drops.
    for (QWidget* w : formulario.findChildren<QWidget*>()) {
        if (!esCajaDeTexto(w) || dentroDeOtroControl(w, &formulario))
            continue;
        if (auto* linea = qobject_cast<QLineEdit*>(w))
            linea->clear();
        else if (auto* texto = qobject_cast<QTextEdit*>(w))
            texto->clear();
        else if (auto* plano = qobject_cast<QPlainTextEdit*>(w))
            plano->clear();
    }
}

void CargarComboMeses(QComboBox& combo)
{
    // Entries already present shift the months: with 2 entries before them, March is selected at 2
    // + 3 - 1 = 4.
    const int antes = combo.count();
    combo.addItems(kMeses);
    // Wide enough for "Septiembre" beside its arrow, whatever width the screen gave the list.
    const int ancho = std::max(combo.minimumWidth(), combo.sizeHint().width());
    // The upper limit is raised before the lower one, so that the minimum never exceeds the
    // maximum; a larger maximum is kept.
    combo.setMaximumWidth(std::max(combo.maximumWidth(), ancho));
    combo.setMinimumWidth(ancho);
    // The callback's text must begin with an ISO date, of which the first 10 characters are read;
    // the clock serves only when no callback is set. A date that cannot be read selects no month.
    const auto& fuente = fuentesListas().fechaSistema;
    const QDate fecha = fuente ? QDate::fromString(fuente().left(10), Qt::ISODate) : Reloj::hoy();
    if (fecha.isValid())
        combo.setCurrentIndex(antes + fecha.month() - 1);
}

void CargarComboImpresoras(QComboBox& combo)
{
    combo.addItem(QStringLiteral("Ninguna"));
    const auto& fuente = fuentesListas().impresoras;
    combo.addItems(fuente ? fuente() : QPrinterInfo::availablePrinterNames());
    // As long as no printer bears this text, a list-only combo ends with no current entry and
    // shows it as its placeholder.
    ponerTexto(combo, QStringLiteral("Seleccione Una Impresora"));
}

void CargarComboMedidas(QComboBox& combo, const QString& medida)
{
    // The measure itself is passed as the argument, so the callback decides which units go with
    // it. The combo is not cleared, and a second call adds the units again.
    const QStringList unidades = lista(fuentesListas().medidasReceta, medida);
    combo.addItems(unidades);
    // value(0) gives an empty text for an empty list, so no check of the size is needed.
    ponerTexto(combo, medida.isEmpty() ? unidades.value(0) : medida);
}

void CargarComboImpuestos(QComboBox& combo)
{
    combo.clear();
    const auto& fuente = fuentesListas().tiposImpuesto;
    // No callback and a callback without a result both end as nullopt, and the combo then stays
    // empty with index -1.
    std::optional<Recordset> tipos = fuente ? fuente() : std::nullopt;
    if (tipos && !RstADO::RsVacio(*tipos)) {
        for (; !tipos->Eof(); tipos->MoveNext()) {
            const QString descripcion = tipos->texto(QStringLiteral("descripcion"));
            // The comparison is exact, case included.
            if (descripcion != QLatin1String("Ninguno"))
                combo.addItem(descripcion);
        }
    }
    combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
}

void CargarComboCategoriasInv(QComboBox& combo)
{
    combo.clear();
    const QStringList listas = lista(fuentesListas().categoriasInventario);
    // Only a list without entries comes here. The single empty text that lista() gives for an
    // unset callback counts as an entry.
    if (listas.isEmpty()) {
        ponerTexto(combo, QStringLiteral("no hay tipo"));
        return;
    }
    combo.addItem(QStringLiteral("NINGUNO"));
    combo.addItems(listas);
    ponerTexto(combo, QStringLiteral("Seleccione Uno"));
}

void CargarComboNegocios(QComboBox& combo)
{
    combo.clear();
    const QStringList areas = lista(fuentesListas().negocios);
    // The first entry is never listed: three entries give two in the combo, and one entry or none
    // leaves it empty.
    if (areas.size() > 1)
        combo.addItems(areas.mid(1));
    combo.setCurrentIndex(-1); // listed, none chosen
}

void CargarComboCategorias(QComboBox& combo)
{
    combo.clear();
    const QStringList categorias = lista(fuentesListas().categorias, QString());
    // An empty first entry means no categories, whatever follows it; value(0) covers the empty
    // list as well.
    if (!categorias.value(0).isEmpty())
        combo.addItems(categorias);
    combo.setCurrentIndex(-1); // listed, none chosen
}

void CargarComboCategoriasSel(QComboBox& combo)
{
    combo.clear();
    const QStringList categorias = lista(fuentesListas().categorias, QString());
    // Unlike CargarComboCategorias, an empty first entry is accepted when others follow: an empty
    // text and "A" are both listed here, while there neither is.
    if (!categorias.value(0).isEmpty() || categorias.size() > 1)
        combo.addItems(categorias);
    ponerTexto(combo, QStringLiteral("Seleccione Uno"));
}

void AjustarImagen(QLabel& caja)
{
    const QPixmap imagen = caja.pixmap();
    const QSize area = caja.contentsRect().size();
    // Before the box has been laid out its inner area may be empty, and scaling to it would lose
    // the picture.
    if (imagen.isNull() || area.isEmpty())
        return;
    // The scaled copy replaces the source, so a later call starts from the stretched pixels, not
    // from the first picture.
    caja.setPixmap(imagen.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CopiarGridPortapapeles(FlexGrid& grid)
{
    if (grid.Rows() < 1) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral(" No hay datos en el FlexGrid para copiar"));
        return;
    }
    QString texto;
    // Starts at row 0 to include the header. A row with the cells "A" and "B" becomes A, tab, B,
    // tab, CR LF, so each line ends in a tab.
    for (int f = 0; f < grid.Rows(); ++f) {
        for (int c = 0; c < grid.Cols(); ++c) {
            QString celda = grid.TextMatrix(f, c);
            bool esNumero = false;
            // Only cells that read as a number in full are rewritten; other texts go out as they
            // are, apart from their line breaks.
            const double numero = NumeroTexto::leer(celda, &esNumero, true, /*conExponente=*/true);
            if (esNumero)
                celda = NumeroTexto::escribirSimple(numero, /*exponenteEnExtremos=*/true);
            celda.replace(QLatin1String("\r\n"), QLatin1String(" "));
            texto += celda + QLatin1Char('\t');
        }
        texto += QLatin1String("\r\n");
    }
    // The clipboard pointer is tested before it is used.
    if (QClipboard* portapapeles = QGuiApplication::clipboard()) {
        portapapeles->clear();
        portapapeles->setText(texto);
    }
    ModuleMsg::MensajeExito(QStringLiteral("Las filas del Flexgrid se copiaron al portapapeles "));
}

} // namespace Utilidades
