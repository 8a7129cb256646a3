/*
 * Covers the ways a note is written on an order line: the key-by-key writer, the on-screen
 * keyboard and the dialog with one button per stored note. The keyboard and the note dialog both
 * gather text in a box of their own, and the caller gets it once the user accepts. In the note
 * dialog Detalle stays empty until cmdCargar is pressed, so closing it in another way yields no
 * note. Captura checks little and exists to write pictures, including those of the product panels.
 */
#include "orders/PruebaPedidos.h"
#include "catalogue/DAO_Productos.h"

#include "catalogue/CatalogoVenta.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "screens/ordering/DialogDetalleComanda.h"
#include "screens/ordering/DialogTeclado.h"
#include "screens/ordering/PanelCodigos.h"
#include "screens/ordering/PanelProductos.h"
#include "ui/touch/EscrituraTeclas.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

TEST(EscrituraTeclas, TypesErasesAndLeavesEnterToTheCaller)
{
    QLineEdit caja;
    // "BS" erases the last letter, so HOLA becomes HOL before the space and the Ñ are added. The
    // conversion from UTF-8 matters for Ñ, which takes two bytes there.
    for (const char* t : {"H", "O", "L", "A", "BS", " ", "Ñ"})
        EXPECT_FALSE(EscrituraTeclas::escribir(caja, QString::fromUtf8(t)));
    EXPECT_EQ(caja.text(), "HOL Ñ");
    // The true result tells the caller that Enter was pressed; the box itself gets nothing.
    EXPECT_TRUE(EscrituraTeclas::escribir(caja, "CR"));
    EXPECT_EQ(caja.text(), "HOL Ñ");
}

TEST(DialogTecladoPrueba, KeysTypeIntoItsOwnBox)
{
    DialogTeclado t;
    t.show();
    for (int i : {7, 42, 28, 26, 32, 29}) // H A Ñ space 2 .
        t.pulsar(i);
    EXPECT_EQ(t.texto(), "HAÑ 2.");
    EXPECT_EQ(t.tecla(27)->text(), "ENTER");
    EXPECT_EQ(t.tecla(44)->text(), "Borrar");

    const struct {
        QString antes, despues;
    } retro[] = {{"HOLA", "HOL"}, {"HOLA ", "HOL"}, {"", ""}, {"   ", "   "}, {"A", ""}};
    // Key 43 drops trailing spaces along with the letter before them: "HOLA " becomes "HOL", not
    // "HOLA". A text of spaces alone has no letter to erase and stays as it is.
    for (const auto& r : retro) {
        t.TxtTeclado()->setText(r.antes);
        t.pulsar(43);
        EXPECT_EQ(t.texto(), r.despues) << r.antes.toStdString();
    }

    t.TxtTeclado()->setText("ROJO");
    t.pulsar(44); // "Borrar" empties the text and nothing else
    EXPECT_EQ(t.texto(), "");
    EXPECT_TRUE(t.isVisible());

    t.TxtTeclado()->setText("ROJO");
    QTest::mouseClick(t.tecla(27), Qt::LeftButton);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(t.result(), QDialog::Accepted);
    // The text can still be read after the dialog closes; the next show() is what empties it.
    EXPECT_EQ(t.texto(), "ROJO");
    t.show();
    EXPECT_EQ(t.texto(), ""); // every showing starts empty
}

class DialogosNota : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        // The category column holds either a product name or a category name. The rows are out of
        // order, and the POSTRES one belongs to neither the product nor the category used here, so
        // the test can check both sorting and filtering.
        conn().comando("INSERT INTO PREFERENCIASX (Categoria, Preferencia) VALUES ('LIMONADA', 'sin sal'), "
                       "('BEBIDAS', 'poco hielo'), ('LIMONADA', 'con hielo'), ('POSTRES', 'tibio')");
    }
    void abrir()
    {
        dialogo.NombreProducto = "LIMONADA";
        dialogo.NombreCategoria = "BEBIDAS";
        // Supplies the extra text in place of the keyboard, which would otherwise wait for someone
        // to type.
        dialogo.pedirTexto = [] { return QStringLiteral("ROJO"); };
        dialogo.show();
    }
    QStringList captions()
    {
        QStringList r;
        for (auto* b : dialogo.CommandDetalle())
            r << b->text();
        return r;
    }

    DialogDetalleComanda dialogo;
};

TEST_P(DialogosNota, OneButtonPerNoteOfTheProductAndItsCategory)
{
    abrir();
    EXPECT_EQ(dialogo.windowTitle(), "Detalles Pedido");
    // The buttons come sorted by text, with product and category notes mixed. The outer
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(captions(), (QStringList{"con hielo", "poco hielo", "sin sal"}));
    for (auto* b : dialogo.CommandDetalle())
        EXPECT_TRUE(b->isVisible());
}

