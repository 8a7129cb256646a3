/*
 * Checks how products are blocked one by one, how categories are blocked during hours of the day,
 * and how preference notes are kept. Marks made in the grids stay in memory until another category
 * is chosen or the changes are accepted, so the tests compare the grid with the database at each
 * stage. Flags live in PRODUCTOS, hour windows in XX0100 rows whose name starts with BLQ, and
 * notes in PREFERENCIASX. Clicks and choices are made by emitting the widgets' signals after
 * setting the cell or index that the handlers read.
 */
#include "catalogue/PruebaCatalogo.h"

#include "app/FuentesPrograma.h"
#include "app/PantallasMenu.h"

#include "screens/catalogue/dlgPreferencias.h"
#include "screens/catalogue/frmBloquearProductos.h"
#include "screens/users/TablaOpciones.h"
#include "settings/DAO_XX0100.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FuentesListas.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// The seed is chosen for its traps: a sentinel row that must stay hidden, and two products called
// "AGUA" that only their codes tell apart.
class BloqueoProductos : public PruebaCatalogo
{
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        NombreEstablecimiento = "LA FONDA";
        producto("0", "*", 0, "");
        producto("1", "COLA", 10, "BEBIDAS");
        producto("2", "AGUA", 10, "BEBIDAS");
        producto("3", "FLAN", 10, "POSTRES");
        producto("4", "AGUA", 10, "POSTRES"); // same name, another category
        // Fills the shared list sources, which TearDown sets back to empty ones so they do not
        // reach the next test.
        FuentesPrograma::instalar();
    }
    void TearDown() override
    {
        fuentesListas() = FuentesListas{};
        PruebaCatalogo::TearDown();
    }

    // One string for the whole table, such as "0=0 1=1 2=1", in code order. Comparing all of it
    // also catches a flag changed on a product that should be untouched.
    QString flags()
    {
        QString r;
        for (Recordset rs = conn().Query("SELECT CodigoAB, Bloquear FROM PRODUCTOS ORDER BY CodigoAB"); !rs.Eof();
             rs.MoveNext())
            r += rs.texto("CodigoAB") + "=" + QString::number(rs.Fields("Bloquear").toInt()) + " ";
        return r.trimmed();
    }
    // Each window reads as name, equals sign and hours, for example "BLQ BEBIDAS=22**02", so one
    // comparison shows both missing and leftover rows.
    QStringList ventanas()
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT NOMBRE, DESCRIPCION FROM XX0100 WHERE NOMBRE LIKE 'BLQ%' "
                                         "ORDER BY NOMBRE");
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("NOMBRE") + "=" + rs.texto("DESCRIPCION");
        return r;
    }
    // The signal carries no position, so row and column have to be set before it is emitted.
    static void tocar(FlexGrid* grid, int fila, int col)
    {
        grid->setRow(fila);
        grid->setCol(col);
        emit grid->Click();
    }
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // it is emitted by hand. The assertion leaves only this helper, and the calling test goes on.
    static void elegir(QComboBox* combo, const QString& texto)
    {
        const int i = combo->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
};

