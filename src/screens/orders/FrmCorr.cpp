/*
 * Lets a user look through pending order lines and delete some of them, on one of two panels that
 * are built once and chosen at each showing by the user's permission. On the grid panel, touches
 * only change m_marcas and the colours; the deletion waits for closeEvent. On the other panel
 * m_navegador holds the current line: a button moves it or deletes through it, and mostrarRegistro
 * then redraws labels and buttons. m_lineas, m_marcas and the grid rows run in parallel, grid row
 * n being index n - 1, so they have to be rebuilt together.
 */
#include "screens/orders/FrmCorr.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/AccionBD.h"
#include "foundation/db/Recordset.h"
#include "orders/DAO_Comandas.h"
#include "orders/EliminacionComandas.h"
#include "orders/ImpresionComandas.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/xcKeypad.h"
#include "users/clsUsuario.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace
{

const QColor kRojo(255, 0, 0);
constexpr int kAncho = 1000; // pixels
constexpr int kAlto = 700;

QString numero(double v)
{
    return NumeroTexto::escribirSimple(v);
}

// Accounts in the order the grid lists them: numbers as numbers, before names, names as text.
bool antesQue(const QString& a, const QString& b)
{
    bool na = false;
    bool nb = false;
    const double va = a.toDouble(&na);
    const double vb = b.toDouble(&nb);
    if (na && nb)
        return va < vb;
    // Exactly one of the two is a number here, and it goes first: the answer is true when that one
    // is a.
    if (na != nb)
        return na;
    return a < b;
}

QLabel* etiqueta(const QString& texto, const QRect& r, QWidget* padre, int puntos = 10, bool negrita = false)
{
    auto* l = new QLabel(texto, padre);
    l->setGeometry(r);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

// Without red, the colour is taken from the parent's palette and not from the label, whose own may
// still be red from the previous record. The label must therefore have a parent.
void pintar(QLabel* l, bool rojo)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, rojo ? kRojo : l->parentWidget()->palette().color(QPalette::ButtonText));
    l->setPalette(p);
}

} // namespace

FrmCorr::FrmCorr(QWidget* padre) : QDialog(padre)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("FrmCorr"));
    setWindowTitle(QStringLiteral("Situacion de Registros"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kAncho, kAlto);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Both panels are built whatever the permission, because it is read only when the window is
    // shown and may differ the next time. They cover the same area, and showEvent leaves one of
    // them visible.
    construirNavegador();
    construirGrilla();
}

void FrmCorr::construirGrilla()
{
    frmMaestro = new QWidget(this);
    frmMaestro->setObjectName(QStringLiteral("frmMaestro"));
    frmMaestro->setGeometry(0, 0, kAncho, kAlto);
    frmMaestro->setAutoFillBackground(true);
    msgListaPendientes = new FlexGrid(frmMaestro);
    msgListaPendientes->setObjectName(QStringLiteral("msgListaPendientes"));
    msgListaPendientes->setGeometry(10, 10, 800, 600);
    msgListaPedidos = new FlexGrid(frmMaestro);
    msgListaPedidos->setObjectName(QStringLiteral("msgListaPedidos"));
    msgListaPedidos->setGeometry(820, 10, 170, 600);
    msgListaPedidos->setCols(1);
    msgListaPedidos->setRows(1);
    // The header is the only row at this point; cargarPendientes fixes it once there are accounts
    // under it.
    msgListaPedidos->setFixedRows(0);
    msgListaPedidos->setFixedCols(0);
    // The lines and accounts are touched to mark them: rows a finger hits.
    for (FlexGrid* g : {msgListaPendientes, msgListaPedidos})
        g->setRowHeightMin(EstiloTactil::kFilaMinima * FlexGrid::kTwipsPorPixel);
    Label17 = etiqueta(QStringLiteral("Los Registros Marcados en Rojo Seran Eliminados al Salir"),
                       QRect(10, 620, 780, 70), frmMaestro, 18, true);
    Label17->setObjectName(QStringLiteral("Label17"));
    Label17->setAlignment(Qt::AlignCenter);
    Label17->setWordWrap(true);
    pintar(Label17, true);
    // Stays hidden until pulsarLinea shows it, at the first touch on a line.
    Label17->hide();
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), frmMaestro);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setGeometry(820, 620, 170, 70);
    // Leaves through close(), because closeEvent is where the marked lines are deleted.
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
    connect(msgListaPendientes, &FlexGrid::Click, this, [this] { pulsarLinea(msgListaPendientes->Row()); });
    connect(msgListaPedidos, &FlexGrid::Click, this, [this] { pulsarCuenta(msgListaPedidos->Row()); });
    // showEvent decides whether this panel appears.
    frmMaestro->hide();
}

