#include "ui/touch/dglNumberBox.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/base/ValoresNegocio.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/drawing/Fuentes.h"
#include "foundation/base/ModuleMsg.h"
#include "ui/touch/TeclasVB.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/xcKeypad.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

dglNumberBox::dglNumberBox(double cantidadInicial, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      cantidad(cantidadInicial)
{
    setObjectName(QStringLiteral("dglNumberBox"));
    setWindowTitle(QStringLiteral("Dialog Caption"));
    setModal(true);
    EstiloTactil::iconoPrincipal(this);
    setFixedSize(Twips::tamano(3585, 4455));
    EstiloTactil::fondo(this, QColor(255, 255, 192));

    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    lblCaption->setWordWrap(true);
    lblCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblCaption->setFixedHeight(Twips::aPixeles(615));

    txtCantidad = new QLineEdit(this);
    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    txtCantidad->setFont(Fuentes::crear(QStringLiteral("Arial"), 18));
    txtCantidad->setFixedSize(Twips::tamano(2655, 525));
    txtCantidad->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #6f7785; border-radius: 4px; background: white; padding: 0 4px; }"));
    txtCantidad->installEventFilter(this);
    txtCantidad->setText(NumeroTexto::escribirSimple(cantidad));
    txtCantidad->selectAll();

    xcKCantidad = new xcKeypad(this);
    xcKCantidad->setObjectName(QStringLiteral("xcKCantidad"));
    xcKCantidad->setFixedSize(Twips::tamano(2415, 3015).expandedTo(xcKeypad::tamanoMinimo()));
    connect(xcKCantidad, &xcKeypad::TeclaPulsada, this, &dglNumberBox::teclaPulsada);

    // The way out a finger finds: it closes the box and writes nothing.
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cancelar->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    cancelar->setFixedSize(xcKCantidad->width(), EstiloTactil::kLadoMinimo);
    EstiloTactil::tecla(cancelar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The box grows by what the keypad needs beyond its drawn size, and by the way out.
    setFixedSize(size() + xcKCantidad->size() - Twips::tamano(2415, 3015) +
                 QSize(0, cancelar->height() + Twips::aPixeles(90)));

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(Twips::aPixeles(120), Twips::aPixeles(120), Twips::aPixeles(120), 0);
    todo->setSpacing(Twips::aPixeles(90));
    todo->addWidget(lblCaption);
    todo->addWidget(txtCantidad, 0, Qt::AlignHCenter);
    todo->addWidget(xcKCantidad, 0, Qt::AlignHCenter);
    todo->addWidget(cancelar, 0, Qt::AlignHCenter);
    todo->addStretch();
}

void dglNumberBox::Preparar(const QString& etiqueta, const QString& caption, int tipo, double limiteDado)
{
    lblCaption->setText(etiqueta);
    tipoNumero = tipo;
    // Rounded as the stations always have (halves to even); a limit too large for the field is
    // kept whole rather than refused.
    const double redondeado = std::nearbyint(limiteDado);
    limite = redondeado >= static_cast<double>(INT_MAX)   ? INT_MAX
             : redondeado <= static_cast<double>(INT_MIN) ? INT_MIN
                                                          : static_cast<int>(redondeado);
    setWindowTitle(caption.isEmpty() ? NombreEstablecimiento : caption);
}

void dglNumberBox::PrepararDigitos(const QString& etiqueta, const QString& caption, const QString& actual)
{
    Preparar(etiqueta, caption, static_cast<int>(NumeroTexto::ClaseNumero::Clave), 0);
    m_soloDigitos = true;
    digitos = actual;
    txtCantidad->setText(actual.trimmed());
    txtCantidad->selectAll();
}

dglNumberBox::Lectura dglNumberBox::leer() const
{
    Lectura l;
    const QString texto = txtCantidad->text();
    NumeroTexto::leer(texto, &l.esNumero);
    // Read under the rule of the number's kind: "20,000" asked for pesos is not twenty, "2,5" asked
    // for persons is not three. Zero and sign are the caller's to judge: only how the number is
    // written, and whether its kind can hold it, is checked here.
    NumeroTexto::ReglaValor regla = NumeroTexto::reglaDe(static_cast<NumeroTexto::ClaseNumero>(tipoNumero));
    regla.admiteNegativo = true;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, regla);
    l.valido = leido.valido;
    l.valor = leido.valor;
    l.rechazo = leido.mensaje;
    return l;
}

namespace
{

// The reason a text is refused, told with the keys the keypad has: digits, one "," and "C". The
// reading's own words speak of a keyboard's thousands point, which the keypad has not.
QString rechazoDelTeclado(const QString& texto, const QString& rechazo)
{
    bool esNumero = false;
    const double valor = NumeroTexto::leer(texto, &esNumero);
    if (!esNumero && !texto.trimmed().isEmpty())
        return QStringLiteral("\"%1\" no es un valor válido. Escríbalo con cifras y a lo sumo una coma para los "
                              "decimales, por ejemplo 12000,50")
            .arg(texto.trimmed());
    if (rechazo.contains(QStringLiteral("punto")))
        return QStringLiteral("\"%1\" no es claro: escriba los miles seguidos, sin coma, por ejemplo %2")
            .arg(texto.trimmed(), NumeroTexto::escribir(std::fabs(valor) * 1000, 0, false));
    return rechazo;
}

} // namespace

void dglNumberBox::confirmar()
{
    const Lectura l = leer();
    // With a limit, a text that is not a number cannot be compared with it: it is refused as one
    // above it.
    if (!l.valido && !(limite > 0 && !l.esNumero)) {
        ModuleMsg::MensajeAdvertencia(rechazoDelTeclado(txtCantidad->text(), l.rechazo), QStringLiteral("Error"));
        txtCantidad->setFocus();
        return;
    }
    if (limite > 0 && (!l.valido || l.valor > limite)) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("El numero ingresado no es valido"),
                                      QStringLiteral("Error"));
        txtCantidad->setFocus();
        return;
    }
    m_confirmado = true;
    accept();
}

