#pragma once

#include "foundation/json/ValorJson.h"

#include <QHash>
#include <QString>
#include <functional>

// Evaluates a small script language written in JSON and returns the text it produces. A script is
// a JSON array: plain values are copied to the output, arrays are evaluated element by element, and
// objects are commands: "alert", "input", "switch", "set", "get", "if", "return"; any other member
// name becomes a placeholder "<%NAME(parameters)%>" that a later step expands. Variables survive
// from one Eval to the next for the life of the object.
class cJSONScript
{
public:
    using Aviso = std::function<void(const QString& texto, const QString& titulo)>;
    using Entrada =
        std::function<QString(const QString& pregunta, const QString& titulo, const QString& defecto)>;

    cJSONScript();

    // The output of the script; a script the reader rejects shows "Parser Error" with the reader's
    // errors and gives an empty text.
    QString Eval(const QString& sJSON);
    // The output of one value, commands included.
    QString ExecCommand(const ValorJson& valor);

    // Where "alert" and "input" go (the touch message box and a text-entry dialog by default).
    void setAviso(Aviso aviso) { m_aviso = std::move(aviso); }
    void setEntrada(Entrada entrada) { m_entrada = std::move(entrada); }

    // Nested evaluations allowed before a value gives the nesting error instead of its output.
    static constexpr int kAnidamientoMaximo = 40;

private:
    QString ejecutarMiembro(const QString& nombre, const ValorJson& valor);
    QString evaluar(const ValorJson& objeto, const QString& miembro);

    int m_nivel = 0;
    QHash<QString, QString> m_variables;
    Aviso m_aviso;
    Entrada m_entrada;
};
