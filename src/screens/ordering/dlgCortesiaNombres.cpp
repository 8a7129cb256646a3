/*
 * Lets the cashier pick one courtesy text from a matrix of buttons and closes as soon as one is
 * pressed. The constructor fills the matrix through cargar() with the list from the settings;
 * calling cargar() again replaces it.
 */
#include "screens/ordering/dlgCortesiaNombres.h"

#include "settings/DAO_XX0100.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/MatrizBotones.h"

dlgCortesiaNombres::dlgCortesiaNombres(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mtzCortesias(new MatrizBotones(this))
{
    setObjectName(QStringLiteral("dlgCortesiaNombres"));
    setWindowTitle(QStringLiteral("Conceptos de Cortesia"));
    setFixedSize(Twips::tamano(8250, 6195));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    mtzCortesias->setObjectName(QStringLiteral("mtzCortesias"));
    mtzCortesias->setGeometry(Twips::rect(120, 120, 7935, 4935));
    // A touch station shows no title bar: the cashier leaves without a choice by this button.
    BtnGeneral::cierre(this)->setGeometry(Twips::rect(6360, 5175, 1695, 840));
    mtzCortesias->setBgBotonNormal(0x0080FFFF); // light yellow
    connect(mtzCortesias, &MatrizBotones::Click, this, [this](int& indice) {
        // The result is the caption as cargar() set it, not the index, so it no longer depends on
        // the list's order.
        m_cortesia = mtzCortesias->Caption(indice);
        accept();
    });
    cargar(DAO_XX0100().getConceptosCortesias());
}

void dlgCortesiaNombres::cargar(const QStringList& conceptos)
{
    // A new list drops the earlier choice, which may not be in it.
    m_cortesia.clear();
    mtzCortesias->setNumeroElementos(static_cast<int>(conceptos.size()));
    mtzCortesias->Distribuir();
    for (int i = 0; i < conceptos.size(); ++i)
        mtzCortesias->setCaption(i, conceptos[i]);
}
