/*
 * Drives the dialog of inventory differences on a database that the fixture fills before each test
 * with a group, an ingredient, its counts and one shortage. The tests look up grids, labels and
 * buttons by object name, then select rows, recalculate or print and read the result back. Rights,
 * the chosen printer and the global printer object live outside the dialog, so the print test sets
 * them up itself and resets the printer object at its end.
 */
#include "inventory/PruebaInventario.h"

#include "printing/ObjetoImpresora.h"
#include "screens/inventory/DialogInconsistenciasInventario.h"
#include "support/DerechosPrueba.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"
#include "ui/grid/FlexGridReport.h"

#include <QLabel>
#include <QRadioButton>

namespace
{

class PantallaInconsistencias : public PruebaInventario
{
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Code 100 is the start of ingredient code 10010001, and this name is what the group row
        // above its shortage must show.
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('100', 'VERDURAS')");
        insumo("10010001", "PAPA");
        conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-13', UInvC = 4");
        historia("10010001", "2026-03-01", "Registro Inventario", 5, "PAPA");
        historia("10010001", "2026-03-13", "Registro Inventario", 4, "PAPA");
        historia("10010001", "2026-03-13", "Faltante", -1, "PAPA");
    }
};

TEST_P(PantallaInconsistencias, OnlyADifferenceRowFillsTheKardexAndThePanels)
{
    // The data must be in place before this line: the grid is read straight after construction,
    // with no load call in between.
    DialogInconsistenciasInventario d;
    auto* difer = d.findChild<FlexGridReport*>("FlexDifer");
    auto* kardex = d.findChild<FlexGridReport*>("FlexInsumos");
    auto* rz = d.findChild<QLabel*>("LblRz");
    auto* comp = d.findChild<QLabel*>("LblComp");
    ASSERT_EQ(difer->rows(), 3) << "title, group and the shortage of the latest count day";
    EXPECT_EQ(difer->TextMatrix(1, "Nombre"), "VERDURAS");
    EXPECT_EQ(difer->TextMatrix(2, "Concepto"), "Faltante");

    const int filasKardex = kardex->rows();
    d.SeleccionarFila(1);
    EXPECT_EQ(kardex->rows(), filasKardex);
    EXPECT_FALSE(rz->isVisibleTo(&d));

    d.SeleccionarFila(2);
    EXPECT_GT(kardex->rows(), 1);
    EXPECT_EQ(rz->text(), "Pendiente La Receta");
    EXPECT_EQ(comp->text(), "No es Utilizado");

    // A traceability row changes nothing.
    d.findChild<QRadioButton*>("Opt1")->click();
    ASSERT_GE(difer->rows(), 2);
    EXPECT_EQ(difer->TextMatrix(0, "Compras"), "Compras");
    // A marker text: if selecting the traceability row refilled the panel, the "x" would be
    // overwritten.
    rz->setText("x");
    d.SeleccionarFila(1);
    EXPECT_EQ(rz->text(), "x");
}

TEST_P(PantallaInconsistencias, RecalculatingReloadsTheDifferences)
{
    DialogInconsistenciasInventario d;
    d.Recalcular();
    EXPECT_FALSE(d.recalculando());
    EXPECT_EQ(d.findChild<FlexGridReport*>("FlexDifer")->rows(), 3);
}

TEST_P(PantallaInconsistencias, PrintGivesEachListsRegisterAndItsShortagesToWhoMayConsultThem)
{
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    ImprimirFacturaEn = "Caja";
    conn().comando("UPDATE INSUMOS SET Inventario = 1");
    DialogInconsistenciasInventario d;

    d.Imprimir();
    ASSERT_EQ(fabrica.impresos().size(), 1) << "the register alone without the right";
    EXPECT_FALSE(textoImpreso(*fabrica.impresos().first().impresora).filter("PAPA").isEmpty());

    DerechosPrueba::conceder({"Consultar Inconsistencias"});
    d.Imprimir();
    const auto impresos = fabrica.impresos();
    // The factory keeps the document of the first print, so this is 1 + 2: the register again,
    // then the shortages that the granted right adds.
    ASSERT_EQ(impresos.size(), 3);
    EXPECT_FALSE(textoImpreso(*impresos.last().impresora).filter("FALTANTE").isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    ObjetoImpresora::global().reiniciar();
}

INSTANCIAR_POR_MOTOR(PantallaInconsistencias);

} // namespace
