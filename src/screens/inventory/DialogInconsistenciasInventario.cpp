/*
 * Shows inventory differences or ingredient traceability in one shared grid, with kardex and
 * recipe panels for a selected difference. The two loaders rebuild that grid with their own
 * columns and record the current view in m_enDiferencias, which SeleccionarFila checks before it
 * fills the panels. Recalcular works through the ingredients while still serving events, so
 * m_recalculando makes the loaders, the row selection and the printing return at once until it
 * ends. The constructor builds the widgets first, then sets the date, and loads the differences
 * last.
 */
#include "screens/inventory/DialogInconsistenciasInventario.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/DAO_Rzs.h"
#include "inventory/panel/ImpresionConteo.h"
#include "inventory/panel/VistaInconsistencias.h"
#include "screens/inventory/KardexRejilla.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/SelectorFecha.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
constexpr int kTwipsPorPixel = 15;
// Converts by integer division, which drops the remainder: 8400 gives 560 and 250 gives 16.
int px(int twips)
{
    return twips / kTwipsPorPixel;
}

// A read-only table without headers, hidden until one of the recipe methods has rows for it. Its
// rows are px(250) + 4 = 20 pixels high.
QTableWidget* rejillaSimple(const char* nombre, QWidget* padre)
{
    auto* t = new QTableWidget(0, 0, padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->horizontalHeader()->setVisible(false);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(px(250) + 4);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->hide();
    return t;
}

// The list of widths decides the number of columns, and a width of 0 hides its column. With {2500,
// 600, 700, 0} the table has four columns, of 166, 40 and 46 pixels and a hidden one. Cells beyond
// the last width are dropped, and a shorter row leaves its remaining cells without an item.
void llenar(QTableWidget* t, const QList<QStringList>& filas, const QList<int>& anchos)
{
    t->clear();
    t->setColumnCount(static_cast<int>(anchos.size()));
    t->setRowCount(static_cast<int>(filas.size()));
    for (int c = 0; c < anchos.size(); ++c) {
        t->setColumnWidth(c, px(anchos[c]));
        t->setColumnHidden(c, anchos[c] == 0);
    }
    // The table takes ownership of each item, and clear() deletes them at the next filling.
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < filas[f].size() && c < anchos.size(); ++c)
            t->setItem(f, c, new QTableWidgetItem(filas[f][c]));
    // The height follows the number of rows, with 250 twips to spare: three rows give px(1000) + 8
    // = 74 pixels.
    t->setFixedHeight(px(static_cast<int>(filas.size()) * 250 + 250) + 8);
}

// The label starts hidden and without text, since its wording depends on what the queries find for
// the selected item.
QLabel* rotuloPanel(const char* nombre, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    l->setAlignment(Qt::AlignCenter);
    l->hide();
    return l;
}
} // namespace

