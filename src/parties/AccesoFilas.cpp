/*
 * Turns column-value pairs into a bound INSERT and copies stored rows to the outbox for the
 * central server. encolar reads the rows back from the table and hands them to encolarFilas, so it
 * has to run after the write it reports.
 */
#include "parties/AccesoFilas.h"

#include "foundation/base/Reparto.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "foundation/db/clsConnAdmin.h"

#include <QStringList>
#include <cmath>

namespace AccesoFilas
{

QVariant insertar(const QString& tabla, const Campos& campos, const QString& clave)
{
    QStringList columnas;
    QStringList marcas;
    QVariantList valores;
    // The three lists grow together, so the nth marker meets the nth value; names go into the SQL
    // as plain text and only values are bound.
    for (const auto& [columna, valor] : campos) {
        columnas << columna;
        marcas << QStringLiteral("?");
        valores << valor;
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    if (clave.isEmpty()) {
        ConexionBD->comando(sql, valores);
        return QVariant();
    }
    return ConexionBD->Query(sql + QStringLiteral(" RETURNING ") + clave, valores).Fields(0);
}

void encolar(const QString& tabla, const QString& clave, const QVariant& valor, int codigo,
             const QString& accion)
{
    Recordset filas = ConexionBD->Query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %2").arg(tabla, clave), {valor});
    encolarFilas(filas, codigo, accion);
}

void encolarFilas(Recordset& filas, int codigo, const QString& accion)
{
    DAO_Comunicaciones comunicaciones;
    const QString central = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext())
        comunicaciones.setComunicacion(filas, codigo, accion, central);
    // Rewinds so the caller can read the recordset again from its first row.
    filas.MoveFirst();
}

double centavos(double valor)
{
    return Reparto::redondear(valor, 2);
}

} // namespace AccesoFilas
