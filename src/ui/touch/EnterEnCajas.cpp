/*
 * Swallows Enter key presses that reach a dialog while an editing widget inside it holds the
 * focus. One event filter class serves both entry points: proteger() hangs it on a single dialog,
 * instalar() on the application, where it sees the events of other objects too and picks out the
 * dialogs.
 */
#include "ui/touch/EnterEnCajas.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace
{

bool esDialogoDeQt(const QDialog* d)
{
    // inherits() matches class names up the whole chain, so a subclass of QMessageBox counts as
    // Qt's own too.
    for (const char* clase : {"QFileDialog", "QInputDialog", "QColorDialog", "QFontDialog", "QMessageBox",
                              "QProgressDialog", "QErrorMessage", "QWizard"})
        if (d->inherits(clase))
            return true;
    return false;
}

// An edit box, a grid or an editor inside a grid cell.
bool esCaja(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w))
        return true;
    // A combo that cannot be typed in is no edit box, so Enter there still reaches the dialog.
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable();
    return false;
}

class FiltroEnter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* destino, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
            return false;
        // The key reaches the dialog only after the box it was typed in let it pass.
        auto* dialogo = qobject_cast<QDialog*>(destino);
        if (!dialogo || esDialogoDeQt(dialogo))
            return false;
        QWidget* foco = dialogo->focusWidget();
        if (!foco || foco == dialogo || !dialogo->isAncestorOf(foco) || !esCaja(foco))
            return false;
        tecla->accept();
        return true;
    }
};

} // namespace

namespace EnterEnCajas {

void proteger(QDialog* dialogo)
{
    static const QString kNombre = QStringLiteral("EnterEnCajas");
    // The named child marks a protected dialog; only direct children count, so a nested dialog's
    // filter is not mistaken for this one's.
    if (!dialogo || dialogo->findChild<QObject*>(kNombre, Qt::FindDirectChildrenOnly))
        return;
    auto* filtro = new FiltroEnter(dialogo);
    filtro->setObjectName(kNombre);
    dialogo->installEventFilter(filtro);
}

void instalar()
{
    static FiltroEnter* filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new FiltroEnter(qApp);
    qApp->installEventFilter(filtro);
}

} // namespace EnterEnCajas
