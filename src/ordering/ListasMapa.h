#pragma once

#include "ordering/RegistroMesa.h"
#include "ordering/RegistroZona.h"

#include <QList>

// The table map the order-taking screen draws: zone button i shows ListaZonas[i], table button i
// shows ListaMesas[i]. Start-up fills the zones; every drawing of the map reads both again.
extern QList<RegistroZona> ListaZonas;
extern QList<RegistroMesa> ListaMesas;
