/*
 * Asks for a discount as a percentage or as an amount in pesos and closes with one of the two. A
 * percentage button accepts at once, while the amount goes through aceptarValor(), reached by
 * Enter or by the accept button. Both paths set the two results together and mark the choice as
 * made, so at most one result differs from zero.
 */
#include "screens/ordering/dlgDescuento.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TextValidador.h"

#include <QLabel>

#include <cmath>

namespace
{
constexpr int kBotones = 10;
}

dlgDescuento::dlgDescuento(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mtzDescuentos(new MatrizBotones(this)), TextValidador1(new TextValidador(this)),
      BtnGeneral1(new BtnGeneral(2, QStringLiteral("Aceptar"), this))
{
    setObjectName(QStringLiteral("dlgDescuento"));
    setWindowTitle(QStringLiteral("Descuento"));
    setFixedSize(Twips::tamano(7290, 6300));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));

    mtzDescuentos->setObjectName(QStringLiteral("mtzDescuentos"));
    mtzDescuentos->setGeometry(Twips::rect(120, 240, 6975, 3855));
    mtzDescuentos->setBgBotonNormal(0x00E0E0E0);
    mtzDescuentos->setNumeroElementos(kBotones);
    mtzDescuentos->Distribuir();
    // Captions run from "5%" (i = 0) to "50%" (i = 9).
    for (int i = 0; i < kBotones; ++i)
        mtzDescuentos->setCaption(i, QString::number(i * 5 + 5) + QLatin1Char('%'));
    connect(mtzDescuentos, &MatrizBotones::Click, this, [this](int& indice) {
        const QString caption = mtzDescuentos->Caption(indice);
        // The percentage is read back from the caption: "15%" loses its last character and gives
        // 15. A caption therefore has to stay a whole number followed by exactly one character.
        m_porcentaje = caption.left(caption.size() - 1).toInt();
        m_valor = 0.0;
        m_elegido = true;
        accept();
    });

    auto* etiqueta = new QLabel(QStringLiteral("Valor del descuento"), this);
    etiqueta->setGeometry(Twips::rect(120, 4260, 2300, 735));
    TextValidador1->setObjectName(QStringLiteral("TextValidador1"));
    TextValidador1->setTipo(3);
    TextValidador1->declararClase(NumeroTexto::ClaseNumero::Dinero);
    TextValidador1->setGeometry(Twips::rect(2460, 4260, 2895, 735));
    connect(TextValidador1, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == TeclasVB::Enter)
            aceptarValor();
    });
    BtnGeneral1->setObjectName(QStringLiteral("BtnGeneral1"));
    BtnGeneral1->setGeometry(Twips::rect(5520, 4200, 1575, 855));
    connect(BtnGeneral1, &BtnGeneral::Click, this, &dlgDescuento::aceptarValor);
    // A finger's way out that gives no discount.
    BtnGeneral::cierre(this)->setGeometry(Twips::rect(5520, 5220, 1575, 855));
}

void dlgDescuento::aceptarValor()
{
    // The value is pesos: "20,000" is not twenty pesos, and a text that is no value is refused
    // rather than taken as no discount. An empty box is no discount.
    const QString texto = TextValidador1->Text().isEmpty() ? QStringLiteral("0") : TextValidador1->Text();
    const NumeroTexto::ValorTecleado leido =
        NumeroTexto::leerValor(texto, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Dinero));
    // On a refusal the dialog stays open with the results untouched, and the focus returns to the
    // box for a correction.
    if (!leido.valido) {
        ModuleMsg::MensajeAdvertencia(leido.mensaje, QStringLiteral("Descuento"));
        TextValidador1->setFocus();
        return;
    }
    m_porcentaje = 0;
    m_valor = leido.valor;
    // Tells an accepted amount of 0 from a window closed without a choice, since both leave the
    // two results at 0.
    m_elegido = true;
    accept();
}
