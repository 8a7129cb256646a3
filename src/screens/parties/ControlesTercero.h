#pragma once

#include <QDate>
#include <QString>

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class TextSearch;
class TextValidador;

// The look the party registration dialogs share: fixed dialogs on a white background with the main
// window's icon, controls placed in twips (the search boxes drop their result lists over what lies
// below them, which a layout would not let them do), touch-sized boxes and captions in Arial.
namespace ControlesTercero
{

// The dialog's caption, fixed size in twips, white background and the main window's icon; no
// minimize or maximize button.
void prepararDialogo(QDialog& dialogo, const QString& nombre, const QString& caption, int ancho, int alto);
// The same look for a screen that opens beside the others: a window without a maximize button.
void prepararVentana(QWidget& ventana, const QString& nombre, const QString& caption);
void colocar(QWidget* control, int x, int y, int ancho, int alto);
QLabel* etiqueta(QWidget* padre, const QString& texto, int x, int y, int ancho);
QLineEdit* caja(QWidget* padre, const QString& nombre, int x, int y, int ancho);

// The list screens: the grid fills the window but for `margen` twips at each side, and ends above
// the two buttons, which sit at the bottom right ("Nuevo" left of "Salir"). A window too small for
// the margins leaves the controls where they were.
void disponerLista(QWidget& ventana, QWidget* grid, QWidget* nuevo, QWidget* salir, int margen);

// The search boxes of the supplier and credit customer dialogs: the query (staff by name, other
// parties by document or name) matched in `columnaFiltro`, the key and the flag and rank columns
// hidden, at most 7 results, and customers painted red so that a customer about to become a
// supplier or a credit party is noticed.
void busquedaTerceros(TextSearch* caja, const QString& consulta, int columnaFiltro);
// The search box of a running account's party: staff matched by name, other parties by name or
// document (up to 10 of each), document and name shown in at most 8 rows, staff painted light red,
// other parties white and customers light blue.
void busquedaCuentaTercero(TextSearch* caja);
// Fills the "Impuestos" frame: "Valor ICA" (per thousand) and "Valor Rte Fuente" (percent), two
// number boxes named txtIcaP and txtRteFteP.
void marcoImpuestos(QGroupBox* marco, TextValidador** icaP, TextValidador** rteFteP);
// The height, in twips, of a frame marcoImpuestos fills: its title and two rows of boxes.
constexpr int kAltoMarcoImpuestos = 1780;

// The business date, the default of the screens' date boxes.
QDate FechaNegocio();

// The height of a text box, in twips: a finger's target (48 px).
constexpr int kAltoCaja = 720;

} // namespace ControlesTercero
