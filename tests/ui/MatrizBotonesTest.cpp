#include "support/ImpresionQt.h"
#include "support/MessageRecorder.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/ModuleComponentes.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A matrix of 6000 x 3000 twips (400 x 200 pixels).
struct Matriz {
    QWidget ventana;
    MatrizBotones m{&ventana};
    QList<int> clicks;
    explicit Matriz(int n, int componente = MatrizBotones::Forms, int filas = 0, int columnas = 0)
    {
        ventana.resize(500, 300);
        m.resize(400, 200);
        m.setNumeroElementos(n);
        m.setFilas(filas);
        m.setColumnas(columnas);
        m.Distribuir(componente);
        for (int i = 0; i < n; ++i)
            m.setCaption(i, QStringLiteral("Opción %1").arg(i));
        QObject::connect(&m, &MatrizBotones::Click, [this](int& i) { clicks << i; });
        ventana.show();
    }
    BotonTactil* boton(int i) { return m.findChild<BotonTactil*>(nombre(i)); }
    QString nombre(int i) const
    {
        return QStringLiteral("%1(%2)").arg(m.tipoBoton() == 0 ? "BtnMenu" : "BtnMenu2").arg(i);
    }
    BotonTactil* pivote() { return boton(m.NumeroElementos() > 0 ? m.NumeroElementos() : 1); }
    void tecla(Qt::Key k) { QTest::keyClick(&m, k); }
};

} // namespace

TEST(MatrizBotones, CincoBotonesEnSeisMilPorTresMil)
{
    Matriz x(5);
    EXPECT_EQ(x.m.Celdas().size(), 3);    // 2 rows and the spare one
    EXPECT_EQ(x.m.Celdas()[0].size(), 4); // 3 columns and the spare one
    const QRectF esperadas[5] = {{0, 0, 1900, 1400},    {2000, 0, 1900, 1400}, {4000, 0, 1900, 1400},
                                 {0, 1500, 1900, 1400}, {2000, 1500, 1900, 1400}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(x.m.GeometriaTwips(i), esperadas[i]) << i;
        EXPECT_TRUE(x.boton(i)->isVisible()) << i;
    }
    EXPECT_EQ(x.boton(4)->geometry(), QRect(133, 100, 127, 93));
    // The pivot lies on button 0 with its caption.
    EXPECT_EQ(x.m.GeometriaTwips(5).topLeft(), QPointF(0, 0));
    EXPECT_EQ(x.pivote()->text(), QStringLiteral("Opción 0"));
    EXPECT_EQ(x.pivote()->colorFondo(), 33023u);
    EXPECT_EQ(x.m.IndiceActual(), 0);
}

TEST(MatrizBotones, FilasYColumnasDeLaCuadricula)
{
    const struct {
        int n, filas, columnas;
        int R, C;
    } casos[] = {{7, 3, 5, 3, 3}, {5, 0, 0, 2, 3}, {4, 0, 0, 2, 2}, {10, 0, 0, 3, 4},
                 {1, 0, 0, 1, 1}, {6, 0, 1, 6, 1}, {8, 8, 0, 8, 1}, {9, 0, 0, 3, 3}};
    for (const auto& c : casos) {
        const auto g = ModuleComponentes::Calcular(c.n, c.filas, c.columnas, 100, QSizeF(6000, 3000), true);
        EXPECT_EQ(g.filas, c.R) << c.n << " " << c.filas << " " << c.columnas;
        EXPECT_EQ(g.columnas, c.C) << c.n << " " << c.filas << " " << c.columnas;
    }
    // One button fills the control without a gap, and leaves one gap at the right and bottom with it.
    EXPECT_EQ(ModuleComponentes::Calcular(1, 0, 0, 0, QSizeF(6000, 3000), true).ancho, 6000);
    const auto uno = ModuleComponentes::Calcular(1, 0, 0, 100, QSizeF(6000, 3000), true);
    EXPECT_EQ(QSizeF(uno.ancho, uno.alto), QSizeF(5900, 2900));
    // An area smaller than the gaps: the matrix takes the absolute value, the free function not.
    EXPECT_EQ(ModuleComponentes::Calcular(2, 1, 0, 100, QSizeF(100, 300), true).ancho, 50);
    EXPECT_EQ(ModuleComponentes::Calcular(2, 1, 0, 100, QSizeF(100, 300), false).ancho, -50);
}

