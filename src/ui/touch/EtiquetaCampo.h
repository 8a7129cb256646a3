#pragma once

#include <QString>

class QLabel;
class QWidget;

// The caption beside a box of the report screens: bold Arial 9.75, right-aligned.
QLabel* etiquetaCampo(const QString& texto, QWidget* padre);
