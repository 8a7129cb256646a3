#include "PruebaHistoria.h"

#include "foundation/db/OyenteSentencias.h"
#include "history/Dao_ConGen.h"

#include <QScopeGuard>
#include <QSqlDriver>
#include <sqlite3.h>

#include <mutex>

namespace
{

// Each invoice of the history shows the time of its last settlement row, looked up for each of a
// year's invoices by the list's own statement. Fetched from the table, or sorted, those rows would cost
// the list about half its time again; so each invoice's last row is found in the settlement rows'
// index alone, in its order, also on a database never analysed (a new restaurant's first closes, or
// a history just upgraded).
class PlanesCobros : public PruebaHistoria
{
protected:
    // The plan steps of `sql` on this database.
    QStringList plan(const QString& sql)
    {
        sqlite3* db = *static_cast<sqlite3**>(conn().baseDatos().driver()->handle().data());
        sqlite3_stmt* st = nullptr;
        const QByteArray texto = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
        if (sqlite3_prepare_v2(db, texto.constData(), -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("no se pudo explicar: ") + QString::fromUtf8(sqlite3_errmsg(db))};
        QStringList pasos;
        while (sqlite3_step(st) == SQLITE_ROW)
            pasos << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        return pasos;
    }
};

TEST_P(PlanesCobros, SettlementTimesComeFromTheirIndexAloneUnsorted)
{
    const QString d13 = "2024-03-13", d14 = "2024-03-14";
    venta("701", "4", d13, "Bandeja Paisa", 27000, "25000", "8", 2000, "12:10:00");
    venta("702", "5", d13, "Limonada", 8100, "7500", "8", 600, "12:20:00");
    venta("703", "6", d14, "Limonada", 8100, "7500", "8", 600, "13:00:00");
    // Invoice 701 is settled in two rows with 702's between them: its time is its later row's.
    pago("701", "4", d13, "Valor recibido ventas", 20000, "Efectivo", "12:50:00");
    pago("702", "5", d13, "Valor recibido ventas", 8100, "Efectivo", "12:40:00");
    pago("701", "4", d13, "Valor recibido ventas", 7000, "Tarjeta", "12:55:00");
    pago("703", "6", d14, "Valor recibido ventas", 8100, "Efectivo", "13:30:00");

    std::mutex guarda;
    QStringList cobros;
    escucharSentencias([&](const clsConnAdmin&, const QString& sql, const QVariantList&) {
        if (sql.contains(QLatin1String("'Caja Recibido'"))) {
            const std::lock_guard<std::mutex> cerrada(guarda);
            cobros << sql;
        }
    });
    auto callar = qScopeGuard([] { escucharSentencias({}); });
    QString desde = d13, hasta = d14;
    QStringList horas;
    for (Recordset rs = Dao_ConGen().FacturasDia(desde, hasta); !rs.Eof(); rs.MoveNext())
        horas << rs.texto("id") + "|" + rs.texto("Hrs");
    escucharSentencias({});

    EXPECT_EQ(horas, QStringList({"701|12:55:00", "702|12:40:00", "703|13:30:00"}));
    ASSERT_FALSE(cobros.isEmpty());

    conn().comando("DROP TABLE IF EXISTS sqlite_stat1");
    for (const QString& sql : std::as_const(cobros)) {
        const QString pasos = plan(sql).join(QStringLiteral("; "));
        EXPECT_TRUE(pasos.contains(QLatin1String("COVERING INDEX ix_CONGEN_Cobros (Fecha=? AND Concepto=? AND "
                                                 "idFactura=?)")))
            << pasos.toStdString() << "  <=  " << sql.toStdString();
        EXPECT_FALSE(pasos.contains(QLatin1String("TEMP B-TREE FOR ORDER BY"))) << pasos.toStdString() << "  <=  "
                                                                                 << sql.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(SQLite, PlanesCobros, ::testing::Values(std::string("sqlite")));

} // namespace
