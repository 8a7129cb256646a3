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

#include <algorithm>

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
        // Given as typed: the box keeps to its most, and to its rule for keys.
        teclear(largoMaximo() > 0 ? dado.left(largoMaximo()) : dado);
        return true;
    }

protected:
    void tocada() override { pedir(); }
};

Toque* toque(const QWidget* caja)
{
    return static_cast<Toque*>(ToqueCaja::de(caja, kNombre));
}

// The caption a screen placed by the box without naming it its label: the nearest text on the box's
// row to its left, or else the one just over it, as a person reads the window. A box of a list or a
// search box is read where the whole control stands.
QString etiquetaJunto(const QWidget* caja)
{
    const QWidget* control = caja;
    for (const QWidget* p = caja->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || p->inherits("TextSearch") || p->inherits("TextValidador"))
            control = p;
    const QWidget* ventana = caja->window();
    const QRect donde(control->mapTo(ventana, QPoint(0, 0)), control->size());
    constexpr int kArriba = 12;  // how far over the box a caption still reads as its own
    constexpr int kAlLado = 160; // and how far to its left
    const int fila = donde.top() + std::min(donde.height(), 60); // a tall box is read by its first line
    const QLabel* mejor = nullptr;
    int distancia = 0;
    for (const QLabel* etiqueta : ventana->findChildren<QLabel*>()) {
        // A caption on a page out of sight (a tab not chosen, a frame hidden) is no box's caption.
        if (!etiqueta->isVisibleTo(ventana) || etiqueta->text().trimmed().isEmpty() || !etiqueta->pixmap().isNull() ||
            etiqueta->textFormat() == Qt::RichText || etiqueta->window() != ventana)
            continue;
        const QRect r(etiqueta->mapTo(ventana, QPoint(0, 0)), etiqueta->size());
        int d = -1;
        if (r.right() <= donde.left() + 2 && donde.left() - r.right() <= kAlLado && r.bottom() >= donde.top() &&
            r.top() <= fila)
            d = donde.left() - r.right(); // beside it, on its row
        else if (r.bottom() <= donde.top() + 2 && donde.top() - r.bottom() <= kArriba &&
                 r.left() < donde.right() && r.right() > donde.left())
            d = 10000 + donde.top() - r.bottom(); // over it: only when nothing stands beside it
        if (d >= 0 && (!mejor || d < distancia)) {
            mejor = etiqueta;
            distancia = d;
        }
    }
    return mejor ? QString(mejor->text()).remove(QLatin1Char('&')).trimmed() : QString();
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

bool pedir(QPlainTextEdit* caja)
{
    Toque* t = toque(caja);
    return t && t->pedir();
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
    if (const QString suya = etiqueta(caja); !suya.isEmpty())
        return suya;
    const QWidget* ventana = caja->window();
    QString guia;
    if (const auto* linea = qobject_cast<const QLineEdit*>(caja))
        guia = linea->placeholderText();
    else if (const auto* lineas = qobject_cast<const QPlainTextEdit*>(caja))
        guia = lineas->placeholderText();
    else if (const auto* lista = qobject_cast<const QComboBox*>(caja))
        guia = lista->placeholderText();
    return guia.trimmed().isEmpty() ? ventana->windowTitle() : guia;
}

QString etiqueta(const QWidget* caja)
{
    const QWidget* ventana = caja->window();
    for (const QFormLayout* formulario : ventana->findChildren<QFormLayout*>())
        if (const auto* etiqueta = qobject_cast<const QLabel*>(formulario->labelForField(const_cast<QWidget*>(caja))))
            return QString(etiqueta->text()).remove(QLatin1Char('&'));
    for (const QLabel* etiqueta : ventana->findChildren<QLabel*>())
        if (etiqueta->buddy() == caja)
            return QString(etiqueta->text()).remove(QLatin1Char('&'));
    return etiquetaJunto(caja);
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
