/*
 * Shows dialogs and touch controls one after another with sample texts and saves a PNG of each
 * state, for the eye to judge. Dialogs are prepared and shown without running them modally, so
 * nobody has to answer. The blocks keep their windows apart, but two things are shared with the
 * rest of the program, the establishment's name and the clock: both are set before use and reset
 * at the end.
 */
#include "foundation/base/Reloj.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/CltAviso.h"
#include "ui/touch/CtlReloj.h"
#include "ui/drawing/Dibujos.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/dglMsgBox.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/dlgInputBox.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

// Pictures of the dialogs and controls for a person to look at: written only when
// BRIVANTA_CAPTURAS names a folder.
namespace {

QString carpeta()
{
    return qEnvironmentVariable("BRIVANTA_CAPTURAS");
}

// Hides the widget after the grab, so one picture's window is not left over the next, and a window
// saved twice is shown afresh the second time. A missing folder makes the save, and so the test,
// fail.
void guardar(QWidget* w, const QString& nombre)
{
    w->show();
    QTest::qWait(50);
    EXPECT_TRUE(w->grab().save(QDir(carpeta()).filePath(nombre + QStringLiteral(".png"))));
    w->hide();
}

} // namespace

TEST(Capturas, DialogosYControles)
{
    if (carpeta().isEmpty())
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta());
    // A global, set before any dialog is built and cleared on the last line so that other tests do
    // not see it.
    NombreEstablecimiento = QStringLiteral("Asadero Doña Tomasa");

    const struct {
        int tipo;
        const char* texto;
        const char* nombre;
    } mensajes[] = {
        {dglMsgBox::Pregunta, "¿Desea incluir la propina en la cuenta?", "pregunta"},
        {dglMsgBox::Advertencia, "La cantidad no puede ser cero", "advertencia"},
        {dglMsgBox::Advertencia,
         "Error al imprimir, La impresora no esta disponible. Revise el papel y la conexión",
         "advertencia_larga"},
        {dglMsgBox::Exito, "Registro Correcto", "exito"},
    };
    for (const auto& m : mensajes) {
        dglMsgBox caja(m.tipo);
        // Fills in the dialog without opening it; the long warning is there to show how a text of
        // that length is laid out.
        caja.Preparar(QString::fromUtf8(m.texto), QString());
        guardar(&caja, QString::fromLatin1(m.nombre));
    }
    {
        dglNumberBox caja(1);
        caja.Preparar(QStringLiteral("Numero de personas"), QStringLiteral("Numero de personas"), 0, 0);
        guardar(&caja, QStringLiteral("numero"));
    }
    {
        dlgInputBox caja(QStringLiteral(" Ingrese el Password "), QString(), QString());
        guardar(&caja, QStringLiteral("inputbox"));
    }
    {
        QWidget ventana;
        ventana.resize(600, 400);
        auto* matriz = new MatrizBotones(&ventana);
        matriz->setGeometry(0, 0, 600, 400);
        const char* platos[] = {"Bandeja paisa", "Ajiaco santafereño", "Sancocho de gallina",
                                "Arepa de choclo", "Limonada de coco", "Jugo de guanábana",
                                "Chicharrón", "Patacón con hogao", "Café tinto"};
        matriz->setNumeroElementos(9);
        matriz->Distribuir();
        for (int i = 0; i < 9; ++i)
            matriz->setCaption(i, QString::fromUtf8(platos[i]));
        // Element 6 is the seventh dish, Chicharrón; its caption is replaced and it is disabled,
        // so the picture has one blocked button among eight usable ones.
        matriz->setCaption(6, QStringLiteral("Chicharrón BLOQUEADO"));
        matriz->setEnabled(6, false);
        matriz->setPicture(1, Dibujos::cara(Dibujos::Cara::Gafas));
        guardar(&ventana, QStringLiteral("matriz_3x3"));

        // Qt sends no resize event when the size stays the same; one more pixel of height is a
        // real change.
        matriz->resize(600, 401);
        // Keys are sent straight to the widget, so this does not depend on which window has the
        // focus.
        QTest::keyClick(matriz, Qt::Key_Down);
        QTest::keyClick(matriz, Qt::Key_Right);
        guardar(&ventana, QStringLiteral("matriz_3x3_flechas"));
    }
    {
        QWidget ventana;
        ventana.resize(260, 420);
        auto* menu = new MatrizBotones(&ventana);
        menu->setGeometry(0, 0, 260, 420);
        const char* entradas[] = {"Vender",       "Caja",          "Productos", "Creditos",
                                  "Estadisticas", "Configuracion", "Salir"};
        menu->setNumeroElementos(7);
        menu->setFilas(7);
        menu->Distribuir(1, 1);
        // The icon is taken by its number in the enum, so entry 0 gets the first one; reordering
        // the enum would change which drawing goes with which caption.
        for (int i = 0; i < 7; ++i) {
            menu->setCaption(i, QString::fromLatin1(entradas[i]));
            menu->setPicture(i, Dibujos::icono(static_cast<Dibujos::Icono>(i), 32));
        }
        menu->setPicture(7, Dibujos::icono(Dibujos::Icono::Papelera, 32));
        guardar(&ventana, QStringLiteral("matriz_menu"));
    }
    {
        QWidget ventana;
        auto* rejilla = new QGridLayout(&ventana);
        for (int t = 0; t <= 9; ++t) {
            // Type 4 has no text of its own, so without this caption its button would show just
            // the picture.
            const QString caption = t == 4 ? QStringLiteral("Consultar") : QString();
            // Five to a row: type 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
            rejilla->addWidget(new BtnGeneral(t, caption), t / 5, t % 5);
        }
        auto* deshabilitado = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"));
        deshabilitado->setEnabled(false);
        rejilla->addWidget(deshabilitado, 2, 0);
        auto* entero = new TextValidador;
        entero->setTipo(TextValidador::Entero);
        entero->setCaption(QStringLiteral("<Valor>"));
        entero->setText(QStringLiteral("1234567"));
        auto* pista = new TextValidador;
        // Left without text, unlike the field above, so the picture shows a field that has just
        // its caption.
        pista->setCaption(QStringLiteral("<Cantidad>"));
        auto* clave = new TextValidador;
        clave->setTipo(TextValidador::Clave);
        clave->setText(QStringLiteral("secreto"));
        rejilla->addWidget(entero, 3, 0, 1, 3);
        rejilla->addWidget(pista, 4, 0, 1, 3);
        rejilla->addWidget(clave, 5, 0, 1, 3);
        // Hour, minute and second differ, and 5 and 7 have a single digit, so swapped parts or a
        // lost leading zero would show.
        Reloj::fijar(QDateTime(QDate(2024, 3, 9), QTime(21, 5, 7)));
        auto* reloj = new CtlReloj;
        reloj->setIntervalo(1);
        // Fixes the clock at the size it already has, so the grid cannot stretch it over its two
        // columns.
        reloj->setFixedSize(reloj->size());
        rejilla->addWidget(reloj, 3, 3, 1, 2);
        auto* aviso = new CltAviso;
        aviso->setCaption(QStringLiteral("Seleccione la mesa destino"));
        rejilla->addWidget(aviso, 4, 3, 2, 2);
        QTest::qWait(20);
        guardar(&ventana, QStringLiteral("controles"));
        Reloj::fijar(QDateTime());
    }
    NombreEstablecimiento.clear();
}
