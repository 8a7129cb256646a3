#include "foundation/NumeroRegional.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

struct Lectura {
    const char* texto;
    bool esNumero;
    double valor;
};

// The stations read "," as the decimal mark and "." as the thousands separator.
const Lectura kLecturas[] = {
    {"1.500", true, 1500},       {"2,5", true, 2.5},          {" 12 ", true, 12},
    {"-7", true, -7},            {"7-", true, -7},            {"+3,25", true, 3.25},
    {"$ 1.234.567,5", true, 1234567.5}, {"-$5", true, -5},   {",5", true, 0.5},
    {"1,5E+03", true, 1500},     {"1e-2", true, 0.01},        {"007", true, 7},
    {"", false, 0},              {"   ", false, 0},          {"abc", false, 0},
    {"12abc", false, 0},         {"1,2,3", false, 0},         {".5", false, 0},
    {"1E", false, 0},            {"--5", false, 0},           {"(v)", false, 0},
    {"Valor\r\nTotal", false, 0},
};

TEST(NumeroRegional, ReadsTextsTheRegionalWay)
{
    for (const Lectura& caso : kLecturas) {
        const auto n = NumeroRegional::leer(QString::fromUtf8(caso.texto));
        EXPECT_EQ(n.has_value(), caso.esNumero) << caso.texto;
        if (n && caso.esNumero) {
            EXPECT_DOUBLE_EQ(*n, caso.valor) << caso.texto;
        }
    }
}

TEST(NumeroRegional, WritesPlainAndExponentForms)
{
    const std::pair<double, const char*> casos[] = {
        {1500, "1500"},       {2.5, "2,5"},           {-0.75, "-0,75"},       {0, "0"},
        {0.1 + 0.2, "0,3"},   {1e15, "1E+15"},        {123456789012345, "123456789012345"},
        {0.0001, "0,0001"},   {0.00001, "1E-05"},
    };
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(NumeroRegional::escribir(valor), QString::fromUtf8(esperado)) << valor;
    EXPECT_EQ(NumeroRegional::cientifico(1234567), QStringLiteral("1,23E+06"));
    EXPECT_EQ(NumeroRegional::cientifico(-0.000123), QStringLiteral("-1,23E-04"));
}

} // namespace
