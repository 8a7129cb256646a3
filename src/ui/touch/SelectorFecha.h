#pragma once

#include <QDate>
#include <QString>

class QDateEdit;
class QWidget;

// The screens' date box: "dd/MM/yyyy" with a calendar popup, tall enough for a finger; it shows
// `fecha` when that is a date.
QDateEdit* crearSelectorFecha(QWidget* padre, const QString& nombre, const QDate& fecha = QDate());
