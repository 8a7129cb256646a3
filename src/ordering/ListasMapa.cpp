/*
 * Defines the one shared instance of each map list; both start empty.
 */
#include "ordering/ListasMapa.h"

QList<RegistroZona> ListaZonas;
QList<RegistroMesa> ListaMesas;
