#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class QDateEdit;
class QWidget;

// The screens' date box: "dd/MM/yyyy" with a calendar popup, tall enough for a finger; it shows
// `fecha` when that is a date, else today (as prepararFecha).
QDateEdit* crearSelectorFecha(QWidget* padre, const QString& nombre, const QDate& fecha = QDate());
// What every date box of the program has, whoever lays it out: "dd/MM/yyyy", a calendar popup
// with Colombian Spanish month and day names, and `fecha` shown, or the business date, or today
// (a box never opens on a date nobody chose).
void prepararFecha(QDateEdit* caja, const QDate& fecha = QDate());
// Colombian Spanish month and day names, whatever the machine's language.
QLocale localeFechas();
