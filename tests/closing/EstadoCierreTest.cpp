/*
 * Checks the state object of a day close and a grid of amounts: the voucher number built from the
 * date, the progress callback, and rows that keep their exact number while showing a rounded text.
 * The second test switches the global FacturacionDecimales, which decides the text format, so the
 * fixture resets the globals after each test.
 */
#include "closing/EstadoCierre.h"
#include "settings/VariablesGlobales.h"

#include <gtest/gtest.h>

namespace
{

class EstadoCierreTest : public ::testing::Test
{
protected:
    void TearDown() override { RestablecerVariablesGlobales(); }
};

TEST_F(EstadoCierreTest, TheCloseKnowsItsDayVoucherAndReportsProgressWithinTheScale)
{
    EstadoCierre estado(QDate(2024, 3, 5), "ANA CAJERA", true);
    EXPECT_EQ(estado.NumeroComp, "Aut05/03/2024");
    EXPECT_EQ(estado.fechaTexto(), "05/03/2024");
    EXPECT_TRUE(estado.Final);

    estado.AvanzarProgreso(10); // nobody listening: nothing happens
    QList<int> vistos;
    estado.Progreso = [&](int p) { vistos << p; };
    estado.AvanzarProgreso(45);
    // A value above 100 reaches the listener as 100.
    estado.AvanzarProgreso(130);
    EXPECT_EQ(vistos, QList<int>({45, 100}));
}

TEST_F(EstadoCierreTest, GridRowsShowTheirValueAsTheAmountFormatRoundsItAndKeepTheNumber)
{
    struct Caso {
        bool decimales;
        double valor;
        QString texto;
        double mostrado;
    };
    // Halves round away from zero, so -2745.5 shows as -2.746; 1.005 shows as 1,01 although its
    // binary double lies just below 1.005.
    const QList<Caso> casos = {
        {false, 2745.6, "2.746", 2746},
        {false, -2745.5, "-2.746", -2746},
        {true, 2745.6, "2.745,60", 2745.6},
        {true, 1.005, "1,01", 1.01},
        {false, 0.4, "0", 0},
    };
    for (const Caso& c : casos) {
        FacturacionDecimales = c.decimales;
        FlexMes grilla;
        grilla.AddItem({"Venta Diaria", "Total Ventas"}, c.valor);
        EXPECT_EQ(grilla.TextMatrix(0, FlexMes::Valor), c.texto) << c.valor;
        EXPECT_EQ(*grilla.valor(0), c.valor);
        EXPECT_DOUBLE_EQ(*grilla.valorMostrado(0), c.mostrado) << c.valor;
    }
    FlexMes grilla;
    // The ninth text has no column to go to: the grid keeps eight and drops "sobra".
    grilla.AddItem({"Ventas", "Sopa", FlexMes::textoCantidad(2.5), "", "P1", "", "", "", "sobra"});
    grilla.AddItem({"Ventas", "Jugo", FlexMes::textoCantidad(-3)});
    EXPECT_EQ(grilla.rows(), 2);
    EXPECT_EQ(grilla.columnCount(), 8);
    // textoCantidad puts a space where a minus sign would stand, and writes a decimal point where
    // the amounts use a comma.
    EXPECT_EQ(grilla.TextMatrix(0, FlexMes::Cantidad), " 2.5");
    EXPECT_EQ(grilla.TextMatrix(1, FlexMes::Cantidad), "-3");
    EXPECT_FALSE(grilla.valor(0).has_value());
    EXPECT_EQ(grilla.TextMatrix(0, FlexMes::Tercero), "");
    grilla.setTextMatrix(1, FlexMes::Credito, "414015001");
    EXPECT_EQ(grilla.data(grilla.index(1, FlexMes::Credito)).toString(), "414015001");
    grilla.Limpiar();
    EXPECT_EQ(grilla.rows(), 0);
}

} // namespace
