/*
 * Lets the cashier pick a payment method by its button and closes with that button's caption. The
 * constructor connects the click and loads the global list through cargar(), which can be called
 * again to replace the buttons and forget the earlier choice.
 */
#include "screens/ordering/dlgMediosPago.h"

#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/MatrizBotones.h"

dlgMediosPago::dlgMediosPago(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      BtnMedioPago(new MatrizBotones(this))
{
    setObjectName(QStringLiteral("dlgMediosPago"));
    setWindowTitle(QStringLiteral("Medios de Pago"));
    // Under the methods, a finger's way out that chooses none.
    setFixedSize(Twips::tamano(9285, 6900));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    BtnMedioPago->setObjectName(QStringLiteral("BtnMedioPago"));
    BtnMedioPago->setGeometry(Twips::rect(120, 120, 9015, 5655));
    BtnMedioPago->setBgBotonPivote(0x0080FF80); // light green: the method proposed
    BtnMedioPago->setEscalaImagen(0.5);
    connect(BtnMedioPago, &MatrizBotones::Click, this, [this](int& indice) {
        // The caption identifies the method, so two methods with the same Descripcion would give
        // the same result.
        m_medio = BtnMedioPago->Caption(indice);
        accept();
    });
    BtnGeneral::cierre(this)->setGeometry(Twips::rect(9285 - 120 - 1575, 5925, 1575, 855));
    cargar(MediosPago);
}

void dlgMediosPago::cargar(const QList<MedioPago>& medios)
{
    m_medio.clear();
    const int n = static_cast<int>(medios.size());
    BtnMedioPago->setNumeroElementos(n);
    BtnMedioPago->Distribuir();
    for (int i = 0; i < n; ++i) {
        BtnMedioPago->setCaption(i, medios[i].Descripcion);
        BtnMedioPago->setPicture(i, QPixmap::fromImage(medios[i].Imagen));
    }
    // Index n lies past the methods and is the proposed copy of the first: with three methods it
    // is 3. An empty list has no first picture to copy.
    if (n > 0)
        BtnMedioPago->setPicture(n, QPixmap::fromImage(medios[0].Imagen));
}
