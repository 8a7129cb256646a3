/*
 * Tests the frame that reports print inside: its opening and closing rows, its helpers for
 * amounts, rules and headings, and what it does when the body fails. The work runs inside
 * `ejecutar`, which calls back a function that does `abrir`, the body and `cerrar` in that order.
 * The operation name given to the constructor selects the layout, so the same body comes out
 * between different rows. Row text is compared through the recorder's fixed columns, while sizes,
 * bold and twip positions are read from the recorded texts themselves.
 */
#include "PruebaReportes.h"

#include "printing/ErrorImpresion.h"
#include "reports/MarcoReporte.h"
#include "reports/OperacionesReporte.h"

#include <stdexcept>

namespace
{

class MarcoReporteTest : public PruebaReportes
{
protected:
    // The lines `cuerpo` prints between the opening and the closing of a report row.
    QStringList reporte(const QString& operacion, const std::function<void(MarcoReporte&)>& cuerpo = {})
    {
        // Earlier printouts of the same test must go, or documentoUnico would count more than one
        // document when `reporte` is called again.
        fabrica.intentos.clear();
        MarcoReporte marco(impresion, operacion);
        marco.ejecutar([&] {
            marco.abrir();
            // The default argument is an empty std::function, and calling that would throw, so a
            // report without a body prints just its opening and closing.
            if (cuerpo)
                cuerpo(marco);
            marco.cerrar();
        });
        return documentoUnico();
    }
    static QStringList creditos()
    {
        return {QString(35, '='), "Impreso con BrivantaPOS", "Punto de venta para restaurantes",
                QString(35, '=')};
    }
};

TEST_P(MarcoReporteTest, AmountsEndOnColumn39OrGoToTheNextLineAtTheirColumn)
{
    // The label "Pago Proveedores Efectivo" takes columns 1 to 25. "$ 1.234,00" has 10 characters
    // and starts on column 30, so both share a line. "-$ 123.456.789,00" has 17 and would start on
    // column 23, inside the label, so the amount moves to the next line and still ends on 39.
    const struct {
        QString etiqueta;
        QString monto;
        QStringList esperado;
    } casos[] = {
        {"Traslados", "$ 5.000", {valor("Traslados", "$ 5.000")}},
        {"", "-$ 12.345,67", {valor("", "-$ 12.345,67")}},
        {"Pago Proveedores Efectivo", "$ 1.234,00", {valor("Pago Proveedores Efectivo", "$ 1.234,00")}},
        {"Pago Proveedores Efectivo",
         "-$ 123.456.789,00",
         {"Pago Proveedores Efectivo", valor("", "-$ 123.456.789,00")}},
    };
    for (const auto& c : casos) {
        const QStringList texto =
            reporte("CierreParcial", [&](MarcoReporte& m) { m.monto(c.etiqueta, c.monto); });
        // CierreParcial opens with three rows (title, clock line, rule), so the body begins at
        // index 3. The size is asserted first so that a short printout stops the test here.
        ASSERT_GE(texto.size(), 3 + c.esperado.size());
        EXPECT_EQ(texto.mid(3, c.esperado.size()), c.esperado) << c.etiqueta.toStdString();
    }
}

TEST_P(MarcoReporteTest, OpeningsAndClosingsFollowEachReportsRow)
{
    NombreEstablecimiento = "La Terraza";
    NumeroIdentificacion = "900123456-7";
    // This settings row is marked visible and holds "x", yet the expected headers show the name
    // taken from NombreEstablecimiento.
    fila("Nombre Establecimiento", "x", QVariant(), QVariant(), 1);
    const QString reloj = enColumnas({{1, "14:05:33"}, {22, "Fecha 07/03/2025"}});

    EXPECT_EQ(reporte("CierreParcial", [](MarcoReporte& m) { m.linea("cuerpo"); }),
              QStringList({"               Cierre Parcial", reloj, regla(), "cuerpo"}));

    // CuadreCaja shows the cashier's full name, while VentaDiaria below shows the nick "ana".
    // CierreParcial above has neither, nor an establishment name or credits.
    QStringList cuadre{regla(),
                       enColumnas({{15, "LA TERRAZA"}}),
                       "Fecha 07/03/2025 Hora 14:05:33",
                       "",
                       "ANA CAJERA",
                       "",
                       enColumnas({{13, "CUADRE DE CAJA"}}),
                       "",
                       "cuerpo",
                       ""};
    cuadre << creditos();
    EXPECT_EQ(reporte("CuadreCaja", [](MarcoReporte& m) { m.linea("cuerpo"); }), cuadre);

    EXPECT_EQ(reporte("VentaDiaria").mid(3, 4),
              QStringList({"ana", "", enColumnas({{12, "VENTAS POR LINEA"}}), ""}));

    QStringList salidas{enColumnas({{15, "LA TERRAZA"}}),
                        enColumnas({{14, "900123456-7"}}),
                        "",
                        enColumnas({{11, "SALIDAS POR VENTAS"}}),
                        "",
                        "",
                        "07/03/2025",
                        "",
                        ""};
    salidas << creditos();
    EXPECT_EQ(reporte("VentaDiariaConAcompanamientos"), salidas);

    // The headers print the settings upper-cased but leave them as they are.
    EXPECT_EQ(NombreEstablecimiento, "La Terraza");
    EXPECT_EQ(NumeroIdentificacion, "900123456-7");
    // An unknown operation name throws instead of falling back to some default layout.
    EXPECT_THROW(OperacionReporte::operacion("NoExiste"), std::out_of_range);
}

TEST_P(MarcoReporteTest, GroupHeadingsAndShortRuleKeepTheirPlaceAndSize)
{
    const QStringList texto = reporte("CierreParcial", [](MarcoReporte& m) {
        m.encabezadoGrupo("VENTAS");
        m.reglaCorta();
        m.lineaReloj("2024/01/31");
    });
    // The short rule is 14 signs long and starts on column 26, so it ends on column 39 like the
    // amounts. The clock line takes the date it is given, not the business date.
    EXPECT_EQ(texto.mid(3, 5), QStringList({regla(), "VENTAS", regla(), enColumnas({{26, QString(14, '=')}}),
                                            enColumnas({{1, "14:05:33"}, {22, "Fecha 2024/01/31"}})}));
    // Fixed-column text carries no fonts, so size and bold are checked on the recorded texts. The
    // last text must be back at size 10 without bold, or a group heading would change the look of
    // the rows after it.
    const auto textos = fabrica.impresos().first().impresora->paginas.first().textos;
    const auto grupo =
        std::find_if(textos.begin(), textos.end(), [](const auto& t) { return t.texto == "VENTAS"; });
    ASSERT_NE(grupo, textos.end());
    EXPECT_EQ(grupo->puntos, 14);
    EXPECT_TRUE(grupo->negrita);
    EXPECT_EQ(textos.last().puntos, 10);
    EXPECT_FALSE(textos.last().negrita);
}

TEST_P(MarcoReporteTest, AFailureDropsTheReportsLinesAndReachesTheCaller)
{
    MarcoReporte marco(impresion, "CuadreCaja");
    // The exception leaves the body after one line has been written and before `cerrar`.
    // `ejecutar` has to drop the open document and still let the same exception type through to
    // the caller.
    EXPECT_THROW(marco.ejecutar([&] {
        marco.abrir();
        marco.linea("a medias");
        throw std::runtime_error("lectura fallida");
    }),
                 std::runtime_error);
    EXPECT_FALSE(ObjetoImpresora::global().documentoPendiente());
    EXPECT_TRUE(fabrica.impresos().isEmpty());

    // The next printout carries none of the abandoned lines.
    const QStringList siguiente = reporte("CierreParcial", [](MarcoReporte& m) { m.linea("otro"); });
    EXPECT_FALSE(siguiente.contains("a medias"));
    EXPECT_TRUE(siguiente.contains("otro"));
}

TEST_P(MarcoReporteTest, PlacedItemsStandAtTheirTwipsAndPrintingGoesOnBelow)
{
    reporte("VentaDiariaHistorico", [](MarcoReporte& m) {
        ObjetoImpresora& objeto = m.impresora();
        objeto.irA(1800, 2500);
        objeto.texto("CANT");
        objeto.finLinea();
        const QString valor = "12.500";
        // A right-aligned figure is placed by subtracting its measured width from the edge: six
        // characters of 100 twips are 600, so it starts at 3200 - 600 = 2600.
        objeto.irA(3200 - objeto.anchoTexto(valor), 3250);
        objeto.texto(valor);
        objeto.finLinea();
        objeto.texto("debajo");
        objeto.finLinea();
    });
    const auto textos = fabrica.impresos().first().impresora->paginas.first().textos;
    const auto en = [&](const QString& t) {
        const auto it =
            std::find_if(textos.begin(), textos.end(), [&](const auto& x) { return x.texto == t; });
        // A text that was not printed gives (-1, -1), which fails the comparison without reading
        // past the end of the list.
        return it == textos.end() ? std::pair{-1, -1} : std::pair{it->x, it->y};
    };
    EXPECT_EQ(en("CANT"), std::pair(1800, 2500));
    EXPECT_EQ(en("12.500"), std::pair(2600, 3250)); // ends at x 3200
    // After a placed item, ending the line returns to x 0 and moves down 200 twips from the last
    // y: 3250 + 200 = 3450.
    EXPECT_EQ(en("debajo"), std::pair(0, 3450));
}

INSTANCIAR_POR_MOTOR(MarcoReporteTest);

} // namespace
