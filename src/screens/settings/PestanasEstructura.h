#pragma once

class QWidget;

// The controls of the invoice-structure tab, named as its topic model names them.
namespace PestanasEstructura {

// "SSTabEstructuraFactura" with its six sub-tabs.
QWidget* estructuraFactura();

} // namespace PestanasEstructura
