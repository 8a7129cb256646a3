#include "foundation/base/MonedaTexto.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/ValoresNegocio.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace NumeroTexto {

namespace {

// A number written by Qt with "." for decimals, without the zeros that end its decimals.
QString sinCerosDecimales(QString r)
{
    if (r.contains(QLatin1Char('.'))) {
        while (r.endsWith(QLatin1Char('0')))
            r.chop(1);
        if (r.endsWith(QLatin1Char('.')))
            r.chop(1);
        r.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return r;
}

// "E", the exponent's sign and at least two digits: "E+06", "E-15", "E+100".
QString textoExponente(int exponente)
{
    return QStringLiteral("E") + (exponente < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QString::number(std::abs(exponente)).rightJustified(2, QLatin1Char('0'));
}

// valor * 10^potencia, in two steps where 10^potencia alone would overflow (the smallest values).
double porPotenciaDeDiez(double valor, int potencia)
{
    if (potencia > 300) {
        valor *= 1e300;
        potencia -= 300;
    }
    // A division by an exact power of ten keeps 0,000123 from turning into 1,2299999...
    return potencia >= 0 ? valor * std::pow(10.0, potencia) : valor / std::pow(10.0, -potencia);
}

// Digits grouped by thousands with ".": a first group of one to three digits, then groups of three,
// and decimals after a ",". A first group starting with 0 groups nothing ("0.250" is a quarter, not
// 250): nobody writes a thousand with a leading zero, while a weight is written so every day.
bool agrupaMiles(const QString& cifras)
{
    static const QRegularExpression agrupado(QStringLiteral("^[1-9][0-9]{0,2}(\\.[0-9]{3})+(,[0-9]*)?$"));
    return agrupado.match(cifras).hasMatch();
}

} // namespace

QString escribir(double valor, int decimales, bool agrupar)
{
    if (!std::isfinite(valor))
        return QString();
    decimales = std::clamp(decimales, 0, 15);
    // The small nudge keeps a half that binary cannot hold exactly (1,005) rounding up.
    const double escalado = std::floor(std::fabs(valor) * std::pow(10.0, decimales) + 0.5 + 1e-9);
    // Every digit, the last `decimales` of them after the comma. Beyond what a double holds exactly
    // the digits come from the value's own decimal expansion instead of a whole-number cast.
    // Lists of a year of invoices write hundreds of thousands of amounts: the usual case is written
    // from a buffer on the stack into one text, without intermediate texts.
    char corto[32];
    QByteArray largo;
    const char* digitos = nullptr;
    qsizetype n = 0;
    if (escalado < 9e15) {
        char* fin = corto + sizeof corto;
        char* p = fin;
        for (auto v = static_cast<qulonglong>(escalado); v > 0 || p == fin; v /= 10)
            *--p = static_cast<char>('0' + v % 10);
        while (fin - p < decimales + 1)
            *--p = '0';
        digitos = p;
        n = fin - p;
    } else {
        largo = QByteArray::number(std::fabs(valor), 'f', decimales).replace(".", "");
        if (largo.size() < decimales + 1)
            largo.prepend(QByteArray(decimales + 1 - largo.size(), '0'));
        digitos = largo.constData();
        n = largo.size();
    }
    const qsizetype enteros = n - decimales;
    const bool cero = std::all_of(digitos, digitos + n, [](char c) { return c == '0'; });
    QString r(1 + enteros + enteros / 3 + 1 + decimales, Qt::Uninitialized);
    QChar* const inicio = r.data();
    QChar* p = inicio;
    if (valor < 0 && !cero)
        *p++ = QLatin1Char('-');
    for (qsizetype i = 0; i < enteros; ++i) {
        if (agrupar && i > 0 && (enteros - i) % 3 == 0)
            *p++ = QLatin1Char('.');
        *p++ = QLatin1Char(digitos[i]);
    }
    if (decimales > 0) {
        *p++ = QLatin1Char(',');
        for (qsizetype i = enteros; i < n; ++i)
            *p++ = QLatin1Char(digitos[i]);
    }
    r.truncate(p - inicio);
    return r;
}

QString moneda(double valor, int decimales)
{
    if (!std::isfinite(valor))
        return QString();
    const QString cifras = escribir(std::fabs(valor), decimales);
    const bool negativo = valor < 0 && cifras.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (negativo ? QStringLiteral("-$ ") : QStringLiteral("$ ")) + cifras;
}

QString escribirSimple(double valor, bool exponenteEnExtremos)
{
    if (!std::isfinite(valor))
        return QString();
    const double a = std::fabs(valor);
    QString r;
    if (exponenteEnExtremos && a != 0.0) {
        // The exponent is taken after rounding to 15 significant digits, so that a value that
        // rounds up to 10^15 is written as such.
        const QString e = QString::number(a, 'e', 14);
        const qsizetype marca = e.indexOf(QLatin1Char('e'));
        const int exponente = e.mid(marca + 1).toInt();
        if (exponente >= 15 || exponente < -4)
            r = sinCerosDecimales(e.left(marca)) + textoExponente(exponente);
    }
    if (r.isEmpty()) {
        const int enteros = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
        r = sinCerosDecimales(QString::number(a, 'f', std::clamp(15 - enteros, 0, 15)));
    }
    return (valor < 0 && r != QLatin1String("0") ? QStringLiteral("-") : QString()) + r;
}

QString cientifico(double valor)
{
    if (!std::isfinite(valor))
        return QString();
    const double a = std::fabs(valor);
    int exponente = a == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(a)));
    QString mantisa = escribir(porPotenciaDeDiez(a, -exponente), 2, false);
    // Rounding may carry into a new digit (9,996 gives 10,00), and the logarithm may fall a hair
    // short of a power of ten.
    if (mantisa.startsWith(QLatin1String("10,")))
        mantisa = escribir(porPotenciaDeDiez(a, -++exponente), 2, false);
    const bool cero = mantisa == QLatin1String("0,00");
    return (valor < 0 && !cero ? QStringLiteral("-") : QString()) + mantisa + textoExponente(exponente);
}

