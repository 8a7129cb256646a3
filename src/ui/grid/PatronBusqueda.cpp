/*
 * Turns the text typed in a search box into patterns and statements, and tests row texts against a
 * wildcard pattern. coincide has piezas break the pattern into pieces and walks text and pieces
 * together, with aceptaUno judging one character at a time. legible reads the brackets of the raw
 * pattern by the same rules as piezas, so the two must change together. sentenciaPlantilla relies
 * on marcasEn to give as many values as its statement has markers.
 */
#include "ui/grid/PatronBusqueda.h"

#include "foundation/db/cSqlSentence.h"

#include <QList>

namespace PatronBusqueda {

namespace {

// One piece of a pattern. Every kind but Cualquiera stands for exactly one character.
struct Pieza {
    enum Tipo { Literal, Uno, Cualquiera, Digito, Lista } tipo = Literal;
    QChar caracter;
    bool negada = false;
    QList<QPair<QChar, QChar>> rangos; // for a list: single characters are ranges of one
};

QList<Pieza> piezas(const QString& patron)
{
    QList<Pieza> r;
    const qsizetype n = patron.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = patron[i];
        Pieza p;
        if (c == QLatin1Char('?')) {
            p.tipo = Pieza::Uno;
        } else if (c == QLatin1Char('*')) {
            // Adjacent stars become one piece, also with an empty list between them: "A**B" and
            // "A*[]*B" both give three pieces.
            if (!r.isEmpty() && r.back().tipo == Pieza::Cualquiera)
                continue;
            p.tipo = Pieza::Cualquiera;
        } else if (c == QLatin1Char('#')) {
            p.tipo = Pieza::Digito;
        } else if (c == QLatin1Char('[')) {
            const qsizetype cierre = patron.indexOf(QLatin1Char(']'), i + 1);
            if (cierre < 0) {
                // Never closed: the bracket is an ordinary character.
                p.caracter = c;
            } else {
                QString lista = patron.mid(i + 1, cierre - i - 1);
                i = cierre;
                if (lista.isEmpty())
                    continue; // "[]" stands for nothing
                p.tipo = Pieza::Lista;
                // A "!" alone is a listed character, so "[!]" accepts just "!"; it negates when
                // something follows it.
                if (lista.size() > 1 && lista[0] == QLatin1Char('!')) {
                    p.negada = true;
                    lista.remove(0, 1);
                }
                for (qsizetype k = 0; k < lista.size(); ++k) {
                    // "a-z" is read as one range and k jumps to its end. A "-" with nothing after
                    // it is an ordinary character: "[a-]" accepts "a" and "-".
                    if (k + 2 < lista.size() && lista[k + 1] == QLatin1Char('-')) {
                        p.rangos.append({lista[k], lista[k + 2]});
                        k += 2;
                    } else {
                        p.rangos.append({lista[k], lista[k]});
                    }
                }
            }
        } else {
            p.caracter = c;
        }
        r.append(p);
    }
    return r;
}

bool aceptaUno(const Pieza& p, QChar c)
{
    switch (p.tipo) {
    case Pieza::Literal:
        return p.caracter == c;
    case Pieza::Uno:
        return true;
    case Pieza::Digito:
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Pieza::Lista: {
        bool dentro = false;
        for (const auto& [desde, hasta] : p.rangos)
            if (c >= desde && c <= hasta) {
                dentro = true;
                break;
            }
        return dentro != p.negada;
    }
    case Pieza::Cualquiera:
        break;
    }
    return false;
}

} // namespace

bool coincide(const QString& texto, const QString& patron)
{
    const QList<Pieza> ps = piezas(patron);
    // Every piece but "*" takes one character, so one way back to the last "*" is enough.
    qsizetype t = 0, p = 0, estrella = -1, desdeEstrella = 0;
    const qsizetype nt = texto.size(), np = ps.size();
    while (t < nt) {
        if (p < np && ps[p].tipo == Pieza::Cualquiera) {
            estrella = p++;
            desdeEstrella = t;
        } else if (p < np && aceptaUno(ps[p], texto[t])) {
            ++p;
            ++t;
        } else if (estrella >= 0) {
            // The star takes one more character and the pieces after it are tried again. With
            // "*AB" on "AXAB", "A" matches at 0 and "B" fails on "X"; the retry from 1 fails and
            // the one from 2 matches to the end.
            p = estrella + 1;
            t = ++desdeEstrella;
        } else {
            return false;
        }
    }
    // The text is used up, so what is left of the pattern must be able to stand for nothing, which
    // a star alone can.
    while (p < np && ps[p].tipo == Pieza::Cualquiera)
        ++p;
    return p == np;
}

QString patronConsulta(const QString& texto)
{
    QString r = QLatin1Char('%') + texto + QLatin1Char('%');
    r.replace(QLatin1Char(' '), QLatin1Char('%'));
    // An empty text gives "%%" and so "%"; three blanks in a row still leave "%%", which matches
    // the same texts.
    r.replace(QLatin1String("%%"), QLatin1String("%"));
    return r;
}

int marcasEn(const QString& sql)
{
    int marcas = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n && sql[j] != c)
                ++j;
            i = j; // a doubled quote closes and reopens: nothing is skipped wrongly
        } else if (c == QLatin1Char('?')) {
            ++marcas;
        }
    }
    return marcas;
}

Sentencia sentenciaPlantilla(const cSqlSentence& plantilla, const QString& texto)
{
    Sentencia s;
    s.sql = QStringLiteral("SELECT ") + plantilla.mSelect() + QStringLiteral(" FROM ") + plantilla.From() +
            QStringLiteral(" WHERE ");
    const int marcas = marcasEn(plantilla.Where());
    // An empty text gives one empty word, so WHERE is followed by a condition in that case too.
    const QStringList palabras = texto.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (qsizetype i = 0; i < palabras.size(); ++i) {
        s.sql += (i == 0 ? QStringLiteral(" (") : QStringLiteral(" AND (")) + plantilla.Where() +
                 QStringLiteral(") ");
        const QString patron = QLatin1Char('%') + palabras[i].trimmed() + QLatin1Char('%');
        // The values follow the order of the markers: two words and a condition with two markers
        // give four values, the first word twice and then the second twice.
        for (int m = 0; m < marcas; ++m)
            s.parametros.append(patron);
    }
    s.sql += plantilla.orderBy();
    return s;
}

bool legible(const QString& patron)
{
    for (qsizetype i = 0; i < patron.size(); ++i) {
        if (patron[i] != QLatin1Char('['))
            continue;
        const qsizetype cierre = patron.indexOf(QLatin1Char(']'), i + 1);
        if (cierre < 0)
            return false;
        QString lista = patron.mid(i + 1, cierre - i - 1);
        if (lista.size() > 1 && lista[0] == QLatin1Char('!'))
            lista.remove(0, 1);
        for (qsizetype k = 0; k + 2 < lista.size(); ++k)
            if (lista[k + 1] == QLatin1Char('-')) {
                // "[z-a]" is refused here, while coincide would let it accept nothing.
                if (lista[k + 2] < lista[k])
                    return false;
                k += 2;
            }
        i = cierre;
    }
    return true;
}

// Wildcards in the typed text stay active, since apart from the capitals just the blanks change.
// An empty text gives "**", which piezas folds into one star.
QString patron(const QString& busqueda)
{
    return QLatin1Char('*') + busqueda.toUpper().replace(QLatin1Char(' '), QLatin1Char('*')) + QLatin1Char('*');
}

} // namespace PatronBusqueda
