#pragma once

#include "CatalogoHistoria.h"

#include "orders/DescuentoFactura.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Azar;
class LoteInsercion;
class clsConnAdmin;

// A payment from or to a party that falls due on a later day: a customer settling a credit sale, or
// the restaurant paying a supplier's credit invoice.
struct PagoProgramado {
    int tercero = 0; // idTercero
    QString nombre;
    QString documento;
    double valor = 0; // positive: money in; negative: money out
    QString factura;
};

// What the generated restaurant carries from one day to the next.
struct EstadoHistoria {
    qint64 siguienteFactura = 1;
    qint64 siguienteCortesia = 1;
    qint64 siguienteFacturaCompra = 1;
    double saldoCaja = 300000; // cash in the drawer at the start of the day
    QList<double> existencias; // book stock per ingredient, in its unit
    QHash<QDate, QList<PagoProgramado>> pagos;
    QDate ultimoDia;             // the last day of the history: later payments stay pending
    qint64 ultimoMovimiento = 0; // the shared ID series of MOVINVHOY and MOVINV
};

// How a generated day will be closed, which decides what the day itself writes.
enum class CierreDia {
    // Still open at the end of the history: some tables are still being served.
    Abierto,
    // Closed by the generator straight into the history: the day also writes the stock movements
    // the close would post (purchases in, sales out) and the month-end count.
    Directo,
    // Closed by the program's own day close, which posts the purchases and the sales to stock
    // itself; the month-end count is taken after the close (contarFinDeMes).
    Programa,
};

// One business day of the restaurant, written into the day tables (Comandas, COMANCYG, MOVINVHOY)
// as the stations would leave them, plus the running-account rows (CXPG) and the log rows
// (Correcciones) written during the day. Every account of a day to be closed is settled.
class DiaRestaurante
{
public:
    DiaRestaurante(clsConnAdmin& conexion, const CatalogoHistoria& catalogo, EstadoHistoria& estado,
                   Azar& azar, const QDate& dia, CierreDia cierre);
    ~DiaRestaurante();

    void generar(int facturas);
    // The count at the month's end of a day closed by the program, after its close: the caller owns
    // the transaction and has set the book stock (`existencias`) to what the close left.
    void contarFinDeMes();

private:
    struct Linea {
        int producto;
        int cantidad;
    };
    void cuenta(int numero, bool liquidada);
    void cortesia(const QString& mesa, const QString& hora, const QString& mesero,
                  const QList<Linea>& lineas);
    void anulacion(const QString& mesa, const QString& hora, const QString& mesero, const Linea& linea);
    void lineaVenta(const QString& mesa, const QString& hora, const QString& mesero, const Linea& linea,
                    const QString& estado, const QString& concepto, const QString& especie, qint64 factura,
                    const QString& tercero, int minutos,
                    std::optional<DescuentoFactura::Linea> cobrada = std::nullopt);
    void recibido(const QString& mesa, const QString& hora, const QString& mesero, const QString& nombre,
                  const QString& medio, double valor, qint64 factura, double entregado);
    void consumir(const ProductoHistoria& p, int cantidad);
    void compras();
    void gastos();
    void pagosDelDia();
    void traslado();
    void salidasDeInventario(const QString& concepto, const QHash<int, double>& cantidades);
    void conteoFinDeMes();
    bool finDeMes() const;
    void vaciar();
    void movimiento(const InsumoHistoria& i, const QString& concepto, int item, const QString& hora,
                    double cantidad, const QString& detalle, const QString& tercero, double costo,
                    bool historia);
    void egreso(const QString& nombre, double cantidad, const QString& medida, double valor,
                const QString& hora, const QString& especie, const QString& factura, const QString& concepto,
                const QString& detalle, double impVr, const QString& codigoC, const QString& codigoAB,
                const QString& tercero);
    void cxpg(const QString& lado, int tercero, const QString& nombre, double valor, const QString& hora,
              const QString& factura, const QString& documento, const QDate& pago);
    QString horaAlAzar();
    QString cajero() const;

    clsConnAdmin& m_conexion;
    const CatalogoHistoria& m_catalogo;
    EstadoHistoria& m_estado;
    Azar& m_azar;
    QDate m_dia;
    QString m_fecha;
    CierreDia m_cierre;
    bool m_abierto;
    double m_efectivoRecibido = 0;
    double m_efectivoPagado = 0;
    QHash<int, double> m_vendido;  // ingredient -> quantity consumed by sales
    QHash<int, double> m_cortesia; // ingredient -> quantity consumed by courtesies
    std::unique_ptr<LoteInsercion> m_comandas;
    std::unique_ptr<LoteInsercion> m_comanCyG;
    std::unique_ptr<LoteInsercion> m_movInvHoy;
    std::unique_ptr<LoteInsercion> m_movInv;
    std::unique_ptr<LoteInsercion> m_cxpg;
    std::unique_ptr<LoteInsercion> m_correcciones;
};
