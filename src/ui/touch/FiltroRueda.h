#pragma once

#include <QObject>

// The mouse wheel changes the value of a combo, a spin or date box, or a slider only while that
// control has the focus: turning the wheel to scroll a form never changes a field the user is not
// editing. Such controls no longer take the focus from the wheel either. Installed once on the
// application; a wheel turn over an unfocused control goes to the control's parent, so the form
// around it still scrolls.
class FiltroRueda : public QObject
{
    Q_OBJECT
public:
    // Installs the filter on the running application (once; later calls do nothing).
    static void instalar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using QObject::QObject;
};
