/*
 * Draws a collapsible container and keeps its height, clipping and glyph in step with whether it
 * is open. The setters, the property bag and a click on the glyph all store their state in the
 * same members; whatever affects the height then goes through aplicarAlto, which also swaps the
 * glyph and calls recortar. Painting reads those members afresh each time, so a changed colour,
 * caption or picture needs only an update. Only the glyph raises Expand, while the setters raise
 * PropiedadCambiada on each call, even for an unchanged value.
 */
#include "ui/touch/ControlPanelXP.h"

#include "ui/drawing/DibujosControles.h"
#include "ui/drawing/Fuentes.h"
#include "ui/touch/TeclasVB.h"
#include "ui/drawing/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLadoGlifo = 18; // pixels: a glyph a finger can find in the 24-pixel header
// Measured from the panel's right edge to the glyph's left side, so 24 - 18 = 6 pixels stay free
// to its right.
constexpr int kGlifoDesdeDerecha = 24;

// Flattens the rounded outline to a polygon with whole-pixel points, because a widget mask is a
// QRegion and cannot hold curves or soft edges.
QRegion regionRedondeada(const QRectF& r, double radio)
{
    QPainterPath camino;
    camino.addRoundedRect(r, radio, radio);
    return QRegion(camino.toFillPolygon().toPolygon());
}

} // namespace

ControlPanelXP::ControlPanelXP(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ControlPanelXP"));
    // Must follow setObjectName: the object name is the default caption, and the property bag
    // treats it as such.
    m_caption = objectName();
    // The caption's font is the panel's own; the controls it holds keep the host's.
    m_fuente = Fuentes::crear(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Without tracking, Qt sends move events only while a mouse button is held, and MouseMove
    // would stay silent on plain hovering.
    setMouseTracking(true);

    m_imagenAbierto = DibujosControles::glifoPanel(true, kLadoGlifo);
    m_imagenCerrado = DibujosControles::glifoPanel(false, kLadoGlifo);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->setPixmap(m_imagenAbierto);
    Picture1->installEventFilter(this);

    resize(Twips::aPixeles(3000), Twips::aPixeles(kAltoDefecto));
    aplicarAlto();
}

// ---------------------------------------------------------------- properties

void ControlPanelXP::setBrightness(int brillo)
{
    m_brillo = std::min(10, std::abs(brillo));
    update();
    emit PropiedadCambiada(QStringLiteral("Brightness"));
}

void ControlPanelXP::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
    emit PropiedadCambiada(QStringLiteral("Caption"));
}

void ControlPanelXP::setPictureBack(const QPixmap& imagen)
{
    m_fondo = imagen;
    update();
    emit PropiedadCambiada(QStringLiteral("PictureBack"));
}

void ControlPanelXP::setIcon(const QPixmap& icono)
{
    m_icono = icono;
    update();
    emit PropiedadCambiada(QStringLiteral("Icon"));
}

void ControlPanelXP::setTextColor(ColorVB::Valor color)
{
    m_colorTexto = color;
    update();
    emit PropiedadCambiada(QStringLiteral("TextColor"));
}

void ControlPanelXP::setHeaderColor(ColorVB::Valor color)
{
    m_colorEncabezado = color;
    update();
    emit PropiedadCambiada(QStringLiteral("HeaderColor"));
}

void ControlPanelXP::setBackColor(ColorVB::Valor color)
{
    m_colorFondo = color;
    update();
    emit PropiedadCambiada(QStringLiteral("BackColor"));
}

void ControlPanelXP::setPanelOpen(bool abierto)
{
    m_abierto = abierto;
    aplicarAlto();
    emit PropiedadCambiada(QStringLiteral("PanelOpen"));
}

void ControlPanelXP::setCanExpand(bool puede)
{
    m_puedeExpandir = puede;
    Picture1->setVisible(puede);
    emit PropiedadCambiada(QStringLiteral("CanExpand"));
}

void ControlPanelXP::setSizeHeight(double twips)
{
    // Kept in whole twips, so 1000.4 becomes 1000. On a closed panel the value is only stored; the
    // height changes when the panel opens.
    m_altoAbierto = std::round(twips);
    aplicarAlto();
    update();
    emit PropiedadCambiada(QStringLiteral("Height"));
}

