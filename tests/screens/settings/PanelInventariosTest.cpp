/*
 * Runs the inventory tab of the settings panel on three levels: the loaded model and its
 * TemaInventarios, the static TemaInventarios::asignar, and the whole dialog with its ingredient
 * grid. Each test first writes settings rows or ingredients, then loads the model or opens the
 * dialog, makes a change and reads the database back. The settings must be in place before
 * cargado() or the dialog's constructor, since the checks rely on what was loaded from them.
 */
#include "screens/settings/DialogConfiguracion.h"
#include "screens/settings/VistaInventarios.h"
#include "settings/PruebaPanel.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"

#include <QComboBox>

namespace
{

class PanelInventarios : public PruebaPanel
{
protected:
    // Starts the ingredient on list 9, a number no test assigns, so a stored 0 shows a real write
    // and a remaining 9 shows the row was left alone.
    void insumo(const QString& codigo, const QString& nombre)
    {
        conn().comando("INSERT INTO INSUMOS (codigo, nombre, Inventario) VALUES (?, ?, 9)", {codigo, nombre});
    }
    int inventarioDe(const QString& codigo)
    {
        return conn().Query("SELECT Inventario FROM INSUMOS WHERE codigo = ?", {codigo}).Fields(0).toInt();
    }
    void listas(int cuantas)
    {
        // Clears the lists of the previous call: when the cases go from 7 lists to 0, the seven
        // old rows would otherwise still be offered.
        conn().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'");
        for (int n = 1; n <= cuantas; ++n)
            fila(QString("Inventario%1").arg(n), QString("LISTA %1").arg(n));
    }

    MessageRecorder mensajes;
};

TEST_P(PanelInventarios, ListNamesStayUnderTheirNumber)
{
    fila("Inventario2", "BAR");
    fila("Inventario5", "cocina");
    ModeloConfiguracion& m = cargado();
    TemaInventarios& t = m.inventarios();
    EXPECT_EQ(t.lista(1), "");
    EXPECT_EQ(t.lista(2), "BAR");
    EXPECT_EQ(t.lista(5), "cocina");
    t.setLista(7, "licores");
    // An empty name removes the row: of lists 2, 5 and 7 only 2 and 7 are left, hence the count of
    // 2 below.
    t.setLista(5, "");
    m.aplicar();
    EXPECT_EQ(valor("Inventario2"), "BAR");
    EXPECT_EQ(valor("Inventario7"), "LICORES");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'"), 2);
}

TEST_P(PanelInventarios, TheChooserStoresTheListNumber)
{
    struct Caso {
        int listas;
        int eleccion; // position in the chooser, from 0
        int guardado;
    };
    // "Ninguno" comes last and stores 0, so with 3 lists position 0 stores 1 and position 3 stores
    // 0. With no lists there are still two choices, and both store 0.
    const Caso casos[] = {{3, 3, 0}, {3, 0, 1}, {7, 6, 7}, {7, 7, 0}, {0, 0, 0}, {0, 1, 0}};
    insumo("00010001", "Limon");
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.listas << " listas, opción " << c.eleccion);
        listas(c.listas);
        const auto opciones = cargado().inventarios().opcionesInventario();
        // Has to be an ASSERT, because at() below needs the position to exist.
        ASSERT_EQ(opciones.size(), std::max(c.listas, 1) + 1);
        EXPECT_EQ(opciones.last().first, "Ninguno");
        EXPECT_TRUE(TemaInventarios::asignar("00010001", opciones.at(c.eleccion).second));
        EXPECT_EQ(inventarioDe("00010001"), c.guardado);
    }
}

TEST_P(PanelInventarios, OnlyItemIngredientsAreListedAndAChoiceOutlivesExit)
{
    listas(2);
    // Only codes of eight characters, counted without surrounding blanks, reach the grid: the
    // seven and nine character codes stay out, leaving the title row and three ingredients sorted
    // by name.
    insumo("0001002", "Siete");
    insumo("000100003", "Nueve");
    insumo("00010002", "Tomate");
    insumo("00010001", "Aguacate");
    insumo(" 00010003 ", "Ocho con blancos");
    auto* panel = new DialogConfiguracion;
    panel->findChild<VistaInventarios*>()->mostrarInsumos();
    auto* rejilla = panel->findChild<FlexGrid*>("FlexInsumos");
    ASSERT_EQ(rejilla->Rows(), 4);
    EXPECT_EQ(rejilla->TextMatrix(1, 0), "Aguacate");
    EXPECT_EQ(rejilla->TextMatrix(2, 0), "Ocho con blancos");
    // Tomate still holds 9, and with two lists that number has no name to show.
    EXPECT_EQ(rejilla->TextMatrix(3, 1), "Ninguno");
    panel->findChild<VistaInventarios*>()->pulsarInsumo(3);
    panel->findChild<VistaInventarios*>()->elegir(1);
    EXPECT_EQ(rejilla->TextMatrix(3, 1), "LISTA 2");
    delete panel; // Exit
    EXPECT_EQ(inventarioDe("00010002"), 2);
    EXPECT_EQ(inventarioDe("0001002"), 9);
}

TEST_P(PanelInventarios, DigitsAndSwitches)
{
    // Text that is no number and an empty value give way to the defaults 1 and 4, while a valid 2
    // is kept; applying then stores the defaults.
    fila("Digitos Grupo Inv", "x");
    fila("Digitos Codigo Inv", "");
    fila("Digitos Categoria Inv", "2");
    fila("No Comanda Inventario Negativo", "1");
    ModeloConfiguracion& m = cargado();
    EXPECT_EQ(m.inventarios().texto("txtDigitosGrupoInv"), "1");
    EXPECT_EQ(m.inventarios().texto("txtDigitosCodigoInv"), "4");
    EXPECT_EQ(m.inventarios().texto("txtDigitosCategoriaInv"), "2");
    EXPECT_TRUE(m.inventarios().casilla("chkNoComandaInventarioNegativo"));
    m.aplicar();
    EXPECT_EQ(valor("Digitos Grupo Inv"), "1");
    EXPECT_EQ(valor("Digitos Codigo Inv"), "4");
    EXPECT_EQ(valor("No Comanda Inventario Negativo"), "1");
    EXPECT_EQ(valor("Registro Completo Inventario"), "0");
}

} // namespace

INSTANCIAR_POR_MOTOR(PanelInventarios);
