#include "ui/touch/CajasTactiles.h"
#include "ui/touch/EstiloTactil.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // No program-wide key filter here: each dialog must keep Enter in its boxes by itself, as it does
    // wherever it is opened from.
    // Screens are looked at in the program's own finger-sized style.
    EstiloTactil::instalarEstiloDedos();
    // Every box shown asks its value on the keypad or the on-screen keyboard, as in the program.
    CajasTactiles::instalar();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
