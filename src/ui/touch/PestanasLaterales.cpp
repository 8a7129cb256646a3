/*
 * Gives a left-hand tab bar its own style, which Qt asks for sizes at layout and for labels at
 * painting; the two overrides need each other, since a tab is made wide and low to fit a caption
 * drawn across.
 */
#include "ui/touch/PestanasLaterales.h"

#include "ui/touch/EstiloTactil.h"

#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace
{

// Draws west tabs as if they were north tabs: text across instead of turned on its side.
class EstiloPestanaLateral : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // More tabs than the column holds scroll with arrows a finger hits.
    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion, const QWidget* widget) const override
    {
        if (metrica == PM_TabBarScrollButtonWidth)
            return EstiloTactil::kLadoMinimo;
        return QProxyStyle::pixelMetric(metrica, opcion, widget);
    }

    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcion, const QSize& tamano,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(tipo, opcion, tamano, widget);
        if (tipo == CT_TabBarTab) {
            // The base style sizes a west tab narrow and tall: 30 by 120 becomes 120 by 30, and
            // the height is then raised to kLadoMinimo if that is larger.
            s.transpose();
            s.setHeight(qMax(s.height(), EstiloTactil::kLadoMinimo));
        }
        return s;
    }

    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* widget) const override
    {
        if (elemento == CE_TabBarTabLabel) {
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(opcion)) {
                // The option is const and belongs to the caller, so the shape is changed on a
                // copy.
                QStyleOptionTab horizontal(*tab);
                horizontal.shape = QTabBar::RoundedNorth;
                QProxyStyle::drawControl(elemento, &horizontal, pintor, widget);
                return;
            }
        }
        QProxyStyle::drawControl(elemento, opcion, pintor, widget);
    }
};

} // namespace

void PestanasLaterales::aplicar(QTabWidget* pestanas)
{
    pestanas->setTabPosition(QTabWidget::West);
    auto* estilo = new EstiloPestanaLateral();
    // setStyle does not take ownership; the parent deletes the style along with the tab bar.
    estilo->setParent(pestanas->tabBar());
    pestanas->tabBar()->setStyle(estilo);
}
