/*
 * Lists stock balances or the month's shortages in one grid, and prints, exports, sorts or
 * converts what was listed. The balance queries all end in CargarSaldos, which differs only by its
 * limit and market arguments; shortages go through ListarFaltantes. Both loaders first drop the
 * kept balances and the table flag, and only a complete balance load sets them again, so a print
 * needs a successful query before it. The mode text says which query was asked for last and
 * decides whether a double click settles a shortage, while the view and limit tell the printing
 * how to rebuild the lines.
 */
#include "screens/inventory/FrmVerInvt.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Conversion.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "printing/ErrorImpresion.h"
#include "printing/imprimir.h"
#include "screens/inventory/DialogKardex.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/LibroRejilla.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorArchivo.h"
#include "ui/touch/dlgInputBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include <cmath>

namespace
{

// This text is both shown as the prompt and compared to detect that nothing was chosen, so the two
// uses must share the constant.
const QString kSeleccione = QStringLiteral("Seleccione uno");
const QString kElijaLista = QStringLiteral("Seleccione un Tipo de Inventario");

// Layout distances here are written in twips; bare figures such as 44, 24 or 100 in the geometry
// code are already pixels.
int px(double twips)
{
    return Twips::aPixeles(twips);
}

} // namespace

// The controls must exist before IniciarPantalla, which fills the combo and clears the grid.
FrmVerInvt::FrmVerInvt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmVerInvt"));
    setWindowTitle(QStringLiteral("Consulta de Inventario"));
    construir();
    IniciarPantalla();
}

void FrmVerInvt::construir()
{
    LabelCTipo = new QLabel(QStringLiteral("Tipo Inventario"), this);
    LabelCTipo->setObjectName(QStringLiteral("LabelCTipo"));
    LabelCTipo->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    cboTipo = new QComboBox(this);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // Being editable lets the combo show a prompt that is not one of its items. NoInsert keeps
    // typed text out of the list, where it would shift the positions listaElegida relies on.
    cboTipo->setEditable(true);
    cboTipo->setInsertPolicy(QComboBox::NoInsert);
    cboTipo->setMinimumHeight(44);
    cboTipo->setFont(QFont(QStringLiteral("Arial"), 11));

    ButtonFiltro = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ver saldos"), this);
    ButtonFiltro->setObjectName(QStringLiteral("ButtonFiltro"));
    ButtonAgotados = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Agotados"), this);
    ButtonAgotados->setObjectName(QStringLiteral("ButtonAgotados"));
    ButtonMercado = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Lista mercado"), this);
    ButtonMercado->setObjectName(QStringLiteral("ButtonMercado"));
    btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));

    grid = new FlexGridReport(this);
    grid->setObjectName(QStringLiteral("FlexGridReport"));
    grid->setFiltro(true);
    pgrCarga = new QProgressBar(this);
    pgrCarga->setObjectName(QStringLiteral("pgrCarga"));
    pgrCarga->hide();

    connect(ButtonFiltro, &BtnGeneral::Click, this, &FrmVerInvt::verSaldos);
    connect(ButtonAgotados, &BtnGeneral::Click, this, &FrmVerInvt::verAgotados);
    connect(ButtonMercado, &BtnGeneral::Click, this, &FrmVerInvt::verMercado);
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(grid, &FlexGridReport::ImprimirClick, this, &FrmVerInvt::ImprimirSaldos);
    // The mode is tested at the moment of the click, because the same grid serves the balance
    // views, whose rows cannot be settled.
    connect(grid, &FlexGridReport::DblClk, this, [this] {
        if (m_modo == QLatin1String("faltantes"))
            legalizarFila();
    });
}

void FrmVerInvt::IniciarPantalla()
{
    CargarTiposInventario();
    grid->Limpiar();
    grid->setRowHeightMin(600);
}

