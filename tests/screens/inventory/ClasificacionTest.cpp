/*
 * Drives three ingredient screens from one small tree of PUAB codes in which a longer code belongs
 * under its own prefix. The picker is tested first as bare level logic and then through its
 * dialog, where button clicks lead to a chosen code and name. The tree form adds a level when its
 * parent is expanded, so a node can be looked up only after the nodes above it have been opened.
 * The supplier screen is handed a search row directly and must keep it.
 */
#include "inventory/PruebaInventario.h"

#include "screens/inventory/DialogCategoriasInsumos.h"
#include "screens/inventory/FrmProveedorInsumos.h"
#include "screens/inventory/frmClasificaAB.h"
#include "ui/touch/MatrizBotones.h"

#include "ui/grid/TextSearch.h"

#include <QTabWidget>
#include <QTreeWidget>

namespace
{

// The classification tree: two groups, sub-groups, categories of four characters and below them
// the deeper levels that only the tree shows.
class Clasificacion : public PruebaInventario
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, then its prefix length and PUAB rows are replaced. Rows
        // left over from it would show up in the exact button lists and child counts below.
        PruebaInventario::SetUp();
        // With a length of 4 the walk 10, 101, 1011 ends at the third press, because a
        // four-character code is a choice and no longer a level.
        LongitudPrefijoInventario = 4;
        conn().comando("DELETE FROM PUAB");
        // Parentage lies in the code alone: 101111 sits under 10111, then 1011, 101 and 10. Adding
        // a row therefore changes the counts expected for its parent.
        const char* nodos[][2] = {{"10", "CARNES"},       {"101", "RES"},         {"1011", "LOMOS"},
                                  {"1012", "COSTILLAS"},  {"102", "CERDO"},       {"20", "BEBIDAS"},
                                  {"10111", "LOMO FINO"}, {"101111", "FILETE"},   {"101112", "PUNTA"},
                                  {"0", "SIN CLASE"}};
        for (const auto& n : nodos)
            conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES (?, ?)", {n[0], n[1]});
    }
    static QStringList botones(const NivelesCategorias& n) { return n.titulos(); }
};

TEST_P(Clasificacion, PickerWalksDownChoosesACategoryAndGoesBackUp)
{
    NivelesCategorias n;
    n.mostrarNivel("");
    EXPECT_EQ(botones(n), QStringList({"CARNES", "BEBIDAS", "Regresar"}));
    // "Regresar" comes after the entries, so its index equals their number: 2 here, but 0 on a
    // level without entries.
    EXPECT_FALSE(n.pulsar(2)); // "Regresar" on the top level stays there
    EXPECT_EQ(botones(n), QStringList({"CARNES", "BEBIDAS", "Regresar"}));
    EXPECT_FALSE(n.pulsar(0));
    EXPECT_EQ(botones(n), QStringList({"RES", "CERDO", "Regresar"}));
    EXPECT_FALSE(n.pulsar(0));
    EXPECT_EQ(botones(n), QStringList({"LOMOS", "COSTILLAS", "Regresar"}));
    EXPECT_FALSE(n.pulsar(2)); // up one level: the sub-groups of the same group
    EXPECT_EQ(botones(n), QStringList({"RES", "CERDO", "Regresar"}));
    EXPECT_FALSE(n.pulsar(2));
    EXPECT_EQ(botones(n), QStringList({"CARNES", "BEBIDAS", "Regresar"}));
    n.pulsar(0);
    n.pulsar(0);
    // From the top the presses are CARNES, RES and COSTILLAS. Only the last returns true, since it
    // picks a category; moving between levels returns false.
    EXPECT_TRUE(n.pulsar(1));
    EXPECT_EQ(n.codigo(), "1012");
    EXPECT_EQ(n.nombre(), "COSTILLAS");
    // A level with nothing named below shows only "Regresar".
    n.mostrarNivel("20");
    EXPECT_EQ(botones(n), QStringList({"Regresar"}));
}

TEST_P(Clasificacion, PickerDialogReturnsTheChoiceAndNothingWhenClosed)
{
    DialogCategoriasInsumos dlg;
    dlg.show();
    auto* matriz = dlg.findChild<MatrizBotones*>("MatrizBotones1");
    ASSERT_NE(matriz, nullptr);
    EXPECT_EQ(matriz->NumeroElementos(), 3);
    EXPECT_EQ(matriz->Caption(2), "Regresar");
    // The three first buttons are CARNES, RES and LOMOS. The third click picks 1011 and closes the
    // dialog as accepted, with no separate confirmation.
    for (int i : {0, 0, 0}) {
        int indice = i;
        emit matriz->Click(indice);
    }
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.codigo, "1011");
    EXPECT_EQ(dlg.nombre, "LOMOS");

    // Shown again it starts at the top with nothing chosen; the close box leaves it so.
    dlg.show();
    // Showing the dialog clears the previous choice, so a caller has to read codigo and nombre
    // before showing it again.
    EXPECT_TRUE(dlg.codigo.isEmpty());
    EXPECT_EQ(matriz->Caption(0), "CARNES");
    dlg.reject();
    EXPECT_TRUE(dlg.codigo.isEmpty());
}

