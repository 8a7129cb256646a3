/*
 * Fills a report grid with the goods documents between two dates and builds the date bar from
 * which a screen takes those dates. The two functions hold no state: the caller keeps the pickers
 * that barraFechas creates and later passes their dates to cargarDocumentosMercancia.
 */
#include "screens/inventory/documentos/ListaDocumentosMercancia.h"

#include "foundation/base/Errores.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_MovInv.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

void cargarDocumentosMercancia(FlexGridReport& grid, const QDate& desde, const QDate& hasta,
                               const QString& formulario)
{
    // Filling the grid is inside the try as well, so a DatabaseError raised while rows are read
    // also ends with an emptied grid. Other exception types pass through to the caller.
    try {
        QString inicio = Utilidades::FechaSql(desde);
        QString fin = Utilidades::FechaSql(hasta);
        Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(inicio, fin);
        grid.CargarTabla(rs);
    } catch (const DatabaseError& e) {
        grid.Limpiar();
        Errores::mostrar(e.code(), e.text(), QStringLiteral("CargarLista"), QStringLiteral("Formulario"),
                         formulario);
    }
}

QHBoxLayout* barraFechas(QWidget* padre, QDateEdit** desde, QDateEdit** hasta, QWidget* boton)
{
    // An invalid FechaSistemaDia falls back to the computer's date.
    const QDate hoy = FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::currentDate();
    *desde = crearSelectorFecha(padre, QStringLiteral("dtpFechaInicial"), hoy);
    *hasta = crearSelectorFecha(padre, QStringLiteral("dtpFechaFinal"), hoy);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), padre));
    barra->addWidget(*desde);
    barra->addWidget(new QLabel(QStringLiteral("Fecha Final"), padre));
    barra->addWidget(*hasta);
    barra->addStretch();
    barra->addWidget(boton);
    // The layout has no parent yet; the caller must add it to its own, which then takes ownership.
    return barra;
}