void FrmVerInvt::CargarTiposInventario()
{
    cboTipo->clear();
    try {
        Recordset rs = DAO_XX0100().getListaCategoriaInventarioRs();
        for (; !rs.Eof(); rs.MoveNext())
            cboTipo->addItem(rs.texto(QStringLiteral("Descripcion")));
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("CargarTiposInventario"),
                         QStringLiteral("Formulario"), QStringLiteral("FrmVerInvt"));
    }
    // Adding the first item to an empty combo selects it, so the selection is cleared here. The
    // prompt comes last because clearing the selection also empties the edit text. Both lines run
    // after a failed read too.
    cboTipo->setCurrentIndex(-1);
    cboTipo->setEditText(kSeleccione);
}

// The list number is the item's position plus one, so it depends on the order in which the
// categories were read: the third item has index 2 and gives 3. The index can stay on an old item
// while other text is typed, hence the comparison with the visible text; a mismatch or no
// selection gives 0.
int FrmVerInvt::listaElegida() const
{
    const int i = cboTipo->currentIndex();
    return i >= 0 && cboTipo->itemText(i) == cboTipo->currentText() ? i + 1 : 0;
}

bool FrmVerInvt::placeholderElegido() const
{
    return cboTipo->currentText() == kSeleccione;
}

void FrmVerInvt::verSaldos()
{
    if (placeholderElegido()) {
        ModuleMsg::MensajeSimple(kElijaLista, QStringLiteral("Error en los datos"), IconoMensaje::Ninguno,
                                 BotonesMensaje::Aceptar);
        return;
    }
    m_modo = QStringLiteral("saldo");
    // A limit of -1 stands for no limit and selects the plain balance view.
    CargarSaldos(-1, 0);
}

void FrmVerInvt::verAgotados()
{
    if (placeholderElegido()) {
        ModuleMsg::MensajeSimple(kElijaLista, QStringLiteral("Error en Datos"), IconoMensaje::Ninguno,
                                 BotonesMensaje::Aceptar);
        cboTipo->setFocus();
        return;
    }
    m_modo = QStringLiteral("agotado");
    // Here 0 is a real limit, so the limit view is chosen, with zero as its threshold.
    CargarSaldos(0, 0);
    pgrCarga->hide();
}

// The market argument of -1 overrides the limit. The mode text is left as the previous query set
// it, which is why ImprimirListaSaldos also looks at the view. With the prompt still showing, the
// list number passed on is 0.
void FrmVerInvt::verMercado()
{
    CargarSaldos(0, -1);
}

void FrmVerInvt::CargarSaldos(int limite, int mercado)
{
    using namespace SaldosInventario;
    // The old result is dropped before reading, so a failed or empty query leaves nothing behind
    // that could be printed as if it were current.
    grid->Limpiar();
    m_saldos.clear();
    m_hayTabla = false;
    QList<SaldoInsumo> saldos;
    try {
        saldos = Leer(listaElegida(), FechaSistemaDia);
    } catch (const DatabaseError& e) {
        // The grid stays empty and the screen usable.
        Errores::mostrar(e.code(), e.text(), QStringLiteral("CargarSaldos"), QStringLiteral("Formulario"),
                         QStringLiteral("FrmVerInvt"));
        return;
    }
    if (saldos.isEmpty())
        return;

    // The market flag is tested first: (0, -1) gives Mercado, (-1, 0) gives Saldos, and (0, 0) or
    // (25, 0) gives Limite. The view and limit are kept so that printing applies the same
    // selection.
    m_vista = mercado == -1 ? Vista::Mercado : (limite == -1 ? Vista::Saldos : Vista::Limite);
    m_limite = limite;
    const Tabla tabla = ArmarVista(saldos, m_vista, limite, cboTipo->currentText(), grid->Width());

    // The grid is hidden while rows are added, and the bar is raised because it lies over the
    // grid's lower edge.
    grid->hide();
    pgrCarga->setRange(0, static_cast<int>(saldos.size()));
    pgrCarga->setValue(0);
    pgrCarga->show();
    pgrCarga->raise();
    // With no rows left, the titles added next become row 0, which the rest of the class treats as
    // the heading.
    grid->setRows(0);
    grid->setCols(static_cast<int>(tabla.titulos.size()));
    grid->AddItem(tabla.titulos.join(QLatin1Char('\t')));
    grid->NombreArchivo = tabla.nombreArchivo;
    grid->setRowHeightMin(400);
    for (int i = 0; i < tabla.filas.size(); ++i) {
        pgrCarga->setValue(i);
        grid->AddItem(tabla.filas[i].join(QLatin1Char('\t')));
    }
    // Columns narrower than a pixel carry data for the export only: they take no room at all.
    for (int c = 0; c < tabla.anchos.size(); ++c)
        grid->setColWidth(c, tabla.anchos[c] < Twips::PorPixel ? 0 : tabla.anchos[c]);
    // Kept only once the grid is filled. These are all the balances read, not just the rows the
    // view shows; ParaImprimir narrows them again.
    m_saldos = saldos;
    m_hayTabla = true;
    pgrCarga->hide();
    grid->show();
    grid->FormatoTabla();
    // Lets the pending repaints run, so the finished table appears before control returns to the
    // caller.
    QCoreApplication::processEvents();
}

