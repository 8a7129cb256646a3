/*
 * Answers two purchase queries, one by item and one by supplier, on two tabs built alike by one
 * helper. Choosing a row in a search box passes its values to the model, which gives back the text
 * to show. The query button of the tab then sends only the two dates, so the item or supplier has
 * to be chosen in the model beforehand. The tabs share the model but keep their own dates and
 * grid. Database errors are reported where they occur and leave the window usable.
 */
#include "screens/parties/frmComprasProveedor.h"

#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Inventar.h"
#include "parties/DAO_Terceros.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/drawing/ColorVB.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QTabWidget>

using namespace ControlesTercero;

namespace
{

// One tab's controls, placed from the bottom up so that the search box's list drops over the grid.
struct Pestana {
    QWidget* hoja = nullptr;
    TextSearch* busqueda = nullptr;
    QDateEdit* inicial = nullptr;
    QDateEdit* final = nullptr;
    BtnGeneral* consultar = nullptr;
    FlexGridReport* rejilla = nullptr;
};

// Builds one tab page and returns pointers to its controls, which the caller copies into its
// members. The struct owns nothing: the controls are children of the page and die with it.
Pestana pestana(const QString& etiquetaBusqueda, const QString& etiquetaInicial, const QString& etiquetaFinal,
                const char* nombreInicial, const char* nombreFinal, const char* nombreConsultar,
                const char* nombreRejilla, const char* nombreBusqueda)
{
    Pestana p;
    // The page starts without a parent; addTab hands it to the tab widget, which then owns it.
    p.hoja = new QWidget;
    // The grid is created first and the search box last because Qt stacks later siblings above
    // earlier ones.
    p.rejilla = new FlexGridReport(p.hoja);
    p.rejilla->setObjectName(QString::fromLatin1(nombreRejilla));
    p.rejilla->setFiltro(false);
    colocar(p.rejilla, 120, 1140, 12600, 6480); // ends inside the tab page
    etiqueta(p.hoja, etiquetaInicial, 6240, 120, 2200);
    p.inicial = crearSelectorFecha(p.hoja, QString::fromLatin1(nombreInicial), FechaNegocio());
    colocar(p.inicial, 6240, 420, 2200, kAltoCaja);
    etiqueta(p.hoja, etiquetaFinal, 8560, 120, 2200);
    p.final = crearSelectorFecha(p.hoja, QString::fromLatin1(nombreFinal), FechaNegocio());
    colocar(p.final, 8560, 420, 2200, kAltoCaja);
    p.consultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), p.hoja);
    p.consultar->setObjectName(QString::fromLatin1(nombreConsultar));
    // The right edge, 11145 + 1575 = 12720, is also that of the grid, 120 + 12600.
    colocar(p.consultar, 11145, 120, 1575, 855);
    etiqueta(p.hoja, etiquetaBusqueda, 120, 120, 5800);
    p.busqueda = new TextSearch(p.hoja);
    p.busqueda->setObjectName(QString::fromLatin1(nombreBusqueda));
    colocar(p.busqueda, 120, 420, 5800, kAltoCaja);
    return p;
}

} // namespace

