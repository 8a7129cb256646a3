/*
 * Moves pictures and files between recordset fields and Qt objects, and normalizes null texts. The
 * storing helpers only set the pending field, so nothing reaches the database until the caller's
 * Update.
 */
#include "foundation/db/RstADO.h"

#include <QBuffer>
#include <QFile>

namespace RstADO {

QVariant TextoNoNulo(const QVariant& valor)
{
    // The type is checked first because a null of another type, or one with no type, must stay
    // NULL.
    if (valor.metaType() == QMetaType::fromType<QString>() && valor.toString().isNull())
        return QStringLiteral("");
    return valor;
}

bool RsVacio(const Recordset& rs)
{
    return rs.Eof() || rs.Bof();
}

void CerrarRs(Recordset& rs)
{
    rs.Close();
}

QImage CargarImagenCampo(const QVariant& campo)
{
    QImage imagen;
    // The result can be ignored: on failure `imagen` is still the null image it started as.
    LeerImagenCampo(campo, imagen);
    return imagen;
}

void GuardarImagenCampo(Recordset& rs, const QString& campo, const QImage& imagen)
{
    if (imagen.isNull())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!imagen.save(&buffer, "PNG") || bytes.isEmpty())
        return;
    rs.setField(campo, bytes);
}

void GuardarArchivoCampo(Recordset& rs, const QString& campo, const QString& ruta)
{
    if (ruta.isEmpty())
        return;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return;
    rs.setField(campo, archivo.readAll());
}

bool LeerImagenCampo(const QVariant& campo, QImage& imagen)
{
    if (campo.isNull())
        return false;
    const QByteArray bytes = campo.toByteArray();
    if (bytes.isEmpty())
        return false;
    // Decoded into a separate image, so data that is not a picture cannot spoil the caller's.
    QImage leida;
    if (!leida.loadFromData(bytes))
        return false;
    imagen = leida;
    return true;
}

} // namespace RstADO
