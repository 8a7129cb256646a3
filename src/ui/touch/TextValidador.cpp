#include "ui/touch/TextValidador.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/drawing/Fuentes.h"
#include "foundation/base/ModuleMsg.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TituloPrograma.h"
#include "ui/drawing/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

// The input box: on getting the focus it selects from the caret to the end, so that a box entered
// with the caret at the start has its whole text selected and the first key replaces it.
class EntradaValidada : public QLineEdit
{
public:
    explicit EntradaValidada(TextValidador* duenio) : QLineEdit(duenio), m_duenio(duenio) {}

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        m_duenio->entrada();
    }

private:
    TextValidador* m_duenio;
};

namespace {

const QString HojaCuadro = QStringLiteral(
    "QLineEdit { border: 1px solid #7a8290; border-radius: 4px; padding: 1px 4px; background: white;"
    " lineedit-password-character: 88; }"
    "QLineEdit:disabled { background: #eceef1; color: #80858c; }");

bool valeAlSalir(const QString& t)
{
    return (NumeroTexto::esNumero(t) && !t.contains(u'-')) || NumeroTexto::esRango(t);
}

// The whole-number and money boxes group thousands themselves while the number is typed, so a "."
// they placed is one of their own marks, wherever typing or erasing left it ("1.2345" after a fifth
// digit, "12.34" after a backspace): it is dropped before the text is read again.
QString sinMarcasDeMiles(const QString& t)
{
    return QString(t).remove(u'.');
}

// A typed number with its whole part grouped and its decimals as far as they were typed, so that
// the number can still be typed digit by digit and reads as the same number: "0,5" stays half, never
// 5. Money carries "$ " and at most two decimals. `t` is a number.
QString numeroTecleado(const QString& t, bool moneda)
{
    const qsizetype coma = t.indexOf(u',');
    QString r = (moneda ? QStringLiteral("$ ") : QString()) +
                NumeroTexto::escribir(std::fabs(NumeroTexto::leer(t.left(coma))), 0);
    if (coma >= 0) {
        QString decimales;
        for (qsizetype i = coma + 1; i < t.size() && t[i].isDigit() && (!moneda || decimales.size() < 2); ++i)
            decimales += t[i];
        r += u',' + decimales;
    }
    return t.contains(u'-') ? u'-' + r : r;
}

// A number as the box shows it once typed: "1.500.000" for "1500000" or "1.500.000", "0,5" for
// "0.5"; what is no number stays as it is, to be refused by the host's reading.
QString comoSeMuestra(const QString& t, bool moneda)
{
    bool ok = false;
    const double v = NumeroTexto::leer(t, &ok);
    if (!ok)
        return t;
    QString simple = NumeroTexto::escribirSimple(v);
    // The decimals as far as they were typed: "20,50" keeps its zero.
    const qsizetype coma = t.indexOf(u',');
    if (coma >= 0 && !NumeroTexto::conPuntoDecimal(t))
        simple = simple.section(u',', 0, 0) + t.mid(coma);
    return numeroTecleado(simple, moneda);
}

} // namespace

TextValidador::TextValidador(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TextValidador"));
    m_texto = new EntradaValidada(this);
    m_texto->setObjectName(QStringLiteral("TextPrincipal"));
    m_texto->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    m_texto->setStyleSheet(HojaCuadro);
    m_texto->installEventFilter(this);
    m_hint = EstiloTactil::guia(m_texto, this, QStringLiteral("#8a8f98"));
    setFocusProxy(m_texto);
    connect(m_texto, &QLineEdit::textChanged, this, &TextValidador::cambio);
    resize(Twips::tamano(5010, 570));
}

void TextValidador::setCaption(const QString& caption)
{
    m_caption = caption;
    if (m_tecladoPropio)
        NumeroTactil::cambiarEtiqueta(m_texto, caption);
    m_hint->setText(caption);
    EstiloTactil::ajustarGuia(m_hint, m_texto->font());
}

QString TextValidador::Text() const
{
    return m_guardado.trimmed();
}

void TextValidador::setText(const QString& texto)
{
    m_texto->setText(texto);
    emit PropiedadCambiada(QStringLiteral("Text"));
}

void TextValidador::setTipo(int tipo)
{
    m_tipo = tipo;
    aplicarMascara();
    emit PropiedadCambiada(QStringLiteral("Tipo"));
}

void TextValidador::declararClase(NumeroTexto::ClaseNumero clase)
{
    NumeroTactil::declararClase(m_texto, clase);
}

void TextValidador::aplicarMascara()
{
    m_texto->setEchoMode(m_tipo == Clave ? QLineEdit::Password : QLineEdit::Normal);
    // A box that takes a number opens the keypad at a touch, unless its host bound one of its own.
    // A kind its host already declared holds; otherwise money is pesos and any other number keeps
    // the fractions typed into it, as the grouping types always did: the host's rule decides.
    if ((m_tipo == Entero || m_tipo == Numero || m_tipo == Moneda) && !NumeroTactil::vinculada(m_texto)) {
        const NumeroTactil::Clase clase = NumeroTactil::declarada(m_texto) ? NumeroTactil::clase(m_texto)
                                          : m_tipo == Moneda              ? NumeroTactil::Clase::Dinero
                                                                          : NumeroTactil::Clase::Cantidad;
        NumeroTactil::vincular(m_texto, m_caption, {}, clase);
        m_tecladoPropio = true;
    }
}

