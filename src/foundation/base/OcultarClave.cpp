#include "foundation/base/OcultarClave.h"

#include <QtGlobal>

#include <cstdio>

namespace OcultarClave
{

namespace
{

bool esLetraDeNombre(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// A colon that is not the one between a user and a password: the scheme's of a server address
// ("postgresql:/", "postgres://", however many slashes were typed) and a drive's ("C:\").
bool esDosPuntosDeForma(const QString& palabra, qsizetype dosPuntos)
{
    const QChar siguiente = dosPuntos + 1 < palabra.size() ? palabra[dosPuntos + 1] : QChar();
    if (siguiente != QLatin1Char('/') && siguiente != QLatin1Char('\\'))
        return false;
    qsizetype inicio = dosPuntos;
    while (inicio > 0 && esLetraDeNombre(palabra[inicio - 1]))
        --inicio;
    const QString nombre = palabra.mid(inicio, dosPuntos - inicio);
    if (nombre.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0 ||
        nombre.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0)
        return true;
    const bool alComienzo = inicio == 0 || !palabra[inicio - 1].isLetterOrNumber();
    return nombre.size() == 1 && nombre[0].isLetter() && alComienzo && siguiente == QLatin1Char('\\');
}

// One run of text without blanks. A password may hold "@", ":" or "/": the user's part ends at the
// last "@", and from its first colon that is a user's on, what comes before that "@" is the password.
QString palabraSinClave(const QString& palabra)
{
    const qsizetype arroba = palabra.lastIndexOf(QLatin1Char('@'));
    if (arroba <= 0)
        return palabra;
    for (qsizetype i = 0; i < arroba; ++i) {
        if (palabra[i] != QLatin1Char(':') || esDosPuntosDeForma(palabra, i))
            continue;
        return palabra.left(i) + palabra.mid(arroba);
    }
    return palabra;
}

QtMessageHandler g_anterior = nullptr;

void registrarSinClave(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (g_anterior)
        g_anterior(tipo, contexto, enTexto(texto));
    else
        fprintf(stderr, "%s\n", qUtf8Printable(enTexto(texto)));
}

} // namespace

QString enTexto(const QString& texto)
{
    if (!texto.contains(QLatin1Char('@')))
        return texto;
    QString r;
    r.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        qsizetype fin = i;
        while (fin < texto.size() && !texto[fin].isSpace())
            ++fin;
        r += palabraSinClave(texto.mid(i, fin - i));
        while (fin < texto.size() && texto[fin].isSpace())
            r += texto[fin++];
        i = fin;
    }
    return r;
}

void instalarEnRegistro()
{
    const QtMessageHandler anterior = qInstallMessageHandler(registrarSinClave);
    if (anterior != registrarSinClave)
        g_anterior = anterior;
}

} // namespace OcultarClave
