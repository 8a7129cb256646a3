/*
 * Shows the parties with a pending balance in a grid, or the debtors' ageing while the check box
 * is on, and leads from a row to that party's account. CargarLista does the loading for both
 * views: it turns the model's rows into a Recordset, hands it to the grid, then sets widths and
 * colours. The constructor, the check box and nuevo all go through it, so a reload follows the
 * same steps whatever caused it. Column 0 carries the party's id, which the row handler reads back
 * to open the account.
 */
#include "screens/parties/frmCCxPg.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/AperturaDialogo.h"
#include "screens/parties/ControlesTercero.h"
#include "screens/parties/FrmCProvee.h"
#include "screens/parties/FrmRCxP.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

frmCCxPg::frmCCxPg(QWidget* parent) : QDialog(parent)
{
    ControlesTercero::prepararDialogo(*this, QStringLiteral("frmCCxPg"),
                                      QStringLiteral("Lista Cuentas por Pagar"), 12000, 10000);
    mfgListaTerceros = new FlexGridReport(this);
    mfgListaTerceros->setObjectName(QStringLiteral("mfgListaTerceros"));
    mfgListaTerceros->setFiltro(true);

    Opt3 = new QGroupBox(this);
    Opt3->setObjectName(QStringLiteral("Opt3"));
    const QStringList textos{QStringLiteral("Otros"), QStringLiteral("Clientes"),
                             QStringLiteral("Proveedores"), QStringLiteral("Empleados"),
                             QStringLiteral("Todos")};
    for (int i = 0; i < 5; ++i) {
        m_opciones[i] = new QRadioButton(textos[i], Opt3);
        m_opciones[i]->setObjectName(QStringLiteral("Opt3_%1").arg(i));
        ControlesTercero::colocar(m_opciones[i], 120 + i * 1700, 120, 1650, 720); // a finger's row
    }
    m_opciones[4]->setChecked(true);
    chkEdades = new QCheckBox(QStringLiteral("Ver Deudores"), this);
    chkEdades->setObjectName(QStringLiteral("chkEdades"));
    // The box is hidden rather than left out, so nuevo can ask for its state in either case.
    chkEdades->setVisible(ListaCreditosModelo::muestraEdades());

    cmdNuevo = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo"), this);
    cmdNuevo->setObjectName(QStringLiteral("cmdNuevo"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    // The signal's own bool becomes the `edades` argument, so ticking the box switches the view.
    connect(chkEdades, &QCheckBox::toggled, this, &frmCCxPg::CargarLista);
    connect(cmdNuevo, &BtnGeneral::Click, this, &frmCCxPg::nuevo);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
    connect(mfgListaTerceros, &FlexGridReport::SelectRow, this, [this] {
        const int fila = mfgListaTerceros->row();
        // Row 0 holds the headings, so it opens no account.
        if (fila > 0)
            abrirCuenta(mfgListaTerceros->TextMatrix(fila, 0).toInt());
    });
    CargarLista(false);
}

ListaCreditosModelo::Rol frmCCxPg::rol() const
{
    for (int i = 0; i < 5; ++i)
        if (m_opciones[i]->isChecked())
            return static_cast<ListaCreditosModelo::Rol>(i);
    return ListaCreditosModelo::Rol::Todos;
}

// If the query throws, the error is reported and the grid is still loaded from the Recordset
// opened before it: the old rows give way to the headings of the requested view.
void frmCCxPg::CargarLista(bool edades)
{
    Recordset rs;
    QList<QColor> colores;
    try {
        if (edades) {
            rs.abrir(ListaCreditosModelo::titulosEdades());
            for (const auto& f : m_modelo.edades())
                rs.agregarFila({f.idTercero, f.nombre, f.documento, f.valor, f.fechaPago, f.diasMora});
        } else {
            rs.abrir({QStringLiteral("IDEMPLEADO"), QStringLiteral("NOMBRE"), QStringLiteral("Documento"),
                      QStringLiteral("TOTAL")});
            for (const auto& f : m_modelo.saldos(rol())) {
                rs.agregarFila({f.idTercero, f.nombre, f.documento, f.total});
                // A row without a colour adds an invalid QColor as a placeholder. The list thus
                // keeps one entry for each row, and position alone links a colour to its row.
                colores << (f.color == ListaCreditosModelo::Color::Rojo    ? QColor(255, 0, 0)
                            : f.color == ListaCreditosModelo::Color::Verde ? QColor(0, 255, 0)
                                                                           : QColor());
            }
        }
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("CargarLista"), objectName());
    }
    mfgListaTerceros->CargarTabla(rs);
    const QList<int> anchos =
        edades ? QList<int>{10, 3000, 1000, 1500, 1300, 1500} : QList<int>{10, 4200, 1500, 1500};
    for (int c = 0; c < anchos.size(); ++c)
        mfgListaTerceros->setColWidth(c, anchos[c]);
    // Grid rows start at 1 beneath the headings, so colores[0] paints row 1. In the ageing view
    // the list is empty and nothing is painted.
    for (int i = 0; i < colores.size(); ++i)
        if (colores[i].isValid())
            mfgListaTerceros->PintarFila(i + 1, colores[i]);
}

void frmCCxPg::abrirCuenta(int idTercero)
{
    // The chosen party always shows, also in an account screen already open.
    if (!m_cuenta) {
        m_cuenta = new FrmCProvee(this);
        // Closing the account screen deletes it, and the QPointer then turns null by itself. The
        // next choice builds a new screen instead of using a dead pointer.
        m_cuenta->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_cuenta->abrir(idTercero);
    m_cuenta->show();
    m_cuenta->raise();
}

void frmCCxPg::nuevo()
{
    FrmRCxP registro(this);
    AperturaDialogo::mostrar(registro);
    // The reload comes after the dialog returns and passes the state of the check box, so the user
    // stays in the view that was on.
    CargarLista(chkEdades->isChecked());
}

void frmCCxPg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Grid on top; role options beneath it; the ageing box left of the buttons on the last row.
    const int sep = Twips::aPixeles(120);
    const int lado = Twips::aPixeles(350);
    // The layout runs from the bottom up: cmdSalir is placed first because the positions of the
    // other controls derive from it, and the grid takes the height left above Opt3.
    cmdSalir->move(width() - cmdSalir->width() - Twips::aPixeles(200), height() - cmdSalir->height() - sep);
    cmdNuevo->move(cmdSalir->x() - cmdNuevo->width() - Twips::aPixeles(100), cmdSalir->y());
    chkEdades->setGeometry(lado, cmdSalir->y() + (cmdSalir->height() - Twips::aPixeles(600)) / 2,
                           Twips::aPixeles(2500), Twips::aPixeles(600));
    // 960 twips hold the 720 of an option button with 120 above and 120 below.
    const int altoOpciones = Twips::aPixeles(960);
    Opt3->setGeometry(lado, cmdSalir->y() - sep - altoOpciones, Twips::aPixeles(8700), altoOpciones);
    mfgListaTerceros->setGeometry(lado, sep, width() - 2 * lado, Opt3->y() - 2 * sep);
}
