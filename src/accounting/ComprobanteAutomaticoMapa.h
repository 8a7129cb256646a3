#pragma once

#include "accounting/DAO_LineasKonta.h"
#include "accounting/LineaKonta.h"
#include "accounting/ReglasComprobante.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

class clsConnAdmin;
class Recordset;

// The voucher cannot run: the account map XX0101 lacks a row or an account that it needs (the message
// names it), or there is no business date.
class MapaCuentasIncompleto : public std::runtime_error
{
public:
    explicit MapaCuentasIncompleto(const QString& texto)
        : std::runtime_error(texto.toStdString()), m_texto(texto)
    {
    }
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

// What one run of the map-driven voucher did.
struct ResumenComprobanteMapa {
    QString numeroComp;
    int lineasAgregadas = 0;      // including the balancing line
    int lineasReemplazadas = 0;   // lines of an earlier run on the date, deleted first
    int notasMarcadas = 0;        // running-account notes posted and marked
    int lineasEnCeroBorradas = 0; // zero lines of the day's voucher
    // The close already wrote the day's voucher: nothing was read or written.
    bool contabilizadoPorCierre = false;
};

// One line of the voucher through the account map, as the day's documents give it.
struct LineaComprobanteMapa {
    LineaKonta linea;
    // Replaced by the next run on the date; a running-account note's lines are kept for good.
    bool reemplazable = true;
    // The running-account note (CXPG IdComanda) the line posts and the Hora it was read with: the
    // note is marked posted when its lines are written, unless another station marked it meanwhile.
    QVariant nota;
    QString horaNota;
};

// The automatic daily voucher through the account map: posts the business date's purchases and
// expenses, supplier payments, tips, sales total, what remissions delivered (on the map's "Remision"
// account, else 220501001), money received per medium (with the tips and delivery charges received,
// owed on), the sales discounts (on the map's "Descuentos en Ventas" account, else 417501001), prepaid
// and reservation deposits taken, applied, refunded and kept, as the close posts them, and every
// unposted running-account note (CXPG) into the day close's voucher of that date
// (NumeroComprobante::diario), taking the accounts from XX0101. The map is checked whole before
// anything is written; the run is one transaction, and a voucher that does not balance, or holds an
// amount without an account, is refused whole (DatabaseError naming its totals). A day the
// close already posted is left as it is. A second run on one date replaces the lines its earlier run
// wrote (kept in KontaMapa); the notes are marked and posted once. Reads FechaSistemaDia.
class ComprobanteAutomaticoMapa
{
public:
    static constexpr const char* kCuentaNotas = "220101001";

    explicit ComprobanteAutomaticoMapa(clsConnAdmin& conexion);

    // Throws MapaCuentasIncompleto (nothing written; also for a medium of money received that the map
    // lacks) or DatabaseError (the run rolled back: a database failure, or a voucher that does not
    // balance).
    ResumenComprobanteMapa ejecutar();
    // The lines the voucher of `fecha` is made of, as ejecutar would write them (lines of zero
    // included, which the written voucher drops), read from the documents and the unposted notes
    // without writing or marking anything, whether or not the close posted the day. Throws
    // MapaCuentasIncompleto as ejecutar does.
    QList<LineaComprobanteMapa> calcular(const QDate& fecha);

private:
    struct FilaMapa {
        QString concepto;
        QString detalle;
        QString codigo;
    };

    // The map rows of `concepto` (any when empty) and `detalle` (any when empty), in Registro order;
    // letters compare without case, as the user may have typed them.
    QList<FilaMapa> filasMapa(const QString& concepto, const QString& detalle) const;
    // The first such row with an account; throws MapaCuentasIncompleto naming it otherwise.
    QString cuenta(const QString& concepto, const QString& detalle) const;
    static QString nombreFila(const QString& concepto, const QString& detalle);
    void leerMapa();
    void validarMapa();

    void borrarCorridaAnterior();
    // The lines of m_fecha, gathered in m_calculadas by the steps below.
    QList<LineaComprobanteMapa> lineasDelDia();
    void grabar(const QList<LineaComprobanteMapa>& lineas);
    // Marks the note of `linea` posted; false when another station marked it first.
    bool marcarNota(const LineaComprobanteMapa& linea);
    void comprasGastos();
    void proveedores();
    void propinas(const QString& concepto, const QString& cuenta1, const QString& cuenta2);
    void ventas();
    void remisiones();
    void propinasRecibidas();
    void descuentos();
    void abonos();
    void notasCuentas();
    void verificar();
    QString cuentaRecibido(const QString& medio) const;
    QString cuentaPorPagarProveedores() const;
    QString cuentaODefecto(const QString& concepto, const QString& porDefecto) const;
    bool contabilizadoPorCierre() const;

    // The Rvent rows of the voucher's date meeting `condicion`, in the order written.
    Recordset rvent(const QString& condicion, const QVariantList& valores);
    // Adds a line of the day's voucher; `reemplazable` lines are replaced by the next run.
    void agregar(const QString& codigo, const QString& nombre, double debito, double credito,
                 const QString& concepto, bool reemplazable = true, const QVariant& tercero = {});
    void agregar(const ReglasComprobante::Asiento& asiento);

    clsConnAdmin& m_conexion;
    DAO_LineasKonta m_lineas;
    QList<FilaMapa> m_mapa;
    QDate m_fecha;
    ResumenComprobanteMapa m_resumen;
    QList<LineaComprobanteMapa> m_calculadas;
    // Accounts of the two lines of each tips row, read once per run.
    QString m_propinaEfectivo1, m_propinaEfectivo2, m_propinaTarjeta1, m_propinaTarjeta2;
};