// Replaces the whole state: a key absent from the bag goes back to its default instead of keeping
// the current value. The members are written directly, so PropiedadCambiada is not raised, and the
// brightness limit has to be repeated here.
void ControlPanelXP::LeerPropiedades(const QVariantMap& bolsa)
{
    m_caption = bolsa.value(QStringLiteral("Caption"), objectName()).toString();
    m_icono = bolsa.value(QStringLiteral("Icon")).value<QPixmap>();
    m_fondo = bolsa.value(QStringLiteral("PictureBack")).value<QPixmap>();
    m_colorFondo = bolsa.value(QStringLiteral("BackColor"), ColorVB::CaraBoton).toUInt();
    m_colorTexto = bolsa.value(QStringLiteral("TextColor"), 0).toUInt();
    m_colorEncabezado = bolsa.value(QStringLiteral("HeaderColor"), 8421504).toUInt();
    m_abierto = bolsa.value(QStringLiteral("PanelOpen"), true).toBool();
    m_puedeExpandir = bolsa.value(QStringLiteral("CanExpand"), true).toBool();
    m_altoAbierto = std::round(bolsa.value(QStringLiteral("Height"), kAltoDefecto).toDouble());
    m_brillo = std::min(10, std::abs(bolsa.value(QStringLiteral("Brightness"), 4).toInt()));
    Picture1->setVisible(m_puedeExpandir);
    aplicarAlto();
    update();
}

// Writes only what differs from the defaults, so an untouched panel gives an empty map. The
// defaults compared here must match those in LeerPropiedades and the member initialisers; if one
// changes alone, a value left out on saving comes back different. "Height" is the open height,
// even when the panel is closed.
QVariantMap ControlPanelXP::EscribirPropiedades() const
{
    QVariantMap b;
    if (m_caption != objectName())
        b.insert(QStringLiteral("Caption"), m_caption);
    if (!m_icono.isNull())
        b.insert(QStringLiteral("Icon"), m_icono);
    if (!m_fondo.isNull())
        b.insert(QStringLiteral("PictureBack"), m_fondo);
    if (m_colorFondo != ColorVB::CaraBoton)
        b.insert(QStringLiteral("BackColor"), m_colorFondo);
    if (m_colorTexto != 0)
        b.insert(QStringLiteral("TextColor"), m_colorTexto);
    if (m_colorEncabezado != 8421504)
        b.insert(QStringLiteral("HeaderColor"), m_colorEncabezado);
    if (!m_abierto)
        b.insert(QStringLiteral("PanelOpen"), false);
    if (!m_puedeExpandir)
        b.insert(QStringLiteral("CanExpand"), false);
    if (m_altoAbierto != kAltoDefecto)
        b.insert(QStringLiteral("Height"), m_altoAbierto);
    if (m_brillo != 4)
        b.insert(QStringLiteral("Brightness"), m_brillo);
    return b;
}

// ---------------------------------------------------------------- size and shape

void ControlPanelXP::aplicarAlto()
{
    // The height is fixed, so that layouts make room for exactly the open or closed panel.
    setFixedHeight(Twips::aPixeles(m_abierto ? m_altoAbierto : kAltoCerrado));
    Picture1->setPixmap(m_abierto ? m_imagenAbierto : m_imagenCerrado);
    // Called directly because Qt puts off the resize event of a hidden widget until it is shown,
    // and sends none when the size stays the same.
    recortar();
}

void ControlPanelXP::recortar()
{
    // The radius equals that of the outline drawn in paintEvent; changing only one would cut into
    // the line or leave corners outside it.
    setMask(regionRedondeada(QRectF(0, 0, width(), height()), 4.5));
    Picture1->setGeometry(width() - kGlifoDesdeDerecha, (kAltoEncabezado - kLadoGlifo) / 2, kLadoGlifo,
                          kLadoGlifo);
    // A radius of 10 is more than half of the 19-pixel side, so the clip is a full circle. Clicks
    // outside a mask do not reach the widget, so the glyph's corners do not toggle the panel.
    Picture1->setMask(regionRedondeada(QRectF(0, 0, kLadoGlifo + 1, kLadoGlifo + 1), 10));
}

void ControlPanelXP::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    recortar();
}

void ControlPanelXP::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    aplicarAlto();
}

