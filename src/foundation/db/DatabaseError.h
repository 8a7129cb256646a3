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

    int code() const { return m_code; }
    const QString& text() const { return m_text; }
    const QString& sql() const { return m_sql; }

private:
    int m_code;
    QString m_text;
    QString m_sql;
};
