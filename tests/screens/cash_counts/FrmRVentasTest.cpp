#include "cash_counts/PruebaHistoriaVentas.h"

#include "cash_counts/InformeCierreDiario.h"
#include "screens/cash_counts/FrmRVentas.h"
#include "settings/DAO_XX0100.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QDir>
#include <QTest>

namespace
{

class FrmRVentasPrueba : public PruebaHistoriaVentas
{
protected:
    void SetUp() override
    {
        PruebaHistoriaVentas::SetUp();
        sembrarHistoria();
        todosLosInformes(false);
    }
    void TearDown() override
    {
        InformeCierreDiario::vincular(nullptr);
        PruebaHistoriaVentas::TearDown();
    }

    static FlexGridReport* grid(FrmRVentas& f) { return f.findChild<FlexGridReport*>("fgrResumenCaja"); }

    // Visible rows after the hidden header, cells joined by "|".
    static QStringList filas(FrmRVentas& f)
    {
        QStringList r;
        FlexGridReport* g = grid(f);
        for (int i = 1; i < g->rows(); ++i)
            r << g->TextMatrix(i, 0) + "|" + g->TextMatrix(i, 1) + "|" + g->TextMatrix(i, 2);
        return r;
    }
};

TEST_P(FrmRVentasPrueba, OpensOnTheDayBeforeAndQueriesOnlyOnConsultar)
{
    FrmRVentas f;
    EXPECT_EQ(f.findChild<QDateEdit*>("DTPickerFecha")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(f.findChild<QDateEdit*>("DTPicker1")->date(), QDate(2024, 3, 15));
    EXPECT_TRUE(filas(f).isEmpty());

    f.setFechas(QDate(2024, 3, 1), QDate(2024, 3, 2)); // no history in that range
    f.Consultar();
    EXPECT_TRUE(filas(f).isEmpty());
    EXPECT_EQ(grid(f)->RowHeight(0), 0);
}

TEST_P(FrmRVentasPrueba, GroupsByConceptWithSeparatorsAndTotals)
{
    FrmRVentas f;
    f.setFechas(QDate(2024, 3, 14), QDate(2024, 3, 15));
    f.findChild<BtnGeneral*>("cmdCierre")->Click();
    const QString igual(57, '=');
    const QString sep = igual + "|" + igual + "|" + igual;
    const QStringList esperado = {
        "Limonada|1|", // a courtesy: -1 shows 1, value 0 an empty cell
        sep,
        "Total Cortesias||0",
        sep, // one row still closes its group
        "Bandeja Paisa|1|",
        sep,
        "Total Remision||0",
        sep,
        "Tarjeta|1|4.800",
        sep,
        "Total Descuentos en Ventas||4.800",
        sep,
        "8|5|9.600",
        sep,
        "Total Impuestos Recibidos||9.600",
        sep,
        // Sections 11 to 13 share the concept: one group, and the last group gets no total.
        "Comensales Hoy|12|",
        "Total Ingresos|1|62.100",
        "Saldo Inicial|1|100.000",
        "Saldo al Cierre|1|175.000",
    };
    EXPECT_EQ(filas(f), esperado);

    // The last date alone leaves the result; a new first date clears it.
    f.findChild<QDateEdit*>("DTPicker1")->setDate(QDate(2024, 3, 20));
    EXPECT_EQ(filas(f).size(), esperado.size());
    f.findChild<QDateEdit*>("DTPickerFecha")->setDate(QDate(2024, 3, 13));
    EXPECT_TRUE(filas(f).isEmpty());
}

TEST_P(FrmRVentasPrueba, FailingQueryIsToldAndTheGridKeepsItsRows)
{
    FrmRVentas f;
    f.setFechas(QDate(2024, 3, 14), QDate(2024, 3, 15));
    f.Consultar();
    const QStringList antes = filas(f);
    ASSERT_FALSE(antes.isEmpty());
    MessageRecorder mensajes;
    conn().comando("ALTER TABLE Rvent RENAME TO RventGuardada");
    f.Consultar();
    conn().comando("ALTER TABLE RventGuardada RENAME TO Rvent");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("FrmRVentas"))
        << mensajes.mensajes[0].texto.toStdString();
    EXPECT_EQ(filas(f), antes);
}

TEST_P(FrmRVentasPrueba, PrintsAndExportsThePickersRange)
{
    FrmRVentas f;
    f.setFechas(QDate(2024, 3, 14), QDate(2024, 3, 15));
    QStringList impresos;
    InformeCierreDiario::vincular([&](const QString& a, const QString& b) { impresos << a + " a " + b; });
    f.findChild<BtnGeneral*>("ButtonImprimir")->Click(); // printed without consulting first
    emit grid(f)->ImprimirClick();
    EXPECT_EQ(impresos, QStringList({"14/03/2024 a 15/03/2024", "14/03/2024 a 15/03/2024"}));

    QString titulo;
    emit grid(f)->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Resumen de caja de 14/03/2024 a 15/03/2024");

    InformeCierreDiario::vincular(nullptr);
    MessageRecorder mensajes;
    f.Imprimir();
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

// Before the day is closed the report would be a bare header: the user is told and nothing prints.
TEST_P(FrmRVentasPrueba, PrintingARangeWithoutClosedDaysSaysSoInsteadOfPrintingAHeader)
{
    FrmRVentas f;
    f.setFechas(QDate(2024, 3, 1), QDate(2024, 3, 2));
    QStringList impresos;
    InformeCierreDiario::vincular([&](const QString& a, const QString& b) { impresos << a + " a " + b; });
    MessageRecorder mensajes;
    f.findChild<BtnGeneral*>("ButtonImprimir")->Click();
    EXPECT_TRUE(impresos.isEmpty());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              "No hay ventas de días cerrados del 01/03/2024 al 02/03/2024: no hay nada que imprimir.");
    f.setFechas(QDate(2024, 3, 2), QDate(2024, 3, 2));
    f.Imprimir();
    EXPECT_EQ(mensajes.mensajes.last().texto, "No hay ventas de días cerrados el 02/03/2024: no hay nada que imprimir.");
    EXPECT_TRUE(impresos.isEmpty());
}

// A new owner's first closed days: the switches the new database seeds, loaded as start-up loads
// them, show what was sold, what was paid with and what was bought, not only taxes and cash.
TEST_P(FrmRVentasPrueba, ANewDatabaseShowsProductsPaymentMediaAndPurchases)
{
    DAO_XX0100().VariablesEntorno2();
    FrmRVentas f;
    f.setFechas(QDate(2024, 3, 14), QDate(2024, 3, 15));
    f.Consultar();
    const QStringList r = filas(f);
    for (const char* linea : {"Bandeja Paisa|3|81.000", "Total Ventas||97.200", "Papa Pastusa|10|30.000",
                              "Total Compras y Gastos||30.000", "Efectivo|1|62.100",
                              "Total Valor recibido ventas||62.100"})
        EXPECT_TRUE(r.contains(linea)) << linea << "\n" << r.join('\n').toStdString();
    // The sections a new owner has not asked for stay off.
    for (const char* linea : {"Total Clasificacion Ventas||97.200", "Total Traslado Efectivo||-80.000"})
        EXPECT_FALSE(r.contains(linea)) << linea;
}

TEST_P(FrmRVentasPrueba, Captura)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (carpeta.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta);
    FrmRVentas f;
    f.setFechas(QDate(2024, 3, 14), QDate(2024, 3, 15));
    f.show();
    f.Consultar();
    QTest::qWait(50);
    EXPECT_TRUE(f.grab().save(QDir(carpeta).filePath("resumen_ventas.png")));
}

INSTANCIAR_POR_MOTOR(FrmRVentasPrueba);

} // namespace