TEST(MatrizBotones, EstandarSinSeparacionHastaRedimensionar)
{
    Matriz x(5, MatrizBotones::Estandar);
    EXPECT_EQ(x.m.GeometriaTwips(1), QRectF(2000, 0, 2000, 1500));
    x.tecla(Qt::Key_Right);
    x.m.resize(400, 200 + 1);
    x.m.resize(400, 200);
    EXPECT_EQ(x.m.GeometriaTwips(1), QRectF(2000, 0, 1900, 1400));
    // The pivot goes along with the button under it, never left as a stray copy at the old place.
    EXPECT_EQ(x.m.GeometriaTwips(5), x.m.GeometriaTwips(1));
    EXPECT_EQ(x.pivote()->geometry(), x.boton(1)->geometry());
}

TEST(MatrizBotones, FlechasConSusVueltas)
{
    // 5 buttons: 0 1 2 / 3 4.
    const struct {
        int desde;
        Qt::Key tecla;
        int hasta;
    } casos[] = {
        // the incomplete row wraps at its end
        {0, Qt::Key_Right, 1}, {2, Qt::Key_Right, 0}, {4, Qt::Key_Right, 3},
        // from the first column, to the last button of that row
        {1, Qt::Key_Left, 0}, {0, Qt::Key_Left, 2}, {3, Qt::Key_Left, 4},
        // no button below: the top of the column
        {0, Qt::Key_Down, 3}, {3, Qt::Key_Down, 0}, {2, Qt::Key_Down, 2},
        // from the top row, to the last button of a short column
        {3, Qt::Key_Up, 0}, {0, Qt::Key_Up, 3}, {2, Qt::Key_Up, 2}, {4, Qt::Key_Up, 1},
    };
    for (const auto& c : casos) {
        Matriz x(5);
        if (c.desde != 0)
            QTest::mouseClick(x.boton(c.desde), Qt::LeftButton);
        ASSERT_EQ(x.m.IndiceActual(), c.desde);
        x.clicks.clear();
        x.tecla(c.tecla);
        EXPECT_EQ(x.m.IndiceActual(), c.hasta) << c.desde << " " << c.tecla;
        EXPECT_EQ(x.pivote()->text(), QStringLiteral("Opción %1").arg(c.hasta));
        EXPECT_EQ(x.m.GeometriaTwips(5).topLeft(), x.m.GeometriaTwips(c.hasta).topLeft());
        EXPECT_TRUE(x.clicks.isEmpty()); // only Enter or a touch picks
    }
}

TEST(MatrizBotones, EnterEligeLoMismoQueTocar)
{
    Matriz x(9);
    x.tecla(Qt::Key_Down);
    x.tecla(Qt::Key_Right);
    x.tecla(Qt::Key_Return);
    QTest::mouseClick(x.boton(4), Qt::LeftButton);
    QTest::mouseClick(x.pivote(), Qt::LeftButton); // touching the pivot picks the button under it
    EXPECT_EQ(x.clicks, (QList<int>{4, 4, 4}));
    EXPECT_EQ(x.pivote()->geometry(), x.boton(4)->geometry());
}

// The lit copy lies over the current button without covering it: a finger anywhere on the grid
// meets the button it sees, and a touch where the copy lies, delivered as the screen delivers it,
// picks the button under it.
TEST(MatrizBotones, ElPivoteNoTapaElBotonQueMuestra)
{
    for (const int componente : {MatrizBotones::Forms, MatrizBotones::Estandar}) {
        SCOPED_TRACE(componente);
        Matriz x(5, componente);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&x.ventana));
        QTest::mouseClick(x.boton(3), Qt::LeftButton);
        ASSERT_EQ(x.pivote()->geometry(), x.boton(3)->geometry());
        ASSERT_TRUE(x.pivote()->isVisible());
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(x.m.childAt(x.boton(i)->geometry().center()), x.boton(i)) << i;
        x.clicks.clear();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(x.ventana.windowHandle(), Qt::LeftButton, {}, x.m.mapTo(&x.ventana, x.boton(3)->geometry().center()));
        EXPECT_EQ(x.clicks, QList<int>{3});
    }
}

TEST(MatrizBotones, ElAnfitrionPuedeAnularLaTecla)
{
    Matriz x(4);
    QObject::connect(&x.m, &MatrizBotones::KeyDown, [](int& codigo) { codigo = 0; });
    x.tecla(Qt::Key_Right);
    x.tecla(Qt::Key_Return);
    EXPECT_EQ(x.m.IndiceActual(), 0);
    EXPECT_TRUE(x.clicks.isEmpty());
}

