#include "ui/touch/NumeroTactil.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/PeticionDigitos.h"
#include "foundation/base/Utilidades.h"
#include "foundation/base/ValoresNegocio.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"
#include "ui/touch/ToqueCaja.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace
{

const char* const kNombre = "NumeroTactil";
// The dynamic property a number box carries its kind in.
const char* const kClase = "claseNumero";
// The text the box refused when it was last left, so that a window checking it again as it closes
// does not tell the same refusal twice.
const char* const kRehusado = "textoRehusado";

class Pulsacion : public ToqueCaja
{
public:
    Pulsacion(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar)
        : ToqueCaja(caja, kNombre, etiqueta, std::move(alDar)), m_linea(caja)
    {
    }

    bool pedir()
    {
        // Digits that name something come back as typed, leading zeros and all.
        if (NumeroTactil::clase(m_linea) == NumeroTactil::Clase::Clave) {
            const QString antes = texto().trimmed();
            const QPointer<QWidget> viva(m_caja);
            const QString dado = PeticionDigitos::pedir(pregunta(), NombreEstablecimiento, antes);
            // A box gone with its window while the keypad was open (this binding went with it) takes nothing.
            if (!viva || dado == antes)
                return false;
            escribir(dado);
            return true;
        }
        bool esNumero = false;
        const double actual = NumeroTexto::leer(texto(), &esNumero);
        const int tipo = static_cast<int>(NumeroTactil::clase(m_linea));
        const bool vacia = texto().trimmed().isEmpty();
        const QPointer<QWidget> viva(m_caja);
        const double dado =
            ModuleMsg::PedirNumero(pregunta(), NombreEstablecimiento, esNumero ? actual : 0, tipo, 0);
        if (!viva)
            return false;
        // The box closed without a number gives back what it was offered: nothing changes. An empty
        // box answered with the 0 it was offered stays empty.
        if ((esNumero && dado == actual) || (!esNumero && vacia && dado == 0))
            return false;
        escribir(NumeroTexto::escribirSimple(dado));
        return true;
    }

    // A box bound without a question asks by the caption its window shows for it: the keypad opens
    // over the box and its label, and would otherwise give no hint of which number it takes.
    QString pregunta() const
    {
        return m_etiqueta.trimmed().isEmpty() ? TextoTactil::rotulo(m_caja) : QString(m_etiqueta);
    }

protected:
    void tocada() override { pedir(); }

private:
    // The box again as the one-line box whose kind it declares.
    const QLineEdit* const m_linea;
};

// The window's own "Cerrar" (or the button it holds), which leaves the window writing nothing.
bool esCierre(const QWidget* control)
{
    const auto* boton = qobject_cast<const BtnGeneral*>(control);
    if (!boton && control->parentWidget())
        boton = qobject_cast<const BtnGeneral*>(control->parentWidget());
    return boton && boton->tipo() == BtnGeneral::Cerrar;
}

Pulsacion* pulsacion(const QLineEdit* caja);

// The name a box goes by in its window: its label, else the question its keypad asks when that names
// something (not a bare "%" nor the window's title); empty when neither does.
QString nombreCaja(const QLineEdit* caja)
{
    if (const QString suya = TextoTactil::etiqueta(caja).trimmed(); !suya.isEmpty())
        return suya;
    const Pulsacion* p = pulsacion(caja);
    const QString pregunta = p ? p->pregunta().trimmed() : QString();
    const bool nombra = std::any_of(pregunta.cbegin(), pregunta.cend(), [](QChar c) { return c.isLetter(); });
    return nombra && pregunta != caja->window()->windowTitle() ? pregunta : QString();
}

// A box that declared its kind reads its text under the kind's rule when it is left: what is no
// number, or what the kind cannot hold, is told at once and the box keeps its text and the focus
// (once: left again unchanged, it lets the focus go); a number is shown as it will be stored, grouped
// and with "," for its decimals ("0.250" shows 0,25, "1500" shows 1.500). Digits that name something
// (a key, an invoice, a year) stay as typed. An empty box is left alone: whether it may stay empty is
// its host's to say.
class LecturaAlSalir : public QObject
{
public:
    explicit LecturaAlSalir(QLineEdit* caja) : QObject(caja), m_caja(caja)
    {
        setObjectName(QLatin1String(kClase));
        // A refusal is remembered only until the text changes: the same wrong text typed again is a
        // new entry, told again.
        connect(caja, &QLineEdit::textChanged, this, [caja] { caja->setProperty(kRehusado, QVariant()); });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto != m_caja || e->type() != QEvent::FocusOut)
            return false;
        const auto* foco = static_cast<QFocusEvent*>(e);
        // Switching windows (a message or the keypad opening) is not leaving the box, nor is a box
        // that closes with its window.
        if (foco->reason() == Qt::ActiveWindowFocusReason || foco->reason() == Qt::PopupFocusReason ||
            !m_caja->isVisible() || m_caja->isReadOnly() || !m_caja->isEnabled())
            return false;
        // Nor is a touch on keys that take no focus: the focus climbs to the frame that holds the
        // box (a screen's frame in the main window), which gives it back. Read then, a number half
        // typed on the window's own keypad would be regrouped under the finger ("2000" becoming
        // "2.000", and the next key making it "2.0000").
        if (const QWidget* nuevo = QApplication::focusWidget(); nuevo && nuevo->isAncestorOf(m_caja))
            return false;
        // Nor is a touch on the window's "Cerrar": the window goes writing nothing, and a refusal
        // told then would take the touch that closes it.
        if (const QWidget* nuevo = QApplication::focusWidget(); nuevo && esCierre(nuevo))
            return false;
        const QString t = m_caja->text();
        const NumeroTactil::Clase clase = NumeroTactil::clase(m_caja);
        if (!NumeroTactil::declarada(m_caja) || t.trimmed().isEmpty())
            return false;
        // A document typed with its check digit ("900123456-7") names someone as well as its digits do.
        if (clase == NumeroTactil::Clase::Clave && NumeroTexto::esRango(t.trimmed()))
            return false;
        const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(t, NumeroTexto::reglaDe(clase));
        if (!leido.valido) {
            // A refusal is told once: the same text left again goes on, neither told nor held.
            if (m_caja->property(kRehusado).toString() == t)
                return false;
            m_caja->setProperty(kRehusado, t);
            // A rate is refused naming its box, as a form's own check names it on saving: a window
            // often holds several rates.
            const QString nombre = clase == NumeroTactil::Clase::Porcentaje ? nombreCaja(m_caja) : QString();
            ModuleMsg::MensajeAdvertencia(nombre.isEmpty() ? leido.mensaje : nombre + QStringLiteral(": ") + leido.mensaje,
                                          NombreEstablecimiento);
            QTimer::singleShot(0, m_caja, [caja = m_caja] { caja->setFocus(Qt::OtherFocusReason); });
            return false;
        }
        if (clase == NumeroTactil::Clase::Clave)
            return false;
        // Pesos as the program itself writes them ("$ 600.000,00") are already shown as stored.
        if (clase == NumeroTactil::Clase::Dinero &&
            QString(t).remove(QLatin1Char('$')).trimmed() == NumeroTexto::escribir(leido.valor, 2))
            return false;
        const QString simple = NumeroTexto::escribirSimple(leido.valor);
        const qsizetype coma = simple.indexOf(QLatin1Char(','));
        const QString visto = NumeroTexto::escribir(leido.valor, coma < 0 ? 0 : int(simple.size() - coma - 1));
        if (visto != t)
            m_caja->setText(visto);
        return false;
    }

private:
    QLineEdit* m_caja;
};

