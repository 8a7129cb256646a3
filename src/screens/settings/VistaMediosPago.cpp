/*
 * Shows the payment methods in a grid and turns a click on a cell into an edit of the matching row
 * of TemaMediosPago. The click goes to pulsarCelda, which changes the row at once or opens the
 * editor or the users list over the cell; pedirEnEditor then asks for the value if the editor is
 * open. aceptarEditor and aceptarAccesos store what was given, and pintarFila redraws the row from
 * the model, so the grid itself is never read for values. The column last clicked, in
 * m_columnaEditada, tells which field the editor stands for.
 */
#include "screens/settings/VistaMediosPago.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"
#include "settings/panel/TemaMediosPago.h"
#include "ui/drawing/ScaleImage.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/SelectorArchivo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

namespace
{

// The picture box each method's picture is drawn on: 1140 x 810 twips, a margin of 32 twips.
constexpr int kAnchoImagen = 1140;
constexpr int kAltoImagen = 810;
constexpr int kMargen = 32;
const char* const kFiltroImagenes = "BMP|*.bmp|JPEG|*.jpeg|GIF|*.gif|JPG|*.jpg|Todos|*.*";

// Twips become pixels by whole division with kTwipsPorPixel. A method without a picture gets the
// blank white box, so its cell is filled to the same size as the others.
QPixmap dibujo(const QImage& imagen)
{
    const int px = FlexGrid::kTwipsPorPixel;
    QPixmap p(kAnchoImagen / px, kAltoImagen / px);
    p.fill(Qt::white);
    if (imagen.isNull())
        return p;
    // The margin stays at least one pixel wide, even if the division gives 0.
    const int margen = qMax(1, kMargen / px);
    const QRectF destino =
        ScaleImage::destino(QSizeF(p.width() - 2 * margen, p.height() - 2 * margen), imagen.size());
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target was worked out for the area inside the margins, so it is moved by one margin to
    // sit in the whole box.
    pintor.drawImage(destino.translated(margen, margen), imagen);
    return p;
}

} // namespace

// The page must already hold the three widgets under these names, as they are used straight away.
// The page is also the parent of this object, and the model is held by reference, so it must
// outlive the view.
VistaMediosPago::VistaMediosPago(QWidget* pagina, TemaMediosPago& tema)
    : QObject(pagina), m_tema(tema), m_rejilla(pagina->findChild<FlexGrid*>(QStringLiteral("FlexMediosDP"))),
      m_editor(pagina->findChild<QLineEdit*>(QStringLiteral("TxtMp"))),
      m_accesos(pagina->findChild<QListWidget*>(QStringLiteral("ListAccesos")))
{
    m_editor->hide();
    m_accesos->hide();
    m_accesos->setSelectionMode(QAbstractItemView::MultiSelection);
    m_editor->installEventFilter(this);
    m_accesos->installEventFilter(this);
    connect(m_rejilla, &FlexGrid::Click, this, [this] {
        // The order matters: pulsarCelda decides whether the editor opens, and pedirEnEditor does
        // nothing while it is hidden.
        pulsarCelda(m_rejilla->Row(), m_rejilla->MouseCol());
        pedirEnEditor();
    });
    mostrar();
}

// Can be called again to reload everything: the users list is emptied first, so its names are not
// doubled.
void VistaMediosPago::mostrar()
{
    m_accesos->clear();
    m_accesos->addItems(m_tema.accesos());
    const auto& filas = m_tema.filas();
    m_rejilla->setCols(7);
    // One row more than the model has, for the headings: filas()[0] is drawn in grid row 1, and
    // with 5 methods the grid has 6 rows.
    m_rejilla->setRows(filas.size() + 1);
    m_rejilla->setFixedRows(1);
    m_rejilla->setFixedCols(0);
    // Headings and widths in the order of the enum Columna; a column added there needs its entry
    // here and a larger count in setCols and in the loop below. Width 0 keeps the code column out
    // of sight.
    const std::pair<const char*, int> columnas[] = {{"", 0},
                                                    {"Nombre", 1000},
                                                    {"Usuarios", 1500},
                                                    {"% Descuento", 1200},
                                                    {"Imagen", kAnchoImagen},
                                                    {"Acceso Cajero", 1500},
                                                    {"Estado", 1000}};
    for (int i = 1; i <= filas.size(); ++i)
        pintarFila(i);
    if (!filas.isEmpty())
        modTabla::FormatoGrid(*m_rejilla, 8);
    for (int c = 0; c < 7; ++c) {
        m_rejilla->setTextMatrix(0, c, QString::fromUtf8(columnas[c].first));
        m_rejilla->setColWidth(c, columnas[c].second);
    }
    m_rejilla->setRowHeightMin(kAltoImagen);
}

