/*
 * Draws a push button into an off-screen image and turns pointer, key and focus events into
 * signals. Setters and handlers change state fields, and where the look must follow at once they
 * call Refresh, which lays out picture and caption, paints everything into m_lienzo and schedules
 * a paintEvent that copies it. A slot may delete the button, so code that still needs it after an
 * emit holds a QPointer and stops once that is null. Key and mouse arguments go out by reference,
 * from locals or parameters, so a slot's changes never reach the stored state.
 */
#include "ui/touch/TaskelButton.h"

#include "ui/touch/ServiciosBoton.h"
#include "ui/touch/TeclasVB.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr ColorVB::Valor Luz3D = 0x80000014;       // 3-D highlight
constexpr ColorVB::Valor SombraBoton = 0x80000010; // button shadow
constexpr ColorVB::Valor Sombra3D = 0x80000015;    // 3-D dark shadow
constexpr ColorVB::Valor Claro3D = 0x80000016;     // 3-D light
constexpr int kSeparacion = 4;                     // pixels between picture and caption

// A finger has no pointer hovering over the screen.
bool esToque(const QPointerEvent* e)
{
    // An event without a device counts as a mouse event.
    return e->pointingDevice() && e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

// Codes without a case of their own, such as 1, or 99 when no icon is set, give the arrow.
Qt::CursorShape formaPuntero(int puntero)
{
    switch (puntero) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

TaskelButton::TaskelButton(QWidget* parent) : QWidget(parent)
{
    // The name goes first because the caption starts as a copy of it; the stored settings use the
    // same default for a missing "Caption".
    setObjectName(QStringLiteral("TaskelButton"));
    m_caption = objectName();
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not
    // notice the pointer coming in.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget with m_lienzo, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A button narrower or lower than 10 pixels is given 150 twips.
    setMinimumSize(10, 10);
    resize(80, 30);
}

QSize TaskelButton::sizeHint() const
{
    return {80, 30};
}

QString TaskelButton::version() const
{
    return QStringLiteral("1.0");
}

// ---------------------------------------------------------------- properties

void TaskelButton::cambio(const QString& nombre, bool repintar)
{
    // The repaint comes before the signal, so a slot that asks for rectImagen, rectCaption or
    // colorCara gets values that match the new property.
    if (repintar)
        Refresh();
    emit PropiedadCambiada(nombre);
}

void TaskelButton::setMousePointer(int puntero)
{
    m_puntero = puntero;
    // 0 gives up the button's own cursor, so the parent's shows through.
    if (puntero == 0)
        unsetCursor();
    else if (puntero == 99 && !m_iconoPuntero.isNull())
        setCursor(QCursor(m_iconoPuntero));
    else
        setCursor(formaPuntero(puntero));
    cambio(QStringLiteral("MousePointer"), false);
}

void TaskelButton::setMouseIcon(const QPixmap& icono)
{
    m_iconoPuntero = icono;
    // A new icon shows at once only if pointer 99 is already chosen; otherwise it waits for
    // setMousePointer(99), so the two can be set in either order.
    if (m_puntero == 99 && !icono.isNull())
        setCursor(QCursor(icono));
    cambio(QStringLiteral("MouseIcon"), false);
}

void TaskelButton::setShowBorderOnFocus(bool si)
{
    m_bordeConFoco = si;
    cambio(QStringLiteral("ShowBorderOnFocus"));
}

void TaskelButton::setShowFocusRect(bool si)
{
    m_rectFoco = si;
    cambio(QStringLiteral("ShowFocusRect"));
}

void TaskelButton::setRAISED(bool si)
{
    m_elevado = si;
    // Announced as "Raised", the key used in the stored settings.
    cambio(QStringLiteral("Raised"), false);
}

void TaskelButton::setBorderEdged(bool si)
{
    m_bordeDoble = si;
    cambio(QStringLiteral("BorderEdged"));
}

void TaskelButton::setURL(const QString& url)
{
    m_url = url;
    cambio(QStringLiteral("URL"), false);
}

void TaskelButton::setCaption(const QString& caption)
{
    m_caption = caption;
    cambio(QStringLiteral("Caption"));
}

void TaskelButton::setPicturePosition(int posicion)
{
    m_posicion = posicion;
    cambio(QStringLiteral("PicturePosition"));
}

void TaskelButton::setPicture(const QPixmap& imagen)
{
    // Both pictures are replaced, so a picture set while the pointer is over the button shows at
    // once, in place of the hover picture, until the pointer enters again.
    m_imagenMostrada = imagen;
    m_imagenNormal = imagen;
    // Only size mode 2 follows the picture: one of 48 x 24 sets width 48 and height 24, and a null
    // one falls back to 32 x 32. The other modes keep their size and stretch the picture to it.
    if (m_tamanoImagen == 2) {
        m_anchoImagen = imagen.isNull() ? 32 : imagen.width();
        m_altoImagen = imagen.isNull() ? 32 : imagen.height();
    }
    cambio(QStringLiteral("Picture"));
}

void TaskelButton::setPictureWidth(int pixeles)
{
    m_anchoImagen = pixeles;
    cambio(QStringLiteral("PictureWidth"));
}

void TaskelButton::setPictureHeight(int pixeles)
{
    m_altoImagen = pixeles;
    cambio(QStringLiteral("PictureHeight"));
}

// A value other than 0, 1 or 2 is stored but leaves width and height as they are.
void TaskelButton::setPictureSize(int tamano)
{
    m_tamanoImagen = tamano;
    if (tamano == 0) {
        m_anchoImagen = m_altoImagen = 16;
    } else if (tamano == 1) {
        m_anchoImagen = m_altoImagen = 32;
    } else if (tamano == 2) {
        // Measured on the normal picture even while hovering, so the hover picture is drawn at the
        // normal one's size.
        m_anchoImagen = m_imagenNormal.isNull() ? 32 : m_imagenNormal.width();
        m_altoImagen = m_imagenNormal.isNull() ? 32 : m_imagenNormal.height();
    }
    cambio(QStringLiteral("PictureSize"));
}

void TaskelButton::setPictureHover(const QPixmap& imagen)
{
    m_imagenHover = imagen;
    // Nothing to redraw yet: entrar puts this picture on show the next time the pointer enters.
    cambio(QStringLiteral("PictureHover"), false);
}

void TaskelButton::setXPStyle(bool si)
{
    m_xp = si;
    cambio(QStringLiteral("XPStyle"));
}

void TaskelButton::setXPColor_Pressed(ColorVB::Valor color)
{
    m_colorPresionado = color;
    cambio(QStringLiteral("XPColor_Pressed"), false);
}

void TaskelButton::setXPColor_Hover(ColorVB::Valor color)
{
    m_colorHover = color;
    cambio(QStringLiteral("XPColor_Hover"), false);
}

void TaskelButton::setXPDefaultColors(bool si)
{
    m_coloresDerivados = si;
    cambio(QStringLiteral("XPDefaultColors"), false);
}

void TaskelButton::setBackColor(ColorVB::Valor color)
{
    m_colorFondo = color;
    cambio(QStringLiteral("BackColor"));
}

void TaskelButton::setForeColor(ColorVB::Valor color)
{
    m_colorTexto = color;
    cambio(QStringLiteral("ForeColor"));
}

void TaskelButton::setSoundOver(const QString& archivo)
{
    m_sonidoEncima = archivo;
    cambio(QStringLiteral("SoundOver"), false);
}

void TaskelButton::setSoundClick(const QString& archivo)
{
    m_sonidoClic = archivo;
    cambio(QStringLiteral("SoundClick"), false);
}

void TaskelButton::setPredeterminado(bool si)
{
    // State given by the host, not a stored property, so it repaints without emitting
    // PropiedadCambiada.
    m_predeterminado = si;
    Refresh();
}

void TaskelButton::GoToURL()
{
    if (!m_url.isEmpty())
        ServiciosBoton::actual().abrirEnlace(m_url);
}

void TaskelButton::TeclaAcceso(int KeyAscii)
{
    // The host calls this directly, outside Qt's event delivery, which is what keeps input from a
    // disabled widget; hence the check here.
    if (!isEnabled() || (KeyAscii != TeclasVB::Enter && KeyAscii != TeclasVB::Escape))
        return;
    // A Click slot may close the window and delete this button; the guard turns null then and the
    // link is not opened.
    QPointer<TaskelButton> vivo(this);
    emit Click();
    if (vivo)
        GoToURL();
}

void TaskelButton::LeerPropiedades(const QVariantMap& b)
{
    // A missing key takes the default given here. Each default must match the one
    // EscribirPropiedades leaves out: a width of 32 is not stored and has to load as 32 again.
    auto valor = [&b](const char* nombre, const QVariant& defecto) {
        return b.value(QString::fromLatin1(nombre), defecto);
    };
    // Fields are written directly rather than through the setters, so they do not notify or
    // repaint one by one and the single Refresh at the end draws them all. setFont and setEnabled
    // can still notify, through changeEvent.
    m_colorFondo = valor("BackColor", ColorVB::CaraBoton).toUInt();
    m_colorTexto = valor("ForeColor", ColorVB::TextoBoton).toUInt();
    m_rectFoco = valor("ShowFocusRect", false).toBool();
    m_bordeConFoco = valor("ShowBorderOnFocus", false).toBool();
    m_caption = valor("Caption", objectName()).toString();
    m_posicion = valor("PicturePosition", 1).toInt();
    // The stored picture size counts, whatever PictureSize says.
    m_anchoImagen = valor("PictureWidth", 32).toInt();
    m_altoImagen = valor("PictureHeight", 32).toInt();
    m_tamanoImagen = valor("PictureSize", 1).toInt();
    // Without a stored font the widget keeps the one it has, which may be inherited from its
    // parent.
    if (b.contains(QStringLiteral("Font")))
        setFont(b.value(QStringLiteral("Font")).value<QFont>());
    m_imagenHover = valor("PictureHover", QVariant()).value<QPixmap>();
    m_imagenNormal = m_imagenMostrada = valor("Picture", QVariant()).value<QPixmap>();
    m_iconoPuntero = valor("MouseIcon", QVariant()).value<QPixmap>();
    setEnabled(valor("Enabled", false).toBool());
    m_puntero = valor("MousePointer", 0).toInt();
    m_elevado = valor("Raised", false).toBool();
    m_bordeDoble = valor("BorderEdged", false).toBool();
    m_url = valor("URL", QString()).toString();
    m_xp = valor("XPStyle", true).toBool();
    m_colorPresionado = valor("XPColor_Pressed", Luz3D).toUInt();
    m_colorHover = valor("XPColor_Hover", Claro3D).toUInt();
    m_coloresDerivados = valor("XPDefaultColors", false).toBool();
    m_sonidoEncima = valor("SoundOver", QStringLiteral("over.wav")).toString();
    m_sonidoClic = valor("SoundClick", QStringLiteral("click.wav")).toString();
    if (m_puntero != 0)
        setCursor(m_puntero == 99 && !m_iconoPuntero.isNull() ? QCursor(m_iconoPuntero)
                                                              : QCursor(formaPuntero(m_puntero)));
    Refresh();
}

QVariantMap TaskelButton::EscribirPropiedades() const
{
    QVariantMap b;
    // Values equal to their default are left out; the third argument says whether this one is.
    auto poner = [&b](const char* nombre, const QVariant& v, bool esDefecto) {
        if (!esDefecto)
            b.insert(QString::fromLatin1(nombre), v);
    };
    poner("Caption", m_caption, m_caption == objectName());
    poner("PicturePosition", m_posicion, m_posicion == 1);
    // The normal picture, not the one shown, so saving while the pointer is over the button does
    // not store the hover picture as "Picture".
    poner("Picture", m_imagenNormal, m_imagenNormal.isNull());
    poner("PictureWidth", m_anchoImagen, m_anchoImagen == 32);
    poner("PictureHeight", m_altoImagen, m_altoImagen == 32);
    poner("PictureSize", m_tamanoImagen, m_tamanoImagen == 1);
    poner("PictureHover", m_imagenHover, m_imagenHover.isNull());
    poner("Enabled", isEnabled(), !isEnabled());
    // A font equal to the parent's counts as inherited and is not stored; a button without a
    // parent stores its font only if one was set explicitly.
    poner("Font", font(), parentWidget() ? font() == parentWidget()->font() : !testAttribute(Qt::WA_SetFont));
    poner("MouseIcon", m_iconoPuntero, m_iconoPuntero.isNull());
    poner("MousePointer", m_puntero, m_puntero == 0);
    poner("ShowBorderOnFocus", m_bordeConFoco, !m_bordeConFoco);
    poner("ShowFocusRect", m_rectFoco, !m_rectFoco);
    poner("Raised", m_elevado, !m_elevado);
    poner("BorderEdged", m_bordeDoble, !m_bordeDoble);
    poner("URL", m_url, m_url.isEmpty());
    // The default is true, so the value itself serves as the test and only false is stored.
    poner("XPStyle", m_xp, m_xp);
    poner("XPColor_Pressed", m_colorPresionado, m_colorPresionado == Luz3D);
    poner("XPColor_Hover", m_colorHover, m_colorHover == Claro3D);
    poner("XPDefaultColors", m_coloresDerivados, !m_coloresDerivados);
    poner("BackColor", m_colorFondo, m_colorFondo == ColorVB::CaraBoton);
    poner("ForeColor", m_colorTexto, m_colorTexto == ColorVB::TextoBoton);
    poner("SoundOver", m_sonidoEncima, m_sonidoEncima == QLatin1String("over.wav"));
    poner("SoundClick", m_sonidoClic, m_sonidoClic == QLatin1String("click.wav"));
    return b;
}

// ---------------------------------------------------------------- drawing

void TaskelButton::ConvertRGB()
{
    // Without an image the last components stay. Refresh calls this straight after a fill, while
    // pixel (0, 0) still holds the plain face colour and no border has been drawn over it.
    if (m_lienzo.isNull())
        return;
    const QRgb c = m_lienzo.pixel(0, 0);
    m_rojo = qRed(c);
    m_verde = qGreen(c);
    m_azul = qBlue(c);
}

void TaskelButton::Refresh()
{
    // With no area there is nothing to paint on, and a painter could not open on an empty image.
    if (width() <= 0 || height() <= 0)
        return;
    // A new image starts with undefined pixels; the first llenar below covers them all.
    if (m_lienzo.size() != size())
        m_lienzo = QImage(size(), QImage::Format_RGB32);
    QPainter p(&m_lienzo);
    const QPalette& pal = palette();
    // Fills the whole face and records the colour; the last fill wins, so m_cara ends as the
    // colour really shown.
    auto llenar = [&](const QColor& c) {
        m_cara = c;
        p.fillRect(m_lienzo.rect(), c);
    };
    // The resting face. Classic style keeps it in every state; XP style may fill over it below.
    llenar(ColorVB::aQColor(m_colorFondo, pal));
    QColor colorCaption = ColorVB::aQColor(m_colorTexto, pal);
    if (m_xp) {
        // Lightens the system highlight colour: it is painted first so that ConvertRGB can read
        // its components, then each is raised by the same amount and capped at 255. With a
        // highlight of (0, 120, 215) and 100 the face becomes (100, 220, 255), as 315 is cut to
        // 255.
        auto aclarar = [&](int cuanto) {
            llenar(ColorVB::aQColor(ColorVB::Resaltado, pal));
            ConvertRGB();
            llenar(QColor(std::min<int>(m_rojo + cuanto, 255), std::min<int>(m_verde + cuanto, 255),
                          std::min<int>(m_azul + cuanto, 255)));
        };
        // A button pressed and dragged out is neither hovered nor visibly pressed, so it falls
        // through both branches and keeps BackColor.
        if (m_encima && !presionadoVisible()) {
            if (m_coloresDerivados) {
                aclarar(kAclaradoHover);
                // Only the derived hover face changes the caption colour; the other faces keep
                // ForeColor. The XP border also takes this colour.
                colorCaption = ColorVB::aQColor(ColorVB::TextoResaltado, pal);
            } else {
                llenar(ColorVB::aQColor(m_colorHover, pal));
            }
        } else if (presionadoVisible()) {
            if (m_coloresDerivados)
                aclarar(kAclaradoPresionado);
            else
                llenar(ColorVB::aQColor(m_colorPresionado, pal));
        }
    }
    // The order matters: the font must be set before its metrics are taken, disponer fills the
    // rectangles that both painting steps read, and the borders go last so that a large picture
    // cannot cover them.
    p.setFont(font());
    disponer(p.fontMetrics());
    pintarImagen(p);
    if (m_foco && m_rectFoco) {
        p.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // drawRect reaches one pixel beyond its width: on a button 80 wide the line runs from
        // column 2 to column 77, leaving two pixels free on either side.
        p.drawRect(2, 2, width() - 5, height() - 5);
    }
    pintarCaption(p, colorCaption);
    pintarBordes(p, colorCaption);
    p.end();
    update();
}

void TaskelButton::disponer(const QFontMetrics& medida)
{
    // Picture and caption are centred within a margin of 4 pixels: a button of 80 x 30 leaves a
    // room of 72 x 22.
    const int L = 4, T = 4, R = width() - 4, B = height() - 4;
    const int pw = m_anchoImagen, ph = m_altoImagen;
    int cw = 0, ch = 0;
    if (!m_caption.isEmpty()) {
        // Beside a picture the caption wraps within the room the picture leaves it.
        const bool alLado = !m_imagenMostrada.isNull() && m_posicion != 0 && m_posicion != 3;
        // In 72 pixels of room a picture 32 wide leaves the caption 72 - (32 + 4) = 36. At least 1
        // is kept, so a picture wider than the button still gives a valid width to wrap in.
        const int ancho = std::max(1, (R - L) - (alLado ? pw + kSeparacion : 0));
        // The huge height leaves the text unbounded downwards, so the result tells how tall the
        // wrapped caption is; only its width and height are used, not its position.
        const QRect r =
            medida.boundingRect(QRect(0, 0, ancho, 1 << 20), Qt::AlignHCenter | Qt::TextWordWrap, m_caption);
        cw = r.width();
        ch = r.height();
    }
    // Cleared first, so that a missing picture or caption reports an empty rectangle instead of
    // the one from an earlier layout.
    m_rectImagen = QRect();
    m_rectCaption = QRect();
    if (m_imagenMostrada.isNull()) {
        if (!m_caption.isEmpty())
            m_rectCaption = QRect(L + ((R - L) - cw) / 2, T + ((B - T) - ch) / 2, cw, ch);
        return;
    }
    if (m_caption.isEmpty()) {
        m_rectImagen = QRect(L + ((R - L) - pw) / 2, T + ((B - T) - ph) / 2, pw, ph);
        return;
    }
    // Start of a block of the given size centred in the room. A block larger than the room starts
    // before the margin and overhangs both sides alike.
    auto horizontal = [&](int ancho) { return L + ((R - L) - ancho) / 2; };
    auto vertical = [&](int alto) { return T + ((B - T) - alto) / 2; };
    switch (m_posicion) {
    case 0: {
        // Picture, gap and caption are centred together as one block vertically, while each is
        // centred on its own horizontally. The other positions follow the same scheme, along their
        // own axis.
        const int arriba = vertical(ph + kSeparacion + ch);
        m_rectImagen = QRect(horizontal(pw), arriba, pw, ph);
        m_rectCaption = QRect(horizontal(cw), arriba + ph + kSeparacion, cw, ch);
        break;
    }
    case 2: {
        const int izquierda = horizontal(cw + kSeparacion + pw);
        m_rectCaption = QRect(izquierda, vertical(ch), cw, ch);
        m_rectImagen = QRect(izquierda + cw + kSeparacion, vertical(ph), pw, ph);
        break;
    }
    case 3: {
        const int arriba = vertical(ch + kSeparacion + ph);
        m_rectCaption = QRect(horizontal(cw), arriba, cw, ch);
        m_rectImagen = QRect(horizontal(pw), arriba + ch + kSeparacion, pw, ph);
        break;
    }
    // Position 1 and any unknown value. On an 80 x 30 button, a 16 x 16 picture and a 30 x 14
    // caption make a block of 16 + 4 + 30 = 50, starting at 4 + (72 - 50) / 2 = 15: the picture
    // goes to (15, 7) and the caption to (35, 8).
    default: {
        const int izquierda = horizontal(pw + kSeparacion + cw);
        m_rectImagen = QRect(izquierda, vertical(ph), pw, ph);
        m_rectCaption = QRect(izquierda + pw + kSeparacion, vertical(ch), cw, ch);
        break;
    }
    }
}

void TaskelButton::pintarImagen(QPainter& p)
{
    if (m_imagenMostrada.isNull() || m_rectImagen.isEmpty())
        return;
    QPixmap imagen = m_imagenMostrada;
    if (!isEnabled()) {
        QStyleOption opcion;
        opcion.initFrom(this);
        // The style makes the disabled look from a copy, so the stored picture is untouched when
        // the button is enabled again.
        imagen = style()->generatedIconPixmap(QIcon::Disabled, imagen, &opcion);
    }
    // Moved on a copy: the pressed button shifts its contents one pixel down and right, while
    // rectImagen still reports the resting place.
    QRect r = m_rectImagen;
    if (presionadoVisible())
        r.translate(1, 1);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scales the picture to PictureWidth by PictureHeight, whatever its own size or proportions.
    p.drawPixmap(r, imagen);
}

void TaskelButton::pintarCaption(QPainter& p, const QColor& color)
{
    if (m_caption.isEmpty())
        return;
    QRect r = m_rectCaption;
    // The same shift as the picture's, so both move together.
    if (presionadoVisible())
        r.translate(1, 1);
    // Alignment and wrapping must stay as in disponer, or the lines would break elsewhere than in
    // the measured rectangle.
    const int opciones = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    if (!isEnabled()) {
        // Etched: a light copy one pixel down and right, then the shadow colour over it.
        p.setPen(ColorVB::aQColor(Luz3D, palette()));
        p.drawText(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() + 1, r.bottom())), opciones,
                   m_caption);
        p.setPen(ColorVB::aQColor(SombraBoton, palette()));
    } else {
        p.setPen(color);
    }
    p.drawText(r, opciones, m_caption);
}

