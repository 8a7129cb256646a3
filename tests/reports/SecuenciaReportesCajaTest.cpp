/*
 * Checks that the cash register's report sequence runs the reports whose switches are on, in a
 * fixed order. One table of switch settings and expected names drives two tests: the first passes
 * callbacks that only record their names, the second prints the real reports and matches their
 * titles. The switches are globals, so a case has to be applied before the sequence is called. A
 * last test makes the first report throw and checks that the next one never runs.
 */
#include "PruebaReportes.h"

#include "reports/SecuenciaReportesCaja.h"

namespace
{

struct Interruptores {
    bool cuadre, relacion, ventas, acompanamientos;

    // Writes all four globals, off as well as on, so that no case inherits a switch from the one
    // before it.
    void aplicar() const
    {
        ImprimirCuadreCaja = cuadre;
        ImprimirRelacionFacturas = relacion;
        ImprimirVentasLinea = ventas;
        ImprimirVentaAcompanamientos = acompanamientos;
    }
};

// The last row turns on only the fourth report, which shows that three skipped ones do not end the
// sequence early.
const struct {
    Interruptores interruptores;
    QStringList esperado;
} kCasos[] = {
    {{false, false, false, false}, {}},
    {{true, true, true, true},
     {"CuadreCaja", "RelacionFacturas", "VentaDiaria", "VentaDiariaConAcompanamientos"}},
    {{true, false, true, false}, {"CuadreCaja", "VentaDiaria"}},
    {{false, true, false, true}, {"RelacionFacturas", "VentaDiariaConAcompanamientos"}},
    {{false, false, false, true}, {"VentaDiariaConAcompanamientos"}},
};

class SecuenciaReportesCaja : public PruebaReportes
{
};

TEST_P(SecuenciaReportesCaja, PrintsExactlyTheSwitchedOnReportsInOrder)
{
    for (const auto& c : kCasos) {
        c.interruptores.aplicar();
        QStringList llamados;
        const auto reporte = [&](const QString& nombre) {
            // The name is copied so the callback owns it after reporte returns; the list is shared
            // by reference, so the calls of one case gather in order.
            return [&llamados, nombre] { llamados << nombre; };
        };
        imprimirReportesCaja({reporte("CuadreCaja"), reporte("RelacionFacturas"), reporte("VentaDiaria"),
                              reporte("VentaDiariaConAcompanamientos")});
        EXPECT_EQ(llamados, c.esperado) << c.esperado.join(',').toStdString();
    }
}

TEST_P(SecuenciaReportesCaja, TheRealReportsEachEndTheirOwnDocument)
{
    diaDeTrabajo();
    const QMap<QString, QString> titulos{{"CuadreCaja", "CUADRE DE CAJA"},
                                         {"RelacionFacturas", "RELACION DE FACTURAS"},
                                         {"VentaDiaria", "VENTAS POR LINEA"},
                                         {"VentaDiariaConAcompanamientos", "SALIDAS POR VENTAS"}};
    for (const auto& c : kCasos) {
        c.interruptores.aplicar();
        // Emptied for each case, since the counts below must cover this pass alone.
        fabrica.intentos.clear();
        impresion.ImprimirReportesCaja();
        const QList<QStringList> impresos = documentos();
        // Fatal on a mismatch because the loop uses the same index for the printed documents and
        // the expected names.
        ASSERT_EQ(impresos.size(), c.esperado.size()) << c.esperado.join(',').toStdString();
        for (qsizetype i = 0; i < impresos.size(); ++i) {
            const QString titulo = titulos.value(c.esperado[i]);
            EXPECT_TRUE(std::any_of(impresos[i].begin(), impresos[i].end(), [&](const QString& l) {
                return l.trimmed() == titulo;
            })) << titulo.toStdString();
        }
        EXPECT_EQ(fabrica.intentos.size(), impresos.size()); // nothing started and left pending
    }
}

TEST_P(SecuenciaReportesCaja, AFailingReportStopsTheSequence)
{
    ImprimirCuadreCaja = ImprimirRelacionFacturas = true;
    QStringList llamados;
    // The exception has to come out of the sequence unchanged; the second report is switched on
    // too, so an empty list proves that it was cut off and not merely skipped.
    EXPECT_THROW(
        imprimirReportesCaja(
            {[] { throw std::runtime_error("sin papel"); }, [&] { llamados << "RelacionFacturas"; }, {}, {}}),
        std::runtime_error);
    EXPECT_TRUE(llamados.isEmpty());
}

INSTANCIAR_POR_MOTOR(SecuenciaReportesCaja);

} // namespace
