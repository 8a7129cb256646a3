/*
 * Sorts payments into cash, card, advance or credit, both for C++ callers and inside SQL
 * statements. deMedio holds the rule for a medium's code; deFila looks at the stored kind first
 * and hands the remaining codes to deMedio; enSql runs deMedio over the settings media and writes
 * the outcome into a CASE expression. The tests in deFila and enSql stand in the same order, so a
 * change to one needs the same change in the other. No list is kept between calls: medios() reads
 * the database each time, so a loop over many rows should pass in one list.
 */
#include "settings/ClasePago.h"

#include "settings/DAO_XX0100.h"

namespace ClasePago
{

namespace
{

// The first medium with the code wins. The pointer leads into `lista` and holds only while that
// list lives unchanged.
const MedioPago* buscar(int codigo, const QList<MedioPago>& lista)
{
    for (const MedioPago& m : lista) {
        bool ok = false;
        // toInt gives 0 for text it cannot read, so without `ok` a blank Vr would pass for code 0.
        if (m.Vr.trimmed().toInt(&ok) == codigo && ok)
            return &m;
    }
    return nullptr;
}

QString literal(const QString& texto)
{
    // replace works in place, hence the copy. O'Neil comes out as 'O''Neil'.
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

const QList<Clase>& todas()
{
    static const QList<Clase> lista{Clase::Efectivo, Clase::Tarjeta, Clase::Anticipo, Clase::Credito};
    return lista;
}

QString nombre(Clase clase)
{
    switch (clase) {
    case Clase::Efectivo:
        return QStringLiteral("Efectivo");
    case Clase::Tarjeta:
        return QStringLiteral("Tarjeta");
    case Clase::Anticipo:
        return QStringLiteral("Anticipo");
    case Clase::Credito:
        return QStringLiteral("Credito");
    }
    return {};
}

bool mueveDinero(Clase clase)
{
    return clase == Clase::Efectivo || clase == Clase::Tarjeta;
}

QList<MedioPago> medios()
{
    return DAO_XX0100().getMediosPago(false);
}

Clase deMedio(int codigo, const QList<MedioPago>& lista)
{
    // Codes 0 and 99 are settled before the list is searched, so a settings row with either code
    // cannot change their kind.
    if (codigo == kMedioEfectivo)
        return Clase::Efectivo;
    if (codigo == kMedioReserva)
        return Clase::Anticipo;
    const MedioPago* m = buscar(codigo, lista);
    if (m == nullptr)
        return Clase::Tarjeta;
    // Tested before the name: a "Cupo Credito" medium that also names parties is credit, not an
    // advance.
    if (!m->Usuario.trimmed().isEmpty())
        return Clase::Credito;
    if (m->Descripcion.trimmed() == kMedioConsumo)
        return Clase::Anticipo;
    return Clase::Tarjeta;
}

Clase deMedio(int codigo)
{
    return deMedio(codigo, medios());
}

QString especie(int codigo)
{
    if (codigo == kMedioEfectivo)
        return kEspecieEfectivo;
    return codigo == kMedioReserva ? kEspecieAnticipo : kEspecieTarjeta;
}

Clase deFila(const QString& especie, const QVariant& codigo, const QList<MedioPago>& lista)
{
    const QString e = especie.trimmed();
    if (e == kEspecieEfectivo)
        return Clase::Efectivo;
    if (e == kEspecieAnticipo)
        return Clase::Anticipo;
    bool ok = false;
    const int c = codigo.toString().trimmed().toInt(&ok);
    // A row without a code says its kind in words only: a sale on credit, or card.
    if (!ok)
        return e.compare(QStringLiteral("Credito"), Qt::CaseInsensitive) == 0 ||
                       e.compare(QStringLiteral("Crédito"), Qt::CaseInsensitive) == 0
                   ? Clase::Credito
                   : Clase::Tarjeta;
    // Here the stored kind is neither cash nor advance, yet deMedio would answer cash for 0 and
    // advance for 99. Kind "Tarjeta" with code 99 therefore stops here as card.
    if (c == kMedioEfectivo || c == kMedioReserva)
        return Clase::Tarjeta;
    return deMedio(c, lista);
}

QString enSql(const QString& especie, const QString& codigo)
{
    // The codes of the settings media that are no card, by kind; any other code reads as card.
    QStringList anticipos;
    QStringList creditos;
    // Both the loop and buscar must walk this same list, because the test for repeated codes
    // compares addresses.
    const QList<MedioPago> lista = medios();
    for (const MedioPago& m : lista) {
        bool ok = false;
        const int c = m.Vr.trimmed().toInt(&ok);
        // A code two rows share is the first row's, as deMedio reads it.
        if (!ok || c == kMedioEfectivo || c == kMedioReserva || buscar(c, lista) != &m)
            continue;
        const Clase clase = deMedio(c, lista);
        if (clase == Clase::Anticipo)
            anticipos << literal(QString::number(c));
        else if (clase == Clase::Credito)
            creditos << literal(QString::number(c));
    }
    const QString e = QStringLiteral("TRIM(COALESCE(%1, ''))").arg(especie);
    const QString c = QStringLiteral("TRIM(COALESCE(CAST(%1 AS TEXT), ''))").arg(codigo);
    QString sql = QStringLiteral("CASE WHEN %1 = %2 THEN %3 WHEN %1 = %4 THEN %5")
                      .arg(e, literal(kEspecieEfectivo), literal(nombre(Clase::Efectivo)), literal(kEspecieAnticipo),
                           literal(nombre(Clase::Anticipo)));
    // An empty IN () is not standard SQL, so the branch is written only when there are codes to
    // list.
    if (!anticipos.isEmpty())
        sql += QStringLiteral(" WHEN %1 IN (%2) THEN %3").arg(c, anticipos.join(QStringLiteral(", ")),
                                                             literal(nombre(Clase::Anticipo)));
    sql += QStringLiteral(" WHEN %1 = '' AND UPPER(%2) IN ('CREDITO', 'CRÉDITO') THEN %3")
               .arg(c, e, literal(nombre(Clase::Credito)));
    if (!creditos.isEmpty())
        sql += QStringLiteral(" WHEN %1 IN (%2) THEN %3").arg(c, creditos.join(QStringLiteral(", ")),
                                                             literal(nombre(Clase::Credito)));
    return sql + QStringLiteral(" ELSE %1 END").arg(literal(nombre(Clase::Tarjeta)));
}

} // namespace ClasePago