double leer(const QString& texto, bool* ok, bool signoAlFinal, bool conExponente)
{
    if (ok)
        *ok = false;
    // Only digits, blanks, signs, "$", "." and "," (and an exponent's letter) can make a number: a
    // text with any other character is told at once, as most texts of a grid's cells are (names,
    // kinds, hours), before the patterns below are tried; so is the empty text.
    if (texto.isEmpty())
        return 0.0;
    // A plain run of up to 15 digits, what a list's numbers and ids mostly are, is exact as a double
    // and read here without the patterns below.
    if (texto.size() <= 15) {
        double entero = 0.0;
        bool soloCifras = true;
        for (const QChar ch : texto) {
            const char16_t u = ch.unicode();
            if (u < u'0' || u > u'9') {
                soloCifras = false;
                break;
            }
            entero = entero * 10.0 + static_cast<double>(u - u'0');
        }
        if (soloCifras) {
            if (ok)
                *ok = true;
            return entero;
        }
    }
    for (const QChar ch : texto) {
        const char16_t u = ch.unicode();
        const bool puede = (u >= u'0' && u <= u'9') || u == u'.' || u == u',' || u == u'$' || u == u'+' ||
                           u == u'-' || (conExponente && (u == u'e' || u == u'E')) || ch.isSpace();
        if (!puede)
            return 0.0;
    }
    QString s = texto.trimmed();
    bool negativo = false;
    bool conSigno = false;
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
    if (!conSigno && signoAlFinal && (s.endsWith(QLatin1Char('-')) || s.endsWith(QLatin1Char('+')))) {
        negativo = s.endsWith(QLatin1Char('-'));
        s.chop(1);
        s = s.trimmed();
    }
    QString exponente;
    if (conExponente) {
        static const QRegularExpression conE(QStringLiteral("^(.*)[eE]([+-]?[0-9]+)$"));
        const QRegularExpressionMatch m = conE.match(s);
        if (m.hasMatch()) {
            exponente = m.captured(2);
            s = m.captured(1);
        }
    }
    static const QRegularExpression simpleComa(QStringLiteral("^[0-9]*(,[0-9]*)?$"));
    static const QRegularExpression simplePunto(QStringLiteral("^[0-9]*\\.[0-9]+$"));
    QString c;
    if (agrupaMiles(s))
        c = QString(s).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (simpleComa.match(s).hasMatch())
        c = QString(s).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (simplePunto.match(s).hasMatch())
        c = s;
    else
        return 0.0;
    if (c == QLatin1String(".") || c.isEmpty())
        return 0.0;
    if (!exponente.isEmpty())
        c += QLatin1Char('e') + exponente;
    bool convertido = false;
    const double v = c.toDouble(&convertido);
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
    if (!esNumero || redondo < double(INT_MIN) || redondo > double(INT_MAX))
        return 0;
    if (ok)
        *ok = true;
    return static_cast<int>(redondo);
}