// Takes a grid row, from 1, and copies the model's row onto it. It must be called after a change
// to the model for the user to see it.
void VistaMediosPago::pintarFila(int fila)
{
    const TemaMediosPago::Fila& f = m_tema.filas().at(fila - 1);
    m_rejilla->setTextMatrix(fila, Codigo, f.medio.Vr);
    m_rejilla->setTextMatrix(fila, Nombre, f.medio.Descripcion);
    m_rejilla->setTextMatrix(fila, Usuarios, f.medio.Usuario);
    m_rejilla->setTextMatrix(fila, Descuento, NumeroTexto::escribirSimple(f.medio.Vr2));
    m_rejilla->setImagenCelda(fila, Imagen, dibujo(f.medio.Imagen), FlexGrid::CentroCentro);
    m_rejilla->setTextMatrix(fila, AccesoCajero, f.medio.acceso);
    m_rejilla->setAlineacionCelda(fila, AccesoCajero, FlexGrid::CentroCentro);
    m_rejilla->setTextMatrix(fila, Estado, f.estado);
}

void VistaMediosPago::pulsarCelda(int fila, int col)
{
    for (int i = 0; i < m_accesos->count(); ++i)
        m_accesos->item(i)->setSelected(false);
    // An edit not yet accepted is dropped by a click elsewhere. Hiding also makes sure that a
    // visible editor after this method means this click opened it.
    m_editor->hide();
    if (fila < 1 || fila > m_tema.filas().size())
        return;
    // A reference into the model, so the cases below change the row itself and not a copy.
    TemaMediosPago::Fila& f = m_tema.filas()[fila - 1];
    m_rejilla->setRow(fila);
    m_rejilla->setCol(col);
    // Kept for aceptarEditor and the key filter, which run later and choose by it between discount
    // and name.
    m_columnaEditada = col;
    switch (col) {
    case Estado:
        f.estado = TemaMediosPago::siguienteEstado(f.estado);
        break;
    case Nombre:
        if (TemaMediosPago::nombreEditable(f.medio.Descripcion))
            modTabla::EditarCeldaTexto(*m_rejilla, *m_editor, fila, col);
        break;
    case Imagen: {
        const QString ruta = SelectorArchivo::actual().abrir(m_rejilla->window(), QStringLiteral("Imagen"),
                                                             QString::fromLatin1(kFiltroImagenes));
        if (!ruta.isEmpty()) {
            const QImage imagen(ruta);
            // A file that is no picture is ignored: the method keeps the one it had.
            if (!imagen.isNull())
                f.medio.Imagen = imagen;
        }
        break;
    }
    case Descuento:
        modTabla::EditarCeldaTexto(*m_rejilla, *m_editor, fila, col);
        break;
    case AccesoCajero:
        f.medio.acceso = f.medio.acceso == QLatin1String("X") ? QString() : QStringLiteral("X");
        break;
    case Usuarios: {
        // The stored text is split into names and the matching entries are selected, so the user
        // starts from the present choice. The model changes only when aceptarAccesos runs.
        const QStringList elegidos = TemaMediosPago::usuariosDe(f.medio.Usuario);
        for (int i = 0; i < m_accesos->count(); ++i)
            m_accesos->item(i)->setSelected(elegidos.contains(m_accesos->item(i)->text()));
        modTabla::UbicarEnCelda(*m_rejilla, *m_accesos, fila, col);
        break;
    }
    default:
        break;
    }
    // Redraws for every column, which shows at once the changes made directly here: state, picture
    // and cashier mark.
    pintarFila(fila);
}