void FrmVerInvt::ImprimirSaldos()
{
    // The print button never does nothing without a word.
    if (!m_hayTabla) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Consulte primero el inventario que desea imprimir"));
        return;
    }
    // The lines come from the kept balances and not from the grid, so a unit converted on screen
    // does not change this printout. After a shortage list the flag above is false and the user is
    // asked to query first.
    const QList<clsInsumos> lineas = SaldosInventario::ParaImprimir(m_saldos, m_vista, m_limite);
    if (lineas.isEmpty()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No hay saldos para imprimir"));
        return;
    }
    imprimirLineas(lineas, m_vista == SaldosInventario::Vista::Mercado
                               ? QStringLiteral("Lista de mercado")
                               : QStringLiteral("Saldos de Inventario"));
}

void FrmVerInvt::imprimirLineas(const QList<clsInsumos>& lineas, const QString& titulo)
{
    imprimir impresion;
    // Nothing is sent unless the document opens, and TerminarDocumento closes only one that did.
    if (!impresion.AbrirDocumento(true)) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("La impresora no esta disponible"));
        return;
    }
    impresion.imprimeLineas(titulo + QStringLiteral(" ") + cboTipo->currentText(), 40, 2, 0);
    for (const clsInsumos& l : lineas)
        impresion.imprimeLineas(l.nombre + QStringLiteral(" ") + SaldosInventario::Cantidad(l.cantidad) +
                                    QStringLiteral(" ") + l.medida,
                                40, 0, 1);
    impresion.TerminarDocumento();
}

// Prints the cells as the grid shows them, unlike ImprimirSaldos, so a converted row comes out in
// its new unit. Fewer than two rows means there is only the heading. The view is checked besides
// the mode because opening the market list after the balances leaves the mode at "saldo".
void FrmVerInvt::ImprimirListaSaldos()
{
    // The market list and the shortage view have no balance column; the view mode outlives them.
    const bool vistaSaldos = m_modo == QLatin1String("saldo") || m_modo == QLatin1String("agotado") ||
                             m_modo == QLatin1String("stock");
    if (!m_hayTabla || !vistaSaldos || m_vista == SaldosInventario::Vista::Mercado || grid->rows() < 2)
        return;
    // Row 0 is never printed. The balance goes with its unit: a bare number would not say how much.
    QList<QStringList> lista{{QStringLiteral("Nombre"), QStringLiteral("Saldo")}};
    for (int fila = 1; fila < grid->rows(); ++fila)
        lista.append({grid->TextMatrix(fila, QStringLiteral("Nombre")),
                      grid->TextMatrix(fila, QStringLiteral("Saldo")) + QLatin1Char(' ') +
                          grid->TextMatrix(fila, QStringLiteral("Unidad"))});
    try {
        imprimir().ListaCantidadNombre(lista, QStringLiteral("Lista de Saldos"));
    } catch (const ErrorImpresion& e) {
        ModuleMsg::MensajeAdvertencia(e.texto());
    }
}