void TextValidador::LeerPropiedades(const QVariantMap& bolsa)
{
    setCaption(bolsa.value(QStringLiteral("Caption")).toString());
    m_tipo = bolsa.value(QStringLiteral("Tipo"), 0).toInt();
    aplicarMascara();
    m_texto->setText(bolsa.value(QStringLiteral("Text")).toString());
}

QVariantMap TextValidador::EscribirPropiedades() const
{
    return {{QStringLiteral("Text"), m_guardado},
            {QStringLiteral("Caption"), m_caption},
            {QStringLiteral("Tipo"), m_tipo}};
}

void TextValidador::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_texto->setGeometry(rect());
    m_hint->setGeometry(Twips::aPixeles(60), Twips::aPixeles(30), width() - Twips::aPixeles(120),
                        height() - Twips::aPixeles(60));
    EstiloTactil::ajustarGuia(m_hint, m_texto->font());
}

void TextValidador::cambio()
{
    const QString t = m_texto->text();
    if (!t.isEmpty()) {
        m_hint->hide();
        QString formato = t;
        // Digits that name something (an invoice, a year) are never grouped: "1500" stays 1500.
        const bool nombra = NumeroTactil::clase(m_texto) == NumeroTactil::Clase::Clave;
        if ((m_tipo == Entero || m_tipo == Moneda) && !nombra) {
            // A "." the box did not place was typed or pasted as the person's own thousands mark
            // or decimal point: from then on the text stays as written, so that "20.5" or
            // "1.50.000" reach the host's reading as they are instead of becoming 205 or 150.000.
            if (!m_formateando && t.count(u'.') > m_guardado.count(u'.'))
                m_marcasPropias = true;
            else if (!t.contains(u'.'))
                m_marcasPropias = false;
            const QString numero = sinMarcasDeMiles(t);
            const bool esNumero = NumeroTexto::esNumero(numero);
            // Marks standing where the box would place them ("20.000") are the box's own again.
            if (m_marcasPropias && esNumero &&
                numeroTecleado(numero, m_tipo == Moneda).section(u',', 0, 0) == t.section(u',', 0, 0))
                m_marcasPropias = false;
            if (!m_marcasPropias && esNumero)
                formato = numeroTecleado(numero, m_tipo == Moneda);
        }
        if (formato != t) {
            // Runs this handling once more inside, where the text formats to itself.
            m_formateando = true;
            m_texto->setText(formato);
            m_texto->setCursorPosition(formato.size());
            m_formateando = false;
        }
    } else {
        m_hint->show();
        m_marcasPropias = false;
    }
    m_guardado = m_texto->text();
    emit Change();
}

bool TextValidador::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == m_texto) {
        if (e->type() == QEvent::KeyPress)
            return tecla(static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::FocusOut)
            salida(static_cast<QFocusEvent*>(e));
    }
    return QWidget::eventFilter(objeto, e);
}

bool TextValidador::tecla(QKeyEvent* e)
{
    int codigo = TeclasVB::caracter(e);
    if (codigo == 0 || codigo == TeclasVB::Escape)
        return false; // not a character: arrows, shortcuts and the like work as usual
    const int original = codigo;
    const QString t = m_texto->text();
    const bool digito = codigo >= '0' && codigo <= '9';
    switch (m_tipo) {
    case Entero:
    case Numero:
    case Moneda:
        // Enter passes on to the host, which may act on it.
        if (!NumeroTexto::esRango(t) && codigo != TeclasVB::Enter)
            Utilidades::ValidarTeclaNumerica(codigo, false);
        break;
    case Rango:
        if (codigo == TeclasVB::Enter || codigo == TeclasVB::Retroceso)
            break;
        // A document number never starts with "-"; any later "-" is kept even when it spoils the
        // form, so that "12-34-5" is refused when confirmed instead of silently becoming "12-345".
        if ((!digito && codigo != '-') || (codigo == '-' && t.isEmpty()))
            codigo = 0;
        break;
    default:
        break;
    }
    emit KeyPress(codigo);
    if (codigo == 0)
        return true;
    if (codigo == original)
        return false;
    // The filter or the host changed the key: that one is typed instead.
    TeclasVB::teclear(*m_texto, codigo);
    return true;
}

void TextValidador::salida(QFocusEvent* e)
{
    // Switching windows (a message box opening, for one) is not leaving the box.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    const QString t = m_texto->text();
    if (NumeroTactil::declarada(m_texto)) {
        // A box that declared its kind was read under the kind's rule as it was left (NumeroTactil).
    } else if ((m_tipo == Entero || m_tipo == Moneda) && m_marcasPropias) {
        // Leaving the box shows the number as it will be read: grouped, with "," for its decimals.
        const QString visto = comoSeMuestra(t, m_tipo == Moneda);
        // Once shown grouped, its marks are the box's own again; what is no number stays as typed.
        m_marcasPropias = !NumeroTexto::esNumero(t);
        if (visto != t) {
            m_formateando = true;
            m_texto->setText(visto);
            m_formateando = false;
        }
    } else if (m_tipo == Numero && NumeroTexto::conPuntoDecimal(t)) {
        m_texto->setText(QString(t).replace(u'.', u','));
    }
    if (m_tipo == Rango && !t.isEmpty() && !valeAlSalir(t)) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("El número no es un valor valido"), TituloPrograma());
        QTimer::singleShot(0, m_texto, [caja = m_texto] { caja->setFocus(Qt::OtherFocusReason); });
    }
    emit LostFocus();
}

void TextValidador::entrada()
{
    const int desde = m_texto->cursorPosition();
    const int largo = m_texto->text().size() - desde;
    if (largo > 0)
        m_texto->setSelection(desde, largo);
}
