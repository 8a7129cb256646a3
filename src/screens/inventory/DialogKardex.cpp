/*
 * Lets the user pick an inventory item and a date and shows the item's kardex in a grid. The
 * constructor loads the item names into the search box; choosing one runs insumoElegido, which
 * reads the full record into m_insumo and calls MostrarKardex. The button calls MostrarKardex
 * directly for the item already held, so a new date needs no new search. m_insumo links the two
 * paths, and an empty name in it means that no item is chosen.
 */
#include "screens/inventory/DialogKardex.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "screens/inventory/KardexRejilla.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace
{

QLabel* rotulo(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    return l;
}

// Gives the messages of this window the same form and module names, so each caller adds only the
// procedure that failed.
void mostrarError(const DatabaseError& e, const QString& procedimiento)
{
    Errores::mostrar(e.code(), e.text(), procedimiento, QStringLiteral("Formulario"),
                     QStringLiteral("DialogKardex"));
}

} // namespace

DialogKardex::DialogKardex(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogKardex"));
    setWindowTitle(QStringLiteral("Kardek de Inventario"));
    construir();
    // The window takes eight tenths of the primary screen's available area and is then centred,
    // using its new size. An area of 1920 x 1000 gives 1536 x 800. Without a screen this step is
    // skipped.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        resize(static_cast<int>(area.width() * 0.8), static_cast<int>(area.height() * 0.8));
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // A failed query is reported and the window still opens, with no names loaded in the search
    // box.
    try {
        Recordset rs = DAO_Inventar().listaNombres(0, true);
        txtNombreInsumo->CargarRecordSet(rs);
        // What is typed is looked for in the code and the name of every item loaded.
        txtNombreInsumo->setColumnaFiltro(0);
        txtNombreInsumo->setColumnaFiltro(1);
        txtNombreInsumo->setColWidth(0, 1200);
        txtNombreInsumo->setColWidth(1, 4200);
    } catch (const DatabaseError& e) {
        mostrarError(e, QStringLiteral("Form_Load"));
    }
    // The date's signal has no connection here, so setting it loads nothing. The computer's date
    // serves while the system day is not valid.
    DTPickerFechaInicial->setDate(FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::currentDate());
}

// Creates and places the widgets and connects them, without touching the database. It must run
// before the rest of the constructor, which uses the search box and the date picker.
void DialogKardex::construir()
{
    txtNombreInsumo = new TextSearch(this);
    txtNombreInsumo->setObjectName(QStringLiteral("txtNombreInsumo"));
    txtNombreInsumo->setMinimumWidth(420);
    DTPickerFechaInicial = new QDateEdit(this);
    prepararFecha(DTPickerFechaInicial);
    DTPickerFechaInicial->setObjectName(QStringLiteral("DTPickerFechaInicial"));
    DTPickerFechaInicial->setCalendarPopup(true);
    DTPickerFechaInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPickerFechaInicial->setMinimumHeight(44);
    ButtonKardex = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Mostrar Kardex"), this);
    ButtonKardex->setObjectName(QStringLiteral("ButtonKardex"));
    FlexGridKardex = new FlexGridReport(this);
    FlexGridKardex->setObjectName(QStringLiteral("FlexGridKardex"));
    FlexGridKardex->setFiltro(true);
    btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));
    Leyenda = construirLeyenda();

    auto* arriba = new QGridLayout;
    arriba->addWidget(rotulo(QStringLiteral("Nombre del Insumo"), this), 0, 0);
    arriba->addWidget(rotulo(QStringLiteral("Fecha Inicial"), this), 0, 1);
    arriba->addWidget(txtNombreInsumo, 1, 0, Qt::AlignTop);
    arriba->addWidget(DTPickerFechaInicial, 1, 1, Qt::AlignTop);
    // The button spans both rows, the captions and the fields, while column 0 takes the spare
    // width for the search box.
    arriba->addWidget(ButtonKardex, 0, 2, 2, 1);
    arriba->setColumnStretch(0, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(Leyenda);
    pie->addSpacing(Twips::aPixeles(500));
    pie->addWidget(btnCerrar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(FlexGridKardex, 1);
    capa->addLayout(pie);
    // The search list opens over the grid.
    txtNombreInsumo->raise();

    connect(txtNombreInsumo, &TextSearch::SelectOption, this, &DialogKardex::insumoElegido);
    // The date is read at the moment of the click, so the button applies whatever the picker shows
    // then.
    connect(ButtonKardex, &BtnGeneral::Click, this,
            [this] { MostrarKardex(Utilidades::FechaSql(DTPickerFechaInicial->date())); });
    // The export title uses the text that stands in the search box when the export starts.
    connect(FlexGridKardex, &FlexGridReport::AntesExportar, this,
            [this](QString& titulo) { titulo = QStringLiteral("Kardex ") + txtNombreInsumo->Text(); });
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

// Builds one small coloured square and one text for each entry of the table, so a new key needs
// only a new entry.
QFrame* DialogKardex::construirLeyenda()
{
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("Leyenda"));
    auto* fila = new QHBoxLayout(marco);
    const struct {
        QColor color;
        const char* texto;
    } claves[] = {{QColor(255, 255, 255), "Registro Manual"},
                  {QColor(192, 255, 192), "Registro Automatico"},
                  {QColor(255, 0, 0), "Diferencia Calculada"}};
    for (const auto& clave : claves) {
        auto* cuadro = new QFrame(marco);
        cuadro->setFixedSize(18, 18);
        cuadro->setFrameShape(QFrame::Box);
        // QColor::name() gives the colour as #rrggbb, the form a style sheet accepts: (192, 255,
        // 192) becomes #c0ffc0.
        cuadro->setStyleSheet(QStringLiteral("background-color: %1;").arg(clave.color.name()));
        fila->addWidget(cuadro);
        fila->addWidget(new QLabel(QString::fromUtf8(clave.texto), marco));
    }
    return marco;
}

// The values follow the columns of the loaded list, the code at 0 and the name at 1.
// QStringList::value gives an empty string for a missing position, where direct indexing would be
// out of range.
void DialogKardex::insumoElegido(QStringList& valores)
{
    const QString codigo = valores.value(0);
    txtNombreInsumo->setText(valores.value(1));
    try {
        m_insumo = DAO_Inventar().getInsumo(codigo, false);
    } catch (const DatabaseError& e) {
        mostrarError(e, QStringLiteral("txtNombreInsumo_SelectOption"));
        // Drops the item chosen before. MostrarKardex then finds an empty name and asks for a
        // product, and does not show the old item's kardex under the new name.
        m_insumo = RegistroInsumo();
    }
    MostrarKardex(Utilidades::FechaSql(DTPickerFechaInicial->date()));
}

void DialogKardex::MostrarKardex(const QString& fecha)
{
    // The test looks at the loaded record and not at the text in the search box, so typing a name
    // without choosing it from the list does not count as a selection.
    if (m_insumo.nombre.isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un producto"), NombreEstablecimiento,
                                 IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
        txtNombreInsumo->setFocus();
        return;
    }
    // The previous rows go before the query, so they do not remain on show as the result for the
    // new item or date if it fails.
    FlexGridKardex->Limpiar();
    try {
        KardexRejilla::LlenarKardex(m_insumo, *FlexGridKardex, fecha, false);
    } catch (const DatabaseError& e) {
        mostrarError(e, QStringLiteral("MostrarKardex"));
    }
}