void FrmVerInvt::ConsultarPorStock()
{
    const QString texto =
        dlgInputBox::InputBox(QStringLiteral("Valor del Sock para la consulta"),
                              QStringLiteral("Valor del stock de inventario"), QStringLiteral("0"));
    // An empty answer is the box cancelled; a value the rule refuses is told and lists nothing.
    if (texto.trimmed().isEmpty())
        return;
    NumeroTexto::ReglaValor regla;
    regla.admiteCero = true;
    // The ceiling also keeps the conversion to int below in range, since the largest 32-bit value
    // is 2147483647.
    regla.tope = 2e9; // the stock limit is compared as a whole number
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, regla);
    if (!leido.valido) {
        ModuleMsg::MensajeSimple(leido.mensaje, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return;
    }
    const double valor = leido.valor;
    if (placeholderElegido()) {
        ModuleMsg::MensajeSimple(kElijaLista, QStringLiteral("Error en Datos"), IconoMensaje::Ninguno,
                                 BotonesMensaje::Aceptar);
        cboTipo->setFocus();
        return;
    }
    m_modo = QStringLiteral("stock");
    // Rounds to the nearest whole number, halves away from zero: 12.4 is compared as 12 and 2.5 as
    // 3.
    CargarSaldos(static_cast<int>(std::lround(valor)), 0);
}

void FrmVerInvt::VerFaltantes()
{
    if (placeholderElegido()) {
        ModuleMsg::MensajeSimple(kElijaLista, QStringLiteral("Error en Datos"), IconoMensaje::Ninguno,
                                 BotonesMensaje::Aceptar);
        return;
    }
    // The mode must be set for the double click on a row to reach legalizarFila.
    m_modo = QStringLiteral("faltantes");
    ListarFaltantes();
    pgrCarga->hide();
}

// Lists the shortages of the business date's month for the chosen type. It leaves the table flag
// false, so neither balance printout accepts this view. legalizarFila calls it again to refresh
// the rows.
void FrmVerInvt::ListarFaltantes()
{
    grid->Limpiar();
    m_saldos.clear();
    m_hayTabla = false;
    QList<MovimientoInventario> movimientos;
    try {
        movimientos = DAO_MovInv().getFaltantesMes(listaElegida(), FechaSistemaDia.month());
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("ListarFaltantes"), QStringLiteral("Formulario"),
                         QStringLiteral("FrmVerInvt"));
        return;
    }
    // Filled by ArmarFaltantes alongside the rows: colour i belongs to row i, so the two lists
    // must keep the same order and length.
    QList<QColor> colores;
    const SaldosInventario::Tabla tabla =
        SaldosInventario::ArmarFaltantes(movimientos, grid->Width(), &colores);
    if (tabla.filas.isEmpty())
        return;
    grid->setRows(0);
    grid->setCols(static_cast<int>(tabla.titulos.size()));
    grid->AddItem(tabla.titulos.join(QLatin1Char('\t')));
    for (int i = 0; i < tabla.filas.size(); ++i) {
        grid->AddItem(tabla.filas[i].join(QLatin1Char('\t')));
        grid->PintarFila(-1, colores[i]);
    }
    // Widths are held at 1 or more, so no column is set to zero here as CargarSaldos does with its
    // narrow ones.
    for (int c = 0; c < tabla.anchos.size(); ++c)
        grid->setColWidth(c, std::max(tabla.anchos[c], 1));
    grid->FormatoTabla();
}

// Settles the shortage in the row being edited, using the typed text as its explanation. The
// heading, a row outside the grid or an Id that is not a number ends it without asking anything.
void FrmVerInvt::legalizarFila()
{
    const int fila = grid->FilaEdicion();
    if (fila < 1 || fila >= grid->rows())
        return;
    bool ok = false;
    const qlonglong id = grid->TextMatrix(fila, QStringLiteral("Id")).toLongLong(&ok);
    if (!ok)
        return;
    const QString texto = dlgInputBox::InputBox(
        QStringLiteral("Legalizacion de ") + grid->TextMatrix(fila, QStringLiteral("Concepto")) +
            QStringLiteral(" del Insumo ") + grid->TextMatrix(fila, QStringLiteral("Nombre")),
        QStringLiteral("Legalizacion de Insumo"));
    // A cancelled box leaves the movement as it was.
    if (texto.trimmed().isEmpty())
        return;
    if (!DAO_MovInv().LegalizarFaltante(texto, id)) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error en registro"), QStringLiteral("Error en Registro"),
                                 IconoMensaje::Critico, BotonesMensaje::Aceptar);
        return;
    }
    // Reads the list again so that the grid reflects the stored state; after a failed update the
    // rows stay as they were.
    ListarFaltantes();
}

