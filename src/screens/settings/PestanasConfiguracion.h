#pragma once

#include <QString>

class QTabWidget;
class QWidget;

// The contents of the configuration panel's tabs: controls only, each named as the topic models
// name it, with its caption and hover text. The panel binds them to the models by name.
namespace PestanasConfiguracion {

// Adds the fifteen tabs, in order, to the panel's tab control.
void construir(QTabWidget* SSTab1);

// The "%" label of a tax type's rate: "Lblxc3".
QString nombreEtiquetaTasa(int indice);

} // namespace PestanasConfiguracion
