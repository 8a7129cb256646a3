#pragma once

#include <QDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Pictures of screens for a person to look at, written only when BRIVANTA_CAPTURAS names a folder
// (and only when `activas`, so that a test run on both engines writes them once).
class Capturas
{
public:
    explicit Capturas(bool activas = true)
        : carpeta(activas ? qEnvironmentVariable("BRIVANTA_CAPTURAS") : QString())
    {
        if (!carpeta.isEmpty())
            QDir().mkpath(carpeta);
    }
    // Lets pending paints happen first, then saves `nombre`.png.
    void guardar(QWidget* w, const QString& nombre) const
    {
        QTest::qWait(50);
        if (!carpeta.isEmpty())
            EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png"))));
    }
    bool activas() const { return !carpeta.isEmpty(); }

    const QString carpeta;
};
