#pragma once

#include <QString>

class DatabaseError;

// What the party registration screens share: their messages (plain boxes through ModuleMsg, titled
// with the establishment name), the reading of a typed rate or limit, and the common regime test.
namespace ReglasTercero {

void advertir(const QString& texto);
void informar(const QString& texto);
// A Yes/No question; true for Yes.
bool preguntar(const QString& texto);
// Tells the user that the database refused a read or a write of the screen `formulario`.
void errorBase(const DatabaseError& error, const QString& procedimiento, const QString& formulario);

// The number typed in the box, or `siNoEs` when the text is not a number.
double numero(const QString& texto, double siNoEs);
// A number as the boxes show it, as it would be typed ("1500", "2,5").
QString texto(double valor);
// True when the regime reads "COMUN", letter case aside.
bool esComun(const QString& regimen);

// Texts of the registration dialogs.
inline const QString kModificacionFallida = QStringLiteral("Modificacion de informacion fallida");
inline const QString kModificacionCorrecta = QStringLiteral("Modificacion de informacion correcta");
inline const QString kRegistroCorrecto = QStringLiteral("Registro de informacion correcta");
inline const QString kDocumentoNulo = QStringLiteral("El valor del documento no puede ser nulo");

} // namespace ReglasTercero
