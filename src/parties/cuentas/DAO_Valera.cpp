/*
 * Records voucher uses in VALERAS and reports which numbers of a range were used on the business
 * date. Both methods key on FechaSistema, so a use registered now shows in the next listing until
 * that date changes.
 */
#include "parties/cuentas/DAO_Valera.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/AccesoFilas.h"
#include "settings/VariablesGlobales.h"

#include <QHash>

int DAO_Valera::registrar(int valera)
{
    try {
        AccesoFilas::insertar(QStringLiteral("VALERAS"),
                              {{QStringLiteral("valera"), valera},
                               {QStringLiteral("Hora"), Reloj::ahora().toString(QStringLiteral("HH:mm"))},
                               {QStringLiteral("Fecha"), FechaSistema}});
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text());
    }
    return 0;
}

QList<QStringList> DAO_Valera::ListaValeras(int primero, int ultimo)
{
    QList<QStringList> lista{QStringList(), QStringList(), QStringList()};
    if (ultimo < primero)
        return lista;
    // The first use of each number that day, in the order the uses were recorded.
    QHash<int, QString> horas;
    // Ordering by Id puts the earliest record first, and the contains check below keeps it. Hour
    // order could differ, since Hora comes from the clock and Fecha from the business date.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT valera, Hora FROM VALERAS WHERE valera >= ? AND valera <= ? "
                                         "AND Fecha = ? ORDER BY Id"),
                          {primero, ultimo, FechaSistema});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int n = rs.Fields(QStringLiteral("valera")).toInt();
        if (!horas.contains(n))
            horas.insert(n, rs.texto(QStringLiteral("Hora")));
    }
    // The 64-bit counter can step past the largest int without overflowing. For 5 to 7, with 6
    // used at 12:10 and 13:40, the rows are 5,6,7; 0,1,0; and empty,12:10,empty.
    for (qint64 n = primero; n <= ultimo; ++n) {
        const bool usada = horas.contains(static_cast<int>(n));
        lista[0] << QString::number(n);
        lista[1] << (usada ? QStringLiteral("1") : QStringLiteral("0"));
        lista[2] << (usada ? horas.value(static_cast<int>(n)) : QString());
    }
    return lista;
}
