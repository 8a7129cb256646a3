/*
 * Shows a one-line notice at the foot of a window while the program is blocked, and takes it away
 * again. instalar() hands mostrar() to EsperaOcupada, whose texts then drive one shared label: a
 * text creates or refreshes it, an empty one deletes it. Both paths repaint at once, without the
 * event loop.
 */
#include "ui/touch/AvisoEspera.h"

#include "foundation/db/EsperaOcupada.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace
{

// Turns null by itself when the window that owns the label is destroyed.
QPointer<QLabel> g_linea;

} // namespace

void AvisoEspera::instalar()
{
    EsperaOcupada::vincularAviso(&AvisoEspera::mostrar);
}

QLabel* AvisoEspera::linea()
{
    return g_linea && g_linea->isVisible() ? g_linea.data() : nullptr;
}

void AvisoEspera::mostrar(const QString& texto)
{
    if (texto.isEmpty()) {
        if (g_linea) {
            QWidget* ventana = g_linea->parentWidget();
            delete g_linea.data();
            if (ventana)
                ventana->repaint();
        }
        return;
    }
    QWidget* ventana = QApplication::activeWindow();
    if (!ventana) {
        const QWidgetList ventanas = QApplication::topLevelWidgets();
        for (QWidget* w : ventanas)
            if (w->isVisible()) {
                ventana = w;
                break;
            }
    }
    if (!ventana)
        return;
    // A label belongs to one window, so a different window gets a new one.
    if (!g_linea || g_linea->parentWidget() != ventana) {
        delete g_linea.data();
        g_linea = new QLabel(ventana);
        g_linea->setObjectName(QStringLiteral("avisoEspera"));
        g_linea->setAutoFillBackground(true);
        g_linea->setStyleSheet(QStringLiteral("background: #fff3c4; color: #402000; padding: 6px; "
                                              "border-top: 1px solid #c8a000;"));
    }
    g_linea->setText(texto);
    const int alto = g_linea->sizeHint().height();
    g_linea->setGeometry(0, ventana->height() - alto, ventana->width(), alto);
    g_linea->raise();
    g_linea->show();
    g_linea->repaint();
}