DialogInconsistenciasInventario::DialogInconsistenciasInventario(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogInconsistenciasInventario"));
    setWindowTitle(QStringLiteral("INCONSISTENCIAS DE INVENTARIO"));
    construir();
    // Stays invalid if the query fails or gives no usable date. The picker then starts on 1
    // January of the system year.
    QDate inicial;
    try {
        inicial = Utilidades::LeerFecha(DAO_MovInv().getFechaUltimoRegistroSaldo());
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    // The picker's dateChanged signal is already connected to CargarInconsistencias. Blocking it
    // here leaves the call at the end of the constructor as the only load, which also happens when
    // the date does not change.
    DTPicker1->blockSignals(true);
    DTPicker1->setDate(inicial.isValid() ? inicial : QDate(FechaSistemaDia.year(), 1, 1));
    DTPicker1->blockSignals(false);
    cmdReCalcular->show();
    CargarInconsistencias();
}

void DialogInconsistenciasInventario::construir()
{
    setMinimumSize(1000, 620);
    // Qt makes radio buttons exclusive among those with the same parent. The two group boxes
    // therefore keep the choice of type independent of the choice between month and day.
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Inconsistencia"), this);
    auto* capaTipo = new QVBoxLayout(tipo);
    const QString textosTipo[4] = {QStringLiteral("Faltantes y Sobrantes"),
                                   QStringLiteral("Trazabilidad Materia Prima"),
                                   QStringLiteral("Trazabilidad Productos en Proceso"),
                                   QStringLiteral("Trazabilidad Productos Terminados")};
    for (int i = 0; i < 4; ++i) {
        Opt[i] = new QRadioButton(textosTipo[i], tipo);
        Opt[i]->setObjectName(QStringLiteral("Opt%1").arg(i));
        Opt[i]->setMinimumHeight(30);
        capaTipo->addWidget(Opt[i]);
        // The clicked signal comes from the user's action and not from setChecked, so marking the
        // default buttons during construction loads nothing.
        connect(Opt[i], &QRadioButton::clicked, this, &DialogInconsistenciasInventario::elegirTipo);
    }
    Opt[0]->setChecked(true);

    auto* mostrar = new QGroupBox(QStringLiteral("Mostrar"), this);
    auto* capaMostrar = new QHBoxLayout(mostrar);
    Opt1[0] = new QRadioButton(QStringLiteral("Mes"), mostrar);
    Opt1[1] = new QRadioButton(QStringLiteral("Dia"), mostrar);
    DTPicker1 = new QDateEdit(mostrar);
    prepararFecha(DTPicker1);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker1->setMinimumHeight(40);
    for (int i = 0; i < 2; ++i) {
        Opt1[i]->setObjectName(QStringLiteral("Opt1_%1").arg(i));
        Opt1[i]->setMinimumHeight(30);
        capaMostrar->addWidget(Opt1[i]);
        connect(Opt1[i], &QRadioButton::clicked, this,
                &DialogInconsistenciasInventario::CargarInconsistencias);
    }
    Opt1[1]->setChecked(true);
    capaMostrar->addWidget(DTPicker1);
    // Connected after the picker is prepared, so its setup does not start a query while FlexDifer
    // does not exist yet.
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            &DialogInconsistenciasInventario::CargarInconsistencias);

    FlexDifer = new FlexGridReport(this);
    FlexDifer->setObjectName(QStringLiteral("FlexDifer"));
    FlexDifer->setFiltro(false);
    FlexDifer->setMinimumWidth(px(8400));
    FlexInsumos = new FlexGridReport(this);
    FlexInsumos->setObjectName(QStringLiteral("FlexInsumos"));
    FlexInsumos->setFiltro(false);
    cmdReCalcular = new QPushButton(QStringLiteral("Recalcular"), this);
    cmdReCalcular->setObjectName(QStringLiteral("cmdReCalcular"));
    cmdReCalcular->setMinimumSize(140, 48);
    cmdReCalcular->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 192);"));
    LblComp = rotuloPanel("LblComp", this);
    FlexComponenteD = rejillaSimple("FlexComponenteD", this);
    LblRz = rotuloPanel("LblRz", this);
    FlexRz = rejillaSimple("FlexRz", this);

    // Three columns: the main grid spans the first two and the kardex grid takes the third. Below
    // them stand the recalculation button, the "component of" panel and the recipe panel. Row 1
    // receives the spare height, so the grids grow with the window.
    auto* capa = new QGridLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(tipo);
    arriba->addWidget(mostrar);
    arriba->addStretch();
    arriba->addWidget(BtnGeneral::cierre(this), 0, Qt::AlignTop);
    capa->addLayout(arriba, 0, 0, 1, 3);
    capa->addWidget(FlexDifer, 1, 0, 1, 2);
    capa->addWidget(FlexInsumos, 1, 2);
    capa->addWidget(cmdReCalcular, 2, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* comp = new QVBoxLayout;
    comp->addWidget(LblComp);
    comp->addWidget(FlexComponenteD);
    // The stretch keeps the label and its table at the top of the cell when the table is short or
    // hidden.
    comp->addStretch();
    auto* rz = new QVBoxLayout;
    rz->addWidget(LblRz);
    rz->addWidget(FlexRz);
    rz->addStretch();
    capa->addLayout(comp, 2, 1);
    capa->addLayout(rz, 2, 2);
    capa->setRowStretch(1, 1);
    capa->setColumnStretch(1, 1);
    capa->setColumnStretch(2, 1);

    connect(cmdReCalcular, &QPushButton::clicked, this, &DialogInconsistenciasInventario::Recalcular);
    // The row is read from the grid itself, whatever arguments the signal carries.
    connect(FlexDifer, &FlexGridReport::SelectRow, this, [this] { SeleccionarFila(FlexDifer->row()); });
    connect(FlexDifer, &FlexGridReport::ImprimirClick, this, &DialogInconsistenciasInventario::Imprimir);
}

