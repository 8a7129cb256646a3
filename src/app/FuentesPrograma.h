#pragma once

// Points the screens' list sources (ui/grid/FuentesListas) at their owners: the settings store, the
// product catalogue, the printer list and the business date; the invoice printouts at the
// closed-day history; and the report grids' own printouts at the station's report printer. Run once
// at start-up; the tests that
// fill combos through the real stores run it too.
namespace FuentesPrograma {

void instalar();

} // namespace FuentesPrograma
