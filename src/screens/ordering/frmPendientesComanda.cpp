/*
 * Fills a grid with pending lines and keeps it current while the window is active. Activation, the
 * timer and a handled touch all lead to CargarPendientes, which builds one of two layouts
 * according to ModoFuncionamiento. In the ordinary layout m_filas holds the rows in the order they
 * were added, so grid row n is m_filas[n - 1], and the touch handler depends on that pairing.
 * Messages can open in the middle of a load; m_cargando and m_perdidaPorAviso keep the focus
 * changes they cause from starting another one.
 */
#include "screens/ordering/frmPendientesComanda.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "screens/ordering/DialogosPedidoPantalla.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "users/clsUsuario.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace
{

// Columns of the list of pending lines.
enum Columna { Mesa, Cant, Producto, Tiempo, Id, Mesero, Color, Estado, Columnas };

// Drawing is held while a touch is handled and comes back on every way out.
class DibujoSuspendido
{
public:
    explicit DibujoSuspendido(FlexGrid& g) : m_grid(g) { m_grid.setRedraw(false); }
    ~DibujoSuspendido() { m_grid.setRedraw(true); }

private:
    FlexGrid& m_grid;
};

// A database failure ends here as a message and is not thrown on, so the window stays open and the
// next refresh can try again.
void avisarError(const DatabaseError& e)
{
    ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico, BotonesMensaje::Aceptar);
}

} // namespace

frmPendientesComanda::frmPendientesComanda(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPendientesComanda"));
    setWindowTitle(QStringLiteral("Lista de Pendientes"));
    EstiloTactil::iconoPrincipal(this);
    setFixedSize(Twips::tamano(10530, 8145));

    msgListaPendientes = new FlexGrid(this);
    msgListaPendientes->setObjectName(QStringLiteral("msgListaPendientes"));
    msgListaPendientes->setGeometry(Twips::rect(0, 0, 10215, 6855));
    // Hidden from the start: a loader shows the grid once it has something to list, so an empty
    // list or a failed read leaves the area blank.
    msgListaPendientes->hide();
    connect(msgListaPendientes, &FlexGrid::Click, this,
            [this] { msgListaPendientes_Click(msgListaPendientes->Row()); });

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    const QSize boton = Twips::tamano(2000, 900);
    // Measured from the bottom right corner, so the window's fixed size has to be set before this.
    cmdCerrar->setGeometry(width() - boton.width() - 10, height() - boton.height() - 10, boton.width(),
                           boton.height());
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    trmRefresca = new QTimer(this);
    trmRefresca->setObjectName(QStringLiteral("trmRefresca"));
    // Only the interval is set here; alActivarse starts the timer and alDesactivarse stops it.
    trmRefresca->setInterval(kIntervaloRefresco);
    connect(trmRefresca, &QTimer::timeout, this, &frmPendientesComanda::CargarPendientes);
}

void frmPendientesComanda::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Qt sends the same event for gaining and for losing activation, so isActiveWindow() has to
    // tell which of the two it was.
    if (e->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        alActivarse();
    else
        alDesactivarse();
}

void frmPendientesComanda::alActivarse()
{
    // The flag serves for one return only. After a message of the load is closed the list is not
    // read again at once, but the timer restarts, so the next read comes 9000 ms later.
    if (m_perdidaPorAviso)
        m_perdidaPorAviso = false;
    else
        CargarPendientes();
    trmRefresca->start();
}

void frmPendientesComanda::alDesactivarse()
{
    trmRefresca->stop();
    // A message of the refresh took the focus: closing it must not refresh (and warn) again at once.
    m_perdidaPorAviso = m_cargando;
}

void frmPendientesComanda::CargarPendientes()
{
    // A call that arrives while a load is still under way, for instance with one of its messages
    // open, is dropped.
    if (m_cargando)
        return;
    // Goes back to false on every way out, exceptions included; left at true, it would turn every
    // later load away.
    const QScopedValueRollback<bool> cargando(m_cargando, true);
    FlexGrid& g = *msgListaPendientes;
    // Rows, visibility and m_filas are reset before anything is read, so that after a failure no
    // old line stays on show or can be matched to a touch.
    g.setRows(1);
    g.hide();
    m_filas.clear();
    try {
        if (ModoFuncionamiento == 3)
            cargarAjustes();
        else
            cargarNormal();
    } catch (const DatabaseError& e) {
        avisarError(e);
    }
}