// Empties the grid before the new view is loaded. The first option leads to the differences and
// the other three to the traceability, where categoriaElegida tells them apart.
void DialogInconsistenciasInventario::elegirTipo()
{
    if (m_recalculando)
        return;
    FlexDifer->Limpiar();
    FlexDifer->setCols(5);
    FlexDifer->setRows(1);
    if (Opt[0]->isChecked())
        CargarInconsistencias();
    else
        CargarTrazabilidad();
}

void DialogInconsistenciasInventario::CargarInconsistencias()
{
    if (m_recalculando)
        return;
    FlexDifer->Limpiar();
    FlexDifer->setCols(5);
    FlexDifer->setRows(1);
    // Undoes the two fixed columns that the traceability view leaves on the shared grid. The
    // minimum width below is reset for the same reason.
    FlexDifer->setFixedCols(0);
    FlexDifer->setMinimumWidth(px(8400));
    // The grid stays hidden while the rows are added and formatted, and is shown again at the end,
    // which avoids repainting it row by row.
    FlexDifer->hide();
    // SeleccionarFila relies on this flag, and FlexInsumos returns because the traceability view
    // hides it.
    m_enDiferencias = true;
    FlexInsumos->show();
    const QStringList titulos = VistaInconsistencias::titulosDiferencias();
    for (int c = 0; c < titulos.size(); ++c)
        FlexDifer->setTextMatrix(0, c, titulos[c]);
    QList<VistaInconsistencias::FilaDiferencia> filas;
    const QDate d = DTPicker1->date();
    // A failed query (reported by the store) leaves only the title row.
    Recordset rs = Opt1[0]->isChecked()
                       ? DAO_Inventar().getInconsistencias(d.month(), d.year(), QString())
                       : DAO_Inventar().getInconsistencias(0, 0, d.toString(QStringLiteral("yyyy-MM-dd")));
    // The rows arrive already arranged, with group rows among the differences. Here they are only
    // copied to the grid and formatted.
    filas = VistaInconsistencias::filasDiferencias(rs);
    for (const auto& f : filas) {
        // AddItem receives the cells joined by tabs, so their order here must match the order of
        // titulosDiferencias.
        FlexDifer->AddItem(
            QStringList{f.codigo, f.fecha, f.nombre, f.concepto, f.cantidad}.join(QLatin1Char('\t')));
        if (f.grupo) {
            // The cell formatting works on the current cell, so the row just added and its name
            // column are selected first.
            FlexDifer->setRow(FlexDifer->rows() - 1);
            FlexDifer->setCol(QStringLiteral("Nombre"));
            FlexDifer->setCellFontBold(true);
            FlexDifer->setCellFontSize(10);
        }
    }
    FlexDifer->FormatoTabla();
    // One width for each of the five titles. The loop indexes titulos up to 4, so
    // titulosDiferencias must give at least five.
    const int anchos[5] = {1000, 1000, 4000, 1000, 1000};
    for (int c = 0; c < 5; ++c)
        FlexDifer->setColWidth(titulos[c], anchos[c]);
    FlexDifer->show();
}

// Applies when the first option is not marked, and gives "Producto Terminado" when neither of the
// two tested buttons is. The text goes unchanged to the query and to the row builder, so a change
// of wording affects both.
QString DialogInconsistenciasInventario::categoriaElegida() const
{
    if (Opt[1]->isChecked())
        return QStringLiteral("Materia Prima");
    if (Opt[2]->isChecked())
        return QStringLiteral("Producto en Proceso");
    return QStringLiteral("Producto Terminado");
}

