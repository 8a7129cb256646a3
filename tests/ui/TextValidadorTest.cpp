#include "support/ImpresionQt.h"
#include "support/MessageRecorder.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QLineEdit* cuadro(TextValidador& t)
{
    return t.TextPrincipal();
}

// A window with the box and another box to move the focus to.
struct Ventana {
    QWidget ventana;
    TextValidador* caja;
    QLineEdit* otra;
    Ventana()
    {
        auto* l = new QVBoxLayout(&ventana);
        caja = new TextValidador(&ventana);
        otra = new QLineEdit(&ventana);
        l->addWidget(caja);
        l->addWidget(otra);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
};

} // namespace

TEST(TextValidador, EnteroAgrupaMilesMientrasSeEscribe)
{
    TextValidador t;
    t.setTipo(TextValidador::Entero);
    int cambios = 0;
    QObject::connect(&t, &TextValidador::Change, [&] { ++cambios; });
    QTest::keyClicks(cuadro(t), QStringLiteral("123"));
    EXPECT_EQ(cambios, 3);
    cambios = 0;
    QTest::keyClick(cuadro(t), Qt::Key_4);
    EXPECT_EQ(cuadro(t)->text(), QStringLiteral("1.234"));
    EXPECT_EQ(cuadro(t)->cursorPosition(), 5);
    EXPECT_EQ(t.Text(), QStringLiteral("1.234"));
    EXPECT_EQ(cambios, 2); // a keystroke that reformats raises Change twice
    QTest::keyClick(cuadro(t), Qt::Key_5);
    EXPECT_EQ(cuadro(t)->text(), QStringLiteral("12.345"));
    QTest::keyClick(cuadro(t), Qt::Key_Backspace);
    EXPECT_EQ(cuadro(t)->text(), QStringLiteral("1.234"));
}

// The grouping never changes the number typed: decimals stay as typed, and it is the host's rule
// that takes them or refuses them with its message.
TEST(TextValidador, EnteroKeepsTheDecimalsTyped)
{
    const std::pair<const char*, const char*> casos[] = {
        {"0,5", "0,5"}, {"11,5", "11,5"}, {"12345,678", "12.345,678"}, {"1,", "1,"}, {"12.5", "12.5"}};
    for (const auto& [tecleado, esperado] : casos) {
        TextValidador t;
        t.setTipo(TextValidador::Entero);
        QTest::keyClicks(cuadro(t), QString::fromLatin1(tecleado));
        EXPECT_EQ(t.Text(), QString::fromLatin1(esperado)) << tecleado;
        EXPECT_EQ(cuadro(t)->cursorPosition(), cuadro(t)->text().size()) << tecleado;
    }
}

TEST(TextValidador, FiltroNumerico)
{
    for (int tipo : {TextValidador::Entero, TextValidador::Numero, TextValidador::Moneda}) {
        TextValidador t;
        t.setTipo(tipo);
        QList<int> recibidas;
        QObject::connect(&t, &TextValidador::KeyPress, [&](int& c) { recibidas << c; });
        QTest::keyClick(cuadro(t), Qt::Key_A);
        QTest::keyClick(cuadro(t), Qt::Key_Minus);
        QTest::keyClick(cuadro(t), Qt::Key_Period);
        EXPECT_EQ(recibidas, (QList<int>{0, 0, '.'})) << tipo;
        EXPECT_EQ(cuadro(t)->text(), QStringLiteral(".")) << tipo;
    }
    TextValidador numero;
    numero.setTipo(TextValidador::Numero);
    QTest::keyClicks(cuadro(numero), QStringLiteral("12.5x"));
    EXPECT_EQ(numero.Text(), QStringLiteral("12.5"));
}

