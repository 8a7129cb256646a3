/*
 * Offers one button per price level and keeps the index of the one pressed. The constructor sizes
 * the window from CantidadListasPrecio and captions the buttons from NombresPrecios; elegir stores
 * the choice and ends the dialog for the caller to read listaPrecio.
 */
#include "screens/catalogue/dlgListaPrecio.h"

#include "catalogue/CatalogoVenta.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"

dlgListaPrecio::dlgListaPrecio(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgListaPrecio"));
    setWindowTitle(QStringLiteral("Lista de precio"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    mtzListaPrecios = new MatrizBotones(this);
    mtzListaPrecios->setObjectName(QStringLiteral("mtzListaPrecios"));
    mtzListaPrecios->setBgBotonNormal(33023);
    // One button more than the levels, for the base price at index 0. With 3 levels there are 4
    // buttons in two columns and two rows, 460 x 260; with 0 or less, one button, 240 x 140.
    const int botones = qMax(CantidadListasPrecio, 0) + 1;
    setFixedSize(qMin(botones, 2) * 220 + 20, ((botones + 1) / 2) * 120 + 20);
    // Laid out at its final size, so that the buttons are placed once and whole.
    mtzListaPrecios->setGeometry(rect().adjusted(10, 10, -10, -10));

    listaPrecio = 0;
    mtzListaPrecios->setNumeroElementos(botones);
    mtzListaPrecios->Distribuir();
    for (int i = 0; i < botones; ++i)
        mtzListaPrecios->setCaption(i, NombresPrecios.value(i));
    connect(mtzListaPrecios, &MatrizBotones::Click, this, [this](int& indice) { elegir(indice); });
}

void dlgListaPrecio::elegir(int indice)
{
    listaPrecio = indice;
    accept();
}