TEST_P(Clasificacion, TreeAddsEachLevelOnceWithItsLabel)
{
    frmClasificaAB f;
    QTreeWidgetItem* raiz = f.nodo("raiz");
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->text(0), "Alimentos Y Bebidas");
    // Expanding twice checks that the second time adds nothing; otherwise the three children would
    // be doubled.
    raiz->setExpanded(true);
    raiz->setExpanded(false);
    raiz->setExpanded(true);
    ASSERT_EQ(raiz->childCount(), 3); // the label and the two groups; "0" is no group
    EXPECT_EQ(raiz->child(0)->text(0), "Grupo");
    EXPECT_EQ(raiz->child(1)->text(0), "10  CARNES");
    // A group that was never expanded already holds one child, the label of the level below. That
    // label lets the user open it, and it must not be counted as a code.
    EXPECT_EQ(raiz->child(1)->child(0)->text(0), "SubGrupo");

    // The order matters: each expansion adds the node that the next lookup needs.
    for (const char* clave : {"10  CARNES", "101  RES", "1011  LOMOS", "10111  LOMO FINO"})
        f.nodo(clave)->setExpanded(true);
    QTreeWidgetItem* cinco = f.nodo("10111  LOMO FINO");
    ASSERT_EQ(cinco->childCount(), 3);
    EXPECT_EQ(cinco->child(1)->text(0), "101111  FILETE");
    EXPECT_EQ(cinco->child(1)->child(0)->text(0), "Sub Linea");
    QTreeWidgetItem* seis = f.nodo("101111  FILETE");
    seis->setExpanded(true);
    EXPECT_EQ(seis->childCount(), 1); // only its label

    // A level that cannot be read is told, and the tree stays as it was.
    conn().comando("DROP TABLE PUAB");
    // BEBIDAS has not been opened yet, so expanding it has to read the dropped table. The one
    // child left is its label.
    f.nodo("20  BEBIDAS")->setExpanded(true);
    EXPECT_EQ(f.nodo("20  BEBIDAS")->childCount(), 1);
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

TEST_P(Clasificacion, MarksSpreadDownAndClimbUp)
{
    frmClasificaAB f;
    for (const char* clave : {"raiz", "10  CARNES", "101  RES", "1011  LOMOS", "10111  LOMO FINO"})
        f.nodo(clave)->setExpanded(true);
    QTreeWidgetItem* filete = f.nodo("101111  FILETE");
    filete->setCheckState(0, Qt::Checked);
    // One marked leaf is enough to check every ancestor fully, not partially, even though PUNTA
    // and COSTILLAS beside the path stay unmarked.
    for (const char* clave : {"10111  LOMO FINO", "1011  LOMOS", "101  RES", "10  CARNES", "raiz"})
        EXPECT_EQ(f.nodo(clave)->checkState(0), Qt::Checked) << clave;
    EXPECT_EQ(filete->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(f.nodo("101112  PUNTA")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(f.nodo("1012  COSTILLAS")->checkState(0), Qt::Unchecked);

    // FILETE was the only mark, so clearing it leaves no marked code under any ancestor and the
    // whole path is cleared.
    filete->setCheckState(0, Qt::Unchecked);
    for (const char* clave : {"10111  LOMO FINO", "1011  LOMOS", "101  RES", "10  CARNES", "raiz"})
        EXPECT_EQ(f.nodo(clave)->checkState(0), Qt::Unchecked) << clave;

    // The root's mark reaches every node shown so far.
    f.nodo("raiz")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(f.nodo("101112  PUNTA")->checkState(0), Qt::Checked);
    EXPECT_EQ(f.nodo("20  BEBIDAS")->checkState(0), Qt::Checked);
}

TEST_P(Clasificacion, SupplierScreenKeepsTheIngredientChosenInItsSearch)
{
    insumo("10110001", "LOMO");
    FrmProveedorInsumos f;
    auto* pestanas = f.findChild<QTabWidget*>("tabBusqueda");
    ASSERT_NE(pestanas, nullptr);
    EXPECT_EQ(pestanas->tabText(0), "Busqueda por Inusmo");
    EXPECT_EQ(pestanas->tabText(1), "Busqueda por Producto");
    auto* busqueda = f.findChild<TextSearch*>("txtInsumo");
    ASSERT_NE(busqueda, nullptr);
    QStringList fila{"10110001", "LOMO", "False", "GRAMOS", "Materia Prima", ""};
    // Emitting the signal takes the place of picking a row in the search. The second text becomes
    // the name and the fourth the unit.
    emit busqueda->SelectOption(fila);
    EXPECT_EQ(f.insumoSeleccionado().nombre, "LOMO");
    EXPECT_EQ(f.insumoSeleccionado().medida, "GRAMOS");
}

// TEST_P cases need an instantiation to receive their parameter, so a new fixture in this style
// needs its own line like this.
INSTANCIAR_POR_MOTOR(Clasificacion);

} // namespace
