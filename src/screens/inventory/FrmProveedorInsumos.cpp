/*
 * Lays out a two-tab search form and keeps the ingredient picked in the first tab. The constructor
 * has pestana build each tab, which hands the new widgets back through its reference parameters,
 * and only then names them and sets up the search box. A choice in that box reaches insumoElegido,
 * which reads the full record and stores it for the accessor in the class.
 */
#include "screens/inventory/FrmProveedorInsumos.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Inventar.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

QLabel* rotulo(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    return l;
}

QDateEdit* fecha(const QString& nombre, QWidget* padre)
{
    // The business date is the starting value; the computer's date stands in only while that one
    // is not valid.
    auto* d = new QDateEdit(FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::currentDate(), padre);
    prepararFecha(d, d->date());
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(40);
    return d;
}

} // namespace

FrmProveedorInsumos::FrmProveedorInsumos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmProveedorInsumos"));
    setWindowTitle(QStringLiteral("Relación Proveedor Insumos"));
    tabBusqueda = new QTabWidget(this);
    tabBusqueda->setObjectName(QStringLiteral("tabBusqueda"));
    // The widget members hold nothing usable until pestana assigns them, so both tabs must be
    // built before the lines below touch any of them.
    tabBusqueda->addTab(pestana(QStringLiteral("Inusmo"), txtInsumo, dtpInicialInusmo, dtpFinaiInusmo,
                                cmdBuscarInusmo, fgrListaInsumos),
                        QStringLiteral("Busqueda por Inusmo"));
    tabBusqueda->addTab(pestana(QStringLiteral("Proveedor"), txtProveedor, dtpInicialProveedor,
                                dtpFinalProveedor, cmdBuscarProveedor, fgrListaProveedor),
                        QStringLiteral("Busqueda por Producto"));
    txtInsumo->setObjectName(QStringLiteral("txtInsumo"));
    txtProveedor->setObjectName(QStringLiteral("txtProveedor"));
    // pestana has already named this field from its suffix as dtpFinalInusmo; this call replaces
    // that name.
    dtpFinaiInusmo->setObjectName(QStringLiteral("dtpFinaiInusmo"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(tabBusqueda);
    resize(1000, 700);

    txtInsumo->setNumeroResultados(5);
    txtInsumo->setColumnaFiltro(1);
    txtInsumo->setColWidth(0, 1200);
    txtInsumo->setColWidth(1, 3500);
    // Columns 2 to 5 take no room but are still loaded: column 2 decides below which rows are
    // painted.
    for (int c = 2; c <= 5; ++c)
        txtInsumo->setColWidth(c, 0);
    // Ingredients that are no product are painted.
    txtInsumo->setResaltarIgualQue(2, QStringLiteral("False"), 0x8080FF);
    txtInsumo->CargarConsulta(DAO_Inventar().getNombresInsumosSql(7, false));
    connect(txtInsumo, &TextSearch::SelectOption, this, &FrmProveedorInsumos::insumoElegido);
}

QWidget* FrmProveedorInsumos::pestana(const QString& sufijo, TextSearch*& busqueda, QDateEdit*& inicial,
                                      QDateEdit*& final, BtnGeneral*& consultar, FlexGridReport*& rejilla)
{
    // The page starts without a parent; addTab takes it over, and it owns the widgets created on
    // it.
    auto* hoja = new QWidget;
    busqueda = new TextSearch(hoja);
    busqueda->setMinimumWidth(420);
    inicial = fecha(QStringLiteral("dtpInicial") + sufijo, hoja);
    final = fecha(QStringLiteral("dtpFinal") + sufijo, hoja);
    consultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), hoja);
    consultar->setObjectName(QStringLiteral("cmdBuscar") + sufijo);
    rejilla = new FlexGridReport(hoja);
    // The grid names do not follow the suffix pattern of the other controls, so they are chosen by
    // comparison.
    rejilla->setObjectName(sufijo == QLatin1String("Inusmo") ? QStringLiteral("fgrListaInsumos")
                                                              : QStringLiteral("fgrListaProveedor"));
    auto* capa = new QGridLayout(hoja);
    capa->addWidget(rotulo(QStringLiteral("Nombre Inusmo"), hoja), 0, 0);
    capa->addWidget(busqueda, 1, 0, 1, 2);
    capa->addWidget(rotulo(QStringLiteral("Fecha Inicial"), hoja), 0, 2);
    capa->addWidget(inicial, 1, 2);
    capa->addWidget(rotulo(QStringLiteral("Fecha Final"), hoja), 0, 3);
    capa->addWidget(final, 1, 3);
    capa->addWidget(consultar, 0, 4, 2, 1);
    capa->addWidget(rejilla, 2, 0, 1, 5);
    capa->setRowStretch(2, 1);
    return hoja;
}

void FrmProveedorInsumos::insumoElegido(QStringList& valores)
{
    if (valores.isEmpty())
        return;
    // The assignment happens only if the read succeeds, so after a database error the ingredient
    // chosen earlier stays selected.
    try {
        InsumoSeleccionado = DAO_Inventar().getInsumo(valores.first(), false);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
}
