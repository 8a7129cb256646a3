#pragma once

#include <QString>

#include <functional>

class QWidget;
struct DatosTercero;

// What the goods-document dialog asks of other subsystems, bound by the program at start-up: the
// party picker, the patient picker and the letter-size workbook of a document. Unbound, a picker
// chooses nobody and the workbook tells the user it is not available.
namespace EnlacesRemision
{
// The chosen party's number; 0 or less when the user cancelled.
using ElegirTercero = std::function<int(QWidget* dueno)>;
// The chosen person's number and name; 0 when the user cancelled.
using ElegirPaciente = std::function<int(QWidget* dueno, QString& nombre)>;
// Builds the workbook of a document (its number, the party with the chosen branch, receipt or
// remission) and answers the file's path, for Utilidades::ImprimirArchivo; empty when nothing was
// written, once the user has been told why.
using LibroDocumento =
    std::function<QString(const QString& numero, const DatosTercero& tercero, bool esRecibo)>;

void vincularTercero(ElegirTercero f);
void vincularPaciente(ElegirPaciente f);
void vincularLibro(LibroDocumento f);

int elegirTercero(QWidget* dueno);
int elegirPaciente(QWidget* dueno, QString& nombre);
// Empty, after telling the user, while no workbook is bound.
QString libroDocumento(const QString& numero, const DatosTercero& tercero, bool esRecibo);
} // namespace EnlacesRemision
