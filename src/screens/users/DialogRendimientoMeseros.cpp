/*
 * Runs four queries about waiters and cashiers and shows each result in the same grid, replacing
 * the one before. Each tab has its own boxes and button, and the button's handler reads the boxes,
 * asks RendimientoMeseros for the data and stops at once if none comes back, leaving the grid and
 * title as they were. Three of the handlers load a recordset through cargar, while the tips
 * handler builds its table by hand. The constructor runs the month query itself, so it must do so
 * after every widget exists.
 */
#include "screens/users/DialogRendimientoMeseros.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/CargaReporte.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/EtiquetaCampo.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/SelectorFecha.h"
#include "users/panel/RendimientoMeserosModelo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// One tab: its labelled boxes in a row, then its button.
QWidget* pestana(QTabWidget* tabs, const QList<QPair<QString, QWidget*>>& campos, BtnGeneral* boton)
{
    // The boxes and the button arrive without a parent. Setting it here makes the page their
    // owner, so they are destroyed with the tab widget.
    auto* w = new QWidget(tabs);
    auto* fila = new QHBoxLayout(w);
    for (const auto& [texto, campo] : campos) {
        campo->setParent(w);
        fila->addWidget(etiquetaCampo(texto, w));
        fila->addWidget(campo);
        fila->addSpacing(16);
    }
    // The stretch takes the spare width and keeps the button at the right edge, however many boxes
    // the tab has.
    fila->addStretch(1);
    boton->setParent(w);
    fila->addWidget(boton);
    return w;
}

// Starts on the program's FechaSistema, not on the computer's clock. The box has no parent until
// pestana takes it.
QDateEdit* fecha(const QString& nombre)
{
    QDateEdit* d = crearSelectorFecha(nullptr, nombre, Utilidades::LeerFecha(FechaSistema));
    d->setMinimumWidth(170);
    return d;
}

// Also made without a parent, so the result has to be handed to pestana.
BtnGeneral* consulta(const QString& texto, const QString& nombre)
{
    auto* b = new BtnGeneral(BtnGeneral::Consulta, texto);
    b->setObjectName(nombre);
    return b;
}

} // namespace

DialogRendimientoMeseros::DialogRendimientoMeseros(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogRendimientoMeseros"));
    setWindowTitle(QStringLiteral("Rendimiento Meseros"));
    // Changing window flags hides a widget that is already visible, so this belongs in the
    // constructor, before the first showing.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint);
    EstiloTactil::iconoPrincipal(this);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));

    ComboMes = new QComboBox;
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    ComboMes->setMinimumSize(170, 44);
    Utilidades::CargarComboMeses(*ComboMes);
    TextAno = new QLineEdit;
    TextAno->setObjectName(QStringLiteral("TextAno"));
    // Digits only, and no thousands mark: the year is read back as typed.
    TextAno->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), TextAno));
    NumeroTactil::declararClase(TextAno, NumeroTexto::ClaseNumero::Clave);
    TextAno->setMaxLength(4);
    TextAno->setMinimumSize(100, 44);
    const QDate hoy = Utilidades::LeerFecha(FechaSistema);
    // An invalid date has year 0 in Qt, so without the test the box would open with "0" instead of
    // empty.
    TextAno->setText(hoy.isValid() ? QString::number(hoy.year()) : QString());
    ButtonConsultarVentas = consulta(QStringLiteral("Ventas"), QStringLiteral("ButtonConsultarVentas"));
    SSTab->addTab(pestana(SSTab, {{QStringLiteral("Mes"), ComboMes}, {QStringLiteral("Año"), TextAno}},
                          ButtonConsultarVentas),
                  QStringLiteral("Ventas de producto por empleado"));

    // The date boxes of this tab and of the tips tab are separate, so changing one range does not
    // alter the other.
    dtpFechaInicial = fecha(QStringLiteral("dtpFechaInicial"));
    dtpFechaFinal = fecha(QStringLiteral("dtpFechaFinal"));
    ComboNegocios = new QComboBox;
    ComboNegocios->setObjectName(QStringLiteral("ComboNegocios"));
    ComboNegocios->setMinimumSize(170, 44);
    Utilidades::CargarComboNegocios(*ComboNegocios);
    btnConsultaVentaEmpleados =
        consulta(QStringLiteral("Consultar"), QStringLiteral("btnConsultaVentaEmpleados"));
    SSTab->addTab(pestana(SSTab,
                          {{QStringLiteral("Fecha Inicial"), dtpFechaInicial},
                           {QStringLiteral("Fecha Final"), dtpFechaFinal},
                           {QStringLiteral("Negocio"), ComboNegocios}},
                          btnConsultaVentaEmpleados),
                  QStringLiteral("Venta de producto por mesero"));

    dtpFinicialPropina = fecha(QStringLiteral("dtpFinicialPropina"));
    dtpFFinalPropina = fecha(QStringLiteral("dtpFFinalPropina"));
    cmdPropinas = consulta(QStringLiteral("Propina"), QStringLiteral("cmdPropinas"));
    SSTab->addTab(pestana(SSTab,
                          {{QStringLiteral("Fecha Inicial"), dtpFinicialPropina},
                           {QStringLiteral("Fecha Final"), dtpFFinalPropina}},
                          cmdPropinas),
                  QStringLiteral("Propinas por empleado"));

    dtpFechaVentaCajero = fecha(QStringLiteral("dtpFechaVentaCajero"));
    cmdVentaCajero = consulta(QStringLiteral("Venta por Cajero"), QStringLiteral("cmdVentaCajero"));
    SSTab->addTab(pestana(SSTab, {{QStringLiteral("Fecha"), dtpFechaVentaCajero}}, cmdVentaCajero),
                  QStringLiteral("Venta por Cajero"));

    // This text stays until a query that sets a title succeeds.
    LabelTitulo = new QLabel(QStringLiteral("Nombre de la Consulta"), this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSize(12);
    negrita.setBold(true);
    LabelTitulo->setFont(negrita);
    TablaResultado = new FlexGridReport(this);
    TablaResultado->setObjectName(QStringLiteral("TablaResultado"));
    TablaResultado->setFiltro(false);
    TablaResultado->setRowHeightMin(450);
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(SSTab);
    principal->addWidget(LabelTitulo);
    principal->addWidget(TablaResultado, 1);
    principal->addWidget(ButtonCerrar, 0, Qt::AlignRight);
    resize(1000, 700);

    connect(ButtonConsultarVentas, &BtnGeneral::Click, this,
            &DialogRendimientoMeseros::ButtonConsultarVentas_Click);
    connect(btnConsultaVentaEmpleados, &BtnGeneral::Click, this,
            &DialogRendimientoMeseros::btnConsultaVentaEmpleados_Click);
    connect(cmdPropinas, &BtnGeneral::Click, this, &DialogRendimientoMeseros::cmdPropinas_Click);
    connect(cmdVentaCajero, &BtnGeneral::Click, this, &DialogRendimientoMeseros::cmdVentaCajero_Click);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QDialog::close);

    // The first tab is put in front because its query is the one run on opening. If it gives no
    // data, the dialog still opens, with the grid empty.
    SSTab->setCurrentIndex(0);
    ButtonConsultarVentas_Click();
}

