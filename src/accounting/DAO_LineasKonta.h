#pragma once

#include "accounting/LineaKonta.h"

class clsConnAdmin;

// Writes the accounting voucher lines of the automatic vouchers into Konta and clears the lines that
// carry nothing. Stateless; database errors reach the caller, who decides the transaction.
class DAO_LineasKonta
{
public:
    explicit DAO_LineasKonta(clsConnAdmin& conexion);

    // Appends the line and returns its IdKonta; ID keeps what the table gives a new row.
    qint64 registrar(const LineaKonta& linea);
    // Deletes every line, of any voucher and any writer, whose debit and credit are both 0; a line
    // with a missing amount is kept. Returns how many were deleted.
    int BorrarLineasEnCero();
    // Every voucher is checked before it is kept: throws DatabaseError, its message opened by
    // `encabezado` ("No se hizo el cierre"), when a line of the voucher carries an amount without an
    // account, or when its debits and credits, each line rounded to the peso as it prints, differ.
    void verificarCuadre(const QString& numeroComp, const QString& encabezado);

private:
    clsConnAdmin& m_conexion;
};
