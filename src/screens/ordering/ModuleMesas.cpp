/*
 * Reads zones and tables from the database into the shared lists ListaZonas and ListaMesas and
 * puts them on the caller's buttons, matched by index. CargarMapaMesas reads the zones, then hands
 * over to the drawing for the mode in use, which reads its own tables. MostrarZona reads nothing:
 * it filters by the lists of the last load, so a load must come first.
 */
#include "screens/ordering/ModuleMesas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/AccionBD.h"
#include "foundation/db/DatabaseError.h"
#include "ordering/DAO_Mesas.h"
#include "ordering/DAO_Zonas.h"
#include "ordering/ListasMapa.h"
#include "ordering/MapaMesasModelo.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/ModuleComponentes.h"

#include <QAbstractButton>
#include <QWidget>

namespace ModuleMesas
{

namespace
{

// Hides the buttons from index desde on, passing over empty places. They stay in the list for a
// later, longer load to use again.
void ocultarDesde(QList<QAbstractButton*>& botones, int desde)
{
    for (int i = desde; i < botones.size(); ++i)
        if (botones[i])
            botones[i]->hide();
}

// Zone buttons in one row sharing the frame's width, captioned from the list.
void distribuirZonas(ControlesMapa& c, const QStringList& titulos)
{
    int filas = 1;
    ModuleComponentes::DistribuirComponentes(c.zonas, c.marcoZonas, static_cast<int>(titulos.size()), 0, filas,
                                             false, 0);
    for (int i = 0; i < titulos.size() && i < c.zonas.size(); ++i)
        if (c.zonas[i])
            c.zonas[i]->setText(titulos[i]);
    ocultarDesde(c.zonas, static_cast<int>(titulos.size()));
}

void dibujarVariable(ControlesMapa& c)
{
    // Only the occupied tables go into ListaMesas here, so button i stands for the i-th open table
    // and not for a place on the map.
    ListaMesas = DAO_Mesas().getMesasOcupadas();
    distribuirZonas(c, {QStringLiteral("Agregar Mesa")});
    int filas = 0;
    const int n = static_cast<int>(ListaMesas.size());
    ModuleComponentes::DistribuirComponentes(c.mesas, c.area, n, 0, filas, false, 0);
    for (int i = 0; i < n && i < c.mesas.size(); ++i)
        if (c.mesas[i])
            c.mesas[i]->setText(ListaMesas[i].idmesa);
    ocultarDesde(c.mesas, n);
}

void dibujarMapa(ControlesMapa& c)
{
    ListaMesas = DAO_Mesas().getMesas();
    // No zones, or a first zone without a name, counts as no map: zone and table buttons are
    // hidden and nothing is laid out.
    if (ListaZonas.isEmpty() || ListaZonas[0].nombre.isEmpty()) {
        ocultarDesde(c.zonas, 0);
        ocultarDesde(c.mesas, 0);
        return;
    }
    QStringList titulos;
    for (const RegistroZona& z : ListaZonas)
        titulos << z.nombre;
    distribuirZonas(c, titulos);
    const QSizeF area(Twips::dePixeles(c.area->width()), Twips::dePixeles(c.area->height()));
    const int n = static_cast<int>(ListaMesas.size());
    for (int i = 0; i < n; ++i) {
        // Growing the list leaves a null pointer in the new place, which the next test fills with
        // a copy of button 0. With one button and three tables, places 1 and 2 are made here; a
        // later load finds them and makes none.
        if (i >= c.mesas.size())
            c.mesas.resize(i + 1);
        if (!c.mesas[i]) {
            c.mesas[i] = ModuleComponentes::CopiarBoton(c.mesas[0]);
            // Setting the parent hides a widget, so the copy appears only through setVisible
            // below, once its text and place are set.
            c.mesas[i]->setParent(c.area);
        }
        const QRectF r = rectEscalado(ListaMesas[i], area);
        c.mesas[i]->setText(ListaMesas[i].idmesa);
        c.mesas[i]->setGeometry(Twips::rect(r.left(), r.top(), r.width(), r.height()));
        c.mesas[i]->setVisible(ListaMesas[i].Activa);
    }
    ocultarDesde(c.mesas, n);
}

} // namespace

// Scales a table from the design surface to the area, with separate factors across and down, so
// proportions follow the area. The stored fields are crossed: posicionY is the distance from the
// left and posicionX the one from the top. On an area half as wide as the surface, h is 0.5 and a
// posicionY of 2000 gives a left of 1000.
QRectF rectEscalado(const RegistroMesa& mesa, QSizeF areaTwips)
{
    const double h = areaTwips.width() / MapaMesasModelo::kAnchoSuperficie;
    const double v = areaTwips.height() / MapaMesasModelo::kAltoSuperficie;
    return {h * mesa.posicionY, v * mesa.posicionX, h * mesa.ancho, v * mesa.Alto};
}

void CargarMapaMesas(ControlesMapa& controles)
{
    // Without the area, the zone row or either pattern button it returns before any read, leaving
    // the shared lists as they were.
    if (!controles.area || !controles.marcoZonas || controles.mesas.isEmpty() || !controles.mesas[0] ||
        controles.zonas.isEmpty() || !controles.zonas[0])
        return;
    try {
        // The zones are read first because dibujarMapa decides by them whether there is a map to
        // draw.
        ListaZonas = DAO_Zonas().getZonas();
        if (ComandaMesaVariable)
            dibujarVariable(controles);
        else
            dibujarMapa(controles);
    } catch (const DatabaseError& e) {
        // A server gone keeps the map as last drawn, its tables to touch again once the server
        // answers; the outage is told once (a refused action may already have told it).
        if (e.esSinServidor()) {
            AccionBD::avisarUnaVez(QStringLiteral("leer el mapa de mesas"), e);
            return;
        }
        // The list is emptied as well as the buttons hidden: MapaMesas calls MostrarZona even
        // after a failed load, and with old entries left it would show their buttons again.
        ListaMesas.clear();
        ocultarDesde(controles.mesas, 0);
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo leer el mapa de mesas: ") + e.text(),
                                      NombreEstablecimiento);
    }
}

void MostrarZona(const QString& zona, ControlesMapa& controles)
{
    bool ok = false;
    // Spaces around the number are dropped, so " 2 " shows zone 2. Text that is no whole number
    // leaves ok false, which hides the tables of every zone.
    const int z = zona.trimmed().toInt(&ok);
    for (int i = 0; i < ListaMesas.size() && i < controles.mesas.size(); ++i)
        if (controles.mesas[i])
            controles.mesas[i]->setVisible(ok && ListaMesas[i].Activa && ListaMesas[i].Zona == z);
}

} // namespace ModuleMesas
