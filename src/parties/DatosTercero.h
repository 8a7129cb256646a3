#pragma once

#include "parties/DatosSucursal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// One party (customer, supplier, employee, partner or other) as the rest of the program handles it:
// a TERCEROS row with its branches. A stored party has an idTercero above 0; an empty record
// (idTercero 0, empty texts, false flags, zeros, the zero date 30/12/1899 and no branch) stands for a
// party that is not there.
struct DatosTercero {
    static QDate fechaCero() { return QDate(1899, 12, 30); }

    int idTercero = 0;
    QString IdDocumento;
    QString nombre;
    QString representante;
    QString TipoDocumento;
    QString Persona;
    bool GranContribuyente = false;
    bool Autorretenedor = false;
    QString regimen;
    QString Direccion;
    QString Ciudad;
    QString Telefono1;
    QString Telefono2;
    QString Mail;
    double Sangre = 0.0; // deduction fraction applied to the party's purchase lines
    QString Comentarios;
    QDate FNacimiento = fechaCero();
    QDateTime FIngreso = QDateTime(fechaCero(), QTime(0, 0));
    QDate FRetiro = fechaCero();
    bool SyA = false; // has branches or agencies
    QString idCliente;
    double Cupo = 0.0; // credit limit in pesos
    bool proveedor = false;
    bool cliente = false;
    bool empleado = false;
    bool socio = false;
    bool otro = false;
    // The branch chosen for the document in hand; never stored in TERCEROS.
    QString IdSyASeleccionado;
    // Withholding at source as a fraction (0.025 for 2,5 %) and industry-and-commerce rate per
    // thousand. getTercero leaves both 0; a supplier's, kept by its form, are read by
    // DAO_Terceros::leerTasas.
    double RteFteP = 0.0;
    double IcaP = 0.0;
    // Filled by DAO_Terceros::getTercero: never empty for a stored party; a party without branches
    // has one empty element.
    QList<DatosSucursal> Sucursales;
};
