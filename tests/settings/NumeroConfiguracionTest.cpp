/*
 * Checks how settings text typed in the Colombian style becomes a double or a whole number, or
 * neither.
 */
#include "settings/NumeroConfiguracion.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

TEST(NumeroConfiguracion, ReadsColombianNumbersAndRoundsHalvesToEven)
{
    struct Caso {
        QString texto;
        std::optional<double> numero;
        std::optional<int> entero;
    };
    // A dot before three digits groups thousands, so 2.500 is 2500 while 2.5 is a decimal. 1e40
    // fits a double but no int, so leerEntero gives nothing.
    const Caso casos[] = {
        {"2500", 2500, 2500}, {"2.500", 2500, 2500}, {"2.500,75", 2500.75, 2501}, {"99,5", 99.5, 100},
        {"2,5", 2.5, 2},      {"3,5", 3.5, 4},       {"-1,5", -1.5, -2},          {" 4 ", 4, 4},
        {"2.5", 2.5, 2},      {"", {}, {}},          {"gratis", {}, {}},          {"1 2", {}, {}},
        {"1e40", 1e40, {}},   {"nan", {}, {}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(NumeroConfiguracion::leer(c.texto), c.numero) << c.texto.toStdString();
        EXPECT_EQ(NumeroConfiguracion::leerEntero(c.texto), c.entero) << c.texto.toStdString();
    }
}
