#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "support/DedoTactil.h"
#include "support/MessageRecorder.h"
#include "support/RatonSintetico.h"
#include "ui/touch/DialogosTactiles.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextoTactil.h"
#include "ui/touch/dglMsgBox.h"
#include "ui/touch/xcKeypad.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

// A box filled by fingers alone: a touch on it opens the program's keypad or keyboard, whose keys
// write it. Nothing here sets a box's value or sends a key: every value is tapped.
namespace
{

class SoloTactil : public ::testing::Test
{
protected:
    void SetUp() override { ModuleMsg::vincular(&dialogos); }
    void TearDown() override { ModuleMsg::vincular(nullptr); }

    // A window as a screen builds it: a form with a label beside each box, nothing bound by hand.
    QDialog ventana;
    QFormLayout* formulario = new QFormLayout(&ventana);

private:
    DialogosTactiles dialogos;
};

TEST_F(SoloTactil, TheKeyboardWritesSpanishWithShiftOnEveryKeyIntoAnyBoxShown)
{
    auto* nombre = new QLineEdit(&ventana);
    formulario->addRow(QStringLiteral("Nombre"), nombre);
    auto* lista = new QComboBox(&ventana);
    lista->setEditable(true); // empty on a new database: a new entry is written
    formulario->addRow(QStringLiteral("Categoría"), lista);
    auto* nota = new QPlainTextEdit(&ventana);
    formulario->addRow(QStringLiteral("Nota"), nota);
    ventana.show();
    QCoreApplication::processEvents();

    const QStringList textos{QStringLiteral("Ñandú Güemes"), QStringLiteral("ventas@brivanta.co"),
                             QStringLiteral("Calle 5 # 3-20/1"), QStringLiteral("ÁÉÍÓÚ áéíóú ü Ü"),
                             QStringLiteral("¿Sí? (2) \"3\" _a_; b: c*d+e=f! 50% $4 & yo")};
    for (const QString& texto : textos) {
        for (QWidget* caja : {static_cast<QWidget*>(nombre), static_cast<QWidget*>(lista->lineEdit()),
                              static_cast<QWidget*>(nota->viewport())}) {
            SCOPED_TRACE(texto.toStdString() + " en " + caja->metaObject()->className());
            QString falta;
            QString pregunta;
            DedoTactil::AlAbrirse<dlgInputBox> dedo([&](dlgInputBox* caja) {
                pregunta = caja->findChild<QLabel*>(QStringLiteral("lblMensaje"))->text();
                DedoTactil::escribirEnTeclado(caja, texto, &falta);
            });
            DedoTactil::tocar(caja);
            ASSERT_TRUE(dedo.hecho()) << "la caja no abrió el teclado";
            EXPECT_TRUE(falta.isEmpty()) << "sin tecla para «" << falta.toStdString() << "»";
            EXPECT_FALSE(pregunta.trimmed().isEmpty());
        }
        EXPECT_EQ(nombre->text(), texto);
        EXPECT_EQ(lista->currentText(), texto);
        EXPECT_EQ(nota->toPlainText(), texto);
    }
}

TEST_F(SoloTactil, TheKeypadHasAWayOutThatWritesNothingAndTellsOnlyOfItsOwnKeys)
{
    auto* cantidad = new QLineEdit(&ventana);
    cantidad->setValidator(new QIntValidator(0, 1000000, cantidad));
    formulario->addRow(QStringLiteral("Cantidad"), cantidad);
    auto* precio = new QLineEdit(&ventana);
    NumeroTactil::declararClase(precio, NumeroTactil::Clase::Dinero);
    formulario->addRow(QStringLiteral("Precio"), precio);
    ventana.show();
    QCoreApplication::processEvents();

    // A box of whole numbers opens the keypad at a touch, and its number is written there.
    {
        DedoTactil::AlAbrirse<dglNumberBox> dedo([](dglNumberBox* caja) { DedoTactil::marcarEnTeclado(caja, "12"); });
        DedoTactil::tocar(cantidad);
        ASSERT_TRUE(dedo.hecho());
        EXPECT_EQ(cantidad->text(), "12");
    }
    // "Cancelar" leaves the box as it was, whatever was tapped before it.
    {
        DedoTactil::AlAbrirse<dglNumberBox> dedo([](dglNumberBox* caja) {
            DedoTactil::tocar(caja->findChild<QPushButton*>(QStringLiteral("cmdNum(9)")));
            auto* cancelar = DedoTactil::boton(caja, QStringLiteral("Cancelar"));
            ASSERT_NE(cancelar, nullptr);
            EXPECT_GE(cancelar->height(), 48);
            EXPECT_GE(cancelar->width(), 48);
            DedoTactil::tocar(cancelar);
        });
        DedoTactil::tocar(cantidad);
        ASSERT_TRUE(dedo.hecho());
        EXPECT_EQ(cantidad->text(), "12");
    }
    // Pesos tapped as "18,000" are refused in words that name no key the keypad lacks, and the keypad
    // stays open for the number written its way.
    QString aviso;
    {
        DedoTactil::AlAbrirse<dglNumberBox> dedo([&](dglNumberBox* caja) {
            DedoTactil::AlAbrirse<dglMsgBox> leer([&](dglMsgBox* mensaje) {
                for (QLabel* l : mensaje->findChildren<QLabel*>())
                    aviso += l->text();
                DedoTactil::tocar(DedoTactil::boton(mensaje, QStringLiteral("Aceptar")));
            });
            DedoTactil::marcarEnTeclado(caja, "18,000");
            EXPECT_TRUE(leer.hecho());
            EXPECT_TRUE(caja->isVisible());
            DedoTactil::marcarEnTeclado(caja, "18000");
        });
        DedoTactil::tocar(precio);
        ASSERT_TRUE(dedo.hecho());
    }
    EXPECT_TRUE(aviso.contains("18,000")) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains("punto")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("18000")) << aviso.toStdString();
    EXPECT_EQ(NumeroTexto::leer(precio->text()), 18000);
}

