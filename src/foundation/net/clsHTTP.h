#pragma once

#include <QString>

// Builds the text of an HTTP/1.0 request from a method, a host, a path and lists of parameters and
// headers, and splits the text of a reply into status line, header block and body, from which it
// takes the status code and single values. It does no networking itself.
//
// Calling order: metodo, host and uri; limpiarParams; addParam once per parameter; generarPeticion;
// send the text; after the reply, convertirRespuesta, then getResponseCode and getBodyData.
class clsHTTP
{
public:
    // "El comando a enviar al servidor. Ej: servicio/fechavenc". Writing it also adds the POST
    // parameter "r" with the same text.
    void comando(const QString& vData);
    QString comando() const;
    // "La direccion ip o la direccion del dominio al que se va a conectar." Also the "Host" header.
    void host(const QString& vData) { m_host = vData; }
    QString host() const { return m_host; }
    // "El metodo de envio: GET o POST", kept in upper case.
    void metodo(const QString& vData) { m_metodo = vData.toUpper(); }
    QString metodo() const { return m_metodo; }
    void uri(const QString& vData) { m_uri = vData; }
    QString uri() const { return m_uri; }

    // Adds a parameter to the list named by `metodo` (without regard to case): "GET" (query),
    // "POST" (body) or "HEADER"; any other word adds nothing. Query and body values are %-encoded.
    void addParam(const QString& nombre, const QString& valor, const QString& metodo);
    // The same, and a "GET" value given in a variable is replaced there by its encoded form, as the
    // callers that build a query from their own variables expect.
    void addParam(const QString& nombre, QString& valor, const QString& metodo);
    void limpiarParams();
    // The request text; adds its own "Host" (and, for POST, "Content-Type" and "Content-Length")
    // headers to the header list, so a second call without limpiarParams repeats them.
    QString generarPeticion();

    // Splits a complete reply into status line, header block and body.
    void convertirRespuesta(const QString& sRespuesta);
    // The code between the first and the next blank of the status line; 0 when there is none.
    int getResponseCode() const;
    // The value after `clave` and one separator in the body, up to the next CR LF; the first line of
    // the body for an empty key; "Error HTTP: " and the code when the status is not 200.
    QString getBodyData(const QString& clave) const;
    // The value after `clave` and ": " in the header block, up to the next CR LF.
    QString getHeaderData(const QString& clave) const;

    QString lineaEstado() const { return m_lineaEstado; }
    QString cabeceras() const { return m_cabeceras; }
    QString cuerpo() const { return m_cuerpo; }

    // Letters and digits stay; every other byte of the UTF-8 form becomes "%" and two upper-case
    // hexadecimal digits (a blank is "%20", "/" is "%2F").
    static QString codificar(const QString& valor);

private:
    QString m_metodo;
    QString m_host;
    QString m_uri;
    QString m_comando;
    QString m_listaCabeceras;
    QString m_listaGet;
    QString m_listaPost;
    QString m_lineaEstado;
    QString m_cabeceras;
    QString m_cuerpo;
};
