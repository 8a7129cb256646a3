#pragma once

#include "screens/settings/FiltroTeclaNumerica.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"

#include <QAbstractSpinBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QList>
#include <QPointer>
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

// The number box of a TextValidador whose main line `caja` is; null for any other box.
inline TextValidador* anfitrion(const QLineEdit* caja)
{
    auto* validador = qobject_cast<TextValidador*>(caja->parentWidget());
    return validador && validador->TextPrincipal() == caja ? validador : nullptr;
}

// Whether the box says by itself that it holds a number, with nothing typed into it: it declared
// its kind (a keypad bound declares one), its validator takes numbers alone, it is the main line
// of a number box of TextValidador, or the number key filter lets keys into it.
inline bool diceNumero(const QLineEdit* caja)
{
    const TextValidador* validador = anfitrion(caja);
    return NumeroTactil::declarada(caja) || NumeroTactil::vinculada(caja) ||
           qobject_cast<const QDoubleValidator*>(caja->validator()) ||
           qobject_cast<const QIntValidator*>(caja->validator()) ||
           caja->findChild<FiltroTeclaNumerica*>(QString(), Qt::FindDirectChildrenOnly) ||
           (validador && (validador->tipo() == TextValidador::Entero || validador->tipo() == TextValidador::Numero ||
                          validador->tipo() == TextValidador::Moneda));
}

// The box's own widget: its host's, when the box is the main line of one.
inline QWidget* propia(const Caja& c)
{
    return c.validador ? static_cast<QWidget*>(c.validador) : c.caja;
}

// While it lives, the frames of `pantalla` that hide the box are shown, as the choice that shows
// such a frame would show it, so that the box is typed into; they are hidden again after. A box that
// is hidden itself (a grid's cell editor, shown only on its cell) stays so: `enVista` says it is not.
class EnVista
{
public:
    EnVista(const Caja& c, QWidget* pantalla) : m_enVista(!propia(c)->isHidden())
    {
        for (QWidget* w = propia(c)->parentWidget(); m_enVista && w && w != pantalla; w = w->parentWidget())
            if (w->isHidden())
                m_ocultos.prepend(w);
        for (const QPointer<QWidget>& w : m_ocultos)
            w->show();
    }
    ~EnVista()
    {
        for (const QPointer<QWidget>& w : m_ocultos)
            if (w)
                w->hide();
    }
    EnVista(const EnVista&) = delete;
    EnVista& operator=(const EnVista&) = delete;

    bool enVista() const { return m_enVista; }

private:
    bool m_enVista;
    QList<QPointer<QWidget>> m_ocultos;
};

inline QList<Caja> de(QWidget* pantalla)
{
    QList<Caja> r;
    for (QLineEdit* caja : pantalla->findChildren<QLineEdit*>()) {
        // The line inside a spin or date box is that box's own: the box is touched as a whole.
        if (qobject_cast<QAbstractSpinBox*>(caja->parentWidget()))
            continue;
        TextValidador* validador = anfitrion(caja);
        const bool declarada = NumeroTactil::declarada(caja);
        if (diceNumero(caja) || soloCifras(caja))
            r.append({caja, validador, declarada, validador ? validador->objectName() : caja->objectName()});
    }
    return r;
}

} // namespace CajasDeCifras
