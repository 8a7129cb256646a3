/*
 * Prints ten reports at two paper widths and inspects the geometry of what the recorder kept, not
 * its exact rows. `reportes` builds the list of cases, each with a function that prints it and the
 * values to look for. The test runs them one by one, and `revisar` turns the recorded texts into a
 * list of complaints, empty when the layout holds. Some reports read the database rows added in
 * SetUp, others the recordsets built here.
 */
#include "PruebaReportes.h"

#include "reports/CierreDiario.h"
#include "reports/RelacionFacturas.h"
#include "reports/RelacionFacturasDia.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

// Every roll report printed with long values (nine-digit pesos, eight-digit invoice numbers, long
// names, a range of full dates) on a roll of 40 columns and on the default wide paper: no text passes
// the paper's edge, no two texts of a line run into each other, and every figure, date, code and word
// of a name is printed whole in one text.
namespace
{

// One case: the name shown in failures, the call that prints it, and the strings that must each be
// found inside a single text.
struct Reporte {
    const char* nombre;
    std::function<void()> imprimir;
    QStringList enteros; // what must print whole
};

using FilaCierre = std::tuple<QVariant, QVariant, QString, QVariant>; // name, quantity, concept, value

// Builds a recordset from rows whose values follow the order of `campos`. It ends on the first
// row, since adding rows is done before the report starts to read.
Recordset filas(const QStringList& campos, const QList<QVariantList>& valores)
{
    Recordset rs;
    rs.abrir(campos);
    for (const QVariantList& v : valores)
        rs.agregarFila(v);
    rs.MoveFirst();
    return rs;
}

Recordset cierre(const QList<FilaCierre>& datos)
{
    QList<QVariantList> v;
    // Adds the fifth column, `identificador`, as 0 on every row, so the cases need not give it.
    for (const auto& [nombre, cantidad, concepto, valor] : datos)
        v.append({nombre, cantidad, concepto, valor, 0});
    return filas({"NOMBREPRODUCTO", "CANT", "Concepto", "VAL", "identificador"}, v);
}

// At 46 characters the name cannot fit on one line of 40 columns and has to be broken. The cases
// look for its words one by one, so a break inside a word fails.
const QString kNombreLargo = "HAMBURGUESA DOBLE CON QUESO Y TOCINETA AHUMADA";

class RolloCifrasEnteras : public PruebaReportes
{
protected:
    void SetUp() override
    {
        PruebaReportes::SetUp();
        FacturaPrefijo = "FV";
        Regimen = "Comun";
        producto("103", kNombreLargo);
        // A paid line with a quantity of four digits and a value of nine. It feeds the sales and
        // partial closing reports, which get no reader.
        linea("16", kNombreLargo, 1234, 123456789, 7, "Cancelado", "103");
    }
    void TearDown() override
    {
        // These settings live outside the fixture, so they are emptied again or the prefix and the
        // regime would carry over into later tests.
        FacturaPrefijo.clear();
        Regimen.clear();
        PruebaReportes::TearDown();
    }

    QList<Reporte> reportes()
    {
        const QString f1 = "01/12/2026", f2 = "31/12/2026";
        const QStringList fechas{"2026/12/01", "2026/12/31"};
        // Base, tax and total of the large invoice: 123.456.789 + 23.456.789 = 146.913.578. With
        // the second invoice of 5.000 the sums of the day become 123.461.789 and 146.918.578.
        const QStringList montos{"123.456.789", "23.456.789", "146.913.578"};
        const LecturaRelacionDia dia = [](QString& f) {
            f = "2026/12/31";
            return filas({"idFactura", "Base", "Impuesto", "total"},
                         {{12345678, 123456789, 23456789, 146913578}, {12345679, 5000, 0, 5000}});
        };
        LecturaRelacionHistorico historico;
        historico.facturas = [](const QDate&, const QDate&, bool) {
            return filas({"IDFACTURA", "TOTAL", "BASE", "IMPUESTO", "MESA"},
                         {{12345678, 146913578, 123456789, 23456789, "MESAS DEL SALON PRINCIPAL"}});
        };
        historico.descuentos = [](const QDate&, const QDate&) {
            return filas({"IDFACTURA", "DESCUENTO"}, {{12345678, 1234567}});
        };
        const QList<FilaCierre> diario{{"SOPA DE POLLO CON ARROZ Y ENSALADA", 1234, "Ventas", 123456789},
                                       {"GASEOSA LITRO Y MEDIO", 12345, "Cortesias", 0},
                                       {"Efectivo", 0, "Caja", 146913578}};
        // Negative quantities and values are looked for without their sign, because a value is
        // found when a text contains it: "23.456.789" matches "-23.456.789" too.
        const QList<FilaCierre> detallado{{"Caja", 0, "Efectivo", 123456789},
                                          {"CAFE CON LECHE GRANDE", -1234, "CONSUMO EMPLEADOS", 0},
                                          {"SOPA DE POLLO CON ARROZ", -1234, "Ventas", 146913578},
                                          {"Total Ventas", 0, "Venta Diaria", -23456789}};
        return {
            {"relación del día por columnas",
             [=, this] {
                 // The report takes the date by reference and its reader rewrites it, so each run
                 // needs a fresh copy of its own.
                 QString f = f2;
                 imprimirRelacionFacturasDia(impresion, f, false, dia);
             },
             QStringList{"FV-12345678", "123.461.789", "146.918.578", "2026/12/31"} + montos},
            {"relación del día por lugares",
             [=, this] {
                 QString f = f2;
                 imprimirRelacionFacturasDia(impresion, f, true, dia);
             },
             QStringList{"FV12345678", "123.461.789", "146.918.578"} + montos},
            {"relación de facturas", [=, this] { imprimirRelacionFacturasHistorico(impresion, false, f1, f2, historico); },
             QStringList{"FV-12345678", "1.234.567"} + montos + fechas},
            {"relación de facturas por clase",
             [=, this] { imprimirRelacionFacturasHistorico(impresion, true, f1, f2, historico); },
             QStringList{"12345678", "1.234.567", "MESAS", "PRINCIPAL"} + montos + fechas},
            {"ventas por línea", [this] { impresion.VentaDiaria(""); },
             QStringList{"1234", "123.456.789"} + kNombreLargo.split(' ')},
            {"ventas por línea agrupadas",
             [this] {
                 // The setting is shared, so it is switched off again at once. Otherwise the
                 // ungrouped case would print grouped on its second run, at the other paper width.
                 AgrupaVentasLinea = true;
                 impresion.VentaDiaria("");
                 AgrupaVentasLinea = false;
             },
             QStringList{"1234", "123.456.789"} + kNombreLargo.split(' ')},
            {"salidas por ventas", [this] { impresion.VentaDiariaConAcompanamientos(""); },
             QStringList{"1234"} + kNombreLargo.split(' ')},
            {"cierre parcial", [this] { impresion.CierreParcial("", 0); }, QStringList{"1234", "123.456.789"}},
            {"cierre diario",
             [=, this] { imprimirCierreDiario(impresion, f1, f2, [&](const QDate&, const QDate&) { return cierre(diario); }); },
             QStringList{"123.456.789", "146.913.578", "1234", "12345", "ENSALADA", "MEDIO"} + fechas},
            {"cierre diario detallado",
             [=, this] {
                 imprimirCierreDiario3(impresion, f2, "", [&](const QDate&, const QDate&) { return cierre(detallado); });
             },
             QStringList{"123.456.789", "146.913.578", "23.456.789", "1234", "C. Empleados", "2026/12/31"}},
        };
    }

