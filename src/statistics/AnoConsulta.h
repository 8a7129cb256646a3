#pragma once

#include <QString>

#include <optional>

// A year typed in a query box: a whole number from 1 to 9999, blanks around allowed; nothing else.
inline std::optional<int> leerAnoConsulta(const QString& texto)
{
    bool ok = false;
    const int ano = texto.trimmed().toInt(&ok);
    if (!ok || ano < 1 || ano > 9999)
        return std::nullopt;
    return ano;
}
