/*
 * Builds the three discount pages as bare controls and hands them back in one tab control; no
 * signal is connected and no stored value is loaded here. The object names are what ties the
 * controls to the code that drives them: VistaConvenios, for one, finds the agreement page's list,
 * grids, editors and buttons by name and type. The two pages with a weekday grid also carry an
 * hour combo and a text editor that start hidden and belong to no layout, ready to be placed over
 * a cell. Small helpers make the repeated controls, one function builds each page, and descuentos
 * joins the pages.
 */
#include "screens/settings/PestanasDescuentos.h"

#include "screens/settings/ControlesPanel.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/TextValidador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ControlesPanel;

namespace
{

// Items are added in order from 00 to 23, so an item's index equals its hour and hour 8 reads
// "08". The combo joins no layout, so it must be given a parent: the callers drop the returned
// pointer, and padre is what owns and later deletes it.
QComboBox* selectorHora(const char* nombre, QWidget* padre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    for (int h = 0; h < 24; ++h)
        c->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
    c->setMinimumHeight(kAlto);
    c->hide();
    return c;
}

// The grid is born without a parent. The caller has to add it to a layout already set on a widget,
// which gives it both its place and its owner.
FlexGrid* rejilla(const char* nombre)
{
    auto* g = new FlexGrid;
    g->setObjectName(QString::fromLatin1(nombre));
    g->setMinimumSize(330, 300);
    return g;
}

// Word wrap lets a long help sentence break to the width of its column instead of widening it. The
// label starts hidden and takes no room in the layout until something shows it.
QLabel* ayudaAmarilla(const char* nombre, const QString& texto)
{
    auto* l = new QLabel(texto);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    l->hide();
    return l;
}

QWidget* permanente()
{
    auto* valor = new QHBoxLayout;
    valor->addWidget(new QLabel(QStringLiteral("Porcentaje tope de Descuentos")));
    // The local variable has the same name as the helper and hides it from its own initializer on,
    // hence the qualified call.
    QLineEdit* caja = ControlesPanel::caja(QStringLiteral("TextValorDescuento"));
    caja->setMaximumWidth(90);
    valor->addWidget(caja);
    valor->addWidget(new QLabel(QStringLiteral("%")));
    valor->addStretch();
    QVBoxLayout* v = columna({casilla("chkDescuento", "Activar Descuento Permanentemente")});
    v->addLayout(valor);
    return pagina(v);
}

// Narrow box used for the hours and for the happy hour discount alike. The two-character limit is
// left to the caller, since it would cut a discount such as 12.5.
QLineEdit* hora(const char* nombre)
{
    QLineEdit* c = caja(QString::fromLatin1(nombre));
    c->setMaximumWidth(70);
    return c;
}

QWidget* horaFeliz()
{
    auto* g = new QGridLayout;
    const QString ayudaHora = QStringLiteral("Hora de 24 donde Las 00 son las 12 de la noche");
    QLineEdit* desde = hora("TxtDesde");
    QLineEdit* hasta = hora("TxtHasta");
    // An hour of the day, its two digits ("08") as the range keeps them.
    desde->setMaxLength(2);
    hasta->setMaxLength(2);
    desde->setToolTip(ayudaHora);
    hasta->setToolTip(ayudaHora);
    g->addWidget(new QLabel(QStringLiteral("Desde las")), 0, 0);
    g->addWidget(desde, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Horas")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Hasta las")), 1, 0);
    g->addWidget(hasta, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Horas")), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Descuento a Aplicar")), 2, 0);
    g->addWidget(hora("TxtHFDcto"), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("%")), 2, 2);
    auto* detalle = new QPlainTextEdit;
    detalle->setObjectName(QStringLiteral("TxtDetalleHoraFeliz"));
    detalle->setFixedHeight(2 * kAlto);
    auto* contador = new QLabel(QStringLiteral("Caracteres 0"));
    contador->setObjectName(QStringLiteral("LblCon"));

    // Despite its prefix, chkHoraFeliz is made by boton and not by casilla, so a lookup by type
    // must not expect a check box.
    QVBoxLayout* izquierda = columna({boton("chkHoraFeliz", "Habilitar Hora Feliz")});
    izquierda->addLayout(g);
    izquierda->addWidget(ayudaAmarilla("LblAy", QString::fromUtf8(
        "Escriba la Hora en formato de 24 teniendo en cuenta que las 24 son las 12 de la noche.  "
        "La 01 la 1 de la mañana y las 13 la 1 de la tarde.")));
    izquierda->addWidget(detalle);
    izquierda->addWidget(contador);
    izquierda->addWidget(ayudaAmarilla("LblAy1", QStringLiteral("Maximo 50 Caracteres")));
    izquierda->addStretch();

    auto* pestanas = new QTabWidget;
    pestanas->setObjectName(QStringLiteral("stbDescuentos"));
    auto* dias = new QWidget;
    auto* vDias = new QVBoxLayout(dias);
    vDias->addWidget(rejilla("msgHoraFelizDiaSemana"));
    // Created after the grid has joined the same page, so the combo, like the editor below, stacks
    // above the grid and can cover one of its cells.
    selectorHora("cboHoraFeliz", dias);
    auto* editor = new QLineEdit(dias);
    editor->setObjectName(QStringLiteral("txtHoraFelizTabla"));
    editor->setMinimumHeight(kAlto);
    editor->hide();
    pestanas->addTab(dias, QString::fromUtf8("Día de la semana"));
    auto* categorias = new QWidget;
    auto* vCat = new QVBoxLayout(categorias);
    vCat->addWidget(rejilla("msgHoraFelizCategorias"));
    pestanas->addTab(categorias, QStringLiteral("Categoria Productos"));

    // Stretch factors 2 and 3 give the left column about two fifths of the width and the grids the
    // rest.
    auto* h = new QHBoxLayout;
    h->addLayout(izquierda, 2);
    h->addWidget(pestanas, 3);
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PaginaHoraFeliz"));
    p->setLayout(h);
    return p;
}