void FrmCorr::construirNavegador()
{
    frmSupervisor = new QWidget(this);
    frmSupervisor->setObjectName(QStringLiteral("frmSupervisor"));
    frmSupervisor->setGeometry(0, 0, kAncho, kAlto);
    const QStringList titulos{"Producto", "Cantidad", "Mesa", "Mesero", "Hora Pedido", "Valor"};
    // One row every 50 pixels: k = 2 gives y = 130. The value labels go into m_datos in the order
    // of these titles, and mostrarRegistro fills them by index, so both lists must keep the same
    // order.
    for (int k = 0; k < titulos.size(); ++k) {
        etiqueta(titulos[k], QRect(40, 30 + k * 50, 200, 40), frmSupervisor, 8.25, true);
        QLabel* dato = etiqueta(QString(), QRect(250, 30 + k * 50, 700, 40), frmSupervisor, 12);
        dato->setObjectName(QStringLiteral("dato%1").arg(k));
        m_datos << dato;
    }
    Label13 = etiqueta(QString(), QRect(40, 340, 900, 35), frmSupervisor, 9.75);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label14 = etiqueta(QString(), QRect(40, 380, 900, 35), frmSupervisor, 9.75);
    Label14->setObjectName(QStringLiteral("Label14"));
    lblDespachado = etiqueta(QString(), QRect(40, 420, 900, 50), frmSupervisor, 18);
    lblDespachado->setObjectName(QStringLiteral("lblDespachado"));

    const QStringList flechas{"<<", "<", ">", ">>"};
    // The position in flechas sets the object name, Command1 to Command4, and the index used by
    // the connections below; reordering the arrows would give them the wrong moves.
    for (int k = 0; k < 4; ++k) {
        auto* b = new QPushButton(flechas[k], frmSupervisor);
        b->setObjectName(QStringLiteral("Command%1").arg(k + 1));
        b->setGeometry(40 + k * 110, 500, 100, 60);
        m_navegacion << b;
    }
    // Each arrow moves the navigator first and redraws afterwards, since mostrarRegistro shows
    // whatever line is current when it is called.
    connect(m_navegacion[0], &QPushButton::clicked, this, [this] { m_navegador.primero(); mostrarRegistro(); });
    connect(m_navegacion[1], &QPushButton::clicked, this, [this] { m_navegador.anterior(); mostrarRegistro(); });
    connect(m_navegacion[2], &QPushButton::clicked, this, [this] { m_navegador.siguiente(); mostrarRegistro(); });
    connect(m_navegacion[3], &QPushButton::clicked, this, [this] { m_navegador.ultimo(); mostrarRegistro(); });
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar"), frmSupervisor);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdEliminar->setGeometry(500, 500, 180, 60);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmCorr::pedirClave);
    Command6 = new QPushButton(QStringLiteral("Salir"), frmSupervisor);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setGeometry(800, 600, 180, 60);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);

    Label16 = etiqueta(QStringLiteral("Contraseña Mesero"), QRect(40, 600, 200, 40), frmSupervisor, 10, true);
    txtClaveAutorizacion = new QLineEdit(frmSupervisor);
    txtClaveAutorizacion->setObjectName(QStringLiteral("txtClaveAutorizacion"));
    txtClaveAutorizacion->setEchoMode(QLineEdit::Password);
    txtClaveAutorizacion->setGeometry(250, 595, 220, 50);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), frmSupervisor);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(500, 590, 180, 60);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmCorr::aceptar);
    // The key is typed on a keypad of its own beside the box: a touch screen has no keyboard, and a
    // key keeps its leading zeros, which a number box would drop.
    kpdClave = new xcKeypad(frmSupervisor);
    kpdClave->setObjectName(QStringLiteral("kpdClave"));
    // The larger of the keypad's own minimum and 240 pixels, taken separately for width and
    // height.
    const QSize teclado = xcKeypad::tamanoMinimo().expandedTo(QSize(240, 240));
    kpdClave->setFixedSize(teclado);
    // Keeps 20 pixels from the right edge and ends at y = 580, above the accept button's row. At
    // 240 x 240 the corner is at x = 740, y = 340.
    kpdClave->move(kAncho - teclado.width() - 20, 580 - teclado.height());
    // Digits arrive as a short and are appended as text; the other keys arrive as text. Clear
    // empties the box and Sign does the same as the accept button.
    connect(kpdClave, &xcKeypad::TeclaPulsada, this, [this](QVariant& tecla) {
        if (tecla.typeId() == QMetaType::Short)
            txtClaveAutorizacion->setText(txtClaveAutorizacion->text() + QString::number(tecla.toInt()));
        else if (tecla.toString() == QLatin1String("Clear"))
            txtClaveAutorizacion->clear();
        else if (tecla.toString() == QLatin1String("Sign"))
            aceptar();
    });
    // At seven characters the focus moves to the accept button, but nothing is sent until that
    // button or Sign is pressed.
    connect(txtClaveAutorizacion, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.size() == 7)
            cmdAceptar->setFocus();
    });
    // The key controls stay out of sight until pedirClave asks for the key.
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, txtClaveAutorizacion, cmdAceptar, kpdClave})
        w->hide();
}

