#include "foundation/base/OcultarClave.h"

#include "foundation/base/FormasDireccion.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

using namespace FormasDireccion;

namespace OcultarClave
{

namespace
{

// What is taken out of a text: [desde, hasta).
struct Tramo {
    qsizetype desde;
    qsizetype hasta;
};

qsizetype finDePalabra(const QString& t, qsizetype i, qsizetype fin)
{
    while (i < fin && !t[i].isSpace())
        ++i;
    return i;
}

qsizetype saltarBlancos(const QString& t, qsizetype i, qsizetype fin)
{
    while (i < fin && t[i].isSpace())
        ++i;
    return i;
}

// The last "@" of the run without blanks that holds the one at `arroba`: a password may hold "@".
qsizetype ultimaArroba(const QString& t, qsizetype arroba, qsizetype fin)
{
    return t.lastIndexOf(QLatin1Char('@'), finDePalabra(t, arroba, fin) - 1);
}

qsizetype buscar(const QString& t, QChar c, qsizetype desde, qsizetype hasta)
{
    const qsizetype i = t.indexOf(c, desde);
    return i >= 0 && i < hasta ? i : -1;
}

// Every "password=valor" of the line: in a query ("?password=…&") the value runs to the next "&"
// or the end of the line, blanks and all; in key=value pairs to the next blank, or to its closing
// quote when quoted. The pair goes with the separator that joined it to the rest.
void clavesNombradas(const QString& t, qsizetype ini, qsizetype fin, QList<Tramo>& tramos)
{
    const QLatin1String palabra("password");
    for (qsizetype i = t.indexOf(palabra, ini, Qt::CaseInsensitive); i >= 0 && i < fin;
         i = t.indexOf(palabra, i + 1, Qt::CaseInsensitive)) {
        qsizetype k = i;
        if (k - 2 >= ini && t.mid(k - 2, 2).compare(QLatin1String("pg"), Qt::CaseInsensitive) == 0)
            k -= 2;
        const QChar antes = k > ini ? t[k - 1] : QChar(QLatin1Char(' '));
        if (antes.isLetterOrNumber() || antes == QLatin1Char('_'))
            continue;
        qsizetype j = saltarBlancos(t, i + palabra.size(), fin);
        if (j >= fin || t[j] != QLatin1Char('='))
            continue;
        j = saltarBlancos(t, j + 1, fin);
        const bool enConsulta = antes == QLatin1Char('?') || antes == QLatin1Char('&');
        qsizetype hasta = fin;
        if (j < fin && t[j] == QLatin1Char('\'')) {
            for (hasta = j + 1; hasta < fin && t[hasta] != QLatin1Char('\''); ++hasta)
                if (t[hasta] == QLatin1Char('\\'))
                    ++hasta;
            hasta = std::min(hasta + 1, fin);
        } else if (enConsulta) {
            const qsizetype y = buscar(t, QLatin1Char('&'), j, fin);
            hasta = y >= 0 ? y : fin;
        } else {
            hasta = finDePalabra(t, j, fin);
        }
        qsizetype desde = k;
        if (antes == QLatin1Char('?') && hasta < fin && t[hasta] == QLatin1Char('&'))
            ++hasta;
        else if (k > ini && (enConsulta || antes.isSpace()))
            desde = k - 1;
        tramos << Tramo{desde, hasta};
    }
}

// A server address that starts with a scheme as typed, at `m`: its password, from the user's colon
// to the "@" before the host, blanks and all. Without "@" after a user's colon (forgotten), all
// that follows the colon in its word goes. Gives where the address ends.
qsizetype direccionMarcada(const QString& t, const Marca& m, qsizetype limite, qsizetype fin,
                           QList<Tramo>& tramos)
{
    qsizetype desde = m.usuario;
    if (desde < limite && t[desde] == QLatin1Char('[')) { // a host written as [::1]
        const qsizetype cierre = buscar(t, QLatin1Char(']'), desde, limite);
        desde = cierre >= 0 ? cierre : desde;
    }
    const qsizetype arroba = buscar(t, QLatin1Char('@'), m.usuario, limite);
    qsizetype dosPuntos = buscar(t, QLatin1Char(':'), desde, limite);
    // A user's name holds no slash nor blank: a colon after one is the path's or the message's.
    for (qsizetype k = desde; k < dosPuntos && dosPuntos >= 0; ++k)
        if (t[k] == QLatin1Char('/') || t[k].isSpace())
            dosPuntos = -1;
    if (dosPuntos >= 0 && (arroba < 0 || dosPuntos < arroba)) {
        const bool mismaPalabra = arroba >= 0 && finDePalabra(t, dosPuntos, fin) > arroba;
        if (!mismaPalabra && esPuerto(t, dosPuntos + 1, fin))
            return finDePalabra(t, dosPuntos, fin);
        qsizetype hasta = 0;
        if (arroba >= 0) {
            hasta = ultimaArroba(t, arroba, fin);
        } else {
            hasta = finDePalabra(t, dosPuntos, fin);
            if (hasta == dosPuntos + 1) // a blank after the colon
                hasta = finDePalabra(t, saltarBlancos(t, hasta, fin), fin);
        }
        tramos << Tramo{dosPuntos, hasta};
        return finDePalabra(t, hasta, fin);
    }
    if (arroba >= 0 && m.puedeSerUsuario) {
        // "postgres:/Clave@caja": the user postgres, with a password that starts with "/".
        const qsizetype hasta = ultimaArroba(t, arroba, fin);
        tramos << Tramo{m.dosPuntos, hasta};
        return finDePalabra(t, hasta, fin);
    }
    return finDePalabra(t, m.usuario, fin);
}

// A word without a scheme: "usuario:clave@servidor", and "usuario:clave @servidor" (the "@" after a
// blank starts the next word).
void palabraSinMarca(const QString& t, qsizetype inicio, qsizetype fin, qsizetype inicioAnterior,
                     QList<Tramo>& tramos)
{
    const qsizetype finPalabra = finDePalabra(t, inicio, fin);
    if (t[inicio] == QLatin1Char('@')) {
        if (inicioAnterior < 0)
            return;
        const qsizetype finAnterior = finDePalabra(t, inicioAnterior, fin);
        if (buscar(t, QLatin1Char('@'), inicioAnterior, finAnterior) >= 0)
            return;
        const qsizetype c = dosPuntosDeUsuario(t, inicioAnterior, finAnterior, false);
        if (c >= 0 && !esPuerto(t, c + 1, fin))
            tramos << Tramo{c, inicio};
        return;
    }
    const qsizetype arroba = t.lastIndexOf(QLatin1Char('@'), finPalabra - 1);
    if (arroba <= inicio)
        return;
    const qsizetype c = dosPuntosDeUsuario(t, inicio, arroba, false);
    if (c >= 0)
        tramos << Tramo{c, arroba};
}

// The start of the next scheme's mark that begins a word of its own after `desde`: another address.
qsizetype siguienteDireccion(const QString& t, qsizetype desde, qsizetype fin)
{
    for (qsizetype i = desde; i < fin; ++i)
        if ((t[i - 1].isSpace() || t[i - 1] == QLatin1Char('"') || t[i - 1] == QLatin1Char('(')) && marcaEn(t, i))
            return i;
    return fin;
}

void linea(const QString& t, qsizetype ini, qsizetype fin, QList<Tramo>& tramos)
{
    clavesNombradas(t, ini, fin, tramos);
    qsizetype leidoHasta = ini;     // text of an address already read
    qsizetype inicioAnterior = -1;  // the previous word outside an address
    qsizetype i = saltarBlancos(t, ini, fin);
    while (i < fin) {
        const qsizetype finPalabra = finDePalabra(t, i, fin);
        qsizetype marca = -1;
        for (qsizetype j = i; j < finPalabra && marca < 0; ++j)
            if (marcaEn(t, j))
                marca = j;
        if (marca >= 0) {
            const Marca m = *marcaEn(t, marca);
            leidoHasta = direccionMarcada(t, m, siguienteDireccion(t, m.usuario + 1, fin), fin, tramos);
            inicioAnterior = -1;
            i = saltarBlancos(t, std::max(leidoHasta, finPalabra), fin);
            continue;
        }
        if (i >= leidoHasta) {
            palabraSinMarca(t, i, fin, inicioAnterior, tramos);
            inicioAnterior = i;
        } else {
            inicioAnterior = -1;
        }
        i = saltarBlancos(t, finPalabra, fin);
    }
}

QString sinTramos(const QString& t, QList<Tramo> tramos)
{
    std::sort(tramos.begin(), tramos.end(), [](const Tramo& a, const Tramo& b) { return a.desde < b.desde; });
    QString r;
    r.reserve(t.size());
    qsizetype i = 0;
    for (const Tramo& tramo : tramos) {
        if (tramo.desde > i)
            r += QStringView(t).mid(i, tramo.desde - i);
        i = std::max(i, tramo.hasta);
    }
    if (i < t.size())
        r += QStringView(t).mid(i);
    return r;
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
    QList<Tramo> tramos;
    qsizetype ini = 0;
    while (ini < texto.size()) {
        qsizetype fin = texto.indexOf(QLatin1Char('\n'), ini);
        if (fin < 0)
            fin = texto.size();
        linea(texto, ini, fin, tramos);
        ini = fin + 1;
    }
    return tramos.isEmpty() ? texto : sinTramos(texto, tramos);
}

void instalarEnRegistro()
{
    const QtMessageHandler anterior = qInstallMessageHandler(registrarSinClave);
    if (anterior != registrarSinClave)
        g_anterior = anterior;
}

} // namespace OcultarClave
