/*
 * Lists the preference notes of a product and its category and lets the user add or delete them.
 * The opener fills producto and Categoria, and showEvent builds the titles and the grid from them.
 * A click on the grid either deletes a note or opens the box for a new one; both kinds of change
 * go to the table through DAO_Productos and then refill the grid. Closing clears the two names, so
 * they must be set before each opening.
 */
#include "screens/catalogue/dlgPreferencias.h"

#include "catalogue/DAO_Productos.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/shell/MDIForm1.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextoTactil.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

constexpr int kColNota = 0;
constexpr int kColEliminar = 1;

} // namespace

dlgPreferencias::dlgPreferencias(QWidget* parent)
    : QDialog(parent)
    , lblTitulo(new QLabel(this))
    , mfgPreferencias(new FlexGrid(this))
    , txtPreferencia(new QLineEdit(mfgPreferencias))
{
    setObjectName(QStringLiteral("dlgPreferencias"));
    setModal(true);
    setStyleSheet(QStringLiteral("dlgPreferencias { background: white; }"));
    resize(560, 520);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setWordWrap(true);
    QFont titulo = lblTitulo->font();
    titulo.setPointSize(14);
    titulo.setBold(true);
    lblTitulo->setFont(titulo);
    mfgPreferencias->setObjectName(QStringLiteral("mfgPreferencias"));
    txtPreferencia->setObjectName(QStringLiteral("txtPreferencia"));
    txtPreferencia->resize(300, 40); // laid over a line, it keeps its own height
    txtPreferencia->hide();

    // Without a keyboard: a touch on the new note's box opens the on-screen keyboard, and the text
    // given there is stored as Enter stores a typed one.
    TextoTactil::vincular(txtPreferencia, QStringLiteral("Nueva nota"), [this] { guardarNueva(); });
    // The title bar's close box is too small for a finger.
    auto* cerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    connect(cerrar, &BtnGeneral::Click, this, &QDialog::reject);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lblTitulo);
    columna->addWidget(mfgPreferencias, 1);
    columna->addWidget(cerrar, 0, Qt::AlignRight);

    connect(mfgPreferencias, &FlexGrid::Click, this, &dlgPreferencias::clickGrid);
    connect(txtPreferencia, &QLineEdit::returnPressed, this, &dlgPreferencias::guardarNueva);
}

// The titles and notes are filled here and not in the constructor, because the opener sets the
// names after construction.
void dlgPreferencias::showEvent(QShowEvent* evento)
{
    if (MDIForm1* principal = MDIForm1::principal())
        setWindowIcon(principal->windowIcon());
    setWindowTitle(producto + QLatin1Char(' ') + Categoria);
    lblTitulo->setText(producto + QStringLiteral(" -- ") + Categoria);
    CargarPreferencias();
    QDialog::showEvent(evento);
}

// Accepting and rejecting both end here, so the names are cleared either way and are already empty
// when exec returns.
void dlgPreferencias::done(int resultado)
{
    // The next opening starts clean.
    producto.clear();
    Categoria.clear();
    QDialog::done(resultado);
}

void dlgPreferencias::CargarPreferencias()
{
    FlexGrid& g = *mfgPreferencias;
    g.Clear();
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setCols(2);
    g.setRows(0);
    // Without a main window the picture is blank, but deleting still works, since clickGrid goes
    // by the column.
    const QPixmap eliminar = MDIForm1::principal() ? MDIForm1::principal()->imgEliminar() : QPixmap();
    for (const QString& nota : DAO_Productos().getPreferencias(producto, Categoria)) {
        if (nota.isEmpty())
            continue;
        g.AddItem(nota);
        g.setImagenCelda(g.Rows() - 1, kColEliminar, eliminar, 4);
    }
    // Added last, so it is there even when there are no notes.
    g.AddItem(lineaNueva());
    g.setRowHeightMin(EstiloTactil::kFilaMinima * FlexGrid::kTwipsPorPixel);
    // The factor 15 turns pixels into twips. A grid 500 pixels wide gives 7500 - 700 = 6800 for
    // the note; the 700 leaves room for the 400 of the delete column. The note never gets less
    // than 1000.
    g.setColWidth(kColNota, qMax(1000, g.width() * 15 - 700));
    g.setColWidth(kColEliminar, 400);
    txtPreferencia->hide();
}

void dlgPreferencias::clickGrid()
{
    FlexGrid& g = *mfgPreferencias;
    const int fila = g.Row();
    const int col = g.Col();
    if (fila < 0 || fila >= g.Rows())
        return;
    const QString nota = g.TextMatrix(fila, kColNota);
    // The last line is recognised by its text, not its position. A click on its delete column does
    // nothing, as that cell does not hold the text, and neither does a click on a note itself.
    if (nota != lineaNueva() && col == kColEliminar) {
        DAO_Productos().EliminarPreferencia(dueno(), nota);
        CargarPreferencias();
    } else if (g.TextMatrix(fila, col) == lineaNueva()) {
        txtPreferencia->clear();
        modTabla::UbicarEnCelda(g, *txtPreferencia, fila, kColNota, true);
    }
}

// Reached from Enter and from the on-screen keyboard. Empty text is ignored and the box stays
// open; otherwise the refill shows the new note and hides the box.
void dlgPreferencias::guardarNueva()
{
    const QString texto = txtPreferencia->text();
    if (texto.isEmpty())
        return;
    DAO_Productos().setPreferencia(dueno(), texto);
    CargarPreferencias();
}
