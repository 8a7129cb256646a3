// The supplier invoice document: reading the invoice and its supplier, writing the workbook.
#include "spreadsheets/modExcel.h"

#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "purchases/DAO_ComanCyG.h"
#include "spreadsheets/DocumentoHoja.h"
#include "spreadsheets/FacturaCompraHoja.h"
#include "spreadsheets/NombreDocumento.h"

// Returns the path of the written workbook, or an empty string with the reason in `error` when
// that pointer is given. With `sinLineas` the lines are not read and the sheet is built from the
// supplier alone, so its total is 0.
QString modExcel::FacturaCompraExcel(const QString& numero, int idProveedor, QString* error, bool sinLineas)
{
    const QString ruta = NombreDocumento::ruta(FacturaCompraHoja::prefijoArchivo(), numero);
    QList<LineaCyG> lineas;
    DatosTercero proveedor;
    try {
        if (!sinLineas)
            lineas = DAO_ComanCyG().getFacturaProveedor(numero, idProveedor);
        // The supplier is read either way, within the same try, so a failure of either read leaves
        // before the workbook is written.
        proveedor = DAO_Terceros().getTercero(idProveedor);
    } catch (const DatabaseError& e) {
        if (error)
            *error = QStringLiteral("No se pudo leer la factura %1: %2").arg(numero, e.text());
        return QString();
    }
    QString motivo;
    if (!DocumentoHoja::guardar(FacturaCompraHoja::documento(lineas, proveedor), ruta, &motivo)) {
        if (error)
            *error =
                QStringLiteral("No se pudo escribir el documento de la factura %1: %2").arg(numero, motivo);
        return QString();
    }
    return ruta;
}
