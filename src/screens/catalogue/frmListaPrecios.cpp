/*
 * Shows the price lists in a filterable grid that fills the window, above a footer of buttons. A
 * touch on a row opens the agreement of the party it belongs to, and the footer creates a product
 * or imports a workbook. These paths end in CargarListas, which reads the grid again from the
 * database; the import does so only when told to. The editors open through the replaceable
 * functions abrirProducto and abrirConvenio, which must return only once the editing is over.
 */
#include "screens/catalogue/frmListaPrecios.h"

#include "catalogue/DAO_listaPrecios.h"
#include "catalogue/ImportacionListasPrecios.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "parties/DAO_Terceros.h"
#include "screens/catalogue/LibrosCatalogo.h"
#include "screens/catalogue/dlgAddListaPrecios.h"
#include "screens/catalogue/dlgProducto.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/ListaTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

frmListaPrecios::frmListaPrecios(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListaPrecios"));
    setWindowTitle(QStringLiteral("Lista de precios"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);
    abrirProducto = [](QWidget* padre) {
        // exec blocks until the editor closes, so the reload that follows in nuevoProducto sees
        // what was saved.
        dlgProducto editor(padre);
        editor.exec();
    };
    abrirConvenio = [](QWidget* padre, int idTercero) {
        dlgAddListaPrecios editor(idTercero, padre);
        editor.exec();
    };

    fgrListaPrecios = new FlexGridReport(this);
    fgrListaPrecios->setObjectName(QStringLiteral("fgrListaPrecios"));
    fgrListaPrecios->setFiltro(true);
    fgrListaPrecios->setTipoTextPivote(1);
    // Its cell editor takes prices.
    fgrListaPrecios->findChild<TextValidador*>(QStringLiteral("txtPivote"))->declararClase(NumeroTexto::ClaseNumero::Dinero);
    fgrListaPrecios->NombreArchivo = QStringLiteral("Lista de Precios");
    pctFooter = new QFrame(this);
    pctFooter->setObjectName(QStringLiteral("pctFooter"));
    EstiloTactil::fondo(pctFooter, Qt::white);
    cmdImportar = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Importar Excel"), pctFooter);
    cmdImportar->setObjectName(QStringLiteral("cmdImportar"));
    cmdNuevo = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo Producto"), pctFooter);
    cmdNuevo->setObjectName(QStringLiteral("cmdNuevo"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), pctFooter);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(cmdNuevo, &BtnGeneral::Click, this, &frmListaPrecios::nuevoProducto);
    connect(cmdImportar, &BtnGeneral::Click, this, &frmListaPrecios::importar);
    ListaTactil::abrirAlTocar(fgrListaPrecios, this, [this](int fila) { abrirFila(fila); });
    // The name arrives by reference, so assigning it here sets the name the export goes on with.
    connect(fgrListaPrecios, &FlexGridReport::AntesExportar, this,
            [](QString& nombre) { nombre = QStringLiteral("Lista de Precios"); });

    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    CargarListas();
}

// Runs after each load because the number of columns comes from the data. Column 0 gets width 0
// and is not shown; the columns from 2 on share one width.
void frmListaPrecios::anchos()
{
    fgrListaPrecios->setColWidth(0, 0);
    fgrListaPrecios->setColWidth(1, 2500);
    for (int c = 2; c < fgrListaPrecios->Cols(); ++c)
        fgrListaPrecios->setColWidth(c, 1500);
    ListaTactil::columnasAlDedo(fgrListaPrecios);
}

void frmListaPrecios::CargarListas()
{
    try {
        Recordset rs = DAO_listaPrecios().getAllRs(0);
        fgrListaPrecios->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        // A failed read is reported, and the column setup below still runs on what the grid holds.
        ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico);
    }
    fgrListaPrecios->setFixedCols(4);
    anchos();
}

void frmListaPrecios::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int separacion = Twips::aPixeles(120);
    const int altoPie = Twips::aPixeles(1095);
    // The footer sticks to the bottom edge and the grid takes the rest; qMax keeps the grid's
    // height from going negative in a very low window.
    pctFooter->setGeometry(0, height() - altoPie, width(), altoPie);
    fgrListaPrecios->setGeometry(separacion / 2, separacion / 2, width() - separacion,
                                 qMax(0, height() - altoPie - separacion));
    // Right-aligned in the footer: "Importar Excel", "Nuevo Producto", "Cerrar".
    int derecha = width() - separacion;
    // Placed from right to left, so the list runs opposite to the order on screen. With a width of
    // 1000, a gap of 8 and buttons 100 wide, they start at 892, 784 and 676.
    for (BtnGeneral* b : {cmdCerrar, cmdNuevo, cmdImportar}) {
        derecha -= b->width();
        b->move(derecha, (altoPie - b->height()) / 2);
        derecha -= separacion;
    }
}

void frmListaPrecios::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps the window open, with the grid the import was given.
    if (!isEnabled()) // an import is running
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void frmListaPrecios::nuevoProducto()
{
    abrirProducto(this);
    CargarListas();
}

void frmListaPrecios::abrirFila(int fila)
{
    // Row 0 is the header and has no list to open.
    if (fila < 1)
        return;
    // The row stands for the list of its document; the party with that document owns it.
    const QString documento = fgrListaPrecios->TextMatrix(fila, QStringLiteral("Documento"));
    const DatosTercero tercero = DAO_Terceros().getTerceroDocumento(documento);
    // An id of zero or less means that no party was found, so there is nothing to open.
    if (tercero.idTercero <= 0) {
        ModuleMsg::MensajeSimple(
            QStringLiteral("No hay un tercero registrado con el documento %1").arg(documento),
            NombreEstablecimiento, IconoMensaje::Exclamacion);
        return;
    }
    abrirConvenio(this, tercero.idTercero);
    CargarListas();
}

// The import receives this window and its grid, and its result decides whether the lists are read
// again.
void frmListaPrecios::importar()
{
    const bool recargar = LibrosCatalogo::importarEnRejilla(
        this, *fgrListaPrecios, [](Recordset& rs, const LibrosCatalogo::Avance& avance) {
            ImportacionListasPrecios importacion;
            importacion.avance = avance;
            // Counts as done only when at least one row went in: with filas at 0 the function
            // returns false.
            return importacion.importar(rs).filas > 0;
        });
    if (recargar)
        CargarListas();
}
