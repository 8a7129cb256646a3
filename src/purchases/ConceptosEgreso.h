#pragma once

#include <QString>

// The expense-concept screen without its widgets: the concept in hand (new or stored), the class
// and the account picked for it, and the save. Messages go through ModuleMsg; database failures
// are shown there and leave everything as it was.
class ConceptosEgreso
{
public:
    enum class Modo { Ninguno, Nuevo, Modificando, Grabado };

    struct Consulta {
        bool encontrado = false;
        QString nombre;    // as stored, or as typed for a new concept
        QString tipo;      // the stored class name
        QString cuentaPuc; // the stored account's names from class to account, one per line
    };

    // Looks the name up (without regard to case) and forgets any account picked before. A database
    // failure is shown and answers false.
    bool Buscar(const QString& nombre, Consulta& consulta);
    // The class of the chart of accounts for a class name; any other name takes the first digit of
    // the stored code of the concept `nombre`. The account code becomes the class number.
    int ElegirClase(const QString& tipo, const QString& nombre);
    // Only a sub-account or an auxiliary account can be picked; otherwise the user is told and
    // nothing changes. True when picked.
    bool ElegirCuenta(const QString& codigo);
    // Saves the concept in hand: a new one under `nombre` in upper case, only once an account was
    // picked; a stored one keeps its code unless another account was picked. True when saved.
    bool Grabar(const QString& nombre, const QString& tipo);

    Modo modo() const { return m_modo; }
    qint64 cuenta() const { return m_cuenta; }
    bool cuentaElegida() const { return m_elegida; }

private:
    Modo m_modo = Modo::Ninguno;
    qint64 m_cuenta = 0;
    bool m_elegida = false;
    qint64 m_codigoGuardado = 0; // of the stored concept in hand
};
