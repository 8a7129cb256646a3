// The letter-size sales invoice: reading the account and writing its workbook and rendering.
#include "spreadsheets/modExcel.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "settings/VariablesGlobales.h"
#include "spreadsheets/DocumentoHoja.h"
#include "spreadsheets/FacturaCarta.h"

#include <QDebug>

// Returns the path of the workbook, or an empty string. A read or write failure goes only to the
// log, and an invoice that is not found returns empty without a message. `fecha` is used only for
// a history read; the unnamed flag has no effect.
QString modExcel::FacturaExcel(qint64 numero, bool historia, const QString& cliente, bool,
                               const QString& fecha)
{
    const QString ruta = Utilidades::RutaAplicacion() + QLatin1Char('/') + NombreFacturaCerrada +
                         QLatin1Char(' ') + QString::number(numero) + QStringLiteral(".xlsx");
    DatosCuenta cuenta;
    bool anulada = false;
    try {
        QString mesa;
        if (historia) {
            cuenta = Dao_ConGen().getCuenta(numero, mesa, fecha);
        } else {
            qint64 id = numero;
            cuenta = DAO_Comandas().getCuenta(id, mesa, 0.0);
            // A settled invoice whose lines were all voided reads a total of exactly 0.
            if (cuenta.Total == 0) {
                // The account is replaced by the one read from the corrections, and the flag makes
                // the sheet carry FACTURA ANULADA. A history read never sets it.
                cuenta = DAO_Correcciones().getCuentaAnulada(numero, true);
                anulada = true;
            }
        }
    } catch (const DatabaseError& e) {
        qWarning() << "factura" << numero << e.what();
        return QString();
    }
    if (cuenta.Mesa.isEmpty())
        return QString(); // no such invoice

    QString error;
    if (!DocumentoHoja::guardar(FacturaCarta::documento(numero, cuenta, anulada, cliente), ruta, &error)) {
        qWarning() << "factura" << numero << error;
        return QString();
    }
    return ruta;
}
