#pragma once

#include "settings/panel/ModeloTema.h"

// The delivery charge and the concept it is invoiced under, the credit-sale switches, which notices
// are printed or e-mailed, and the names of the five price levels.
class TemaDomicilios : public ModeloTema
{
public:
    TemaDomicilios();

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QString validar() const override;

    // "txtPrecio0" to "txtPrecio4"; "Precio Base", "Precio 1" ... while a name is empty.
    static QString controlPrecio(int nivel);
    static QString nombrePrecioPorDefecto(int nivel);
    static constexpr int kNivelesPrecio = 5;

private:
    void reiniciar();
};
