#pragma once

#include "cash/EstadoCaja.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The cash reconciliation "Cuadre de Caja": from the opening cash balance through every movement of
// a business day to the new balance, first in cash ("Efectivo"), then by card and bank ("Tarjetas y
// Bancos"), then the running accounts' debit and credit notes of the day. One builder serves the open
// day (the day tables) and a closed date (the history copy and the balances its close stored); what
// differs between them is the `Origen` it is given. It only reads, and needs no screen: the day close
// builds the closed day inside its own transaction for the cash balance alone.
//
// Amounts are whole pesos: each one is rounded as documents print them (halves away from zero) as
// it is added.
class CuadreCaja
{
public:
    enum class Tipo { Titulo, SaldoInicial, Encabezado, Detalle, Total, NuevoSaldo, Fin };
    // Section titles are dark green, the open day's cash balance, heading and total rows green.
    enum class Relleno { Ninguno, Titulo, Seccion };

    struct Fila {
        Tipo tipo = Tipo::Detalle;
        // Concepto, Ingresos, Egresos, Total.
        QStringList celdas{QString(), QString(), QString(), QString()};
        Relleno relleno = Relleno::Ninguno;
        // Twips; 0 leaves the grid's own height. Detail rows start hidden unless `visible`.
        int alto = 0;
        bool oculta = false;
        // Titles and the end row: large, centred text in the first cell.
        bool grande() const { return tipo == Tipo::Titulo || tipo == Tipo::Fin; }
        // Every row but a detail row is bold in its first and last cells; the fold relies on it.
        bool negrita() const { return tipo != Tipo::Detalle; }
    };

    // Where the rows come from and how a closed date is shown differently from the open day.
    struct Origen {
        QString tablaVentas;               // sale lines and payment rows
        QString tablaEgresos;              // outflow rows
        bool filtraFecha = false;          // every read limited to `fecha`
        QDate fecha;                       // the date shown
        QDate fechaNotas;                  // the running-account notes of this date
        QString ordenFactura;              // how rows are put in invoice order
        bool saldoInicialGuardado = false; // opening (and closing) balance from the sales history
        int altoTituloEfectivo = 400;
        bool rellenoSeccion = true;      // green fill of the cash section's rows
        bool detalleCompras = true;      // purchase rows show their detail after the name
        bool excluyeVentasYCaja = false; // "Otros Conceptos" also leaves out sale and payment rows
        bool notasOcultas = false;
        int columnas = 5;

        // The open business day, from the day tables.
        static Origen diaAbierto(const QDate& negocio);
        // A closed date, from the history copy, its stored balances and its notes.
        static Origen diaCerrado(const QDate& fecha);
    };

    struct Resultado {
        QString titulo;
        QList<Fila> filas;
        qint64 saldoEfectivo = 0;
        qint64 saldoTarjeta = 0;
        int columnas = 5;
    };

    // Builds every row. Database errors reach the caller (DatabaseError).
    static Resultado construir(const Origen& origen);
    // The open business day: sets `FechaCuadre` to it first.
    static Resultado CuadreHoy(EstadoCaja& estado);
    // The closed date `FechaCuadre`; its cash "Nuevo Saldo" goes to `SaldoCuadreEfectivo`. The day
    // close calls it, with no screen, after copying the day into the history.
    static Resultado CuadreHistorico(EstadoCaja& estado);

    // "###,###,###,###": grouped thousands, a leading minus, the empty text for 0.
    static QString monto(qint64 valor);
    static qint64 pesos(double valor);

    // The click on a row of the grid: a heading or total opens or closes the run of detail rows
    // beside it. `negrita` and `altos` are per grid row (row 0 the header); the heights are changed
    // in place. Answers the row the walk ended on, or `fila` when nothing changed.
    static int plegar(const QList<bool>& negrita, QList<int>& altos, int fila);

    // A row as tall as a touch key (twips): headings and totals are touched to fold their rows.
    static constexpr int kAltoFila = 720;
    static constexpr const char* kSeparador = "========================";
};
