/*
 * Adds one row to the corrections log per call, turning the invoice text into a number on the way.
 */
#include "users/RegistroCorrecciones.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

void RegistroCorrecciones::registrar(const QString& nombreProducto, const QString& concepto, const QString& tabla,
                                     double cantidad, const QString& idFactura, const QString& idMesa)
{
    // The values fill the placeholders by position, and Valor has none because it is a literal 0.
    // `tabla` goes into the Estado column.
    ConexionBD->comando(
        QStringLiteral("INSERT INTO Correcciones (Hora, Fecha, Valor, NombreProducto, Cantidad, "
                       "Concepto, responsable, Estado, idFactura, idMesa) "
                       "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
        {Utilidades::Ahora(), FechaSistema, nombreProducto, cantidad, concepto, UsuarioActual.nombre(), tabla,
         numeroFactura(idFactura), idMesa});
}

qint64 RegistroCorrecciones::numeroFactura(const QString& texto)
{
    bool ok = false;
    const double d = texto.trimmed().toDouble(&ok);
    // The cast cuts towards zero, so "12.7" gives 12; "abc" and an empty text give 0.
    return ok ? static_cast<qint64>(d) : 0;
}
