/*
 * Builds the six sub-tabs that set what an invoice prints and how: header and footer data, product
 * layout, customer and employee data, paper size and label texts. It only creates controls;
 * nothing is connected, loaded or saved here, so the object names are what other code has to find
 * them by. One function builds each page, with muestra, papel and textoLargo making the pieces
 * that repeat within a page. Widgets are created without a parent and get one when their layout is
 * set on a page, so a control that is left out of every layout would have no owner.
 */
#include "screens/settings/PestanasEstructura.h"

#include "screens/settings/ControlesPanel.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/EstiloTactil.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ControlesPanel;

namespace
{

// Two columns of equal width: the ten header options on the left, and on the right the footer
// options in their own frame with the highlighted total below it.
QWidget* datosFactura()
{
    QVBoxLayout* cabeza = columna({
        casilla("chkNombreMeseroFactura", "Nombre Mesero"),
        casilla("chkHoraFactura", "Hora"),
        casilla("CheckNumeroMesaFactura", "Número de Mesa"),
        casilla("chkNombreEstablecimientoFactura", "Nombre comercial"),
        casilla("CheckActividadEconomica", "Actividad economica"),
        casilla("chkResolucionDian", "Resolución DIAN"),
        casilla("CheckFechaResolucion", "Fecha resolucón de facturación"),
        casilla("CheckNombreRepresentante", "Nombre representante legal"),
        casilla("CheckRegimen", "Regimen"),
        casilla("chkFacturaInicialFinal", "Numero factura inicial y final"),
    });
    // Ten options are stacked in this frame, so the gaps between them are removed to keep the page
    // short.
    cabeza->setSpacing(0);
    QVBoxLayout* pie = columna({
        casilla("chkPersonasFactura", "Numero de personas"),
        casilla("chkPermanenciaFactura", "Permanencia"),
        casilla("chkDireccion", "Direccion"),
        casilla("CheckTelefono", "Telefono"),
    });
    QVBoxLayout* derecha = columna({marco(QStringLiteral("Pie de Factura"), pie, "FramePieFactura"),
                                    casilla("CheckResaltaTotal", "Resaltar el total de la cuenta")});
    // Takes up the spare height, so the shorter right column stays at the top instead of spreading
    // out to match the ten options on the left.
    derecha->addStretch();
    auto* h = new QHBoxLayout;
    h->addWidget(marco(QStringLiteral("Encabezado de Factura"), cabeza, "FrameCabezaFactura"), 1);
    h->addLayout(derecha, 1);
    return pagina(h);
}

// A sample grid inside the frame that marks the chosen layout.
QWidget* muestra(const char* etiqueta, const char* grid, const char* borde)
{
    auto* marcoBorde = new QFrame;
    marcoBorde->setObjectName(QString::fromLatin1(borde));
    auto* dentro = new QVBoxLayout(marcoBorde);
    // The margin leaves a 6-pixel band of the frame visible around the grid; that band is what can
    // show the chosen layout. With a grid 400 wide, the frame comes to 412 across.
    dentro->setContentsMargins(6, 6, 6, 6);
    auto* rejilla = new FlexGrid;
    rejilla->setObjectName(QString::fromLatin1(grid));
    rejilla->setFixedSize(400, 128);
    dentro->addWidget(rejilla);
    auto* v = new QVBoxLayout;
    // Captions go through fromUtf8 because they may hold accented letters, while object names are
    // plain ASCII and fromLatin1 is enough.
    v->addWidget(new QLabel(QString::fromUtf8(etiqueta)));
    // Left alignment keeps the frame as narrow as its grid; without it the frame would stretch
    // across the page and the band would no longer hug the sample.
    v->addWidget(marcoBorde, 0, Qt::AlignLeft);
    auto* w = new QWidget;
    w->setLayout(v);
    return w;
}

// The frames are numbered from 0 and the grids from 1, so FrameBorde0 surrounds
// TablaPresentacionProdcutos1. Keep that shift in mind when matching one to the other, and keep
// the spelling of the names.
QWidget* presentacionProductos()
{
    auto* v = new QVBoxLayout;
    v->addWidget(casilla("CheckAgrupaProductosCuenta", "Agrupar los productos en la cuenta"));
    v->addWidget(muestra("Presentacion de productos simple", "TablaPresentacionProdcutos1", "FrameBorde0"));
    v->addWidget(muestra("Presentacion de productos Compuesto", "TablaPresentacionProdcutos2", "FrameBorde1"));
    return pagina(v);
}

// The two frames mirror each other: the same four fields, with Cliente or Empleado in the object
// name. Only the caption of the identity field differs, as a customer may have a Nit instead of a
// Cedula.
QWidget* datosTerceros()
{
    auto* h = new QHBoxLayout;
    h->addWidget(marco(QStringLiteral("Datos Clientes"),
                       columna({casilla("CheckDatoClienteNombre", "Nombre"),
                                casilla("CheckDatoClienteDireccion", "Direccion"),
                                casilla("CheckDatoClienteTelefono", "Telefono"),
                                casilla("CheckDatoClienteCedula", "Cedula ó Nit")}),
                       "FrameDatosClientes"));
    h->addWidget(marco(QStringLiteral("Datos Empleados"),
                       columna({casilla("CheckDatoEmpleadoNombre", "Nombre"),
                                casilla("CheckDatoEmpleadoDireccion", "Direccion"),
                                casilla("CheckDatoEmpleadoTelefono", "Telefono"),
                                casilla("CheckDatoEmpleadoCedula", "Cedula")}),
                       "FrameDatosEmpleados"));
    return pagina(h);
}

// An option with the outline of its paper below it, in proportion (sizes in twips).
QWidget* papel(const char* nombre, const char* caption, int anchoTwips, int altoTwips)
{
    auto* opcion = new QRadioButton(QString::fromUtf8(caption));
    opcion->setObjectName(QString::fromLatin1(nombre));
    opcion->setMinimumHeight(kAlto);
    auto* hoja = new QFrame;
    // The outline's name is derived from its option, for example "OptionImpresionCartaHoja", so
    // either one can be found from the other.
    hoja->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Hoja"));
    hoja->setFrameShape(QFrame::Box);
    // Both sides are divided by the same constant, which keeps the proportions; the result is cut
    // to whole pixels.
    hoja->setFixedSize(anchoTwips / FlexGrid::kTwipsPorPixel, altoTwips / FlexGrid::kTwipsPorPixel);
    auto* v = new QVBoxLayout;
    v->addWidget(opcion);
    v->addWidget(hoja, 0, Qt::AlignHCenter | Qt::AlignTop);
    // Pushes the option and its outline to the top, so the three options line up although their
    // sheets differ in height.
    v->addStretch();
    auto* w = new QWidget;
    w->setLayout(v);
    return w;
}

// The sizes matter only relative to each other. The receipt roll is as tall as the letter sheet
// (1335) but narrower, 615 against 975; the half letter keeps the width of 975 and has 735 of the
// height, a little over half.
QWidget* tamanoPapel()
{
    auto* h = new QHBoxLayout;
    h->addWidget(papel("OptionImpresionFiscal", "Rollo de impresora fiscal", 615, 1335));
    h->addWidget(papel("OptionImpresionCarta", "Carta", 975, 1335));
    h->addWidget(papel("OptionImpresionMediaCarta", "Media carta", 975, 735));
    h->addStretch();
    return pagina(h);
}

QPlainTextEdit* textoLargo(const char* nombre)
{
    auto* t = new QPlainTextEdit;
    t->setObjectName(QString::fromLatin1(nombre));
    // A scroll bar that is always present keeps the text area's width constant, so lines do not
    // wrap anew when the text outgrows the box.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setFixedHeight(3 * kAlto);
    return t;
}

// Column 0 holds the settings of the closed account and column 1 those of the account not yet
// closed. Captions take rows 0, 2 and 4 with their boxes right below in rows 1, 3 and 5, and the
// options fill rows 6 and 7. A new setting needs a cell in both columns to keep the pairs side by
// side.
QWidget* etiquetasCuentas()
{
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Nombre cuenta cerrada")), 0, 0);
    g->addWidget(caja(QStringLiteral("TextNCuentaCerrada")), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Nombre cuenta no cerrada")), 0, 1);
    g->addWidget(caja(QStringLiteral("TextNCuentaNoCerrada")), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Encabezado cuenta cerrada")), 2, 0);
    g->addWidget(textoLargo("TextEncabezadoFactura"), 3, 0);
    g->addWidget(new QLabel(QStringLiteral("Encabezado cuenta no cerrada")), 2, 1);
    g->addWidget(textoLargo("TextEncabezadoPreCuenta"), 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Pie de cuenta cerrada")), 4, 0);
    g->addWidget(textoLargo("TextPieFactura"), 5, 0);
    g->addWidget(new QLabel(QStringLiteral("Pie cuenta no cerrada")), 4, 1);
    g->addWidget(textoLargo("TextPiePreCuenta"), 5, 1);
    g->addWidget(casilla("chkImprimieLeyendaPropinaCuenta", "Imprimir leyenda propina cuenta cerrada"), 6, 0);
    g->addWidget(casilla("chkImprimieEspacioClienteCuenta", "Imprimir espacio para datos cliente cuenta cerrada"), 7,
                 0);
    g->addWidget(
        casilla("chkImprimieLeyendaPropinaCuentaNoCerrada", "Imprimir leyenda propina cuenta no cerrada"), 6, 1);
    g->addWidget(casilla("chkImprimieEspacioClienteCuentaNoCerrada",
                         "Imprimir espacio para datos cliente cuenta no cerrada"),
                 7, 1);
    return pagina(g);
}

QWidget* otrasEtiquetas()
{
    QFormLayout* f = formulario();
    QLineEdit* vendedor = caja(QStringLiteral("txtTituloVendedor"));
    vendedor->setMaximumWidth(300);
    f->addRow(QStringLiteral("Titulo del vendedor"), vendedor);
    return pagina(f);
}

} // namespace

namespace PestanasEstructura
{

// The order of the addTab calls fixes each page's index, from 0 for the invoice data to 5 for the
// other labels, so a page inserted in the middle shifts the ones after it.
QWidget* estructuraFactura()
{
    auto* t = new QTabWidget;
    t->setObjectName(QStringLiteral("SSTabEstructuraFactura"));
    // Six captions side by side: narrower padding keeps them all in view at 1024 by 768. On the tab
    // bar alone, so that the pages keep the finger-sized rows of the program's style.
    t->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 6px 5px; min-height: %1px; }")
                                   .arg(EstiloTactil::kLadoMinimo));
    t->addTab(datosFactura(), QStringLiteral("Datos de la factura"));
    t->addTab(presentacionProductos(), QString::fromUtf8("Presentación productos"));
    t->addTab(datosTerceros(), QStringLiteral("Datos de terceros"));
    t->addTab(tamanoPapel(), QString::fromUtf8("Tamaño del papel"));
    t->addTab(etiquetasCuentas(), QStringLiteral("Etiquetas de las cuentas"));
    t->addTab(otrasEtiquetas(), QStringLiteral("Otras Etiquetas"));
    return t;
}

} // namespace PestanasEstructura
