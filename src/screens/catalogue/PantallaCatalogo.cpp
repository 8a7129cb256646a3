/*
 * Shows a product list in a grid and lets the user add, edit, export and import products from it.
 * The list comes from a function handed to the constructor, which is how the two concrete screens
 * share all the behaviour here. It is loaded at the first show and again after the editor returns
 * or an import changes something. Editing goes through the replaceable abrirProducto, and closing
 * also refreshes the selling catalogue through DAO_Productos. While an import has the window
 * disabled, closing is refused.
 */
#include "screens/catalogue/PantallaCatalogo.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/Recordset.h"
#include "screens/catalogue/LibrosCatalogo.h"
#include "screens/catalogue/dlgProducto.h"
#include "screens/users/TablaOpciones.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/ListaTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextoTactil.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScreen>

namespace
{

const QString kTituloExportacion = QStringLiteral("Lista de Precios");

// Default for abrirProducto. The code has to be set before exec, which blocks until the editor
// closes, so callers can reload the list straight afterwards.
void abrirEditor(QWidget* padre, const QString& codigo)
{
    dlgProducto editor(padre);
    editor.codigo = codigo;
    editor.exec();
}

// Another screen of the catalogue, modally, through the option table; a notice while it is missing.
void abrirModal(QWidget* padre, const QString& pantalla, const QString& caption)
{
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica(pantalla);
    if (!fabrica) {
        ModuleMsg::MensajeSimple(TablaOpciones::avisoNoDisponible(caption), NombreEstablecimiento,
                                 IconoMensaje::Informacion);
        return;
    }
    // The window made by the factory belongs to this function, which deletes it once it is closed.
    QWidget* ventana = fabrica();
    // setParent with Qt::Dialog keeps the widget a window of its own over `padre`; it also hides
    // it, so it must be shown afterwards.
    ventana->setParent(padre, Qt::Dialog);
    if (auto* dialogo = qobject_cast<QDialog*>(ventana)) {
        dialogo->exec();
    } else {
        // A plain widget has no exec, so modality plus a local event loop stands in for it.
        // WaitForMoreEvents sleeps between events instead of spinning, and the loop ends when the
        // window is no longer visible.
        ventana->setWindowModality(Qt::ApplicationModal);
        ventana->show();
        while (ventana->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    delete ventana;
}

} // namespace

PantallaCatalogo::PantallaCatalogo(const QString& nombre, const QString& caption,
                                   std::function<Recordset()> lista, QWidget* parent)
    : QDialog(parent), abrirProducto(abrirEditor), m_lista(std::move(lista))
{
    setObjectName(nombre);
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    fgrListaPrecios = new FlexGridReport(this);
    fgrListaPrecios->setObjectName(QStringLiteral("fgrListaPrecios"));
    fgrListaPrecios->setFiltro(true);
    fgrListaPrecios->NombreArchivo = kTituloExportacion;

    frmBotones = new QFrame(this);
    frmBotones->setObjectName(QStringLiteral("frmBotones"));
    EstiloTactil::fondo(frmBotones, Qt::white);
    cmdNuevoProducto = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo Producto"), frmBotones);
    cmdNuevoProducto->setObjectName(QStringLiteral("cmdNuevoProducto"));
    cmdExportarExcel = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Exportar a Excel"), frmBotones);
    cmdExportarExcel->setObjectName(QStringLiteral("cmdExportarExcel"));
    cmdImportarExcel = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Importar de Excel"), frmBotones);
    cmdImportarExcel->setObjectName(QStringLiteral("cmdImportarExcel"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), frmBotones);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto* fila = new QHBoxLayout(frmBotones);
    fila->setContentsMargins(0, 0, 0, 0);
    for (BtnGeneral* b : {cmdNuevoProducto, cmdExportarExcel, cmdImportarExcel, cmdCerrar})
        fila->addWidget(b);
    // The bar is in no layout of the window, so it takes its size from its buttons here;
    // resizeEvent relies on that size to place it.
    frmBotones->adjustSize();

    connect(cmdNuevoProducto, &BtnGeneral::Click, this, &PantallaCatalogo::nuevoProducto);
    connect(cmdExportarExcel, &BtnGeneral::Click, this, &PantallaCatalogo::exportar);
    connect(cmdImportarExcel, &BtnGeneral::Click, this, &PantallaCatalogo::importar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    ListaTactil::abrirAlTocar(fgrListaPrecios, this, [this](int fila) { editarFila(fila); });

    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        // On a free area of 1920 x 1040 at the origin the window is 1728 x 936 with its corner at
        // (95, 51). Without a primary screen the default geometry stays.
        const QSize tamano(area.width() * 9 / 10, area.height() * 9 / 10);
        setGeometry(QRect(area.center() - QPoint(tamano.width() / 2, tamano.height() / 2), tamano));
    }
}

// Loads the list at the first show only; a later show keeps the grid as it was. Pending events run
// first so that the window can paint before the query starts.
void PantallaCatalogo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_cargada)
        return;
    QCoreApplication::processEvents();
    CargarProductos();
    m_cargada = true;
}

