#pragma once

#include <QString>

// The generic row of the corrections log, written by every subsystem that corrects, deletes or
// changes something (products, recipes, ingredients, stock, orders): it names the user logged in as
// responsible, which is why it stands with the users. No transaction of its own: a row written inside
// a caller's transaction stands or falls with it. The log's other rows are DAO_Correcciones' business.
class RegistroCorrecciones
{
public:
    // One audit row: now, the business date, value 0, the current user as responsible.
    void registrar(const QString& nombreProducto, const QString& concepto, const QString& tabla,
                   double cantidad, const QString& idFactura, const QString& idMesa);

    // An invoice number given as text: its whole-number value, 0 when it is not one.
    static qint64 numeroFactura(const QString& texto);
};
