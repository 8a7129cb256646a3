#pragma once

#include <QList>
#include <QString>

struct DatosTercero;

// The amounts of a supplier invoice as the purchase entry computes them: one line from its base
// or its total, and the invoice's tax summary, proposed withholding at source and net total.
// Widget-free: the screen hands in the cell texts of its line grid and shows what comes back.
class CalculoFacturaCompra
{
public:
    // The least total base at which a withholding at source is proposed.
    static constexpr double kBaseMinimaRetencion = 803331.0;

    // The cells of one grid row that the totals read ("Nombre Insumo", "Impuesto",
    // "Base Impuesto", "Total"), as text.
    struct FilaGrid {
        QString nombre;
        QString impuesto;
        QString base;
        QString total;
    };
    struct GrupoImpuesto {
        QString nombre;
        double base = 0.0;
        double impuesto = 0.0;
    };
    struct Totales {
        QList<GrupoImpuesto> grupos; // in the order their names first appear; one "" group when empty
        double sumaFactura = 0.0;    // sum of the line totals
        double baseTotal = 0.0;
        bool regimenComun = false; // false: withholdings and summary are hidden and forced to 0
        bool retencionPropuesta = false;
        double retencionFuente = 0.0; // as given, or the proposal when there is one
        bool icaPropuesta = false;
        double retencionIca = 0.0; // the same for the ICA withholding
        double neto = 0.0;  // before the supplier's CREE share
        QString textoTotal; // what the totals label shows
    };

    // R of the "Vr Imp" cell: a trailing "%" is dropped; an empty or unreadable text is 0.
    static double leerTasa(const QString& vrImp);
    // A cell read as the station types amounts (decimal comma, grouping points, "$"); not a number: 0.
    static double leerNumero(const QString& texto);

    // `porcentaje`: R is a rate in percent of the base, otherwise a fixed tax amount of the line.
    static double totalDesdeBase(double base, double r, bool porcentaje);
    static double baseDesdeTotal(double total, double r, bool porcentaje);
    // Base per unit; a line without a quantity has no unit value and gives 0.
    static double valorUnitario(double base, double cantidad);

    // The cells a completed line gets ("Base Impuesto", "Total", "Vr Unitario"), from the typed base
    // or total and the row's "Vr Imp", "ImpX" ("True": R is a rate) and "Cantidad" cells. From the
    // base, base and total are written as currency; from the total, both with the amount decimals.
    struct CeldasLinea {
        QString base;
        QString total;
        QString valorUnitario;
    };
    static CeldasLinea LineaDesdeBase(const QString& base, const QString& vrImp, const QString& impX,
                                      const QString& cantidad);
    static CeldasLinea LineaDesdeTotal(const QString& total, const QString& vrImp, const QString& impX,
                                       const QString& cantidad);
    // An amount in the currency format of the station: "$ 1.234,50".
    static QString formatoMoneda(double valor);

    // The withholding inputs the person has given a value of their own (typed, given on the keypad,
    // or loaded with a stored invoice): the proposal no longer fills them. `{}` gives neither.
    struct RetencionesDadas {
        bool fuente;
        bool ica;
    };

    // Rows are read from the first down to the first without a name. `reteFuente` and `reteIca`
    // are the texts of the two withholding inputs (not a number counts 0). `tasaRteFte` is the
    // supplier's withholding-at-source rate as a fraction; the ICA withholding is proposed, on the
    // same terms, from the supplier's `IcaP` (per thousand), as its form keeps it. A proposal fills
    // only an input the person has not given (`dadas`).
    static Totales CalcularTotales(const QList<FilaGrid>& filas, const DatosTercero& proveedor,
                                   double tasaRteFte, const QString& reteFuente, const QString& reteIca,
                                   RetencionesDadas dadas = {});

    // An amount with `decimales` decimals and grouping, as the grid writes it.
    static QString formatoMonto(double valor, int decimales);
    // The summary rows: "Total " + tax name, base and tax with the amount decimals, tab-separated.
    static QStringList filasResumen(const Totales& totales);
};
