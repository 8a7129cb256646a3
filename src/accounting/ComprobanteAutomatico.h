#pragma once

#include "accounting/DAO_LineasKonta.h"
#include "accounting/LineaKonta.h"
#include "accounting/ReglasComprobante.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class clsConnAdmin;
class Recordset;

// What one run of the automatic voucher did.
struct ResumenComprobante {
    QMap<QDate, int> lineasPorFecha;  // lines written, per voucher date (one voucher per date)
    QMap<QString, int> filasMarcadas; // history rows marked as posted, per table
    int lineasEnCeroBorradas = 0;
    int filasSinFecha = 0; // rows left unposted because their date does not read as one
    // Rows of days whose close already wrote its voucher: marked as posted, with no line of their own.
    int filasDelCierre = 0;
    // Units left unposted because a line of theirs has no account, each told in Spanish.
    QStringList rechazadas;
};

// The automatic daily voucher: turns every history row not yet posted (sales history, closed days'
// purchases, running-account notes and credit purchases) into voucher lines of Konta with fixed
// account codes, and marks each posted row at the end of its Hora so that the next run skips it.
// Each unit (a row's mark with its lines, a credit-purchase group's marks with its line) is one
// transaction: a failure rolls that unit back and ends the run with the DatabaseError, keeping the
// units committed before it. A row another station marked meanwhile is left to that station.
// A day reaches the accounts once: the rows of a day whose close wrote its voucher (or whose
// purchases on credit that close will post, while the day is still open) get no line here; a unit
// with a line lacking its account (empty or "0") is left unposted and told in `rechazadas`.
// Reads the settings Regimen and FechaSistemaDia.
class ComprobanteAutomatico
{
public:
    explicit ComprobanteAutomatico(clsConnAdmin& conexion);

    // Sections 1 to 13 in order, then the removal of the lines that carry nothing.
    ResumenComprobante ejecutar();

    // The taxes the invoices of a close charged, in the common regime: the "Impuestos Recibidos" rows
    // of the date written after that close's sales total (an Rvent row with its id and date) and
    // before the date's next one.
    static double impuestosDelCierre(clsConnAdmin& conexion, const Recordset& total);

private:
    using LineasDeFila = std::function<QList<LineaKonta>(const Recordset&, const QDate&)>;

    // Sales history (Rvent).
    void ventas();
    void comprasGastos(const QString& producto, const QString& codigo, const QString& nombre,
                       const QString& concepto);
    void valoresRecibidos();
    void propinas(const QString& concepto, const QString& producto, const QString& codigo,
                  const QString& nombre);
    // Supplier payments, closed days' purchases and running-account notes.
    void pagosProveedores();
    void comprasHistoria();
    void pagosProveedoresCaja(const QString& producto, const QString& codigo, const QString& nombre);
    void notasCuentas();
    void comprasCredito();
    // The rows the day close writes of what it received, the discounts, the deposits and the supplier
    // payments, posted as the close's own voucher posts them (a day closed without its voucher).
    void recibidosDelCierre();
    void descuentosDelCierre();
    void abonosDelCierre();
    void pagosProveedoresDelCierre();

    // Posts each unmarked Rvent row meeting `condicion`: its mark and its lines in one transaction.
    void recorrerRvent(const QString& condicion, const QVariantList& valores, const LineasDeFila& lineas,
                       bool haciaAtras = false);
    // A history row as read: its key and its Hora.
    using FilaLeida = QPair<QVariant, QString>;
    // Marks the rows and writes their lines (and `ademas`), all in one transaction. False when another
    // station marked one of them first (nothing is written then).
    bool publicar(const QString& tabla, const QString& clave, const QList<FilaLeida>& filas,
                  const QString& marca, const QList<LineaKonta>& lineas,
                  const std::function<void()>& ademas = {});
    bool marcar(const QString& tabla, const QString& clave, const QVariant& id, const QString& hora,
                const QString& marca);
    void contar(const QString& tabla, int filas, const QList<LineaKonta>& lineas);

    // The day close wrote its voucher for that date: the day is in the accounts already.
    bool contabilizadoPorCierre(const QDate& fecha);
    // The business day is still open: its close, still to come, posts its purchases on credit.
    static bool diaAbierto(const QDate& fecha);
    // Marks a row that the close's voucher covers, with no line of its own.
    void marcarDelCierre(const QString& tabla, const QString& clave, const QList<FilaLeida>& filas,
                         const QString& marca);

    // A line of the voucher of `fecha`.
    static LineaKonta linea(const QDate& fecha, const QString& codigo, const QString& nombre, double debito,
                            double credito, const QString& concepto);
    static LineaKonta linea(const QDate& fecha, const ReglasComprobante::Asiento& asiento);
    // The row's date; counts the row as left aside when it has none.
    QDate fechaDe(const Recordset& fila, const QString& campo = QStringLiteral("Fecha"));

    clsConnAdmin& m_conexion;
    DAO_LineasKonta m_lineas;
    ResumenComprobante m_resumen;
    QMap<QDate, bool> m_diasDelCierre;
};
