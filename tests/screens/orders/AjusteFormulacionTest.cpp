/*
 * Checks how changed material quantities are kept for one order line, first through
 * AjusteFormulacion::guardar and then through the dialog where they are typed. Both paths are
 * judged by the same two traces: the rows in Acompanamientos for the line, and the ESTADOSERVER
 * mark of the line, which saving must empty. The fixture seeds three materials and one pending
 * line of product 101, and each test builds on that line's id.
 */
#include "orders/PruebaPedidos.h"

#include "inventory/panel/AjusteFormulacion.h"
#include "orders/DAO_Comandas.h"
#include "screens/inventory/dlgModificarFormulacion.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QTest>

namespace
{

class AjusteFormulacionPrueba : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        // A global, so TearDown puts it back to 0 for the tests that follow. With 0 the same
        // product has no materials to offer, as the end of the dialog test shows.
        ModoFuncionamiento = 3;
        for (const auto& [codigo, nombre] : {std::pair{"10010001", "TINTE"}, {"10010002", "SHAMPOO"},
                                             {"10010003", "CREMA"}})
            conn().comando("INSERT INTO INSUMOS (codigo, nombre, tipo, cantidad, Categoria, medida, Padre, "
                           "CostoEstimado) VALUES (?, ?, 'PEPS', 1, 'Materia Prima', 'GRAMOS', ?, 100)",
                           {codigo, nombre, codigo});
        idLinea = linea("5", "CORTE", 1, 20000, 0, "Pendiente", "101");
        // Set by hand so that an empty mark after saving can only come from the save.
        conn().comando("UPDATE Comandas SET ESTADOSERVER = 'X' WHERE IdComanda = ?", {idLinea});
    }
    void TearDown() override
    {
        ModoFuncionamiento = 0;
        PruebaPedidos::TearDown();
    }
    QString marca() { return valor("SELECT ESTADOSERVER FROM Comandas WHERE IdComanda = ?", {idLinea}).toString(); }
    int idLinea = 0;
};

TEST_P(AjusteFormulacionPrueba, OnlyQuantitiesOtherThanZeroAreStoredAndTheMarkIsCleared)
{
    const QList<AjusteFormulacion::Material> materiales = AjusteFormulacion::materiales("101");
    ASSERT_EQ(materiales.size(), 3);
    const QString id = QString::number(idLinea);
    // The decimal comma is understood: "1,5" is stored as 1.5. The "0" and the empty text leave no
    // row, so three entries give one.
    EXPECT_TRUE(AjusteFormulacion::guardar(id, "101", {{"10010001", "0"}, {"10010002", "1,5"}, {"10010003", ""}})
                    .isEmpty());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos WHERE IDCOMANDA = ?", {idLinea}), 1);
    EXPECT_DOUBLE_EQ(valor("SELECT CANTIDAD FROM Acompanamientos WHERE IDCOMANDA = ?", {idLinea}).toDouble(), 1.5);
    EXPECT_TRUE(marca().isEmpty());

    // Every quantity 0: nothing recorded, the mark still cleared.
    conn().comando("UPDATE Comandas SET ESTADOSERVER = 'X' WHERE IdComanda = ?", {idLinea});
    EXPECT_TRUE(AjusteFormulacion::guardar(id, "101", {{"10010001", "0"}}).isEmpty());
    // Still 1, the row of the first save: a save of zeros adds nothing and does not remove what
    // was there.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos WHERE IDCOMANDA = ?", {idLinea}), 1);
    EXPECT_TRUE(marca().isEmpty());
}

TEST_P(AjusteFormulacionPrueba, TheDialogSavesWhatWasTypedAndAProductWithoutLinesCloses)
{
    dlgModificarFormulacion d;
    d.CodigoProducto = "101";
    d.idcomanda = QString::number(idLinea);
    ASSERT_TRUE(d.cargar());
    auto* grid = d.findChild<FlexGridReport*>("msgFormulacion");
    // The title row plus the three materials.
    ASSERT_EQ(grid->RowsAux(), 4);
    grid->setTextMatrix(2, QStringLiteral("Cantidad"), "2");
    // Queued before the click because the dialog asks for confirmation while it handles it. The
    // question is message 0, hence value(1) for the result.
    mensajes.respuestas << true;
    emit d.findChild<BtnGeneral*>("cmdGrabar")->Click();
    EXPECT_EQ(mensajes.textos().value(1), "Datos almacenados correctamente");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos WHERE IDCOMANDA = ?", {idLinea}), 1);
    EXPECT_TRUE(marca().isEmpty());

    ModoFuncionamiento = 0; // outside salon mode the product's own side-dish lines, here none
    dlgModificarFormulacion vacio;
    vacio.CodigoProducto = "101";
    EXPECT_FALSE(vacio.cargar());
    EXPECT_EQ(mensajes.textos().last(), "El producto no registra modificaciones para la formulacion");
}

INSTANCIAR_POR_MOTOR(AjusteFormulacionPrueba);

} // namespace
