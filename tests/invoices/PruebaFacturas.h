#pragma once

#include "cash/PruebaCaja.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <QStringList>

#include <ostream>

// Grid rows read in failure messages as "cell|cell|cell".
inline void PrintTo(const QStringList& celdas, std::ostream* os)
{
    *os << '"' << celdas.join(QLatin1Char('|')).toStdString() << '"';
}

// The invoice screens' tests: the cash register's day (15 March 2024: invoices 101 to 103, the first
// of the day 101), a supervisor who may reverse invoices and register courtesies, the messages
// recorded and a roll printer that keeps what it prints.
class PruebaFacturas : public PruebaCaja
{
protected:
    void SetUp() override
    {
        PruebaCaja::SetUp();
        sembrarDia();
        usuario(QStringLiteral("SARA SUPERVISORA"), {"Reversar Facturas", "Registrar Cortesias"});
    }

    // The first invoice number of the day and the next one to hand out.
    void numeracion(qint64 primera, qint64 siguiente)
    {
        conn().comando(QStringLiteral("UPDATE Comandas SET IdProducto = ?, idFactura = ? "
                                      "WHERE NombreProducto = 'Registro de Control'"),
                       {primera, siguiente});
    }

    // A settled invoice of one "Limonada" line paid in cash (`pagado` of it; the rest unpaid).
    void factura(qint64 numero, const QString& mesa, double valor, double pagado)
    {
        linea(mesa, QStringLiteral("P02"), QStringLiteral("Limonada"), -1, valor, valor, 0,
              QStringLiteral("Bar"), QStringLiteral("18:00:00"), numero, QStringLiteral("Efectivo"));
        recibido(mesa, QStringLiteral("Valor recibido ventas"), pagado, QStringLiteral("Efectivo"),
                 QStringLiteral("18:30:00"), numero);
    }

    int contar(const QString& tabla, const QString& donde = QStringLiteral("1 = 1"),
               const QVariantList& v = {})
    {
        return conn()
            .Query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, donde), v)
            .Fields(0)
            .toInt();
    }

    // The printed rolls as text, one list per document.
    QList<QStringList> impresos() const
    {
        QList<QStringList> r;
        for (const auto& d : fabrica.impresos())
            r << textoImpreso(*d.impresora);
        return r;
    }

    ListaImpresorasFalsa lista{{QStringLiteral("Caja")}};
    FabricaImpresorasFalsa fabrica;
};
