#include "users/PruebaInicio.h"

#include "inventory/panel/documentos/EnlacesRemision.h"
#include "screens/users/Frmmesero.h"
#include "support/Capturas.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

// The administrator sends a remission of one ingredient to a branch, as a person does: the
// "Remisiones" option, the party picked, the ingredient found and its quantity typed, "Guardar" and
// "No" to the print question. A picture is written for a person to look at.
namespace
{

class RecorridoRemision : public PruebaInicio
{
protected:
    void TearDown() override
    {
        EnlacesRemision::vincularTercero({});
        PruebaInicio::TearDown();
    }
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(RecorridoRemision, AdministratorSendsOneIngredient)
{
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, tipo, cantidad, Categoria, medida, Inventario, Padre) "
                   "VALUES ('10010001', 'ARROZ', 'PEPS', 1, 'Materia Prima', 'KILO', 1, '10010001')");
    const int sede = conn()
                         .Query("INSERT INTO TERCEROS (IdDocumento, nombre, idCliente, proveedor) VALUES ('900555', "
                                "'SEDE NORTE', 'C7', 1) RETURNING idTercero")
                         .Fields(0)
                         .toInt();
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    // The picker of the parties subsystem is bound by the program; here it answers the branch.
    EnlacesRemision::vincularTercero([&](QWidget*) { return sede; });
    f.EntrarOpcion("Remisiones");
    QWidget* d = f.pantallaAbierta("DialogRemision");
    ASSERT_NE(d, nullptr);
    d->findChild<QPushButton*>("Option1_0")->click();
    d->findChild<QPushButton*>("BtnCliente")->click();
    auto* grid = d->findChild<FlexGrid*>("TablaRemisiones");
    grid->setRow(1);
    grid->setCol(1);
    emit grid->Click();
    auto* nombre = d->findChild<TextSearch*>("TextNombre");
    nombre->setIntervaloFiltro(1);
    auto* linea = nombre->findChild<QLineEdit*>();
    QTest::keyClicks(linea, "arr");
    QTRY_VERIFY_WITH_TIMEOUT(nombre->NumeroResultados() > 0, 3000);
    QTest::keyClick(linea, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(grid->TextMatrix(1, 1), "ARROZ");
    auto* cantidad = d->findChild<QLineEdit*>("TextCantidad");
    // A refused quantity is told and leaves the box open for the correction.
    QTest::keyClicks(cantidad, "-5");
    QTest::keyClick(cantidad, Qt::Key_Return);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().texto, "El valor no puede ser negativo");
    EXPECT_TRUE(cantidad->isVisible());
    cantidad->clear();
    QTest::keyClicks(cantidad, "3");
    QTest::keyClick(cantidad, Qt::Key_Return);
    capturas.guardar(d, "remision_antes_de_guardar");

    QTest::mouseClick(d->findChild<BtnGeneral*>("BtnRegistrar")->findChild<QAbstractButton*>("cmdGeneral"),
                      Qt::LeftButton);
    EXPECT_EQ(mensajes.mensajes.last().texto, "Registro correccto. Desea imprimir la remision");
    EXPECT_EQ(conn()
                  .Query("SELECT COUNT(*) FROM MOVINVHOY WHERE Concepto = 'Remision' AND Codigo = '10010001' AND "
                         "Cantidad = 3 AND IdTercero = '900555'")
                  .Fields(0)
                  .toInt(),
              1);
    capturas.guardar(d, "remision_guardada");
}

INSTANCIAR_POR_MOTOR(RecorridoRemision);

} // namespace