TEST_P(DialogosNota, NotesAndKeyboardTextComposeTheNote)
{
    abrir();
    // Index 2 is "sin sal" and index 1 "poco hielo": the note follows the order of pressing, not
    // that of the buttons.
    QTest::mouseClick(static_cast<QPushButton*>(dialogo.CommandDetalle()[2]), Qt::LeftButton);
    dialogo.pulsarNota(1);
    EXPECT_EQ(dialogo.TextDetalle()->toPlainText(), "sin sal\npoco hielo");
    dialogo.MasDetalles();
    // Pressed notes go on lines of their own, while the keyboard text is joined to the end with no
    // break before it.
    EXPECT_EQ(dialogo.TextDetalle()->toPlainText(), "sin sal\npoco hieloROJO");
    EXPECT_TRUE(dialogo.Detalle.isEmpty());
    QTest::mouseClick(dialogo.cmdCargar(), Qt::LeftButton);
    // Loading turns the box's line feeds into carriage return plus line feed.
    EXPECT_EQ(dialogo.Detalle, "sin sal\r\npoco hieloROJO");
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_P(DialogosNota, ClosingWithoutLoadingGivesNoNote)
{
    abrir();
    // A note is pressed first, so the empty result comes from closing and not from having chosen
    // nothing.
    dialogo.pulsarNota(0);
    dialogo.reject();
    EXPECT_TRUE(dialogo.Detalle.isEmpty());
}

// Pictures for a person to look at, written only when BRIVANTA_CAPTURAS names a folder.
TEST_P(DialogosNota, Captura)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (carpeta.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP();
    abrir();
    dialogo.pulsarNota(2);
    dialogo.pulsarNota(1);
    // Gives the window time to lay itself out and paint before it is grabbed.
    QTest::qWait(50);
    EXPECT_TRUE(dialogo.grab().save(QDir(carpeta).filePath("DialogDetalleComanda.png")));

    DialogTeclado teclado;
    teclado.show();
    for (int i : {17, 14, 9, 14}) // R O J O
        teclado.pulsar(i);
    QTest::qWait(50);
    EXPECT_TRUE(teclado.grab().save(QDir(carpeta).filePath("DialogTeclado.png")));

    const QStringList categorias{"ENTRADAS",  "SOPAS",   "CARNES", "POLLO",    "PESCADOS", "PASTAS",
                                 "ENSALADAS", "BEBIDAS", "JUGOS",  "CERVEZAS", "POSTRES",  "ADICIONES"};
    const char* nombres[] = {"BANDEJA PAISA", "AJIACO",          "SANCOCHO",  "CHURRASCO",
                             "SOBREBARRIGA",  "POSTA",           "LENGUA",    "CAZUELA",
                             "MOJARRA",       "ARROZ CON POLLO", "CALENTADO", "SOPA DEL DÍA"};
    // Twelve products with codes 300 to 311; the one at index 5, POSTA, is blocked so that the
    // picture shows such a button too.
    for (int i = 0; i < 12; ++i) {
        RegistroProducto p;
        p.CodigoAB = QString::number(300 + i);
        p.NombreProducto = nombres[i];
        p.Categoria = "CARNES";
        p.PrecioUnidad = p.PrecioVenta = 18000;
        p.Bloquear = i == 5;
        ListaProductosVenta.append(p);
    }
    MarcaProductosVenta = DAO_Productos().getMarcaCatalogo(); // as if loaded from the database
    PedidoModelo pedido;
    EntradaProductos entrada(pedido);
    // Declared before the two panels, which are its children but live on the stack. They are
    // destroyed first and detach themselves; in the opposite order the window would delete them as
    // its own.
    QWidget ventana;
    // 5000 / 15 is 333 in whole numbers, so the window is 1024 - 333 - 120 = 571 wide and 708
    // high.
    ventana.resize(1024 - 5000 / 15 - 120, 768 - 60);
    PanelProductos panel(pedido, entrada, &ventana);
    panel.setGeometry(0, 0, ventana.width(), ventana.height() - 90);
    PanelCodigos codigos(entrada, &ventana);
    codigos.setGeometry(0, ventana.height() - 80, ventana.width(), 70);
    ventana.show();
    panel.MostrarProductos(categorias);
    panel.CargarProductosCategoria("CARNES");
    QTest::qWait(50);
    EXPECT_TRUE(ventana.grab().save(QDir(carpeta).filePath("PanelProductos.png")));
    // The list and its mark are shared by the process, so they are emptied before other tests run.
    ListaProductosVenta.clear();
    MarcaProductosVenta = -1;
}

INSTANCIAR_POR_MOTOR(DialogosNota);

} // namespace