// A "." typed or pasted is the person's own mark: the box neither drops it nor regroups around it,
// so that the text reaches the host's reading as written ("20.5" is never 205), and on leaving the
// box shows the number it holds as every number is shown.
TEST(TextValidador, ThousandsMarksTypedStayAsWrittenAndShowAsTheNumberOnLeaving)
{
    const struct {
        int tipo;
        const char* tecleado;
        const char* escrito; // while typing
        const char* alSalir;
    } casos[] = {
        {TextValidador::Entero, "20.000", "20.000", "20.000"},
        {TextValidador::Entero, "1.500.000", "1.500.000", "1.500.000"},
        {TextValidador::Entero, "20000", "20.000", "20.000"},
        {TextValidador::Entero, "20.5", "20.5", "20,5"},
        {TextValidador::Entero, "0.5", "0.5", "0,5"},
        {TextValidador::Entero, "1.50.000", "1.50.000", "1.50.000"},
        {TextValidador::Entero, "20.0000", "200.000", "200.000"}, // the digits go on after a whole group
        {TextValidador::Entero, "20.00.0", "20.00.0", "20.00.0"},
        {TextValidador::Moneda, "1.500.000", "$ 1.500.000", "$ 1.500.000"},
        {TextValidador::Moneda, "2.5", "$ 2.5", "$ 2.5"}, // refused in whole pesos: kept as typed
        {TextValidador::Numero, "20.000", "20.000", "20.000"},
        {TextValidador::Numero, "2.5", "2.5", "2,5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " <- " + c.tecleado);
        Ventana v;
        v.caja->setTipo(c.tipo);
        v.caja->setFocus();
        QTest::keyClicks(cuadro(*v.caja), QString::fromLatin1(c.tecleado));
        EXPECT_EQ(v.caja->Text(), QString::fromLatin1(c.escrito));
        v.otra->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(v.caja->Text(), QString::fromLatin1(c.alSalir));
        // Typed again after leaving, the box groups its own marks once more.
        if (c.tipo == TextValidador::Entero && QString::fromLatin1(c.tecleado) == "20.000") {
            cuadro(*v.caja)->end(false);
            QTest::keyClick(cuadro(*v.caja), Qt::Key_0);
            EXPECT_EQ(v.caja->Text(), QStringLiteral("200.000"));
        }
    }
    // Pasted whole, a text whose marks group no thousands is not regrouped into another number.
    TextValidador pegado;
    pegado.setTipo(TextValidador::Entero);
    cuadro(pegado)->insert(QStringLiteral("1.50.000"));
    EXPECT_EQ(pegado.Text(), QStringLiteral("1.50.000"));
    cuadro(pegado)->selectAll();
    cuadro(pegado)->insert(QStringLiteral("1500000"));
    EXPECT_EQ(pegado.Text(), QStringLiteral("1.500.000"));
}

TEST(TextValidador, ElAnfitrionCambiaOAnulaLaTecla)
{
    TextValidador t;
    QObject::connect(&t, &TextValidador::KeyPress, [](int& c) {
        if (c == 'a')
            c = 'b';
        else if (c == 'x')
            c = 0;
        else if (c >= 'c' && c <= 'z')
            c = c - 'a' + 'A';
    });
    QTest::keyClicks(cuadro(t), QStringLiteral("axcd"));
    EXPECT_EQ(t.Text(), QStringLiteral("bCD"));
}

TEST(TextValidador, RangoAlEscribir)
{
    TextValidador t;
    t.setTipo(TextValidador::Rango);
    // Letters and a leading "-" are dropped; a second "-" stays, for the check to refuse it.
    QTest::keyClicks(cuadro(t), QStringLiteral("-a15-20-3"));
    EXPECT_EQ(cuadro(t)->text(), QStringLiteral("15-20-3"));
}

TEST(TextValidador, RangoAlSalir)
{
    const struct {
        const char* texto;
        bool mensaje;
    } casos[] = {{"15", false}, {"15-20", false}, {"", false}, {"15-", true}, {"12-34-5", true}};
    for (const auto& c : casos) {
        MessageRecorder mensajes;
        Ventana v;
        v.caja->setTipo(TextValidador::Rango);
        v.caja->setFocus();
        QTest::keyClicks(cuadro(*v.caja), QString::fromLatin1(c.texto));
        EXPECT_EQ(cuadro(*v.caja)->text(), QString::fromLatin1(c.texto));
        int salidas = 0;
        QObject::connect(v.caja, &TextValidador::LostFocus, [&] { ++salidas; });
        v.otra->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(salidas, 1);
        if (c.mensaje) {
            ASSERT_EQ(mensajes.mensajes.size(), 1) << c.texto;
            EXPECT_EQ(mensajes.mensajes[0].texto, QStringLiteral("El número no es un valor valido"));
            EXPECT_EQ(mensajes.mensajes[0].titulo, QStringLiteral("BrivantaPOS"));
            EXPECT_EQ(QApplication::focusWidget(), cuadro(*v.caja)); // the focus goes back
        } else {
            EXPECT_TRUE(mensajes.mensajes.isEmpty()) << c.texto;
            EXPECT_EQ(QApplication::focusWidget(), v.otra);
        }
    }
}

TEST(TextValidador, ClaveMuestraX)
{
    TextValidador t;
    t.setTipo(TextValidador::Clave);
    QTest::keyClicks(cuadro(t), QStringLiteral("abc"));
    EXPECT_EQ(cuadro(t)->displayText(), QStringLiteral("XXX"));
    EXPECT_EQ(t.Text(), QStringLiteral("abc"));

    TextValidador guardada;
    guardada.LeerPropiedades(
        {{QStringLiteral("Tipo"), 5}, {QStringLiteral("Caption"), QStringLiteral("<Clave>")}});
    QTest::keyClicks(cuadro(guardada), QStringLiteral("12"));
    EXPECT_EQ(cuadro(guardada)->displayText(), QStringLiteral("XX"));
}

TEST(TextValidador, TextSinBlancosYPistaMientrasEstaVacio)
{
    TextValidador t;
    t.setCaption(QStringLiteral("<Valor>"));
    t.show();
    auto* pista = t.findChild<QLabel*>(QStringLiteral("TextCaption"));
    ASSERT_NE(pista, nullptr);
    EXPECT_EQ(pista->text(), QStringLiteral("<Valor>"));
    EXPECT_TRUE(pista->isVisible());
    int cambios = 0;
    QObject::connect(&t, &TextValidador::Change, [&] { ++cambios; });
    t.setText(QStringLiteral("  pollo asado  "));
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(t.Text(), QStringLiteral("pollo asado"));
    EXPECT_FALSE(pista->isVisible());
    t.setText(QString());
    EXPECT_TRUE(pista->isVisible());
}

TEST(TextValidador, AlEntrarSeleccionaDesdeElCursor)
{
    Ventana v;
    v.caja->setText(QStringLiteral("1234"));
    cuadro(*v.caja)->setCursorPosition(0);
    v.otra->setFocus();
    v.caja->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(cuadro(*v.caja)->selectedText(), QStringLiteral("1234"));
}

TEST(TextValidador, MonedaSePuedeEscribirCifraACifra)
{
    TextValidador t;
    t.setTipo(TextValidador::Moneda);
    QTest::keyClicks(cuadro(t), QStringLiteral("12345,5"));
    EXPECT_EQ(cuadro(t)->text(), QStringLiteral("$ 12.345,5"));
    EXPECT_EQ(cuadro(t)->cursorPosition(), cuadro(t)->text().size());
}

TEST(TextValidador, MonedaDaFormatoAlTextoPuesto)
{
    const std::pair<const char*, const char*> casos[] = {
        {"1234", "$ 1.234"},
        {"$ 1.234,", "$ 1.234,"},      // the comma stays while the decimals are still to come
        {"$ 1.234,567", "$ 1.234,56"}, // two decimals at most
        {"$ 12.345", "$ 12.345"},      // a formatted amount formats to itself
        {"$ 0,5", "$ 0,5"},
        {"-$ 3", "-$ 3"},
    };
    for (const auto& [texto, esperado] : casos) {
        TextValidador t;
        t.setTipo(TextValidador::Moneda);
        t.setText(QString::fromUtf8(texto));
        EXPECT_EQ(t.Text(), QString::fromUtf8(esperado)) << texto;
    }
}

// A box narrower than its caption in its own letter writes the caption smaller, not cut; a box wide
// enough keeps the box's letter. The widths are those of the quantity box of code entry and of the
// telephone box of a delivery.
TEST(TextValidador, ACaptionIsShownWholeEvenInANarrowBox)
{
    QWidget ventana;
    auto* cantidad = new TextValidador(&ventana);
    auto* telefono = new TextSearch(&ventana);
    cantidad->setCaption(QStringLiteral("Cantidad"));
    telefono->setCaption(QStringLiteral("Telefono cliente"));
    ventana.show();
    const struct {
        QWidget* caja;
        int ancho;
    } casos[] = {{cantidad, 100}, {cantidad, 60}, {cantidad, 500}, {telefono, 144}, {telefono, 500}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ancho);
        c.caja->resize(c.ancho, 40);
        QCoreApplication::processEvents();
        const QLabel* guia = c.caja->findChild<QLabel*>(QStringLiteral("TextCaption"));
        ASSERT_NE(guia, nullptr);
        EXPECT_LE(QFontMetrics(guia->font()).horizontalAdvance(guia->text()), guia->contentsRect().width());
        EXPECT_GE(guia->font().pointSizeF(), 7);
        if (c.ancho == 500)
            EXPECT_EQ(guia->font(), guia->parentWidget()->findChild<QLineEdit*>()->font());
    }
}