void frmPendientesComanda::cargarAjustes()
{
    const QList<PendientesComanda::Ajuste> ajustes = PendientesComanda::ajustesPendientes();
    if (ajustes.isEmpty())
        return;
    FlexGrid& g = *msgListaPendientes;
    g.setCols(5);
    modTabla::LimpiarGrid(g);
    g.setFillStyle(0);
    g.setRows(1);
    // Width 0 keeps the first and last columns out of sight while their text still travels in the
    // row.
    const QStringList titulos{"ID", "Producto", "Estilista", "Hora", "Codigo"};
    const int anchos[] = {0, 2500, 2500, 1500, 0};
    for (int c = 0; c < titulos.size(); ++c) {
        g.setTextMatrix(0, c, titulos[c]);
        g.setColWidth(c, anchos[c]);
    }
    // The fields are joined in the order of titulos; a new column has to be added at the same
    // place in both, in anchos and in the column count.
    for (const PendientesComanda::Ajuste& a : ajustes)
        g.AddItem(QStringList{QString::number(a.id), a.producto, a.estilista, a.hora, a.codigo}.join(
            QLatin1Char('\t')));
    modTabla::FormatoGrid(g, 8);
    g.show();
}

void frmPendientesComanda::cargarNormal()
{
    // The cast drops the fraction of a minute: 754.9 is passed as 754.
    const PendientesComanda::Lista lista =
        PendientesComanda::cargar(static_cast<int>(Utilidades::MinutosJornadaDbl()));
    FlexGrid& g = *msgListaPendientes;
    // Columnas stands last in the enum and so equals the number of columns, 8. The titles and
    // widths below need an entry for each, since the loop indexes both by it.
    g.setCols(Columnas);
    modTabla::LimpiarGrid(g);
    g.setFillStyle(0);
    g.setRows(1);
    const QStringList titulos{"Mesa", "Cant",  "         Producto", "Tiempo (min)", "", "Mesero",
                              "",     "Estado"};
    // The state column wider than 700 twips, so that "Procesando" is not cut; the product gives it room.
    const int anchos[] = {1500, 500, 3600, 700, 0, 2000, 500, 1100};
    for (int c = 0; c < Columnas; ++c) {
        g.setTextMatrix(0, c, titulos[c]);
        g.setColWidth(c, anchos[c]);
    }
    // Kept in the same order as the rows added below: grid row 1 is m_filas[0].
    m_filas = lista.filas;
    for (const PendientesComanda::Fila& f : m_filas) {
        g.AddItem(QStringList{f.mesa, NumeroTexto::escribirSimple(f.cantidad), f.producto,
                              QString::number(f.minutos), QString::number(f.id), f.nick, QString(),
                              f.estado.texto}
                      .join(QLatin1Char('\t')));
        // Rows() - 1 is the row just added. Its Color cell has no text and shows the state by its
        // background alone.
        g.setFondoCelda(g.Rows() - 1, Color, f.estado.color);
    }
    // These notices appear even when there is nothing pending, and while the grid is still hidden.
    // m_cargando is true here, which is how alDesactivarse knows that the focus went to one of
    // them.
    for (const QString& mesa : lista.inconsistentes)
        ModuleMsg::MensajeSimple(PendientesComanda::avisoInconsistente(mesa), NombreEstablecimiento,
                                 IconoMensaje::Ninguno, BotonesMensaje::Aceptar);
    if (!lista.hayPendientes)
        return;
    modTabla::FormatoGrid(g, 8);
    // No selection band: it would hide the state's colour of the row under it.
    g.setHighLight(0);
    g.show();
}

void frmPendientesComanda::msgListaPendientes_Click(int fila)
{
    FlexGrid& g = *msgListaPendientes;
    {
        // The inner block ends before the reload at the bottom, so drawing is on again by the time
        // the list is rebuilt.
        const DibujoSuspendido suspendido(g);
        // Touches on the header, outside the rows or on a grid without titles end here, without a
        // reload.
        if (fila < 1 || fila >= g.Rows() || g.TextMatrix(0, 0).isEmpty())
            return;
        // In mode 3 the row's own cells identify the adjustment. Otherwise the line comes from
        // m_filas, row 3 being m_filas[2], and a false from tocar is answered with the message
        // about another user.
        try {
            if (ModoFuncionamiento == 3) {
                const QString codigo =
                    g.TextMatrix(fila, modTabla::BuscarColumna(QStringLiteral("Codigo"), g));
                const QString id = g.TextMatrix(fila, modTabla::BuscarColumna(QStringLiteral("Id"), g));
                DialogosPedidoPantalla::crear(this)->ajusteFormulacion(codigo, id);
            } else if (fila - 1 < m_filas.size() &&
                       !PendientesComanda::tocar(m_filas[fila - 1], UsuarioActual.nick())) {
                ModuleMsg::MensajeSimple(QString::fromLatin1(PendientesComanda::kOtroUsuario),
                                         NombreEstablecimiento, IconoMensaje::Critico,
                                         BotonesMensaje::Aceptar);
            }
        } catch (const DatabaseError& e) {
            avisarError(e);
        }
    }
    // Read again after a refused or failed touch too, so that the grid shows the stored state and
    // not the one the user touched.
    CargarPendientes();
}
