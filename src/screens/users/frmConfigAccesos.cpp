/*
 * Edits access profiles: a grid lists functions under headings, each marked as enabled or not for
 * the profile on screen. The state lives in m_modelo, and the grid and combo are only copies of
 * it. Every action therefore changes the model first and then refreshes what it affects:
 * pintarMarcas for a click, CargarFunciones for a loaded profile, and CargarAccesos as well after
 * saving or creating one. Grid row i + 1 always stands for model row i, and that match must be
 * kept.
 */
#include "screens/users/frmConfigAccesos.h"

#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/dlgInputBox.h"

#include <QComboBox>
#include <QLabel>

namespace
{

// The controls have fixed positions worked out from these two sizes, so changing either moves the
// buttons and resizes the grid.
constexpr int kAncho = 540;
constexpr int kAlto = 680; // inside what a maximised window gets at 1024x768

// These serve both as column titles and as the keys given to BuscarColumna, so the two uses cannot
// drift apart.
const QString kId = QStringLiteral("Id");
const QString kEntidad = QStringLiteral("Entidad");
const QString kFuncion = QStringLiteral("Funcion");
const QString kHabilitado = QStringLiteral("Habilitado");

// Builds a coloured square with its text and returns the text label, so the caller can name it;
// the square takes the name passed in.
QLabel* leyenda(QWidget* padre, const QColor& color, const char* nombre, const QString& texto, int x, int y)
{
    auto* cuadro = new QLabel(padre);
    cuadro->setObjectName(QString::fromLatin1(nombre));
    // The offset of 4 centres the square of 22 on the label's height of 30, with 4 left above and
    // below.
    cuadro->setGeometry(x, y + 4, 22, 22);
    cuadro->setAutoFillBackground(true);
    cuadro->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #606060;").arg(color.name()));
    auto* l = new QLabel(texto, padre);
    l->setGeometry(x + 30, y, 130, 30);
    return l;
}

} // namespace

frmConfigAccesos::frmConfigAccesos(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmConfigAccesos"));
    setWindowTitle(QStringLiteral("Configuracion de Accesos"));
    EstiloTactil::iconoPrincipal(this);
    resize(kAncho, kAlto);
    // The order matters: the controls must exist and the model must be loaded before the two calls
    // below copy it to the screen.
    construir();
    m_modelo.CargarFunciones(QString());
    CargarFunciones();
    CargarAccesos();
}