// A finger has no double click: one touch on a cell the user may edit opens its keypad (a column
// declared to hold a number) or the keyboard, and the cell takes what the keys wrote, while the
// keypad's or keyboard's window has the focus; a cell written again takes the new value. A table
// nobody edits opens nothing.
TEST_F(SoloTactil, OneTouchOnAnEditableCellWritesItOnItsKeypadOrKeyboard)
{
    auto* editable = new QTableWidget(2, 2);
    editable->setHorizontalHeaderLabels({QStringLiteral("Empaque"), QStringLiteral("Cantidad")});
    NumeroTactil::declararColumna(editable, 1, NumeroTactil::Clase::Cantidad);
    auto* soloLectura = new QTableWidget(2, 2);
    soloLectura->setEditTriggers(QAbstractItemView::NoEditTriggers);
    formulario->addRow(QStringLiteral("Empaques"), editable);
    formulario->addRow(QStringLiteral("Consulta"), soloLectura);
    ventana.resize(600, 500);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    const struct {
        int fila;
        int columna;
        const char* valor;
        const char* guardado;
        bool teclado; // the keyboard, else the keypad
    } celdas[] = {{0, 0, "Bulto", "Bulto", true},   {0, 1, "50000", "50000", false}, {1, 0, "Libra", "Libra", true},
                  {1, 1, "453,6", "453,6", false},  {0, 0, "Bulto Ñ", "Bulto Ñ", true}, {1, 1, "500", "500", false}};
    for (const auto& c : celdas) {
        SCOPED_TRACE(std::string(c.valor) + " en fila " + std::to_string(c.fila));
        const QModelIndex celda = editable->model()->index(c.fila, c.columna);
        bool conTeclado = false;
        DedoTactil::AlAbrirse<QDialog> abierta([&](QDialog* d) { conTeclado = qobject_cast<dlgInputBox*>(d); });
        QString falta;
        ASSERT_TRUE(DedoTactil::llenarEn(editable->viewport(), editable->visualRect(celda).center(),
                                         QString::fromUtf8(c.valor), &falta));
        EXPECT_TRUE(falta.isEmpty()) << falta.toStdString();
        EXPECT_EQ(conTeclado, c.teclado);
        EXPECT_EQ(celda.data().toString(), QString::fromUtf8(c.guardado));
        for (const QLineEdit* editor : editable->viewport()->findChildren<QLineEdit*>())
            EXPECT_FALSE(editor->isVisible()) << "the cell's editor stays open";
    }
    const QModelIndex fija = soloLectura->model()->index(1, 1);
    EXPECT_FALSE(DedoTactil::llenarEn(soloLectura->viewport(), soloLectura->visualRect(fija).center(),
                                      QStringLiteral("x"), nullptr, 300));
    EXPECT_FALSE(fija.data().isValid());
}

