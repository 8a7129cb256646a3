/*
 * Queries sales by month or by day, and purchases and expenses, through one
 * MovimientoMensualModelo, and shows the results in one shared grid. Each query button reads the
 * boxes of its own group and has the model load; mostrar then replaces the grid's content with
 * what the model offers for display. The queries also leave the text of their period in
 * m_periodoConsulta, from which ExportarExcel builds the file name and the heading. The
 * constructor ends with a first load, so the window can open with data before any click.
 */
#include "screens/statistics/DialogUnidadesVendidas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "statistics/AnoConsulta.h"
#include "ui/drawing/Fuentes.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/LibroRejilla.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"
#include "ui/touch/TextValidador.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

const QString kTitulo = QStringLiteral("Unidades Vendidas");

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    // The font has to be set before sizeHint is read below, because the minimum width is measured
    // with it.
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), 9, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A caption is never squeezed below its text by the boxes beside it.
    l->setMinimumWidth(l->sizeHint().width());
    return l;
}

// The boxes are editable so that they can show a text that is not one of their items, such as
// "Seleccione Uno". NoInsert keeps a typed text from joining the list when Enter is pressed, which
// would make elegido accept it as a real choice.
QComboBox* combo(const char* nombre, QWidget* padre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumHeight(36);
    return c;
}

