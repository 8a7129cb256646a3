#pragma once

#include "ui/drawing/ColorVB.h"

#include <QFont>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

class QLabel;

// A container under a painted header: a bold caption, an optional 16 x 16 icon, and at the right a
// round glyph that collapses the panel to its header and expands it again. The panel is clipped to
// a rounded rectangle, shades its header from light (top) to dark, and may tile a picture under the
// header. The controls it holds belong to the host, which places them inside; collapsing only lowers
// the panel, so whatever lies below the header is cut off by its edge.
//
// Its height follows `SizeHeight` while open and is 390 twips (the header and its shadow) while
// closed; a host that wants another height sets SizeHeight.
class ControlPanelXP : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Brightness READ Brightness WRITE setBrightness)
    Q_PROPERTY(bool PanelOpen READ PanelOpen WRITE setPanelOpen)
    Q_PROPERTY(bool CanExpand READ CanExpand WRITE setCanExpand)
    Q_PROPERTY(double SizeHeight READ SizeHeight WRITE setSizeHeight)
public:
    static constexpr int kAltoCerrado = 390;   // twips
    static constexpr int kAltoDefecto = 1000;  // twips
    static constexpr int kAltoEncabezado = 24; // pixels

    explicit ControlPanelXP(QWidget* parent = nullptr);

    int Brightness() const { return m_brillo; }
    // Stores the absolute value, at most 10.
    void setBrightness(int brillo);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QPixmap PictureBack() const { return m_fondo; }
    void setPictureBack(const QPixmap& imagen);
    QPixmap Icon() const { return m_icono; }
    void setIcon(const QPixmap& icono);
    ColorVB::Valor TextColor() const { return m_colorTexto; }
    void setTextColor(ColorVB::Valor color);
    ColorVB::Valor HeaderColor() const { return m_colorEncabezado; }
    void setHeaderColor(ColorVB::Valor color);
    ColorVB::Valor BackColor() const { return m_colorFondo; }
    void setBackColor(ColorVB::Valor color);
    bool PanelOpen() const { return m_abierto; }
    // Opens or closes the panel without raising Expand.
    void setPanelOpen(bool abierto);
    bool CanExpand() const { return m_puedeExpandir; }
    // Shows or hides the glyph; a panel without it can still be opened and closed by the host.
    void setCanExpand(bool puede);
    // The height of the open panel in twips ("Establece el Alto en tiempo de ejecución").
    double SizeHeight() const { return m_altoAbierto; }
    void setSizeHeight(double twips);

    // The settings kept with the host window: "Caption", "Icon", "PictureBack", "BackColor",
    // "TextColor", "HeaderColor", "PanelOpen", "CanExpand", "Height" and "Brightness".
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

    // A colour moved by `d` in each of red, green and blue, kept within 0 to 255.
    static QColor desplazar(ColorVB::Valor color, int d, const QPalette& paleta);

signals:
    // The pointer moved over the panel's own surface (not over a contained control or the glyph).
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt; X and Y in pixels.
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    // The user opened or closed the panel with the glyph.
    void Expand(bool& PanelOpen);
    void PropiedadCambiada(const QString& nombre);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void aplicarAlto();
    void recortar();
    void alternar();

    QLabel* Picture1;
    QPixmap m_imagenAbierto; // the glyph while open
    QPixmap m_imagenCerrado; // the glyph while closed

    QFont m_fuente;
    QString m_caption;
    QPixmap m_icono;
    QPixmap m_fondo;
    ColorVB::Valor m_colorFondo = ColorVB::CaraBoton;
    ColorVB::Valor m_colorTexto = 0;
    ColorVB::Valor m_colorEncabezado = 8421504;
    bool m_abierto = true;
    bool m_puedeExpandir = true;
    double m_altoAbierto = kAltoDefecto;
    int m_brillo = 4;
};
