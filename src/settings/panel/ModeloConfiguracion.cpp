/*
 * Loads, checks and saves the configuration topics as one unit. cargar() fills them from a single
 * reading of the settings and keeps their state as the reference that hayCambios() compares with.
 * aplicar() validates first, then saves the topics, registers the establishment as a party and
 * fills the outbox within one transaction. The reference and the program-wide variables are
 * renewed only after the commit.
 */
#include "settings/panel/ModeloConfiguracion.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "parties/DAO_Terceros.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"
#include "settings/VariablesGlobales.h"

namespace
{

// Code of the settings table in the outbox.
constexpr int kTablaConfiguracion = 26;

// Throws when there is no connection, so callers can use the reference without a null check.
clsConnAdmin& conexion()
{
    if (!ConexionBD)
        throw DatabaseError(0, QStringLiteral("No hay conexión con la base de datos"));
    return *ConexionBD;
}

} // namespace

QList<ModeloTema*> ModeloConfiguracion::temas()
{
    // The establishment saves first: the invoice structure flags its rows, which must exist.
    return {&m_establecimiento, &m_comandas,   &m_estructura, &m_cajaCierre, &m_impresoras, &m_descuentos,
            &m_inventarios,     &m_impuestos,  &m_cortesias,  &m_mediosPago, &m_domicilios};
}

void ModeloConfiguracion::cargar()
{
    const LecturaConfiguracion lectura(conexion());
    for (ModeloTema* tema : temas())
        tema->cargar(lectura);
    m_convenios.cargar();
    m_cargado = true;
    fijarReferencia();
}

QList<QStringList> ModeloConfiguracion::estados()
{
    // One entry per topic in temas() order, so two results can be compared position by position.
    QList<QStringList> r;
    for (ModeloTema* tema : temas())
        r << tema->estado();
    return r;
}

void ModeloConfiguracion::fijarReferencia()
{
    m_referencia = estados();
}

bool ModeloConfiguracion::hayCambios()
{
    // Before the first load nothing counts as a change. m_convenios is not among temas(), so it is
    // asked separately.
    return m_cargado && (estados() != m_referencia || m_convenios.hayCambios());
}

QString ModeloConfiguracion::validar()
{
    // Stops at the first topic that objects, in temas() order; an empty result means that all of
    // them accept.
    for (ModeloTema* tema : temas()) {
        const QString mensaje = tema->validar();
        if (!mensaje.isEmpty())
            return mensaje;
    }
    return {};
}

bool ModeloConfiguracion::aplicar()
{
    const QString rechazo = validar();
    if (!rechazo.isEmpty()) {
        ModuleMsg::MensajeAdvertencia(rechazo, NombreEstablecimiento);
        return false;
    }
    clsConnAdmin& c = conexion();
    {
        // An exception in any step of this block skips the commit and everything after it, so the
        // reference and the loaded variables keep their earlier values.
        Transaccion t(c);
        DAO_XX0100 dao;
        for (ModeloTema* tema : temas())
            tema->guardar(dao);
        registrarEstablecimiento();
        const QString central = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
        DAO_Comunicaciones outbox;
        outbox.setSolicitud(kTablaConfiguracion, QStringLiteral("E"), central);
        // Read after the topics are saved, so that the rows queued for the central server carry
        // the new values.
        Recordset filas = dao.getAllRs();
        outbox.setComunicacionRuta(filas, kTablaConfiguracion, QStringLiteral("A"), central);
        t.commit();
    }
    // Without this, hayCambios() would go on comparing with the state before the save.
    fijarReferencia();
    DAO_XX0100 dao;
    dao.VariablesEntorno();
    dao.VariablesEntorno2();
    return true;
}

// The establishment is kept as a party (role "other") so that documents can name it. A blank
// identification number registers nothing: looking it up would pick any party stored without a
// document and write the establishment over it.
void ModeloConfiguracion::registrarEstablecimiento()
{
    const TemaEstablecimiento& e = m_establecimiento;
    const QString documento = e.texto(QStringLiteral("TextNumeroIdentificacion"));
    if (documento.trimmed().isEmpty())
        return;
    DAO_Terceros terceros;
    DatosTercero existente = terceros.getTerceroDocumento(documento);
    // A party counts as found when its name is not empty.
    const bool existe = !existente.nombre.isEmpty();
    // Starting from the stored party keeps the fields that are not assigned below when it is
    // modified.
    DatosTercero t = existe ? existente : DatosTercero{};
    t.IdDocumento = documento;
    t.nombre = e.texto(QStringLiteral("TextNombreEstablecimiento"));
    t.representante = e.texto(QStringLiteral("TextNombreRepresentanteLegal")) + QLatin1Char(' ') +
                      e.texto(QStringLiteral("TextApellido1")) + QLatin1Char(' ') +
                      e.texto(QStringLiteral("TextApellido2"));
    t.TipoDocumento = e.texto(QStringLiteral("TextTipoIdentificacion"));
    t.regimen = e.texto(QStringLiteral("ComboRegimen"));
    t.Direccion = e.texto(QStringLiteral("TextDireccion"));
    t.Telefono1 = e.texto(QStringLiteral("TextTelefono1"));
    t.Telefono2 = e.texto(QStringLiteral("TextTelefono2"));
    t.SyA = true;
    t.otro = true;
    t.idCliente = ClaveCliente;
    if (existe) {
        terceros.Modificar(t);
        terceros.setRolesTercero(t);
    } else {
        terceros.Registrar(t);
    }
}
