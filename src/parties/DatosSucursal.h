#pragma once

#include <QString>

// One branch or agency of a party: a SUCYAGEN row with the name of its municipality and department.
// idSyA is ten digits, the municipality's code (codigo) followed by the branch's sequence within the
// party and the municipality. An empty record (empty idSyA) stands for "no branch".
struct DatosSucursal {
    int idTercero = 0;
    QString tercero; // the party's document number, by which its branches are found
    QString idSyA;
    QString nombre;
    QString Direccion;
    QString Telefono;
    QString NombreMunicipio;
    QString NombreDpto;
    QString codigo;
    QString idCliente; // the chain's client key on the establishment's own branches
};