// VistaConvenios looks up the list, both grids, the combo, the editor and the three buttons by
// these names and uses them straight away, so a name or type changed here must be changed there
// too.
QWidget* convenios()
{
    auto* lista = new QListWidget;
    lista->setObjectName(QStringLiteral("msgDtoConvenioNombres"));
    QVBoxLayout* izquierda = columna({lista, boton("cmdDtoConvenioSumar", "Agregar Nuevo"),
                                      boton("cmdDtoConvenioModificar", "Modificar"),
                                      boton("cmdDtoConvenioEliminar", "Eliminar")});

    auto* pestanas = new QTabWidget;
    pestanas->setObjectName(QStringLiteral("sstDescuentoConvenio"));
    auto* dias = new QWidget;
    auto* vDias = new QVBoxLayout(dias);
    vDias->addWidget(rejilla("msgDtoConvenioDia"));
    selectorHora("cboDtoConvenio", dias);
    // VistaConvenios asks for a TextValidador under this name and listens to its Change and
    // KeyPress signals; a plain QLineEdit would not be found.
    auto* editor = new TextValidador(dias);
    editor->setObjectName(QStringLiteral("txtDtoConvenio"));
    editor->setCaption(QStringLiteral("Dto %"));
    editor->setTipo(1);
    editor->declararClase(NumeroTexto::ClaseNumero::Porcentaje);
    editor->hide();
    pestanas->addTab(dias, QString::fromUtf8("Día de la Semana"));
    auto* categorias = new QWidget;
    auto* vCat = new QVBoxLayout(categorias);
    vCat->addWidget(rejilla("msgDtoConvenioCategorias"));
    pestanas->addTab(categorias, QStringLiteral("Categorias de Productos"));

    auto* h = new QHBoxLayout;
    h->addLayout(izquierda, 2);
    h->addWidget(pestanas, 3);
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PaginaConvenios"));
    p->setLayout(h);
    return p;
}

} // namespace

namespace PestanasDescuentos
{

QWidget* descuentos()
{
    auto* t = new QTabWidget;
    t->setObjectName(QStringLiteral("sstabDescuentos"));
    t->addTab(permanente(), QStringLiteral("Descuento Permanente"));
    t->addTab(horaFeliz(), QStringLiteral("Hora Fefiz"));
    t->addTab(convenios(), QStringLiteral("Convenios"));
    return t;
}

} // namespace PestanasDescuentos
