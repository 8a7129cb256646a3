#include "historia/Azar.h"
#include "historia/TurnoEstacion.h"

#include "foundation/db/OyenteSentencias.h"
#include "orders/DAO_Comandas.h"
#include "orders/PruebaPedidos.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <sqlite3.h>

namespace
{

// The tables that fill up during the night, and those that only ever grow (the corrections log,
// the queue for the central server, the history): a statement that reads one of them whole costs
// more with every account settled.
const QStringList kTablasDelDia{QStringLiteral("Comandas"),   QStringLiteral("Acompanamientos"),
                                QStringLiteral("Correcciones"), QStringLiteral("COMANCYG"),
                                QStringLiteral("MOVINVHOY"),  QStringLiteral("CXPG"),
                                QStringLiteral("COMUNICACIONES"), QStringLiteral("CONGEN"),
                                QStringLiteral("MOVINV"),     QStringLiteral("Konta"),
                                QStringLiteral("Rvent"),      QStringLiteral("PrePago")};

// Indexes of those tables that pick a kind of row (every sale, every payment, every entry of a
// name or a date) rather than an account: a search through one of them reads the day all the same.
const QStringList kIndicesDeUnaClase{QStringLiteral("ix_Comandas_Concepto"), QStringLiteral("ix_Comandas_Estado"),
                                     QStringLiteral("ix_COMANCYG_NombreProducto"),
                                     QStringLiteral("ix_COMANCYG_Concepto_Especie"), QStringLiteral("ix_CXPG_Fecha"),
                                     QStringLiteral("ix_CXPG_Concepto")};

// The plan steps of `sql` that read a day table (or one of its indexes) from end to end, or search
// it by a kind of row only.
QStringList recorridos(sqlite3* db, const QString& sql, const QMap<QString, QString>& alias)
{
    QStringList malos;
    sqlite3_stmt* st = nullptr;
    const QByteArray texto = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
    if (sqlite3_prepare_v2(db, texto.constData(), -1, &st, nullptr) != SQLITE_OK)
        return {QStringLiteral("no se pudo explicar: ") + QString::fromUtf8(sqlite3_errmsg(db))};
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString paso = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        const QString indice = paso.section(QLatin1String(" INDEX "), 1).section(QLatin1Char(' '), 0, 0);
        if (kIndicesDeUnaClase.contains(indice)) {
            malos << paso;
            continue;
        }
        if (!paso.startsWith(QLatin1String("SCAN ")))
            continue;
        const QString objeto = paso.section(QLatin1Char(' '), 1, 1);
        const QString tabla = alias.value(objeto.toLower(), objeto);
        for (const QString& t : kTablasDelDia)
            if (tabla.compare(t, Qt::CaseInsensitive) == 0)
                malos << paso;
    }
    sqlite3_finalize(st);
    return malos;
}