TEST_P(BloqueoProductos, FlagsAreSavedByCodeWhenAnotherCategoryIsChosenAndDroppedOnClose)
{
    frmBloquearProductos pantalla;
    auto* productos = pantalla.findChild<FlexGrid*>("TablaBloqueoProductos");
    auto* categoria = pantalla.findChild<QComboBox*>("cboBloqueo");
    auto* todo = pantalla.findChild<QPushButton*>("cmdTodo");
    ASSERT_TRUE(productos && categoria && todo);

    // Every product but the sentinel, by category and name; the combo offers "TODAS" last.
    EXPECT_EQ(productos->Rows(), 5);
    EXPECT_EQ(productos->TextMatrix(1, 1), "AGUA");
    EXPECT_EQ(productos->TextMatrix(1, 3), "2");
    EXPECT_EQ(categoria->currentText(), "Seleccione la categoria");
    EXPECT_EQ(categoria->itemText(categoria->count() - 1), "TODAS");

    elegir(categoria, "BEBIDAS");
    ASSERT_EQ(productos->Rows(), 3);
    // Marks only the rows on show, the two of BEBIDAS.
    todo->click();
    EXPECT_EQ(todo->text(), "Desbloquear Todo");
    EXPECT_EQ(productos->TextMatrix(1, 2), frmBloquearProductos::marcaBloqueado());
    EXPECT_EQ(productos->fondoCelda(1, 0), QColor(224, 224, 224));
    EXPECT_EQ(flags(), "0=0 1=0 2=0 3=0 4=0"); // nothing saved yet

    // Changing category is what writes the marks: codes 1 and 2 become 1, while code 4, also named
    // "AGUA", stays at 0 because saving goes by code.
    elegir(categoria, "POSTRES");
    EXPECT_EQ(flags(), "0=0 1=1 2=1 3=0 4=0"); // the other "AGUA" is untouched
    EXPECT_EQ(productos->TextMatrix(1, 1), "AGUA");
    EXPECT_EQ(productos->TextMatrix(1, 2), frmBloquearProductos::marcaDisponible());
    EXPECT_EQ(todo->text(), "Desbloquear Todo");

    tocar(productos, 2, 0); // FLAN
    EXPECT_EQ(productos->TextMatrix(2, 2), frmBloquearProductos::marcaBloqueado());
    // Two clicks cancel out, and any column of the row toggles it. The row ends in green, the
    // colour of a product on sale, where a blocked one is grey.
    tocar(productos, 1, 1); // AGUA twice: back on sale, painted green
    tocar(productos, 1, 1);
    EXPECT_EQ(productos->TextMatrix(1, 2), frmBloquearProductos::marcaDisponible());
    EXPECT_EQ(productos->fondoCelda(1, 0), QColor(192, 255, 192));
    // FLAN is still marked at this point. Closing drops that mark, so 3 stays at 0, while the
    // flags saved by the change of category remain.
    pantalla.findChild<BtnGeneral*>("cmdCerrar")->Click();
    EXPECT_EQ(flags(), "0=0 1=1 2=1 3=0 4=0");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(BloqueoProductos, AcceptStoresTheWindowsAndReloads)
{
    // The row's name is BLQ plus the category, and its value holds the first and last hour with
    // two asterisks between them.
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('BLQ POSTRES', '10**12')");
    frmBloquearProductos pantalla;
    auto* categorias = pantalla.findChild<FlexGrid*>("msgBloqueoCategorias");
    auto* horas = pantalla.findChild<QComboBox*>("cboHoraBloqueo");
    ASSERT_TRUE(categorias && horas);
    // A header and two categories: the sentinel's empty category gets no row.
    ASSERT_EQ(categorias->Rows(), 3);
    EXPECT_EQ(categorias->TextMatrix(2, 1), "10");
    EXPECT_EQ(categorias->TextMatrix(2, 3), "X");
    EXPECT_EQ(categorias->fondoCelda(2, 0), QColor(0, 255, 0));

    // Column 1 opens the hour list for the start and column 2 for the end; choosing an hour fills
    // the cell and hides the list again.
    tocar(categorias, 1, 1);
    EXPECT_FALSE(horas->isHidden());
    elegir(horas, "22");
    tocar(categorias, 1, 2);
    elegir(horas, "02");
    EXPECT_TRUE(horas->isHidden());
    EXPECT_EQ(categorias->TextMatrix(1, 3), "X");
    // "00" to "00" is no window.
    tocar(categorias, 2, 1);
    // POSTRES had 10 to 12. Setting both ends to "00" takes away its mark and its green, and on
    // accepting also its stored row.
    elegir(horas, "00");
    tocar(categorias, 2, 2);
    elegir(horas, "00");
    EXPECT_EQ(categorias->TextMatrix(2, 3), "");
    EXPECT_EQ(categorias->fondoCelda(2, 0), QColor(255, 255, 255));
    tocar(categorias, 0, 1); // the header opens nothing
    EXPECT_TRUE(horas->isHidden());

    // With all categories listed, row 4 is FLAN, code 3, so accepting must save a product mark
    // together with the windows.
    tocar(pantalla.findChild<FlexGrid*>("TablaBloqueoProductos"), 4, 0); // FLAN
    pantalla.findChild<BtnGeneral*>("cmdAceptar")->Click();
    EXPECT_EQ(ventanas(), QStringList{"BLQ BEBIDAS=22**02"});
    EXPECT_EQ(flags(), "0=0 1=0 2=0 3=1 4=0");
    const QList<BloqueoCategoria> leidas = DAO_XX0100().getBloqueoCategorias();
    ASSERT_EQ(leidas.size(), 1);
    EXPECT_EQ(leidas[0].HoraInicial, "22");
    // The table keeps "02", but the reader gives 26: a window from 22 to 02 crosses midnight, and
    // 2 + 24 keeps the end greater than the start.
    EXPECT_EQ(leidas[0].HoraFinal, "26");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Proceso completo");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "LA FONDA");
    // Reloaded: every product again, the combo back to its prompt.
    EXPECT_EQ(pantalla.findChild<FlexGrid*>("TablaBloqueoProductos")->Rows(), 5);
    EXPECT_EQ(pantalla.findChild<QComboBox*>("cboBloqueo")->currentText(), "Seleccione la categoria");
}

TEST_P(BloqueoProductos, AFailedAcceptLeavesFlagsAndWindowsAsTheyWere)
{
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('BLQ POSTRES', '10**12')");
    // Makes the insert of this one window fail, so the accept breaks off with both flags and
    // windows waiting to be saved.
    fallarInsercion("XX0100", "NOMBRE", "BLQ BEBIDAS");
    BloqueoProductosModelo modelo;
    modelo.cargarProductos("TODAS");
    modelo.cargarCategorias();
    modelo.marcarTodos(true);
    // The model counts categories from 0 without a header, so index 0 is row 1 of the grid.
    modelo.setHora(0, true, "20"); // BEBIDAS
    EXPECT_FALSE(modelo.aceptar());
    // All products were marked, yet no flag is stored: flags and windows are saved together or not
    // at all. The old POSTRES window must survive as well.
    EXPECT_EQ(flags(), "0=0 1=0 2=0 3=0 4=0");
    EXPECT_EQ(ventanas(), QStringList{"BLQ POSTRES=10**12"});
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("No se guardaron los bloqueos"));
    EXPECT_TRUE(modelo.productos()[0].bloqueado); // the marks stay on show
}

