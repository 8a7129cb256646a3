#pragma once

#include "ui/drawing/ColorVB.h"

#include <QImage>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

// A push button that draws itself: a face colour, an optional picture beside a word-wrapped
// caption, a one-pixel border that depends on its style and state, and an optional dotted focus
// rectangle. In XP style the face colour follows the state (hovering, pressed); in classic style the
// borders are raised or sunken. It may show a second picture while the pointer is over it, play a
// sound when the pointer enters and when a click completes, and open a link or a mail address when
// clicked. The right mouse button never presses it.
//
// It draws in pixels. `Enabled` and `Font` are the widget's own (a disabled button takes no input and
// draws its picture embossed and its caption etched). A finger on a touch screen presses and clicks
// it like the mouse but never hovers it.
class TaskelButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool XPStyle READ XPStyle WRITE setXPStyle)
public:
    // Lightening of the system highlight colour for the derived XP colours.
    static constexpr int kAclaradoHover = 100;
    static constexpr int kAclaradoPresionado = 160;

    explicit TaskelButton(QWidget* parent = nullptr);

    // Splits the colour of the face's top-left pixel into red, green and blue.
    void ConvertRGB();
    // Repaints the whole button off-screen and shows it at once.
    void Refresh();

    int MousePointer() const { return m_puntero; }
    // 0 the default pointer, 1 arrow, 2 cross, 3 text, 11 hourglass, 12 forbidden, 99 MouseIcon...
    void setMousePointer(int puntero);
    QPixmap MouseIcon() const { return m_iconoPuntero; }
    void setMouseIcon(const QPixmap& icono);
    bool ShowBorderOnFocus() const { return m_bordeConFoco; }
    void setShowBorderOnFocus(bool si);
    bool ShowFocusRect() const { return m_rectFoco; }
    void setShowFocusRect(bool si);
    bool RAISED() const { return m_elevado; }
    void setRAISED(bool si);
    bool BorderEdged() const { return m_bordeDoble; }
    void setBorderEdged(bool si);
    // Opens URL: "mailto:" addresses in the mail program, anything else in the browser; empty, nothing.
    void GoToURL();
    QString URL() const { return m_url; }
    void setURL(const QString& url);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // 0 picture above the caption, 1 left of it, 2 right of it, 3 below it.
    int PicturePosition() const { return m_posicion; }
    void setPicturePosition(int posicion);
    // The picture now shown (the hover picture while hovering); writing sets the normal picture.
    QPixmap Picture() const { return m_imagenMostrada; }
    void setPicture(const QPixmap& imagen);
    int PictureWidth() const { return m_anchoImagen; }
    void setPictureWidth(int pixeles);
    int PictureHeight() const { return m_altoImagen; }
    void setPictureHeight(int pixeles);
    // 0 draws the picture at 16 x 16, 1 at 32 x 32, 2 at its own size.
    int PictureSize() const { return m_tamanoImagen; }
    void setPictureSize(int tamano);
    QPixmap PictureHover() const { return m_imagenHover; }
    void setPictureHover(const QPixmap& imagen);
    bool XPStyle() const { return m_xp; }
    void setXPStyle(bool si);
    ColorVB::Valor XPColor_Pressed() const { return m_colorPresionado; }
    void setXPColor_Pressed(ColorVB::Valor color);
    ColorVB::Valor XPColor_Hover() const { return m_colorHover; }
    void setXPColor_Hover(ColorVB::Valor color);
    // Derive the hover and pressed faces from the system highlight colour instead.
    bool XPDefaultColors() const { return m_coloresDerivados; }
    void setXPDefaultColors(bool si);
    ColorVB::Valor BackColor() const { return m_colorFondo; }
    void setBackColor(ColorVB::Valor color);
    ColorVB::Valor ForeColor() const { return m_colorTexto; }
    void setForeColor(ColorVB::Valor color);
    QString SoundOver() const { return m_sonidoEncima; }
    void setSoundOver(const QString& archivo);
    QString SoundClick() const { return m_sonidoClic; }
    void setSoundClick(const QString& archivo);
    QString version() const;

    // The host's default button draws the default border in classic style; the host routes its
    // default and cancel keys (Enter 13, Escape 27) to TeclaAcceso.
    bool esPredeterminado() const { return m_predeterminado; }
    void setPredeterminado(bool si);
    void TeclaAcceso(int KeyAscii);

    // What the last repaint worked out: the picture's and the caption's rectangles, the face colour
    // and the red, green and blue that ConvertRGB took.
    QRect rectImagen() const { return m_rectImagen; }
    QRect rectCaption() const { return m_rectCaption; }
    QColor colorCara() const { return m_cara; }
    double rojo() const { return m_rojo; }
    double verde() const { return m_verde; }
    double azul() const { return m_azul; }

    bool estaEncima() const { return m_encima; }
    bool estaPresionado() const { return m_presionado; }

    // The settings kept with the host window, under the names of the properties ("Raised" for RAISED).
    // "Enabled" is kept only when true, and a button whose settings lack it loads disabled.
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

    QSize sizeHint() const override;

signals:
    void Click();
    // Key codes as TeclasVB gives them; Shift: 1 shift, 2 control, 4 alt.
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    // Button: 1 left, 2 right, 4 middle; X and Y in pixels.
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void MouseIn(int& Shift);
    // With the shift state of the last mouse-down (0 if none).
    void MouseOut(int& Shift);
    void PropiedadCambiada(const QString& nombre);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void cambio(const QString& nombre, bool repintar = true);
    void entrar(int teclas);
    void salir(bool botonAbajo);
    void presionar(int boton, int teclas, float x, float y);
    void disponer(const QFontMetrics& medida);
    void pintarImagen(QPainter& p);
    void pintarCaption(QPainter& p, const QColor& color);
    void pintarBordes(QPainter& p, const QColor& colorCaption);
    bool presionadoVisible() const { return m_presionado && !m_fueraPresionado; }

    QImage m_lienzo; // the off-screen face, shown by paintEvent
    QColor m_cara;
    double m_rojo = 0, m_verde = 0, m_azul = 0;
    QRect m_rectImagen;
    QRect m_rectCaption;

    int m_puntero = 0;
    QPixmap m_iconoPuntero;
    bool m_bordeConFoco = false;
    bool m_rectFoco = false;
    bool m_elevado = false;
    bool m_bordeDoble = false;
    QString m_url;
    QString m_caption;
    int m_posicion = 1;
    QPixmap m_imagenMostrada;
    QPixmap m_imagenNormal;
    QPixmap m_imagenHover;
    int m_anchoImagen = 32;
    int m_altoImagen = 32;
    int m_tamanoImagen = 1;
    bool m_xp = true;
    ColorVB::Valor m_colorPresionado = 0x80000014;
    ColorVB::Valor m_colorHover = 0x80000016;
    bool m_coloresDerivados = false;
    ColorVB::Valor m_colorFondo = ColorVB::CaraBoton;
    ColorVB::Valor m_colorTexto = ColorVB::TextoBoton;
    QString m_sonidoEncima = QStringLiteral("over.wav");
    QString m_sonidoClic = QStringLiteral("click.wav");
    bool m_predeterminado = false;

    bool m_foco = false;
    bool m_presionado = false;
    bool m_fueraPresionado = false; // pressed by the mouse and dragged out: drawn up until it returns
    bool m_encima = false;
    bool m_teclaRetenida = false;
    int m_botonAbajo = 0;
    int m_teclasAbajo = 0;
    float m_xAbajo = 0;
    float m_yAbajo = 0;
};
