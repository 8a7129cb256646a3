#pragma once

#include <QString>

#include <functional>

class FlexGridReport;
class QProgressBar;
class QWidget;
class Recordset;

// The workbook files of the catalogue screens: chosen through the file-chooser interface, written
// and read as .xlsx.
namespace LibrosCatalogo
{

// The file kinds the import offers.
QString filtro();
// The workbook to import; empty when the user chose none.
QString elegirLibro(QWidget* padre);
// Where to write an export, always ending in ".xlsx", proposing a file name made of `titulo`; empty
// when the user chose none.
QString elegirDestino(QWidget* padre, const QString& titulo);
// Reads the workbook in the import layout; false, after telling the user why, when it cannot be read.
bool leer(const QString& ruta, QProgressBar* barra, Recordset& rs);

// Reports the rows walked.
using Avance = std::function<void(int)>;
// The import of a grid screen: asks for the workbook, reads it and hands its rows to `importar`
// while the screen stays inert and the grid's bar shows the progress. True when `importar` said
// that the grid must be loaded again.
bool importarEnRejilla(QWidget* pantalla, FlexGridReport& grid,
                       const std::function<bool(Recordset&, const Avance&)>& importar);

} // namespace LibrosCatalogo