void frmConfigAccesos::construir()
{
    auto* lblAcceso = new QLabel(QStringLiteral("Acceso"), this);
    lblAcceso->setObjectName(QStringLiteral("lblGeneral0"));
    lblAcceso->setGeometry(10, 18, 70, 34);
    cmbAccesos = new QComboBox(this);
    cmbAccesos->setObjectName(QStringLiteral("cmbAccesos"));
    cmbAccesos->setGeometry(80, 18, 300, 40);
    cmdCargar = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Cargar Acceso"), this);
    cmdCargar->setObjectName(QStringLiteral("cmdCargar"));
    cmdCargar->move(kAncho - 10 - cmdCargar->width(), 8);

    leyenda(this, frmConfigAccesosModelo::colorSi(), "shpHabilitado0", QStringLiteral("Habilitado"), 80, 70)
        ->setObjectName(QStringLiteral("lblGeneral1"));
    leyenda(this, frmConfigAccesosModelo::colorNo(), "shpHabilitado1", QStringLiteral("No Habilitado"), 250, 70)
        ->setObjectName(QStringLiteral("lblGeneral2"));

    msgFunciones = new FlexGrid(this);
    msgFunciones->setObjectName(QStringLiteral("msgFunciones"));
    // Leaves 110 above for the combo and the colour key and 80 below for the buttons, which gives
    // a grid of 520 by 490.
    msgFunciones->setGeometry(10, 110, kAncho - 20, kAlto - 110 - 80);

    cmdModificar = new BtnGeneral(BtnGeneral::Modificar, QStringLiteral("Modificar"), this);
    cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    cmdGuardar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Crear Nuevo"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdEliminar = new BtnGeneral(BtnGeneral::Eliminar, QStringLiteral("Eliminar"), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    // Places the buttons from right to left, with Cerrar at the edge. If each were 100 wide,
    // Cerrar would start at 430 and Eliminar at 320, with gaps of 10.
    int izquierda = kAncho - 10;
    for (BtnGeneral* b : {cmdCerrar, cmdEliminar, cmdGuardar, cmdModificar}) {
        izquierda -= b->width();
        b->move(izquierda, kAlto - 10 - b->height());
        izquierda -= 10;
    }

    connect(cmdCargar, &BtnGeneral::Click, this, &frmConfigAccesos::cmdCargar_Click);
    connect(msgFunciones, &FlexGrid::Click, this, &frmConfigAccesos::msgFunciones_Click);
    connect(cmdModificar, &BtnGeneral::Click, this, &frmConfigAccesos::cmdModificar_Click);
    connect(cmdGuardar, &BtnGeneral::Click, this, &frmConfigAccesos::cmdGuardar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

void frmConfigAccesos::CargarFunciones()
{
    FlexGrid& g = *msgFunciones;
    // Drawing stays off until the end of the method; a return added in between would have to turn
    // it on again.
    g.setRedraw(false);
    // Shrinks to the title row before growing again, so the rows of the previous load are dropped
    // instead of reused.
    g.setRows(1);
    g.setCols(4);
    g.setTextMatrix(0, 0, kId);
    g.setTextMatrix(0, 1, kEntidad);
    g.setTextMatrix(0, 2, kFuncion);
    g.setTextMatrix(0, 3, kHabilitado);
    const QList<frmConfigAccesosModelo::Fila>& filas = m_modelo.filas();
    g.setRows(filas.size() + 1);
    // Found by its title, so the titles have to be written before this search.
    const int colFuncion = modTabla::BuscarColumna(kFuncion, g);
    for (int i = 0; i < filas.size(); ++i) {
        const frmConfigAccesosModelo::Fila& f = filas[i];
        const int fila = i + 1;
        g.setTextMatrix(fila, 0, QString::number(f.id));
        g.setTextMatrix(fila, 1, f.entidad);
        g.setTextMatrix(fila, 2, f.funcion);
        // Headings stand out in bold at size 12; they get no mark or colour, since pintarMarcas
        // skips them.
        if (f.encabezado()) {
            g.setNegritaCelda(fila, colFuncion, true);
            g.setFuenteCelda(fila, colFuncion, QStringLiteral("Arial"), 12);
            g.setRowHeight(fila, 300);
        }
    }
    pintarMarcas();
    modTabla::AjustarColumnas(g);
    modTabla::FormatoGrid(g, 8);
    // Id and Entidad stay in the grid with width 0. The widths are set after AjustarColumnas,
    // which would otherwise have the last word on them.
    g.setColWidth(0, 0);
    g.setColWidth(modTabla::BuscarColumna(kEntidad, g), 0);
    g.setColWidth(colFuncion, 5800);
    g.setRedraw(true);
}

void frmConfigAccesos::pintarMarcas()
{
    FlexGrid& g = *msgFunciones;
    const int colHabilitado = modTabla::BuscarColumna(kHabilitado, g);
    const QList<frmConfigAccesosModelo::Fila>& filas = m_modelo.filas();
    // The second condition stops at the grid's last row, in case the model holds more rows than
    // the grid.
    for (int i = 0; i < filas.size() && i + 1 < g.Rows(); ++i) {
        const frmConfigAccesosModelo::Fila& f = filas[i];
        if (f.encabezado())
            continue;
        g.setTextMatrix(i + 1, colHabilitado, f.habilitado);
        // Only the exact text "Si" gets the enabled colour; any other value is painted as not
        // enabled.
        const QColor color = f.habilitado == QLatin1String("Si") ? frmConfigAccesosModelo::colorSi()
                                                                  : frmConfigAccesosModelo::colorNo();
        for (int c = 0; c < g.Cols(); ++c)
            g.setFondoCelda(i + 1, c, color);
    }
}

void frmConfigAccesos::CargarAccesos()
{
    cmbAccesos->clear();
    cmbAccesos->addItems(m_modelo.perfiles());
    // The profile on screen, when there is one; else nothing chosen.
    const int actual = m_modelo.perfilActual().isEmpty() ? -1 : cmbAccesos->findText(m_modelo.perfilActual(), Qt::MatchFixedString);
    // findText ignores letter case here and returns -1 for a name that is not in the list, so an
    // unknown profile also leaves the combo unselected.
    cmbAccesos->setCurrentIndex(actual);
    cmbAccesos->setPlaceholderText(frmConfigAccesosModelo::textoSinSeleccion());
}

void frmConfigAccesos::cmdCargar_Click()
{
    // With nothing chosen there is no name to load, and the grid keeps what it shows.
    if (cmbAccesos->currentIndex() < 0)
        return;
    m_modelo.cargarAcceso(cmbAccesos->currentText());
    CargarFunciones();
}

void frmConfigAccesos::msgFunciones_Click()
{
    const int fila = msgFunciones->Row();
    // Row 0 holds the titles and is not a function.
    if (fila <= 0)
        return;
    // The model receives the grid's row number, which starts at 1, and not the index into filas().
    m_modelo.clic(fila);
    // Repaints the marks of all the functions from the model without rebuilding rows, widths or
    // fonts.
    pintarMarcas();
}

void frmConfigAccesos::cmdModificar_Click()
{
    // Saves before both reloads, so the grid and the list of profiles show the model's state after
    // saving.
    m_modelo.GuardarAcceso();
    CargarFunciones();
    CargarAccesos();
}

void frmConfigAccesos::cmdGuardar_Click()
{
    const QString nombre = dlgInputBox::InputBox(QStringLiteral("Nombre del nuevo acceso"), QString());
    // A blank name ends here without creating anything. Trimming serves only this test; the model
    // receives the text as typed.
    if (nombre.trimmed().isEmpty())
        return;
    // The screen is refreshed only if the model reports that the profile was created; otherwise
    // the grid and the combo stay as they were.
    if (m_modelo.crearNuevo(nombre)) {
        CargarFunciones();
        CargarAccesos();
    }
}
