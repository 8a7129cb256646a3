#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The widget-free side of the monthly invoice relation: every payment received for a sales invoice
// of one month of the closed-day history with its share of the tax its invoice charged (as the
// invoice prints it) and the rest as its base, named by its payment medium as the sales statistics
// name it, with the totals of what the card terminal took, of every other payment ("Efectivo": cash,
// a prepaid balance spent, a sale charged to a party) and of the month, each the sum of its lines as
// shown.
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
    const Totales& tarjeta() const { return m_tarjeta; }
    const Totales& otros() const { return m_otros; }
    Totales mes() const;

    // The seven cells of a line: amounts as the cash desk shows them, never empty.
    static QStringList textos(const Linea& linea);
    // The three totals lines ("Tarjeta", "Efectivo", "Total"), whole pesos grouped, 0 an empty cell.
    QList<QStringList> textosTotales() const;

    // The progress shows whenever the grid (title row included) holds a multiple of 50 rows and
    // rows remain to be listed.
    static bool mostrarProgreso(int filasGrid, bool quedan);
    static QString textoProgreso(int lineas, int filasConsulta);

private:
    QList<Linea> m_lineas;
    QList<bool> m_esTarjeta; // by line: taken by the card terminal
    Totales m_tarjeta;
    Totales m_otros;
};