// No kind of number takes a sign: a "-" typed into a box that declared its kind is refused at once by
// the number keys' own rule, which tells why, whatever the box's own keys or validator would have done
// with it (many dropped it unseen, so that "-3000" passed for 3000). Digits that name something may
// join two numbers with a "-" (a document and its check digit, a range): there the "-" is the box's,
// and it is refused, and told, only where the box's validator would not take it. One watches the
// whole program, so that it sees the key before any filter a box's window put on it.
class SignoRehusado : public QObject
{
public:
    using QObject::QObject;

    static void vigilar()
    {
        static QPointer<SignoRehusado> vigia;
        if (!vigia && qApp) {
            vigia = new SignoRehusado(qApp);
            qApp->installEventFilter(vigia);
        }
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* caja = qobject_cast<QLineEdit*>(objeto);
        if (!caja || !NumeroTactil::declarada(caja) || caja->isReadOnly() || filtraPorSi(*caja))
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->text() != QLatin1String("-") || (tecla->modifiers() & Qt::ControlModifier))
            return false;
        if (NumeroTactil::clase(caja) == NumeroTactil::Clase::Clave && !rehusaGuion(*caja))
            return false;
        int codigo = '-';
        Utilidades::ValidarTeclaNumerica(codigo, false);
        return true;
    }

