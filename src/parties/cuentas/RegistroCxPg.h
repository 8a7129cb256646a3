#pragma once

#include <QString>

// One running-account entry as the ledger hands it to its callers (overdue receivables, settled
// purchases and credit sales). An empty record (zero and empty texts) means nothing was found.
struct RegistroCxPg {
    int IdEmpleado = 0; // the party id
    double Valor = 0.0;
    QString Fecha;
    QString Nombre;
    QString Especie;
    QString FechaPago;
    QString Documento;
};
