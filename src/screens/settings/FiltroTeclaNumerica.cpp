#include "screens/settings/FiltroTeclaNumerica.h"

#include "foundation/base/Utilidades.h"
#include "ui/touch/NumeroTactil.h"

#include <QKeyEvent>
#include <QLineEdit>

void FiltroTeclaNumerica::instalar(QLineEdit* caja, NumeroTexto::ClaseNumero clase)
{
    caja->installEventFilter(new FiltroTeclaNumerica(caja, clase));
    // A box that takes only a number takes it on the keypad too: a touch screen has no keys.
    NumeroTactil::vincular(caja, caja->placeholderText(), {}, clase);
}

bool FiltroTeclaNumerica::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(e);
    const QString texto = tecla->text();
    if (texto.size() != 1 || !texto.at(0).isPrint() || (tecla->modifiers() & Qt::ControlModifier))
        return false;
    int codigo = texto.at(0).unicode();
    if (m_clase == NumeroTexto::ClaseNumero::Clave) {
        // Digits alone; a "-" is refused as in any number box, and told.
        if (codigo == '-')
            Utilidades::ValidarTeclaNumerica(codigo, false);
        return !texto.at(0).isDigit();
    }
    if (!Utilidades::ValidarTeclaNumerica(codigo, false))
        return true;
    if (codigo != texto.at(0).unicode()) {
        static_cast<QLineEdit*>(objeto)->insert(QString(QChar(codigo)));
        return true;
    }
    return false;
}
