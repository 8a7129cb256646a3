#pragma once

#include <QList>
#include <QRect>
#include <QSizeF>
#include <QString>

class QPushButton;
class QWidget;

// The keys of an on-screen keyboard, laid out in twips on a design surface and scaled with the
// control: each key keeps its share of the control's width and height.
class DisposicionTeclas
{
public:
    explicit DisposicionTeclas(QSizeF disenoTwips) : m_diseno(disenoTwips) {}

    // A touch key (bold "Verdana" of the given size, no focus) at `twips` of the design surface.
    QPushButton* agregar(QWidget* padre, const QString& nombre, const QString& caption, QRect twips,
                         double puntos = 12);
    // Puts every key at its place for a control of `tamano` pixels.
    void ajustar(QSize tamano) const;
    // The smallest control, in pixels, on which every key laid out at `teclasTwips` of the design
    // surface is a touch target both ways.
    static QSize tamanoMinimo(QSizeF disenoTwips, const QList<QRect>& teclasTwips);
    // The same for the keys laid out here.
    QSize tamanoMinimo() const;

private:
    struct Tecla {
        QPushButton* boton;
        QRect twips;
    };
    QSizeF m_diseno;
    QList<Tecla> m_teclas;
};
