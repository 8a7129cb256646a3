/*
 * Builds the path of a document's workbook in the program folder, with seguro replacing unfit
 * characters in the number before ruta joins the parts.
 */
#include "spreadsheets/NombreDocumento.h"

#include "foundation/base/Utilidades.h"

QString NombreDocumento::seguro(const QString& numero)
{
    static const QString kProhibidos = QStringLiteral("\\/:*?\"<>|");
    QString nombre;
    nombre.reserve(numero.size());
    // Each unfit character becomes one underscore, and afterwards each pair of dots does too:
    // A/1..2 gives A_1_2.
    for (const QChar c : numero)
        nombre += c.category() == QChar::Other_Control || kProhibidos.contains(c) ? QChar(u'_') : c;
    // A run of dots would name the folder above once a separator follows it.
    while (nombre.contains(QStringLiteral("..")))
        nombre.replace(QStringLiteral(".."), QStringLiteral("_"));
    return nombre;
}

QString NombreDocumento::ruta(const QString& prefijo, const QString& numero)
{
    return Utilidades::RutaAplicacion() + QLatin1Char('/') + prefijo + seguro(numero) +
           QStringLiteral(".xlsx");
}
