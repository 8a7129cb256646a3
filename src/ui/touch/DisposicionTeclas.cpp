#include "ui/touch/DisposicionTeclas.h"

#include "ui/touch/EstiloTactil.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"

#include <QPushButton>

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
    const double fx = Twips::dePixeles(tamano.width()) / m_diseno.width();
    const double fy = Twips::dePixeles(tamano.height()) / m_diseno.height();
    for (const Tecla& t : m_teclas)
        t.boton->setGeometry(
            Twips::rect(t.twips.x() * fx, t.twips.y() * fy, t.twips.width() * fx, t.twips.height() * fy));
}
