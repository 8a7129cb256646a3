/*
 * Builds fonts by family name and measures text at a fixed scale. Both paths register the
 * substitute families first, so a missing family resolves the same way when creating and when
 * measuring.
 */
#include "ui/drawing/Fuentes.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace Fuentes {

namespace {

void registrarSustitutos()
{
    // The static's initialiser runs once, so repeated calls do not add the same substitutes again.
    static const bool hecho = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        QFont::insertSubstitutions(QStringLiteral("Verdana"), QStringList{QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Symbol"), QStringList{QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)hecho;
}

} // namespace

QFont crear(const QString& familia, double puntos, bool negrita)
{
    registrarSustitutos();
    QFont f(familia);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

int anchoTextoTwips(const QString& texto, const QFont& fuente)
{
    registrarSustitutos();
    QFont f(fuente);
    // Fixing the pixel size removes the real screen's resolution: 12 points become 16 pixels. A
    // font already sized in pixels has no positive point size and is measured as it is.
    if (fuente.pointSizeF() > 0)
        f.setPixelSize(static_cast<int>(std::lround(fuente.pointSizeF() * 96.0 / 72.0)));
    const QFontMetricsF medida(f);
    return static_cast<int>(std::lround(medida.horizontalAdvance(texto) * 15.0));
}

int anchoTextoTwips(const QString& texto)
{
    static const QFont arial12 = crear(QStringLiteral("Arial"), 12);
    return anchoTextoTwips(texto, arial12);
}

} // namespace Fuentes