void TaskelButton::pintarBordes(QPainter& p, const QColor& colorCaption)
{
    const double W = width(), H = height();
    const QPalette& pal = palette();
    p.setBrush(Qt::NoBrush);
    // A frame is the outline from corner (a, b) to corner (c, d), both included.
    auto marco = [&](double a, double b, double c, double d, const QColor& color) {
        // A pen of width 0 draws one pixel wide at any scale. The last column is W - 1, so a frame
        // ending at W, H shows only its top and left edges, and one starting at -1, -1 only its
        // right and bottom edges. Later frames paint over earlier ones, so the order of the calls
        // below decides the result.
        p.setPen(QPen(color, 0));
        p.drawRect(QRectF(a, b, c - a, d - b));
    };
    auto linea = [&](double a, double b, double c, double d, const QColor& color) {
        p.setPen(QPen(color, 0));
        p.drawLine(QPointF(a, b), QPointF(c, d));
    };
    const QColor luz = ColorVB::aQColor(Luz3D, pal);
    const QColor sombra = ColorVB::aQColor(SombraBoton, pal);
    const QColor oscura = ColorVB::aQColor(Sombra3D, pal);
    const QColor clara = ColorVB::aQColor(Claro3D, pal);
    const bool presionado = presionadoVisible();

    // XP style has a flat outline of one colour, the caption's while hovered or pressed, and
    // returns here: raised, edged, default and focus borders belong to classic style only.
    if (m_xp) {
        const QColor c = (m_encima || presionado) ? colorCaption : luz;
        marco(0, 0, W - 1, H - 1, c);
        marco(0, 0, W, H, c);
        return;
    }
    // At rest the five frames leave a groove two pixels wide: on a button 80 wide, columns 0 and
    // 78 end in shadow, columns 1 and 79 in highlight.
    if (m_bordeDoble) {
        marco(0, 0, W - 1, H - 1, sombra);
        marco(1, 1, W - 2, H - 2, luz);
        marco(0, 0, W, H, oscura);
        marco(0, 0, W - 1, H - 1, luz);
        marco(0, 0, W - 2, H - 2, sombra);
        if (presionado) {
            // Sunken: dark along the top and left, highlight along the bottom and right.
            marco(1, 1, W - 1, H - 1, sombra);
            marco(0, 0, W, H, oscura);
            marco(-1, -1, W - 1, H - 1, luz);
            marco(1.5, 1.5, W - 2, H - 2, oscura);
        } else if (m_encima || m_foco) {
            linea(2, 2, W - 4, 2, luz);
            linea(2, 2, 2, H - 3, luz);
            marco(0, 0, W - 3, H - 3, oscura);
        }
        return;
    }
    // Sunken edge two pixels deep: dark, then shadow at the top and left; highlight, then 3-D
    // light inwards from the bottom and right.
    if (presionado) {
        marco(1, 1, W - 1, H - 1, sombra);
        marco(0, 0, W - 2, H - 2, clara);
        marco(0, 0, W, H, oscura);
        marco(-1, -1, W - 1, H - 1, luz);
    }
    // A raised edge of one pixel: shadow all round, then highlight over the top and left. A
    // classic button that is neither hovered, pressed, raised nor default gets no border at all.
    if (m_encima && !presionado) {
        marco(0, 0, W - 1, H - 1, sombra);
        marco(0, 0, W, H, luz);
    }
    if (m_elevado && !presionado && !m_encima) {
        marco(0, 0, W - 1, H - 1, sombra);
        marco(0, 0, W, H, luz);
    }
    // A heavier raised edge: highlight at the top and left, shadow in column W - 2 and dark in
    // column W - 1. ShowBorderOnFocus counts only on a raised button.
    if (m_predeterminado || (m_elevado && m_bordeConFoco && m_foco && !presionado)) {
        marco(0, 0, W - 2, H - 2, sombra);
        marco(0, 0, W, H, luz);
        marco(-1, -1, W - 1, H - 1, oscura);
    }
}

