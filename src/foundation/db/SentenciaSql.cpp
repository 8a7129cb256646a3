#include "foundation/db/SentenciaSql.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/MensajesBD.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

namespace {

bool esLetraDeNombre(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Access function names that SQLite's parser reads as keywords (LEFT JOIN, the ISNULL operator)
// are registered under other names; the text is rewritten to call those.
QString sustitutoDeFuncion(const QString& palabra, MotorBD motor)
{
    const QString p = palabra.toUpper();
    if (p == QLatin1String("ISNULL"))
        return QStringLiteral("ACCISNULL");
    if (p == QLatin1String("FORMAT"))
        return QStringLiteral("ACCFORMAT");
    if (motor == MotorBD::SQLite) {
        if (p == QLatin1String("LEFT"))
            return QStringLiteral("ACCLEFT");
        if (p == QLatin1String("RIGHT"))
            return QStringLiteral("ACCRIGHT");
    }
    return QString();
}

bool siguienteNoBlancoEsParentesis(const QString& s, int desde)
{
    for (int i = desde; i < s.size(); ++i) {
        if (s[i].isSpace())
            continue;
        return s[i] == QLatin1Char('(');
    }
    return false;
}

} // namespace

QVariant SentenciaSql::nombrado(const QString& nombreYValor)
{
    return QVariant::fromValue(ParametroNombrado{nombreYValor});
}

QVariant SentenciaSql::valorParametro(const QVariant& elemento)
{
    if (elemento.typeId() == qMetaTypeId<ParametroNombrado>()) {
        const QString texto = elemento.value<ParametroNombrado>().texto;
        const int corte = static_cast<int>(texto.indexOf(QLatin1String("::")));
        if (corte < 0)
            return texto;
        const int fin = static_cast<int>(texto.indexOf(QLatin1String("::"), corte + 2));
        return texto.mid(corte + 2, fin < 0 ? -1 : fin - corte - 2);
    }
    if (elemento.isNull() || !elemento.isValid())
        return QVariant();
    switch (elemento.typeId()) {
    case QMetaType::QDate:
        return elemento.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return elemento.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return elemento.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return elemento.toBool() ? 1 : 0;
    default:
        return elemento;
    }
}

bool SentenciaSql::tieneCaracterNoAdmitido(const QString& texto)
{
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return true;
    }
    return false;
}

namespace {

// What a text becomes for one engine: its rewritten text and, for each "?" of it, which of the
// caller's values it takes. It depends on the text alone, so it is worked out once per text.
struct Plantilla {
    QString sql;
    QList<int> indices;
    int valores = 0; // how many values the markers name
};

Plantilla reescribir(const QString& sql, MotorBD motor)
{
    Plantilla salida;
    salida.sql.reserve(sql.size() + 16);
    QHash<QString, int> nombrados; // named marker (upper case) -> index of its value

    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Copy a quoted literal or identifier whole; doubled quotes stay inside it.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            salida.sql += QStringView(sql).mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            salida.sql += QStringView(sql).mid(i, j - i);
            i = j - 1;
        } else if (c == QLatin1Char('?')) {
            salida.indices.append(salida.valores++);
            salida.sql += QLatin1Char('?');
        } else if (c == QLatin1Char('@') && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            int j = i + 1;
            while (j < n && esLetraDeNombre(sql[j]))
                ++j;
            const QString nombre = sql.mid(i + 1, j - i - 1).toUpper();
            auto it = nombrados.find(nombre);
            if (it == nombrados.end())
                it = nombrados.insert(nombre, salida.valores++);
            salida.indices.append(it.value());
            salida.sql += QLatin1Char('?');
            i = j - 1;
        } else if (c.isLetter() && (i == 0 || !esLetraDeNombre(sql[i - 1]))) {
            int j = i;
            while (j < n && esLetraDeNombre(sql[j]))
                ++j;
            const QStringView palabra = QStringView(sql).mid(i, j - i);
            const QString sustituto = siguienteNoBlancoEsParentesis(sql, j)
                                          ? sustitutoDeFuncion(palabra.toString(), motor)
                                          : QString();
            if (sustituto.isEmpty())
                salida.sql += palabra;
            else
                salida.sql += sustituto;
            i = j - 1;
        } else {
            salida.sql += c;
        }
    }
    return salida;
}

// The rewritten texts of each thread's connections, by engine and text. The program sends a few
// hundred distinct texts; past a bound the memory is let go and filled again.
const Plantilla& plantillaDe(const QString& sql, MotorBD motor)
{
    thread_local QHash<QString, Plantilla> porMotor[2];
    QHash<QString, Plantilla>& plantillas = porMotor[motor == MotorBD::SQLite ? 0 : 1];
    auto it = plantillas.constFind(sql);
    if (it != plantillas.cend())
        return it.value();
    if (plantillas.size() >= 2048)
        plantillas.clear();
    return plantillas.insert(sql, reescribir(sql, motor)).value();
}

} // namespace

SentenciaSql SentenciaSql::preparar(const QString& sql, const QVariantList& valores, MotorBD motor)
{
    const Plantilla& plantilla = plantillaDe(sql, motor);
    SentenciaSql salida;
    salida.sql = plantilla.sql;
    salida.valores.reserve(plantilla.indices.size());
    for (const int indice : plantilla.indices) {
        if (indice >= valores.size())
            throw DatabaseError(0, QStringLiteral("La sentencia tiene más marcas de parámetro que valores"), sql);
        const QVariant valor = valorParametro(valores[indice]);
        // Refused here, before the driver: one engine would cut the text at a NUL and the other
        // would fail with its own wording.
        if (valor.typeId() == QMetaType::QString && tieneCaracterNoAdmitido(valor.toString()))
            throw DatabaseError(0, MensajesBD::textoNoAdmitido(), sql);
        salida.valores.append(valor);
    }
    if (plantilla.valores < valores.size())
        throw DatabaseError(0, QStringLiteral("La sentencia tiene menos marcas de parámetro que valores"), sql);
    return salida;
}

bool SentenciaSql::esNulo(const QVariant& valor)
{
    if (valor.isNull())
        return true;
    switch (valor.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(valor.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(valor.constData())->isNull();
    default:
        return false;
    }
}
