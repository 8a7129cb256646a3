#include "ui/touch/TextoTactil.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/ValoresNegocio.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/ToqueCaja.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace
{

const char* const kNombre = "TextoTactil";

class Toque : public ToqueCaja
{
public:
    Toque(QWidget* caja, const QString& etiqueta, std::function<void()> alDar)
        : ToqueCaja(caja, kNombre, etiqueta, std::move(alDar))
    {
    }

    bool pedir()
    {
        // A key the box hides is not shown in the input box: a new one is written whole.
        const auto* linea = qobject_cast<const QLineEdit*>(m_caja);
        const bool oculta = linea && linea->echoMode() != QLineEdit::Normal;
        const QString actual = texto();
        const QPointer<QWidget> viva(m_caja);
        // The question is a copy: this binding may go with its box while the keyboard is open.
        const QString pregunta = m_etiqueta;
        const QString dado = ModuleMsg::PedirTexto(pregunta, NombreEstablecimiento, oculta ? QString() : actual);
        // A box gone with its window while the keyboard was open (this binding went with it) takes nothing.
        if (!viva || dado.isEmpty() || dado == actual)
            return false;
        escribir(largoMaximo() > 0 ? dado.left(largoMaximo()) : dado);
        return true;
    }

protected:
    void tocada() override { pedir(); }
};

Toque* toque(const QWidget* caja)
{
    return static_cast<Toque*>(ToqueCaja::de(caja, kNombre));
}

} // namespace

namespace TextoTactil
{

void vincular(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar)
{
    delete toque(caja); // bound again: the last question and action hold
    new Toque(caja, etiqueta, std::move(alDar));
}

bool pedir(QLineEdit* caja)
{
    Toque* t = toque(caja);
    return t && t->pedir();
}

bool vinculada(const QLineEdit* caja)
{
    return toque(caja) != nullptr;
}

void vincular(QPlainTextEdit* caja, const QString& etiqueta, std::function<void()> alDar)
{
    delete toque(caja);
    new Toque(caja, etiqueta, std::move(alDar));
}

bool vinculada(const QPlainTextEdit* caja)
{
    return toque(caja) != nullptr;
}

} // namespace TextoTactil

namespace TextoTactil
{

QString rotulo(const QWidget* caja)
{
    QWidget* duenio = caja->parentWidget();
    if (const QString caption = duenio ? duenio->property("Caption").toString() : QString(); !caption.trimmed().isEmpty())
        return caption;
    const QWidget* ventana = caja->window();
    for (const QFormLayout* formulario : ventana->findChildren<QFormLayout*>())
        if (const auto* etiqueta = qobject_cast<const QLabel*>(formulario->labelForField(const_cast<QWidget*>(caja))))
            return QString(etiqueta->text()).remove(QLatin1Char('&'));
    for (const QLabel* etiqueta : ventana->findChildren<QLabel*>())
        if (etiqueta->buddy() == caja)
            return QString(etiqueta->text()).remove(QLatin1Char('&'));
    QString guia;
    if (const auto* linea = qobject_cast<const QLineEdit*>(caja))
        guia = linea->placeholderText();
    else if (const auto* lineas = qobject_cast<const QPlainTextEdit*>(caja))
        guia = lineas->placeholderText();
    else if (const auto* lista = qobject_cast<const QComboBox*>(caja))
        guia = lista->placeholderText();
    return guia.trimmed().isEmpty() ? ventana->windowTitle() : guia;
}

void vincularCajas(QWidget* ventana)
{
    for (QLineEdit* caja : ventana->findChildren<QLineEdit*>()) {
        if (caja->isReadOnly() || caja->echoMode() != QLineEdit::Normal || NumeroTactil::vinculada(caja) ||
            vinculada(caja))
            continue;
        bool propia = false; // the line of a list or date control, which has its own way to choose
        for (const QObject* o = caja->parent(); o && !propia; o = o->parent())
            propia = qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
        if (propia)
            continue;
        vincular(caja, rotulo(caja));
    }
}

} // namespace TextoTactil