bool esNumero(const QString& texto, bool signoAlFinal, bool conExponente)
{
    bool ok = false;
    leer(texto, &ok, signoAlFinal, conExponente);
    return ok;
}

namespace
{
double g_topeValores = kTopeValoresInicial;

// "20,000": thousands written with a comma, as another country writes them. Where a number has no
// fractions the comma cannot be a decimal one, and reading it either way would store a number the
// person did not mean.
bool milesConComa(const QString& texto)
{
    static const QRegularExpression patron(QStringLiteral("^[-+$ ]*[1-9][0-9]{0,2},[0-9]{3}[-+ ]*$"));
    return patron.match(texto.trimmed()).hasMatch();
}

// Pesos as the program writes them, with two zero cents ("$ 600.000,00"): whole pesos still, so a
// box of whole pesos takes back the figure shown in it.
bool centavosCero(const QString& texto)
{
    static const QRegularExpression patron(QStringLiteral(",00[-+ ]*$"));
    return patron.match(texto.trimmed()).hasMatch();
}
} // namespace

double topeValores()
{
    return g_topeValores;
}

void fijarTopeValores(double tope)
{
    g_topeValores = std::isfinite(tope) ? std::max(tope, kTopeValoresInicial) : kTopeValoresInicial;
}

QString mensajeTope(double tope)
{
    return QStringLiteral("El valor supera el máximo permitido (%1)").arg(escribir(tope, 0));
}

ReglaValor reglaDe(ClaseNumero clase)
{
    ReglaValor r;
    r.admiteCero = true;
    r.dinero = clase == ClaseNumero::Dinero;
    r.soloEnteros = clase == ClaseNumero::Entero || clase == ClaseNumero::Clave;
    if (clase == ClaseNumero::Porcentaje)
        r.tope = 100;
    return r;
}

ValorTecleado leerValor(const QString& texto, const ReglaValor& regla)
{
    ValorTecleado r;
    bool ok = false;
    const double v = leer(texto, &ok, false);
    const double tope = regla.tope > 0 ? regla.tope : g_topeValores;
    const bool entero = regla.soloEnteros || (regla.dinero && !FacturacionDecimales);
    if (!ok)
        r.mensaje = texto.trimmed().isEmpty()
                        ? QStringLiteral("Escriba un valor")
                        : QStringLiteral("\"%1\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50")
                              .arg(texto.trimmed());
    else if (v < 0 && !regla.admiteNegativo)
        r.mensaje = QStringLiteral("El valor no puede ser negativo");
    else if (v == 0 && !regla.admiteCero)
        r.mensaje = QStringLiteral("Escriba un valor mayor que cero");
    else if (std::fabs(v) > tope)
        r.mensaje = mensajeTope(tope);
    // Pesos have at most two decimals even where the business bills with them: "20,000" there is
    // thousands written with a comma too, never twenty pesos.
    else if ((entero || regla.dinero) && milesConComa(texto))
        r.mensaje = QStringLiteral("\"%1\" no es claro: los miles se escriben con punto, por ejemplo %2")
                        .arg(texto.trimmed(), escribir(std::fabs(v) * 1000, 0));
    else if (entero && (v != std::trunc(v) || conPuntoDecimal(texto) ||
                        (texto.contains(QLatin1Char(',')) && !(regla.dinero && centavosCero(texto)))))
        r.mensaje = QStringLiteral("Escriba un número entero, sin decimales");
    if (!r.mensaje.isEmpty())
        return r;
    r.valido = true;
    r.valor = v == 0 ? 0.0 : v; // no "-0"
    return r;
}

bool conPuntoDecimal(const QString& texto)
{
    if (!texto.contains(QLatin1Char('.')) || !esNumero(texto))
        return false;
    QString cifras;
    for (const QChar c : texto) {
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(','))
            cifras += c;
    }
    return !agrupaMiles(cifras);
}

bool esRango(const QString& texto)
{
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
    default:
        return false;
    }
}

bool esNumero(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return false;
    return esTipoNumerico(valor) || esNumero(valor.toString());
}

double deColumna(const QVariant& valor)
{
    if (valor.isNull())
        return 0;
    bool ok = false;
    if (valor.typeId() == QMetaType::QString) {
        const double n = valor.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? n : 0;
    }
    const double n = valor.toDouble(&ok);
    return ok ? n : 0;
}

} // namespace NumeroTexto