void dglNumberBox::teclaPulsada(QVariant& tecla)
{
    const QString t = tecla.toString();
    const bool signo = t == QLatin1String("Sign");
    if (!signo && txtCantidad->selectedText().size() == txtCantidad->text().size())
        txtCantidad->clear();
    if (t == QLatin1String(",") || (t.size() == 1 && t[0].isDigit())) {
        txtCantidad->setText(txtCantidad->text() + t);
    } else if (t == QLatin1String("Clear")) {
        txtCantidad->clear();
    } else if (signo) {
        confirmar();
    }
}

bool dglNumberBox::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == txtCantidad && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        int codigo = TeclasVB::caracter(k);
        if (codigo == TeclasVB::Enter)
            return true; // Enter acts when it is released
        if (codigo == 0 || codigo == TeclasVB::Escape)
            return false;
        const int original = codigo;
        if (!Utilidades::ValidarTeclaNumerica(codigo, false))
            return true;
        if (codigo != original) {
            txtCantidad->insert(QString(QChar(codigo)));
            return true;
        }
        return false;
    }
    if (objeto == txtCantidad && e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
            confirmar();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}

void dglNumberBox::done(int resultado)
{
    // Only a number confirmed under the box's rule is given; a box closed any other way (its ✕,
    // Escape) gives back the amount it opened with, so that nothing changes.
    if (m_confirmado) {
        cantidad = leer().valor;
        // Digits are given as they were typed: a thousands point the identifier rule read past is
        // no part of a code.
        if (m_soloDigitos) {
            digitos.clear();
            for (const QChar c : txtCantidad->text())
                if (c.isDigit())
                    digitos += c;
        }
    }
    QDialog::done(resultado);
}

void dglNumberBox::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    txtCantidad->setFocus();
}