// Through the menu's dispatcher as the program opens it; with BRIVANTA_CAPTURAS naming a folder, a
// picture of each tab and of the notes dialog is kept there to be looked at.
TEST_P(BloqueoProductos, OpenedByItsCaptionItShowsWhatWasSaved)
{
    // Registering the screens changes a table shared by the whole test program, so the earlier
    // factory is kept and put back at the end.
    const TablaOpciones::Fabrica anterior = TablaOpciones::fabrica("frmBloquearProductos");
    PantallasMenu::registrar();
    const TablaOpciones::Fila* fila = TablaOpciones::buscar("Bloquear Productos");
    ASSERT_TRUE(fila && fila->fabrica);
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // Does nothing unless a folder is named and the engine is sqlite, so the pictures are made
    // once and not for every engine.
    auto guardar = [&](QWidget* w, const QString& nombre) {
        if (carpeta.isEmpty() || GetParam() != "sqlite")
            return;
        QDir().mkpath(carpeta);
        // Lets the event loop run so that the window is laid out and painted before it is grabbed.
        QTest::qWait(50);
        EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(nombre + ".png")));
    };

    std::unique_ptr<QWidget> primera(fila->fabrica());
    primera->resize(1024, 700);
    primera->show();
    tocar(primera->findChild<FlexGrid*>("TablaBloqueoProductos"), 2, 0); // COLA
    primera->findChild<BtnGeneral*>("cmdAceptar")->Click();
    primera->close();

    // A second window built from the factory has only the database to learn from, so the mark on
    // COLA proves that it was stored.
    std::unique_ptr<QWidget> segunda(fila->fabrica());
    segunda->resize(1024, 700);
    segunda->show();
    auto* productos = segunda->findChild<FlexGrid*>("TablaBloqueoProductos");
    EXPECT_EQ(productos->TextMatrix(2, 1), "COLA");
    EXPECT_EQ(productos->TextMatrix(2, 2), frmBloquearProductos::marcaBloqueado());
    EXPECT_EQ(productos->fondoCelda(2, 0), QColor(224, 224, 224));
    guardar(segunda.get(), "bloqueo_por_producto");
    auto* pestanas = segunda->findChild<QTabWidget*>("stbProductosCategorias");
    pestanas->setCurrentIndex(1);
    // Opens the hour list on the first category so that the picture includes it.
    tocar(segunda->findChild<FlexGrid*>("msgBloqueoCategorias"), 1, 1);
    guardar(segunda.get(), "bloqueo_por_categoria");

    conn().comando("INSERT INTO PREFERENCIASX VALUES ('BEBIDAS', 'FRIA')");
    dlgPreferencias notas;
    notas.producto = "COLA";
    notas.Categoria = "BEBIDAS";
    notas.show();
    guardar(&notas, "notas_preferencia");
    TablaOpciones::reemplazar("frmBloquearProductos", anterior);
}

INSTANCIAR_POR_MOTOR(BloqueoProductos);

