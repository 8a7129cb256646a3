#pragma once

#include <QDate>
#include <QString>

struct CatalogoHistoria;
struct EstadoHistoria;
class DiaRestaurante;
class clsConnAdmin;

// Closes a generated business day through the program itself, as the cashier does at night: the
// drawer counted by denomination through the count screen's model, then the final day close, then
// the month-end count on the last day of a month. Afterwards the generator's state follows what the
// program left: the cash in the drawer, the book stock of every ingredient and the movement series.
// A refused close, or a warning from one of its steps, stops the generation with the close's own
// message: a history the close complained about would mislead every measurement made on it.
// The caller has committed the day and set the business date, the clock and the connection.
class CierrePrograma
{
public:
    CierrePrograma(clsConnAdmin& conexion, const CatalogoHistoria& catalogo, EstadoHistoria& estado);

    void cerrar(DiaRestaurante& dia, const QString& cajero);
    // Only the drawer's count, as the cashier leaves it just before the close.
    void contar(const QString& cajero);

private:
    void contarCaja();
    void seguirAlPrograma();

    clsConnAdmin& m_conexion;
    const CatalogoHistoria& m_catalogo;
    EstadoHistoria& m_estado;
};
