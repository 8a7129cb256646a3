#pragma once

#include "parties/cuentas/DAO_CxPg.h"

#include <QList>
#include <QString>

// The rules of "Lista Cuentas por Pagar": every party with a pending balance by role, with the total
// last, and the ageing of the debtors that carry a payment date (offered only when payment dates of
// credit sales are in use).
class ListaCreditosModelo
{
public:
    enum class Rol { Otros, Clientes, Proveedores, Empleados, Todos };
    enum class Color { Ninguno, Verde, Rojo };

    struct FilaSaldo {
        int idTercero = 0; // 0 on the total row
        QString nombre;
        QString documento;
        QString total; // as currency
        Color color = Color::Ninguno;
    };
    struct FilaEdad {
        int idTercero = 0;
        QString nombre;
        QString documento;
        QString valor;
        QString fechaPago;
        int diasMora = 0;
    };

    static bool muestraEdades();
    QList<FilaSaldo> saldos(Rol rol);
    // The debtors with a payment date; days overdue counted to the business date, never below 0.
    QList<FilaEdad> edades();
    static const QStringList& titulosEdades();

private:
    DAO_CxPg m_dao;
};
