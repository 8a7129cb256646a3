#include "foundation/NumeroRegional.h"

#include <cmath>

namespace NumeroRegional {

namespace {

bool esDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

void saltarBlancos(const QString& s, qsizetype& i)
{
    while (i < s.size() && s[i].isSpace())
        ++i;
}

} // namespace

std::optional<double> leer(const QString& texto)
{
    const QString s = texto.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    bool negativo = false;
    bool conSigno = false;
    bool conMoneda = false;

    // Tried before and after the currency sign and again behind the number, but accepted once:
    // "-$5", "$-5" and "5-" all give -5, while "-5-" is rejected.
    auto leerSigno = [&] {
        if (!conSigno && i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
            negativo = s[i] == QLatin1Char('-');
            conSigno = true;
            ++i;
            saltarBlancos(s, i);
        }
    };
    auto leerMoneda = [&] {
        if (!conMoneda && i < n && s[i] == QLatin1Char('$')) {
            conMoneda = true;
            ++i;
            saltarBlancos(s, i);
        }
    };

    leerSigno();
    leerMoneda();
    leerSigno();

    QString entero;
    QString decimales;
    while (i < n) {
        if (esDigito(s[i])) {
            entero += s[i++];
        } else if (s[i] == QLatin1Char('.') && !entero.isEmpty() && i + 1 < n && esDigito(s[i + 1])) {
            // Needs a digit on both sides but not groups of three: "1.234,50" gives 1234 and 50,
            // and "1.5" gives 15.
            ++i; // thousands separator
        } else {
            break;
        }
    }
    if (i < n && s[i] == QLatin1Char(',')) {
        ++i;
        while (i < n && esDigito(s[i]))
            decimales += s[i++];
    }
    if (entero.isEmpty() && decimales.isEmpty())
        return std::nullopt;

    QString exponente;
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        QString e;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            e += s[j++];
        const qsizetype inicioDigitos = j;
        while (j < n && esDigito(s[j]))
            e += s[j++];
        // An E with no digits after it rejects the whole text.
        if (j == inicioDigitos)
            return std::nullopt;
        exponente = e;
        i = j;
    }

    saltarBlancos(s, i);
    leerSigno();
    leerMoneda();
    if (i != n)
        return std::nullopt;

    QString c = (entero.isEmpty() ? QStringLiteral("0") : entero);
    if (!decimales.isEmpty())
        c += QLatin1Char('.') + decimales;
    if (!exponente.isEmpty())
        c += QLatin1Char('e') + exponente;
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return negativo ? -v : v;
}

QString escribir(double valor)
{
    if (!std::isfinite(valor))
        return QString::number(valor);
    // Also catches -0.0, which would otherwise print as "-0".
    if (valor == 0.0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as "0,3".
    QString s = QString::number(valor, 'g', 15);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString cientifico(double valor)
{
    // Two decimals in the mantissa: 1234.5 gives "1,23E+03".
    return QString::number(valor, 'E', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace NumeroRegional
