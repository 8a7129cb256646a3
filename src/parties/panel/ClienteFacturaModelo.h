#pragma once

#include "parties/DAO_Terceros.h"
#include "parties/DatosTercero.h"

#include <QList>
#include <QString>

// The rules of "Seleccion y Registro de Terceros": the party an invoice is made out to, chosen in a
// search or typed, with the branch required of a party that has branches, and new branches located
// by municipality. Whatever party is confirmed is stored with the customer role. The results are
// plain members, read by the opener after the dialog closed. Messages go through ModuleMsg.
class ClienteFacturaModelo
{
public:
    struct Cajas {
        QString documento;
        QString nombre;
        QString ciudad;
        QString telefono;
        QString direccion;
    };
    // The box a refusal sends the focus to.
    enum class Foco { Ninguno, Documento, Nombre };

    // Every opening: no party, no branch clicked, no municipality picked, no result.
    void reiniciar();
    // The party of a chosen search row; true, with its boxes (document and name followed by two
    // blanks), when it has a name.
    bool elegir(int idTercero, Cajas* cajas);
    const DatosTercero& tercero() const { return m_tercero; }
    // The branch frame and its button show for a party with branches and agencies.
    bool conSucursales() const { return m_tercero.SyA; }
    // The party's branches to list; none when its first branch has no name.
    QList<DatosSucursal> sucursales() const;
    void elegirSucursal(const QString& idSyA) { CodSucursal = idSyA; }

    // The municipality picked from the location list.
    void elegirMunicipio(const QString& codigo, const QString& nombre);
    // "Grabar" of the new-branch panel: true when the branch was stored and the party read again.
    // Refused, with a message naming the field, without a name, an address or a municipality picked
    // from the list (the box showing its name); refused when a branch of that name is in that
    // municipality already.
    bool grabarSucursal(const QString& nombre, const QString& direccion, const QString& telefono,
                        const QString& ubicacion);

    // "Aceptar": the checks, then the party stored with the customer role. True when the dialog may
    // close; otherwise `foco` names the box to correct.
    bool aceptar(const Cajas& cajas, Foco* foco);
    // "Cancelar" and the close box.
    void cancelar();

    // Results.
    int idTercero = 0;
    short Cerrado = 0; // 1 after OK, 2 after Cancel
    QString NombreCliente;
    QString Telefono;
    QString Direccion;
    QString CodSucursal;

private:
    DAO_Terceros m_dao;
    DatosTercero m_tercero;
    QString m_codigoMunicipio;
    QString m_nombreMunicipio;
};
