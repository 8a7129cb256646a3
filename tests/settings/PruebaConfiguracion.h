#pragma once

#include "foundation/base/Reloj.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "support/BaseDatosPrueba.h"
#include "support/ImpresionQt.h"

// A whole database with an empty settings table, the settings variables at their starting values
// and the system clock; everything is put back afterwards.
class PruebaConfiguracion : public PruebaPorMotor
{
protected:
    bool usaEsquemaCompleto() const override { return true; }
    void SetUp() override
    {
        PruebaPorMotor::SetUp();
        RestablecerVariablesGlobales();
        conn().comando("DELETE FROM XX0100");
    }
    void TearDown() override
    {
        RestablecerVariablesGlobales();
        Reloj::fijar(QDateTime());
        DAO_XX0100::instalarCargadorImpresorasArea({});
        PruebaPorMotor::TearDown();
    }

    void fila(const QString& nombre, const QVariant& descripcion, const QVariant& vr = QVariant(),
              const QVariant& vr2 = QVariant(), int visible = 0)
    {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, visible) VALUES (?, ?, ?, ?, ?)",
                       {nombre, descripcion, vr, vr2, visible});
    }
    int filas(const QString& nombre)
    {
        return conn().Query("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = ?", {nombre}).Fields(0).toInt();
    }
    // The business date of the order table's control row.
    void fechaControl(const QDate& fecha)
    {
        conn().comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'", {fecha});
    }

    DAO_XX0100 dao;
};
