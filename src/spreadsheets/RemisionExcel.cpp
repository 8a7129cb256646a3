// The goods remission and reception document: reading the lines and their standards, writing the
// workbook.
#include "spreadsheets/modExcel.h"

#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "spreadsheets/DocumentoHoja.h"
#include "spreadsheets/NombreDocumento.h"
#include "spreadsheets/RemisionHoja.h"

// Returns the path of the workbook, or an empty string with the reason in `error` when that
// pointer is given. The file is named by the number alone, without a prefix: number 15 gives
// 15.xlsx. The unnamed flag has no effect.
QString modExcel::RemisionExcel(const QString& numero, const DatosTercero& tercero, bool recepcion, bool,
                                QString* error)
{
    const QString ruta = NombreDocumento::ruta(QString(), numero);
    QList<MovimientoInventario> lineas;
    QStringList estandares;
    try {
        lineas = DAO_MovInv().getDetalleDocumento(numero, recepcion, tercero.IdDocumento,
                                                  tercero.IdSyASeleccionado, true);
        // estandares gets one entry per line in the same order, because the sheet pairs the two
        // lists by index. A line with code 0 gets an empty text instead of a lookup, which keeps
        // the positions aligned.
        DAO_Inventar insumos;
        for (const MovimientoInventario& l : lineas)
            estandares << (l.Codigo == 0 ? QString()
                                         : insumos.getInsumo(QString::number(l.Codigo), true).Standar);
    } catch (const DatabaseError& e) {
        if (error)
            *error = QStringLiteral("No se pudo leer la remisión %1: %2").arg(numero, e.text());
        return QString();
    }
    QString motivo;
    if (!DocumentoHoja::guardar(RemisionHoja::documento(numero, lineas, estandares, tercero, recepcion), ruta,
                                &motivo)) {
        if (error)
            *error =
                QStringLiteral("No se pudo escribir el documento de la remisión %1: %2").arg(numero, motivo);
        return QString();
    }
    return ruta;
}
