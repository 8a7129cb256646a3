/*
 * Recognises the parts of a server address by scanning characters, leaving the text untouched and
 * reporting positions as indexes into it. marcaEn finds the scheme's mark and where the user's
 * part begins; the colon and port tests then tell what a later colon can be. leerPares is a
 * separate route, for connection strings made of key=value pairs.
 */
#include "foundation/base/FormasDireccion.h"

namespace FormasDireccion
{

namespace
{

// The characters esDosPuntosDeForma walks back over from a colon, so that it compares the whole
// name and not just its ending.
bool esLetraDeNombre(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

bool esNombreDeEsquema(const QString& nombre)
{
    return nombre.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0 ||
           nombre.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0;
}

// The keys a server's connection string is known by; a file's name rarely starts with one of them
// followed by "=".
bool esClaveDeServidor(const QString& clave)
{
    static const QStringList claves = {QStringLiteral("host"),     QStringLiteral("hostaddr"),
                                       QStringLiteral("port"),     QStringLiteral("dbname"),
                                       QStringLiteral("user"),     QStringLiteral("password"),
                                       QStringLiteral("sslmode"),  QStringLiteral("connect_timeout"),
                                       QStringLiteral("passfile"), QStringLiteral("service")};
    return claves.contains(clave);
}

qsizetype saltarBlancos(const QString& t, qsizetype i)
{
    while (i < t.size() && t[i].isSpace())
        ++i;
    return i;
}

} // namespace

std::optional<Marca> marcaEn(const QString& texto, qsizetype i)
{
    if (i > 0 && texto[i - 1].isLetterOrNumber())
        return std::nullopt;
    qsizetype j = i;
    while (j < texto.size() && texto[j].isLetter())
        ++j;
    if (!esNombreDeEsquema(texto.mid(i, j - i)) || (j < texto.size() && texto[j].isLetterOrNumber()))
        return std::nullopt;
    Marca m;
    if (j < texto.size() && texto[j] == QLatin1Char(':'))
        m.dosPuntos = j++;
    qsizetype barras = 0;
    while (j + barras < texto.size() && texto[j + barras] == QLatin1Char('/'))
        ++barras;
    // One slash is enough after a colon, but without the colon two are needed, so "postgres/x" is
    // no mark.
    if (barras == 0 || (m.dosPuntos < 0 && barras < 2))
        return std::nullopt;
    m.usuario = j + barras;
    m.exacta = m.dosPuntos >= 0 && barras >= 2;
    // 8 is the length of "postgres": only that name, with a colon and a single slash, can also be
    // a user.
    m.puedeSerUsuario = m.dosPuntos >= 0 && !m.exacta && m.dosPuntos - i == 8;
    return m;
}

qsizetype finDelServidor(const QString& resto)
{
    qsizetype fin = 0;
    while (fin < resto.size() && resto[fin] != QLatin1Char('/') && resto[fin] != QLatin1Char('?') &&
           resto[fin] != QLatin1Char('#'))
        ++fin;
    // With none of the three characters present, the whole text is the server's part.
    return fin;
}

bool esPuerto(const QString& texto, qsizetype i, qsizetype finLinea)
{
    qsizetype j = i;
    while (j < finLinea && texto[j].isDigit())
        ++j;
    if (j == i)
        return false;
    if (j == finLinea || texto[j] == QLatin1Char('/') || texto[j] == QLatin1Char('?'))
        return true;
    if (!texto[j].isSpace())
        return false;
    // After blanks an "@" leaves the digits in doubt, as they may belong to a password: "5432
    // @caja" is refused, "5432 x" is a port.
    while (j < finLinea && texto[j].isSpace())
        ++j;
    return j == finLinea || texto[j] != QLatin1Char('@');
}

bool esDosPuntosDeForma(const QString& texto, qsizetype dosPuntos, bool barraDeDrive)
{
    // A colon that ends the text gets a null character here and so is not one of form.
    const QChar siguiente = dosPuntos + 1 < texto.size() ? texto[dosPuntos + 1] : QChar();
    if (siguiente != QLatin1Char('/') && siguiente != QLatin1Char('\\'))
        return false;
    qsizetype inicio = dosPuntos;
    while (inicio > 0 && esLetraDeNombre(texto[inicio - 1]))
        --inicio;
    const QString nombre = texto.mid(inicio, dosPuntos - inicio);
    if (esNombreDeEsquema(nombre))
        return true;
    const bool alComienzo = inicio == 0 || !texto[inicio - 1].isLetterOrNumber();
    // A backslash settles a drive by itself. "c:/x" could also be user and password, so it counts
    // as a drive only when the caller asks for it.
    return nombre.size() == 1 && nombre[0].isLetter() && alComienzo &&
           (siguiente == QLatin1Char('\\') || barraDeDrive);
}

qsizetype dosPuntosDeUsuario(const QString& texto, qsizetype desde, qsizetype hasta, bool trasMarca)
{
    // After a mark the scheme's own colon is already behind, so the first one found is taken
    // without the form test.
    for (qsizetype i = desde; i < hasta; ++i)
        if (texto[i] == QLatin1Char(':') && (trasMarca || !esDosPuntosDeForma(texto, i)))
            return i;
    return -1;
}

bool esClave(const QString& clave)
{
    return clave.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0 ||
           clave.compare(QLatin1String("pgpassword"), Qt::CaseInsensitive) == 0;
}

std::optional<Pares> leerPares(const QString& texto)
{
    Pares r;
    bool deServidor = false;
    qsizetype i = saltarBlancos(texto, 0);
    while (i < texto.size()) {
        const qsizetype inicio = i;
        while (i < texto.size() && (texto[i].isLetterOrNumber() || texto[i] == QLatin1Char('_')))
            ++i;
        // Lower case is for comparing keys; the pair's text keeps the case typed.
        const QString clave = texto.mid(inicio, i - inicio).toLower();
        i = saltarBlancos(texto, i);
        if (clave.isEmpty() || i >= texto.size() || texto[i] != QLatin1Char('=')) {
            // The pairs read so far are kept: "host=caja hola" gives the host pair with completa
            // false.
            r.completa = false;
            break;
        }
        // Noted before the value is read, so "password='abc" still returns a result, empty and not
        // complete, instead of nullopt.
        deServidor = deServidor || esClaveDeServidor(clave);
        i = saltarBlancos(texto, i + 1);
        if (i < texto.size() && texto[i] == QLatin1Char('\'')) {
            // A backslash skips the character after it, so \' does not close the quote. At the end
            // of the text this may step past the size, hence the >= below.
            for (++i; i < texto.size() && texto[i] != QLatin1Char('\''); ++i)
                if (texto[i] == QLatin1Char('\\'))
                    ++i;
            if (i >= texto.size()) {
                r.completa = false;
                break;
            }
            ++i;
        } else {
            while (i < texto.size() && !texto[i].isSpace())
                ++i;
        }
        // Cut from the key's start, so quotes and blanks around "=" stay as typed.
        r.pares << Par{clave, texto.mid(inicio, i - inicio)};
        i = saltarBlancos(texto, i);
    }
    // Text can have the shape of pairs and still be no connection string: "color=rojo" ends here.
    if (!deServidor)
        return std::nullopt;
    return r;
}

} // namespace FormasDireccion