TEST(MatrizBotones, ElClickLlevaElIndicePorReferencia)
{
    Matriz x(4);
    QObject::connect(&x.m, &MatrizBotones::Click, [](int& i) { i = 2; });
    QTest::mouseClick(x.boton(1), Qt::LeftButton);
    EXPECT_EQ(x.m.IndiceActual(), 2);
    QList<int> derechos;
    Matriz y(4, MatrizBotones::Estandar);
    QObject::connect(&y.m, &MatrizBotones::ClickRight, [&](int& i) { derechos << i; });
    QTest::mouseClick(y.boton(3), Qt::RightButton);
    QTest::mouseClick(y.pivote(), Qt::RightButton); // the pivot stands for button 0
    EXPECT_EQ(derechos, (QList<int>{3, 0}));
    EXPECT_EQ(y.m.IndiceActual(), 0); // a right click does not move the pivot
}

// A touch screen has no right button: a finger held on a standard button is its right click, and
// lifting it then picks nothing; a short touch still picks.
TEST(MatrizBotones, UnDedoSostenidoEsElClickDerechoYNoElige)
{
    QList<int> derechos;
    Matriz y(4, MatrizBotones::Estandar);
    QObject::connect(&y.m, &MatrizBotones::ClickRight, [&](int& i) { derechos << i; });
    const QPoint centro = y.boton(2)->rect().center();
    QTest::mousePress(y.boton(2), Qt::LeftButton, {}, centro);
    QTest::qWait(BotonTactil::kPulsacionLarga + 200);
    QTest::mouseRelease(y.boton(2), Qt::LeftButton, {}, centro);
    EXPECT_EQ(derechos, QList<int>{2});
    EXPECT_TRUE(y.clicks.isEmpty());
    QTest::mouseClick(y.boton(2), Qt::LeftButton);
    EXPECT_EQ(y.clicks, QList<int>{2});
    EXPECT_EQ(derechos, QList<int>{2});
}

TEST(MatrizBotones, CaptionCeroTambienEsElDelPivote)
{
    Matriz x(4);
    QTest::mouseClick(x.boton(2), Qt::LeftButton);
    x.m.setCaption(0, QStringLiteral("Bebidas"));
    EXPECT_EQ(x.m.Caption(0), QStringLiteral("Bebidas"));
    EXPECT_EQ(x.pivote()->text(), QStringLiteral("Bebidas"));
    QPixmap dibujo(20, 20);
    dibujo.fill(Qt::red);
    x.m.setPicture(0, dibujo);
    EXPECT_FALSE(x.m.Picture(0).isNull());
    EXPECT_TRUE(x.m.Picture(4).isNull()); // the pivot's picture is its own
}

TEST(MatrizBotones, SinElementosSoloLaPlantillaYElPivote)
{
    Matriz x(0);
    EXPECT_TRUE(x.boton(0)->isVisible());
    EXPECT_TRUE(x.pivote()->isVisible());
    QTest::mouseClick(x.pivote(), Qt::LeftButton);
    EXPECT_EQ(x.clicks, QList<int>{0});
}

TEST(MatrizBotones, FlechaSinCuadriculaAvisaElError)
{
    MessageRecorder mensajes;
    MatrizBotones m;
    m.resize(400, 200);
    m.show();
    QTest::keyClick(&m, Qt::Key_Right);
    ASSERT_EQ(mensajes.textos().size(), 1);
    EXPECT_TRUE(mensajes.textos()[0].endsWith(
        QStringLiteral("in procedure DesplazamientoMatrizTeclado of Control de usuario MatrizBotones")));
    EXPECT_EQ(m.IndiceActual(), 0);
}

TEST(MatrizBotones, UnBotonDeshabilitadoNoSeElige)
{
    Matriz x(4, MatrizBotones::Estandar);
    x.m.setEnabled(0, false);
    QPixmap dibujo(20, 20);
    dibujo.fill(Qt::blue);
    x.m.setPicture(0, dibujo); // a picture does not enable a blocked product
    EXPECT_FALSE(x.m.Enabled(0));
    EXPECT_FALSE(x.pivote()->isEnabled());
    x.tecla(Qt::Key_Return);
    QTest::mouseClick(x.pivote(), Qt::LeftButton);
    EXPECT_TRUE(x.clicks.isEmpty());
    x.tecla(Qt::Key_Right);
    EXPECT_TRUE(x.pivote()->isEnabled());
    x.tecla(Qt::Key_Return);
    EXPECT_EQ(x.clicks, QList<int>{1});
}

