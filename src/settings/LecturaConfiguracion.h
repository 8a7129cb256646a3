#pragma once

#include <QHash>
#include <QString>

class clsConnAdmin;

// The settings table read once, for the loaders: each key's first row (in the order the rows were
// written), found without regard to case, and the conversion rules the loaders apply to its value.
// Reading everything first means a database error leaves every variable as it was.
class LecturaConfiguracion
{
public:
    explicit LecturaConfiguracion(clsConnAdmin& conexion);

    bool existe(const QString& clave) const;    // the key has a row
    QString texto(const QString& clave) const;  // DESCRIPCION; empty when missing or Null
    QString valor2(const QString& clave) const; // VR; empty when missing or Null
    bool visible(const QString& clave) const;   // the printed-item or on/off flag; false when missing

    bool flagUno(const QString& clave) const;    // on only for exactly "1"
    bool flagAplica(const QString& clave) const; // on only for exactly "Aplica"
    bool flagNoCero(const QString& clave) const; // off only for exactly "0"; a missing row is on
    // The value rounded to a whole number (halves to even) when it is a number, else `defecto`.
    int entero(const QString& clave, int defecto) const;
    // The value when it is a number, else `defecto`.
    double numero(const QString& clave, double defecto) const;

private:
    struct Fila {
        QString descripcion;
        QString vr;
        bool visible = false;
    };
    QHash<QString, Fila> m_filas; // by key in upper case
};
