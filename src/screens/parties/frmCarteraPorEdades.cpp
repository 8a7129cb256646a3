/*
 * Fills a read-only style list of debtors with the ageing rows of the model and keeps it current
 * while the window is open. Cargar rebuilds the whole grid, and both showing the window and
 * activating it call it, so it must stay harmless to repeat. The window takes its size from the
 * screen, and resizeEvent fits the grid and the button to it.
 */
#include "screens/parties/frmCarteraPorEdades.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

frmCarteraPorEdades::frmCarteraPorEdades(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCarteraPorEdades"));
    setWindowTitle(QStringLiteral("Cartera Por Edades"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);
    fgrCarteraEdades = new FlexGridReport(this);
    fgrCarteraEdades->setObjectName(QStringLiteral("fgrCarteraEdades"));
    fgrCarteraEdades->setFiltro(false);
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
    // Centres the window on the usable area. An area of 1920 by 1040 at the origin gives 1728 by
    // 936 with its corner at (95, 51). Without a primary screen the default size stays.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        const QSize tamano(area.width() * 9 / 10, area.height() * 9 / 10);
        setGeometry(QRect(area.center() - QPoint(tamano.width() / 2, tamano.height() / 2), tamano));
    }
}

void frmCarteraPorEdades::Cargar()
{
    Recordset rs;
    // Opened before the query, so a failed read still gives the grid its headings, with no rows.
    rs.abrir(ListaCreditosModelo::titulosEdades());
    try {
        for (const auto& f : m_modelo.edades())
            rs.agregarFila({f.idTercero, f.nombre, f.documento, f.valor, f.fechaPago, f.diasMora});
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("Cargar"), objectName());
    }
    fgrCarteraEdades->CargarTabla(rs);
    // Widths go by position and must follow the order of the fields added above; the first, the
    // party's id, is squeezed to 10 twips.
    const int anchos[] = {10, 3000, 1000, 1500, 1300, 1500};
    for (int c = 0; c < 6; ++c)
        fgrCarteraEdades->setColWidth(c, anchos[c]);
}

void frmCarteraPorEdades::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Cargar();
}

void frmCarteraPorEdades::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // This event comes both when the window gains and when it loses activation; the second test
    // keeps only the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Cargar();
}

void frmCarteraPorEdades::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The grid leaves room at the right and, below, for the button.
    fgrCarteraEdades->setGeometry(0, 0, qMax(0, width() - Twips::aPixeles(500)),
                                  qMax(0, height() - Twips::aPixeles(1500)));
    // The button starts 120 twips below the grid, in the 1500 left free. The qMax calls above keep
    // the grid's size from going negative in a tiny window.
    cmdSalir->move(width() - cmdSalir->width() - Twips::aPixeles(250),
                   height() - Twips::aPixeles(1500) + Twips::aPixeles(120));
}
