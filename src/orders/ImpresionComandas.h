#pragma once

#include <QString>

#include <functional>

// The printouts the order store asks for: kitchen tickets, cancellation vouchers, bills, remission
// documents and vouchers. The printing subsystem binds its own implementation at start-up; while
// none is bound, nothing is printed. Tests bind a recorder.
class ImpresionComandas
{
public:
    virtual ~ImpresionComandas() = default;

    // The kitchen tickets of an account, one per preparation area, claiming the lines it prints.
    virtual void ComandaFactura(const QString& idMesa, const QString& mesero, qint64 idFactura, bool remoto) = 0;
    // The cancellation vouchers ("ANULADO !!!!") of the account's lines marked "E", one per area: the
    // lines are read (and claimed) now, inside the deleting transaction while they are still stored,
    // and printed by the call given back, which the caller makes only once that transaction committed.
    virtual std::function<void()> EliminaComandaFactura(const QString& idMesa, const QString& mesero,
                                                        qint64 idFactura, bool remoto) = 0;
    // The bill of an open account; unless it is a courtesy the bill print is recorded first.
    virtual void PreFactura(const QString& idMesa, double descuento, qint64 idCliente, bool domicilio,
                            bool propina, const QString& medioPago, bool cortesia, int cupones,
                            int listaPrecio) = 0;
    // The remission document of an account, when its lines total is not 0.
    virtual void FacturaRemision(const QString& idMesa, double descuento, qint64 idCliente, bool domicilio,
                                 bool propina, const QString& medioPago, bool cortesia, int cupones,
                                 int listaPrecio) = 0;
    // The courtesy voucher of the account's open lines, titled with the concept.
    virtual void ValeCortesia(const QString& idMesa, const QString& concepto) = 0;
    // The void voucher of one deleted line, on the printer of its area.
    virtual void valeAnulacion(double cantidad, const QString& producto, const QString& idMesa,
                               const QString& mesero, const QString& horaPedido, const QString& area) = 0;

    // Binds the destination of the printouts; nullptr prints nothing.
    static void vincular(ImpresionComandas* destino);
    static ImpresionComandas* destino();
};
