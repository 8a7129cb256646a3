#pragma once

#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QList>
#include <QTest>

// The boxes of a screen where a number is typed, whatever keeps the rest out: those that declared
// their kind, and those that ask a number without declaring one (a number box of TextValidador, a
// box bound to a keypad, a box that takes only digits).
namespace CajasDeCifras
{

struct Caja {
    QLineEdit* caja = nullptr;
    TextValidador* validador = nullptr; // its host, when the box is the main line of one
    bool declarada = false;             // it declared the kind of number it holds
    QString nombre;                     // its host's name, or its own
};

// Whether the box takes digits and nothing else: of "a1-2" typed into it, only "12" stays (a
// document with its check digit after a "-" is no number).
inline bool soloCifras(QLineEdit* caja)
{
    if (caja->isReadOnly() || !caja->isEnabled())
        return false;
    const QString antes = caja->text();
    caja->clear();
    QTest::keyClicks(caja, QStringLiteral("a1-2"));
    const bool cifras = caja->text() == QStringLiteral("12");
    caja->setText(antes);
    return cifras;
}

inline QList<Caja> de(QWidget* pantalla)
{
    QList<Caja> r;
    for (QLineEdit* caja : pantalla->findChildren<QLineEdit*>()) {
        // The line inside a spin or date box is that box's own: the box is touched as a whole.
        if (qobject_cast<QAbstractSpinBox*>(caja->parentWidget()))
            continue;
        auto* validador = qobject_cast<TextValidador*>(caja->parentWidget());
        if (validador && validador->TextPrincipal() != caja)
            validador = nullptr;
        const bool declarada = NumeroTactil::declarada(caja);
        const bool deNumero = declarada || NumeroTactil::vinculada(caja) ||
                              (validador && (validador->tipo() == TextValidador::Entero ||
                                             validador->tipo() == TextValidador::Numero ||
                                             validador->tipo() == TextValidador::Moneda)) ||
                              soloCifras(caja);
        if (deNumero)
            r.append({caja, validador, declarada, validador ? validador->objectName() : caja->objectName()});
    }
    return r;
}

} // namespace CajasDeCifras