void DialogInconsistenciasInventario::CargarTrazabilidad()
{
    if (m_recalculando)
        return;
    FlexDifer->Limpiar();
    m_enDiferencias = false;
    const QStringList titulos = VistaInconsistencias::titulosTrazabilidad();
    FlexDifer->setCols(static_cast<int>(titulos.size()));
    FlexDifer->setRows(1);
    for (int c = 0; c < titulos.size(); ++c)
        FlexDifer->setTextMatrix(0, c, titulos[c]);
    FlexDifer->show();
    m_categoria = categoriaElegida();
    // After a failed query this list stays empty. The user is told, and the view is still
    // completed from the empty list.
    QList<clsInsumos> insumos;
    try {
        insumos = DAO_Inventar().getTrazabilidadInsumos(m_categoria);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    for (const auto& f : VistaInconsistencias::filasTrazabilidad(insumos, m_categoria)) {
        FlexDifer->AddItem(QStringList{f.codigo, f.nombre, f.categoria}.join(QLatin1Char('\t')));
        const int fila = FlexDifer->rows() - 1;
        // Each entry of the map colours one cell of the new row: the key picks the cell and the
        // value is its colour.
        for (auto it = f.colores.constBegin(); it != f.colores.constEnd(); ++it)
            FlexDifer->ColorearCelda(it.value(), fila, it.key());
    }
    // The grid takes over the room of the hidden kardex grid. In a window 1000 pixels wide the
    // minimum is 1000 - 13 = 987, and it never goes below 560.
    FlexDifer->setMinimumWidth(qMax(px(8400), width() - px(200)));
    // The code and the name are the first two cells of each row and become fixed. The columns from
    // index 2 on share one width.
    FlexDifer->setFixedCols(2);
    FlexDifer->FormatoTabla();
    for (int c = 2; c < titulos.size(); ++c)
        FlexDifer->setColWidth(titulos[c], 1000);
    FlexInsumos->hide();
}

void DialogInconsistenciasInventario::habilitarComandos(bool si)
{
    // The list type is written out because the elements are pointers to different widget classes,
    // from which the compiler could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{Opt[0], Opt[1], Opt[2], Opt[3], Opt1[0], Opt1[1],
                                                      DTPicker1, FlexDifer, FlexInsumos, cmdReCalcular})
        w->setEnabled(si);
}