void FrmCorr::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    m_cerrada = false; // the menu shows the same window again after it was closed
    // Read at each showing and not in the constructor, so the panel follows the user who is active
    // at that moment.
    m_grilla = UsuarioActual.FuncionActiva(QStringLiteral("Eliminar Comandas Despachadas"));
    frmMaestro->setVisible(m_grilla);
    frmSupervisor->setVisible(!m_grilla);
    // Either branch reads the lines anew. In the grid this also drops the marks of an earlier
    // showing.
    if (m_grilla) {
        cargarPendientes();
    } else {
        m_navegador.cargar();
        mostrarRegistro();
    }
}

void FrmCorr::cargarPendientes()
{
    m_lineas = DAO_Comandas().getPendientes(QString());
    // The sort comes before the marks and rows are made, because both take their positions from
    // m_lineas. Being stable, it leaves the lines of one account in the order they were read.
    std::stable_sort(m_lineas.begin(), m_lineas.end(),
                     [](const clsComandas& a, const clsComandas& b) { return antesQue(a.idmesa(), b.idmesa()); });
    // One mark per line, all cleared; marcar and closeEvent index this list by the position in
    // m_lineas.
    m_marcas = QList<bool>(m_lineas.size(), false);
    FlexGrid& g = *msgListaPendientes;
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(1);
    g.setCols(10);
    g.setFillStyle(0);
    // The last two columns have width 0: the line's id and its Negocio are in each row but are not
    // seen.
    const QStringList titulos{"Mesa", "Cant", "Producto", "Valor", "Mesero", "Hora", "Cocina", "Mesa", "Control", "Area"};
    // Wide enough for each header and an hour "14:32:05" to read whole at 1024 x 768.
    const int anchos[] = {700, 600, 2500, 1000, 1000, 1000, 800, 700, 0, 0};
    for (int c = 0; c < 10; ++c) {
        g.setTextMatrix(0, c, titulos[c]);
        g.setColWidth(c, anchos[c]);
    }
    // Added in the sorted order, which makes grid row n the line m_lineas[n - 1].
    for (const clsComandas& l : m_lineas)
        g.AddItem(QStringList{l.idmesa(), numero(l.cantidad()), l.NombreProducto(), numero(l.valor()), l.Mesero(),
                              l.Hora(), QString::number(l.Tdc()), QString::number(l.Tdm()),
                              QString::number(l.id()), l.Negocio()}
                      .join(QLatin1Char('\t')));
    modTabla::FormatoGrid(g, 8);
    // No selection band, which would cover the red of a marked row.
    g.setHighLight(0);

    FlexGrid& p = *msgListaPedidos;
    // An earlier load may have left the header fixed, so it is released before the grid is cut
    // back to that single row.
    p.setFixedRows(0);
    p.setRows(1);
    // The grid's width in twips less a margin of 100: 170 pixels at 15 twips each are 2550, which
    // leaves 2450.
    p.setColWidth(0, Twips::dePixeles(p.width()) - 100);
    p.setTextMatrix(0, 0, QStringLiteral("Pedidos"));
    for (const clsMesa& m : DAO_Comandas().getMesasPendientes())
        p.AddItem(m.nombre());
    // The header is fixed only when at least one account follows it.
    if (p.Rows() > 1)
        p.setFixedRows(1);
    p.setHighLight(0);
}