// The main window holds several screens at once: the keypad one of them keeps on a page out of view
// types into that screen only, and the boxes of the screen beside it still open their own keypad or
// keyboard at a touch.
TEST_F(SoloTactil, AKeypadOnAnotherScreensHiddenPageLeavesNoBoxOfThisScreenWithoutItsKeys)
{
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.resize(1000, 700);

    auto* conTeclas = new QWidget;
    auto* paginas = new QStackedWidget(conTeclas);
    paginas->addWidget(new QLabel(QStringLiteral("Bienvenido")));
    auto* paginaClave = new QWidget;
    auto* clave = new QLineEdit(paginaClave);
    clave->setObjectName(QStringLiteral("clave"));
    auto* teclas = new xcKeypad(paginaClave);
    teclas->move(0, 60);
    paginas->addWidget(paginaClave);
    (new QVBoxLayout(conTeclas))->addWidget(paginas);

    auto* formulario = new QWidget;
    auto* filas = new QFormLayout(formulario);
    auto* nombre = new QLineEdit;
    filas->addRow(QStringLiteral("Nombre"), nombre);
    auto* cantidad = new QLineEdit;
    cantidad->setValidator(new QIntValidator(0, 999, cantidad));
    filas->addRow(QStringLiteral("Cantidad"), cantidad);
    auto* nota = new QPlainTextEdit;
    filas->addRow(QStringLiteral("Nota"), nota);

    area->addSubWindow(conTeclas)->show();
    principal.show();
    area->addSubWindow(formulario)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    ASSERT_FALSE(teclas->isVisible());

    EXPECT_TRUE(TextoTactil::vinculada(nombre));
    EXPECT_TRUE(NumeroTactil::vinculada(cantidad));
    EXPECT_TRUE(TextoTactil::vinculada(nota));
    QString falta;
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(formulario->parentWidget()));
    ASSERT_TRUE(DedoTactil::llenar(cantidad, QStringLiteral("12"), &falta)) << "la cantidad no abrió su teclado";
    EXPECT_EQ(cantidad->text(), QStringLiteral("12"));
    ASSERT_TRUE(DedoTactil::llenar(nombre, QStringLiteral("Ñoño"), &falta)) << "el nombre no abrió el teclado";
    EXPECT_EQ(nombre->text(), QStringLiteral("Ñoño"));

    // The screen with the keys types with them, on the page that shows them.
    paginas->setCurrentWidget(paginaClave);
    QCoreApplication::processEvents();
    EXPECT_FALSE(TextoTactil::vinculada(clave) || NumeroTactil::vinculada(clave));
}

