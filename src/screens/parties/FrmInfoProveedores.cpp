/*
 * Lists the suppliers in a grid and opens the supplier dialog for a new one or for the row
 * touched. The key stands in a column of zero width and is read back by its title, with 0 meaning
 * a new supplier. Each dialog is followed by a fresh reading of the list, which also sets the
 * fixed columns and widths again. Resizing only moves the grid and the buttons, because these
 * widths do not depend on the window.
 */
#include "screens/parties/FrmInfoProveedores.h"

#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/AperturaDialogo.h"
#include "screens/parties/ControlesTercero.h"
#include "screens/parties/dlgProveedor.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/ListaTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QGuiApplication>
#include <QScreen>

// Creates the grid and buttons before setting the geometry, as resizeEvent needs all three. The
// list is loaded last, into a grid that already has its handlers.
FrmInfoProveedores::FrmInfoProveedores(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmInfoProveedores"));
    setWindowTitle(QStringLiteral("Informacion Proveedores"));
    // Makes this dialog an ordinary top-level window with a title and a close box. Changing the
    // flags of a visible widget hides it, so this belongs in the constructor, before it is shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    m_grid = new FlexGridReport(this);
    m_grid->setObjectName(QStringLiteral("FlexGridReport"));
    m_grid->setFiltro(true);
    // The picture of a new record, not the waste bin of a deletion, on the button that creates one.
    BntNuevoCliente = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo"), this);
    BntNuevoCliente->setObjectName(QStringLiteral("BntNuevoCliente"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    connect(BntNuevoCliente, &BtnGeneral::Click, this, [this] { abrirProveedor(0); });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // Columns A and E carry no action: one touch anywhere on a row opens its supplier.
    ListaTactil::abrirAlTocar(m_grid, this, [this](int fila) {
        abrirProveedor(m_grid->TextMatrix(fila, QStringLiteral("IDTERCERO")).toInt());
    });

    // Without a primary screen the window simply keeps its default size.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        // Multiplying before dividing matters in whole numbers, where 9 / 10 alone would be 0. An
        // available area of 1920 by 1040 gives 1728 by 936.
        const QSize tamano(area.width() * 9 / 10, area.height() * 9 / 10);
        // Half the size is taken from the centre to find the corner. In that same area, starting
        // at 0,0, the centre is 959,519 and the corner 95,51.
        setGeometry(QRect(area.center() - QPoint(tamano.width() / 2, tamano.height() / 2), tamano));
    }
    CargarProveedores();
    m_grid->NombreArchivo = QStringLiteral("Relacion de informacion de los clientes");
}

// Loads the suppliers and then sets the fixed columns and widths, in that order because both refer
// to the loaded columns. A database error is reported and the layout is still applied.
void FrmInfoProveedores::CargarProveedores()
{
    try {
        Recordset rs = DAO_Terceros().ListaProveedorGeneral();
        m_grid->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("CargarProveedores"), objectName());
    }
    // The row numbers and the key, A, E and the name stay in view while the rest scrolls.
    m_grid->setFixedCols(5);
    m_grid->setColWidth(QStringLiteral("IDTERCERO"), 0);
    m_grid->setColWidth(QStringLiteral("NOMBRE"), 2000);
    m_grid->setColWidth(QStringLiteral("DOCUMENTO"), 1500);
    m_grid->setColWidth(QStringLiteral("TELEFONO1"), 1500);
    m_grid->setColWidth(QStringLiteral("DIRECCION"), 2000);
    ListaTactil::columnasAlDedo(m_grid);
}

void FrmInfoProveedores::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    ControlesTercero::disponerLista(*this, m_grid, BntNuevoCliente, ButtonSalir, 350);
}

// The key must be in the dialog before it is shown. The list is read again even if the dialog was
// left without saving, because its result is not consulted.
void FrmInfoProveedores::abrirProveedor(int idCliente)
{
    dlgProveedor dialogo(this);
    dialogo.idCliente = idCliente;
    AperturaDialogo::mostrar(dialogo);
    CargarProveedores();
}