void FrmVerInvt::AbrirKardex()
{
    // It has no parent and show returns at once, so deletion on close is what frees it.
    // Application modality blocks the other windows meanwhile.
    auto* kardex = new DialogKardex;
    kardex->setAttribute(Qt::WA_DeleteOnClose);
    kardex->setWindowModality(Qt::ApplicationModal);
    kardex->show();
}

void FrmVerInvt::ExportarSaldos()
{
    const QString ruta = SelectorArchivo::actual().guardar(
        this, QStringLiteral("Exportar saldos"), QStringLiteral("Arvhivos xls|*.xls|Archivos xlsx|*.xlsx|Todos | *.*"),
        SelectorArchivo::nombreLibro(QStringLiteral("Saldos Insumos")));
    if (ruta.isEmpty())
        return;
    // The hidden work grid is created at the first export and reused afterwards; this window owns
    // it.
    if (!msgListaInusmos) {
        msgListaInusmos = new FlexGrid(this);
        msgListaInusmos->setObjectName(QStringLiteral("msgListaInusmos"));
        msgListaInusmos->hide();
    }
    pgrCarga->setRange(0, 5);
    pgrCarga->setValue(0);
    pgrCarga->show();
    try {
        // The export reads its own balances, so neither the chosen type nor the limit or view on
        // screen affects the file.
        Recordset saldos = DAO_Inventar().getSaldosInsumosRs(0);
        modTabla::CargarGrid(saldos, *msgListaInusmos);
    } catch (const DatabaseError& e) {
        pgrCarga->hide();
        ModuleMsg::MensajeAdvertencia(e.text());
        return;
    }
    // The file is opened only after the export reports success.
    if (LibroRejilla::ExportarTablaExcel(ruta, *msgListaInusmos, QStringLiteral("Saldos Insumos"), QVariant(), pgrCarga)) {
        ModuleMsg::MensajeExito(QStringLiteral("Datos totalmente exportados"), QStringLiteral("Proceso completo"));
        Utilidades::AbrirArchivo(ruta);
    }
    pgrCarga->hide();
}

void FrmVerInvt::OrdenarPorColumna()
{
    // Only a click on the heading row counts, and column 0 is left out.
    if (grid->MouseRow() != 0 || grid->MouseCol() < 1)
        return;
    grid->setCol(grid->TablaConsulta()->TextMatrix(0, grid->MouseCol()));
    // The order alternates between 1 and 2 on each click. The value is shared by all columns, so
    // moving to another column flips it as well.
    m_orden = m_orden == 1 ? 2 : 1;
    grid->setSort(m_orden);
}

