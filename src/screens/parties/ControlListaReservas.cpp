/*
 * Fills a grid with one day's pending reservations and reports the one that is clicked.
 * CargarTabla loads the rows; a click takes the id from the row's idcodigo column, reads the
 * deposit from the store and keeps both before Click goes out, so a slot can read them at once.
 * Loading, sizing and clicking all find columns by title, so the titles the query returns must
 * stay as they are written here.
 */
#include "screens/parties/ControlListaReservas.h"

#include "foundation/base/Reparto.h"
#include "foundation/db/Recordset.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/ControlPanelXP.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// A title the grid does not have changes nothing, so callers need not check the columns first.
void anchoColumna(FlexGrid& grid, const QString& titulo, int twips)
{
    const int col = modTabla::BuscarColumna(titulo, grid);
    if (col >= 0)
        grid.setColWidth(col, twips);
}
} // namespace

ControlListaReservas::ControlListaReservas(QWidget* parent)
    : QWidget(parent), m_panel(new ControlPanelXP(this)), Tabla(new FlexGrid(m_panel))
{
    m_panel->setObjectName(QStringLiteral("ControlPanelXP"));
    m_panel->setCaption(QStringLiteral("Lista reservas pendiente hoy"));
    Tabla->setObjectName(QStringLiteral("Tabla"));
    connect(Tabla, &FlexGrid::Click, this, &ControlListaReservas::alPulsar);
    AjustarControles();
}

void ControlListaReservas::CargarTabla(const QString& dia)
{
    Recordset rs = DAO_Reservas().ConsultarDia(dia, true);
    if (rs.Eof()) {
        modTabla::LimpiarGrid(*Tabla);
    } else {
        modTabla::CargarGrid(rs, *Tabla);
        Tabla->setRowHeightMin(400);
        // These widths hold until the next resize or show, when AjustarControles replaces them
        // with shares of the grid's width.
        anchoColumna(*Tabla, QStringLiteral("Detalles"), 4000);
        anchoColumna(*Tabla, QStringLiteral("Nombre"), 2000);
        anchoColumna(*Tabla, QStringLiteral("idcodigo"), 10);
    }
    m_panel->setCaption(QStringLiteral("Reservas Fecha ") + dia);
}

void ControlListaReservas::alPulsar()
{
    const int col = modTabla::BuscarColumna(QStringLiteral("idcodigo"), *Tabla);
    // Row 0 holds the titles. A click there, or on an empty grid, keeps the previous reservation
    // and emits nothing.
    if (Tabla->Rows() <= 1 || Tabla->Row() < 1 || col < 0)
        return;
    m_idReserva = Tabla->TextMatrix(Tabla->Row(), col).trimmed().toInt();
    // The grid shows the deposit as currency text; the stored amount is read instead of that text.
    m_valor = static_cast<int>(Reparto::redondear(DAO_Reservas().getReserva(m_idReserva).Abono));
    emit Click();
}

void ControlListaReservas::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    AjustarControles();
}

void ControlListaReservas::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    AjustarControles();
}

void ControlListaReservas::AjustarControles()
{
    constexpr int kTwips = FlexGrid::kTwipsPorPixel;
    m_panel->move(0, 0);
    m_panel->resize(width(), m_panel->height());
    m_panel->setSizeHeight(height() * kTwips);
    const int anchoPanel = m_panel->width() * kTwips;
    // Read back after setSizeHeight, because the grid is fitted to the height the panel really
    // took.
    const int altoPanel = m_panel->height() * kTwips;
    Tabla->setGeometry(200 / kTwips, 560 / kTwips, std::max(anchoPanel - 400, 0) / kTwips,
                       std::abs(altoPanel - 800) / kTwips);
    if (Tabla->Rows() > 1) {
        const int ancho = Tabla->width() * kTwips;
        Tabla->setRowHeightMin(450);
        // A grid 6000 twips wide gives 3000 to Detalles and 2000 to Nombre, which leaves about
        // 1000 for the other columns.
        anchoColumna(*Tabla, QStringLiteral("Detalles"), static_cast<int>(std::lround(ancho / 2.0)));
        anchoColumna(*Tabla, QStringLiteral("Nombre"), static_cast<int>(std::lround(ancho / 3.0)));
        anchoColumna(*Tabla, QStringLiteral("idcodigo"), 10);
    }
}