// Inherits the seeded products and the click helper, but not the tests of its base, which belong
// to the other suite.
class NotasPreferencia : public BloqueoProductos
{
protected:
    // Reads from row 0 because this grid has no header; its last row is the line for adding a
    // note. The name hides the inherited SQL counter, hence the separate guardadas().
    QStringList filas(FlexGrid* grid)
    {
        QStringList r;
        for (int i = 0; i < grid->Rows(); ++i)
            r << grid->TextMatrix(i, 0);
        return r;
    }
    // The Categoria column holds the owner of a note, which may be a product name or a category
    // name.
    int guardadas(const QString& dueno)
    {
        return conn().Query("SELECT COUNT(*) AS N FROM PREFERENCIASX WHERE Categoria = ?", {dueno}).Fields("N").toInt();
    }
};

TEST_P(NotasPreferencia, NotesOfTheProductAndItsCategoryAreListedAndOnlyTheOwnersDeleted)
{
    dlgPreferencias dialogo;
    dialogo.producto = "COLA";
    dialogo.Categoria = "BEBIDAS";
    dialogo.show();
    auto* grid = dialogo.findChild<FlexGrid*>("mfgPreferencias");
    auto* caja = dialogo.findChild<QLineEdit*>("txtPreferencia");
    ASSERT_TRUE(grid && caja);
    EXPECT_EQ(filas(grid), QStringList{"Incluir uno Nuevo"});
    EXPECT_EQ(dialogo.windowTitle(), "COLA BEBIDAS");

    tocar(grid, 0, 1); // the delete column of the new-note line does nothing
    EXPECT_TRUE(caja->isHidden());
    tocar(grid, 0, 0);
    ASSERT_FALSE(caja->isHidden());
    QTest::keyClick(caja, Qt::Key_Return); // empty: nothing stored, the box stays
    EXPECT_FALSE(caja->isHidden());
    EXPECT_EQ(guardadas("COLA"), 0);
    // The apostrophe would end a quoted SQL text early, so this note shows that the value is
    // stored as typed.
    QTest::keyClicks(caja, "D'ORO");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_TRUE(caja->isHidden());
    EXPECT_EQ(filas(grid), (QStringList{"D'ORO", "Incluir uno Nuevo"}));

    // Written behind the dialog's back, so the grid knows nothing of these rows until
    // CargarPreferencias() runs.
    conn().comando("INSERT INTO PREFERENCIASX VALUES ('BEBIDAS', 'FRIA')");
    conn().comando("INSERT INTO PREFERENCIASX VALUES ('COLA', 'SIN HIELO')");
    conn().comando("INSERT INTO PREFERENCIASX VALUES ('COLA', 'SIN HIELO')");
    dialogo.CargarPreferencias();
    // Notes of the product and of its category are merged in text order, duplicates included, with
    // the line for a new note kept last.
    EXPECT_EQ(filas(grid), (QStringList{"D'ORO", "FRIA", "SIN HIELO", "SIN HIELO", "Incluir uno Nuevo"}));
    tocar(grid, 1, 0); // the note itself does nothing
    // The delete looks for owner "COLA" with text "FRIA". That note belongs to "BEBIDAS", so
    // nothing matches and it stays listed.
    tocar(grid, 1, 1); // a category note, deleted under the product's name: nothing goes
    EXPECT_EQ(guardadas("BEBIDAS"), 1);
    tocar(grid, 2, 1); // one delete takes both copies
    EXPECT_EQ(filas(grid), (QStringList{"D'ORO", "FRIA", "Incluir uno Nuevo"}));
    // COLA had three notes. Deleting by text removed both "SIN HIELO" rows, which leaves "D'ORO".
    EXPECT_EQ(guardadas("COLA"), 1);

    dialogo.accept();
    // Closing clears both owners, so a dialog used again must be given them before it is shown.
    EXPECT_TRUE(dialogo.producto.isEmpty());
    EXPECT_TRUE(dialogo.Categoria.isEmpty());
}

TEST_P(NotasPreferencia, ACategoryDialogWritesUnderTheCategory)
{
    dlgPreferencias dialogo;
    // The product is left empty, which makes the category the owner for both writing and deleting.
    dialogo.Categoria = "POSTRES";
    dialogo.show();
    auto* grid = dialogo.findChild<FlexGrid*>("mfgPreferencias");
    auto* caja = dialogo.findChild<QLineEdit*>("txtPreferencia");
    tocar(grid, 0, 0);
    QTest::keyClicks(caja, "CON HELADO");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(guardadas("POSTRES"), 1);
    // The new note took row 0 and pushed the adding line down, so the column that did nothing
    // there before now deletes.
    tocar(grid, 0, 1);
    EXPECT_EQ(guardadas("POSTRES"), 0);
}

// A parameterised suite runs only if it is instantiated itself; doing so for the base class does
// not cover these tests.
INSTANCIAR_POR_MOTOR(NotasPreferencia);

} // namespace
