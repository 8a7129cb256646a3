/*
 * Checks the two voucher numbers built from a date, one with slashes and one without, against
 * fixed strings.
 */
#include "accounting/NumeroComprobante.h"

#include <gtest/gtest.h>

TEST(NumeroComprobante, NumbersPadDayAndMonthSoThatNoTwoDatesShareOne)
{
    const struct {
        QDate fecha;
        const char* diario;
        const char* automatico;
    } casos[] = {
        {QDate(2016, 3, 5), "Aut05/03/2016", "Aut05032016"},
        {QDate(2016, 11, 1), "Aut01/11/2016", "Aut01112016"},
        {QDate(2016, 1, 11), "Aut11/01/2016", "Aut11012016"},
        {QDate(2025, 12, 31), "Aut31/12/2025", "Aut31122025"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NumeroComprobante::diario(c.fecha), c.diario);
        EXPECT_EQ(NumeroComprobante::automatico(c.fecha), c.automatico);
    }
    // Without padding, 1 November and 11 January would both read Aut1112016.
    EXPECT_NE(NumeroComprobante::automatico(QDate(2016, 11, 1)),
              NumeroComprobante::automatico(QDate(2016, 1, 11)));
}
