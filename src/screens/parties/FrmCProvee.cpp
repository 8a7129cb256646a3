/*
 * Shows what is pending on one party's account up to a chosen day and settles it. The caller uses
 * abrir, which loads the party into m_modelo and then fills the grid through CargarCuenta; the
 * date filter runs that second step again for the same party. Paying takes two steps: the first
 * reveals the means of payment and the confirm button, the second hands the choice to the model
 * and closes the window. Rows, total and colour come from the model, so the grid is only a view of
 * it.
 */
#include "screens/parties/FrmCProvee.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace
{
// The text put in the last column of every row, which clicGrid treats as that row's print button.
const QString kImpresora = QStringLiteral("Imprimir");
const QColor kVerdeClaro(0x80, 0xFF, 0x80);
const QColor kRojo(0xFF, 0x00, 0x00);
} // namespace

// Builds the window with the payment controls hidden; they appear only through empezarPago. No
// account is read here, so the grid has no rows until abrir is called.
FrmCProvee::FrmCProvee(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    ControlesTercero::prepararDialogo(*this, QStringLiteral("FrmCProvee"), QStringLiteral("Poveedor --> "),
                                      12000, 9600);
    ControlesTercero::etiqueta(this, QStringLiteral("Fecha Limite"), 240, 240, 1500);
    DTPickerFecha = new QDateEdit(this);
    prepararFecha(DTPickerFecha);
    DTPickerFecha->setObjectName(QStringLiteral("DTPickerFecha"));
    DTPickerFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPickerFecha->setCalendarPopup(true);
    // The limit starts at the system day held by the program, and at the computer's date only when
    // that day has not been set to a valid one.
    DTPickerFecha->setDate(FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::currentDate());
    ControlesTercero::colocar(DTPickerFecha, 1800, 120, 2200, ControlesTercero::kAltoCaja);
    CommandFiltarFecha = new QPushButton(QStringLiteral("Filtrar Fecha"), this);
    CommandFiltarFecha->setObjectName(QStringLiteral("CommandFiltarFecha"));
    ControlesTercero::colocar(CommandFiltarFecha, 4200, 120, 2000, ControlesTercero::kAltoCaja);

    msgDetalleCuenta = new FlexGridReport(this);
    msgDetalleCuenta->setObjectName(QStringLiteral("msgDetalleCuenta"));
    msgDetalleCuenta->setFiltro(false);
    ControlesTercero::colocar(msgDetalleCuenta, 240, 840, 11520, 6000);

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    QFont negrita = lblTotal->font();
    negrita.setBold(true);
    negrita.setPointSize(14);
    lblTotal->setFont(negrita);
    ControlesTercero::colocar(lblTotal, 240, 6960, 6000, 500);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    optEfectivo = new QRadioButton(QStringLiteral("Efectivo"), Frame3);
    optTarjeta = new QRadioButton(QStringLiteral("Tarjeta"), Frame3);
    // Cash is checked before the toggled handlers are connected, so the confirm button gets its
    // matching first caption by hand below.
    optEfectivo->setChecked(true);
    ControlesTercero::colocar(Frame3, 240, 7560, 3600, 1200);
    ControlesTercero::colocar(optEfectivo, 120, 120, 1600, 900);
    ControlesTercero::colocar(optTarjeta, 1800, 120, 1600, 900);
    Frame3->hide();
    Command6 = new QPushButton(QStringLiteral("Confirmar este pago en Efectivo"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    ControlesTercero::colocar(Command6, 4000, 7680, 3600, 900);
    Command6->hide();

    cmdImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdPagar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Pagar"), this);
    cmdPagar->setObjectName(QStringLiteral("cmdPagar"));
    cmdReiniciar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdReiniciar->setObjectName(QStringLiteral("cmdReiniciar"));
    ControlesTercero::colocar(cmdImprimir, 7200, 7560, 1400, 1200);
    ControlesTercero::colocar(cmdPagar, 8760, 7560, 1400, 1200);
    ControlesTercero::colocar(cmdReiniciar, 10320, 7560, 1400, 1200);

    connect(CommandFiltarFecha, &QPushButton::clicked, this, &FrmCProvee::CargarCuenta);
    connect(cmdImprimir, &BtnGeneral::Click, this, [this] { m_modelo.imprimirEstado(); });
    connect(cmdPagar, &BtnGeneral::Click, this, &FrmCProvee::empezarPago);
    connect(cmdReiniciar, &BtnGeneral::Click, this, &QWidget::close);
    connect(Command6, &QPushButton::clicked, this, &FrmCProvee::PagarCuenta);
    // Each change of choice fires toggled on both buttons. Going from cash to card sends false
    // here and true to the card handler, and only the one switched on may write the caption.
    connect(optEfectivo, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            Command6->setText(QStringLiteral("Confirmar este pago en Efectivo"));
    });
    connect(optTarjeta, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            Command6->setText(QStringLiteral("Confirmar este pago en Tarjeta"));
    });
    connect(msgDetalleCuenta, &FlexGridReport::SelectRow, this, &FrmCProvee::clicGrid);
}