// A screen that places its captions beside its boxes by hand, or in a grid's column, names no label:
// the keypad or keyboard a box opens still asks by the caption a person reads there, never by the
// window's title.
TEST_F(SoloTactil, AKeypadOrKeyboardAsksByTheCaptionShownBesideOrOverTheBox)
{
    QDialog pantalla;
    pantalla.setWindowTitle(QStringLiteral("Administrador de Terceros"));
    pantalla.resize(700, 400);
    auto* marco = new QGroupBox(QStringLiteral("Datos Personales"), &pantalla);
    marco->setGeometry(10, 10, 400, 200);
    (new QLabel(QStringLiteral("*Cedula"), marco))->setGeometry(8, 26, 90, 48);
    (new QLabel(QStringLiteral("Base"), marco))->setGeometry(8, 80, 90, 48);
    // A box of the window laid over its frame's row, as a search box is.
    auto* cedula = new QLineEdit(&pantalla);
    cedula->setGeometry(10 + 105, 10 + 26, 280, 48);
    auto* base = new QLineEdit(marco);
    base->setGeometry(105, 80, 200, 48);
    NumeroTactil::declararClase(base, NumeroTactil::Clase::Dinero);
    auto* rejilla = new QWidget(&pantalla);
    rejilla->setGeometry(420, 10, 270, 380);
    auto* grid = new QGridLayout(rejilla);
    grid->addWidget(new QLabel(QStringLiteral("Stock Minimo")), 0, 0);
    auto* minimo = new QLineEdit;
    NumeroTactil::declararClase(minimo, NumeroTactil::Clase::Cantidad);
    grid->addWidget(minimo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Standar de Calidad")), 1, 0, 1, 2);
    auto* calidad = new QPlainTextEdit;
    grid->addWidget(calidad, 2, 0, 1, 2);
    // A caption on a page out of sight (a tab not chosen) is no box's, however near it lies.
    auto* oculta = new QWidget(&pantalla);
    oculta->setGeometry(0, 0, 114, 100);
    (new QLabel(QStringLiteral("Otra pestaña"), oculta))->setGeometry(100, 36, 12, 48);
    oculta->hide();
    pantalla.show();
    QCoreApplication::processEvents();

    const auto preguntaTexto = [](QWidget* tocado) {
        QString pregunta;
        DedoTactil::AlAbrirse<dlgInputBox> dedo([&](dlgInputBox* caja) {
            pregunta = caja->findChild<QLabel*>(QStringLiteral("lblMensaje"))->text();
            DedoTactil::tocar(DedoTactil::boton(caja, QStringLiteral("Cancelar")));
        });
        DedoTactil::tocar(tocado);
        EXPECT_TRUE(dedo.hecho());
        return pregunta;
    };
    const auto preguntaNumero = [](QWidget* tocado) {
        QString pregunta;
        DedoTactil::AlAbrirse<dglNumberBox> dedo([&](dglNumberBox* caja) {
            pregunta = caja->findChild<QLabel*>(QStringLiteral("lblCaption"))->text();
            DedoTactil::tocar(DedoTactil::boton(caja, QStringLiteral("Cancelar")));
        });
        DedoTactil::tocar(tocado);
        EXPECT_TRUE(dedo.hecho());
        return pregunta;
    };
    EXPECT_EQ(preguntaTexto(cedula), "*Cedula");
    EXPECT_EQ(preguntaNumero(base), "Base");
    EXPECT_EQ(preguntaNumero(minimo), "Stock Minimo");
    EXPECT_EQ(preguntaTexto(calidad->viewport()), "Standar de Calidad");
}

// A text written on the keyboard is stored as the same keys typed would store it: a search box
// writes capitals, a box of letters refuses digits, a box keeps to its most; a list's line, which
// completes typing into an entry, takes the text as written.
TEST_F(SoloTactil, AKeyboardsTextFollowsTheBoxsRuleForTypedKeys)
{
    const struct {
        const char* caja;
        std::function<QWidget*(QWidget*)> crear; // the box, and where a finger touches it
        QString escrito;
        QString guardado;
    } casos[] = {
        {"búsqueda", [](QWidget* w) { return new TextSearch(w); }, QStringLiteral("Distribuidora Ñandú"),
         QStringLiteral("DISTRIBUIDORA ÑANDÚ")},
        {"solo letras",
         [](QWidget* w) {
             auto* l = new QLineEdit(w);
             l->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-zñÑ ]*")), l));
             return l;
         },
         QStringLiteral("Calle 5 Ñ"), QStringLiteral("Calle  Ñ")},
        {"libre", [](QWidget* w) { return new QLineEdit(w); }, QStringLiteral("Calle 5 # 3-20"),
         QStringLiteral("Calle 5 # 3-20")},
        {"de cuatro",
         [](QWidget* w) {
             auto* l = new QLineEdit(w);
             l->setMaxLength(4);
             return l;
         },
         QStringLiteral("abcdef"), QStringLiteral("abcd")},
        {"lista",
         [](QWidget* w) {
             auto* c = new QComboBox(w);
             c->setEditable(true);
             c->addItem(QStringLiteral("Bebidas"));
             c->setCurrentIndex(-1);
             return c;
         },
         QStringLiteral("Bebida"), QStringLiteral("Bebida")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caja);
        QDialog pantalla;
        auto* filas = new QFormLayout(&pantalla);
        QWidget* caja = c.crear(&pantalla);
        filas->addRow(QStringLiteral("Nombre"), caja);
        pantalla.show();
        QCoreApplication::processEvents();
        auto* linea = qobject_cast<QLineEdit*>(caja);
        if (!linea)
            linea = caja->findChild<QLineEdit*>();
        ASSERT_NE(linea, nullptr);
        DedoTactil::AlAbrirse<dlgInputBox> dedo([&](dlgInputBox* d) { DedoTactil::escribirEnTeclado(d, c.escrito, nullptr); });
        DedoTactil::tocar(linea);
        ASSERT_TRUE(dedo.hecho()) << "la caja no abrió el teclado";
        EXPECT_EQ(linea->text(), c.guardado);
    }
}

TEST_F(SoloTactil, AFingerLiftedOverABoxAfterATouchThatBeganElsewhereAsksNothing)
{
    auto* nombre = new QLineEdit(&ventana);
    formulario->addRow(QStringLiteral("Nombre"), nombre);
    auto* labor = new QComboBox(&ventana);
    labor->setEditable(true);
    formulario->addRow(QStringLiteral("Labor"), labor);
    ventana.show();
    QCoreApplication::processEvents();

    for (QLineEdit* caja : {nombre, labor->lineEdit()}) {
        SCOPED_TRACE(TextoTactil::rotulo(caja).toStdString());
        // The release of a touch on the keyboard's "Aceptar", whose window closed over the box.
        DedoTactil::AlAbrirse<dlgInputBox> sobra([](dlgInputBox* d) { d->reject(); }, 0);
        RatonSintetico::soltar(caja, caja->rect().center());
        QTest::qWait(30); // lets the watch look once, then it is gone
        EXPECT_FALSE(sobra.hecho()) << "el teclado se abrió sin un toque";

        DedoTactil::AlAbrirse<dlgInputBox> dedo(
            [](dlgInputBox* d) { DedoTactil::escribirEnTeclado(d, QStringLiteral("CAJERO"), nullptr); });
        DedoTactil::tocar(caja);
        ASSERT_TRUE(dedo.hecho()) << "la caja no abrió el teclado";
        EXPECT_EQ(caja->text(), QStringLiteral("CAJERO"));
    }
}

} // namespace
