#pragma once

#include <QString>

#include <stdexcept>

// A printer that could not take or finish a document. Printouts let it reach the screen that asked
// for them, unless their own rules say otherwise.
class ErrorImpresion : public std::runtime_error
{
public:
    explicit ErrorImpresion(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};
