/*
 * Checks a string builder that keeps its length apart from its capacity, which grows in steps of
 * the chunk size. The tests follow capacity through appending, inserting, removing, minimizing and
 * replacing the whole text, and check that a rejected range leaves the content alone. Insert and
 * Remove take positions from zero, whereas Find reports them from one.
 */
#include "foundation/json/cStringBuilder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

TEST(cStringBuilder, GrowsByWholeChunks)
{
    cStringBuilder sb;
    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.ChunkSize(), 8192);
    EXPECT_EQ(sb.toString(), QString());

    sb.Append("abc");
    EXPECT_EQ(sb.Length(), 3);
    EXPECT_EQ(sb.Capacity(), 8192);

    cStringBuilder grande;
    grande.Append(QString(10000, u'x')); // two chunks in one step
    EXPECT_EQ(grande.Capacity(), 16384);

    // Inserting more than a chunk into a full builder takes as many chunks as it needs.
    cStringBuilder lleno;
    lleno.Append(QString(8192, u'a'));
    ASSERT_EQ(lleno.Capacity(), 8192);
    lleno.Insert(4, QString(9000, u'b'));
    // The text needs 8192 + 9000 = 17192 places; two chunks hold 16384, so a third is taken.
    EXPECT_EQ(lleno.Capacity(), 8192 * 3);
    EXPECT_EQ(lleno.Length(), 8192 + 9000);
    // Index 4 is where the insertion starts, so index 3 is still an "a" and the next two are "b".
    EXPECT_EQ(lleno.toString().mid(3, 3), "abb");

    cStringBuilder nl;
    nl.AppendNL("a");
    EXPECT_EQ(nl.toString(), QString("a\r\n"));
}

TEST(cStringBuilder, InsertAndRemoveCheckTheirRangeAndChangeNothingOnFailure)
{
    cStringBuilder sb;
    sb.Append("abc");
    sb.Insert(3, "d"); // at Length: appends
    EXPECT_EQ(sb.toString(), "abcd");
    EXPECT_THROW(sb.Insert(5, "x"), std::out_of_range);
    EXPECT_THROW(sb.Insert(-1, "x"), std::out_of_range);
    // Start 1 plus count 4 reaches 5, past the length of 4, and the call throws instead of
    // removing what is there.
    EXPECT_THROW(sb.Remove(1, 4), std::out_of_range);
    EXPECT_THROW(sb.Remove(-1, 1), std::out_of_range);
    EXPECT_THROW(sb.Remove(0, -1), std::out_of_range);
    EXPECT_EQ(sb.toString(), "abcd");

    sb.Insert(0, "X");
    // From "Xabcd" this takes out the two characters at indexes 2 and 3, "bc".
    sb.Remove(2, 2);
    EXPECT_EQ(sb.toString(), "Xad");
    const auto capacidad = sb.Capacity();
    sb.Remove(0, sb.Length());
    EXPECT_EQ(sb.toString(), QString());
    EXPECT_EQ(sb.Capacity(), capacidad);
}

TEST(cStringBuilder, FindCountsFromOneAndFindsOnlyContent)
{
    cStringBuilder sb;
    sb.Append("abc");
    // A position of 0 means not found. A start of 0 behaves like 1, a start past the end finds
    // nothing, and mode 1 ignores letter case.
    struct Caso {
        const char* buscar;
        qsizetype desde;
        int modo;
        qsizetype posicion;
    };
    const Caso casos[] = {
        {"b", 1, 0, 2}, {"b", 0, 0, 2}, {"c", 1, 0, 3},  {"B", 1, 0, 0},
        {"B", 1, 1, 2}, {"b", 3, 0, 0}, {"c ", 1, 0, 0}, // the spare room is not content
        {"a", 9, 0, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(sb.Find(c.buscar, c.desde, c.modo), c.posicion) << c.buscar << " desde " << c.desde;
}

TEST(cStringBuilder, HeapMinimizeAndTheStringKeepCapacityRules)
{
    cStringBuilder sb;
    sb.Append(QString(3 * 8192, u'x'));
    // Removing text leaves the capacity at three chunks; HeapMinimize is what brings it down to
    // the one chunk that a single character needs.
    sb.Remove(1, sb.Length() - 1);
    ASSERT_EQ(sb.Capacity(), 3 * 8192);
    sb.HeapMinimize();
    EXPECT_EQ(sb.Capacity(), 8192);
    EXPECT_EQ(sb.toString(), "x");

    sb.TheString(QString(9000, u'y'));
    EXPECT_EQ(sb.Capacity(), 16384);
    sb.TheString("z"); // a capacity already large enough stays
    EXPECT_EQ(sb.Capacity(), 16384);
    EXPECT_EQ(sb.toString(), "z");
    // An empty text drops the capacity to zero, unlike the short "z", which kept both chunks.
    sb.TheString(QString());
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.Length(), 0);

    // A chunk size that could never reach the size needed grows to exactly that size.
    cStringBuilder cero;
    cero.ChunkSize(0);
    cero.Append("hola");
    EXPECT_EQ(cero.Capacity(), 4);
    EXPECT_EQ(cero.toString(), "hola");
}

} // namespace
