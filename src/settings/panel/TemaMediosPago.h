#pragma once

#include "settings/MedioPago.h"
#include "settings/panel/ModeloTema.h"

#include <QList>
#include <optional>

// The payment methods as the panel edits them: one row per stored method in the order of its code,
// each with its name (renamed only while it is a free slot "Ninguno"), users, discount, picture,
// cashier mark and state. The first row, the method with the lowest code, is never written.
class TemaMediosPago : public ModeloTema
{
public:
    // One grid row: the method as read, and what the panel shows of it.
    struct Fila {
        MedioPago medio;
        QString estado; // "Permanente", "Activo" or "Inactivo"
    };

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QStringList estado() const override;

    // "CLIENTE" and then the staff jobs, as the users list offers them.
    const QStringList& accesos() const { return m_accesos; }
    QList<Fila>& filas() { return m_filas; }

    // The state a stored method shows: "Permanente" for the code 0, else by its visible flag.
    static QString estadoInicial(const MedioPago& medio);
    // A click on the state: "Activo" → "Inactivo"; anything else → "Activo".
    static QString siguienteEstado(const QString& estado);
    // Only a free slot can be renamed.
    static bool nombreEditable(const QString& nombre);
    // The users text of the entries chosen, given in list order: the last first, each followed by ", ".
    static QString textoUsuarios(const QStringList& elegidosEnOrden);
    // The entries of a users text.
    static QStringList usuariosDe(const QString& texto);
    // The discount typed, when it is a number below 100; nothing otherwise (the cell keeps its value).
    static std::optional<double> descuentoAceptado(const QString& texto);
    static QString avisoDescuento();

private:
    QStringList m_accesos;
    QList<Fila> m_filas;
};
