#include "ui/touch/ToqueCaja.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <utility>

namespace
{

// Where a finger lands on the box: a box of several lines takes its touches on its viewport.
QWidget* superficie(QWidget* caja)
{
    if (auto* lineas = qobject_cast<QPlainTextEdit*>(caja))
        return lineas->viewport();
    return caja;
}

// The key a character is typed with: the capital's code for the letters and signs of Latin-1, as a
// keyboard's key names them; any other character comes as its text alone.
int teclaDe(QChar c)
{
    const char16_t mayuscula = c.toUpper().unicode();
    return mayuscula < 0x100 ? int(mayuscula) : int(Qt::Key_unknown);
}

bool soloLectura(const QWidget* caja)
{
    if (const auto* lineas = qobject_cast<const QPlainTextEdit*>(caja))
        return lineas->isReadOnly();
    const auto* linea = qobject_cast<const QLineEdit*>(caja);
    return !linea || linea->isReadOnly();
}

} // namespace

ToqueCaja::ToqueCaja(QWidget* caja, const char* nombre, const QString& etiqueta, std::function<void()> alDar)
    : QObject(caja), m_caja(caja), m_etiqueta(etiqueta), m_alDar(std::move(alDar))
{
    setObjectName(QLatin1String(nombre));
    superficie(caja)->installEventFilter(this);
}

ToqueCaja* ToqueCaja::de(const QWidget* caja, const char* nombre)
{
    return caja ? static_cast<ToqueCaja*>(caja->findChild<QObject*>(QLatin1String(nombre), Qt::FindDirectChildrenOnly))
                : nullptr;
}

bool ToqueCaja::eventFilter(QObject* objeto, QEvent* e)
{
    const QWidget* tocado = superficie(m_caja);
    if (objeto != tocado)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            m_presionada = true;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* raton = static_cast<QMouseEvent*>(e);
        // A touch is a press and its release on the box. A release alone is the end of a touch that
        // began elsewhere, such as the keyboard's "Aceptar" over the box, whose window closed under
        // the finger: it must not ask the box's value a second time.
        if (raton->button() == Qt::LeftButton && std::exchange(m_presionada, false) && m_caja->isEnabled() &&
            !soloLectura(m_caja) && tocado->rect().contains(raton->position().toPoint()))
            tocada();
        break;
    }
    default:
        break;
    }
    return false;
}

QString ToqueCaja::texto() const
{
    if (const auto* lineas = qobject_cast<const QPlainTextEdit*>(m_caja))
        return lineas->toPlainText();
    return static_cast<const QLineEdit*>(m_caja)->text();
}

int ToqueCaja::largoMaximo() const
{
    const auto* linea = qobject_cast<const QLineEdit*>(m_caja);
    return linea ? linea->maxLength() : 0;
}

void ToqueCaja::escribir(const QString& texto)
{
    if (auto* lineas = qobject_cast<QPlainTextEdit*>(m_caja)) {
        lineas->setPlainText(texto);
    } else {
        auto* linea = static_cast<QLineEdit*>(m_caja);
        linea->setText(texto);
        emit linea->textEdited(texto);
    }
    if (m_alDar)
        m_alDar();
}

void ToqueCaja::teclear(const QString& texto)
{
    // A box that completes what is typed (an editable list's line) would complete a text given whole
    // into one of its entries: it takes the text as given.
    auto* linea = qobject_cast<QLineEdit*>(m_caja);
    if (!linea || linea->completer()) {
        escribir(texto);
        return;
    }
    linea->clear();
    for (const QChar c : texto) {
        const QString letra(c);
        QKeyEvent pulsada(QEvent::KeyPress, teclaDe(c), Qt::NoModifier, letra);
        QCoreApplication::sendEvent(linea, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, teclaDe(c), Qt::NoModifier, letra);
        QCoreApplication::sendEvent(linea, &soltada);
    }
    if (m_alDar)
        m_alDar();
}
