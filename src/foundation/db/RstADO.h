#pragma once

#include "foundation/db/Recordset.h"

#include <QImage>
#include <QString>
#include <QVariant>

// Helpers for recordsets and for pictures kept in binary fields (photos of users and customers,
// pictures of products).
namespace RstADO {

// True when the recordset has no current row (empty, closed, or read past either end).
bool RsVacio(const Recordset& rs);
// Closes the recordset; harmless on one that is already closed or was never opened.
void CerrarRs(Recordset& rs);

// The picture held in a binary field value; a null image when the field is null, empty or not a picture.
QImage CargarImagenCampo(const QVariant& campo);
// Stores the picture (as PNG) in the field of the current row; the caller saves the row.
// An empty picture leaves the field unchanged.
void GuardarImagenCampo(Recordset& rs, const QString& campo, const QImage& imagen);
// Stores the bytes of the file in the field; an empty path or an unreadable file leaves it unchanged.
void GuardarArchivoCampo(Recordset& rs, const QString& campo, const QString& ruta);
// Reads the field's picture into `imagen`. False, with `imagen` unchanged, when the field is null or
// does not hold a picture.
bool LeerImagenCampo(const QVariant& campo, QImage& imagen);

// A text value bound for a text column: a null text (which the driver binds as NULL) becomes the
// empty text, so that the column holds '' and never NULL. Values of other types pass unchanged.
QVariant TextoNoNulo(const QVariant& valor);

} // namespace RstADO
