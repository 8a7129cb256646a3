#pragma once

#include <QString>

// Program-wide settings, filled by the settings loaders at start-up and after every change, and read
// by every subsystem.
extern QString NombreEstablecimiento;
