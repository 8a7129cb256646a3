/*
 * Prepares the rows of two lists: balances by role, and debts with their days overdue. The
 * balances keep the query's own texts and gain just a colour, while edades formats amounts and
 * dates itself. No rows are held between calls, so each call asks m_dao again.
 */
#include "parties/panel/ListaCreditosModelo.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/VariablesGlobales.h"

#include <QDate>
#include <QLocale>

bool ListaCreditosModelo::muestraEdades()
{
    return FechaPagoCreditoVentas;
}

// The titles follow the order of the fields in FilaEdad, so both must change together.
const QStringList& ListaCreditosModelo::titulosEdades()
{
    static const QStringList titulos{QStringLiteral("id"),         QStringLiteral("Nombre"),
                                     QStringLiteral("Documento"),  QStringLiteral("Valor"),
                                     QStringLiteral("Fecha Pago"), QStringLiteral("Días de Mora")};
    return titulos;
}

QList<ListaCreditosModelo::FilaSaldo> ListaCreditosModelo::saldos(Rol rol)
{
    QList<FilaSaldo> filas;
    for (Recordset rs = m_dao.ListaDeudas(rol == Rol::Clientes, rol == Rol::Proveedores,
                                          rol == Rol::Empleados, rol == Rol::Otros);
         !rs.Eof(); rs.MoveNext()) {
        FilaSaldo f;
        f.idTercero = static_cast<int>(rs.numero(QStringLiteral("IDEMPLEADO")));
        f.nombre = rs.texto(QStringLiteral("NOMBRE"));
        f.documento = rs.texto(QStringLiteral("Documento"));
        f.total = rs.texto(QStringLiteral("TOTAL"));
        // The row is painted by the sign of the amount it shows.
        bool ok = false;
        const double v = NumeroTexto::leer(f.total, &ok);
        // Zero is painted green; a total that does not read as a number keeps Color::Ninguno.
        if (ok)
            f.color = v < 0 ? Color::Rojo : Color::Verde;
        filas << f;
    }
    return filas;
}

QList<ListaCreditosModelo::FilaEdad> ListaCreditosModelo::edades()
{
    QList<FilaEdad> filas;
    const QLocale local(QLocale::Spanish, QLocale::Colombia);
    const int decimales = FacturacionDecimales ? 2 : 0;
    for (const RegistroCxPg& r : m_dao.ListaCartera()) {
        if (r.Nombre.isEmpty())
            continue;
        FilaEdad f;
        f.idTercero = r.IdEmpleado;
        f.nombre = r.Nombre;
        f.documento = r.Documento;
        // With decimals in use 1234.5 shows as "1.234,50"; without them 20000 shows as "20.000".
        f.valor = local.toString(r.Valor, 'f', decimales);
        const QDate pago = QDate::fromString(r.FechaPago, QStringLiteral("yyyy-MM-dd"));
        // A date that does not parse is shown as it came and counts as 0 days overdue.
        f.fechaPago = pago.isValid() ? pago.toString(QStringLiteral("dd/MM/yyyy")) : r.FechaPago;
        const int dias = pago.isValid() ? static_cast<int>(pago.daysTo(FechaSistemaDia)) : 0;
        // Due on the 1st with the business date on the 11th gives 10; due on the 11th and seen on
        // the 1st gives -10, shown as 0.
        f.diasMora = dias > 0 ? dias : 0;
        filas << f;
    }
    return filas;
}