void PantallaCatalogo::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The grid fills the window above the button bar, which sits at the bottom right.
    const int margen = Twips::aPixeles(120);
    // With a margin of 8, a height of 800 and a bar 60 high, the bar starts at 732 and the grid
    // runs from 8 to 724, leaving one margin between them.
    const int arribaBarra = height() - frmBotones->height() - margen;
    frmBotones->move(width() - frmBotones->width() - margen, arribaBarra);
    fgrListaPrecios->setGeometry(margen, margen, width() - 2 * margen, arribaBarra - 2 * margen);
}

void PantallaCatalogo::closeEvent(QCloseEvent* e)
{
    // An import lets the screen repaint while it runs; closing then would cut it short.
    if (!isEnabled()) {
        e->ignore();
        return;
    }
    // editarFila reloads only this grid, so its changes reach the selling catalogue here, when the
    // screen closes.
    DAO_Productos().CargarListaProductosVenta();
    QDialog::closeEvent(e);
}

// The column adjustment follows every load, because it works on the table just put into the grid.
void PantallaCatalogo::CargarProductos()
{
    Recordset rs = m_lista();
    fgrListaPrecios->CargarTabla(rs);
    ListaTactil::columnasAlDedo(fgrListaPrecios);
}

// abrirProducto returns no result, so both lists are reloaded even when the editor was cancelled.
void PantallaCatalogo::nuevoProducto()
{
    abrirProducto(this, QString());
    CargarProductos();
    DAO_Productos().CargarListaProductosVenta();
}

void PantallaCatalogo::editarFila(int fila)
{
    // Row 0 is the heading and holds no product.
    if (fila < 1)
        return;
    // Column 0 must hold the product code, so each list function given to the constructor has to
    // return the code as its first column.
    abrirProducto(this, fgrListaPrecios->TextMatrix(fila, 0));
    CargarProductos();
}

void PantallaCatalogo::exportar()
{
    QString ruta = LibrosCatalogo::elegirDestino(this, kTituloExportacion);
    if (ruta.isEmpty())
        return;
    fgrListaPrecios->NombreArchivo = kTituloExportacion;
    fgrListaPrecios->ExportarExcel(ruta);
}

void PantallaCatalogo::importar()
{
    const bool recargar = LibrosCatalogo::importarEnRejilla(
        this, *fgrListaPrecios, [](Recordset& rs, const LibrosCatalogo::Avance& avance) {
            // The progress callback has to be set before importar runs. One created or updated
            // product is enough to ask for a reload: 0 created and 3 updated gives true, 0 and 0
            // leaves the grid alone.
            ImportacionProductos importacion(ImportacionProductos::formatoCatalogo());
            importacion.avance = avance;
            const ImportacionProductos::Resultado r = importacion.importar(rs);
            return r.creados + r.actualizados > 0;
        });
    if (recargar)
        CargarProductos();
}

// Titled as the menu option that opens it: the price-list screen is another one.
dlgProductos::dlgProductos(QWidget* parent)
    : PantallaCatalogo(
          QStringLiteral("dlgProductos"), QStringLiteral("Crear, Modificar o Eliminar un Producto"),
          [] { return DAO_Productos().DetallesProductos(); }, parent)
{
    // Runs after the base constructor has built the child widgets, since it works on the whole
    // window.
    TextoTactil::vincularCajas(this);
}

frmInsumos::frmInsumos(QWidget* parent)
    : PantallaCatalogo(
          QStringLiteral("frmInsumos"), QStringLiteral("Lista Productos"),
          [] { return DAO_Productos().getDetalleProductosRs(); }, parent)
{
}

void frmInsumos::AbrirBloqueoAcompanamientos()
{
    // The first name is the key looked up in the option table and must match it; the caption is
    // used only in the notice shown when there is no such screen.
    abrirModal(this, QStringLiteral("frmBloquearAdicionales"), QStringLiteral("Bloquear Acompañamientos"));
}

void frmInsumos::AbrirListaPrecios()
{
    abrirModal(this, QStringLiteral("frmListaPrecios"), QStringLiteral("Lista de Precios"));
}