void FrmCorr::marcar(int fila, bool marca)
{
    // Row 0 is the header and has no mark; valid rows run from 1 to the number of lines.
    if (fila < 1 || fila > m_marcas.size())
        return;
    // closeEvent goes by this list and the user by the colour, so the two change together here. An
    // invalid QColor takes the red away.
    m_marcas[fila - 1] = marca;
    modTabla::ColorearFila(*msgListaPendientes, marca ? kRojo : QColor(), fila);
}

void FrmCorr::pulsarLinea(int fila)
{
    // Checked here as well as in marcar, because the mark is read below before marcar gets to make
    // its own check.
    if (fila < 1 || fila > m_marcas.size())
        return;
    Label17->show();
    marcar(fila, !m_marcas[fila - 1]);
}

void FrmCorr::pulsarCuenta(int fila)
{
    if (fila < 1 || fila >= msgListaPedidos->Rows())
        return;
    // The cell colour calls act on the current cell, so row and column have to be set before them.
    msgListaPedidos->setRow(fila);
    msgListaPedidos->setCol(0);
    // An account has no mark stored for it; its cell colour is the only record. No valid colour
    // means unmarked, so this touch marks, and the next one clears.
    const bool marcar_ = !msgListaPedidos->CellBackColor().isValid();
    msgListaPedidos->setCellBackColor(marcar_ ? kRojo : QColor());
    const QString cuenta = msgListaPedidos->TextMatrix(fila, 0);
    // The account's new state is given to each of its lines whatever they had before: a line
    // marked by itself stays marked on the first touch and loses its mark on the second. Lines are
    // matched by the exact account text.
    for (int i = 0; i < m_lineas.size(); ++i)
        if (m_lineas[i].idmesa() == cuenta)
            marcar(i + 1, marcar_);
}

void FrmCorr::closeEvent(QCloseEvent* e)
{
    // The flag is raised before the deletion starts, so a further close event cannot run it twice;
    // showEvent lowers it for the next showing. The one-line panel deletes nothing on closing.
    if (!m_cerrada && m_grilla) {
        m_cerrada = true;
        QList<EliminacionComandas::LineaMarcada> marcadas;
        for (int i = 0; i < m_lineas.size(); ++i)
            if (m_marcas[i])
                marcadas << EliminacionComandas::LineaMarcada{m_lineas[i].id(), m_lineas[i].idmesa()};
        // The lines go in one transaction: when the store refuses any of them every line stays,
        // told, and the screen still closes.
        AccionBD::ejecutar(QStringLiteral("completar la eliminación de las líneas marcadas"),
                           [&] { EliminacionComandas::EliminarMarcadas(marcadas); });
    }
    QDialog::closeEvent(e);
}