void VistaMediosPago::pedirEnEditor()
{
    if (!m_editor->isVisible())
        return;
    // A finger has no Enter: the name is asked on the keyboard and the discount on the keypad, and
    // what is given is taken as Enter takes it. Leaving either window writes nothing.
    if (m_columnaEditada == Descuento) {
        const double actual = NumeroTexto::leer(m_editor->text());
        const double dado = ModuleMsg::PedirNumero(QStringLiteral("% Descuento"), NombreEstablecimiento, actual,
                                                   ModuleMsg::kNumeroPorcentaje, 0);
        // The number the keypad started from means no change, so the model is left alone and the
        // editor stays open.
        if (dado == actual)
            return;
        m_editor->setText(NumeroTexto::escribirSimple(dado));
    } else {
        const QString actual = m_editor->text();
        const QString dado = ModuleMsg::PedirTexto(QStringLiteral("Nombre"), NombreEstablecimiento, actual);
        // An empty answer counts as no answer, so a name cannot be blanked from the keyboard
        // window.
        if (dado.isEmpty() || dado == actual)
            return;
        m_editor->setText(dado);
    }
    aceptarEditor();
}

// Works on the grid's current row, which pulsarCelda set, and on the column it remembered. It
// serves both Enter and pedirEnEditor, so the discount is checked in one place.
void VistaMediosPago::aceptarEditor()
{
    const int fila = m_rejilla->Row();
    if (fila < 1 || fila > m_tema.filas().size())
        return;
    TemaMediosPago::Fila& f = m_tema.filas()[fila - 1];
    if (m_columnaEditada == Descuento) {
        const auto descuento = TemaMediosPago::descuentoAceptado(m_editor->text());
        if (!descuento) {
            // A refused discount leaves the model untouched and the editor open with its text,
            // ready to be corrected.
            ModuleMsg::MensajeSimple(TemaMediosPago::avisoDescuento(), NombreEstablecimiento, IconoMensaje::Critico);
            return;
        }
        f.medio.Vr2 = *descuento;
    } else {
        // The editor is opened only for the discount and the name, so what is not a discount is a
        // name.
        f.medio.Descripcion = m_editor->text();
    }
    m_editor->hide();
    pintarFila(fila);
}

// Replaces the whole users text of the row with the selected entries, in the order of the list.
// With none selected, textoUsuarios gets an empty list.
void VistaMediosPago::aceptarAccesos()
{
    const int fila = m_rejilla->Row();
    if (fila < 1 || fila > m_tema.filas().size())
        return;
    QStringList elegidos;
    for (int i = 0; i < m_accesos->count(); ++i)
        if (m_accesos->item(i)->isSelected())
            elegidos << m_accesos->item(i)->text();
    m_tema.filas()[fila - 1].medio.Usuario = TemaMediosPago::textoUsuarios(elegidos);
    m_accesos->hide();
    pintarFila(fila);
}

// Returning true swallows the key, so neither widget handles it again; what is not dealt with here
// goes on to the widget.
bool VistaMediosPago::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, e);
    auto* tecla = static_cast<QKeyEvent*>(e);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (objeto == m_accesos && enter) {
        aceptarAccesos();
        return true;
    }
    if (objeto == m_editor) {
        if (enter) {
            aceptarEditor();
            return true;
        }
        // The discount takes numbers only; a name takes any key.
        if (m_columnaEditada == Descuento) {
            // Keys without text give 0 and control keys such as Backspace give codes below 32;
            // both skip the numeric check, so moving and erasing still work.
            int codigo = tecla->text().isEmpty() ? 0 : tecla->text().at(0).unicode();
            if (codigo >= 32 && !Utilidades::ValidarTeclaNumerica(codigo, false))
                return true;
            // The key was a point but its code is now a comma, so the check has rewritten it. The
            // comma is inserted by hand and the point swallowed, or the editor would show the
            // point.
            if (codigo == ',' && tecla->text() == QLatin1String(".")) {
                m_editor->insert(QStringLiteral(","));
                return true;
            }
        }
    }
    return QObject::eventFilter(objeto, e);
}
