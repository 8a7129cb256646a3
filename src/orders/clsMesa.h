#pragma once

#include <QString>

// The state of one open table on the table map: its account id, whether it has pending order lines,
// its guests and whether its bill has been printed. A plain value; a new one is empty, 0 and false.
class clsMesa
{
public:
    QString nombre() const { return m_nombre; }
    void setNombre(const QString& v) { m_nombre = v; }
    bool Ocupada() const { return m_ocupada; }
    void setOcupada(bool v) { m_ocupada = v; }
    qint16 Personas() const { return m_personas; }
    void setPersonas(qint16 v) { m_personas = v; }
    bool Impresa() const { return m_impresa; }
    void setImpresa(bool v) { m_impresa = v; }

private:
    QString m_nombre;
    bool m_ocupada = false;
    qint16 m_personas = 0;
    bool m_impresa = false;
};
