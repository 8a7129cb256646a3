#pragma once

#include "users/clsAccesoUsuario.h"

#include <QImage>
#include <QString>

// One user: identity, job, photo and rights. The login lookup (Dao_Pw::getUsuarioClave) fills
// nombre, nick, Documento, id, IdEmpleado, labor, Imagen and the rights; a user nobody filled has an empty
// nombre, which is how the program tells that nobody is logged in.
class clsUsuario
{
public:
    // Trimmed on the way in and on the way out.
    QString nombre() const { return m_nombre.trimmed(); }
    void setNombre(const QString& nombre) { m_nombre = nombre.trimmed(); }

    // The person's idTercero: the party row and the key of the user's PW row.
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    // The employee code, the first digits of the login key.
    int IdEmpleado() const { return m_idEmpleado; }
    void setIdEmpleado(int codigo) { m_idEmpleado = codigo; }

    // Not filled by the login lookup; the password change sets it just before Modificar().
    QString pw() const { return m_pw; }
    void setPw(const QString& pw) { m_pw = pw; }

    // Stored as given, read back trimmed.
    QString Documento() const { return m_documento.trimmed(); }
    void setDocumento(const QString& documento) { m_documento = documento; }

    QString nick() const { return m_nick; }
    void setNick(const QString& nick) { m_nick = nick; }

    QString labor() const { return m_labor; }
    void setLabor(const QString& labor) { m_labor = labor; }

    QString Direccion() const { return m_direccion; }
    void setDireccion(const QString& direccion) { m_direccion = direccion; }

    QString Telefono() const { return m_telefono; }
    void setTelefono(const QString& telefono) { m_telefono = telefono; }

    const QImage& Imagen() const { return m_imagen; }
    void setImagen(const QImage& imagen) { m_imagen = imagen; }

    const clsAccesoUsuario& acceso() const { return m_acceso; }
    clsAccesoUsuario& acceso() { return m_acceso; }
    void setAcceso(const clsAccesoUsuario& acceso) { m_acceso = acceso; }

    // Both answer for UsuarioActual, whichever user they are called on, and never fail: a name that
    // is not granted, not in the catalogue or not active gives false. Names are compared without
    // regard to letter case.
    bool FuncionActiva(const QString& funcion) const;
    bool EntidadActiva(const QString& entidad) const;

    // Stores pw as the password of the PW row of id. True when a row changed. Not replicated.
    // Database errors reach the caller.
    bool Modificar();

private:
    QString m_nombre;
    int m_id = 0;
    int m_idEmpleado = 0;
    QString m_pw;
    QString m_documento;
    QString m_nick;
    QString m_labor;
    QString m_direccion;
    QString m_telefono;
    QImage m_imagen;
    clsAccesoUsuario m_acceso;
};

// The logged-in user. Never missing: when nobody is logged in it is an empty user, which grants
// nothing. Login assigns the user of Dao_Pw::getUsuarioClave; logout assigns clsUsuario().
extern clsUsuario UsuarioActual;
