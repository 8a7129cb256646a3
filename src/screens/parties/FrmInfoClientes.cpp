/*
 * Lists the customers in a grid and opens the registration dialog for a new one or for the row
 * touched. The key travels in a column of zero width: a touch reads it from the row, and 0 stands
 * for a new customer. After each dialog the list is read again and its column widths are set anew.
 * The widths also follow the window, because the name column takes the space left over.
 */
#include "screens/parties/FrmInfoClientes.h"

#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/AperturaDialogo.h"
#include "screens/parties/ControlesTercero.h"
#include "screens/parties/dlgRegistroCliente.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/ListaTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <algorithm>

// The grid and both buttons are created before the resize, since resizeEvent lays them out and
// would otherwise use pointers not yet set.
FrmInfoClientes::FrmInfoClientes(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmInfoClientes"));
    setWindowTitle(QStringLiteral("Informacion de Clientes"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    m_grid = new FlexGridReport(this);
    m_grid->setObjectName(QStringLiteral("FlexGridReport"));
    m_grid->setFiltro(true);
    BntNuevoCliente = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Nuevo Cliente"), this);
    BntNuevoCliente->setObjectName(QStringLiteral("BntNuevoCliente"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    connect(BntNuevoCliente, &BtnGeneral::Click, this, [this] { abrirRegistro(0); });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // One touch anywhere on a row opens its customer.
    ListaTactil::abrirAlTocar(m_grid, this, [this](int fila) {
        abrirRegistro(m_grid->TextMatrix(fila, QStringLiteral("IDTERCERO")).toInt());
    });

    resize(Twips::tamano(15360, 11520));
    CargarClientes();
    m_grid->NombreArchivo = QStringLiteral("Relacion de informacion de los clientes");
}

// Reads the list again and replaces the grid's rows. After a database error the message is shown
// and the widths are still applied to what the grid holds.
void FrmInfoClientes::CargarClientes()
{
    try {
        Recordset rs = DAO_Terceros().ListaClienteGeneral();
        m_grid->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("CargarClientes"), objectName());
    }
    m_grid->setFixedCols(0);
    // Widths belong to the loaded columns, so they are set after the table and not once in the
    // constructor.
    anchos();
}

// Widths by title; the name takes what the others leave of the grid's width. A title the list does
// not have (the credit limit while limits are not in use) is passed over by the grid.
void FrmInfoClientes::anchos()
{
    m_grid->setColWidth(QStringLiteral("IDTERCERO"), 0);
    m_grid->setColWidth(QStringLiteral("DOCUMENTO"), 1500);
    m_grid->setColWidth(QStringLiteral("TELEFONO1"), 1500);
    m_grid->setColWidth(QStringLiteral("DIRECCION"), 2000);
    m_grid->setColWidth(QStringLiteral("MAIL"), 2000);
    m_grid->setColWidth(QStringLiteral("cupo creditos"), 1500);
    int otras = 0;
    // Adds up the widths the grid reports; max keeps a negative answer from counting as extra
    // space. With 0, 1500, 1500, 2000 and 2000 the sum is 7000, and in a grid 15000 wide the name
    // gets 15000 - 7000 - 1700 = 6300.
    for (const char* titulo : {"IDTERCERO", "DOCUMENTO", "TELEFONO1", "DIRECCION", "MAIL"})
        otras += std::max(0, m_grid->ColWidth(QString::fromLatin1(titulo)));
    const int nombre = m_grid->Width() - otras - 1700;
    // In a narrow window the remainder can be zero or negative; the name column then keeps the
    // width it had.
    if (nombre > 0)
        m_grid->setColWidth(QStringLiteral("NOMBRE"), nombre);
    ListaTactil::columnasAlDedo(m_grid);
}

// The grid has to be placed first: anchos measures its new width to size the name column.
void FrmInfoClientes::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ControlesTercero::disponerLista(*this, m_grid, BntNuevoCliente, ButtonSalir, 100);
    anchos();
}

// Opens the registration for a key, or for a new customer with 0. The key is set before the dialog
// is shown, and the list is read again however the dialog ends, since no result is checked.
void FrmInfoClientes::abrirRegistro(int idCliente)
{
    dlgRegistroCliente dialogo(this);
    dialogo.idCliente = idCliente;
    AperturaDialogo::mostrar(dialogo);
    CargarClientes();
}
