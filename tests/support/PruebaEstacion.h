#pragma once

#include "settings/VariablesGlobales.h"
#include "support/BaseDatosPrueba.h"

#include <QString>

// Data tests on the whole real schema, as one station of an installation: customer key "C", branch
// "S" and the business date the test gives, every other settings global at its starting value.
// Afterwards every settings global is given back its starting value.
class PruebaEstacion : public PruebaPorMotor
{
protected:
    explicit PruebaEstacion(const QString& fechaSistema) : m_fechaSistema(fechaSistema) {}

    bool usaEsquemaCompleto() const override { return true; }
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        PruebaPorMotor::SetUp();
        ClaveCliente = QStringLiteral("C");
        CodigoSucursal = QStringLiteral("S");
        FechaSistema = m_fechaSistema;
    }
    void TearDown() override
    {
        RestablecerVariablesGlobales();
        PruebaPorMotor::TearDown();
    }

private:
    QString m_fechaSistema;
};