private:
    // The number box of a TextValidador applies this same rule to its keys itself, and tells its host
    // each key it refused.
    static bool filtraPorSi(const QLineEdit& caja)
    {
        const auto* validador = qobject_cast<const TextValidador*>(caja.parentWidget());
        return validador && validador->TextPrincipal() == &caja &&
               (validador->tipo() == TextValidador::Entero || validador->tipo() == TextValidador::Numero ||
                validador->tipo() == TextValidador::Moneda);
    }

    // Whether the box's validator would refuse the "-" where it is typed.
    static bool rehusaGuion(const QLineEdit& caja)
    {
        const QValidator* validador = caja.validator();
        if (!validador)
            return false;
        QString texto = caja.text();
        int posicion = caja.cursorPosition();
        if (caja.hasSelectedText()) {
            posicion = caja.selectionStart();
            texto.remove(posicion, caja.selectedText().size());
        }
        texto.insert(posicion, QLatin1Char('-'));
        ++posicion;
        return validador->validate(texto, posicion) == QValidator::Invalid;
    }
};

Pulsacion* pulsacion(const QLineEdit* caja)
{
    return static_cast<Pulsacion*>(ToqueCaja::de(caja, kNombre));
}

} // namespace

namespace NumeroTactil
{

void vincular(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar, Clase clase)
{
    declararClase(caja, clase);
    delete pulsacion(caja); // bound again: the last caption, action and kind hold
    new Pulsacion(caja, etiqueta, std::move(alDar));
}

void cambiarEtiqueta(QLineEdit* caja, const QString& etiqueta)
{
    if (Pulsacion* p = pulsacion(caja))
        p->setEtiqueta(etiqueta);
}

bool pedir(QLineEdit* caja)
{
    Pulsacion* p = pulsacion(caja);
    return p && p->pedir();
}

void declararClase(QLineEdit* caja, Clase clase)
{
    if (!declarada(caja))
        caja->installEventFilter(new LecturaAlSalir(caja));
    SignoRehusado::vigilar();
    caja->setProperty(kClase, static_cast<int>(clase));
}

bool declarada(const QLineEdit* caja)
{
    return caja && caja->property(kClase).isValid();
}

Clase clase(const QLineEdit* caja)
{
    return declarada(caja) ? static_cast<Clase>(caja->property(kClase).toInt()) : Clase::Cantidad;
}

void declararColumna(QAbstractItemView* lista, int columna, Clase clase)
{
    lista->setProperty(QByteArray(kClase) + '.' + QByteArray::number(columna), static_cast<int>(clase));
}

std::optional<Clase> claseColumna(const QAbstractItemView* lista, int columna)
{
    const QVariant v = lista->property(QByteArray(kClase) + '.' + QByteArray::number(columna));
    if (!v.isValid())
        return std::nullopt;
    return static_cast<Clase>(v.toInt());
}

bool recienRehusada(const QLineEdit* caja)
{
    return caja && !caja->text().trimmed().isEmpty() && caja->property(kRehusado).toString() == caja->text();
}

bool vinculada(const QLineEdit* caja)
{
    return pulsacion(caja) != nullptr;
}

} // namespace NumeroTactil
