#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// An exact base-10 number of up to 28 significant digits, as the JSON reader produces it. Read and
// written with "." as the decimal point whatever the machine's locale.
class DecimalJson
{
public:
    DecimalJson() = default;

    // Reads an optional sign, digits with an optional "." and an optional exponent ("1.5", "-2e3",
    // ".5"). Digits beyond the 28th are rounded away (halves away from zero), as are digits below
    // 1E-28. On failure gives nothing and, when `error` is given, a Spanish description.
    static std::optional<DecimalJson> leer(const QString& texto, QString* error = nullptr);

    // Plain digits without exponent or trailing zeros: "1.5", "-0.001", "1200".
    QString texto() const;
    double toDouble() const;
    bool esCero() const { return m_digitos.isEmpty(); }

    bool operator==(const DecimalJson& otro) const = default;

private:
    bool m_negativo = false;
    QByteArray m_digitos; // significant digits, no leading or trailing zeros; empty for zero
    int m_exponente = 0;  // value = digits × 10^exponent
};