void TaskelButton::paintEvent(QPaintEvent*)
{
    // Covers a first paint or a size the image does not have yet. Refresh asks for another paint,
    // but by then the sizes agree, so that one only copies.
    if (m_lienzo.size() != size())
        Refresh();
    QPainter p(this);
    p.drawImage(0, 0, m_lienzo);
}

void TaskelButton::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Refresh();
}

void TaskelButton::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Enabled and Font belong to QWidget, so their changes are noticed here, even when they come
    // from a parent. A palette change needs a repaint because system colours are resolved to real
    // ones only in Refresh.
    switch (e->type()) {
    case QEvent::EnabledChange:
        cambio(QStringLiteral("Enabled"));
        break;
    case QEvent::FontChange:
        cambio(QStringLiteral("Font"));
        break;
    case QEvent::PaletteChange:
        Refresh();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- pointer, keys and focus

void TaskelButton::entrar(int teclas)
{
    // The state is complete before MouseIn goes out, so a slot that reads estaEncima or Picture
    // already sees the hovered button.
    m_encima = true;
    m_fueraPresionado = false;
    if (!m_imagenHover.isNull())
        m_imagenMostrada = m_imagenHover;
    QPointer<TaskelButton> vivo(this);
    emit MouseIn(teclas);
    if (!vivo)
        return;
    Refresh();
    ServiciosBoton::actual().reproducir(m_sonidoEncima);
}

void TaskelButton::salir(bool botonAbajo)
{
    m_encima = false;
    m_imagenMostrada = m_imagenNormal;
    // Held down and dragged out: it pops up until the pointer comes back.
    m_fueraPresionado = m_presionado && botonAbajo;
    // A copy, because a slot may write to the argument and the stored shift state must survive for
    // a double click.
    int teclas = m_teclasAbajo;
    QPointer<TaskelButton> vivo(this);
    emit MouseOut(teclas);
    if (vivo)
        Refresh();
}

void TaskelButton::presionar(int boton, int teclas, float x, float y)
{
    // Kept for mouseDoubleClickEvent, which repeats this press, and for the shift state that
    // MouseOut reports.
    m_botonAbajo = boton;
    m_teclasAbajo = teclas;
    m_xAbajo = x;
    m_yAbajo = y;
    // The right button only reports MouseDown; it neither sinks the face nor, on release, clicks.
    if (boton != 2) {
        m_presionado = true;
        m_fueraPresionado = false;
        Refresh();
    }
    emit MouseDown(boton, teclas, x, y);
}

void TaskelButton::mousePressEvent(QMouseEvent* e)
{
    presionar(TeclasVB::botones(e->button()), TeclasVB::modificadores(e->modifiers()), static_cast<float>(e->position().x()),
              static_cast<float>(e->position().y()));
}

void TaskelButton::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click is a press like the first, so its release clicks again.
    presionar(m_botonAbajo, m_teclasAbajo, m_xAbajo, m_yAbajo);
}

