#include "foundation/base/MonedaTexto.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/ValoresNegocio.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

#include <cmath>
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
        {".5", 0.5, 0},
        {"007", 7, 7},
        {"5,", 5, 5},
        {"+3", 3, 3},
        {"12-", -12, -12},
        {"$ 1.234.567,50", 1234567.5, 1234568},
        {"-$ 7", -7, -7},
        {"$ -7", -7, -7},
        // A "." that cannot group thousands is a decimal point, not a mark to skip.
        {"2.5", 2.5, 2},
        {"1.2345", 1.2345, 1},
        // A first group starting with 0 groups no thousands: a weight, not two hundred and fifty.
        {"0.250", 0.25, 0},
        {"0.500", 0.5, 0},
        {"00.250", 0.25, 0},
        {"012.500", 12.5, 12},
        {"1.250", 1250, 1250},
        {"-0.750", -0.75, -1},
        {"0.250,5", {}, {}},
        {"99999999999", 99999999999.0, {}}, // a number, but no whole number fits it
        {"", {}, {}},
        {"-", {}, {}},
        {",", {}, {}},
        {"--5", {}, {}},
        {"12-5", {}, {}},
        {"1,2,3", {}, {}},
        {"1 2", {}, {}},
        {"1,234.5", {}, {}},
        {"12abc", {}, {}},
        {"nan", {}, {}},
        {"gratis", {}, {}},
        {"12:10:00", {}, {}},
        {"2024-03-14", {}, {}},
        {"\t7\n", 7, 7},
        {"\u0661\u0662", {}, {}}, // digits of another script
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
        // The grids' reading, which also takes exponents, reads every text without one alike.
        EXPECT_EQ(NumeroTexto::esNumero(texto, true, true), c.numero.has_value()) << c.texto;
        EXPECT_DOUBLE_EQ(NumeroTexto::leer(texto, nullptr, true, true), c.numero.value_or(0)) << c.texto;
    }
    // Where a trailing "-" joins a range, it is not a sign.
    EXPECT_FALSE(NumeroTexto::esNumero(QStringLiteral("12-"), false));
    EXPECT_TRUE(NumeroTexto::esNumero(QStringLiteral("-12"), false));
}

TEST(NumeroTexto, SoloLasGrillasLeenExponentes)
{
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"1,5E+03", 1500}, {"-2e-2", -0.02}, {"1E+03-", -1000}, {"1e40", 1e40},
        {"1E", {}},        {"E5", {}},       {"1e5e5", {}},     {"1e400", {}},
    };
    for (const auto& [textoC, numero] : casos) {
        const QString texto = QString::fromUtf8(textoC);
        // Typed amounts never take an exponent: "e" is no key of a cash desk's numbers.
        EXPECT_FALSE(NumeroTexto::esNumero(texto)) << textoC;
        bool ok = false;
        const double v = NumeroTexto::leer(texto, &ok, true, true);
        EXPECT_EQ(ok, numero.has_value()) << textoC;
        EXPECT_DOUBLE_EQ(v, numero.value_or(0)) << textoC;
    }
}

