// A destination given whole (the first line of `acceso`, the argument of --init-db): its password
// is wherever the whole text puts it, blanks and all, not only where a word of a message would.
#include "foundation/base/FormasDireccion.h"
#include "foundation/base/OcultarClave.h"

#include <QStringList>

using namespace FormasDireccion;

namespace OcultarClave
{

namespace
{

// The query of an address without its "password=": a value holding "&" goes with its pieces.
QString consultaSinClave(const QString& texto)
{
    const qsizetype inicio = texto.indexOf(QLatin1Char('?'));
    if (inicio < 0)
        return texto;
    QStringList quedan;
    bool enClave = false;
    for (const QString& par : texto.mid(inicio + 1).split(QLatin1Char('&'))) {
        const qsizetype igual = par.indexOf(QLatin1Char('='));
        if (igual >= 0)
            enClave = esClave(par.left(igual).trimmed());
        if (!enClave)
            quedan << par;
    }
    if (quedan.isEmpty())
        return texto.left(inicio);
    return texto.left(inicio) + QLatin1Char('?') + quedan.join(QLatin1Char('&'));
}

// The server's part of an address without "@": a host and its port, or a host alone. Any other colon
// may be a password's whose "@" was forgotten.
bool autoridadSinClave(const QString& resto)
{
    const QString autoridad = resto.left(finDelServidor(resto));
    qsizetype dosPuntos = autoridad.indexOf(QLatin1Char(':'));
    if (autoridad.startsWith(QLatin1Char('['))) {
        const qsizetype cierre = autoridad.indexOf(QLatin1Char(']'));
        if (cierre < 0)
            return false;
        dosPuntos = autoridad.indexOf(QLatin1Char(':'), cierre);
    }
    if (autoridad.contains(QLatin1Char(' ')) || autoridad.contains(QLatin1Char('\t')))
        return false;
    return dosPuntos < 0 || esPuerto(autoridad, dosPuntos + 1, autoridad.size());
}

// "postgresql://usuario:clave@servidor:puerto/base?…": the user's part ends at the last "@".
QString uriSinClave(const QString& d, const Marca& m)
{
    const qsizetype inicio = m.dosPuntos + 3;
    const QString esquema = d.left(inicio);
    const QString resto = d.mid(inicio);
    const qsizetype arroba = resto.lastIndexOf(QLatin1Char('@'));
    if (arroba >= 0) {
        const qsizetype dosPuntos = resto.left(arroba).indexOf(QLatin1Char(':'));
        return esquema + resto.left(dosPuntos >= 0 ? dosPuntos : arroba) + QLatin1Char('@') +
               consultaSinClave(resto.mid(arroba + 1));
    }
    if (!autoridadSinClave(resto))
        return QString();
    return esquema + consultaSinClave(resto);
}

// A connection string's pairs without its password; empty when a quote was never closed or a word
// is not a pair, where a password may run on.
QString paresSinClave(const Pares& p)
{
    if (!p.completa)
        return QString();
    QStringList quedan;
    for (const Par& par : p.pares)
        if (!esClave(par.clave))
            quedan << par.texto;
    return quedan.join(QLatin1Char(' '));
}

// Any other text: a mistyped address ("postgresql:/", no scheme) or a file's path.
QString otroSinClave(const QString& d)
{
    const std::optional<Marca> m = marcaEn(d, 0);
    const qsizetype desde = m ? m->usuario : 0;
    const qsizetype arroba = d.lastIndexOf(QLatin1Char('@'));
    if (arroba >= desde) {
        const qsizetype c = dosPuntosDeUsuario(d, desde, arroba, m.has_value());
        if (c >= 0)
            return enTexto(d.left(c) + d.mid(arroba));
        if (m && m->puedeSerUsuario) // "postgres:/Clave@caja"
            return enTexto(d.left(m->dosPuntos) + d.mid(arroba));
        return enTexto(d);
    }
    for (qsizetype i = desde; i < d.size(); ++i)
        if (d[i] == QLatin1Char(':') && (m || !esDosPuntosDeForma(d, i, true)) && !esPuerto(d, i + 1, d.size()))
            return QString();
    return enTexto(d);
}

} // namespace

QString direccion(const QString& destino)
{
    const QString d = destino.trimmed();
    if (const std::optional<Marca> m = marcaEn(d, 0); m && m->exacta)
        return uriSinClave(d, *m);
    if (const std::optional<Pares> p = leerPares(d))
        return paresSinClave(*p);
    return otroSinClave(d);
}

bool pareceDireccion(const QString& destino)
{
    const QString d = destino.trimmed();
    if (d.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive)) {
        const QString resto = d.mid(d.startsWith(QLatin1String("postgresql"), Qt::CaseInsensitive) ? 10 : 8);
        if (resto.startsWith(QLatin1Char(':')) || resto.startsWith(QLatin1String("//")))
            return true;
    }
    return leerPares(d).has_value() || direccion(d) != d;
}

} // namespace OcultarClave
