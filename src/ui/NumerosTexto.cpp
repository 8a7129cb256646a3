/*
 * Reads and writes numbers in the Colombian form. Reading goes through descomponer, which splits a
 * text into sign, whole digits and decimal digits; esNumero, valor and moneda all build on that
 * split, so they agree on what a number is. Writing uses a fixed QLocale, and the key filter works
 * on single character codes.
 */
#include "ui/NumerosTexto.h"

#include <QLocale>

#include <cmath>

namespace NumerosTexto {

namespace {

struct Partes {
    bool valido = false;
    bool negativo = false;
    QString enteros;   // digits only
    QString decimales; // digits only
    bool conComa = false;
};

bool esSigno(QChar c)
{
    return c == u'-' || c == u'+';
}

// "-$ 1.234,5" gives negativo, enteros "1234" and decimales "5". Any stray character returns an
// empty Partes, whose valido is false.
Partes descomponer(const QString& original)
{
    Partes p;
    QString s = original.trimmed();
    bool conSigno = false;
    auto tomarSignoInicial = [&] {
        if (!conSigno && !s.isEmpty() && esSigno(s.front())) {
            conSigno = true;
            p.negativo = s.front() == u'-';
            s = s.mid(1).trimmed();
        }
    };
    tomarSignoInicial();
    if (s.startsWith(u'$'))
        s = s.mid(1).trimmed();
    // Tried again because the sign may stand on either side of the "$". conSigno lets just one be
    // taken; a second sign stays in the text and the loop below refuses it.
    tomarSignoInicial();
    if (!conSigno && !s.isEmpty() && esSigno(s.back())) {
        conSigno = true;
        p.negativo = s.back() == u'-';
        s.chop(1);
        s = s.trimmed();
    }
    bool hayDigito = false;
    for (QChar c : s) {
        if (c.isDigit() && c.unicode() < 128) {
            hayDigito = true;
            (p.conComa ? p.decimales : p.enteros).append(c);
        } else if (c == u',' && !p.conComa) {
            p.conComa = true;
        } else if (c == u'.' && !p.conComa) {
            // thousands separator: ignored wherever it stands in the whole part
        } else {
            return {};
        }
    }
    p.valido = hayDigito;
    return p;
}

QLocale colombia()
{
    return QLocale(QLocale::Spanish, QLocale::Colombia);
}

} // namespace

bool esNumero(const QString& texto)
{
    return descomponer(texto).valido;
}

double valor(const QString& texto, bool* ok)
{
    const Partes p = descomponer(texto);
    if (ok)
        *ok = p.valido;
    if (!p.valido)
        return 0;
    const QString c = (p.enteros.isEmpty() ? QStringLiteral("0") : p.enteros) + u'.' +
                      (p.decimales.isEmpty() ? QStringLiteral("0") : p.decimales);
    const double v = c.toDouble();
    return p.negativo ? -v : v;
}

bool esRango(const QString& texto)
{
    // A signed bound adds a "-" and so a third part: "-5-20" is not a range.
    const QStringList partes = texto.split(u'-');
    return partes.size() == 2 && esNumero(partes[0]) && esNumero(partes[1]);
}

QString texto(double valor)
{
    QLocale l = colombia();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written "0,3".
    return l.toString(valor, 'g', 15);
}

QString entero(double valor)
{
    const double r = std::round(valor); // halves away from zero
    return colombia().toString(static_cast<qlonglong>(r));
}

QString moneda(const QString& texto)
{
    const Partes p = descomponer(texto);
    if (!p.valido)
        return texto;
    const qlonglong enteros = p.enteros.isEmpty() ? 0 : p.enteros.toLongLong();
    QString r = QStringLiteral("$ ") + colombia().toString(enteros);
    // The comma is kept even with no decimals yet, so "1234," shows as "$ 1.234,". Further
    // decimals are cut, not rounded.
    if (p.conComa)
        r += u',' + p.decimales.left(2);
    return p.negativo ? u'-' + r : r;
}

bool ValidarTeclaNumerica(int& codigo, bool signo)
{
    const bool digito = codigo >= '0' && codigo <= '9';
    bool pasa;
    if (!signo) {
        // The caller's code itself is changed, so the box receives the comma.
        if (codigo == '.')
            codigo = ',';
        pasa = digito || codigo == 8 || codigo == ',';
    } else {
        pasa = digito || codigo == 8 || codigo == '-';
    }
    if (!pasa)
        codigo = 0;
    return pasa;
}

} // namespace NumerosTexto