// Converts the numbers of the current row to another unit on Enter, key 13. Only the grid cells
// change: nothing is written to the database, and the balances kept for printing stay in their
// original unit.
void FrmVerInvt::ConvertirUnidadFila(int tecla)
{
    if (tecla != 13)
        return;
    const int fila = grid->row();
    if (fila < 1 || fila >= grid->TablaConsulta()->Rows())
        return;
    const QString unidad = grid->TextMatrix(fila, QStringLiteral("Unidad"));
    const QString nueva =
        dlgInputBox::InputBox(QStringLiteral("Nueva unidad de medida"), QStringLiteral("Convertir unidad"), unidad)
            .trimmed();
    if (nueva.isEmpty())
        return;
    std::optional<double> factor;
    try {
        factor = DAO_Conversion().factor(unidad, nueva);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text());
        return;
    }
    // Without a known factor the quantities would carry a unit they are not in: nothing changes.
    if (!factor) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No hay conversión de %1 a %2").arg(unidad, nueva));
        return;
    }
    const int columnaUnidad = modTabla::BuscarColumna(QStringLiteral("Unidad"), *grid->TablaConsulta());
    // The inner table has one column more at the left than the grid's own numbering, so a value
    // read at column 3 is written at column 2. Column 0 is skipped for that reason.
    for (int c = 1; c < grid->TablaConsulta()->Cols(); ++c) {
        if (c == columnaUnidad)
            continue;
        bool numero = false;
        const double valor = NumeroTexto::leer(grid->TablaConsulta()->TextMatrix(fila, c), &numero);
        // Names and other text do not read as numbers and stay untouched.
        if (!numero)
            continue;
        const double convertido = valor * *factor;
        // Results below 1 keep four decimals so that small amounts do not vanish: 4.2 with a
        // factor of 0.001 gives 0.0042, which two decimals would show as zero. Larger results go
        // through the usual format with 2.
        grid->setTextMatrix(fila, c - 1,
                            std::fabs(convertido) < 1 ? NumeroTexto::escribirSimple(std::round(convertido * 1e4) / 1e4)
                                                      : NumeroTexto::escribir(convertido, 2));
    }
    // The unit is replaced last, once the quantities have been converted to it.
    grid->setTextMatrix(fila, QStringLiteral("Unidad"), nueva);
}

void FrmVerInvt::FormatoGrilla(FlexGrid& rejilla)
{
    modTabla::FormatoGrid(rejilla, 8);
}

bool FrmVerInvt::event(QEvent* e)
{
    // The size is applied at every activation, so a window resized by hand returns to its share of
    // the screen when it is activated again.
    if (e->type() == QEvent::WindowActivate)
        ajustarTamano();
    return QWidget::event(e);
}

void FrmVerInvt::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    ajustarTamano();
}

void FrmVerInvt::ajustarTamano()
{
    // Inside the main window the sub-window frame sizes the screen; on its own it takes a share of
    // the available screen, as the start screen fills it.
    if (!isWindow())
        return;
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect area = pantalla->availableGeometry();
    // With an available area of 1920 by 1040 at the origin, the window becomes 1728 by 832 and is
    // moved to 95, 103, which centres it.
    const QSize tamano(static_cast<int>(area.width() * 0.9), static_cast<int>(area.height() * 0.8));
    if (size() != tamano)
        resize(tamano);
    move(area.center() - QPoint(tamano.width() / 2, tamano.height() / 2));
}

void FrmVerInvt::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ubicarControles();
}

// Places every control by hand, since the window has no layout; resizeEvent calls it, so a resize
// from ajustarTamano ends here too. The buttons are set from right to left, each measured from the
// one just placed, so their order matters.
void FrmVerInvt::ubicarControles()
{
    const int w = width();
    const int h = height();
    LabelCTipo->setGeometry(px(200), px(150), px(2000), 44);
    cboTipo->setGeometry(LabelCTipo->geometry().right() + px(100), px(150), std::min(px(5000), w / 2), 44);
    const QSize b = btnCerrar->size();
    const int arriba = h - b.height() - px(200);
    btnCerrar->move(w - b.width() - px(500), arriba);
    ButtonMercado->move(btnCerrar->x() - px(500) - ButtonMercado->width(), arriba);
    ButtonAgotados->move(ButtonMercado->x() - px(50) - ButtonAgotados->width(), arriba);
    ButtonFiltro->move(ButtonAgotados->x() - px(50) - ButtonFiltro->width(), arriba);
    const int arribaGrid = cboTipo->geometry().bottom() + px(100);
    // The lower bounds of 100 keep the grid from getting a negative size in a very small window.
    grid->setGeometry(px(250), arribaGrid, std::max(w - px(500), 100),
                      std::max(arriba - px(50) - arribaGrid, 100));
    // The bar covers the bottom strip of the grid instead of having room of its own, so showing or
    // hiding it moves nothing.
    pgrCarga->setGeometry(grid->x(), grid->geometry().bottom() - 24, grid->width(), 24);
}
