#pragma once

#include "settings/panel/ModeloTema.h"

#include <QList>

// The invoice printer, its make, where goods remissions print, the backup copy of kitchen tickets,
// the printer of each preparation area, and the last remission and receipt numbers.
class TemaImpresoras : public ModeloTema
{
public:
    // One preparation area with its primary and backup printer, as the grid shows it.
    struct Area {
        QString area;
        QString primaria;
        QString secundaria;
    };

    TemaImpresoras();

    // Rebuilds the area rows first when the table holds none (the only write of the load).
    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QStringList estado() const override;
    // The counters must be whole numbers from 0 up: the message naming the first that is not.
    QString validar() const override;

    // "Ninguna" followed by the printers installed on this station.
    static QStringList opcionesImpresora();
    static QStringList marcas();
    static QStringList destinosRemision();

    const QList<Area>& areas() const { return m_areas; }
    // Column 1 (primary) or 2 (backup) of the area in grid row `fila` (from 1); other cells are
    // not printers and are left alone.
    void elegirImpresora(int fila, int columna, const QString& impresora);
    // Replaces every area row with the station's first printer at once, without waiting for Apply.
    void reiniciarLista();

private:
    void reiniciar();
    void leerAreas();

    QList<Area> m_areas;
};
