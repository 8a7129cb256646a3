#pragma once

#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/clsUsuario.h"

// Data tests of the user store on the whole real schema (catalogue, profiles and administrator
// included), on business date 14 March 2026 and with nobody logged in.
class PruebaUsuarios : public PruebaEstacion
{
protected:
    PruebaUsuarios() : PruebaEstacion(QStringLiteral("2026-03-14")) {}
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        UsuarioActual = clsUsuario();
    }
    void TearDown() override
    {
        UsuarioActual = clsUsuario();
        PruebaEstacion::TearDown();
    }

    // A PW row written directly (no party row, nothing queued).
    void usuario(int idTercero, const QVariant& codigo, const QString& nombre, const QVariant& pw,
                 const QString& acceso = "MESERO", const QString& labor = "MESERO")
    {
        conn().comando(
            "INSERT INTO PW (IdEmpleado, idTercero, nombre, nick, Documento, acceso, labor, lugar, Base, "
            "Fecha, Telefono, Direccion, pw, Actualiza) VALUES (?, ?, ?, ?, ?, ?, ?, 'COLOMBIA', 0, "
            "'2026-01-01', '300', 'CALLE 1', ?, 'X')",
            {codigo, idTercero, nombre, nombre.left(4), QString("D%1").arg(idTercero), acceso, labor, pw});
    }
    // Every profile but the administrator's without the grants a new database starts with, for tests
    // that state each grant they rely on.
    void sinDerechosIniciales()
    {
        conn().comando("DELETE FROM \"Acceso-Funcion\" WHERE ACCESO <> 'MAESTRO'");
    }
    // Grants the catalogue function of that name to the profile.
    void otorgar(const QString& acceso, const QString& funcion)
    {
        conn().comando("INSERT INTO \"Acceso-Funcion\" (ACCESO, IDFUNCION) SELECT ?, ID FROM FUNCIONES WHERE "
                       "FUNCION = ?",
                       {acceso, funcion});
    }
    int filas(const QString& sql, const QVariantList& p = {})
    {
        return conn().Query(sql, p).Fields(0).toInt();
    }

    MessageRecorder mensajes;
};
