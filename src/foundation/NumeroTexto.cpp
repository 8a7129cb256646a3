/*
 * Turns doubles into text and text into doubles with "," for decimals and "." for thousands, never
 * asking the machine's locale. All reading of text ends in leer, which peels off signs and "$",
 * matches what is left against three shapes and hands Qt a text with "." for decimals; leerEntero,
 * esNumero and esRango rest on its ok flag. Writing works on the absolute value and adds the sign
 * last, so a value that prints as zero carries no "-".
 */
#include "foundation/NumeroTexto.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

namespace NumeroTexto {

namespace {

// A "." goes before a digit when the digits still to come, itself included, are a multiple of
// three: "1234567" gets one at i = 1 and i = 4, giving "1.234.567". The test i > 0 keeps "123456"
// from starting with a point.
QString agruparMiles(const QString& digitos)
{
    QString r;
    const int n = static_cast<int>(digitos.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += QLatin1Char('.');
        r += digitos[i];
    }
    return r;
}

} // namespace

QString escribir(double valor, int decimales, bool agrupar)
{
    if (!std::isfinite(valor))
        return QString();
    // The count is used below to cut digits from the right, so it must not be negative.
    decimales = std::clamp(decimales, 0, 15);
    // The small nudge keeps a half that binary cannot hold exactly (1,005) rounding up.
    const double escalado = std::floor(std::fabs(valor) * std::pow(10.0, decimales) + 0.5 + 1e-9);
    // Every digit, the last `decimales` of them after the comma. Beyond what a double holds exactly
    // the digits come from the value's own decimal expansion instead of a whole-number cast.
    QString digitos = escalado < 9e15
                          ? QString::number(static_cast<qlonglong>(escalado))
                          : QString::number(std::fabs(valor), 'f', decimales).remove(QLatin1Char('.'));
    // Leaves at least one digit for the whole part: 0.05 with two decimals scales to "5", becomes
    // "005" and splits into "0" and "05".
    digitos = digitos.rightJustified(decimales + 1, QLatin1Char('0'));
    const QString entero = digitos.left(digitos.size() - decimales);
    QString r = agrupar ? agruparMiles(entero) : entero;
    if (decimales > 0)
        r += QLatin1Char(',') + digitos.right(decimales);
    // Judged on the printed digits, not on the value: -0.001 with two decimals gives "000" and is
    // written "0,00".
    const bool cero = digitos.count(QLatin1Char('0')) == digitos.size();
    return (valor < 0 && !cero ? QStringLiteral("-") : QString()) + r;
}

QString escribirSimple(double valor)
{
    if (!std::isfinite(valor))
        return QString();
    const double a = std::fabs(valor);
    // Digits before the point, which are taken off the 15 significant ones: 1234.5 has 4, leaving
    // 11 decimals. Values under 1 count as one digit, which also keeps zero away from the
    // logarithm.
    const int enteros = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
    QString r = QString::number(a, 'f', std::clamp(15 - enteros, 0, 15));
    // Zeros may go only when there is a point; without one they belong to the whole part.
    if (r.contains(QLatin1Char('.'))) {
        while (r.endsWith(QLatin1Char('0')))
            r.chop(1);
        if (r.endsWith(QLatin1Char('.')))
            r.chop(1);
        r.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return (valor < 0 && r != QLatin1String("0") ? QStringLiteral("-") : QString()) + r;
}

double leer(const QString& texto, bool* ok, bool signoAlFinal)
{
    if (ok)
        *ok = false;
    QString s = texto.trimmed();
    bool negativo = false;
    bool conSigno = false;
    // Called twice, but conSigno lets only one sign through: in "--7" the second "-" stays in the
    // text and no pattern accepts it.
    auto signoInicial = [&] {
        if (!conSigno && (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')))) {
            conSigno = true;
            negativo = s.startsWith(QLatin1Char('-'));
            s = s.mid(1).trimmed();
        }
    };
    // The sign may stand on either side of the "$": "-$ 7" and "$ -7".
    signoInicial();
    if (s.startsWith(QLatin1Char('$')))
        s = s.mid(1).trimmed();
    signoInicial();
    // A sign at the end counts only when none stood in front, so "7-" is -7 and "-7-" is no
    // number.
    if (!conSigno && signoAlFinal && (s.endsWith(QLatin1Char('-')) || s.endsWith(QLatin1Char('+')))) {
        negativo = s.endsWith(QLatin1Char('-'));
        s.chop(1);
        s = s.trimmed();
    }
    // The order of the tests decides: "1.500" fits both this pattern and simplePunto, and is 1500
    // because grouping is tried first.
    static const QRegularExpression agrupado(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})+(,[0-9]*)?$"));
    static const QRegularExpression simpleComa(QStringLiteral("^[0-9]*(,[0-9]*)?$"));
    static const QRegularExpression simplePunto(QStringLiteral("^[0-9]*\\.[0-9]+$"));
    QString c;
    if (agrupado.match(s).hasMatch())
        c = QString(s).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (simpleComa.match(s).hasMatch())
        c = QString(s).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (simplePunto.match(s).hasMatch())
        c = s;
    else
        return 0.0;
    // simpleComa also accepts the empty text and a lone ",", which has become "." by now; neither
    // is a number.
    if (c == QLatin1String(".") || c.isEmpty())
        return 0.0;
    bool convertido = false;
    const double v = c.toDouble(&convertido);
    // Digits too many for a double's range are refused instead of returned as infinity.
    if (!convertido || !std::isfinite(v))
        return 0.0;
    if (ok)
        *ok = true;
    return negativo ? -v : v;
}

int leerEntero(const QString& texto, bool* ok)
{
    if (ok)
        *ok = false;
    bool esNumero = false;
    const double v = leer(texto, &esNumero);
    // The default rounding mode sends halves to the even neighbour.
    const double redondo = std::nearbyint(v);
    // The range is checked on the double because casting one that an int cannot hold is undefined.
    // It is checked after rounding: 2147483647,5 goes to 2147483648 and is refused.
    if (!esNumero || redondo < double(INT_MIN) || redondo > double(INT_MAX))
        return 0;
    if (ok)
        *ok = true;
    return static_cast<int>(redondo);
}

bool esNumero(const QString& texto, bool signoAlFinal)
{
    bool ok = false;
    leer(texto, &ok, signoAlFinal);
    return ok;
}

bool esRango(const QString& texto)
{
    // "-5-20" splits into three parts and "15-" leaves an empty one, so neither is a range.
    const QStringList partes = texto.split(QLatin1Char('-'));
    return partes.size() == 2 && esNumero(partes[0], false) && esNumero(partes[1], false);
}

bool esTipoNumerico(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    // Types outside the list, booleans among them, are left for esNumero to judge by their text.
    default:
        return false;
    }
}

bool esNumero(const QVariant& valor)
{
    // Tested first because a null can still carry a number type, which esTipoNumerico would
    // accept.
    if (valor.isNull() || !valor.isValid())
        return false;
    return esTipoNumerico(valor) || esNumero(valor.toString());
}

} // namespace NumeroTexto
