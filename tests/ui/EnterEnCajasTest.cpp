#include "ui/touch/EnterEnCajas.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// A dialog that protects itself keeps Enter in its boxes wherever it is opened from: the box takes
// the key and the default button is never pressed by it. The tests run without any program-wide
// filter, as a dialog opened on its own does.
namespace
{

struct Formulario {
    explicit Formulario(bool protegido)
    {
        auto* capa = new QVBoxLayout(&dialogo);
        caja = new QLineEdit(&dialogo);
        tabla = new QTableWidget(2, 2, &dialogo);
        boton = new QPushButton(QStringLiteral("Aceptar"), &dialogo);
        capa->addWidget(caja);
        capa->addWidget(tabla);
        capa->addWidget(boton);
        boton->setDefault(true);
        QObject::connect(boton, &QPushButton::clicked, [this] { ++pulsado; });
        QObject::connect(caja, &QLineEdit::returnPressed, [this] { ++tomadas; });
        if (protegido) {
            EnterEnCajas::proteger(&dialogo);
            EnterEnCajas::proteger(&dialogo); // a second call changes nothing
        }
        dialogo.show();
    }
    QDialog dialogo;
    QLineEdit* caja;
    QTableWidget* tabla;
    QPushButton* boton;
    int pulsado = 0;
    int tomadas = 0;
};

TEST(EnterEnCajas, EnterInABoxOfAProtectedDialogNeverPressesTheDefaultButton)
{
    for (const bool protegido : {false, true}) {
        SCOPED_TRACE(protegido);
        Formulario f(protegido);
        f.caja->setFocus();
        QTest::keyClick(f.caja, Qt::Key_Return);
        f.tabla->setFocus();
        QTest::keyClick(f.tabla, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(f.tomadas, 1); // the box always gets its Enter
        // Unprotected, each Enter also pressed "Aceptar": the fault the protection exists for.
        EXPECT_EQ(f.pulsado, protegido ? 0 : 2);
        // Enter on the button itself still presses it.
        f.boton->setFocus();
        QTest::keyClick(f.boton, Qt::Key_Return);
        EXPECT_EQ(f.pulsado, protegido ? 1 : 3);
        EXPECT_EQ(f.dialogo.findChildren<QObject*>(QStringLiteral("EnterEnCajas"), Qt::FindDirectChildrenOnly).size(),
                  protegido ? 1 : 0);
    }
}

} // namespace
