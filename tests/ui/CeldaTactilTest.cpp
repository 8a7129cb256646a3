#include "support/MessageRecorder.h"
#include "ui/touch/EstiloTactil.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// A table's cell edited by a finger: one touch opens the cell's editor, which asks its text on
// the on-screen keyboard at once, and the text given reaches that cell. A table that closes the
// editor for its own reasons while the keyboard is open drops the edit, as it drops typed keys, and
// nothing reads the editor gone.
namespace
{

// The keyboard's answer, given after the table closed the cell's editor.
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

TEST(CeldaTactil, TheTextGivenReachesTheCellItsEditorOpenedOnWhileTheEditorLives)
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
        for (int i = 0; i < 50 && teclado.preguntasTexto.isEmpty(); ++i)
            QTest::qWait(10);
        QCoreApplication::processEvents();

        EXPECT_EQ(teclado.preguntasTexto.size(), 1);
        const QTableWidgetItem* escrita = tabla.item(0, 1);
        EXPECT_EQ(escrita ? escrita->text() : QString(), cerrar ? QString() : QStringLiteral("KILO"));
    }
}

// A table's rows are touched like keys: the cell as drawn, between the grid's lines when the
// table draws them, is a key's height.
TEST(CeldaTactil, ACellAsDrawnIsAKeysHeightWithOrWithoutGridLines)
{
    for (const bool lineas : {true, false}) {
        SCOPED_TRACE(lineas ? "con lineas" : "sin lineas");
        QTableWidget tabla(3, 2);
        tabla.setShowGrid(lineas);
        tabla.verticalHeader()->setDefaultSectionSize(36);
        tabla.resize(400, 300);
        tabla.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabla));
        for (int f = 0; f < tabla.rowCount(); ++f)
            EXPECT_GE(tabla.visualRect(tabla.model()->index(f, 1)).height(), EstiloTactil::kFilaMinima) << f;
    }
}

} // namespace
