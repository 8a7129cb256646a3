#include "ui/touch/SelectorFecha.h"

#include "foundation/base/Reloj.h"
#include "foundation/base/ValoresNegocio.h"
#include "ui/touch/EstiloTactil.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLocale>

#include <algorithm>

QLocale localeFechas()
{
    return QLocale(QLocale::Spanish, QLocale::Colombia);
}

void prepararFecha(QDateEdit* caja, const QDate& fecha)
{
    caja->setLocale(localeFechas());
    caja->setCalendarPopup(true);
    caja->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The popup is a window of its own and does not take the box's language by itself.
    caja->calendarWidget()->setLocale(localeFechas());
    // The program's style gives a calendar its finger sizes as it polishes it: before the popup
    // measures itself.
    caja->calendarWidget()->ensurePolished();
    caja->setDate(fecha.isValid() ? fecha : FechaSistemaDia.isValid() ? FechaSistemaDia : Reloj::hoy());
    // A whole date beside the finger-wide arrow, whatever width the screen gives the box: the date,
    // the arrow, and the box's frame and margins.
    const int anchoFecha = caja->fontMetrics().horizontalAdvance(caja->date().toString(caja->displayFormat()) +
                                                           QStringLiteral("  "));
    caja->setMinimumWidth(std::max({caja->minimumWidth(), caja->sizeHint().width(), anchoFecha + EstiloTactil::kLadoMinimo + 16}));
}

QDateEdit* crearSelectorFecha(QWidget* padre, const QString& nombre, const QDate& fecha)
{
    auto* d = new QDateEdit(padre);
    d->setObjectName(nombre);
    d->setMinimumHeight(EstiloTactil::kLadoMinimo);
    prepararFecha(d, fecha);
    return d;
}
