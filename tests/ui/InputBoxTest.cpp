/*
 * Drives the input dialog, its password mask and the grid module's pointer shift through real
 * widgets. The mask tests build dialogs directly, and the event loop has to run before the mask
 * can show. The static InputBox call blocks until its dialog closes, so the clicks that answer it
 * are queued beforehand with a timer. A bound answer function replaces the dialog for the whole
 * process until an empty one is bound.
 */
#include "support/ImpresionQt.h"
#include "ui/grid/ModuleFlexGrid.h"
#include "ui/touch/ModuleInboxPw.h"
#include "ui/touch/dlgInputBox.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QLineEdit* campo(dlgInputBox& caja)
{
    return caja.findChild<QLineEdit*>(QStringLiteral("txtRespuesta"));
}

} // namespace

TEST(ModuleInboxPw, EnmascaraLaCajaAbiertaConElTituloDelPrograma)
{
    QWidget ventana;
    // Asked for before either box exists: the request finds its box later, by the program's title,
    // which is why the box with another title stays readable.
    ModuleInboxPw::ActivarClaveInputBox(&ventana, QStringLiteral("*"));
    dlgInputBox caja(QStringLiteral(" Ingrese el Password "), QStringLiteral("BrivantaPOS"), QString());
    dlgInputBox otra(QStringLiteral(" Ingrese el Password "), QStringLiteral("Otro título"), QString());
    caja.show();
    otra.show();
    QTest::qWait(250);
    QTest::keyClicks(campo(caja), QStringLiteral("1234"));
    QTest::keyClicks(campo(otra), QStringLiteral("1234"));
    // displayText is what the screen draws and text is the real content, so the mask must change
    // only the first.
    EXPECT_EQ(campo(caja)->displayText(), QStringLiteral("****"));
    EXPECT_EQ(campo(caja)->text(), QStringLiteral("1234"));
    EXPECT_EQ(campo(otra)->displayText(), QStringLiteral("1234"));
}

TEST(ModuleInboxPw, UnaCajaAbiertaTardeQuedaSinMascara)
{
    QWidget ventana;
    ModuleInboxPw::ActivarClaveInputBox(&ventana, QStringLiteral("#"));
    // Lets the request run out with no box open; the later wait would give a late mask time to
    // appear.
    QTest::qWait(250);
    dlgInputBox caja(QStringLiteral(" Ingrese el Password "), QString(), QString());
    caja.show();
    QTest::qWait(150);
    QTest::keyClicks(campo(caja), QStringLiteral("12"));
    EXPECT_EQ(campo(caja)->displayText(), QStringLiteral("12"));
}

TEST(InputBox, DevuelveLoEscritoOVacioAlCancelar)
{
    QTimer::singleShot(0, [] {
        auto* caja = qobject_cast<dlgInputBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->windowTitle(), QStringLiteral("BrivantaPOS"));
        // The backspace removes what cmdAlpha(1) added, so the field goes from 4 back to 4 and
        // then to 42.
        for (const char* t : {"cmdNumeric(4)", "cmdAlpha(1)", "cmdBackSpace", "cmdNumeric(2)", "cmdEnter"})
            QTest::mouseClick(caja->findChild<QPushButton*>(QString::fromLatin1(t)), Qt::LeftButton);
    });
    EXPECT_EQ(dlgInputBox::InputBox(QStringLiteral(" Ingrese el Password ")), QStringLiteral("42"));

    QTimer::singleShot(0, [] {
        auto* caja = qobject_cast<dlgInputBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        // Typed first so that the empty result proves that cancelling discards the text.
        QTest::keyClicks(caja->findChild<QLineEdit*>(QStringLiteral("txtRespuesta")), QStringLiteral("999"));
        QTest::mouseClick(caja->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
    });
    EXPECT_EQ(dlgInputBox::InputBox(QStringLiteral("Clave"), QStringLiteral("Aprobacion")), QString());
}

TEST(InputBox, LasPruebasDeLasPantallasLaContestan)
{
    QStringList preguntas;
    dlgInputBox::vincularRespuesta([&](const QString& mensaje, const QString& titulo) {
        preguntas << mensaje << titulo;
        return QStringLiteral("0011234");
    });
    EXPECT_EQ(dlgInputBox::InputBox(QStringLiteral(" Ingrese el Password ")), QStringLiteral("0011234"));
    // The bound function holds a reference to the local list, so it must be released before this
    // test ends.
    dlgInputBox::vincularRespuesta({});
    EXPECT_EQ(preguntas, (QStringList{" Ingrese el Password ", "BrivantaPOS"}));
}

TEST(ModuleFlexGrid, CorrimientoDelPunteroSegunElCodigo)
{
    const struct {
        const char* codigo;
        int dx, dy;
    } casos[] = {{"T", 0, 1},   {"B", 0, -1},  {"L", 1, 0},   {"R", -1, 0},  {"LT", 1, 1},  {"TL", 1, 1},
                 {"LB", 1, -1}, {"bl", 1, -1}, {"RT", -1, 1}, {"TR", -1, 1}, {"rb", -1, -1}, {"BR", -1, -1},
                 {"", 0, 0},    {"X", 0, 0},   {"TB", 0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(ModuleFlexGrid::Desplazamiento(QString::fromLatin1(c.codigo)), QPoint(c.dx, c.dy))
            << c.codigo;

    // The vertical position comes first: 200 and 100 with a shift of (-1, -1) give x = 99 and y =
    // 199.
    ModuleFlexGrid::MoverCursor(nullptr, QStringLiteral("rb"), 200, 100);
    EXPECT_EQ(QCursor::pos(), QPoint(99, 199));
    ModuleFlexGrid::MoverCursor(nullptr, QString(), 0, 0);
    EXPECT_EQ(QCursor::pos(), QPoint(0, 0));
}
