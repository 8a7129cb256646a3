// How FrmPedido chooses the account: the table map, the counter and delivery lists, the counter
// buttons of code entry, and the moves to another table.
#include "screens/ordering/FrmPedido.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/AccionBD.h"
#include "ordering/SeleccionCuenta.h"
#include "orders/DAO_Comandas.h"
#include "screens/ordering/GridPedido.h"
#include "screens/ordering/MapaMesas.h"
#include "screens/ordering/PanelCodigos.h"
#include "screens/ordering/PanelProductos.h"
#include "screens/ordering/ctlPosPago.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/dlgInputBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTabWidget>

namespace
{
QIcon imagenMesaOcupada()
{
    static const QIcon icono = [] {
        QPixmap p(32, 32);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(60, 60, 60), 2));
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(3, 3, 26, 26));
        g.drawEllipse(QRectF(10, 10, 12, 12));
        return QIcon(p);
    }();
    return icono;
}

void pintar(QAbstractButton* b, const QColor& color, bool ocupada)
{
    b->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #404040; }")
            .arg(color.name()));
    b->setIcon(ocupada ? imagenMesaOcupada() : QIcon());
    b->setProperty("colorMesa", color);
}
} // namespace

void FrmPedido::MostrarMapaMesas(int zona)
{
    topMenu(ModoMesas);
    // The map is on view before the tables are read: a failed read leaves the tables to touch,
    // never the view of an account no longer loaded (a payment panel still asking for it).
    m_tabMapa->setCurrentIndex(0);
    mostrarVista(m_tabMapa);
    if (ComandaMesaVariable)
        m_mapa->cargar();
    pintarMesas();
    SeleccionarZona(zona);
    CargarGridMostrador();
}

void FrmPedido::pintarMesas()
{
    ModuleMesas::ControlesMapa& c = m_mapa->controles();
    if (c.mesas.size() <= 1 && !ComandaMesaVariable)
        m_mapa->cargar();
    QStringList captions;
    for (QAbstractButton* b : c.mesas)
        captions << (b ? b->text() : QString());
    const auto estados = SeleccionCuenta::estadosMesas(captions, DAO_Comandas().getMesasPendientes());
    for (int i = 0; i < c.mesas.size(); ++i) {
        QAbstractButton* b = c.mesas[i];
        if (!b)
            continue;
        pintar(b, SeleccionCuenta::color(estados[i]), estados[i] != SeleccionCuenta::EstadoMesa::Libre);
        b->installEventFilter(this);
    }
}

void FrmPedido::SeleccionarZona(int zona)
{
    if (!ComandaMesaVariable)
        m_mapa->mostrarZona(zona);
}

void FrmPedido::CargarGridMostrador()
{
    const QList<LineaComanda> cuentas = DAO_Comandas().getCuentasMostrador();
    if (cuentas.isEmpty() || cuentas[0].Mesa.trimmed() == QLatin1String("0") ||
        cuentas[0].Mesa.trimmed().isEmpty()) {
        m_mostrador->hide();
        return;
    }
    FlexGrid& g = *m_mostrador;
    g.setRows(1);
    g.setCols(2);
    g.setTextMatrix(0, 0, QStringLiteral("Hora"));
    g.setTextMatrix(0, 1, QStringLiteral("Mostrador"));
    for (const LineaComanda& c : cuentas) {
        const int fila = g.Rows();
        g.setRows(fila + 1);
        g.setTextMatrix(fila, 0, c.Hora);
        g.setTextMatrix(fila, 1, c.Mesa.trimmed());
    }
    g.setColAlignment(0, 4);
    g.setColAlignment(1, 4);
    modTabla::FormatoGrid(g, 8);
    g.setFixedRows(0);
    g.setFixedCols(0);
    QFont f = g.font();
    f.setPointSize(14);
    g.setFont(f);
    g.setColWidth(0, 1600);
    g.setColWidth(1, 1600);
    const int alto = g.Rows() > 1 ? g.RowHeight(1) * (g.Rows() - 1) + g.RowHeight(0) : g.RowHeight(0);
    QWidget* hoja = m_mostrador->parentWidget();
    const int anchoPx = Twips::aPixeles(3200);
    const int altoPx = std::min(Twips::aPixeles(alto + 60), std::max(40, hoja->height() / 2));
    g.setFixedSize(anchoPx, altoPx);
    g.move(std::max(0, hoja->width() - anchoPx - 8),
           std::max(0, hoja->height() - altoPx - Twips::aPixeles(200)));
    g.show();
    g.raise();
}