TEST(MatrizBotones, ColoresYAjustesGuardados)
{
    Matriz x(3);
    QStringList cambios;
    QObject::connect(&x.m, &MatrizBotones::PropiedadCambiada, [&](const QString& n) { cambios << n; });
    x.m.setBgBotonNormal(ColorVB::RGB(0, 128, 0));
    EXPECT_EQ(x.boton(2)->colorFondo(), ColorVB::RGB(0, 128, 0));
    x.m.setBgBotonPivote(ColorVB::RGB(255, 0, 0));
    EXPECT_EQ(x.pivote()->colorFondo(), ColorVB::RGB(255, 0, 0));
    x.m.setFilas(1);
    x.m.setColumnas(2);
    x.m.setNumeroElementos(3);
    x.m.setSeparador(0);
    EXPECT_EQ(cambios, (QStringList{"BgBotonNormal", "BgBotonPivote", "Filas", "Columnas", "NumeroElementos",
                                    "Separador"}));
    MatrizBotones nueva;
    nueva.LeerPropiedades({});
    EXPECT_EQ(nueva.BgBotonNormal(), 0x8000000Du);
    EXPECT_EQ(nueva.BgBotonPivote(), 33023u);
    EXPECT_EQ(nueva.separador(), 100);
}

TEST(ModuleComponentes, DistribuyeUnArregloDeBotones)
{
    QWidget marco;
    marco.resize(300, 200); // 4500 x 3000 twips
    QList<QAbstractButton*> botones{new QPushButton(QStringLiteral("Juan"), &marco)};
    int filas = 0;
    const auto celdas = ModuleComponentes::DistribuirComponentes(botones, &marco, 5, 150, filas, false, 0);
    EXPECT_EQ(filas, 2); // written back
    ASSERT_EQ(botones.size(), 5);
    // (4500 - 3 × 150) / 3 = 1350 wide, (3000 - 2 × 150) / 2 = 1350 high.
    EXPECT_EQ(botones[0]->geometry(), QRect(0, 0, 90, 90));
    EXPECT_EQ(botones[4]->geometry(), QRect(100, 100, 90, 90));
    EXPECT_EQ(botones[3]->text(), QStringLiteral("Juan"));
    EXPECT_EQ(celdas[1][1], 4);

    // A marker, kept by the caller as the array's last element, follows the arrows.
    botones.append(new QPushButton(&marco));
    botones[4]->setText(QStringLiteral("Ana"));
    botones[4]->setEnabled(false);
    int actual = 1;
    EXPECT_EQ(ModuleComponentes::DesplazamientoTeclado(40, celdas, actual, botones), 4);
    EXPECT_EQ(actual, 4);
    EXPECT_EQ(botones.last()->text(), QStringLiteral("Ana"));
    EXPECT_EQ(botones.last()->pos(), botones[4]->pos());
    EXPECT_FALSE(botones.last()->isEnabled());
    EXPECT_TRUE(botones.last()->font().bold());
    EXPECT_EQ(ModuleComponentes::DesplazamientoTeclado(65, celdas, actual, botones), 4); // another key
    EXPECT_TRUE(ModuleComponentes::DistribuirComponentes(botones, &marco, 0, 0, filas, false, 0).isEmpty());
}

TEST(ModuleComponentes, PrimerIndiceDistintoDeCero)
{
    QWidget marco;
    marco.resize(200, 100);
    QList<QAbstractButton*> botones{nullptr, new QPushButton(&marco)};
    int filas = 1;
    const auto celdas = ModuleComponentes::DistribuirComponentes(botones, &marco, 3, 0, filas, false, 1);
    EXPECT_EQ(filas, 1);
    EXPECT_EQ(celdas[0], (QList<qint16>{1, 2, 3, 0}));
    EXPECT_EQ(botones[3]->geometry().left(), 133);
}

TEST(MatrizBotones, AColumnOfCommandsCanGoWithoutThePivot)
{
    Matriz x(3);
    x.m.setPivoteVisible(false);
    EXPECT_FALSE(x.pivote()->isVisible());
    QTest::mouseClick(x.boton(2), Qt::LeftButton); // a touch still picks, and lights nothing
    EXPECT_EQ(x.clicks, QList<int>{2});
    EXPECT_FALSE(x.pivote()->isVisible());
    x.m.Distribuir(MatrizBotones::Forms); // nor does a new grid
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(x.pivote(), nullptr);
    EXPECT_FALSE(x.pivote()->isVisible());
}
