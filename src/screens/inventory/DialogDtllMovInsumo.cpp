/*
 * Lists the stock movements between two dates in a single grid. The constructor sets both pickers
 * to the current day and loads the list at once, so creating the window already queries the
 * database. Afterwards the list changes only through CargarLista, which the Consultar button also
 * calls and which takes its dates from the pickers.
 */
#include "screens/inventory/DialogDtllMovInsumo.h"

#include "foundation/base/Errores.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_MovInv.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DialogDtllMovInsumo::DialogDtllMovInsumo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogDtllMovInsumo"));
    setWindowTitle(QStringLiteral("Detalle Movimiento Insumo"));
    dtpFechaInicial = crearSelectorFecha(this, QStringLiteral("dtpFechaInicial"));
    dtpFechaFinal = crearSelectorFecha(this, QStringLiteral("dtpFechaFinal"));
    btnConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    fgrListaMov = new FlexGridReport(this);
    fgrListaMov->setObjectName(QStringLiteral("fgrListaMov"));
    fgrListaMov->setFiltro(true);
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), this));
    arriba->addWidget(dtpFechaInicial);
    arriba->addWidget(new QLabel(QStringLiteral("Fecha Final"), this));
    arriba->addWidget(dtpFechaFinal);
    arriba->addStretch();
    arriba->addWidget(btnConsultar);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(ButtonSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(fgrListaMov, 1);
    capa->addLayout(pie);
    // The bound applies to width and height separately, so the window starts no larger than 1000 x
    // 740 pixels.
    resize(Twips::tamano(10215, 8880).boundedTo(QSize(1000, 740)));

    connect(btnConsultar, &BtnGeneral::Click, this, &DialogDtllMovInsumo::CargarLista);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // The title is built at export time from the pickers. For 1 to 5 March 2024 it reads
    // "Movimiento insumos de 01/03/2024 a 05/03/2024".
    connect(fgrListaMov, &FlexGridReport::AntesExportar, this, [this](QString& titulo) {
        titulo = QStringLiteral("Movimiento insumos de ") +
                 dtpFechaInicial->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                 dtpFechaFinal->date().toString(QStringLiteral("dd/MM/yyyy"));
    });

    // The period must be set before CargarLista, which has no parameters and reads the pickers.
    const QDate hoy = FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::currentDate();
    setPeriodo(hoy, hoy);
    CargarLista();
}

// Only moves the pickers. No signal of theirs is connected here to a query, so a caller that wants
// the new period listed must call CargarLista afterwards.
void DialogDtllMovInsumo::setPeriodo(const QDate& desde, const QDate& hasta)
{
    dtpFechaInicial->setDate(desde);
    dtpFechaFinal->setDate(hasta);
}

void DialogDtllMovInsumo::CargarLista()
{
    try {
        Recordset rs = DAO_MovInv().historialMovimiento(Utilidades::FechaSql(dtpFechaInicial->date()),
                                                        Utilidades::FechaSql(dtpFechaFinal->date()));
        fgrListaMov->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        // The rows of the previous period are removed before the message appears, so they are not
        // taken for the result of the dates now in the pickers.
        fgrListaMov->Limpiar();
        Errores::mostrar(e.code(), e.text(), QStringLiteral("CargarLista"), QStringLiteral("Formulario"),
                         QStringLiteral("DialogDtllMovInsumo"));
    }
}