TextValidador* cajaAno(const char* nombre, QWidget* padre)
{
    auto* t = new TextValidador(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setTipo(TextValidador::Numero);
    // The year is declared a key and not an amount, so its digits stay as typed, without a
    // thousands separator.
    t->declararClase(NumeroTexto::ClaseNumero::Clave);
    t->setFixedHeight(36);
    return t;
}

BtnGeneral* boton(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* b = new BtnGeneral(BtnGeneral::Consulta, texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedSize(105, 57);
    return b;
}

// The item chosen from the list; -1 when its text is none of the items.
int elegido(const QComboBox* c)
{
    // The lookup goes by the visible text because in an editable box the current index can still
    // point at an earlier item while another text is being typed. With repeated texts the first
    // one is returned.
    return c->findText(c->currentText(), Qt::MatchExactly);
}

} // namespace

DialogUnidadesVendidas::DialogUnidadesVendidas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogUnidadesVendidas"));
    setWindowTitle(kTitulo);

    auto* compras = new QGroupBox(QStringLiteral("COMPRAS Y GASTOS"), this);
    compras->setObjectName(QStringLiteral("FrameCompras"));
    compras->setFont(Fuentes::crear(QStringLiteral("Arial"), 13.5, true));
    cboFiltroInsumo = combo("cboFiltroInsumo", compras);
    cboFiltroInsumo->addItems(
        {QStringLiteral("Compras"), QStringLiteral("Gastos"), QStringLiteral("Compras y Gastos")});
    // Adding items to an empty box selects the first one. Index -1 undoes that and also clears the
    // edit text, so the prompt has to be written afterwards.
    cboFiltroInsumo->setCurrentIndex(-1);
    cboFiltroInsumo->setEditText(QStringLiteral("Seleccione Uno"));
    cmbMesCompras = combo("cmbMesCompras", compras);
    txtAnoCompras = cajaAno("txtAnoCompras", compras);
    cmdCyGCantidades = boton("cmdCyGCantidades", QStringLiteral("Ver Cantidades"), compras);
    cmdCyGValores = boton("cmdCyGValores", QStringLiteral("Ver Valores"), compras);
    auto* rejillaCompras = new QGridLayout(compras);
    rejillaCompras->addWidget(etiqueta(QStringLiteral("Seleccione el Filtro"), compras), 0, 0);
    rejillaCompras->addWidget(cboFiltroInsumo, 0, 1, 1, 2);
    rejillaCompras->addWidget(etiqueta(QStringLiteral("Mes"), compras), 1, 0);
    rejillaCompras->addWidget(cmbMesCompras, 1, 1, 1, 2);
    rejillaCompras->addWidget(etiqueta(QStringLiteral("Ano"), compras), 2, 0);
    rejillaCompras->addWidget(txtAnoCompras, 2, 1, 1, 2);
    rejillaCompras->addWidget(cmdCyGCantidades, 3, 1);
    rejillaCompras->addWidget(cmdCyGValores, 3, 2);

    auto* ventas = new QGroupBox(QStringLiteral("VENTAS"), this);
    ventas->setObjectName(QStringLiteral("Mes"));
    ventas->setFont(Fuentes::crear(QStringLiteral("Arial"), 13.5, true));
    cboNegocios = combo("cboNegocios", ventas);
    cboMesVentas = combo("cboMesVentas", ventas);
    txtAnoVentas = cajaAno("txtAnoVentas", ventas);
    ButtonConsultarVentas = boton("ButtonConsultarVentas", QStringLiteral("Ver Cantidades"), ventas);
    btnVerValores = boton("btnVerValores", QStringLiteral("Ver Valores"), ventas);
    dtprDia = crearSelectorFecha(ventas, QStringLiteral("dtprDia"));
    ButtonTransparentVentasDia = boton("ButtonTransparentVentasDia", QStringLiteral("Ventas Dia"), ventas);
    auto* rejillaVentas = new QGridLayout(ventas);
    rejillaVentas->addWidget(etiqueta(QStringLiteral("Seleccione el Negocio "), ventas), 0, 0);
    rejillaVentas->addWidget(cboNegocios, 0, 1, 1, 2);
    rejillaVentas->addWidget(etiqueta(QStringLiteral("Mes"), ventas), 1, 0);
    rejillaVentas->addWidget(cboMesVentas, 1, 1, 1, 2);
    rejillaVentas->addWidget(etiqueta(QStringLiteral("Ano"), ventas), 2, 0);
    rejillaVentas->addWidget(txtAnoVentas, 2, 1, 1, 2);
    rejillaVentas->addWidget(ButtonConsultarVentas, 3, 1);
    rejillaVentas->addWidget(btnVerValores, 3, 2);
    rejillaVentas->addWidget(etiqueta(QStringLiteral("Dia"), ventas), 0, 3);
    rejillaVentas->addWidget(dtprDia, 0, 4);
    rejillaVentas->addWidget(ButtonTransparentVentasDia, 1, 4, 2, 1);

    TablaResultado = new FlexGridReport(this);
    TablaResultado->setObjectName(QStringLiteral("TablaResultado"));
    TablaResultado->setFiltro(false);
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(compras);
    arriba->addWidget(ventas, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(ButtonSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(TablaResultado, 1);
    capa->addLayout(pie);
    setWindowState(Qt::WindowMaximized);

    // The two buttons of each group share one method; the flag selects values (true) or quantities
    // (false).
    connect(ButtonConsultarVentas, &BtnGeneral::Click, this, [this] { consultarVentas(false); });
    connect(btnVerValores, &BtnGeneral::Click, this, [this] { consultarVentas(true); });
    connect(ButtonTransparentVentasDia, &BtnGeneral::Click, this,
            &DialogUnidadesVendidas::consultarVentasDia);
    connect(cmdCyGCantidades, &BtnGeneral::Click, this, [this] { consultarSalidas(false); });
    connect(cmdCyGValores, &BtnGeneral::Click, this, [this] { consultarSalidas(true); });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);

    // Has to come last, since it fills the combos, year boxes, date box and grid created above.
    CargarInformacion();
}

void DialogUnidadesVendidas::CargarInformacion()
{
    // When the business date cannot be read as a valid date, the computer's date takes its place,
    // so the year boxes and the day box still get a usable value.
    const QDate negocio =
        Utilidades::LeerFecha(FechaSistema).isValid() ? Utilidades::LeerFecha(FechaSistema) : Reloj::hoy();
    m_modelo.ventasMes(Reloj::hoy().month(), negocio.year(), QString(), false);
    // On opening, an empty result leaves the grid untouched. The query buttons do not make this
    // check and show an empty result too.
    if (m_modelo.tabla().RecordCount() > 0)
        mostrar(true);

    Utilidades::CargarComboNegocios(*cboNegocios);
    cboNegocios->setCurrentIndex(-1);
    cboNegocios->setEditText(QStringLiteral("Todos"));
    for (QComboBox* c : {cboMesVentas, cmbMesCompras}) {
        Utilidades::CargarComboMeses(*c);
        c->addItem(QStringLiteral("Todos"));
    }
    txtAnoVentas->setText(QString::number(negocio.year()));
    txtAnoCompras->setText(QString::number(negocio.year()));
    dtprDia->setDate(negocio);
}

// Reads a year box. On a text that is not a year it warns, puts the focus back in the box and
// returns an empty optional, so the callers only have to stop.
std::optional<int> DialogUnidadesVendidas::ano(TextValidador* caja)
{
    const auto a = leerAnoConsulta(caja->Text());
    if (!a) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Escriba el año de la consulta en números"), kTitulo);
        caja->setFocus();
    }
    return a;
}

