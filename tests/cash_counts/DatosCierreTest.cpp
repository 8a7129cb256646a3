#include "PruebaHistoriaVentas.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/db/DatabaseError.h"

#include <QSet>
#include <QStringList>

#include <utility>

namespace
{

class DatosCierre : public PruebaHistoriaVentas
{
protected:
    void SetUp() override
    {
        PruebaHistoriaVentas::SetUp();
        sembrarHistoria();
    }

    // "identificador|Concepto|NOMBREPRODUCTO|CANT|VAL" per row, in the order returned.
    QStringList consultar(QString desde = "2024-03-14", QString hasta = "2024-03-15")
    {
        // DatosCierre rewrites the dates it receives, so consultar takes them by value and hands
        // over its own copies.
        Recordset rs = DAO_Rvent().DatosCierre(desde, hasta);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringList{QString::number(rs.numero("identificador")), rs.texto("Concepto"),
                             rs.texto("NOMBREPRODUCTO"), QString::number(rs.numero("CANT")),
                             QString::number(rs.numero("VAL"))}
                     .join('|');
        return r;
    }

    static QSet<QString> secciones(const QStringList& filas)
    {
        QSet<QString> r;
        // The section is the text before the first bar; the set drops the repeats, as a section
        // usually has several rows.
        for (const QString& f : filas)
            r.insert(f.section('|', 0, 0));
        return r;
    }
};

TEST_P(DatosCierre, SwitchesChooseTheSections)
{
    // activar runs after every switch has been turned off, and esperadas is the complete set of
    // sections, so an extra one fails too.
    struct Caso {
        const char* nombre;
        std::function<void()> activar;
        QSet<QString> esperadas;
    };
    // These sections come out whatever the switches say, so each case only adds its own.
    const QSet<QString> siempre = {"0", "7", "10", "11", "12", "13"};
    // Two cases are not one to one: purchases and suppliers both open section 5, and the category
    // discounts alone open nothing, because section 3 needs the category switch.
    const QList<Caso> casos = {
        {"ninguno", [] {}, siempre},
        {"productos", [] { ImprimirConsolidadoCierreProductos = true; }, siempre + QSet<QString>{"1"}},
        {"mesa", [] { ImprimirConsolidadoCierreMesa = true; }, siempre + QSet<QString>{"2"}},
        {"categorias", [] { ImprimirConsolidadoCierreCategorias = true; }, siempre + QSet<QString>{"3"}},
        {"solo descuentos de categoria", [] { ImprimirConsolidadoCierreCategoriasDescuentos = true; },
         siempre},
        {"negocio", [] { ImprimirConsolidadoCierreNegocio = true; }, siempre + QSet<QString>{"4"}},
        {"compras", [] { ImprimirConsolidadoCierreCompras = true; }, siempre + QSet<QString>{"5"}},
        {"proveedores", [] { ImprimirConsolidadoComprasProveedores = true; }, siempre + QSet<QString>{"5"}},
        {"traslados", [] { ImprimirConsolidadoCierreTraslados = true; }, siempre + QSet<QString>{"6"}},
        {"terceros", [] { ImprimirConsolidadoCierreTerceros = true; }, siempre + QSet<QString>{"8"}},
        {"medios", [] { ImprimirConsolidadoCierreMedios = true; }, siempre + QSet<QString>{"9"}},
        {"todos", [] { todosLosInformes(true); },
         siempre + QSet<QString>{"1", "2", "3", "4", "5", "6", "8", "9"}},
    };
    for (const Caso& c : casos) {
        // Without this a switch from the previous case would stay on and open its section here.
        todosLosInformes(false);
        c.activar();
        const QStringList filas = consultar();
        EXPECT_EQ(secciones(filas), c.esperadas) << c.nombre;
        QStringList orden = filas;
        // Compares as numbers, since as text "10" would come before "2". The sort is stable, so
        // rows within a section keep their order and the lists differ only when the sections
        // themselves are out of order.
        std::stable_sort(orden.begin(), orden.end(), [](const QString& a, const QString& b) {
            return a.section('|', 0, 0).toInt() < b.section('|', 0, 0).toInt();
        });
        EXPECT_EQ(orden, filas) << c.nombre << ": ordered by section";
    }
}

TEST_P(DatosCierre, RowsOfTheSections)
{
    todosLosInformes(true);
    // Turned off after everything is on, so the missing area discount checked below can only be
    // due to this switch.
    ImprimirConsolidadoCierreNegocioDescuentos = false;
    const QStringList filas = consultar();
    // A sample of rows and not the full list. The 81,000 of Bandeja Paisa in section 1 reappears
    // in section 3 split at the 8 rate: 75,000 of base and 75,000 x 0.08 = 6,000 of tax.
    for (const char* fila : {
             "0|Cortesias|Limonada|-1|0",
             "0|Remision|Bandeja Paisa|-1|0",
             "1|Ventas|Bandeja Paisa|-3|81000",
             "3|Platos|-BASE 8|3|75000",
             "3|Platos|-VALOR 8|3|6000",
             "3|Platos|Descuento|3|-900",
             "4|Cocina|-BASE  8|2|75000", // the area labels carry two blanks before the rate
             "4|Cocina|-VALOR  8|2|6000",
             "5|Compras y Gastos|Papa Pastusa|10|30000",
             "5|Egresos Terceros|Factura 88|1|29250",
             "6|Traslado Efectivo|Consignacion banco|1|-80000",
             "7|Descuentos en Ventas|Tarjeta|1|4800",
             "8|Movimiento Terceros|Abono Proveedor Andino|1|-40000",
             "9|Valor recibido ventas|Efectivo|1|62100",
             "10|Impuestos Recibidos|8|5|9600",
             "11|Efectivo|Comensales Hoy|12|0",
             "11|Efectivo|Total Ingresos|1|62100",
             "12|Efectivo|Saldo Inicial|1|100000",
             "13|Efectivo|Saldo al Cierre|1|175000",
         })
        EXPECT_TRUE(filas.contains(QString::fromUtf8(fila))) << fila;
    // The loop above proves presence; this one proves absence, so it has to look at every row.
    for (const QString& f : filas) {
        EXPECT_FALSE(f.contains("ComprasGastos")) << f.toStdString();
        EXPECT_FALSE(f.startsWith("4|Cocina|Descuento")) << f.toStdString(); // area discounts off
        EXPECT_FALSE(f.startsWith("3|Ventas por Categoria")) << f.toStdString();
    }
}

TEST_P(DatosCierre, CategoryDiscountsAloneLeaveOnlyDiscountRows)
{
    todosLosInformes(false);
    ImprimirConsolidadoCierreCategorias = true;
    // Together with the category switch this one narrows section 3: the -BASE and -VALOR rows
    // found with all the reports on are gone.
    ImprimirConsolidadoCierreCategoriasDescuentos = true;
    QStringList seccion3;
    for (const QString& f : consultar())
        if (f.startsWith("3|"))
            seccion3 << f;
    // Compares the whole list, so any other row in section 3 would fail.
    EXPECT_EQ(seccion3, QStringList({"3|Platos|Descuento|3|-900"}));
}

TEST_P(DatosCierre, RangeTakesFirstOpeningAndLastClosingBalance)
{
    todosLosInformes(false);
    // desde and hasta are as typed; the Guardada pair is what DatosCierre must leave in those same
    // arguments.
    struct Caso {
        QString desde, hasta, desdeGuardada, hastaGuardada, inicial, cierre;
    };
    // Day-first dates come back as year-month-day, and an empty end takes the start date. The 14th
    // closes at 150000, which is what the 15th opens with.
    const QList<Caso> casos = {
        {"14/03/2024", "15/03/2024", "2024-03-14", "2024-03-15", "100000", "175000"},
        {"2024-03-15", "2024-03-15", "2024-03-15", "2024-03-15", "150000", "175000"},
        {"14/03/2024", "", "2024-03-14", "2024-03-14", "100000", "150000"},
        // a shift handover: the partial close and the final one each wrote their balances
        {"16/03/2024", "", "2024-03-16", "2024-03-16", "175000", "210000"},
    };
    // Writes two closes on the 16th: 175000 to 190000, then 190000 to 210000. The range must give
    // the first opening and the last closing, not a sum. The first element spells out std::pair
    // because the type of the list is deduced from it.
    for (const auto& [nombre, valor] : {std::pair{"Saldo Inicial", 175000}, {"Nuevo Saldo", 190000},
                                        {"Saldo Inicial", 190000}, {"Nuevo Saldo", 210000}})
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha) VALUES "
                       "('Efectivo', ?, 1, ?, '2024-03-16')",
                       {nombre, valor});
    // A copy of each case, since casos is const and DatosCierre writes into the dates.
    for (Caso c : casos) {
        Recordset rs = DAO_Rvent().DatosCierre(c.desde, c.hasta);
        EXPECT_EQ(c.desde, c.desdeGuardada);
        EXPECT_EQ(c.hasta, c.hastaGuardada);
        // The values are appended instead of assigned, so a second opening row would read
        // "175000190000" and fail: the comparison also proves that there is just one of each.
        QString inicial, cierre;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (rs.numero("identificador") == 12)
                inicial += QString::number(rs.numero("VAL"));
            if (rs.numero("identificador") == 13)
                cierre += QString::number(rs.numero("VAL"));
        }
        EXPECT_EQ(inicial, c.inicial) << c.desdeGuardada.toStdString();
        EXPECT_EQ(cierre, c.cierre) << c.hastaGuardada.toStdString();
    }
    // A text that is no date must raise an error instead of returning an empty report. The dates
    // are named variables because the call writes to its arguments.
    QString malo = "ayer", bueno = "2024-03-15";
    EXPECT_THROW(DAO_Rvent().DatosCierre(malo, bueno), DatabaseError);
}

INSTANCIAR_POR_MOTOR(DatosCierre);

} // namespace
