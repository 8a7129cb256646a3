#pragma once

#include "users/PruebaInicio.h"

#include "support/Capturas.h"
#include "ui/touch/BtnGeneral.h"

#include <QAbstractButton>
#include <QLineEdit>

// A person's visit to the party screens from the start screen: buttons pressed and boxes typed into
// with the mouse and the keyboard, and pictures written once (on SQLite) when BRIVANTA_CAPTURAS names
// a folder.
class PruebaRecorrido : public PruebaInicio
{
protected:
    void guardar(QWidget* w, const char* nombre) { capturas.guardar(w, QString::fromLatin1(nombre)); }
    static void pulsarBoton(QWidget& w, const char* nombre)
    {
        auto* b = w.findChild<BtnGeneral*>(QString::fromLatin1(nombre));
        ASSERT_NE(b, nullptr) << nombre;
        QTest::mouseClick(b->findChild<QAbstractButton*>(QStringLiteral("cmdGeneral")), Qt::LeftButton);
    }
    // Clicks into the box (a line edit, or a control holding one) and types the text.
    static void escribir(QWidget& w, const char* caja, const QString& texto)
    {
        QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(caja));
        ASSERT_NE(c, nullptr) << caja;
        QLineEdit* linea =
            qobject_cast<QLineEdit*>(c) ? qobject_cast<QLineEdit*>(c) : c->findChild<QLineEdit*>();
        ASSERT_NE(linea, nullptr) << caja;
        QTest::mouseClick(linea, Qt::LeftButton);
        QTest::keyClicks(linea, texto);
    }

    Capturas capturas{GetParam() == "sqlite"};
};
