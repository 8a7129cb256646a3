/*
 * Tests the invoice listing of one day in its two layouts, by tab stops and by fixed places on the
 * page. `imprimir` hands the report a reader that stands in for the query: it rewrites the date
 * and returns `filas` as a recordset. The report is then read back as rows of columns, or as
 * positions through `colocados`.
 */
#include "PruebaReportes.h"

#include "reports/RelacionFacturasDia.h"

namespace
{

class RelacionFacturasDia : public PruebaReportes
{
protected:
    QStringList imprimir(bool posiciones)
    {
        fabrica.intentos.clear();
        QString fecha = "31/01/2024";
        // The date goes in by reference and the reader changes its format. The check after the
        // call proves that the new text reaches the caller's variable, and the tests expect the
        // printed date in that form too.
        imprimirRelacionFacturasDia(impresion, fecha, posiciones, [&](QString& f) {
            f = "2024/01/31";
            Recordset rs;
            rs.abrir({"idFactura", "Base", "Impuesto", "total"});
            for (const QVariantList& fila : filas)
                rs.agregarFila(fila);
            rs.MoveFirst();
            return rs;
        });
        EXPECT_EQ(fecha, "2024/01/31");
        return documentoUnico();
    }
    // Each text placed at or below y 2000, with its place.
    QList<std::tuple<int, int, QString>> colocados() const
    {
        QList<std::tuple<int, int, QString>> r;
        // Texts above y 2000 belong to the header, and empty ones mark no place, so both are left
        // out.
        for (const auto& t : fabrica.impresos().value(0).impresora->paginas.value(0).textos)
            if (t.y >= 2000 && !t.texto.isEmpty())
                r.append({t.x, t.y, t.texto});
        return r;
    }

    // The halves show how figures are rounded: 1000.5 prints as 1.001 and 2380.5 as 2.381. The
    // zero tax of the first invoice is expected as a blank, not as "0".
    QList<QVariantList> filas{{123, 1000.5, 0, 1000.5}, {124, 2000.5, 380, 2380.5}};
};

TEST_P(RelacionFacturasDia, ByTabStopsWithThePrefixAndADash)
{
    FacturaPrefijo = "FV";
    FacturacionDecimales = true; // amounts stay whole all the same
    UsuarioActual.setNombre("ANA CAJERA");
    const QStringList texto = imprimir(false);
    const qsizetype titulos =
        texto.indexOf(enColumnas({{1, "FACT. Nro"}, {15, "BASE"}, {25, "IMPUESTO"}, {35, "TOTAL"}}));
    ASSERT_GT(titulos, 0);
    EXPECT_EQ(texto.mid(titulos - 5, 5), QStringList({"ANA CAJERA", "2024/01/31", "", "", regla()}));
    // The sums are of the rows as printed: 1.001 + 2.001, not 3.001 rounded.
    EXPECT_EQ(
        texto.mid(titulos + 1, 6),
        QStringList({regla(), enColumnas({{1, "FV-123"}, {15, "1.001"}, {35, "1.001"}}),
                     enColumnas({{1, "FV-124"}, {15, "2.001"}, {25, "380"}, {35, "2.381"}}), regla(),
                     enColumnas({{1, "Totales"}, {15, "3.002"}, {25, "380"}, {35, "3.382"}}), regla()}));
}

TEST_P(RelacionFacturasDia, ByPlacesWithAmountsEndingAtTheirEdges)
{
    FacturaPrefijo = "FV";
    imprimir(true);
    using T = std::tuple<int, int, QString>;
    // The recorder's letters are 100 twips wide at size 10.
    const QString regla25(25, '=');
    // This layout joins prefix and number without a dash. Amounts end at x 1500, 2600 and 3400:
    // "380" is 300 twips wide and starts at 2300, "1.001" is 500 wide and starts at 1000 or 2900.
    // Invoice rows are 250 twips apart.
    const QList<T> esperado{
        T{0, 2000, "FACT. Nro"}, T{1000, 2000, "BASE"},  T{1700, 2000, "IMPUESTO"}, T{2800, 2000, "TOTAL"},
        T{0, 2200, regla()},     T{0, 2500, "FV123"},    T{1000, 2500, "1.001"},    T{2900, 2500, "1.001"},
        T{0, 2750, "FV124"},     T{1000, 2750, "2.001"}, T{2300, 2750, "380"},      T{2900, 2750, "2.381"},
        T{1000, 3350, regla25},  T{0, 3600, "Totales"},  T{1000, 3600, "3.002"},    T{2300, 3600, "380"},
        T{2900, 3600, "3.382"},  T{1000, 3850, regla25},
    };
    EXPECT_EQ(colocados().mid(0, esperado.size()), esperado);
}

INSTANCIAR_POR_MOTOR(RelacionFacturasDia);

} // namespace
