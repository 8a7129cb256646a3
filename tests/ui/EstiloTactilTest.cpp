#include "support/MessageRecorder.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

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

// A number box bound to the keypad: a touch asks the number, writes it as if typed and lets its host
// take it; an answer that changes nothing leaves the box and the host alone.
TEST(NumeroTactilCaja, ATouchAsksTheNumberWritesItAndHandsItToTheHost)
{
    MessageRecorder mensajes;
    QLineEdit caja;
    caja.resize(120, 48);
    caja.show();
    int tomados = 0;
    QStringList editados;
    QObject::connect(&caja, &QLineEdit::textEdited, [&](const QString& t) { editados << t; });
    NumeroTactil::vincular(&caja, QStringLiteral("Cantidad"), [&] { ++tomados; });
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

} // namespace
