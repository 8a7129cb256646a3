#pragma once

#include <QString>

// The quantity texts of the inventory printouts, in the stations' es_CO form.
namespace CantidadInventario
{
// Day's inconsistencies: below 1, at least one integer digit, up to five decimals and the decimal
// sign always written ("0,25", "0,"); from 1 on grouped whole units ("2.508").
QString Q1(double cantidad);
// Monthly inconsistencies: below 1 as Q1; from 1 on grouped with two decimals.
QString Q2(double cantidad);
// Count register: strictly between -1 and 1 but not 0, four decimals ("0,5000"); otherwise grouped
// whole units.
QString Q3(double cantidad);
// Balance list: a positive quantity with a fraction, two decimals ("2,50"); otherwise grouped whole
// units.
QString Q4(double cantidad);
} // namespace CantidadInventario
