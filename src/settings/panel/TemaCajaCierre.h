#pragma once

#include "settings/panel/ModeloTema.h"

// Which reports print at the day close and the cash count, the sections of the consolidated close
// report, and the close, reversal and cash-handover options. In each of the report's two groups
// (by category, by preparation area) a discount or tax section is only on while the group's sales
// section is on.
class TemaCajaCierre : public ModeloTema
{
public:
    TemaCajaCierre();

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;

    static QString ayuda(const QString& control);

protected:
    void alMarcar(const QString& control, bool marcada) override;

private:
    void reiniciar();
};
