#pragma once

class QTabWidget;

// Puts the tabs of a tab control in a column on its left with their captions written across, so
// that a control with many tabs shows every caption at once on a small screen, each one a
// finger-sized target.
namespace PestanasLaterales {

void aplicar(QTabWidget* pestanas);

} // namespace PestanasLaterales
