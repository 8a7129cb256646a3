#pragma once

#include <QString>

class QTabWidget;
class QWidget;

// The contents of the configuration panel's tabs: controls only, each named as the topic models
// name it, with its caption and hover text. The panel binds them to the models by name.
namespace PestanasConfiguracion {

// Adds the fifteen tabs, in order, to the panel's tab control.
void construir(QTabWidget* SSTab1);

// The number of tax types the tax tab shows.
constexpr int kImpuestos = 8;
QString nombreCajaImpuesto(int indice); // "TxtImpuesto3"
QString nombreCajaTasa(int indice);     // "TxTax3"
QString nombreEtiquetaTasa(int indice); // "Lblxc3"

} // namespace PestanasConfiguracion