    // What is wrong in the documents printed: texts past the paper's edge or running into the one
    // before them, and values not printed whole in one text.
    QStringList revisar(const QStringList& enteros) const
    {
        QStringList fallas;
        QStringList textos;
        for (const auto& d : fabrica.impresos()) {
            const PrinterFalso& p = *d.impresora;
            for (const PrinterFalso::Pagina& pagina : p.paginas) {
                QList<PrinterFalso::Texto> piezas = pagina.textos;
                // Texts are compared just with the one before them, so they are first put in
                // reading order, by row and then from left to right, whatever order they were
                // printed in.
                std::sort(piezas.begin(), piezas.end(), [](const auto& a, const auto& b) {
                    return std::tie(a.y, a.x) < std::tie(b.y, b.x);
                });
                const PrinterFalso::Texto* antes = nullptr;
                for (const PrinterFalso::Texto& t : piezas) {
                    textos << t.texto;
                    // A letter is ten twips wide per point of size: 39 letters at size 10 from x 0
                    // end at 3900. Trailing blanks leave no ink and are not counted. The
                    // comparisons below allow 2 twips of rounding.
                    const double fin = t.x + QString(t.texto).remove(QRegularExpression(" +$")).size() * t.puntos * 10;
                    // A row of dots to sign on may run off the paper; what is read may not.
                    const bool legible = t.texto.contains(QRegularExpression("[\\w]"));
                    if (legible && fin > p.anchoPagina() + 2)
                        fallas << "«" + t.texto + "» pasa el borde del papel";
                    if (antes && antes->y == t.y) {
                        const QString a = antes->texto;
                        const double finAntes = antes->x + a.size() * antes->puntos * 10;
                        // Two figures that merely touch would read as one: "123" ending at 300 and
                        // "45" starting at 300 look like 12345. Between digits a gap of at least 2
                        // twips is required, while other texts may stand side by side.
                        const bool cifras = !a.isEmpty() && a.back().isDigit() && !t.texto.isEmpty() &&
                                            t.texto.front().isDigit();
                        if (t.x < finAntes - 2 || (cifras && t.x < finAntes + 2))
                            fallas << "«" + t.texto + "» se junta con «" + a + "»";
                    }
                    antes = &t;
                }
            }
        }
        // The search goes through single texts, never through joined ones, so a figure split over
        // two lines is reported even though all its digits were printed.
        for (const QString& e : enteros)
            if (std::none_of(textos.begin(), textos.end(), [&](const QString& t) { return t.contains(e); }))
                fallas << "«" + e + "» no está entero";
        return fallas;
    }
};

TEST_P(RolloCifrasEnteras, EveryRollReportPrintsLongFiguresWholeAndApartOnFortyColumnsAndOnWidePaper)
{
    // 4000 twips make 40 columns at size 10. The second width is the one a new recorder starts
    // with.
    for (const int ancho : {4000, PrinterFalso().anchoPagina()}) {
        fabrica.fijarAncho(ancho);
        for (const Reporte& r : reportes()) {
            fabrica.intentos.clear();
            r.imprimir();
            EXPECT_EQ(fabrica.impresos().size(), 1) << r.nombre;
            // Complaints are added without stopping, so one run names every report and width that
            // fails.
            for (const QString& falla : revisar(r.enteros))
                ADD_FAILURE() << r.nombre << " (" << ancho << " twips): " << falla.toStdString();
        }
    }
}

INSTANCIAR_POR_MOTOR(RolloCifrasEnteras);

} // namespace
