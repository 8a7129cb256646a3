/*
 * Tests the list of corrections: rows of Correcciones searched by a range of days, coloured by
 * their mark, exported under a title that gives both dates, and printed. The screen is obtained
 * through the factory registered for the menu, not built directly. Its grid holds just the titles
 * until Buscar runs, so rows are seeded first, then the screen is opened, the dates are set and
 * the search is made before anything is read or printed.
 */
#include "orders/PruebaPedidos.h"

#include "app/PantallasMenu.h"
#include "orders/ListaCorrecciones.h"
#include "screens/orders/FrmCorrecciones.h"
#include "screens/users/TablaOpciones.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace
{

class FrmCorreccionesPrueba : public PruebaPedidos
{
protected:
    // Estado is the mark that the list shows and colours by, and Concepto the action text, which
    // is not what the "Concepto" column shows. The product name comes from the id, so id 3 gives
    // "PRODUCTO 3" and tells the rows apart.
    void correccion(int id, const QString& fecha, const QString& estado, const QString& concepto = "Borrado")
    {
        conn().comando("INSERT INTO Correcciones (idcomanda, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                       "Estado, mesero, responsable, Concepto, idFactura, horacorrec) VALUES (?, '12', ?, 2, 9000, "
                       "?, '12:00:00', ?, 'ANA', 'JEFE', ?, 40, '12:30:00')",
                       {id, "PRODUCTO " + QString::number(id), fecha, estado, concepto});
    }
    std::unique_ptr<FrmCorrecciones> abrir()
    {
        // Registration has to come first, because the factory is looked up by the screen's name.
        PantallasMenu::registrar();
        TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica("FrmCorrecciones");
        EXPECT_TRUE(fabrica);
        auto* w = qobject_cast<FrmCorrecciones*>(fabrica());
        EXPECT_NE(w, nullptr);
        // The factory returns a plain pointer; from here the caller owns the screen.
        return std::unique_ptr<FrmCorrecciones>(w);
    }
    // Inserted as 3, 1, 2 so that a list reading 1, 2, 3 proves it is sorted. Row 4 is from the
    // day before and shows only when the range is widened.
    void sembrarDia()
    {
        correccion(3, "2025-03-07", "Enviado Cortesia");
        correccion(1, "2025-03-07", "Factura Anulada");
        correccion(2, "2025-03-07", "Comandas");
        correccion(4, "2025-03-06", "Justificacion - Factura Anulada");
    }
    FlexGrid& tabla(FrmCorrecciones& w) { return *w.grid()->TablaConsulta(); }
};

TEST_P(FrmCorreccionesPrueba, SearchListsTheDaysRowsColouredByTheirMark)
{
    sembrarDia();
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Lista de correciones");
    // The range opens on the fixture's business date, so the first search covers that single day.
    EXPECT_EQ(w->fechaInicial()->date(), QDate(2025, 3, 7));
    EXPECT_EQ(w->grid()->rows(), 1); // empty until "Buscar"

    w->Buscar();
    const QList<QStringList> filas = w->filasMostradas();
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(w->grid()->TextMatrix(0, 10), "Concepto");
    EXPECT_EQ(w->grid()->ColWidth(1), 3500);
    EXPECT_EQ(filas[0][0], "1");
    EXPECT_EQ(filas[0][10], "Factura Anulada");
    EXPECT_EQ(filas[1][10], "Comandas"); // the mark, not the action text
    EXPECT_EQ(filas[2][1], "PRODUCTO 3");

    const QColor menu = QApplication::palette().color(QPalette::Window);
    // A mark without a colour of its own, or an empty one, falls back to the window colour that
    // the caller passes in.
    const struct {
        const char* estado;
        QColor color;
    } colores[] = {{"Enviado Cortesia", QColor(224, 224, 224)},
                   {"Factura Anulada", QColor(255, 255, 128)},
                   {"Justificacion - Factura Anulada", QColor(192, 192, 0)},
                   {"Comandas", menu},
                   {"", menu}};
    for (const auto& c : colores)
        EXPECT_EQ(ListaCorrecciones::colorDe(c.estado, menu), c.color) << c.estado;

    // The whole period, and its export title.
    w->fechaInicial()->setDate(QDate(2025, 3, 6));
    w->Buscar();
    EXPECT_EQ(w->filasMostradas().size(), 4);
    QString titulo;
    // The signal is emitted by hand: the screen fills in the title through the argument, and no
    // export is needed.
    emit w->grid()->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Lista correcciones del 06/03/2025 al 07/03/2025");

    // An empty period shows the titles only.
    w->fechaInicial()->setDate(QDate(2025, 3, 1));
    w->fechaFinal()->setDate(QDate(2025, 3, 2));
    w->Buscar();
    EXPECT_EQ(w->grid()->rows(), 1);
    EXPECT_EQ(w->grid()->TextMatrix(0, 0), "id");
}

TEST_P(FrmCorreccionesPrueba, PrintingGivesTheDateLineAndEightLinesPerRow)
{
    // The fake list and factory stand in for the real printers while they are in scope. The listed
    // name must match ImprimirFacturaEn, which selects the printer.
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica(6000);
    ImprimirFacturaEn = "Caja";
    correccion(1, "2025-03-07", "Factura Anulada");
    correccion(2, "2025-03-07", "Comandas");
    correccion(3, "2025-03-07", "Enviado Cortesia");
    auto w = abrir();
    w->Buscar();
    w->Imprimir();
    // Emptied before the first ASSERT, which could leave the test early and pass the global on to
    // later tests.
    ImprimirFacturaEn.clear();

    const auto impresos = fabrica.impresos();
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_EQ(impresos[0].dispositivo, "Caja");
    const QStringList texto = textoImpreso(*impresos[0].impresora);
    // One date line and three rows of eight lines, 25 in all.
    ASSERT_EQ(texto.size(), 1 + 3 * 8);
    // Day and month are printed without leading zeros, unlike in the export title.
    EXPECT_EQ(texto[0], "Fecha: 7/3/2025");
    EXPECT_EQ(texto.mid(1, 8), (QStringList{QString(34, '_'), "Nombre: PRODUCTO 1", "Mesa: 12 / Cant.: 2",
                                            "Res.: JEFE", " Caj.: ANA  [Factura Anulada]",
                                            "H.: 12:00:00 / H. RV: 12:30:00", QString(34, '_'), QString(48, '*')}));
}

// A picture for a person to look at, written only when BRIVANTA_CAPTURAS names a folder.
TEST_P(FrmCorreccionesPrueba, Captura)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP();
    sembrarDia();
    auto w = abrir();
    w->show();
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath("FrmCorrecciones.png")));
}

INSTANCIAR_POR_MOTOR(FrmCorreccionesPrueba);

} // namespace