// Loads the party with the day that stands in the date box. The title is set after the model has
// been filled, since the caption comes from it; CargarCuenta then applies the day and draws the
// rows. A database error is reported and the drawing still runs with what the model holds.
void FrmCProvee::abrir(int idTercero)
{
    try {
        m_modelo.abrir(idTercero, DTPickerFecha->date());
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("abrir"), objectName());
    }
    setWindowTitle(m_modelo.caption());
    CargarCuenta();
}

// Filters the model by the date box and rebuilds the grid from its rows. Called by abrir and by
// the filter button, so it must not depend on anything that only the first opening sets up, except
// the party in the model.
void FrmCProvee::CargarCuenta()
{
    try {
        m_modelo.filtrar(DTPickerFecha->date());
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("CargarCuenta"), objectName());
    }
    Recordset rs;
    // The order of these eight titles fixes the column numbers used by the widths below and by
    // clicGrid: idcomanda is 0 and the untitled print column is 7. Moving a column means changing
    // all three places.
    rs.abrir({QStringLiteral("idcomanda"), QStringLiteral("idempleado"), QStringLiteral("fecha"),
              QStringLiteral("concepto"), QStringLiteral("valor"), QStringLiteral("Supervisor"),
              QStringLiteral("Hora"), QString()});
    for (const auto& f : m_modelo.filas())
        rs.agregarFila({f.idComanda, m_modelo.idTercero(), f.fecha, f.concepto,
                        Utilidades::FormatoMoneda(f.valor), f.supervisor, f.hora, kImpresora});
    msgDetalleCuenta->CargarTabla(rs);
    // The two key columns get no width but stay in the grid, because clicGrid reads idcomanda from
    // the touched row. The visible ones add up to 7900 of the grid's 11520.
    const int anchos[] = {0, 0, 1000, 2000, 1500, 1800, 700, 900};
    for (int c = 0; c < 8; ++c)
        msgDetalleCuenta->setColWidth(c, anchos[c]);
    const CuentaTerceroModelo::Color color = m_modelo.color();
    if (color != CuentaTerceroModelo::Color::Ninguno) {
        lblTotal->setText(m_modelo.textoTotal());
        // Grid row 0 holds the titles, so the model's rows 0 to n-1 are grid rows 1 to n; with
        // three pending rows, 1, 2 and 3 are painted. The whole account has one colour, not each
        // row its own.
        for (int fila = 1; fila <= m_modelo.filas().size(); ++fila)
            msgDetalleCuenta->PintarFila(fila, color == CuentaTerceroModelo::Color::VerdeClaro ? kVerdeClaro
                                                                                               : kRojo);
    }
    // The permission is asked again at each load, so the buttons follow its current answer and not
    // the one at construction.
    const bool permitido = CuentaTerceroModelo::puedePagar();
    cmdImprimir->setEnabled(true);
    cmdReiniciar->setEnabled(permitido);
    cmdPagar->setEnabled(permitido);
    Command6->setEnabled(permitido);
}

// First step of a payment: swaps printing and paying for the confirm button. Nothing is written
// yet; that happens in PagarCuenta.
void FrmCProvee::empezarPago()
{
    // "Salir" stays: a payment begun and not wanted is left without confirming it.
    cmdImprimir->hide();
    cmdPagar->hide();
    // The choice between cash and card is offered only when there is an amount to settle. With a
    // total of 0 the confirm button appears alone and the means already checked is used.
    Frame3->setVisible(m_modelo.total() != 0.0);
    Command6->show();
    Command6->setFocus();
}

// Second step of a payment: settles the account in the model with the checked means, whose name is
// passed as text. After an error the message comes first, and then the window closes as it does
// after a payment.
void FrmCProvee::PagarCuenta()
{
    const QString especie = optTarjeta->isChecked() ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo");
    try {
        m_modelo.pagar(especie);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("PagarCuenta"), objectName());
    }
    Command6->hide();
    Frame3->hide();
    close();
}

// Prints the voucher of the touched row, but only for a touch on the last column. Row 0 is the
// title row, and a value below 1 means that no data row was touched.
void FrmCProvee::clicGrid()
{
    const int fila = msgDetalleCuenta->row();
    // Col gives the column as text, hence the comparison with a string. Column 7 is the untitled
    // one that carries the print text.
    if (fila < 1 || msgDetalleCuenta->Col() != QStringLiteral("7"))
        return;
    // The row is found by its key: the grid may have been sorted.
    const int idComanda = msgDetalleCuenta->TextMatrix(fila, QStringLiteral("idcomanda")).toInt();
    // The model expects a position in its own list, not a key. The search turns one into the
    // other: if the touched key stands third in filas, indice becomes 2. It stays -1 when no row
    // has the key.
    int indice = -1;
    for (int i = 0; i < m_modelo.filas().size(); ++i)
        if (m_modelo.filas()[i].idComanda == idComanda)
            indice = i;
    try {
        m_modelo.imprimirRecibo(indice);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("ImprimirRecibo"), objectName());
    }
}

// Starts at 1 to leave the title row alone. A grid of 6 rows gets 1, 3 and 5 painted; one with
// titles only gets none.
void FrmCProvee::PintarFilasAlternas(FlexGridReport* grid)
{
    for (int fila = 1; fila < grid->rows(); fila += 2)
        grid->PintarFila(fila, kVerdeClaro);
}
