/*
 * Checks the day's production at two levels: the functions that save and read its rows, and the
 * dialog that collects them. The first test hands ready-made rows to ProduccionDia::guardar and
 * reads them back through abiertas and plain SQL. The other two play the user by emitting widget
 * signals in the order the dialog expects: a grid click, an item picked in the search box, a
 * quantity typed, then the save. Each test seeds its own items first and ends by looking at
 * PRODUCCION.
 */
#include "inventory/PruebaInventario.h"

#include "inventory/panel/ProduccionDia.h"
#include "screens/inventory/DialogProduccion.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace
{

using Produccion = PruebaInventario;

// Unit and unit cost are the same for each row, so a saved Costo is simply the quantity times
// 1000.
ProduccionDia::Fila fila(const QString& codigo, const QString& nombre, const QString& cantidad)
{
    return {codigo, nombre, cantidad, "UNIDAD", 1000};
}

TEST_P(Produccion, RowsWithACodeBecomeOpenEntriesAllOrNone)
{
    insumo("20010001", "SALSA", "", 1, 1, "Producto en Proceso", "UNIDAD");
    insumo("20010002", "MASA", "", 1, 1, "Producto en Proceso", "UNIDAD");
    const auto abiertas = [this] { return filas("SELECT COUNT(*) FROM PRODUCCION WHERE Estado = 'Abierto'"); };

    // Nothing open yet: one row of quantity "0".
    const QList<ProduccionDia::Fila> vacia = ProduccionDia::abiertas();
    // Fatal on purpose: the next lines index the first element, which must exist.
    ASSERT_EQ(vacia.size(), 1);
    EXPECT_EQ(vacia[0].cantidad, "0");
    EXPECT_TRUE(vacia[0].nombre.isEmpty());

    // A row with a code and no sound quantity refuses the whole save.
    const std::pair<const char*, QString> malas[] = {
        {"", "Escriba la cantidad producida de MASA"},
        {"abc", "Cantidad producida de MASA: \"abc\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50"},
        {"-2", "Cantidad producida de MASA: El valor no puede ser negativo"},
        {"1000000000000000", "Cantidad producida de MASA: El valor supera el máximo permitido (10.000.000.000)"},
    };
    for (const auto& [mala, mensaje] : malas) {
        // The sound SALSA row goes first, so a save that wrote row by row before checking would
        // leave it behind and be caught by the count after the loop.
        const ProduccionDia::Resultado r =
            ProduccionDia::guardar({fila("20010001", "SALSA", "5"), fila("20010002", "MASA", mala)});
        EXPECT_FALSE(r.hecho);
        EXPECT_EQ(r.mensaje, mensaje);
    }
    EXPECT_EQ(abiertas(), 0);

    // The third row has a quantity but no code: it is skipped without refusing the save, so two
    // rows are stored out of three.
    const ProduccionDia::Resultado r = ProduccionDia::guardar(
        {fila("20010001", "SALSA", "5"), fila("20010002", "MASA", "2,5"), fila("", "", "9")});
    EXPECT_TRUE(r.hecho);
    EXPECT_EQ(r.mensaje, "Registro completo");
    const QList<ProduccionDia::Fila> hoy = ProduccionDia::abiertas();
    ASSERT_EQ(hoy.size(), 2);
    EXPECT_EQ(hoy[0].nombre, "SALSA");
    EXPECT_EQ(hoy[0].cantidad, "5");
    EXPECT_EQ(hoy[1].cantidad, "2,5");
    // Quantity 5 at a unit cost of 1000.
    EXPECT_DOUBLE_EQ(numero("SELECT Costo FROM PRODUCCION WHERE IdProducto = '20010001'"), 5000);

    // A failing second row leaves nothing of the save, so saving again cannot double the first.
    fallarInsercion("PRODUCCION", "Nombre", "MASA");
    EXPECT_FALSE(ProduccionDia::guardar({fila("20010001", "SALSA", "5"), fila("20010002", "MASA", "2")}).hecho);
    // These are the two rows of the earlier save; a SALSA row kept from the failed one would make
    // three.
    EXPECT_EQ(abiertas(), 2);
}

TEST_P(Produccion, TheDialogEntersRowsInTheGridAndClosesOnSave)
{
    insumo("20010001", "SALSA", "", 1, 1, "Producto en Proceso", "UNIDAD");
    DialogProduccion d;
    d.show();
    auto* rejilla = d.findChild<FlexGrid*>("MSFlexGrid");
    auto* cantidad = d.findChild<QLineEdit*>("TextCantidad");
    ASSERT_EQ(rejilla->Rows(), 2);

    // Click carries no position, so the row must be set before the signal is emitted.
    rejilla->setRow(1);
    emit rejilla->Click();
    EXPECT_TRUE(d.findChild<TextSearch*>("TextNombreInsumo")->isVisible());
    QStringList elegida{"20010001", "SALSA", "UNIDAD", "1000"};
    emit d.findChild<TextSearch*>("TextNombreInsumo")->SelectOption(elegida);
    ASSERT_TRUE(cantidad->isVisible());
    QTest::keyClicks(cantidad, "2.5x");
    EXPECT_EQ(cantidad->text(), "2.5"); // letters do not enter; the point stays as typed
    QTest::keyClick(cantidad, Qt::Key_Return);
    // Enter moves the quantity from the box to the grid, rewritten with a decimal comma, and adds
    // an empty row: header, SALSA and the new one.
    EXPECT_EQ(rejilla->TextMatrix(1, 2), "2,5");
    EXPECT_EQ(rejilla->Rows(), 3);
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // One engine is enough for the picture; the others would overwrite the same file.
    if (!carpeta.isEmpty() && GetParam() == "sqlite") {
        QDir().mkpath(carpeta);
        d.resize(1024, 700);
        // Lets the resize be laid out and painted before the grab.
        QTest::qWait(50);
        EXPECT_TRUE(d.grab().save(QDir(carpeta).filePath("produccion_registro.png")));
    }

    emit d.findChild<BtnGeneral*>("ButtonGrabar")->Click();
    EXPECT_EQ(mensajes.textos().value(0), "Registro completo");
    EXPECT_FALSE(d.isVisible());
    // The grid held a second, empty row when it was saved; it leaves no record.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCCION WHERE Estado = 'Abierto'"), 1);
}

// Without a keyboard there is no Enter: the quantity typed in its box and saved is the row's.
TEST_P(Produccion, TheSaveTakesTheQuantityTypedAndNotEntered)
{
    insumo("20010001", "SALSA", "", 1, 1, "Producto en Proceso", "UNIDAD");
    DialogProduccion d;
    d.show();
    auto* rejilla = d.findChild<FlexGrid*>("MSFlexGrid");
    rejilla->setRow(1);
    emit rejilla->Click();
    QStringList elegida{"20010001", "SALSA", "UNIDAD", "1000"};
    emit d.findChild<TextSearch*>("TextNombreInsumo")->SelectOption(elegida);
    // No Return follows, so the 7 is still only in the box when the save is pressed.
    QTest::keyClicks(d.findChild<QLineEdit*>("TextCantidad"), "7");

    emit d.findChild<BtnGeneral*>("ButtonGrabar")->Click();
    EXPECT_EQ(mensajes.textos().value(0), "Registro completo");
    EXPECT_DOUBLE_EQ(numero("SELECT Cantidad FROM PRODUCCION WHERE IdProducto = '20010001'"), 7);
}

// The TEST_P bodies run only through this instantiation, which gives GetParam() its engine name.
INSTANCIAR_POR_MOTOR(Produccion);

} // namespace
