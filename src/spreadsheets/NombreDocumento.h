#pragma once

#include <QString>

// Where the letter-size documents are written: the program folder, under a name made of the
// document's kind and its number.
namespace NombreDocumento
{
// The number as it may enter a file name: separators, "..", and characters a file name cannot hold
// (control characters and \ / : * ? " < > |) become "_", so the file never lands outside its folder.
QString seguro(const QString& numero);
// The program folder, "/", the prefix, the number made safe and ".xlsx".
QString ruta(const QString& prefijo, const QString& numero);
} // namespace NombreDocumento
