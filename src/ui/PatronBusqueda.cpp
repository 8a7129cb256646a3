/*
 * Turns a search text into a wildcard pattern and tests cell texts against it. leerPatron first
 * breaks the pattern into steps, and coincide then walks text and steps together, asking
 * tomaCaracter whether a step accepts a character. A pattern that cannot be read yields nullopt
 * all the way up, which callers must tell apart from a plain false.
 */
#include "ui/PatronBusqueda.h"

#include <QList>

#include <utility>

namespace PatronBusqueda
{

namespace
{

// One step of a pattern: a run of any characters, or exactly one character of some kind.
struct Paso {
    enum Tipo { Estrella, Cualquiera, Digito, Lista, Literal } tipo = Literal;
    QChar caracter;
    bool negada = false;
    QList<std::pair<QChar, QChar>> rangos; // of a list: single characters are ranges of one
};

std::optional<QList<Paso>> leerPatron(const QString& patron)
{
    QList<Paso> pasos;
    const qsizetype n = patron.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = patron[i];
        Paso paso;
        if (c == QLatin1Char('*')) {
            // Adjacent stars mean the same as one, so "a**b" and "a*b" give the same steps.
            if (!pasos.isEmpty() && pasos.last().tipo == Paso::Estrella)
                continue;
            paso.tipo = Paso::Estrella;
        } else if (c == QLatin1Char('?')) {
            paso.tipo = Paso::Cualquiera;
        } else if (c == QLatin1Char('#')) {
            paso.tipo = Paso::Digito;
        } else if (c == QLatin1Char('[')) {
            // The first "]" closes the list, so a list cannot contain that character.
            const qsizetype cierre = patron.indexOf(QLatin1Char(']'), i + 1);
            if (cierre < 0)
                return std::nullopt;
            QString lista = patron.mid(i + 1, cierre - i - 1);
            i = cierre;
            if (lista.isEmpty())
                continue; // "[]" stands for nothing at all
            paso.tipo = Paso::Lista;
            // The size check keeps "[!]" as a list holding just "!", not a negation of nothing.
            if (lista.startsWith(QLatin1Char('!')) && lista.size() > 1) {
                paso.negada = true;
                lista.remove(0, 1);
            }
            for (qsizetype k = 0; k < lista.size(); ++k) {
                const QChar desde = lista[k];
                // A "-" makes a range only with a character on both sides; in "[a-]" it is an
                // ordinary member. The bounds are compared by character code.
                if (k + 2 < lista.size() && lista[k + 1] == QLatin1Char('-')) {
                    const QChar hasta = lista[k + 2];
                    if (hasta < desde)
                        return std::nullopt;
                    paso.rangos.append({desde, hasta});
                    k += 2;
                } else {
                    paso.rangos.append({desde, desde});
                }
            }
        } else {
            paso.caracter = c;
        }
        pasos.append(paso);
    }
    return pasos;
}

bool tomaCaracter(const Paso& paso, QChar c)
{
    switch (paso.tipo) {
    case Paso::Cualquiera:
        return true;
    case Paso::Digito:
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Paso::Lista: {
        bool dentro = false;
        for (const auto& [desde, hasta] : paso.rangos)
            dentro = dentro || (c >= desde && c <= hasta);
        // For a negated list the test is inverted: it accepts the character when no range holds
        // it.
        return dentro != paso.negada;
    }
    case Paso::Literal:
        return c == paso.caracter;
    case Paso::Estrella:
        break;
    }
    return false;
}

} // namespace

QString patron(const QString& busqueda)
{
    // An empty search gives "**", which matches every text. Wildcards typed by the user are not
    // escaped and keep their meaning.
    return QLatin1Char('*') + busqueda.toUpper().replace(QLatin1Char(' '), QLatin1Char('*')) +
           QLatin1Char('*');
}

std::optional<bool> coincide(const QString& texto, const QString& patron)
{
    const auto leidos = leerPatron(patron);
    if (!leidos)
        return std::nullopt;
    const QList<Paso>& pasos = *leidos;
    // Every step but the star takes one character, so the usual walk with one point of return
    // (the last star seen) finds a match when there is one.
    qsizetype t = 0, p = 0;
    // On a mismatch the last star swallows one more character and the steps after it start again.
    // With "*AB*" on "AAB", "A" matches at 0 but "B" fails at 1; the walk resumes at 1 and finds
    // "AB". Without a star to return to, the mismatch is final.
    qsizetype estrella = -1, desdeEstrella = 0;
    while (t < texto.size()) {
        if (p < pasos.size() && pasos[p].tipo == Paso::Estrella) {
            estrella = p++;
            desdeEstrella = t;
        } else if (p < pasos.size() && tomaCaracter(pasos[p], texto[t])) {
            ++p;
            ++t;
        } else if (estrella >= 0) {
            p = estrella + 1;
            t = ++desdeEstrella;
        } else {
            return false;
        }
    }
    // The text is used up, and only stars can match nothing; any other step left over means no
    // match.
    while (p < pasos.size() && pasos[p].tipo == Paso::Estrella)
        ++p;
    return p == pasos.size();
}

} // namespace PatronBusqueda
