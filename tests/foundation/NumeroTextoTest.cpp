#include "foundation/NumeroTexto.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

TEST(NumeroTexto, LeeNumerosEnEspanolDeColombia)
{
    struct Caso {
        const char* texto;
        std::optional<double> numero;
        std::optional<int> entero; // halves to the even neighbour
    };
    const Caso casos[] = {
        {"2500", 2500, 2500},
        {"2.500", 2500, 2500},
        {"2.500,75", 2500.75, 2501},
        {"99,5", 99.5, 100},
        {"2,5", 2.5, 2},
        {"3,5", 3.5, 4},
        {"-1,5", -1.5, -2},
        {" 4 ", 4, 4},
        {",5", 0.5, 0},
        {"5,", 5, 5},
        {"+3", 3, 3},
        {"12-", -12, -12},
        {"$ 1.234,50", 1234.5, 1234},
        {"-$ 7", -7, -7},
        {"$ -7", -7, -7},
        // A "." that cannot group thousands is a decimal point, not a mark to skip.
        {"2.5", 2.5, 2},
        {"1.2345", 1.2345, 1},
        {"99999999999", 99999999999.0, {}}, // a number, but no whole number fits it
        {"", {}, {}},
        {"-", {}, {}},
        {",", {}, {}},
        {"--5", {}, {}},
        {"12-5", {}, {}},
        {"1,2,3", {}, {}},
        {"1 2", {}, {}},
        {"1,234.5", {}, {}},
        {"1e40", {}, {}},
        {"nan", {}, {}},
        {"gratis", {}, {}},
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        bool ok = false;
        const double v = NumeroTexto::leer(texto, &ok);
        EXPECT_EQ(ok, c.numero.has_value()) << c.texto;
        EXPECT_EQ(NumeroTexto::esNumero(texto), c.numero.has_value()) << c.texto;
        EXPECT_DOUBLE_EQ(v, c.numero.value_or(0)) << c.texto;
        const int entero = NumeroTexto::leerEntero(texto, &ok);
        EXPECT_EQ(ok ? std::optional<int>(entero) : std::nullopt, c.entero) << c.texto;
    }
    // Where a trailing "-" joins a range, it is not a sign.
    EXPECT_FALSE(NumeroTexto::esNumero(QStringLiteral("12-"), false));
    EXPECT_TRUE(NumeroTexto::esNumero(QStringLiteral("-12"), false));
}

TEST(NumeroTexto, RangosDeDosNumeros)
{
    EXPECT_TRUE(NumeroTexto::esRango(QStringLiteral("15-20")));
    for (const char* malo : {"15-", "12-34-56", "A-1", "15"})
        EXPECT_FALSE(NumeroTexto::esRango(QString::fromUtf8(malo))) << malo;
}

TEST(NumeroTexto, EscribeNumerosEnEspanolDeColombia)
{
    const struct {
        double valor;
        int decimales;
        bool agrupar;
        const char* texto;
    } casos[] = {
        {1234, 0, true, "1.234"},
        {1234.5, 0, true, "1.235"}, // halves away from zero
        {-1234.5, 0, true, "-1.235"},
        {1.005, 2, true, "1,01"}, // a half that binary holds a hair low still rounds up
        {-0.4, 0, true, "0"},
        {1234.5, 2, false, "1234,50"},
        {1e20, 0, true, "100.000.000.000.000.000.000"},
        {std::numeric_limits<double>::quiet_NaN(), 2, true, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroTexto::escribir(c.valor, c.decimales, c.agrupar), QString::fromUtf8(c.texto))
            << c.valor;

    const std::pair<double, const char*> simples[] = {
        {1, "1"},         {1.5, "1,5"},       {1234567, "1234567"},
        {-0.25, "-0,25"}, {0.1 + 0.2, "0,3"}, {1e20, "100000000000000000000"}};
    for (const auto& [valor, texto] : simples)
        EXPECT_EQ(NumeroTexto::escribirSimple(valor), QString::fromUtf8(texto)) << valor;
}