void TaskelButton::mouseReleaseEvent(QMouseEvent* e)
{
    int boton = TeclasVB::botones(e->button());
    int teclas = TeclasVB::modificadores(e->modifiers());
    float x = static_cast<float>(e->position().x());
    float y = static_cast<float>(e->position().y());
    // Cleared before anything is emitted, so the button is already drawn up while a Click slot
    // runs, even one that opens a modal dialog.
    m_presionado = false;
    m_fueraPresionado = false;
    QPointer<TaskelButton> vivo(this);
    if (boton != 2) {
        Refresh();
        // Releasing outside cancels the click, yet MouseUp is still sent. The far edges are
        // excluded: at width 80, x = 79.5 clicks and x = 80 does not.
        if (x >= 0 && x < width() && y >= 0 && y < height()) {
            ServiciosBoton::actual().reproducir(m_sonidoClic);
            emit Click();
            if (!vivo)
                return;
            GoToURL();
        }
    }
    emit MouseUp(boton, teclas, x, y);
}

void TaskelButton::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    // Needed because Qt keeps sending moves to the pressed widget after the pointer has left it.
    const bool dentro = pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() < height();
    int teclas = TeclasVB::modificadores(e->modifiers());
    QPointer<TaskelButton> vivo(this);
    // Hovering is for the mouse only. For a finger, m_fueraPresionado == dentro holds just when
    // the flag is out of date: false while outside, or true while back inside. So the repaint
    // happens on crossing the edge, not on each move.
    if (!esToque(e)) {
        if (dentro && !m_encima)
            entrar(teclas);
        else if (!dentro && m_encima)
            salir(e->buttons() != Qt::NoButton);
    } else if (m_presionado && m_fueraPresionado == dentro) {
        // A finger slid off the button (or back on): it pops up (or goes down) as with the mouse.
        m_fueraPresionado = !dentro;
        Refresh();
    }
    if (!vivo)
        return;
    int boton = TeclasVB::botones(e->buttons());
    float x = static_cast<float>(pos.x());
    float y = static_cast<float>(pos.y());
    emit MouseMove(boton, teclas, x, y);
}

