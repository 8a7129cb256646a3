/*
 * Loads the pending rows of one account and derives the balance texts and colour from them. cargar
 * has to run first: it rebuilds the amount cells and the sum, and the other non-static methods
 * describe that last load.
 */
#include "parties/panel/CuentaPersonalModelo.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/NumeroTexto.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "reports/FormatosReporte.h"

Recordset CuentaPersonalModelo::cargar(int idTercero, const QString& fecha)
{
    m_valores.clear();
    m_suma = 0.0;
    Recordset rs = DAO_CxPg().CuentaTercero(idTercero, fecha);
    if (!rs.isOpen())
        return rs;
    const int columna = rs.indiceCampo(QStringLiteral("valor"));
    for (const QVariantList& fila : rs.filas()) {
        // value() gives an invalid QVariant for an index out of range, so a missing column ends in
        // empty cells.
        const QVariant v = fila.value(columna);
        bool numero = false;
        const double valor = v.isNull() ? 0.0 : v.toDouble(&numero);
        if (numero) {
            m_suma += valor;
            m_valores << NumeroTexto::escribir(valor, 2);
        } else {
            m_valores << (v.isNull() ? QString() : v.toString());
        }
    }
    return rs;
}

QString CuentaPersonalModelo::textoSaldo() const
{
    // A sum of doubles can miss 0 by a rounding remainder, hence no plain ==; color() makes the
    // same test so that text and colour agree.
    if (Dinero::iguales(m_suma, 0.0))
        return QString();
    return m_suma > 0 ? QStringLiteral("Saldo en contra del Proveedor")
                      : QStringLiteral("Saldo a Favor del Proveedor");
}

QString CuentaPersonalModelo::valorSaldo() const
{
    return FormatoReporte::M1(m_suma);
}

CuentaPersonalModelo::Color CuentaPersonalModelo::color() const
{
    if (Dinero::iguales(m_suma, 0.0))
        return Color::SinCambio;
    return m_suma > 0 ? Color::VerdeClaro : Color::Rojo;
}

QString CuentaPersonalModelo::caption(const QString& nombre)
{
    return QStringLiteral("Estado de Cuenta - ") + nombre;
}

QString CuentaPersonalModelo::nombreArchivo(const QString& nombre)
{
    return QStringLiteral("Estado de cuenta ") + nombre;
}
