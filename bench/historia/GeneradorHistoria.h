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
    // Each day closed by the program's own day close (after the drawer is counted): the history
    // is exactly what the program writes. Off, the day goes straight into the history tables by
    // the generator's own statements: faster, for tests of the generator, but with fewer rows than
    // the program's close leaves (no costs snapshot, fewer stock movements and vouchers).
    bool porCierre = true;
    // When above 0, the open day has this many invoices, every account settled and the drawer
    // counted: a day ready for the program's final close. Otherwise it is a busy day caught in the
    // evening, a quarter of its accounts still at their tables.
    int facturasAbierto = 0;
};

// Fills a database freshly made by the normal schema with the history of a busy restaurant: the
// fixed data, `dias` closed days in the history tables and one open day in the day tables, ready
// to be settled and closed. The same options always give the same rows. Each day is one
// transaction (with `porCierre`, the day's rows and then the program's close, one each);
// `progreso` is told after each (days done, days in all). A close the program refuses stops the
// generation with std::runtime_error, its message the close's.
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
