#pragma once

#include <QString>
#include <stdexcept>

// A failure reported by the database engine (or by the connection itself), carried to the caller
// with the engine's own code and text so that a screen can show it and a test can inspect it.
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(int code, const QString& text, const QString& sql = QString())
        : std::runtime_error(text.toStdString()), m_code(code), m_text(text), m_sql(sql)
    {
    }

    // The database stayed busy with other stations for longer than the connection waits; the work
    // was rolled back and may simply be tried again.
    static DatabaseError ocupada(int code, const QString& text, const QString& sql)
    {
        DatabaseError e(code, text, sql);
        e.m_ocupada = true;
        return e;
    }

    // The server's connection was lost (the server stopped, restarted or fell off the network): the
    // session's unfinished transaction went with it. The connection opens again by itself once the
    // server answers.
    static DatabaseError sinServidor(const QString& text, const QString& sql)
    {
        DatabaseError e(0, text, sql);
        e.m_sinServidor = true;
        return e;
    }

    // A commit of this connection was made, but the disk failed to take it (its flush failed), and
    // the disk has not answered since: nothing more is written until it does. `code` is the engine's.
    static DatabaseError sinDisco(int code, const QString& text, const QString& sql)
    {
        DatabaseError e(code, text, sql);
        e.m_sinDisco = true;
        return e;
    }

    int code() const { return m_code; }
    const QString& text() const { return m_text; }
    const QString& sql() const { return m_sql; }
    bool esOcupada() const { return m_ocupada; }
    bool esSinServidor() const { return m_sinServidor; }
    bool esSinDisco() const { return m_sinDisco; }

private:
    int m_code;
    QString m_text;
    QString m_sql;
    bool m_ocupada = false;
    bool m_sinServidor = false;
    bool m_sinDisco = false;
};
