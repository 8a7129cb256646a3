/*
 * Connects row selection to an opening callback and widens narrow columns to finger size.
 */
#include "ui/grid/ListaTactil.h"

#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/EstiloTactil.h"

#include <cmath>

namespace ListaTactil
{

void abrirAlTocar(FlexGridReport* lista, QObject* contexto, std::function<void(int fila)> abrir)
{
    QObject::connect(lista, &FlexGridReport::SelectRow, contexto, [lista, abrir = std::move(abrir)] {
        // Row 0 holds the titles, so only rows from 1 open.
        if (const int fila = lista->row(); fila > 0)
            abrir(fila);
    });
}

void columnasAlDedo(FlexGridReport* lista)
{
    // Rounded up, so the whole number of twips never falls below the minimum side.
    const int dedo = static_cast<int>(std::ceil(Twips::dePixeles(EstiloTactil::kLadoMinimo)));
    // Index -1 is the row numbers' column. Hidden columns, of width 0, stay hidden.
    for (int c = -1; c < lista->Cols(); ++c)
        if (const int ancho = lista->ColWidth(c); ancho > 0 && ancho < dedo)
            lista->setColWidth(c, dedo);
}

} // namespace ListaTactil