// A box that declared the kind of number it holds reads its text by that kind's rule when it is
// left: it shows the number it will store, or tells at once what the kind cannot hold, keeping the
// text and the focus.
TEST(TextValidador, ABoxOfAKindShowsTheNumberItWillStoreOrRefusesItWhenLeft)
{
    using C = NumeroTexto::ClaseNumero;
    const struct {
        int tipo;
        C clase;
        const char* tecleado;
        const char* mostrado; // nullptr: refused
    } casos[] = {
        {TextValidador::Numero, C::Cantidad, "0.250", "0,25"},
        {TextValidador::Numero, C::Cantidad, "1500", "1.500"},
        {TextValidador::Entero, C::Cantidad, "2,50", "2,5"},
        {TextValidador::Moneda, C::Dinero, "20.000", "$ 20.000"},
        {TextValidador::Entero, C::Dinero, "20,000", nullptr},
        {TextValidador::Numero, C::Dinero, "0.250", nullptr},
        {TextValidador::Numero, C::Entero, "2,5", nullptr},
        {TextValidador::Numero, C::Clave, "2.026", "2.026"}, // digits that name something: as typed
        {TextValidador::Numero, C::Clave, "12.3", nullptr},
        {TextValidador::Entero, C::Clave, "1500", "1500"}, // a box of whole numbers groups none of them
        {TextValidador::Entero, C::Clave, "0012", "0012"},
        {TextValidador::Numero, C::Porcentaje, "150", nullptr},
        {TextValidador::Numero, C::Cantidad, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        MessageRecorder mensajes;
        Ventana v;
        v.caja->setTipo(c.tipo);
        v.caja->declararClase(c.clase);
        v.caja->setFocus();
        QTest::keyClicks(cuadro(*v.caja), QString::fromLatin1(c.tecleado));
        const QString escrito = cuadro(*v.caja)->text();
        v.otra->setFocus();
        QCoreApplication::processEvents();
        if (c.mostrado) {
            EXPECT_EQ(cuadro(*v.caja)->text(), QString::fromUtf8(c.mostrado));
            EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
            EXPECT_TRUE(v.otra->hasFocus());
        } else {
            EXPECT_EQ(cuadro(*v.caja)->text(), escrito);
            EXPECT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_TRUE(cuadro(*v.caja)->hasFocus());
        }
    }
}

// A refused number is told once: left again as it was, for another box or a button, it lets the
// focus go without a second message. A touch on the window's "Cerrar" reads nothing, told or not:
// the window goes writing nothing, and one touch closes it.
TEST(TextValidador, ARefusedNumberIsToldOnceAndTheWindowsCerrarClosesWithOneTouch)
{
    for (const bool dichoAntes : {true, false}) {
        SCOPED_TRACE(dichoAntes ? "told on leaving for another box" : "never left before");
        MessageRecorder mensajes;
        Ventana v;
        auto* cerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), &v.ventana);
        v.ventana.layout()->addWidget(cerrar);
        int cerrada = 0;
        QObject::connect(cerrar, &BtnGeneral::Click, [&cerrada] { ++cerrada; });
        v.caja->setTipo(TextValidador::Numero);
        v.caja->declararClase(NumeroTexto::ClaseNumero::Porcentaje);
        v.caja->setFocus();
        QTest::keyClicks(cuadro(*v.caja), QStringLiteral("150"));
        if (dichoAntes) {
            v.otra->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            ASSERT_TRUE(cuadro(*v.caja)->hasFocus());
            v.otra->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            EXPECT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_TRUE(v.otra->hasFocus());
            v.caja->setFocus();
        }
        QTest::mouseClick(cerrar->findChild<QAbstractButton*>(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(cerrada, 1);
        EXPECT_EQ(mensajes.mensajes.size(), dichoAntes ? 1 : 0) << mensajes.textos().join("|").toStdString();
        EXPECT_EQ(cuadro(*v.caja)->text(), "150");
    }
}
