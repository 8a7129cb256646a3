#pragma once

#include <QString>

#include <functional>

class DAO_Terceros;
class DatabaseError;
struct DatosTercero;

// What the party registration screens share, without a widget: their messages (through ModuleMsg,
// titled with the establishment name), the contact boxes, the reading and saving of the party, the
// reading of a typed rate or limit, and the common regime test.
namespace ReglasTercero
{

void advertir(const QString& texto);
void informar(const QString& texto);
// A Yes/No question; true for Yes.
bool preguntar(const QString& texto);
// Tells the outcome of settling an account: "Proceso completo" or "Error en el Proceso"; answers `ok`.
bool resultadoPago(bool ok);
// Tells the user that the database refused a read or a write of the screen `formulario`.
void errorBase(const DatabaseError& error, const QString& procedimiento, const QString& formulario);

// The number typed in the box, or `siNoEs` when the text is not a number.
double numero(const QString& texto, double siNoEs);
// A rate box read as typed ("6,9"); an empty box reads as no rate (0). When the text does not read,
// `mensaje` says so, naming the box `caja`; it is empty otherwise.
struct TasaLeida {
    double valor = 0.0;
    QString mensaje;
};
TasaLeida leerTasa(const QString& caja, const QString& texto);
// A number as the boxes show it, as it would be typed ("1500", "2,5").
QString texto(double valor);
// True when the regime reads "COMUN", letter case aside.
bool esComun(const QString& regimen);

// The box a refused save sends the focus to.
enum class Foco { Ninguno, Nombre, Documento, Cupo, Ica, RteFuente };
// Tells the user why a save was refused, names the box to correct and answers false.
bool rechazar(const QString& texto, Foco caja, Foco* foco);

// The contact boxes of the customer and supplier registrations.
struct Contacto {
    QString nombre;
    QString documento;
    QString direccion;
    QString telefono1;
    QString telefono2;
    QString mail;
};
// The boxes of a stored party, the name and document followed by three blanks; all empty for a
// party without a name.
Contacto contactoDe(const DatosTercero& tercero);
// Puts the boxes into the record as typed; the store trims and upper-cases them.
void ponerContacto(const Contacto& cajas, DatosTercero& tercero);

// The stored party of the key; an empty record for 0, for a key no row has, and after a database
// error (told to the user).
DatosTercero leer(DAO_Terceros& dao, int idTercero, const QString& formulario);

// Saves the party with the confirmations of the registration dialogs: a change of the stored party
// (its key above 0) or the registration of a new one, whose key goes into the record; `tambien` runs
// in the same transaction, after the key is set. False, with "Modificacion de informacion fallida", when the store
// changed or registered nothing, and after a database error (told to the user).
bool guardar(DAO_Terceros& dao, DatosTercero& tercero, const QString& formulario,
             const std::function<void()>& tambien = {});

// Stores a customer picked or typed in the customer dialogs, with no message: a change of the stored
// party (its key above 0) or the registration of a new one (its key goes into the record), then its
// roles, all in one transaction. False when the stored party is gone; a database error reaches the
// caller.
bool guardarCliente(DAO_Terceros& dao, DatosTercero& tercero);
// The name of another party (not `idTercero`) that already has the typed document, trimmed and
// letter case aside; empty when none has it. One document never names two parties.
QString duenoDocumento(DAO_Terceros& dao, const QString& documento, int idTercero);
// "Aceptar" of the customer dialogs, with the record already filled from the boxes: a document that
// another party has is refused (`documentoAjeno` set), otherwise the record is stored as a customer
// and its key set. False after a refusal or a failure, both told to the user (a warning titled with
// the establishment's name, or the database error of `formulario`).
bool confirmarCliente(DAO_Terceros& dao, DatosTercero& tercero, const QString& formulario,
                      bool* documentoAjeno);

// Texts of the registration dialogs.
inline const QString kModificacionFallida = QStringLiteral("Modificacion de informacion fallida");
inline const QString kModificacionCorrecta = QStringLiteral("Modificacion de informacion correcta");
inline const QString kRegistroCorrecto = QStringLiteral("Registro de informacion correcta");
inline const QString kDocumentoNulo = QStringLiteral("El valor del documento no puede ser nulo");

} // namespace ReglasTercero
