/*
 * Holds the state behind choosing or typing the party of an invoice and turns the dialog's boxes
 * into results. A search row goes through elegir, which loads the party that sucursales,
 * grabarSucursal and aceptar then work on; elegirMunicipio has to come before grabarSucursal,
 * which takes its municipality from there. On success aceptar fills the text results and sets
 * Cerrado to 1, while cancelar empties them and sets 2.
 */
#include "parties/panel/ClienteFacturaModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/panel/ReglasTercero.h"
#include "settings/VariablesGlobales.h"

namespace
{

const QString kFormulario = QStringLiteral("DialogClienteFactura");

void advertir(const QString& texto)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, IconoMensaje::Exclamacion,
                             BotonesMensaje::Aceptar);
}

} // namespace

void ClienteFacturaModelo::reiniciar()
{
    // The loaded party goes too: sucursales() reads it, and its branches would otherwise be listed
    // for a party typed at the next opening.
    m_tercero = DatosTercero();
    m_codigoMunicipio.clear();
    m_nombreMunicipio.clear();
    idTercero = 0;
    Cerrado = 0;
    NombreCliente.clear();
    Telefono.clear();
    Direccion.clear();
    CodSucursal.clear();
}

bool ClienteFacturaModelo::elegir(int id, Cajas* cajas)
{
    m_tercero = ReglasTercero::leer(m_dao, id, kFormulario);
    // An empty name means no usable party came back; the boxes are then left untouched.
    if (m_tercero.nombre.isEmpty())
        return false;
    // The trailing blanks are for the boxes: aceptar trims both texts, so "123  " is stored as
    // "123".
    cajas->documento = m_tercero.IdDocumento + QStringLiteral("  ");
    cajas->nombre = m_tercero.nombre + QStringLiteral("  ");
    cajas->telefono = m_tercero.Telefono1;
    cajas->direccion = m_tercero.Direccion;
    cajas->ciudad = m_tercero.Ciudad;
    idTercero = m_tercero.idTercero;
    return true;
}

QList<DatosSucursal> ClienteFacturaModelo::sucursales() const
{
    // aceptar relies on this answer as well, so a party whose first branch is unnamed is not asked
    // for a branch.
    if (m_tercero.Sucursales.isEmpty() || m_tercero.Sucursales.first().nombre.isEmpty())
        return {};
    return m_tercero.Sucursales;
}

void ClienteFacturaModelo::elegirMunicipio(const QString& codigo, const QString& nombre)
{
    m_codigoMunicipio = codigo;
    m_nombreMunicipio = nombre;
}

bool ClienteFacturaModelo::grabarSucursal(const QString& nombre, const QString& direccion,
                                          const QString& telefono, const QString& ubicacion)
{
    if (nombre.trimmed().isEmpty()) {
        advertir(QStringLiteral("Debe escribir el nombre de la sucursal"));
        return false;
    }
    if (direccion.trimmed().isEmpty()) {
        advertir(QStringLiteral("Debe escribir la dirección de la sucursal"));
        return false;
    }
    // The code proves that a municipality was picked; the name comparison catches a box edited
    // afterwards. Picking "Cali" and then typing "Calima" is refused, since the kept code would no
    // longer match what is shown.
    if (m_codigoMunicipio.isEmpty() || ubicacion.trimmed() != m_nombreMunicipio.trimmed()) {
        advertir(QStringLiteral("Debe seleccionar de la lista la ubicación de la sucursal"));
        return false;
    }
    DatosSucursal s;
    s.nombre = nombre.trimmed();
    s.Telefono = telefono;
    s.Direccion = direccion;
    s.NombreMunicipio = m_nombreMunicipio;
    s.codigo = m_codigoMunicipio;
    try {
        if (m_dao.ExisteSucursal(s)) {
            ModuleMsg::MensajeSimple(QStringLiteral("El Nombre de esa sucursal ya esta registrado"),
                                     NombreEstablecimiento, IconoMensaje::Informacion,
                                     BotonesMensaje::Aceptar);
            return false;
        }
        // The branch and the SyA mark belong in one transaction: without the mark conSucursales()
        // stays false and aceptar never asks for a branch.
        ConexionBD->enTransaccion([&] {
            m_dao.RegistrarSucursal(m_tercero, s);
            // Starts from the stored record, so that SyA is the one field changed here before
            // Modificar.
            DatosTercero t = m_dao.getTercero(m_tercero.idTercero);
            t.SyA = true;
            m_dao.Modificar(t);
        });
        m_tercero = m_dao.getTercero(m_tercero.idTercero);
    } catch (const DatabaseError& e) {
        advertir(e.text());
        return false;
    }
    return true;
}

bool ClienteFacturaModelo::aceptar(const Cajas& cajas, Foco* foco)
{
    *foco = Foco::Ninguno;
    if (cajas.documento.trimmed().isEmpty()) {
        advertir(QStringLiteral("Debe escribir un numero de documento"));
        *foco = Foco::Documento;
        return false;
    }
    if (cajas.nombre.trimmed().isEmpty()) {
        advertir(QStringLiteral("Debe escribir un nombre"));
        *foco = Foco::Nombre;
        return false;
    }
    // No box can cure a missing branch, so foco stays Ninguno on this refusal.
    if (!sucursales().isEmpty() && CodSucursal.isEmpty() && m_tercero.SyA) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un codigo de sucursal o Agencia"),
                                 QString(), IconoMensaje::Ninguno, BotonesMensaje::Aceptar);
        return false;
    }
    // A chosen party starts from its loaded record, which keeps the fields that have no box, such
    // as its branches; a typed one starts empty with number 0.
    DatosTercero t = idTercero != 0 ? m_tercero : DatosTercero();
    t.Direccion = cajas.direccion;
    t.IdDocumento = cajas.documento.trimmed();
    t.idTercero = idTercero;
    t.nombre = cajas.nombre.trimmed();
    t.Ciudad = cajas.ciudad;
    t.Telefono1 = cajas.telefono;
    bool ajeno = false;
    // Works on the copy t, so a refusal leaves the results and m_tercero as they were.
    if (!ReglasTercero::confirmarCliente(m_dao, t, kFormulario, &ajeno)) {
        if (ajeno)
            *foco = Foco::Documento;
        return false;
    }
    // The number is read back from t because it may have gone in as 0.
    idTercero = t.idTercero;
    m_tercero = t;
    NombreCliente = cajas.nombre;
    Telefono = cajas.telefono;
    Direccion = cajas.direccion;
    Cerrado = 1;
    return true;
}

void ClienteFacturaModelo::cancelar()
{
    Cerrado = 2;
    NombreCliente.clear();
    Telefono.clear();
    Direccion.clear();
    // elegir may already have set the number; an opener reading it after a cancel must find no
    // party.
    idTercero = 0;
}
