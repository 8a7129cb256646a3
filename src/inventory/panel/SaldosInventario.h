#pragma once

#include "inventory/MovimientoInventario.h"
#include "inventory/RegistroInsumo.h"
#include "inventory/clsInsumos.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The widget-free side of the stock balances screen: the balance of every ingredient of one list
// worked out from its last close (or today's count) and what the open day added, and the three
// views built from it as grid rows.
namespace SaldosInventario
{

// What the open day did and the close has not posted yet. Only codigo and cantidad matter; a code
// may appear several times in one list.
struct MovimientosDia {
    QList<RegistroInsumo> consumo;    // unposted consumption (lowers the balance whatever its sign)
    QList<RegistroInsumo> compras;    // purchases
    QList<RegistroInsumo> traslados;  // net journal movement, signed
    QList<RegistroInsumo> produccion; // open production, signed
};

struct SaldoInsumo {
    RegistroInsumo insumo;
    double base = 0.0; // today's count when there is one, else the balance at the last close
    double venta = 0.0;
    double compra = 0.0;
    double traslados = 0.0;
    double produccion = 0.0;
    double saldo = 0.0;
};

// What the open day has moved of each ingredient so far, by code: its unposted consumption (as an
// exit), purchases, net journal movement and open production, as the balances add them.
QHash<QString, double> MovidoHoy();

// One balance per ingredient with a name, in the order given. Codes match exactly (letter case
// counts). A count dated the day before the business date is the one registered today.
QList<SaldoInsumo> Calcular(const QList<RegistroInsumo>& insumos, const MovimientosDia& dia,
                            const QDate& fechaNegocio);

enum class Vista {
    Saldos,  // every ingredient
    Limite,  // ingredients whose balance does not exceed a limit (0: the sold-out list)
    Mercado, // ingredients at or below their stock minimum, with the suggested purchase
};

// The rows of one view ready for the grid. Widths are in twips; the name column takes what the
// grid width leaves.
struct Tabla {
    QStringList titulos;
    QList<int> anchos;
    QList<QStringList> filas;
    QString nombreArchivo;
};

Tabla ArmarVista(const QList<SaldoInsumo>& saldos, Vista vista, double limite, const QString& nombreLista,
                 int anchoGrilla);

// The printable lines of the rows shown: name, balance and unit of the balance views; name and
// suggested purchase of the market list. Numbers are taken from the balances, never read back from
// the grid's text. Empty when there is nothing to print.
QList<clsInsumos> ParaImprimir(const QList<SaldoInsumo>& saldos, Vista vista, double limite);

// The ingredients the view lists, in order (the rows of ArmarVista).
QList<SaldoInsumo> Filtrar(const QList<SaldoInsumo>& saldos, Vista vista, double limite);

// Quantities as the balance grid shows them: 4 decimals below 1 in absolute value (with
// `ceroCorto`, 0 itself takes `decimales`), else `decimales`.
QString Cantidad(double valor, bool ceroCorto = false, int decimales = 2);
// An amount with "$ " (or "-$ ") and grouping.
QString Moneda(double valor, int decimales);

} // namespace SaldosInventario

namespace SaldosInventario
{

// The shortages and surpluses of a month as grid rows ("Id", "Fecha", "Nombre", "Concepto", "Cantidad",
// "Antecedente"); `colores` gets one colour per row: shortages lilac, surpluses green. No rows and
// no titles when there is none.
Tabla ArmarFaltantes(const QList<MovimientoInventario>& movimientos, int anchoGrilla, QList<QColor>* colores);

// Reads the ingredients of the list (0: those of no list) and the four lists of the open day, and
// works out their balances. A database error reaches the caller as DatabaseError.
QList<SaldoInsumo> Leer(int lista, const QDate& fechaNegocio);

} // namespace SaldosInventario