void FrmPedido::CargarListaDomicilios()
{
    const QList<LineaComanda> cuentas = DAO_Comandas().getCuentasDomicilio();
    FlexGrid& g = *m_domicilios;
    modTabla::LimpiarGrid(g);
    g.setRows(1);
    g.setCols(4);
    g.setTextMatrix(0, 0, QStringLiteral("id"));
    g.setTextMatrix(0, 1, QStringLiteral("Domicilio"));
    g.setTextMatrix(0, 2, QStringLiteral("Proceso\r\n(Min)"));
    g.setTextMatrix(0, 3, QStringLiteral("Salida"));
    g.setColWidth(0, 0);
    if (!cuentas.isEmpty() && cuentas[0].Mesa.trimmed().toInt() > 0) {
        for (const LineaComanda& c : cuentas) {
            const int fila = g.Rows();
            g.setRows(fila + 1);
            const QString numero = c.Mesa.trimmed();
            g.setTextMatrix(fila, 0, numero);
            g.setTextMatrix(fila, 1, QStringLiteral("Domicilio ") + numero);
            g.setTextMatrix(fila, 2, QString::number(std::abs(c.MinutoPedido)));
            g.setTextMatrix(fila, 3, QString::number(std::abs(c.MinutosDespacho)));
            modTabla::ColorearFila(g, c.MinutosDespacho > 0 ? QColor(255, 128, 128) : QColor(Qt::white),
                                   fila);
        }
    }
    modTabla::FormatoGrid(g, 8);
    // With no delivery out the list is its titles alone, which the common format leaves as they
    // are: the two-line title is given its height and its wrap all the same, so it reads whole.
    if (g.Rows() == 1) {
        g.setWordWrap(true);
        g.setRowHeight(0, 800);
    }
    g.setColWidth(0, 0);
}

void FrmPedido::MostrarModoMostrador()
{
    m_pedido.setMesa(QStringLiteral("MOSTRADOR"));
    m_lblMesa->setText(QStringLiteral("MOSTRADOR"));
    topMenu(ModoMostrador);
    mostrarVista(m_codigos);
    m_panelCodigos->Preparar();
    const QList<LineaComanda> cuentas = DAO_Comandas().getCuentasMostrador();
    const QString primero = cuentas.isEmpty() ? QString() : cuentas[0].Mesa.trimmed();
    if (primero.isEmpty() || primero == QLatin1String("0")) {
        m_cuentasMostrador->hide();
    } else {
        const int n = static_cast<int>(cuentas.size());
        m_cuentasMostrador->setColumnas(4);
        m_cuentasMostrador->setFilas((n + 3) / 4);
        m_cuentasMostrador->setNumeroElementos(n);
        m_cuentasMostrador->Distribuir();
        for (int i = 0; i < n; ++i)
            m_cuentasMostrador->setCaption(i, QStringLiteral("Mostrador ") + cuentas[i].Mesa.trimmed());
        m_cuentasMostrador->show();
    }
    m_panelCodigos->Preparar();
}

QString FrmPedido::nombreMesaVariable()
{
    return dlgInputBox::InputBox(QStringLiteral("Nombre de la mesa"), NombreEstablecimiento).trimmed();
}

void FrmPedido::pulsarZona(int indice)
{
    if (ComandaMesaVariable) {
        const QString nombre = nombreMesaVariable();
        if (nombre.isEmpty())
            return; // no name, no account
        m_pedido.setMesa(nombre);
        OpcionTopMenu(QStringLiteral("Cargar Productos"));
        m_lblMesa->setText(Utilidades::EtiquetaNombreMesa(nombre));
        return;
    }
    SeleccionarZona(indice);
}