void DialogUnidadesVendidas::consultarVentas(bool valores)
{
    TablaResultado->NombreArchivo = QStringLiteral("Ventas registradas mes ") + cboMesVentas->currentText() +
                                    QStringLiteral(" de ") + txtAnoVentas->Text() + QStringLiteral(" ") +
                                    cboNegocios->currentText();
    m_periodoConsulta = cboMesVentas->currentText();
    const int indice = elegido(cboMesVentas);
    if (indice < 0) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un mes para la consulta"),
                                 QStringLiteral("Error en los datos"), IconoMensaje::Critico);
        cboMesVentas->setFocus();
        return;
    }
    const auto a = ano(txtAnoVentas);
    if (!a)
        return;
    // "Todos", the last item, is the whole year month by month.
    const int mes = indice < 12 ? indice + 1 : 0;
    const QString negocio = elegido(cboNegocios) >= 0 ? cboNegocios->currentText() : QString();
    m_modelo.ventasMes(mes, *a, negocio, valores);
    mostrar(true);
}

void DialogUnidadesVendidas::consultarVentasDia()
{
    const QDate dia = dtprDia->date();
    // The period ends up in a file name in ExportarExcel, where a slash would be read as a folder
    // separator, hence the dashes: 5 March 2024 becomes "5-3-2024".
    m_periodoConsulta = dia.toString(QStringLiteral("d-M-yyyy"));
    const QString negocio = elegido(cboNegocios) >= 0 ? cboNegocios->currentText() : QString();
    m_modelo.ventasDia(dia, negocio);
    TablaResultado->NombreArchivo =
        QStringLiteral("Ventas registradas día ") + dia.toString(QStringLiteral("dd/MM/yyyy"));
    mostrar(false);
}

void DialogUnidadesVendidas::consultarSalidas(bool valores)
{
    // While the filter still shows its prompt, or any text the model does not recognise, there is
    // no kind of movement to query. The method then ends before touching the period, the title or
    // the grid.
    const auto salidas = MovimientoMensualModelo::salidasDe(cboFiltroInsumo->currentText());
    if (!salidas)
        return;
    m_periodoConsulta = cmbMesCompras->currentText();
    TablaResultado->NombreArchivo = QStringLiteral("Compras registradas ") + cboFiltroInsumo->currentText() +
                                    QStringLiteral(" mes ") + cmbMesCompras->currentText() +
                                    QStringLiteral(" de ") + txtAnoCompras->Text();
    const auto a = ano(txtAnoCompras);
    if (!a)
        return;
    // "Todos", or a text that is none of the months, is the whole year month by month.
    const int indice = elegido(cmbMesCompras);
    // Index 2 gives month 3, while 12 and -1 both give 0.
    const int mes = indice >= 0 && indice < 12 ? indice + 1 : 0;
    m_modelo.comprasGastos(*salidas, mes, *a, valores);
    mostrar(false);
}

// Every query ends here once the model has loaded. The grid is emptied before the new set goes in,
// so nothing of the previous result remains. Only the monthly sales ask for two fixed columns, and
// these are set after the load, on the columns just created.
void DialogUnidadesVendidas::mostrar(bool fijarColumnas)
{
    Recordset rs = m_modelo.paraMostrar();
    TablaResultado->Limpiar();
    TablaResultado->CargarTabla(rs);
    if (fijarColumnas) {
        TablaResultado->setFixedCols(2);
        TablaResultado->setCol(QStringLiteral("0"));
    }
}

void DialogUnidadesVendidas::ExportarExcel()
{
    const QString ruta =
        QDir(Utilidades::RutaAplicacion())
            .filePath(QStringLiteral("unidades Vendidas ") + m_periodoConsulta + QStringLiteral(".xlsx"));
    // A failed write ends in a message and a return, so AbrirArchivo is only reached when the
    // export reported success. The heading repeats the period used in the file name, for example
    // "Unidades Vendidas Marzo".
    if (!LibroRejilla::ExportarFlexGridExcel(ruta, *TablaResultado->TablaConsulta(),
                                         QStringLiteral("Unidades Vendidas ") + m_periodoConsulta,
                                             DAO_XX0100().LineasLibroPlano())) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error en el Proceso"), kTitulo, IconoMensaje::Critico);
        return;
    }
    Utilidades::AbrirArchivo(ruta);
}