void ControlPanelXP::alternar()
{
    m_abierto = !m_abierto;
    aplicarAlto();
    update();
    // The signal takes a reference, so a copy is passed: a slot that writes to its argument does
    // not alter the panel's state.
    bool abierto = m_abierto;
    emit Expand(abierto);
}

// ---------------------------------------------------------------- painting and the pointer

QColor ControlPanelXP::desplazar(ColorVB::Valor color, int d, const QPalette& paleta)
{
    const QColor c = ColorVB::aQColor(color, paleta);
    // Both ends are needed since d may be negative: 30 moved by -50 gives 0, and 240 moved by 50
    // gives 255.
    auto canal = [d](int v) { return std::clamp(v + d, 0, 255); };
    return QColor(canal(c.red()), canal(c.green()), canal(c.blue()));
}

void ControlPanelXP::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), ColorVB::aQColor(m_colorFondo, palette()));
    if (!m_fondo.isNull())
        p.fillRect(QRect(0, kAltoEncabezado, w, h - kAltoEncabezado), QBrush(m_fondo));

    // The header lightens towards its top by Brightness steps per row.
    const QColor base = ColorVB::aQColor(m_colorEncabezado, palette());
    // With brightness 4, a channel of 128 becomes 128 + 4 * 16 = 192 on row 24, and on row 1 it is
    // 128 + 4 * 39 = 284, cut to 255. Only the upper limit is checked because k cannot be
    // negative: the brightness is 0 to 10 and 40 - y is at least 16.
    for (int y = kAltoEncabezado; y >= 1; --y) {
        const int k = m_brillo * (40 - y);
        p.setPen(QColor(std::min(base.red() + k, 255), std::min(base.green() + k, 255),
                        std::min(base.blue() + k, 255)));
        p.drawLine(0, y, w, y);
    }
    // Darkest next to the header. The first line falls on row 24, over the last row of the
    // gradient, so the shading must come after it.
    const int sombras[] = {-150, -100, -50};
    for (int i = 0; i < 3; ++i) {
        p.setPen(desplazar(m_colorFondo, sombras[i], palette()));
        p.drawLine(0, kAltoEncabezado + i, w, kAltoEncabezado + i);
    }

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(desplazar(m_colorEncabezado, -50, palette()));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 4.5, 4.5);
    p.setRenderHint(QPainter::Antialiasing, false);

    int x = 8;
    if (!m_icono.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(6, 4, 16, 16), m_icono);
        x = 26;
    }
    p.setPen(ColorVB::aQColor(m_colorTexto, palette()));
    // Set before measuring, as the painter's font metrics follow its current font and the caption
    // would otherwise be shortened for the wrong one.
    p.setFont(m_fuente);
    // Width left for the caption. A 200-pixel panel with glyph and icon has 200 - 24 - 4 - 26 =
    // 146; without either it has 200 - 6 - 8 = 186. A very narrow panel gives a negative value,
    // which is raised to 0 below.
    const int limite = (m_puedeExpandir ? w - kGlifoDesdeDerecha - 4 : w - 6) - x;
    const QString texto = p.fontMetrics().elidedText(m_caption, Qt::ElideRight, std::max(0, limite));
    p.drawText(QRect(x, 6, std::max(0, limite), kAltoEncabezado - 6), Qt::AlignLeft | Qt::AlignTop, texto);
}

void ControlPanelXP::mouseMoveEvent(QMouseEvent* e)
{
    // Moves that a contained control let through are not moves over the panel's own surface.
    if (childAt(e->position().toPoint()) == nullptr) {
        int boton = TeclasVB::botones(e->buttons());
        int teclas = TeclasVB::modificadores(e->modifiers());
        float x = static_cast<float>(e->position().x());
        float y = static_cast<float>(e->position().y());
        emit MouseMove(boton, teclas, x, y);
    }
    QWidget::mouseMoveEvent(e);
}

// Takes over press and release on the glyph, so neither goes on to the label or the panel. The
// release toggles, and only if TeclasVB::esClic accepts it as a click.
bool ControlPanelXP::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == Picture1 && e->type() == QEvent::MouseButtonRelease) {
        if (TeclasVB::esClic(static_cast<QMouseEvent*>(e), Picture1))
            alternar();
        return true;
    }
    if (objeto == Picture1 && e->type() == QEvent::MouseButtonPress)
        return true;
    return QWidget::eventFilter(objeto, e);
}
