#pragma once

#include "ordering/RegistroMesa.h"
#include "ordering/RegistroZona.h"

#include <QList>
#include <QRectF>
#include <QString>

// The table map being drawn in the designer, without widgets: the zones, every table created since
// the map was opened (deleted ones stay with Activa false, so that table i is always button i), the
// zone shown and the selected table. Places and sizes are twips on the 9000 x 7500 surface; a
// table's rectangle is (posicionY, posicionX, ancho, Alto): left, top, width, height. Nothing reaches
// the store before grabar().
class MapaMesasModelo
{
public:
    static constexpr double kAnchoSuperficie = 9000.0;
    static constexpr double kAltoSuperficie = 7500.0;
    static constexpr double kLadoManija = 100.0;
    static constexpr double kTamanoMinimo = 50.0;

    // The four resize handles, outside the selected table's corners.
    enum class Manija { Izquierda, Arriba, Abajo, Derecha }; // top left, top right, bottom left, bottom right
    // The four boxes (and their scroll bars) of the selected table.
    enum class Campo { X, Y, Ancho, Alto }; // left, top, width, height

    // Takes the map as the store gives it. A store without zones or without tables starts a fresh map:
    // the zone "Zona 1" and a pattern table "00" (hidden when the store had no table).
    void cargar(const QList<RegistroZona>& zonas, const QList<RegistroMesa>& mesas);
    // Reads the stored map.
    void leer();

    const QList<RegistroZona>& zonas() const { return m_zonas; }
    const QList<RegistroMesa>& mesas() const { return m_mesas; }
    int zonaActual() const { return m_zonaActual; }
    int mesaSeleccionada() const { return m_seleccionada; }
    QRectF rectMesa(int i) const;
    // The table is drawn: active and in the zone shown.
    bool visible(int i) const;

    void mostrarZona(int z);
    // Appends "Zona n+1" with id n and shows it; returns its number.
    int agregarZona();
    void renombrarZona(const QString& nombre);
    void asignarImagenZona(const QImage& imagen);
    // Drops the zone shown with its tables; the tables of later zones move down one zone number so
    // each stays in its zone. The only zone is never deleted. Zone 0 is shown afterwards.
    void eliminarZona();

    // A copy of the first table at the top left corner, of the selected table's size, in the zone
    // shown; the selection does not change. Returns its index.
    int agregarMesa();
    void eliminarMesa();
    void renombrarMesa(const QString& nombre);
    void asignarImagenMesa(const QString& ruta);
    // Selecting rounds the table's place and size to whole twips, as its boxes show them.
    void seleccionar(int i);
    // Moves the selected table; it never passes the left or top edge.
    void moverMesa(double izquierda, double arriba);
    void fijarRect(int i, const QRectF& r);

    QRectF rectManija(Manija m) const;
    // The handle dropped with its centre at (x, y): the selected table's matching corner follows it and
    // the opposite corner stays. A width or height of 0 or less becomes 50 twips.
    void soltarManija(Manija m, double x, double y);

    // A box's text applied to the selected table; false (and nothing changes) when it is no number.
    // The decimal comma is accepted.
    bool aplicarCampo(Campo c, const QString& texto);
    double valorCampo(Campo c) const;

    // Replaces the tables of the zone shown by rows x columns tables filling the surface, numbered
    // from the first number. Bad boxes show a message and change nothing; returns whether it was done.
    bool cargarCuadricula(const QString& filas, const QString& columnas, const QString& inicial);

    // Replaces the stored map with this one in one transaction. A failure keeps the stored map and is
    // shown; the success message otherwise. Returns whether it was saved.
    bool grabar();

private:
    bool valida(int i) const { return i >= 0 && i < m_mesas.size(); }

    QList<RegistroZona> m_zonas;
    QList<RegistroMesa> m_mesas;
    int m_zonaActual = 0;
    int m_seleccionada = 0;
};
