/*
 * Styles a Qt chart in place, first making sure it has a bar series and both axes, then setting
 * colours, number formats and label fonts. The steps build on each other: the series must be in
 * the chart before an axis is attached to it, and the axes must exist before the loop that styles
 * them. A signal connection carries the label font on to bar sets added later.
 */
#include "ui/drawing/UtilidadesGrafico.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLocale>
#include <QValueAxis>

namespace Utilidades {

namespace {

QFont fuenteEtiquetas()
{
    return QFont(QStringLiteral("Microsoft Sans Serif"), 8);
}

} // namespace

void FormatoGrafico(QChart& grafico)
{
    grafico.legend()->hide();
    // Numbers on the chart are written the stations' way: "." groups thousands.
    grafico.setLocalizeNumbers(true);
    grafico.setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));

    // Only the first series counts; when it is not a bar series the cast gives null and a new bar
    // series is added.
    auto* barras = grafico.series().isEmpty() ? nullptr : qobject_cast<QAbstractBarSeries*>(grafico.series().first());
    if (!barras) {
        barras = new QBarSeries(&grafico);
        grafico.addSeries(barras);
    }
    if (grafico.axes(Qt::Horizontal).isEmpty()) {
        auto* categorias = new QBarCategoryAxis(&grafico);
        grafico.addAxis(categorias, Qt::AlignBottom);
        barras->attachAxis(categorias);
    }
    if (grafico.axes(Qt::Vertical).isEmpty()) {
        auto* valores = new QValueAxis(&grafico);
        grafico.addAxis(valores, Qt::AlignLeft);
        barras->attachAxis(valores);
    }
    const QColor gris(192, 192, 192);
    for (QAbstractAxis* eje : grafico.axes()) {
        eje->setLinePen(QPen(gris));
        eje->setGridLinePen(QPen(gris));
        // The category axis has no number format, so only value axes enter here.
        if (auto* valores = qobject_cast<QValueAxis*>(eje)) {
            valores->setLabelFormat(QStringLiteral("%.0f"));
            valores->setLabelsFont(fuenteEtiquetas());
        }
    }

    barras->setLabelsVisible(true);
    barras->setLabelsFormat(QStringLiteral("@value"));
    // The precision counts significant digits; with too few, a value such as 1500000 would be
    // written with an exponent.
    barras->setLabelsPrecision(15);
    barras->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    for (QBarSet* conjunto : barras->barSets())
        conjunto->setLabelFont(fuenteEtiquetas());
    // The screen adds its values after styling the chart: their labels take the same font.
    QObject::connect(barras, &QAbstractBarSeries::barsetsAdded, barras, [](const QList<QBarSet*>& nuevos) {
        for (QBarSet* conjunto : nuevos)
            conjunto->setLabelFont(fuenteEtiquetas());
    });
}

} // namespace Utilidades
