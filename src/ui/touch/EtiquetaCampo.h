#pragma once

#include <QString>

class QLabel;
class QWidget;

// The caption beside a box of the report screens: bold Arial 9.75, right-aligned.
QLabel* etiquetaCampo(const QString& texto, QWidget* padre);

// A label of a screen's own layout, named for tests and hosts, in the screen's font (bold when asked).
QLabel* etiquetaNombrada(const char* nombre, const QString& texto, QWidget* padre, bool negrita = false);
