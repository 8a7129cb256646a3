/*
 * Builds caption labels as children of the parent passed in, one in a fixed font, the other in the
 * font it already has.
 */
#include "ui/touch/EtiquetaCampo.h"

#include <QFont>
#include <QLabel>

QLabel* etiquetaCampo(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* etiquetaNombrada(const char* nombre, const QString& texto, QWidget* padre, bool negrita)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    if (negrita) {
        // Starts from the label's own font, so only the weight changes.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