void FrmCorr::mostrarRegistro()
{
    const NavegadorPendientes::Linea* l = m_navegador.actual();
    // Enabled first and switched off again below when there is no line or just one. This also
    // brings the arrows back after pedirClave disabled them.
    habilitarNavegacion(true);
    // With no current line the panel is emptied and its arrows and delete button are disabled, so
    // nothing can be asked of a line that is not there.
    if (!l) {
        for (QLabel* d : m_datos)
            d->clear();
        Label13->clear();
        Label14->clear();
        lblDespachado->clear();
        habilitarNavegacion(false);
        cmdEliminar->setEnabled(false);
        return;
    }
    // The quantity is shown with its sign reversed: a held -2 reads as 2. The six texts follow the
    // order of m_datos.
    const QStringList textos{l->producto, numero(-l->cantidad), l->idMesa, l->mesero, l->hora,
                             NumeroTexto::escribir(l->valor, 0, true)};
    for (int k = 0; k < textos.size(); ++k)
        m_datos[k]->setText(textos[k]);
    const NavegadorPendientes::Estado e = NavegadorPendientes::estado(*l);
    Label13->setText(e.cocina);
    pintar(Label13, e.cocinaRoja);
    Label14->setText(e.mesa);
    pintar(Label14, e.mesaRoja);
    lblDespachado->setText(e.despachado ? QStringLiteral("DESPACHADO") : QStringLiteral("NO DESPACHADO"));
    pintar(lblDespachado, e.despachado);
    // A dispatched line can be looked at on this panel but not deleted from it.
    cmdEliminar->setEnabled(!e.despachado);
    if (m_navegador.cantidad() == 1)
        habilitarNavegacion(false);
}

void FrmCorr::habilitarNavegacion(bool si)
{
    for (QPushButton* b : m_navegacion)
        b->setEnabled(si);
}

void FrmCorr::pedirClave()
{
    // eliminar receives the key and no line, so it depends on where the navigator stands. Locking
    // the arrows keeps the user on the chosen line while the key is typed.
    habilitarNavegacion(false);
    cmdEliminar->setEnabled(false);
    Label16->show();
    txtClaveAutorizacion->show();
    cmdAceptar->show();
    kpdClave->show();
    // The keypad lies over the right end of the state labels and has to be on top to be touched.
    kpdClave->raise();
    txtClaveAutorizacion->setFocus();
}

void FrmCorr::aceptar()
{
    // The box is emptied only after a deletion; a key that was not accepted stays there to be
    // corrected.
    if (m_navegador.eliminar(txtClaveAutorizacion->text()))
        txtClaveAutorizacion->clear();
    // Whatever the key did, the list is read again: another station may have changed it meanwhile,
    // and an emptied list says so again.
    m_navegador.cargar();
    // The redraw also enables the arrows and the delete button again, as far as the line now
    // current allows.
    mostrarRegistro();
}

void FrmCorr::avisaborrado(const Recordset& rs)
{
    // Without a print destination there is no voucher and no error. The recordset must already
    // stand on the line to print and carry the six columns named here.
    if (ImpresionComandas* impresion = ImpresionComandas::destino())
        impresion->valeAnulacion(rs.numero(QStringLiteral("Cantidad")), rs.texto(QStringLiteral("NombreProducto")),
                                 rs.texto(QStringLiteral("idMesa")), rs.texto(QStringLiteral("Mesero")),
                                 rs.texto(QStringLiteral("Hora")), rs.texto(QStringLiteral("Negocio")));
}
