/*
 * Parses decimal text into a sign, digits and an exponent, and turns that form back into plain
 * text or a double. Reading collects the digits without the point, strips zeros, rounds to the
 * digit and scale limits, strips again and only then checks the range. The stripped form gives
 * each value read a single representation, which member-wise equality, the zero test and both
 * writers rely on.
 */
#include "foundation/json/DecimalJson.h"

#include <algorithm>

namespace
{

constexpr int kDigitosSignificativos = 28;
constexpr int kEscalaMinima = -28;
// The largest value the number can hold: 2^96 - 1.
const QByteArray kMaximo = QByteArrayLiteral("79228162514264337593543950335");

bool esDigito(QChar c)
{
    // ASCII digits only, unlike QChar::isDigit, so narrowing an accepted character to char loses
    // nothing.
    return c >= u'0' && c <= u'9';
}

// Drops the last `cuantos` digits, rounding half away from zero; the exponent grows to match.
void redondear(QByteArray& digitos, int& exponente, int cuantos)
{
    if (cuantos <= 0)
        return;
    // With more places to drop than digits, the value is under a tenth of the last kept unit and
    // becomes zero: "7" at 10^-30 losing 2 places leaves nothing.
    if (cuantos > digitos.size()) {
        exponente += cuantos;
        digitos.clear();
        return;
    }
    // The first dropped digit decides, so it is read before the chop. Dropping every digit can
    // still carry: "5" at 10^-29 becomes "1" at 10^-28.
    const bool subir = digitos.at(digitos.size() - cuantos) >= '5';
    digitos.chop(cuantos);
    exponente += cuantos;
    if (subir) {
        int i = int(digitos.size()) - 1;
        // Nines turn to zero while the carry moves left: "9996" losing one digit becomes "1000",
        // whose zeros the caller strips.
        while (i >= 0 && digitos[i] == '9') {
            digitos[i] = '0';
            --i;
        }
        if (i >= 0)
            digitos[i] = char(digitos[i] + 1);
        else
            digitos.prepend('1');
    }
}

void normalizar(QByteArray& digitos, int& exponente)
{
    qsizetype inicio = 0;
    while (inicio < digitos.size() && digitos[inicio] == '0')
        ++inicio;
    digitos.remove(0, inicio);
    while (!digitos.isEmpty() && digitos.endsWith('0')) {
        digitos.chop(1);
        ++exponente;
    }
    // Zero keeps no exponent, or 0 and 0.00 would compare unequal.
    if (digitos.isEmpty())
        exponente = 0;
}

} // namespace

std::optional<DecimalJson> DecimalJson::leer(const QString& texto, QString* error)
{
    const auto fallar = [error](const QString& descripcion) -> std::optional<DecimalJson> {
        if (error)
            *error = descripcion;
        return std::nullopt;
    };
    const QString noValido = QStringLiteral("Número no válido");

    qsizetype i = 0;
    const qsizetype n = texto.size();
    DecimalJson d;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
        d.m_negativo = texto[i] == u'-';
        ++i;
    }
    QByteArray digitos;
    long long exponente = 0;
    bool hayDigitos = false;
    for (; i < n && esDigito(texto[i]); ++i) {
        digitos.append(char(texto[i].unicode()));
        hayDigitos = true;
    }
    if (i < n && texto[i] == u'.') {
        for (++i; i < n && esDigito(texto[i]); ++i) {
            digitos.append(char(texto[i].unicode()));
            // The point itself is not stored: 1.25 is collected as "125" with exponent -2.
            --exponente;
            hayDigitos = true;
        }
    }
    if (!hayDigitos)
        return fallar(noValido);
    if (i < n && (texto[i] == u'e' || texto[i] == u'E')) {
        ++i;
        bool negativo = false;
        if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
            negativo = texto[i] == u'-';
            ++i;
        }
        if (i >= n || !esDigito(texto[i]))
            return fallar(noValido);
        // Capped at 10^9 so a long exponent cannot overflow, while its digits are still consumed.
        long long valor = 0;
        for (; i < n && esDigito(texto[i]); ++i)
            valor = std::min<long long>(valor * 10 + (texto[i].unicode() - u'0'), 1000000000LL);
        exponente += negativo ? -valor : valor;
    }
    if (i != n)
        return fallar(noValido);

    // Far beyond either end of the range: clamp before working on a 32-bit exponent.
    int exp = int(std::clamp<long long>(exponente, -2000000000LL, 2000000000LL));
    normalizar(digitos, exp);
    if (!digitos.isEmpty()) {
        redondear(digitos, exp, int(digitos.size()) - kDigitosSignificativos);
        // Decimals finer than 10^-28 go in a second pass: 1.5E-28 is "15" at -29 and becomes "2"
        // at -28.
        if (exp < kEscalaMinima)
            redondear(digitos, exp, kEscalaMinima - exp);
        normalizar(digitos, exp);
    }
    if (!digitos.isEmpty()) {
        const qsizetype enteros = digitos.size() + exp;
        if (enteros > kMaximo.size())
            return fallar(QStringLiteral("Número fuera de rango"));
        // Both strings have 29 digits and no leading zero, so byte order is numeric order: 7E28
        // passes, 8E28 is refused.
        if (enteros == kMaximo.size() && exp >= 0) {
            const QByteArray entero = digitos + QByteArray(exp, '0');
            if (entero > kMaximo)
                return fallar(QStringLiteral("Número fuera de rango"));
        }
    }
    d.m_digitos = digitos;
    d.m_exponente = exp;
    // There is no negative zero, whether written as "-0" or left by rounding.
    if (d.m_digitos.isEmpty())
        d.m_negativo = false;
    return d;
}

QString DecimalJson::texto() const
{
    if (m_digitos.isEmpty())
        return QStringLiteral("0");
    QByteArray r;
    if (m_exponente >= 0) {
        r = m_digitos + QByteArray(m_exponente, '0');
    } else {
        // Digits before the point: "15" at -1 gives 1 and "1.5"; "1" at -3 gives -2, hence two
        // zeros and "0.001".
        const qsizetype enteros = m_digitos.size() + m_exponente;
        if (enteros > 0)
            r = m_digitos.left(enteros) + '.' + m_digitos.mid(enteros);
        else
            r = "0." + QByteArray(-enteros, '0') + m_digitos;
    }
    if (m_negativo)
        r.prepend('-');
    return QString::fromLatin1(r);
}

double DecimalJson::toDouble() const
{
    if (m_digitos.isEmpty())
        return 0.0;
    // Converting "15e-1" in one go avoids the extra rounding of scaling a double by a power of
    // ten.
    QByteArray t = m_digitos + 'e' + QByteArray::number(m_exponente);
    if (m_negativo)
        t.prepend('-');
    return t.toDouble();
}
