#include "support/MessageRecorder.h"
#include "support/DedoTactil.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <QTimeEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// The program's style gives every plain control a finger's target, whatever screen builds it.
TEST(EstiloDedos, ACheckBoxOrOptionIsTouchedAnywhereOnItsRowOfAKeysSize)
{
    EstiloTactil::instalarEstiloDedos();
    QWidget ventana;
    ventana.resize(400, 200);
    const struct {
        const char* nombre;
        bool opcion;
        QString texto;
    } casos[] = {
        {"casilla sin texto", false, QString()},
        {"casilla con texto", false, QStringLiteral("Imprimir factura")},
        {"opción", true, QStringLiteral("Efectivo")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<QAbstractButton> b;
        if (c.opcion)
            b = std::make_unique<QRadioButton>(c.texto, &ventana);
        else
            b = std::make_unique<QCheckBox>(c.texto, &ventana);
        b->adjustSize();
        b->show();
        EXPECT_GE(b->width(), EstiloTactil::kLadoMinimo);
        EXPECT_GE(b->height(), EstiloTactil::kLadoMinimo);
        // A finger at the row's corner, away from the square and the caption, still marks it.
        QTest::mouseClick(b.get(), Qt::LeftButton, {}, QPoint(b->width() - 2, 2));
        EXPECT_TRUE(b->isChecked());
    }
}

TEST(EstiloDedos, TheOptionsOfADropDownListAreAsTallAsAKey)
{
    EstiloTactil::instalarEstiloDedos();
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "fija");
        QComboBox lista;
        lista.setEditable(editable);
        lista.addItems({QStringLiteral("IVA 19"), QStringLiteral("IVA 5"), QStringLiteral("Excluido")});
        EXPECT_GE(lista.sizeHint().height(), EstiloTactil::kLadoMinimo);
        EXPECT_GE(lista.view()->sizeHintForRow(0), EstiloTactil::kFilaMinima);
    }
}

// Tabs are placed a key's height; a tab control whose window has the room shows every tab, chosen
// or not, a key's height as drawn, and only that control's bar grows for it.
TEST(EstiloDedos, TabsAreAKeyTallAsPlacedAndAsSeenWhereTheWindowHasTheRoom)
{
    EstiloTactil::instalarEstiloDedos();
    QWidget ventana;
    ventana.resize(600, 400);
    auto* simples = new QTabWidget(&ventana);
    auto* enteras = new QTabWidget(&ventana);
    EstiloTactil::pestanasEnteras(enteras);
    for (QTabWidget* t : {simples, enteras}) {
        t->addTab(new QLabel(QStringLiteral("mapa")), QStringLiteral("MAPA DE MESAS"));
        t->addTab(new QLabel(QStringLiteral("lista")), QStringLiteral("DOMICILIOS"));
    }
    simples->setGeometry(0, 0, 600, 190);
    enteras->setGeometry(0, 200, 600, 190);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    for (int i = 0; i < 2; ++i)
        EXPECT_GE(simples->tabBar()->tabRect(i).height(), EstiloTactil::kLadoMinimo) << i;
    // The plain bar keeps a key's height: the windows laid out around it do not grow.
    EXPECT_EQ(simples->tabBar()->height(), EstiloTactil::kLadoMinimo);
    for (int elegida = 0; elegida < 2; ++elegida) {
        enteras->setCurrentIndex(elegida);
        for (int i = 0; i < 2; ++i)
            EXPECT_GE(DedoTactil::altoVisto(enteras, i), EstiloTactil::kLadoMinimo)
                << "pestaña " << i << (i == elegida ? " elegida" : " sin elegir");
    }
}

