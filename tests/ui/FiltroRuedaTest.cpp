#include "ui/touch/FiltroRueda.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace
{

// One notch of the wheel turned towards the user over the middle of the widget.
void girar(QWidget* w)
{
    const QPointF centro(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// A form taller than its scroll area, with a combo, a spin box and a text box.
struct Formulario {
    QScrollArea area;
    QWidget* contenido = new QWidget;
    QComboBox* categoria = new QComboBox(contenido);
    QSpinBox* cantidad = new QSpinBox(contenido);
    QLineEdit* nombre = new QLineEdit(contenido);

    Formulario()
    {
        auto* capa = new QVBoxLayout(contenido);
        categoria->addItems({"BEBIDAS", "PLATOS", "POSTRES"});
        cantidad->setRange(0, 10);
        cantidad->setValue(5);
        capa->addWidget(nombre);
        capa->addWidget(categoria);
        capa->addWidget(cantidad);
        capa->addSpacing(2000);
        area.setWidget(contenido);
        area.resize(300, 200);
        area.show();
        area.activateWindow();
        QApplication::processEvents();
    }
};

TEST(FiltroRueda, TheWheelChangesOnlyTheControlBeingEdited)
{
    FiltroRueda::instalar();
    FiltroRueda::instalar(); // a second call changes nothing
    Formulario f;
    f.nombre->setFocus();
    QApplication::processEvents();

    // Over controls without the focus: their values stay, the wheel neither focuses them.
    girar(f.categoria);
    girar(f.cantidad);
    EXPECT_EQ(f.categoria->currentText(), "BEBIDAS");
    EXPECT_EQ(f.cantidad->value(), 5);
    EXPECT_FALSE(f.categoria->hasFocus());
    EXPECT_FALSE(f.cantidad->hasFocus());
    // The turn went to the form around them, which scrolled.
    EXPECT_GT(f.area.verticalScrollBar()->value(), 0);

    // The control being edited takes the turn as always.
    f.area.verticalScrollBar()->setValue(0);
    f.categoria->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.categoria->hasFocus());
    girar(f.categoria);
    EXPECT_EQ(f.categoria->currentText(), "PLATOS");
}

} // namespace
