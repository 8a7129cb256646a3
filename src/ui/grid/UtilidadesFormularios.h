#pragma once

class FlexGrid;
class QComboBox;
class QLabel;
class QString;
class QWidget;

// The screen helpers of Utilidades: emptying a form's text boxes, filling the combo boxes that many
// screens share (months, printers, units, taxes, inventory lists, preparation areas, categories),
// stretching a picture to its box and copying a grid to the clipboard. The lists come from
// fuentesListas(). They keep no state.
namespace Utilidades {

// Empties every plain text box of the form (QLineEdit, QTextEdit, QPlainTextEdit). Combo and spin
// boxes, and the program's own input controls, keep their text: a control that is built around a
// plain text box marks itself with the property "controlEntrada" set to true.
void LimpiarTextos(QWidget& formulario);

// Adds "Enero" to "Diciembre" after what the combo holds and selects the business date's month.
void CargarComboMeses(QComboBox& combo);
// Adds "Ninguna" and the installed printers; the combo shows "Seleccione Una Impresora".
void CargarComboImpresoras(QComboBox& combo);
// Adds the recipe units for the measure; the combo shows the measure, or the first unit when it is empty.
void CargarComboMedidas(QComboBox& combo, const QString& medida);
// Lists the tax types except "Ninguno" and selects the first.
void CargarComboImpuestos(QComboBox& combo);
// Lists "NINGUNO" and the inventory lists under "Seleccione Uno"; "no hay tipo" when there is no list.
void CargarComboCategoriasInv(QComboBox& combo);
// Lists the preparation areas, none chosen.
void CargarComboNegocios(QComboBox& combo);
// Lists the product categories, none chosen.
void CargarComboCategorias(QComboBox& combo);
// Lists the product categories; the combo shows "Seleccione Uno".
void CargarComboCategoriasSel(QComboBox& combo);

// The box's picture stretched over its whole inner area, proportions ignored; the stretched
// picture becomes the box's picture.
void AjustarImagen(QLabel& caja);

// Puts every cell of the grid, header included, on the clipboard: a tab after each cell, CR LF after
// each row, numbers in plain form ("1.500" becomes "1500"), line breaks inside a cell as blanks.
void CopiarGridPortapapeles(FlexGrid& grid);

} // namespace Utilidades
