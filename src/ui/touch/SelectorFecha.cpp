#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>

QDateEdit* crearSelectorFecha(QWidget* padre, const QString& nombre, const QDate& fecha)
{
    auto* d = new QDateEdit(padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(44);
    if (fecha.isValid())
        d->setDate(fecha);
    return d;
}