frmComprasProveedor::frmComprasProveedor(QWidget* parent) : QWidget(parent)
{
    prepararVentana(*this, QStringLiteral("frmComprasProveedor"), QStringLiteral("Compras por proveedor"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Each page function assigns the member pointers of its tab, so both must run before the
    // connections below use them.
    SSTab1->addTab(pestanaInsumo(), QStringLiteral("Por insumo"));
    SSTab1->addTab(pestanaProveedor(), QStringLiteral("Por Proveedor"));
    colocar(SSTab1, 120, 120, 13080, 8400);
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    colocar(cmdCerrar, 11625, 8640, 1575, 855);

    connect(txtInsumo, &TextSearch::SelectOption, this, [this](const QStringList& v) { elegirInsumo(v); });
    connect(txtProvedor, &TextSearch::SelectOption, this,
            [this](const QStringList& v) { elegirProveedor(v); });
    connect(cmdConsultarInsumo, &BtnGeneral::Click, this, &frmComprasProveedor::ConsultarInsumo);
    connect(cmdConsultarProvedor, &BtnGeneral::Click, this, &frmComprasProveedor::ConsultarProveedor);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    // The tabs end at 120 + 13080 = 13200 twips and the button at 11625 + 1575 = 13200, which
    // leaves a margin of 120 at the right. The placing is absolute and there is no resizeEvent,
    // hence the fixed size.
    setFixedSize(Twips::tamano(13320, 9600));
}

QWidget* frmComprasProveedor::pestanaInsumo()
{
    const Pestana p = pestana(QStringLiteral("Nombre insumo"), QStringLiteral("Fecha inicial"),
                              QStringLiteral("Fecha final"), "dtpFechaInicial", "dtpFechaFinal",
                              "cmdConsultarInsumo", "fgrInsumo", "txtInsumo");
    txtInsumo = p.busqueda;
    dtpFechaInicial = p.inicial;
    dtpFechaFinal = p.final;
    cmdConsultarInsumo = p.consultar;
    fgrInsumo = p.rejilla;

    txtInsumo->setCaption(QStringLiteral("Nombre Insumo"));
    try {
        Recordset nombres = DAO_Inventar().getNombresCyG();
        // A Recordset that did not open is not loaded. The search box then stays without names,
        // but the tab is still built.
        if (nombres.isOpen())
            txtInsumo->CargarRecordSet(nombres);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("Form_Load"), QStringLiteral("frmComprasProveedor"));
    }
    txtInsumo->setColumnaFiltro(1);
    txtInsumo->setNumeroResultados(5);
    // Only column 1 stays visible, and it is also the one searched. The hidden columns still
    // matter: column 4 decides the highlight below, and the chosen row's values go to the model.
    for (int c : {0, 2, 3, 4})
        txtInsumo->setColWidth(c, 0);
    txtInsumo->setColWidth(1, 5000);
    // Expense concepts are told apart from ingredients.
    txtInsumo->setResaltarIgualQue(4, QStringLiteral("2"), ColorVB::RGB(0xFF, 0x80, 0x80));
    return p.hoja;
}

QWidget* frmComprasProveedor::pestanaProveedor()
{
    const Pestana p =
        pestana(QStringLiteral("Nombre proveedor"), QStringLiteral("Fecha inicial"),
                QStringLiteral("Fecha final"), "dtpFechaInicialProveedor", "dtpFechaFinalProveedor",
                "cmdConsultarProvedor", "fgrProveedor", "txtProvedor");
    txtProvedor = p.busqueda;
    dtpFechaInicialProveedor = p.inicial;
    dtpFechaFinalProveedor = p.final;
    cmdConsultarProvedor = p.consultar;
    fgrProveedor = p.rejilla;

    txtProvedor->setCaption(QStringLiteral("Nombre proveedor"));
    // A failed read is reported and the tab is finished without suppliers, so the constructor
    // still completes.
    try {
        Recordset proveedores = DAO_Terceros().ListaProveedores();
        txtProvedor->CargarRecordSet(proveedores);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("Form_Load"), QStringLiteral("frmComprasProveedor"));
    }
    txtProvedor->setColumnaFiltro(1);
    txtProvedor->setColumnaFiltro(2);
    txtProvedor->setNumeroResultados(10);
    // Of the four columns, only 1 and 2 have a width, and they are the two named as filter columns
    // above.
    const int anchos[] = {0, 1200, 3500, 0};
    for (int c = 0; c < 4; ++c)
        txtProvedor->setColWidth(c, anchos[c]);
    return p.hoja;
}

// The text in the box comes from the model, not straight from the chosen row. If the model throws,
// the assignment never happens and the box keeps what it had.
void frmComprasProveedor::elegirInsumo(const QStringList& valores)
{
    try {
        txtInsumo->setText(m_modelo.elegirInsumo(valores));
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("txtInsumo_SelectOption"), objectName());
    }
}

void frmComprasProveedor::elegirProveedor(const QStringList& valores)
{
    try {
        txtProvedor->setText(m_modelo.elegirProveedor(valores));
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("txtProvedor_SelectOption"), objectName());
    }
    // Runs after an error too, so the user goes on to the dates either way.
    dtpFechaInicialProveedor->setFocus();
}

void frmComprasProveedor::ConsultarInsumo()
{
    // Emptied before the query, so that a failed one cannot leave the rows of an earlier item on
    // view as if they answered this one.
    fgrInsumo->setRows(0);
    try {
        Recordset rs = m_modelo.porInsumo(dtpFechaInicial->date(), dtpFechaFinal->date());
        fgrInsumo->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdConsultarInsumo_Click"), objectName());
    }
    // The column is found by its heading, so its place in the query does not matter, but the
    // heading must keep this name.
    fgrInsumo->setColWidth(QStringLiteral("DETALLE"), 4000);
}

void frmComprasProveedor::ConsultarProveedor()
{
    // The old rows go first here too, for the same reason as in ConsultarInsumo.
    fgrProveedor->setRows(0);
    try {
        // Reads this tab's own pickers; the dates of the other tab have no effect on it.
        Recordset rs =
            m_modelo.porProveedor(dtpFechaInicialProveedor->date(), dtpFechaFinalProveedor->date());
        fgrProveedor->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdConsultarProvedor_Click"), objectName());
    }
    fgrProveedor->setColWidth(QStringLiteral("NOMBREPRODUCTO"), 4000);
}