// Every kind of box reads the same texts by its own rule: the value it stores, or a refusal with a
// message. Pesos are read with whole pesos and with decimal billing.
TEST(NumeroTexto, CadaClaseDeCajaLeeElTextoConSuRegla)
{
    using C = NumeroTexto::ClaseNumero;
    const char* textos[] = {"20.000", "1.500", "0.250", "0,250", "2,5",   "20,000",
                            "20.5",   "1.50.000", "-5",  "abc",   "",      "0"};
    constexpr double no = -1; // refused
    const struct {
        const char* caja;
        C clase;
        bool decimales;
        double valores[std::size(textos)];
    } clases[] = {
        {"cantidad", C::Cantidad, false, {20000, 1500, 0.25, 0.25, 2.5, 20, 20.5, no, no, no, no, 0}},
        {"pesos enteros", C::Dinero, false, {20000, 1500, no, no, no, no, no, no, no, no, no, 0}},
        {"pesos con decimales", C::Dinero, true, {20000, 1500, 0.25, 0.25, 2.5, no, 20.5, no, no, no, no, 0}},
        {"conteo", C::Entero, false, {20000, 1500, no, no, no, no, no, no, no, no, no, 0}},
        {"porcentaje", C::Porcentaje, false, {no, no, 0.25, 0.25, 2.5, 20, 20.5, no, no, no, no, 0}},
        {"identificador", C::Clave, true, {20000, 1500, no, no, no, no, no, no, no, no, no, 0}},
    };
    for (const auto& c : clases) {
        FacturacionDecimales = c.decimales;
        for (size_t i = 0; i < std::size(textos); ++i) {
            SCOPED_TRACE(std::string(c.caja) + " <- \"" + textos[i] + "\"");
            const NumeroTexto::ValorTecleado v =
                NumeroTexto::leerValor(QString::fromUtf8(textos[i]), NumeroTexto::reglaDe(c.clase));
            EXPECT_EQ(v.valido, c.valores[i] != no) << v.valor;
            EXPECT_EQ(v.mensaje.isEmpty(), v.valido);
            if (v.valido)
                EXPECT_DOUBLE_EQ(v.valor, c.valores[i]);
        }
    }
    FacturacionDecimales = false;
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
        {0, 0, true, "0"},
        {0, 2, true, "0,00"},
        {-0.004, 2, true, "0,00"}, // no sign before a rounded zero
        {0.05, 2, true, "0,05"},
        {999, 0, true, "999"},
        {-1234567.891, 2, true, "-1.234.567,89"},
        {123456789, 0, false, "123456789"},
        {1e14 + 0.5, 1, true, "100.000.000.000.000,5"},
        {1e14 + 0.5, 2, true, "100.000.000.000.000,50"}, // beyond the whole-number digits
        {std::numeric_limits<double>::quiet_NaN(), 2, true, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroTexto::escribir(c.valor, c.decimales, c.agrupar), QString::fromUtf8(c.texto))
            << c.valor;

    // As typed, and with the exponent form the grids use for extreme values.
    const struct {
        double valor;
        const char* simple;
        const char* conExponente;
    } simples[] = {
        {1, "1", "1"},
        {1.5, "1,5", "1,5"},
        {1234567, "1234567", "1234567"},
        {-0.25, "-0,25", "-0,25"},
        {0.1 + 0.2, "0,3", "0,3"},
        {-0.0, "0", "0"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1e15, "1000000000000000", "1E+15"},
        {999999999999999.9, "1000000000000000", "1E+15"}, // rounds up into the exponent form
        {1e20, "100000000000000000000", "1E+20"},
        {-1.5e20, "-150000000000000000000", "-1,5E+20"},
        {0.0001, "0,0001", "0,0001"},
        {0.00001, "0,00001", "1E-05"},
        {-1.5e-7, "-0,00000015", "-1,5E-07"},
        {std::numeric_limits<double>::infinity(), "", ""},
    };
    for (const auto& c : simples) {
        EXPECT_EQ(NumeroTexto::escribirSimple(c.valor), QString::fromUtf8(c.simple)) << c.valor;
        const QString conExponente = NumeroTexto::escribirSimple(c.valor, true);
        EXPECT_EQ(conExponente, QString::fromUtf8(c.conExponente)) << c.valor;
        if (std::isfinite(c.valor)) { // what the grid writes, it reads back
            EXPECT_DOUBLE_EQ(NumeroTexto::leer(conExponente, nullptr, true, true), c.valor) << c.valor;
        }
    }
}

TEST(NumeroTexto, EscribeEnNotacionCientifica)
{
    const std::pair<double, const char*> casos[] = {
        {1234567, "1,23E+06"},
        {-0.000123, "-1,23E-04"},
        {0.001005, "1,01E-03"}, // halves as the cash desk rounds them, though binary holds this one low
        {9.996, "1,00E+01"},    // rounding carries into the exponent
        {1000, "1,00E+03"},
        {1e100, "1,00E+100"},
        {5e-324, "4,94E-324"},
        {-0.0, "0,00E+00"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(NumeroTexto::cientifico(valor), QString::fromUtf8(texto)) << valor;
}

TEST(NumeroTexto, MonedaDelSistema)
{
    const struct {
        double valor;
        int decimales;
        const char* texto;
    } casos[] = {
        {150000, 2, "$ 150.000,00"}, {150000, 0, "$ 150.000"},   {-1234.5, 2, "-$ 1.234,50"},
        {-0.001, 2, "$ 0,00"},       {0.005, 2, "$ 0,01"},       {1e6, 0, "$ 1.000.000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroTexto::moneda(c.valor, c.decimales), QString::fromLatin1(c.texto)) << c.valor;
}
