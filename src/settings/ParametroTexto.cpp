#include "settings/ParametroTexto.h"

#include <QStringList>

ParametroTexto ParametroTexto::de(const QString& texto)
{
    ParametroTexto p;
    // A null text would be bound as NULL; settings texts are never NULL when written.
    if (!texto.contains(QLatin1String("::"))) {
        p.expresion = QStringLiteral("?");
        p.valores = {texto.isNull() ? QStringLiteral("") : texto};
        return p;
    }
    // Cut between every two neighbouring colons: no piece then holds "::".
    QStringList marcas;
    int inicio = 0;
    for (int i = 1; i < texto.size(); ++i) {
        if (texto[i - 1] == QLatin1Char(':') && texto[i] == QLatin1Char(':')) {
            p.valores.append(texto.mid(inicio, i - inicio));
            inicio = i;
        }
    }
    p.valores.append(texto.mid(inicio));
    for (qsizetype i = 0; i < p.valores.size(); ++i)
        marcas << QStringLiteral("CAST(? AS TEXT)");
    p.expresion = QLatin1Char('(') + marcas.join(QLatin1String(" || ")) + QLatin1Char(')');
    return p;
}
