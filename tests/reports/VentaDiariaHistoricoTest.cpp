/*
 * Checks the daily sales report for a past date, which gets its items and its gross sales through
 * two callbacks instead of from the day's own tables. The fixture records the date the report asks
 * for, hands back a fixed list of items and then reads the printed texts with their coordinates.
 * One test covers a valid date, the other a text that is no date.
 */
#include "PruebaReportes.h"

#include "reports/VentaDiariaHistorico.h"

namespace
{

LineaComanda item(const QString& nombre, double cantidad, double valor)
{
    LineaComanda l;
    l.NombreProducto = nombre;
    l.Cantidad = cantidad;
    l.Valor = valor;
    return l;
}

class VentaDiariaHistorico : public PruebaReportes
{
protected:
    void imprimir(const QString& fecha)
    {
        imprimirVentaDiariaHistorico(
            impresion, fecha,
            {[this](const QDate& dia) {
                 pedida = dia;
                 // Only 31 January 2024 gets 61500; a wrongly parsed date would print -1 as its
                 // total and fail the test.
                 return items;
             },
             [](const QDate& dia) { return dia == QDate(2024, 1, 31) ? 61500.0 : -1.0; }});
    }
    // The place and text of every text printed at or below y 2500.
    QList<std::tuple<int, int, QString>> colocados() const
    {
        QList<std::tuple<int, int, QString>> r;
        for (const auto& t : fabrica.impresos().value(0).impresora->paginas.value(0).textos) {
            // The upper bound follows the item count: three items end at 3000 + 250 * 3 = 3750,
            // which keeps the rows at 3000, 3250 and 3500 and drops the totals below them.
            if (t.y >= 2500 && t.y < 3000 + 250 * items.size())
                r.append({t.x, t.y, t.texto});
        }
        return r;
    }

    // The zero value makes LIMONADA a courtesy, marked I; the other two are marked C.
    QList<LineaComanda> items{item("HAMBURGUESA DOBLE CON QUESO", 2, 36000), item("LIMONADA", 1, 0),
                              item("Descuentos en Ventas", 1, 2500)};
    QDate pedida;
};

TEST_P(VentaDiariaHistorico, ItemsStandAtTheirPlacesMarkedSoldOrCourtesy)
{
    imprimir("31/01/2024");
    EXPECT_EQ(pedida, QDate(2024, 1, 31));
    using T = std::tuple<int, int, QString>;
    // Names are cut to 14 characters. Amounts end at a common right edge, 100 units a character:
    // "36.000,00" has 9 and starts at 3200 - 900 = 2300, "0,00" has 4 and starts at 2800.
    EXPECT_EQ(colocados(),
              (QList<T>{T{0, 2500, "DESCRIPCION"}, T{1800, 2500, "CANT"}, T{2500, 2500, "TOTAL"},
                        T{0, 2700, QString(35, '=')}, T{0, 3000, "C HAMBURGUESA DO"}, T{2000, 3000, " 2 "},
                        T{2300, 3000, "36.000,00"}, T{0, 3250, "I LIMONADA"}, T{2000, 3250, " 1 "},
                        T{2800, 3250, "0,00"}, T{0, 3500, "C Descuentos en "}, T{2000, 3500, " 1 "},
                        T{2400, 3500, "2.500,00"}}));

    const QStringList texto = documentoUnico();
    // The date asked for, and that day's gross sales from the history.
    EXPECT_TRUE(texto.contains("2024/01/31"));
    // The total is the callback's figure, not the sum of the items, which would be 38.500.
    EXPECT_TRUE(texto.contains(valor("", "TOTAL     61.500,00")));
    EXPECT_TRUE(texto.contains("ana"));
    EXPECT_TRUE(texto.contains("I = CORTESIAS"));
}

TEST_P(VentaDiariaHistorico, ADateThatIsNotOneIsToldAndNothingPrints)
{
    imprimir("ayer");
    EXPECT_TRUE(fabrica.intentos.isEmpty());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes.first().texto, "Fecha no valida");
}

INSTANCIAR_POR_MOTOR(VentaDiariaHistorico);

} // namespace
