#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Every dialog meets Enter as the program's do.
    EnterEnCajas::instalar();
    // Screens are looked at in the program's own finger-sized style.
    EstiloTactil::instalarEstiloDedos();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
