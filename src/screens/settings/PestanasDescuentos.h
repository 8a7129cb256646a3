#pragma once

class QWidget;

// The controls of the discounts tab, named as its topic models name them.
namespace PestanasDescuentos {

// "sstabDescuentos": permanent discount, happy hour and agreements.
QWidget* descuentos();

} // namespace PestanasDescuentos
