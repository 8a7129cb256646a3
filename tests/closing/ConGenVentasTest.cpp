#include "PruebaHistoria.h"

#include "closing/Dao_ConGen.h"

namespace
{

// Invoice numbers are stored as text: the relation must still come in numeric order, and ids that
// are no invoice number (0, a name) must stay out.
class ConGenVentas : public PruebaHistoria
{
protected:
    const QString d14 = "2024-03-14";
    const QDate dia{2024, 3, 14};

    void SetUp() override
    {
        PruebaHistoria::SetUp();
        venta("10", "4", d14, "Limonada", 5000, "5000", "0", 0);
        venta("9", "1001", d14, "Bandeja Paisa", 27000, "25000", "8", 2000);
        venta("X", "4", d14, "Limonada", 4000, "4000", "0", 0);
        venta("0", "4", d14, "Limonada", 3000, "3000", "0", 0);
        venta("9", "1001", "2024-03-15", "Limonada", 8000, "8000", "0", 0); // another day
        for (const char* factura : {"10", "9"}) {
            Fila f;
            f.factura = factura;
            f.mesa = "0";
            f.fecha = d14;
            f.concepto = "Descuentos en Ventas";
            f.nombre = "Descuentos en Ventas";
            f.cantidad = 1;
            f.valor = 700;
            congen(f);
        }
    }

    static QStringList filas(Recordset rs)
    {
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.columnas().size(); ++i)
                celdas << rs.Fields(i).toString();
            r << celdas.join('|');
        }
        return r;
    }
};

TEST_P(ConGenVentas, InvoicesComeByNumberAndOnlyRealInvoicesCount)
{
    Regimen = "Comun";
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturas(dia, dia, false)),
              (QStringList{"9|27000|25000|2000|Ventas Mostrador", "10|5000|5000|0|Ventas a la Mesa"}));
    Regimen = "Simplificado";
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturas(dia, dia, true)),
              (QStringList{"10|5000|Ventas a la Mesa", "9|27000|Ventas Mostrador"}));
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturasDescuentos(dia, dia)), (QStringList{"9|700", "10|700"}));
}

TEST_P(ConGenVentas, SalesOfADayAndOfARange)
{
    const QList<LineaComanda> lineas = Dao_ConGen().ventasProductoDia(dia);
    QStringList r;
    for (const LineaComanda& l : lineas)
        r << QStringLiteral("%1|%2|%3").arg(l.NombreProducto).arg(l.Cantidad).arg(l.Valor);
    EXPECT_EQ(r, (QStringList{"Bandeja Paisa|1|27000", "Descuentos en Ventas|2|1400", "Limonada|3|12000"}));
    EXPECT_TRUE(Dao_ConGen().ventasProductoDia(QDate(2024, 3, 1)).isEmpty());

    EXPECT_DOUBLE_EQ(Dao_ConGen().totalVentasFecha(dia, dia), 39000);
    EXPECT_DOUBLE_EQ(Dao_ConGen().totalVentasFecha(dia, QDate(2024, 3, 15)), 47000);
    EXPECT_DOUBLE_EQ(Dao_ConGen().totalVentasFecha(QDate(2024, 3, 1), QDate(2024, 3, 2)), 0);
}

INSTANCIAR_POR_MOTOR(ConGenVentas);

} // namespace
