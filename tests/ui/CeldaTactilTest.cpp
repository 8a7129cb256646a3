#include "support/MessageRecorder.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// A table's cell edited by a finger: a double touch opens the cell's editor, which asks its text on
// the on-screen keyboard at once. While the keyboard holds the focus, the table may close the editor
// (its focus left it); the text given still reaches the cell, and nothing reads the editor gone.
namespace
{

// The keyboard's answer, given after the table closed the cell's editor as a focus leaving it does.
class TecladoQueCierraLaCelda : public MessageRecorder
{
public:
    QString PedirTexto(const QString& pregunta, const QString& titulo, const QString& defecto) override
    {
        if (cerrarEditor && tabla)
            if (auto* editor = tabla->viewport()->findChild<QLineEdit*>()) {
                emit tabla->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        return MessageRecorder::PedirTexto(pregunta, titulo, defecto);
    }

    QTableWidget* tabla = nullptr;
    bool cerrarEditor = false;
};

TEST(CeldaTactil, TheTextGivenReachesTheCellWhetherOrNotTheTableKeptItsEditor)
{
    for (const bool cerrar : {false, true}) {
        SCOPED_TRACE(cerrar ? "editor cerrado por la tabla" : "editor abierto");
        QTableWidget tabla(1, 2);
        tabla.setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Empaque")});
        tabla.resize(400, 200);
        tabla.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabla));
        TecladoQueCierraLaCelda teclado;
        teclado.tabla = &tabla;
        teclado.cerrarEditor = cerrar;
        teclado.textosPedidos = {QStringLiteral("KILO")};

        const QRect celda = tabla.visualRect(tabla.model()->index(0, 1));
        QTest::mouseClick(tabla.viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
        QTest::mouseDClick(tabla.viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
        for (int i = 0; i < 50 && teclado.preguntasTexto.isEmpty(); ++i)
            QTest::qWait(10);
        QCoreApplication::processEvents();

        EXPECT_EQ(teclado.preguntasTexto.size(), 1);
        ASSERT_NE(tabla.item(0, 1), nullptr);
        EXPECT_EQ(tabla.item(0, 1)->text(), QStringLiteral("KILO"));
    }
}

} // namespace
