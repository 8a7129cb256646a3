#pragma once

#include "foundation/net/clsHTTP.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class IntercambioHttp;
class QPlainTextEdit;

// A control that posts a form of named values to a path on a web server, logs the exchange in its
// console and hands the first line of a successful reply to its host through RespuestaHttp.
class CtlWinSock : public QWidget
{
    Q_OBJECT
public:
    explicit CtlWinSock(QWidget* parent = nullptr);

    // Posts `param` (name and value, in order) to "/" + path + "/" on `host`. Returns at once; the
    // exchange goes on through the event loop. A request still pending is dropped.
    void pos(const QString& host, const QString& path, const QList<QPair<QString, QString>>& param);

    // The server's port, 80 unless changed.
    void setPuerto(quint16 puerto) { m_puerto = puerto; }
    quint16 puerto() const { return m_puerto; }

    // The console's text, line breaks as CR LF.
    QString consola() const;

signals:
    // After a reply with status 200: the first line of its body; the handler may change it.
    void RespuestaHttp(QString& response);

private:
    void manejarRespuesta(const QString& respuesta);

    clsHTTP m_http;
    quint16 m_puerto = 80;
    QPlainTextEdit* txtConsole;
    IntercambioHttp* wskConection;
};