void TaskelButton::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // mouseMoveEvent may have called salir already during a drag; the check avoids a second
    // MouseOut. A leave event carries no buttons, so they are asked of the application.
    if (m_encima)
        salir(QGuiApplication::mouseButtons() != Qt::NoButton);
}

void TaskelButton::keyPressEvent(QKeyEvent* e)
{
    int codigo = TeclasVB::codigo(e);
    int teclas = TeclasVB::modificadores(e->modifiers());
    QPointer<TaskelButton> vivo(this);
    bool usada = false;
    // Any key sets m_teclaRetenida, so Enter or Space pressed while another key is still down does
    // not click.
    if (!m_teclaRetenida && !e->isAutoRepeat()) {
        if (codigo == TeclasVB::Enter) {
            usada = true;
            emit Click();
        } else if (codigo == TeclasVB::Espacio) {
            usada = true;
            // Space clicks on the way down and stays drawn pressed until its release; Enter clicks
            // without the pressed look.
            m_presionado = true;
            Refresh();
            emit Click();
        }
        if (usada && vivo)
            GoToURL();
    }
    if (!vivo)
        return;
    // Held keys repeat; only the first press clicks.
    m_teclaRetenida = true;
    // Sent after Click, for every key and for repeats too. A slot may change codigo, and the last
    // test below then uses the changed value; the character comes from the event itself.
    emit KeyDown(codigo, teclas);
    if (!vivo)
        return;
    int caracter = TeclasVB::caracter(e);
    if (caracter != 0)
        emit KeyPress(caracter);
    // A repeated Enter or Space did not click but stays accepted, so holding it does not set off
    // something in the window.
    if (!usada && codigo != TeclasVB::Enter && codigo != TeclasVB::Espacio)
        e->ignore(); // Escape and the like still reach the window
}

void TaskelButton::keyReleaseEvent(QKeyEvent* e)
{
    // Some platforms send a release with each repeat; acting on it would make a held Space pop up
    // and would clear m_teclaRetenida early.
    if (e->isAutoRepeat())
        return;
    int codigo = TeclasVB::codigo(e);
    int teclas = TeclasVB::modificadores(e->modifiers());
    if (codigo == TeclasVB::Espacio) {
        m_presionado = false;
        Refresh();
    }
    m_teclaRetenida = false;
    emit KeyUp(codigo, teclas);
}

void TaskelButton::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    m_foco = true;
    Refresh();
}

void TaskelButton::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    m_foco = false;
    // The release of a held Space will go to the widget that now has the focus, so without this
    // the button would stay drawn pressed.
    m_presionado = false;
    Refresh();
}
