#pragma once

#include <QString>

#include <initializer_list>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The configuration panel's controls, touch-sized, each with the object name its topic model
// binds and, where it has one, its hover text.
namespace ControlesPanel {

// Every box, button and check box is at least this tall.
constexpr int kAlto = 34;

QCheckBox* casilla(const char* nombre, const char* caption);
QLineEdit* caja(const QString& nombre);
QPushButton* boton(const char* nombre, const char* caption);
QFormLayout* formulario();
// A page whose widgets stack from the top; the rest of the height stays empty.
QWidget* pagina(QLayout* contenido);
QGroupBox* marco(const QString& caption, QLayout* contenido, const char* nombre = nullptr);
QVBoxLayout* columna(std::initializer_list<QWidget*> widgets);

} // namespace ControlesPanel
