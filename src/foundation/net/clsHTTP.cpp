/*
 * Assembles an HTTP request as text and takes a reply's text apart. addParam joins each parameter
 * into one of three strings (query, body, headers), encoding query and body values on the way in,
 * and generarPeticion places those strings around the request line. convertirRespuesta cuts the
 * reply into three other strings, which the getters search afresh on each call. Request and reply
 * share no state, but the getters depend on the last convertirRespuesta.
 */
#include "foundation/net/clsHTTP.h"

#include <utility>

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

// The value that starts at `inicio` and ends before the next CR LF searched from one character after
// its start, or at the end of the text.
QString valorHastaFinDeLinea(const QString& texto, qsizetype inicio)
{
    // A start at or past the end, as when a key closes the text, gives an empty value.
    if (inicio >= texto.size())
        return QString();
    qsizetype fin = texto.indexOf(kCrLf, inicio + 1);
    if (fin < 0)
        fin = texto.size();
    return texto.mid(inicio, fin - inicio);
}

void agregarSeparado(QString& lista, const QString& separador, const QString& elemento)
{
    if (!lista.isEmpty())
        lista += separador;
    lista += elemento;
}

} // namespace

void clsHTTP::comando(const QString& vData)
{
    m_comando = QString(vData).replace(u'/', QStringLiteral("%2F"));
    // Passes the plain text, not m_comando: addParam encodes it, and an already encoded "%2F"
    // would become "%252F".
    addParam(QStringLiteral("r"), vData, QStringLiteral("POST"));
}

QString clsHTTP::comando() const
{
    return QString(m_comando).replace(QStringLiteral("%2F"), QStringLiteral("/"));
}

QString clsHTTP::codificar(const QString& valor)
{
    QString r;
    for (const char b : valor.toUtf8()) {
        // Unsigned, so that bytes above 127 do not turn negative: "ñ" is the bytes C3 B1 and gives
        // "%C3%B1".
        const auto c = static_cast<unsigned char>(b);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            r += QChar(c);
        else
            r += u'%' + QStringLiteral("%1").arg(c, 2, 16, QChar(u'0')).toUpper();
    }
    return r;
}

void clsHTTP::addParam(const QString& nombre, const QString& valor, const QString& metodo)
{
    const QString lista = metodo.toUpper();
    if (lista == u"GET")
        agregarSeparado(m_listaGet, QStringLiteral("&"), nombre + u'=' + codificar(valor));
    else if (lista == u"POST")
        agregarSeparado(m_listaPost, QStringLiteral("&"), nombre + u'=' + codificar(valor));
    else if (lista == u"HEADER")
        agregarSeparado(m_listaCabeceras, kCrLf, nombre + QStringLiteral(": ") + valor);
}

void clsHTTP::addParam(const QString& nombre, QString& valor, const QString& metodo)
{
    // std::as_const selects the const overload; without it this method would call itself without
    // end.
    addParam(nombre, std::as_const(valor), metodo);
    if (metodo.compare(QStringLiteral("GET"), Qt::CaseInsensitive) == 0)
        valor = codificar(valor);
}

void clsHTTP::limpiarParams()
{
    m_listaCabeceras.clear();
    m_listaGet.clear();
    m_listaPost.clear();
}

QString clsHTTP::generarPeticion()
{
    // m_host binds to the overload that may rewrite its argument, but only "GET" does so, and the
    // host stays as it was.
    addParam(QStringLiteral("Host"), m_host, QStringLiteral("HEADER"));
    const bool post = m_metodo == u"POST";
    if (post) {
        addParam(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"),
                 QStringLiteral("HEADER"));
        // Bytes on the wire, which is what the server counts.
        addParam(QStringLiteral("Content-Length"), QString::number(m_listaPost.toUtf8().size()),
                 QStringLiteral("HEADER"));
    }
    QString peticion = m_metodo + u' ' + m_uri;
    if (!m_listaGet.isEmpty())
        peticion += u'?' + m_listaGet;
    peticion += QStringLiteral(" HTTP/1.0") + kCrLf + m_listaCabeceras + kCrLf + kCrLf;
    if (post)
        peticion += m_listaPost;
    // The closing CR LF comes after the body and is not counted in Content-Length.
    return peticion + kCrLf;
}

void clsHTTP::convertirRespuesta(const QString& sRespuesta)
{
    // For "HTTP/1.0 200 OK\r\nA: 1\r\n\r\nhola", p1 is 15 and p2 is 21: the headers are the 4
    // characters from 17, "A: 1", and the body starts at 25.
    const qsizetype p1 = sRespuesta.indexOf(kCrLf);
    const qsizetype p2 = sRespuesta.indexOf(QStringLiteral("\r\n\r\n"));
    if (p1 < 0) {
        // No line break at all: the whole text is the status line.
        m_lineaEstado = sRespuesta;
        m_cabeceras.clear();
        m_cuerpo.clear();
        return;
    }
    m_lineaEstado = sRespuesta.left(p1);
    // Without a blank line, everything after the status line counts as headers and the body is
    // empty.
    if (p2 < 0) {
        m_cabeceras = sRespuesta.mid(p1 + 2);
        if (m_cabeceras.endsWith(kCrLf))
            m_cabeceras.chop(2);
        m_cuerpo.clear();
        return;
    }
    // p1 equals p2 when the blank line directly follows the status line, which means no headers.
    m_cabeceras = p2 > p1 ? sRespuesta.mid(p1 + 2, p2 - p1 - 2) : QString();
    m_cuerpo = sRespuesta.mid(p2 + 4);
}

int clsHTTP::getResponseCode() const
{
    // In "HTTP/1.0 200 OK" the blanks are at 8 and 12, so the 3 characters from 9 are read. Text
    // that is not a number gives 0.
    const qsizetype primero = m_lineaEstado.indexOf(u' ');
    if (primero < 0)
        return 0;
    qsizetype segundo = m_lineaEstado.indexOf(u' ', primero + 1);
    if (segundo < 0)
        segundo = m_lineaEstado.size();
    bool ok = false;
    const int codigo = m_lineaEstado.mid(primero + 1, segundo - primero - 1).toInt(&ok);
    return ok ? codigo : 0;
}

QString clsHTTP::getBodyData(const QString& clave) const
{
    const int codigo = getResponseCode();
    // Before any reply has been split the code is 0, so the result is "Error HTTP: 0".
    if (codigo != 200)
        return QStringLiteral("Error HTTP: ") + QString::number(codigo);
    if (clave.isEmpty())
        return valorHastaFinDeLinea(m_cuerpo, 0);
    const qsizetype donde = m_cuerpo.indexOf(clave);
    if (donde < 0)
        return QString();
    // The extra 1 skips the separator: with "fecha=5" and the key "fecha", the value starts at 6.
    // The first match counts, with regard to case.
    return valorHastaFinDeLinea(m_cuerpo, donde + clave.size() + 1);
}

QString clsHTTP::getHeaderData(const QString& clave) const
{
    const qsizetype donde = m_cabeceras.indexOf(clave);
    if (donde < 0)
        return QString();
    return valorHastaFinDeLinea(m_cabeceras, donde + clave.size() + 2);
}