// A time box steps its hour with two arrows side by side, each a key's square, that answer a finger
// anywhere on them; its text keeps the rest of the box.
// A date box's calendar is chosen on by touch: its month bar, its arrows, the month and the year, and
// its days are each a key's size at least, nothing laid over them; a day two months ahead is chosen
// by touching the next month's arrow twice and the day.
TEST(EstiloDedos, ADateIsChosenOnItsCalendarWithTargetsOfAKeysSize)
{
    EstiloTactil::instalarEstiloDedos();
    QWidget ventana;
    auto* fecha = new QDateEdit(&ventana);
    prepararFecha(fecha, QDate(2026, 3, 14));
    fecha->setGeometry(10, 10, 220, EstiloTactil::kLadoMinimo);
    ventana.resize(500, 500);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    DedoTactil::tropiezos().clear();

    QTest::mouseClick(fecha, Qt::LeftButton, Qt::NoModifier, QPoint(fecha->width() - EstiloTactil::kLadoMinimo / 2, fecha->height() / 2));
    QCalendarWidget* calendario = fecha->calendarWidget();
    ASSERT_TRUE(QTest::qWaitFor([calendario] { return calendario->isVisible(); }, DedoTactil::kEsperaMs)) << "la flecha no abre el calendario";
    const auto* barra = calendario->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(barra, nullptr);
    EXPECT_GE(barra->height(), EstiloTactil::kLadoMinimo);
    for (const char* nombre : {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        auto* b = calendario->findChild<QToolButton*>(QString::fromLatin1(nombre));
        ASSERT_NE(b, nullptr) << nombre;
        DedoTactil::medir(b);
    }
    auto* dias = calendario->findChild<QTableView*>();
    ASSERT_NE(dias, nullptr);
    for (int f = 1; f < dias->model()->rowCount(); ++f)
        DedoTactil::medir(dias->viewport(), dias->visualRect(dias->model()->index(f, 3)), QStringLiteral("fila %1").arg(f));

    auto* siguiente = calendario->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    DedoTactil::tocar(siguiente);
    DedoTactil::tocar(siguiente);
    ASSERT_EQ(calendario->monthShown(), 5);
    // The 20th of May 2026, a Wednesday: the day's cell is touched where it shows.
    for (int f = 1; f < dias->model()->rowCount(); ++f)
        for (int c = 0; c < dias->model()->columnCount(); ++c)
            if (dias->model()->index(f, c).data().toInt() == 20) {
                const QRect celda = dias->visualRect(dias->model()->index(f, c));
                DedoTactil::medir(dias->viewport(), celda, QStringLiteral("20"));
                QTest::mouseClick(dias->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
                f = dias->model()->rowCount();
                break;
            }
    EXPECT_EQ(fecha->date(), QDate(2026, 5, 20));
    EXPECT_TRUE(DedoTactil::tropiezos().isEmpty()) << DedoTactil::tropiezos().join('\n').toStdString();
}

TEST(EstiloDedos, ATimeBoxStepsWithTwoArrowsOfAKeysSize)
{
    EstiloTactil::instalarEstiloDedos();
    QTimeEdit hora(QTime(14, 0));
    hora.setDisplayFormat(QStringLiteral("HH:mm"));
    hora.resize(300, EstiloTactil::kLadoMinimo);
    hora.show();
    QStyleOptionSpinBox opcion;
    opcion.initFrom(&hora);
    opcion.subControls = QStyle::SC_All;
    const auto parte = [&](QStyle::SubControl sc) {
        return hora.style()->subControlRect(QStyle::CC_SpinBox, &opcion, sc, &hora);
    };
    const QRect arriba = parte(QStyle::SC_SpinBoxUp);
    const QRect abajo = parte(QStyle::SC_SpinBoxDown);
    for (const QRect& flecha : {arriba, abajo}) {
        EXPECT_GE(flecha.width(), EstiloTactil::kLadoMinimo);
        EXPECT_GE(flecha.height(), EstiloTactil::kLadoMinimo);
    }
    EXPECT_FALSE(arriba.intersects(abajo));
    EXPECT_LE(parte(QStyle::SC_SpinBoxEditField).right(), abajo.left());
    QTest::mouseClick(&hora, Qt::LeftButton, {}, abajo.topLeft() + QPoint(3, 3));
    EXPECT_EQ(hora.time(), QTime(13, 0));
    QTest::mouseClick(&hora, Qt::LeftButton, {}, arriba.bottomRight() - QPoint(3, 3));
    QTest::mouseClick(&hora, Qt::LeftButton, {}, arriba.center());
    EXPECT_EQ(hora.time(), QTime(15, 0));
}

// A box on screen that keeps the texts written into it as typed and counts what its host took.
struct CajaTocada {
    QLineEdit caja;
    int tomados = 0;
    QStringList editados;

    CajaTocada()
    {
        caja.resize(120, 48);
        caja.show();
        QObject::connect(&caja, &QLineEdit::textEdited, [this](const QString& t) { editados << t; });
    }
    std::function<void()> alTomar()
    {
        return [this] { ++tomados; };
    }
};

// A number box bound to the keypad: a touch asks the number, writes it as if typed and lets its host
// take it; an answer that changes nothing leaves the box and the host alone.
TEST(NumeroTactilCaja, ATouchAsksTheNumberWritesItAndHandsItToTheHost)
{
    MessageRecorder mensajes;
    CajaTocada tocada;
    QLineEdit& caja = tocada.caja;
    const int& tomados = tocada.tomados;
    const QStringList& editados = tocada.editados;
    NumeroTactil::vincular(&caja, QStringLiteral("Cantidad"), tocada.alTomar());
    ASSERT_TRUE(NumeroTactil::vinculada(&caja));

    mensajes.numeros = {3};
    QTest::mouseClick(&caja, Qt::LeftButton);
    EXPECT_EQ(caja.text(), "3");
    EXPECT_EQ(editados, QStringList{"3"});
    EXPECT_EQ(tomados, 1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Cantidad");

    // The keypad closed on the number it showed: nothing to take.
    EXPECT_FALSE(NumeroTactil::pedir(&caja));
    EXPECT_EQ(tomados, 1);
    // A caption changed for the next number asked.
    NumeroTactil::cambiarEtiqueta(&caja, QStringLiteral("Vr Unitario"));
    mensajes.numeros = {2500.5};
    EXPECT_TRUE(NumeroTactil::pedir(&caja));
    EXPECT_EQ(caja.text(), "2500,5");
    EXPECT_EQ(mensajes.mensajes.last().texto, "Vr Unitario");
    EXPECT_EQ(tomados, 2);

    // Bound again, one touch asks once.
    NumeroTactil::vincular(&caja, QStringLiteral("Cantidad"));
    mensajes.mensajes.clear();
    QTest::mouseClick(&caja, Qt::LeftButton);
    EXPECT_EQ(mensajes.mensajes.size(), 1);

    QLineEdit suelta;
    EXPECT_FALSE(NumeroTactil::vinculada(&suelta));
    EXPECT_FALSE(NumeroTactil::pedir(&suelta));
}

// A text box bound to the on-screen keyboard: a touch asks the text on the one the box holds, writes
// it as if typed and lets its host take it; an empty answer (the input box cancelled) keeps the text.
TEST(TextoTactilCaja, ATouchAsksTheTextWritesItAndAnEmptyAnswerKeepsTheBox)
{
    MessageRecorder mensajes;
    CajaTocada tocada;
    QLineEdit& caja = tocada.caja;
    const int& tomados = tocada.tomados;
    const QStringList& editados = tocada.editados;
    TextoTactil::vincular(&caja, QStringLiteral("Nueva nota"), tocada.alTomar());
    ASSERT_TRUE(TextoTactil::vinculada(&caja));

    mensajes.textosPedidos = {QStringLiteral("SIN HIELO")};
    QTest::mouseClick(&caja, Qt::LeftButton);
    EXPECT_EQ(caja.text(), "SIN HIELO");
    // The keyboard's text reaches the box as typed keys do, one edit a key, and its host takes it once.
    ASSERT_FALSE(editados.isEmpty());
    EXPECT_EQ(editados.first(), "S");
    EXPECT_EQ(editados.last(), "SIN HIELO");
    EXPECT_EQ(tomados, 1);
    EXPECT_EQ(mensajes.preguntasTexto, QStringList{"Nueva nota"});

    mensajes.textosPedidos = {QString()};
    EXPECT_FALSE(TextoTactil::pedir(&caja));
    EXPECT_EQ(caja.text(), "SIN HIELO");
    EXPECT_EQ(tomados, 1);
}

// A window of the day binds its text boxes to the keyboard and leaves alone those with a keypad, the
// password boxes and the lines of a list; a standard box that takes a number binds its own keypad,
// of the kind its type says.
TEST(TextoTactilCaja, AWindowBindsItsTextBoxesAndTheNumberBoxesTheirKeypads)
{
    MessageRecorder mensajes;
    QWidget ventana;
    auto* formulario = new QFormLayout(&ventana);
    auto* texto = new QLineEdit;
    formulario->addRow(QStringLiteral("Direccion"), texto);
    auto* clave = new QLineEdit(&ventana);
    clave->setEchoMode(QLineEdit::Password);
    auto* lista = new QComboBox(&ventana);
    lista->setEditable(true);
    auto* nombre = new TextValidador(&ventana);
    nombre->setCaption(QStringLiteral("Nombre"));
    const struct {
        int tipo;
        NumeroTactil::Clase clase;
    } numeros[] = {{TextValidador::Entero, NumeroTactil::Clase::Cantidad}, // grouped, fractions kept
                   {TextValidador::Numero, NumeroTactil::Clase::Cantidad},
                   {TextValidador::Moneda, NumeroTactil::Clase::Dinero}};
    QList<TextValidador*> cajas;
    for (const auto& n : numeros) {
        auto* t = new TextValidador(&ventana);
        t->setTipo(n.tipo);
        cajas << t;
    }
    TextoTactil::vincularCajas(&ventana);
    EXPECT_TRUE(TextoTactil::vinculada(texto));
    EXPECT_TRUE(TextoTactil::vinculada(nombre->TextPrincipal()));
    // Each asks what the window shows beside it: the form's label, the box's own caption.
    TextoTactil::pedir(texto);
    TextoTactil::pedir(nombre->TextPrincipal());
    EXPECT_EQ(mensajes.preguntasTexto, (QStringList{"Direccion", "Nombre"}));
    EXPECT_FALSE(TextoTactil::vinculada(clave));
    EXPECT_FALSE(TextoTactil::vinculada(lista->lineEdit()));
    for (int i = 0; i < cajas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(NumeroTactil::vinculada(cajas[i]->TextPrincipal()));
        EXPECT_FALSE(TextoTactil::vinculada(cajas[i]->TextPrincipal()));
        EXPECT_EQ(NumeroTactil::clase(cajas[i]->TextPrincipal()), numeros[i].clase);
    }
}

} // namespace