void FrmPedido::pulsarMesa(int indice)
{
    const auto& mesas = m_mapa->controles().mesas;
    if (indice < 0 || indice >= mesas.size() || !mesas[indice])
        return;
    QString destino = mesas[indice]->text();
    if (destino.isEmpty() && ComandaMesaVariable) {
        destino = nombreMesaVariable();
        if (destino.isEmpty())
            return;
    }
    // The table already loaded, pressed again on the map, opens product entry for it.
    const bool otraVez = ModoPedido() == ModoMesas && !MesaActual().isEmpty() && destino == MesaActual();
    if (ModoPedido() == ModoTrasladoMesa && !MesaActual().isEmpty()) {
        // The move ends with this touch whatever comes of it: a refused or failed one was told and
        // changed nothing, and the table itself touched again moves nothing. The map is then ready
        // for a new choice, not armed for another move.
        const bool trasladada = destino != MesaActual() && trasladarMesa(destino);
        Reinicio();
        if (!trasladada)
            return;
    } else if (ModoPedido() == ModoTrasladoProductos && !m_pedido.LineasTraslado().isEmpty() &&
               m_pedido.LineasTraslado().first().idComanda > 0) {
        // The lines move in one transaction: a failure leaves every one where it was, told, and the
        // map shows the accounts as stored.
        const bool hecho = AccionBD::ejecutar(QStringLiteral("completar el traslado de los productos"), [&] {
            SeleccionCuenta::trasladarLineas(
                m_pedido.LineasTraslado(), destino, [](const QString& mensaje, const QString& titulo) {
                    return dlgInputBox::InputBox(mensaje, titulo, QStringLiteral("1"));
                });
        });
        Reinicio();
        if (!hecho)
            return;
    } else if (otraVez) {
        m_pedido.setModo(ModoProductos);
        m_productos->MostrarProductos(m_entrada.Categorias());
        return;
    } else if (destino != MesaActual() && !resolverLineasNuevas()) {
        return;
    }
    m_pedido.setMesa(destino);
    m_indiceMesa = indice;
    m_pedido.Vaciar();
    m_grid->ConfigurarGridPedido();
    CargarCuentaMesa();
    pintarMesas();
    // A free table has nothing to show beside the map: the touch that chose it opens its order, as
    // the one on an open table shows its lines. A move goes on choosing on the map.
    if (ModoPedido() == ModoMesas && m_pedido.cantidadLineas() == 0) {
        m_pedido.setModo(ModoProductos);
        m_productos->MostrarProductos(m_entrada.Categorias());
    }
}

bool FrmPedido::trasladarMesa(const QString& destino)
{
    bool trasladada = false;
    AccionBD::ejecutar(QStringLiteral("trasladar la mesa %1 a la mesa %2").arg(MesaActual(), destino),
                       [&] { trasladada = DAO_Comandas().TransladarMesa(MesaActual(), destino); });
    // The account keeps its kitchen notice on the table it moved to.
    if (trasladada && MesaActual() == m_mesaAviso)
        m_mesaAviso = destino;
    return trasladada;
}

void FrmPedido::trasladarMesaA(int indice)
{
    const auto& mesas = m_mapa->controles().mesas;
    if (indice < 0 || indice >= mesas.size() || !mesas[indice])
        return;
    if (MesaActual().isEmpty() || m_pedido.totales().valorCuenta <= 0.0)
        return;
    QString destino = mesas[indice]->text();
    if (destino.isEmpty() && ComandaMesaVariable) {
        destino = nombreMesaVariable();
        if (destino.isEmpty())
            return;
    }
    if (destino == MesaActual())
        return;
    if (!trasladarMesa(destino))
        return;
    Reinicio();
    m_pedido.setMesa(destino);
    m_indiceMesa = indice;
    m_grid->ConfigurarGridPedido();
    CargarCuentaMesa();
    pintarMesas();
}

void FrmPedido::pulsarMostrador(int fila)
{
    if (fila <= 0 || fila >= m_mostrador->Rows())
        return;
    m_mostrador->setCol(1);
    const QString cuenta = SeleccionCuenta::cuentaMostrador(m_mostrador->TextMatrix(fila, 1));
    if (cuenta.isEmpty())
        return;
    m_pedido.setMesa(cuenta);
    m_pedido.Vaciar();
    CargarCuentaMesa();
}

void FrmPedido::pulsarDomicilio(int fila)
{
    if (fila <= 0 || fila >= m_domicilios->Rows())
        return;
    const QString cuenta = SeleccionCuenta::cuentaDomicilio(m_domicilios->TextMatrix(fila, 0));
    if (cuenta.isEmpty())
        return;
    m_pedido.setMesa(cuenta);
    m_pedido.Vaciar();
    CargarCuentaMesa();
}

void FrmPedido::pulsarCuentaMostrador(int indice)
{
    const QString cuenta = SeleccionCuenta::cuentaDeBotonMostrador(m_cuentasMostrador->Caption(indice));
    if (cuenta.isEmpty())
        return;
    m_pedido.setMesa(cuenta);
    m_pedido.Vaciar();
    CargarCuentaMesa();
}

bool FrmPedido::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        const int i =
            static_cast<int>(m_mapa->controles().mesas.indexOf(qobject_cast<QAbstractButton*>(objeto)));
        if (i >= 0) {
            trasladarMesaA(i);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}
