/*
 * Creates on-screen keys and remembers each with its rectangle in design twips; pixel geometry is
 * worked out only when a size is applied. agregar() fills the list that ajustar() and
 * tamanoMinimo() walk, so a key added after ajustar() has no scaled place until that runs again.
 */
#include "ui/touch/DisposicionTeclas.h"

#include "ui/touch/EstiloTactil.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"

#include <QPushButton>

#include <cmath>

QPushButton* DisposicionTeclas::agregar(QWidget* padre, const QString& nombre, const QString& caption,
                                        QRect twips, double puntos)
{
    auto* b = new QPushButton(caption, padre);
    b->setObjectName(nombre);
    b->setFont(Fuentes::crear(QStringLiteral("Verdana"), puntos, true));
    EstiloTactil::tecla(b);
    m_teclas.append({b, twips});
    return b;
}

void DisposicionTeclas::ajustar(QSize tamano) const
{
    // Each axis scales on its own: a control twice the design's width and equal in height gives fx
    // = 2, fy = 1.
    const double fx = Twips::dePixeles(tamano.width()) / m_diseno.width();
    const double fy = Twips::dePixeles(tamano.height()) / m_diseno.height();
    for (const Tecla& t : m_teclas)
        t.boton->setGeometry(
            Twips::rect(t.twips.x() * fx, t.twips.y() * fy, t.twips.width() * fx, t.twips.height() * fy));
}

QSize DisposicionTeclas::tamanoMinimo(QSizeF disenoTwips, const QList<QRect>& teclasTwips)
{
    double ancho = 0;
    double alto = 0;
    for (const QRect& t : teclasTwips) {
        // A key 720 twips wide on a 4800-twip design needs 48 * 4800 / 720 = 320 pixels; the most
        // demanding key decides. Key sides must not be zero.
        ancho = std::max(ancho, EstiloTactil::kLadoMinimo * disenoTwips.width() / t.width());
        alto = std::max(alto, EstiloTactil::kLadoMinimo * disenoTwips.height() / t.height());
    }
    // One pixel more than the exact share: the keys' edges are rounded to whole pixels.
    return {static_cast<int>(std::ceil(ancho)) + 1, static_cast<int>(std::ceil(alto)) + 1};
}

QSize DisposicionTeclas::tamanoMinimo() const
{
    QList<QRect> teclas;
    for (const Tecla& t : m_teclas)
        teclas << t.twips;
    return tamanoMinimo(m_diseno, teclas);
}
