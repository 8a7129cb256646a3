#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>

class clsConnAdmin;

// What to generate: how many closed days, from which seed, and how busy a day is.
struct OpcionesHistoria {
    int dias = 365;
    std::uint64_t semilla = 1;
    int facturasPorDia = 300;
    // The first closed day; the open day follows the last one.
    QDate primerDia = QDate(2025, 1, 1);
};

// Fills a database freshly made by the normal schema with the history of a busy restaurant: the
// fixed data, `dias` closed days in the history tables and one open day in the day tables, ready
// to be settled and closed. The same options always give the same rows. Each day is one
// transaction; `progreso` is told after each (days done, days in all).
// Uses the program's connection (ConexionBD), business date and clock, and leaves the business
// date on the open day.
class GeneradorHistoria
{
public:
    explicit GeneradorHistoria(const OpcionesHistoria& opciones);
    void generar(clsConnAdmin& conexion, const std::function<void(int, int)>& progreso = {});

private:
    OpcionesHistoria m_opciones;
};
