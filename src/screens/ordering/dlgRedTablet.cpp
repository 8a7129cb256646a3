/*
 * Shows the network address and port to type into a tablet, or a text when there is no address.
 * The port is only written after the address; the dialog opens no connection. The address is read
 * once, during construction, so a later change of network appears only in a new dialog.
 */
#include "screens/ordering/dlgRedTablet.h"

#include "foundation/net/DireccionesRed.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/EstiloTactil.h"

#include <QLabel>
#include <QVBoxLayout>

namespace
{
constexpr int kPuertoTablets = 8080;
}

// Delegates with the machine's own addresses, so both constructors build the same window.
dlgRedTablet::dlgRedTablet(QWidget* parent) : dlgRedTablet(DireccionesRed::sistema(), parent)
{
}

dlgRedTablet::dlgRedTablet(const DireccionesRed& red, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRedTablet"));
    setWindowTitle(QStringLiteral("Red Tablet"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    EstiloTactil::iconoPrincipal(this);

    auto* texto = new QLabel(
        QStringLiteral("Ingresa la siguiente dirección en la tablet para poder conectarla al sistema"), this);
    texto->setObjectName(QStringLiteral("lblTexto"));
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    lblIp = new QLabel(QStringLiteral("0.0.0.0"), this);
    lblIp->setObjectName(QStringLiteral("lblIp"));
    lblIp->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    f.setBold(true);
    lblIp->setFont(f);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(texto);
    capa->addWidget(lblIp);
    setMinimumSize(Twips::tamano(3975, 1530));
    adjustSize();
    setFixedSize(size());

    // Set after the size is fixed, so the window measures the same with an address as with the
    // longer text for no network.
    lblIp->setText(direccionTablet(red));
}

QString dlgRedTablet::direccionTablet(const DireccionesRed& red)
{
    const QHostAddress local = red.direccionLocal();
    if (local.isNull())
        return QStringLiteral("Sin conexión de red");
    return local.toString() + QStringLiteral(":%1").arg(kPuertoTablets);
}
