/*
 * Arming stores the mask's code in a shared variable and starts a timer, whose handler looks
 * through the top-level windows for the box; arming again before it fires changes the mask for
 * both.
 */
#include "ui/touch/ModuleInboxPw.h"

#include "ui/touch/TituloPrograma.h"
#include "ui/touch/dlgInputBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

int g_mascara = '*';

void enmascarar()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* caja = qobject_cast<dlgInputBox*>(w);
        if (!caja || !caja->isVisible() || caja->windowTitle() != TituloPrograma())
            continue;
        for (QLineEdit* campo : caja->findChildren<QLineEdit*>()) {
            if (!campo->text().isEmpty())
                continue;
            const QString mascara = QStringLiteral(" QLineEdit { lineedit-password-character: %1; }");
            // Appended, so the field keeps its own style rules; the mask goes in as its decimal
            // code, 42 for "*".
            campo->setStyleSheet(campo->styleSheet() + mascara.arg(g_mascara));
            campo->setEchoMode(QLineEdit::Password);
            return;
        }
        // The first matching box ends the search, even with no empty field in it.
        return;
    }
}

} // namespace

namespace ModuleInboxPw {

void ActivarClaveInputBox(QWidget* ventana, const QString& mascara)
{
    g_mascara = mascara.isEmpty() ? 0 : mascara.front().unicode();
    // One shot, tied to the calling window: it does not fire once that window is gone.
    QObject* contexto = ventana ? static_cast<QObject*>(ventana) : qApp;
    QTimer::singleShot(100, contexto, &enmascarar);
}

} // namespace ModuleInboxPw
