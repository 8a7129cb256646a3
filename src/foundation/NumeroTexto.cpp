#include "foundation/NumeroTexto.h"

#include <QRegularExpression>
#include <cmath>

namespace NumeroTexto {

QString escribir(double valor, int decimales, bool agrupar)
{
    qlonglong escala = 1;
    for (int i = 0; i < decimales; ++i)
        escala *= 10;
    const double escalado = std::floor(std::fabs(valor) * double(escala) + 0.5 + 1e-9);
    const qlonglong unidades = static_cast<qlonglong>(escalado);
    const QString digitos = QString::number(unidades / escala);
    QString entero;
    if (agrupar) {
        const int n = static_cast<int>(digitos.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                entero += QLatin1Char('.');
            entero += digitos[i];
        }
    } else {
        entero = digitos;
    }
    QString r = entero;
    if (decimales > 0)
        r += QLatin1Char(',') + QString::number(unidades % escala).rightJustified(decimales, QLatin1Char('0'));
    return (valor < 0 && unidades != 0 ? QStringLiteral("-") : QString()) + r;
}

double leer(const QString& texto, bool* ok, bool signoAlFinal)
{
    if (ok)
        *ok = false;
    QString s = texto.trimmed();
    if (s.isEmpty())
        return 0.0;
    bool negativo = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negativo = s.startsWith(QLatin1Char('-'));
        s = s.mid(1).trimmed();
    } else if (signoAlFinal && (s.endsWith(QLatin1Char('-')) || s.endsWith(QLatin1Char('+')))) {
        negativo = s.endsWith(QLatin1Char('-'));
        s.chop(1);
        s = s.trimmed();
    }
    if (s.startsWith(QLatin1Char('$')))
        s = s.mid(1).trimmed();
    static const QRegularExpression agrupado(QStringLiteral("^\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    static const QRegularExpression simpleComa(QStringLiteral("^\\d*(,\\d*)?$"));
    static const QRegularExpression simplePunto(QStringLiteral("^\\d*\\.\\d+$"));
    QString c;
    if (agrupado.match(s).hasMatch())
        c = QString(s).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (simpleComa.match(s).hasMatch())
        c = QString(s).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (simplePunto.match(s).hasMatch())
        c = s;
    else
        return 0.0;
    if (c == QLatin1String(".") || c.isEmpty())
        return 0.0;
    bool convertido = false;
    const double v = c.toDouble(&convertido);
    if (!convertido)
        return 0.0;
    if (ok)
        *ok = true;
    return negativo ? -v : v;
}

bool esNumero(const QString& texto, bool signoAlFinal)
{
    bool ok = false;
    leer(texto, &ok, signoAlFinal);
    return ok;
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

} // namespace NumeroTexto
