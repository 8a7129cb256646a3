/*
 * Checks the text of a daily closing report, row by row, against the layout expected for each
 * concept and name. The tests hand rows to imprimir(), which serves them to the report from an
 * in-memory Recordset in place of a query and returns the printed lines. Rows share one run of the
 * report, and an earlier row can change how a later one prints, so their order is part of the
 * test.
 */
#include "PruebaReportes.h"

#include "reports/CierreDiario.h"

#include <tuple>

namespace
{

using Fila = std::tuple<QVariant, QVariant, QString, QVariant>; // name, quantity, concept, value

class CierreDiario3 : public PruebaReportes
{
protected:
    QStringList imprimir(const QList<Fila>& filas)
    {
        imprimirCierreDiario3(impresion, "31/01/2024", "", [&](const QDate&, const QDate&) {
            Recordset rs;
            rs.abrir({"NOMBREPRODUCTO", "CANT", "Concepto", "VAL"});
            for (const auto& [nombre, cantidad, concepto, valor] : filas)
                rs.agregarFila({nombre, cantidad, concepto, valor});
            // Adding rows is followed by a return to the first one, where the report starts
            // reading.
            rs.MoveFirst();
            return rs;
        });
        return documentoUnico();
    }
};

// Signs depend on the concept: a sale of -3 prints as 3 and a consumption of -1 as 1, but a
// courtesy keeps its -2. Among the totals, -36000 prints as 36.000 while the discount of -2500
// keeps its minus.
TEST_P(CierreDiario3, EachRowIsLaidOutByItsConceptAndName)
{
    struct Caso {
        Fila fila;
        QStringList lineas;
    };
    // In order: the sales flag is off until the row "Ventas Efectivo" turns it on.
    const QList<Caso> casos{
        {{"Tarjeta", 0, "Valor recibido ventas", -30000}, {valor("ventas Tarjeta", "30.000")}},
        {{"Caja", 0, "Efectivo", 100000}, {valor(" Caja", "100.000")}},
        {{"Caja", 0, "Efectivo", 0}, {}},
        {{"Valor recibido propinas", 0, "Caja Recibido", -2000}, {}},
        {{"SOPA", 1, "Preparacion de SOPA", 0}, {}},
        {{"SOPA DE POLLO CON ARROZ", -3, "Ventas", 36000},
         {enColumnas({{1, "SOPA DE POLLO CON"}, {32, "3"}, {34, "36.000"}}), "ARROZ"}},
        {{"HIELO", 2, "Ventas", 0}, {enColumnas({{1, "HIELO"}, {32, "2"}})}},
        {{"CAFE CON LECHE GRANDE", -1, "CONSUMO ADIMINISTRATIVO", 0},
         {enColumnas({{1, "CAFE CON LECHE G"}, {30, "1"}, {32, "C. Admin"}}), "RANDE"}},
        {{"GASEOSA", -2, "CORTESIA", 0}, {enColumnas({{1, "GASEOSA"}, {28, "-2"}, {31, "Cortesia"}})}},
        {{"ARROZ", 5, "Inventario Inicial", 0}, {enColumnas({{1, "ARROZ"}, {30, "5"}, {33, "Inicial"}})}},
        {{"ACEITE", 1, "Inventario", 0}, {enColumnas({{1, "ACEITE"}, {30, "1"}})}},
        {{"Total Ventas", 0, "Venta Diaria", -36000}, {regla(), valor("Total Ventas", "36.000"), regla()}},
        {{"Valor Recibido Efectivo", 0, "Ventas Efectivo", -24000},
         {valor("Valor Recibido Efectivo", "24.000")}},
        {{"Descuentos en Ventas", 1, "Descuentos", -2500},
         {valor("Descuentos en Ventas", "-2.500"), regla()}},
        {{" Comensales Hoy", 12, "Personas", 0}, {valor(" Comensales Hoy", "12")}},
        {{"JUGO DE NARANJA GRANDE", 2, "Ventas", 8000}, {valor("JUGO DE NARANJA GRANDE", "8.000")}},
        {{QVariant(), QVariant(), "Ventas", QVariant()}, {""}},
    };
    // All cases are printed in a single run, since separate runs would lose the flag carried
    // between rows. A case with no expected lines adds nothing, so an unwanted line shows up as a
    // shift in the comparison.
    QList<Fila> filas;
    QStringList esperado;
    for (const Caso& c : casos) {
        filas << c.fila;
        esperado << c.lineas;
    }
    const QStringList texto = imprimir(filas);
    EXPECT_EQ(texto.mid(0, 5),
              QStringList({regla(), "Fecha 07/03/2025 Hora 14:05:33",
                           enColumnas({{1, "14:05:33"}, {22, "Fecha 2024/01/31"}}), regla(), ""}));
    EXPECT_EQ(texto.mid(5), esperado + QStringList{regla()});
}

// The name alone is enough here: the row's concept is "Ventas", yet it prints as a discount with a
// rule below. PAN then prints without its quantity of 2, as products do once the flag is on.
TEST_P(CierreDiario3, ADescuentosRowSetsTheSalesFlagForItself)
{
    const QStringList texto =
        imprimir({{"Descuentos en Ventas", 1, "Ventas", -2500}, {"PAN", 2, "Ventas", 500}});
    EXPECT_EQ(texto.mid(5, 3),
              QStringList({valor("Descuentos en Ventas", "-2.500"), regla(), valor("PAN", "500")}));
}

INSTANCIAR_POR_MOTOR(CierreDiario3);

} // namespace
