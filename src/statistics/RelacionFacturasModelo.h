#pragma once

#include "settings/ClasePago.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The widget-free side of the monthly invoice relation: every payment received for a sales invoice
// of one month of the closed-day history with its share of the tax its invoice charged (as the
// invoice prints it) and the rest as its base, named by its payment medium as the sales statistics
// name it, with the totals of each kind of money (ClasePago: card, cash, the customers' advances,
// credit) and of the month, each the sum of its lines as shown.
class RelacionFacturasModelo
{
public:
    struct Linea {
        QString fecha; // "dd/MM/yyyy"
        QString mesa;
        double base = 0.0;
        double iva = 0.0;
        double total = 0.0;
        QString especie; // the payment medium
        QString factura;
        ClasePago::Clase clase = ClasePago::Clase::Efectivo; // its kind of money
    };
    struct Totales {
        double base = 0.0;
        double iva = 0.0;
        double total = 0.0;
    };

    static QStringList titulos();

    // Reads the payment rows of month `mes` (1..12; any other month lists nothing) of year `ano`:
    // the rows whose name begins "Valor recibido ventas", a reversed payment (value 0) included.
    // A database error reaches the caller as DatabaseError.
    void consultar(int mes, int ano);

    const QList<Linea>& lineas() const { return m_lineas; }
    // The lines of one kind of money.
    Totales totales(ClasePago::Clase clase) const { return m_totales.value(clase); }
    Totales mes() const;

    // The seven cells of a line: amounts as the cash desk shows them, never empty.
    static QStringList textos(const Linea& linea);
    // The totals lines, one per kind of money ("Tarjeta", "Efectivo", "Anticipo", "Credito") and
    // "Total", whole pesos grouped, 0 an empty cell.
    QList<QStringList> textosTotales() const;

    // The progress shows whenever the grid (title row included) holds a multiple of 50 rows and
    // rows remain to be listed.
    static bool mostrarProgreso(int filasGrid, bool quedan);
    static QString textoProgreso(int lineas, int filasConsulta);

private:
    QList<Linea> m_lineas;
    QMap<ClasePago::Clase, Totales> m_totales;
};
