#pragma once

#include <QString>

// What the start screen needs of the order store, the catalogue and the staff schedule: the day's
// sales, the number of products and the record of each login. The program's answers read the
// database; tests bind their own.
class ServiciosInicio
{
public:
    virtual ~ServiciosInicio() = default;

    // The absolute value of the sum of Valor over the open day's sale lines (Concepto "Ventas");
    // 0 when there is none. Database errors reach the caller.
    virtual double totalVentas();
    // Products whose name is not "*"; 0, after a warning, when they cannot be counted.
    virtual int cantidadProductosRegistrados();
    // Records the user's entry of the working day at each login (the staff schedule's clock-in).
    virtual void setIngreso();

    static ServiciosInicio& actual();
    // nullptr returns to the program's own answers.
    static void vincular(ServiciosInicio* servicios);
};
