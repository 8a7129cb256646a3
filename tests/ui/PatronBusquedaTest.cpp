#include "ui/PatronBusqueda.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace
{

TEST(PatronBusqueda, TypedWordsMatchInOrderAnywhereInTheCell)
{
    EXPECT_EQ(PatronBusqueda::patron("arroz blanco"), "*ARROZ*BLANCO*");
    EXPECT_EQ(PatronBusqueda::patron(""), "**");

    const struct {
        const char* busqueda;
        const char* celda;
        bool coincide;
    } casos[] = {
        {"arroz blanco", "ARROZ INTEGRAL BLANCO", true},
        {"arroz blanco", "BLANCO ARROZ", false},
        {"", "", true},
        {"a", "", false},
        {"#", "PAPA 500 G", true},
        {"#", "PAPA", false},
        {"p?pa", "LA PAPA", true},
        {"[a-c]x", "ZBX", true},
        {"[a-c]x", "ZDX", false},
        {"[!a-c]x", "ZDX", true},
        {"[!a-c]x", "BX", false},
        {"x[]y", "XY", true},
        {"a*b", "A1B", true},
        {"100%", "100%", true},
        {"ñame", "ÑAME CRIOLLO", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.busqueda) + " / " + c.celda);
        const auto r = PatronBusqueda::coincide(QString::fromUtf8(c.celda),
                                                PatronBusqueda::patron(QString::fromUtf8(c.busqueda)));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, c.coincide);
    }
}

TEST(PatronBusqueda, AnUnreadablePatternGivesNoAnswer)
{
    for (const char* busqueda : {"[", "arroz [", "[z-a]"})
        EXPECT_FALSE(PatronBusqueda::coincide("ARROZ", PatronBusqueda::patron(busqueda)).has_value())
            << busqueda;
    // A lone "]" is a character like any other.
    EXPECT_EQ(PatronBusqueda::coincide("A]B", PatronBusqueda::patron("]")), std::optional<bool>(true));
}

} // namespace
