/*
 * Drives the count sheet the way its screen would: rows are added one by one or loaded from a
 * Recordset, the editor is placed on a row and fed keys, and then cells, colours and the list of
 * counts to post are read back. The rows are built in memory, so no database is opened here. The
 * editor's position and text carry over from one call to the next, so the order of the key calls
 * is part of what is checked. The sheet is given the business date of 14 March and dates its
 * counts the day before.
 */
#include "inventory/panel/HojaConteo.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/Recordset.h"

#include <gtest/gtest.h>

namespace
{
const QDate negocio(2026, 3, 14); // counts are dated 2026-03-13

// A sheet of plain ingredients (each its own Padre) unless a Padre is given.
HojaConteo hoja(const QList<QPair<QString, QString>>& codigosPadres, const QDate& ultima = QDate())
{
    HojaConteo h(negocio);
    // An empty second text makes the row its own Padre, that is, a base ingredient. The last
    // amount "4" goes in when there is a last count date; without one both stay empty, as for an
    // ingredient never counted.
    for (const auto& cp : codigosPadres)
        h.agregar(cp.first, "ING " + cp.first, ultima, ultima.isValid() ? "4" : "", cp.second.isEmpty() ? cp.first : cp.second,
                  "GRAMOS");
    return h;
}

TEST(HojaConteo, ColoursAtLoadingFollowTheLastCountDate)
{
    struct Caso {
        const char* nombre;
        QDate ultima;
        QColor color;
        bool fechaConteo;
    };
    // Ages run from the business date, not the count date: 11 February to 14 March is 17 + 14 = 31
    // days and turns yellow, while 12 February is 30 days and stays white.
    const Caso casos[] = {
        {"counted on the count date", QDate(2026, 3, 13), HojaConteo::rojoClaro(), true},
        {"31 days back", QDate(2026, 2, 11), HojaConteo::amarillo(), false},
        {"30 days back", QDate(2026, 2, 12), HojaConteo::blanco(), false},
        {"never counted", QDate(), HojaConteo::blanco(), false},
        {"never counted, stored with the new ingredient's date", QDate(2001, 1, 1), HojaConteo::blanco(), false},
    };
    Recordset rs;
    rs.abrir({"CODIGO", "NOMBRE", "UINVF", "CANTIDAD", "PADRE", "MEDIDA"});
    // RecordCount is read before the row goes in, so codes end in 0 to 4 and follow the order of
    // the cases. The checks below rely on that when they use one index for both.
    for (const Caso& c : casos)
        rs.agregarFila({QString("1001000%1").arg(rs.RecordCount()), c.nombre,
                        c.ultima.isValid() ? QVariant(c.ultima.toString("yyyy-MM-dd")) : QVariant(), 2.5, "x", "GRAMOS"});
    HojaConteo h(negocio);
    h.cargar(rs);
    ASSERT_EQ(h.filas(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_EQ(h.fila(i).color, casos[i].color);
        EXPECT_EQ(h.fila(i)[HojaConteo::Fecha].isEmpty(), !casos[i].fechaConteo);
        // Even the row already counted on the count date, which loads with its Fecha filled,
        // starts with an empty Registro: the earlier amount appears as the last count, not as a
        // new one.
        EXPECT_TRUE(h.fila(i)[HojaConteo::Registro].isEmpty());
    }
    EXPECT_EQ(h.fila(0)[HojaConteo::UltimoInventario], "13/03/2026");
    EXPECT_EQ(h.fila(0)[HojaConteo::UltimoRegistro], "2,50");
    // A null date and 2001-01-01 both mean no last count, so the stored 2.5 must not be shown
    // either.
    for (int i : {3, 4}) {
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_EQ(h.fila(i)[HojaConteo::UltimoInventario], "");
        EXPECT_EQ(h.fila(i)[HojaConteo::UltimoRegistro], "");
    }
}

TEST(HojaConteo, LeavingARowRecoloursItByAgeAndCount)
{
    HojaConteo h(negocio);
    h.agregar("A", "A", QDate(2026, 2, 12), "1", "A", "G"); // 30 days: white, yellow when left
    h.agregar("B", "B", QDate(2026, 3, 13), "1", "B", "G"); // counted for the count date: red, white when left
    h.agregar("C", "C", QDate(), "", "C", "G");
    EXPECT_EQ(h.fila(0).color, HojaConteo::blanco());
    h.editarFila(0);
    // Leaving a row uses a tighter limit than loading: at exactly 30 days the row loads white and
    // turns yellow here. Row 1 is merely entered, so it keeps its red until the next move.
    h.abajo();
    EXPECT_EQ(h.fila(0).color, HojaConteo::amarillo());
    EXPECT_EQ(h.fila(1).color, HojaConteo::rojoClaro());
    h.abajo();
    EXPECT_EQ(h.fila(1).color, HojaConteo::blanco());
    h.arriba();
    EXPECT_EQ(h.fila(2).color, HojaConteo::blanco()) << "never counted keeps its colour";
}

// A new sheet is made for every block, so no editor position or count leaks from one to the next.
TEST(HojaConteo, EditorKeys)
{
    // Rows: A, B (Padre ending in 0000), C, D.
    auto nueva = [] { return hoja({{"A", ""}, {"B", "10010000"}, {"C", ""}, {"D", ""}}, QDate(2026, 3, 1)); };

    {
        SCOPED_TRACE("a point stays as typed, letters are dropped");
        HojaConteo h = nueva();
        h.editarFila(0);
        h.teclear("2.5x");
        EXPECT_EQ(h.textoEditor(), "2.5");
        h.borrarAtras();
        EXPECT_EQ(h.textoEditor(), "2.");
    }
    {
        SCOPED_TRACE("enter commits and moves to the very next row, even a 0000 one");
        HojaConteo h = nueva();
        h.editarFila(0);
        h.teclear("3");
        h.enter();
        EXPECT_EQ(h.fila(0)[HojaConteo::Registro], "3");
        // Fecha holds the count date year first, unlike the last count column, which shows it day
        // first.
        EXPECT_EQ(h.fila(0)[HojaConteo::Fecha], "2026-03-13");
        EXPECT_EQ(h.fila(0).color, HojaConteo::rojoClaro());
        EXPECT_EQ(h.filaEditor(), 1);
        EXPECT_EQ(h.textoEditor(), "");
    }
    {
        SCOPED_TRACE("enter on an empty editor does nothing");
        HojaConteo h = nueva();
        h.editarFila(2);
        h.enter();
        EXPECT_EQ(h.filaEditor(), 2);
        EXPECT_TRUE(h.fila(2)[HojaConteo::Fecha].isEmpty());
    }
    {
        SCOPED_TRACE("down with text commits and moves on; down and up when empty pass over 0000 rows");
        HojaConteo h = nueva();
        h.editarFila(0);
        // With nothing typed, down goes from row 0 to row 2, passing B because its Padre ends in
        // 0000; up takes the same jump back.
        h.abajo();
        EXPECT_EQ(h.filaEditor(), 2);
        h.arriba();
        EXPECT_EQ(h.filaEditor(), 0);
        h.teclear("1");
        // The same key with text behaves like enter and stops on row 1, the one it passed over a
        // moment ago.
        h.abajo();
        EXPECT_EQ(h.fila(0)[HojaConteo::Registro], "1");
        EXPECT_EQ(h.filaEditor(), 1);
    }
    {
        SCOPED_TRACE("up replaces uncommitted text with the row's count");
        HojaConteo h = nueva();
        h.editarFila(2);
        h.teclear("7");
        h.enter();
        // Enter has moved the editor to row 3, so the 9 belongs there and is lost on going up; the
        // 7 comes from row 2's saved count.
        h.teclear("9");
        h.arriba();
        EXPECT_EQ(h.filaEditor(), 2);
        EXPECT_EQ(h.textoEditor(), "7");
        EXPECT_TRUE(h.fila(3)[HojaConteo::Registro].isEmpty());
        h.editarFila(0);
        h.arriba();
        EXPECT_EQ(h.filaEditor(), 0) << "up on the first row does nothing";
    }
    {
        SCOPED_TRACE("the last row: down hides the editor, with text after committing it");
        HojaConteo h = nueva();
        h.editarFila(3);
        h.abajo();
        EXPECT_FALSE(h.editorVisible());
        h.editarFila(3);
        // Zero is a real count, not an empty editor, so it is committed.
        h.teclear("0");
        h.enter();
        EXPECT_FALSE(h.editorVisible());
        EXPECT_EQ(h.fila(3)[HojaConteo::Registro], "0");
    }
}

TEST(HojaConteo, ASavePostsEveryCountThenTheBaseIngredientsAgain)
{
    // Base A with presentation P, base Z left empty, base C counted 0.
    HojaConteo h = hoja({{"A", ""}, {"P", "A"}, {"Z", ""}, {"C", ""}});
    h.editarFila(0);
    h.teclear("2.5");
    h.enter();
    h.teclear("4");
    h.enter();
    // Jumping straight to row 3 leaves Z without a count, so it must be missing from both passes
    // of the list.
    h.editarFila(3);
    h.teclear("0");
    h.enter();
    // The first pass follows the rows: A, P, C. The second repeats the counted rows that are their
    // own Padre, so A and C return and P, a presentation of A, does not.
    const QList<QPair<QString, double>> esperado = {{"A", 2.5}, {"P", 4}, {"C", 0}, {"A", 2.5}, {"C", 0}};
    EXPECT_EQ(h.registros(), esperado);
}

// Kilos typed with a point: "0.500" is half a kilo, not five hundred; "1.500" is fifteen hundred
// units; the row shows what will be posted.
TEST(HojaConteo, AWeightTypedWithAPointPostsWhatWasTyped)
{
    // In "1.500" the point before three digits groups thousands, but the leading zero in "0.500"
    // and "0.250" makes it a decimal point.
    const std::pair<const char*, double> casos[] = {{"0.500", 0.5}, {"0.250", 0.25}, {"0,5", 0.5}, {"1.500", 1500}};
    for (const auto& [tecleado, valor] : casos) {
        SCOPED_TRACE(tecleado);
        HojaConteo h = hoja({{"A", ""}});
        h.editarFila(0);
        h.teclear(QString::fromLatin1(tecleado));
        h.enter();
        EXPECT_EQ(h.fila(0)[HojaConteo::Registro], NumeroTexto::escribirSimple(valor));
        // The single row is its own base, so its count is posted once in each pass.
        const QList<QPair<QString, double>> esperado = {{"A", valor}, {"A", valor}};
        EXPECT_EQ(h.registros(), esperado);
    }
}

// The dates shown day first still sort by the day they name, across months and years.
TEST(HojaConteo, SortingByTheLastCountSortsByDate)
{
    HojaConteo h(negocio);
    h.agregar("A", "A", QDate(2025, 12, 31), "1", "A", "G");
    h.agregar("B", "B", QDate(2026, 3, 1), "1", "B", "G");
    h.agregar("C", "C", QDate(2026, 2, 15), "1", "C", "G");
    // The first sort is descending. Sorted as the text shown, 31/12/2025 would lead and 01/03/2026
    // come last, exactly the reverse of the order expected.
    h.ordenar(HojaConteo::UltimoInventario);
    QStringList orden;
    for (int i = 0; i < h.filas(); ++i)
        orden << h.fila(i)[HojaConteo::Codigo];
    EXPECT_EQ(orden, QStringList({"B", "C", "A"}));
}

TEST(HojaConteo, HeaderSortIsDescendingFirstThenAlternates)
{
    HojaConteo h = hoja({{"B", ""}, {"C", ""}, {"A", ""}});
    h.ordenar(HojaConteo::Codigo);
    EXPECT_EQ(h.fila(0)[HojaConteo::Codigo], "C");
    h.ordenar(HojaConteo::Codigo);
    EXPECT_EQ(h.fila(0)[HojaConteo::Codigo], "A");
    EXPECT_EQ(h.fila(2)[HojaConteo::Codigo], "C");
}

} // namespace