// "FROM Comandas C", "JOIN PRODUCTOS AS P": each alias with its table, as the plan names the alias.
QMap<QString, QString> aliasDe(const QString& sql)
{
    QMap<QString, QString> alias;
    static const QRegularExpression re(QStringLiteral("\\b(?:FROM|JOIN)\\s+(\\w+)\\s+(?:AS\\s+)?(\\w+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        alias.insert(m.captured(2).toLower(), m.captured(1));
    }
    return alias;
}

// Taking, saving and settling accounts, and reading them back, on a database never analysed: the
// planner knows nothing of the tables' sizes (as on a new restaurant's first night) and every
// statement must still find the day's rows it needs through an index, never by reading the day.
class PlanesCuentaTest : public PruebaPedidos
{
};

TEST_P(PlanesCuentaTest, EveryStatementOfATakeASettlementAndAnAccountReadUsesAnIndex)
{
    TurnoEstacion turno(true);
    Azar azar(7);
    // A few accounts already settled, one still open at table 3.
    for (const QString mesa : {"1", "2"}) {
        ASSERT_TRUE(turno.tomar(mesa, 3, azar)) << turno.advertencia().toStdString();
        ASSERT_GT(turno.cobrar(mesa), 0) << turno.advertencia().toStdString();
    }
    ASSERT_TRUE(turno.tomar("3", 2, azar));

    QSet<QString> sentencias;
    escucharSentencias([&](const clsConnAdmin&, const QString& sql, const QVariantList&) { sentencias << sql; });
    qint64 factura = 0;
    {
        ASSERT_TRUE(turno.tomar("5", 3, azar));
        ASSERT_TRUE(turno.tomar("5", 2, azar)); // more lines on an open account
        factura = turno.cobrar("5");
        QString mesa = QStringLiteral("3");
        qint64 abierta = 0;
        DAO_Comandas().getCuenta(abierta, mesa, 0);
        QString sinMesa;
        DAO_Comandas().getCuenta(factura, sinMesa, 0);
    }
    escucharSentencias({});
    ASSERT_GT(factura, 0) << turno.advertencia().toStdString();
    ASSERT_GT(sentencias.size(), 30);

    // Whatever the program measured meanwhile is forgotten: the plans are those of a database never
    // analysed (the schema's change makes the connection read it again, statistics included).
    conn().comando("DROP TABLE IF EXISTS sqlite_stat1");
    sqlite3* db = *static_cast<sqlite3**>(conn().baseDatos().driver()->handle().data());
    QStringList fallos;
    for (const QString& sql : sentencias) {
        const QStringList malos = recorridos(db, sql, aliasDe(sql));
        if (!malos.isEmpty())
            fallos << malos.join(QStringLiteral("; ")) + QStringLiteral("  <=  ") + sql;
    }
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
}

// An account taken on the order screen and settled from the payment panel as it was taken: the
// panel's save before the settlement finds nothing to write, so the settlement is the one write
// transaction, the one turn at the writer the station waits for.
TEST_P(PlanesCuentaTest, AnAccountSettledAsItWasTakenOpensOneWriteTransaction)
{
    TurnoEstacion turno(true);
    Azar azar(11);
    for (const QString mesa : {"4", "5"}) {
        SCOPED_TRACE(mesa.toStdString());
        ASSERT_TRUE(turno.tomar(mesa, 3, azar)) << turno.advertencia().toStdString();
        if (mesa == "5") { // more lines on the open account
            ASSERT_TRUE(turno.tomar(mesa, 2, azar)) << turno.advertencia().toStdString();
        }
        const double tomado = valor("SELECT SUM(Valor) FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente' AND "
                                    "Concepto = 'Ventas'",
                                    {mesa})
                                  .toDouble();
        int transacciones = 0;
        escucharSentencias([&](const clsConnAdmin&, const QString& sql, const QVariantList&) {
            transacciones += sql.startsWith("BEGIN") ? 1 : 0;
        });
        const qint64 factura = turno.cobrar(mesa);
        escucharSentencias({});
        ASSERT_GT(factura, 0) << turno.advertencia().toStdString();
        EXPECT_EQ(transacciones, 1);
        EXPECT_DOUBLE_EQ(valor("SELECT SUM(Valor) FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas'", {factura})
                             .toDouble(),
                         tomado);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente'", {mesa}), 0);
    }
}

// A station left open all night on a new database takes the planner's statistics itself once the
// day has grown, without waiting for the close or for its connection to end.
TEST_P(PlanesCuentaTest, AStationThatStaysOpenTakesTheStatisticsAsTheDayGrows)
{
    const auto medidas = [this] {
        return cuenta("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'") == 0
                   ? 0
                   : cuenta("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'Comandas'");
    };
    ASSERT_EQ(medidas(), 0);
    for (int i = 0; i < 400; ++i) {
        Transaccion t(conn());
        linea(QString::number(1 + i % 40), "SOPA", 1, 12000);
        conn().Query("SELECT IdComanda FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente'",
                     {QString::number(1 + i % 40)});
        t.commit();
    }
    EXPECT_GT(medidas(), 0);
}

INSTANTIATE_TEST_SUITE_P(SQLite, PlanesCuentaTest, ::testing::Values(std::string("sqlite")));

} // namespace
