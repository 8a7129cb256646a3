#pragma once

#include "settings/panel/ModeloTema.h"

// How orders are taken, printed and assigned: the check boxes of the order-handling tab, the
// number of kitchen-ticket copies (editable only while kitchen tickets go to a printer) and the
// switch of printer messages.
class TemaComandas : public ModeloTema
{
public:
    TemaComandas();

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;

    // Hover texts of the controls that have one, by control name.
    static QString ayuda(const QString& control);

protected:
    void alMarcar(const QString& control, bool marcada) override;

private:
    void reiniciar();
};