void DialogInconsistenciasInventario::Recalcular()
{
    // Every command waits while it runs: the event queue is served between ingredients.
    if (m_recalculando)
        return;
    // The flag must be set before the first processEvents, because a click or a date change
    // handled there could otherwise start a load in the middle of the loop.
    m_recalculando = true;
    habilitarComandos(false);
    const QDate inicio = VistaInconsistencias::inicioRecalculo(FechaSistemaDia);
    try {
        const QList<RegistroInsumo> insumos =
            DAO_Inventar().getInsumosRegistrados(false, inicio.toString(QStringLiteral("yyyy-MM-dd")));
        cmdReCalcular->setText(QStringLiteral("Espere...."));
        FlexDifer->setProgressBarMinValue(0);
        // The bar counts from 0, so 45 ingredients give a maximum of 44. An empty list gives 0 and
        // not -1.
        FlexDifer->setProgressBarMaxValue(qMax(0, static_cast<int>(insumos.size()) - 1));
        FlexDifer->setProgressBarVisible(true);
        // A list whose first entry has no name is treated like an empty one: nothing is
        // recalculated.
        if (!insumos.isEmpty() && !insumos.first().nombre.isEmpty()) {
            DAO_MovInv mov;
            for (int i = 0; i < insumos.size(); ++i) {
                mov.RecalcularDiferencias(insumos.at(i));
                // Events are served at every twentieth ingredient, starting with the first. With
                // 45 ingredients that happens at i = 0, 20 and 40, which keeps the window painted
                // without slowing each step.
                if (i % 20 == 0) {
                    QApplication::processEvents();
                    FlexDifer->setProgressBarValue(i);
                }
            }
        }
    } catch (const DatabaseError& e) {
        // A database error ends the loop at that ingredient. Execution then continues below, so
        // the button, the bar and the controls return to normal in this case too.
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    FlexDifer->setProgressBarVisible(false);
    cmdReCalcular->setText(QStringLiteral("Recalcular"));
    // The flag must be cleared before the reload, since CargarInconsistencias returns at once
    // while it is set.
    m_recalculando = false;
    habilitarComandos(true);
    CargarInconsistencias();
}

// Row 0 holds the titles, so only rows from 1 to rows() - 1 count as a selection.
void DialogInconsistenciasInventario::SeleccionarFila(int fila)
{
    if (m_recalculando || fila < 1 || fila >= FlexDifer->rows())
        return;
    m_codigoElegido = FlexDifer->TextMatrix(fila, QStringLiteral("Codigo"));
    // Group rows and traceability rows carry no date: only a difference shows its detail.
    if (!m_enDiferencias || !VistaInconsistencias::esFilaDiferencia(
                                m_codigoElegido, FlexDifer->TextMatrix(fila, QStringLiteral("Fecha"))))
        return;
    // Only the code and the name are filled in, from the grid's own cells. The other fields keep
    // their initial values.
    RegistroInsumo insumo;
    insumo.codigo = m_codigoElegido;
    insumo.nombre = FlexDifer->TextMatrix(fila, QStringLiteral("Nombre"));
    try {
        // The kardex is filled first, then the two recipe panels. An exception in any of the three
        // skips those that follow and ends in the single message below.
        KardexRejilla::LlenarKardex(insumo, *FlexInsumos,
                                    DTPicker1->date().toString(QStringLiteral("yyyy-MM-dd")), true);
        MostrarReceta(m_codigoElegido);
        MostrarComponenteDe(m_codigoElegido);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
}

void DialogInconsistenciasInventario::MostrarReceta(const QString& codigo)
{
    // The label is emptied before the query, so a failure does not leave the previous item's
    // wording in place.
    LblRz->clear();
    LblRz->show();
    QList<QStringList> filas;
    // The store answers one blank line for "no recipe".
    for (const LineaReceta& l : DAO_Rzs().getRecetaFija(codigo, false))
        if (!l.insumo.isEmpty())
            filas << QStringList{l.insumo, QString::number(l.cantidad), l.medida};
    // The fourth width is 0, so that column is hidden. The three values of each line fill the
    // visible ones.
    llenar(FlexRz, filas, {2500, 600, 700, 0});
    LblRz->setText(filas.isEmpty() ? QStringLiteral("Pendiente La Receta") : QStringLiteral("Receta"));
    FlexRz->setVisible(!filas.isEmpty());
}

void DialogInconsistenciasInventario::MostrarComponenteDe(const QString& codigo)
{
    // Hidden before the query, so the products of the previous selection are gone if the query
    // throws. The table is filled and shown again only when there are rows.
    FlexComponenteD->hide();
    QList<QStringList> filas;
    for (const LineaReceta& l : DAO_Rzs().getRecetasInsumo(codigo))
        if (!l.producto.isEmpty())
            filas << QStringList{l.producto, QString::number(l.cantidad), l.medida};
    if (!filas.isEmpty()) {
        llenar(FlexComponenteD, filas, {2500, 500, 800});
        FlexComponenteD->show();
    }
    LblComp->setText(filas.isEmpty() ? QStringLiteral("No es Utilizado")
                                     : QStringLiteral("Es Componente de"));
    LblComp->show();
}

// Prints one register for each named inventory list. If the lists cannot be read, the user is told
// and nothing is printed.
void DialogInconsistenciasInventario::Imprimir()
{
    if (m_recalculando)
        return;
    // The screen offers no choice of inventory list: each list is printed in turn, by its number.
    const QString titulo = QStringLiteral("INCONSISTENCIAS DE INVENTARIO");
    QStringList listas;
    try {
        listas = DAO_XX0100().getListaCategoriaInventario();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), titulo);
        return;
    }
    bool alguna = false;
    for (int i = 0; i < listas.size(); ++i) {
        if (listas[i].isEmpty())
            continue;
        // The number is the position in the full list plus one, so blank entries are skipped
        // without renumbering the rest. With "A", "" and "C", the calls use 1 and 3.
        ImpresionConteo::registroEInconsistencias(i + 1, listas[i], titulo);
        alguna = true;
    }
    // Without lists the register covers every item.
    if (!alguna)
        ImpresionConteo::registroEInconsistencias(0, QString(), titulo);
}