void DialogRendimientoMeseros::cargar(Recordset& rs)
{
    // The count is taken before loading, so it does not depend on the state in which cargarReporte
    // leaves the recordset. Five fields fix grid columns 0, 1 and 2; with two fields the fixed
    // columns stay as the load set them.
    const int columnas = rs.FieldCount();
    cargarReporte(*TablaResultado, rs);
    // Grid column 0 numbers the rows: fixing three keeps the first two host columns in sight.
    if (columnas >= 3)
        TablaResultado->setFixedCols(3);
}

void DialogRendimientoMeseros::ButtonConsultarVentas_Click()
{
    QString titulo;
    // The combo counts from 0 and the query from 1, so the first entry is sent as month 1. With
    // nothing selected the index is -1 and month 0 is sent. The query writes the title through the
    // pointer, and it is shown only when a recordset came back.
    auto rs = RendimientoMeseros::ventasMes(ComboMes->currentIndex() + 1, TextAno->text(), &titulo);
    if (!rs)
        return;
    LabelTitulo->setText(titulo);
    cargar(*rs);
}

void DialogRendimientoMeseros::btnConsultaVentaEmpleados_Click()
{
    // Having no business selected is passed on as an empty name.
    const QString negocio = ComboNegocios->currentIndex() < 0 ? QString() : ComboNegocios->currentText();
    auto r = RendimientoMeseros::productosMesero(dtpFechaInicial->date(), dtpFechaFinal->date(), negocio);
    if (!r)
        return;
    LabelTitulo->setText(RendimientoMeseros::tituloProductos(dtpFechaInicial->date()));
    // Read before cargar for the same reason as there, since the count is needed again afterwards.
    const int columnas = r->rs.FieldCount();
    cargar(r->rs);
    // Only results marked historia get these widths, and they are set after the load so that they
    // are the last ones applied. Grid column 0 numbers the rows and column 1 is the first field,
    // so with six fields the loop sets columns 2 to 5.
    if (r->historia)
        for (int c = 2; c < columnas; ++c)
            TablaResultado->setColWidth(c, 1000);
}

void DialogRendimientoMeseros::cmdPropinas_Click()
{
    const auto filas = RendimientoMeseros::propinas(dtpFinicialPropina->date(), dtpFFinalPropina->date());
    if (!filas)
        return;
    // The tips come as lists of strings and not as a recordset, so the titles and rows that cargar
    // would provide are set here. One row is left for the titles and AddItem appends below it; a
    // result without rows leaves the titles alone.
    TablaResultado->Limpiar();
    TablaResultado->setCols(2);
    TablaResultado->setRows(1);
    TablaResultado->setTextMatrix(0, 0, QStringLiteral("Mesero"));
    TablaResultado->setTextMatrix(0, 1, QStringLiteral("Valor Propina"));
    for (const QStringList& f : *filas)
        TablaResultado->AddItem(f.join(QLatin1Char('\t')));
    // Formatting waits until all the rows are in the grid.
    TablaResultado->FormatoTabla();
    // The file name is built from the same two dates as the query, so it matches the data on show.
    TablaResultado->NombreArchivo =
        RendimientoMeseros::nombrePropinas(dtpFinicialPropina->date(), dtpFFinalPropina->date());
}

void DialogRendimientoMeseros::cmdVentaCajero_Click()
{
    auto rs = RendimientoMeseros::ventaCajero(dtpFechaVentaCajero->date());
    if (!rs)
        return;
    cargar(*rs);
    // Set after cargar, so this name is the one that remains whatever the load does with the grid.
    TablaResultado->NombreArchivo = RendimientoMeseros::nombreCajero(dtpFechaVentaCajero->date());
}
