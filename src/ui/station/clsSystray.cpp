/*
 * Keeps one notification icon as a record and passes that record to an AreaNotificacion at each
 * change. The public calls fill its fields, and aplicar stamps the flags and hands it over with an
 * add, modify or delete action. In the other direction, the receiver set by the constructors feeds
 * codes from the area into MouseMove, which turns them into signals. Init comes first, since it
 * sets the window and identifier that later records carry.
 */
#include "ui/station/clsSystray.h"

#include "ui/station/AreaNotificacion.h"
#include "ui/station/BandejaSistema.h"

#include <QPixmap>
#include <QWidget>

namespace
{

// A text field of the record: the text, cut so that it fits with its closing zero.
QString campo(const QString& texto, int espacio)
{
    // One unit is left for the closing zero: with espacio 128, a text of 200 UTF-16 units keeps
    // its first 127. espacio must be at least 1, because left() returns the whole text for a
    // negative count.
    return texto.left(espacio - 1);
}

} // namespace

// m_propia must stay declared before m_area, since members are initialised in declaration order
// and m_area takes its pointer.
clsSystray::clsSystray(QObject* parent)
    : QObject(parent), m_propia(std::make_unique<BandejaSistema>()), m_area(m_propia.get())
{
    m_area->setReceptor([this](int codigo) { MouseMove(0, codigo, 0); });
}

clsSystray::clsSystray(AreaNotificacion& area, QObject* parent) : QObject(parent), m_area(&area)
{
    m_area->setReceptor([this](int codigo) { MouseMove(0, codigo, 0); });
}

clsSystray::~clsSystray()
{
    aplicar(AreaNotificacion::Eliminar, m_registro.banderas);
    // The receiver captures this, and a given area outlives the object, so later codes must not
    // reach it.
    m_area->setReceptor({});
}

void clsSystray::aplicar(int accion, int banderas)
{
    m_registro.banderas = banderas;
    m_area->notificar(static_cast<AreaNotificacion::Accion>(accion), m_registro);
}

void clsSystray::DrawIcon(const QImage& ppic, qint32 plngTransparentColor)
{
    if (ppic.isNull())
        return;
    QImage imagen = ppic.convertToFormat(QImage::Format_ARGB32);
    if (plngTransparentColor >= 0) {
        // Red sits in the low byte of the argument: 0x000000FF gives red 255, green 0, blue 0.
        const QRgb transparente = qRgb(plngTransparentColor & 0xFF, (plngTransparentColor >> 8) & 0xFF,
                                       (plngTransparentColor >> 16) & 0xFF);
        for (int y = 0; y < imagen.height(); ++y) {
            auto* linea = reinterpret_cast<QRgb*>(imagen.scanLine(y));
            for (int x = 0; x < imagen.width(); ++x) {
                // Alpha is masked out, so a pixel of that colour is cleared whatever its opacity.
                if ((linea[x] & 0x00FFFFFF) == (transparente & 0x00FFFFFF))
                    linea[x] = 0;
            }
        }
    }
    m_registro.icono = QIcon(QPixmap::fromImage(imagen));
    aplicar(AreaNotificacion::Modificar, RegistroNotificacion::Icono);
}

void clsSystray::Init(QWidget* pfrm, const QString& pstrTooltip)
{
    m_registro.ventana = pfrm;
    m_registro.identificador = 1;
    m_registro.mensaje = 512;
    m_registro.icono = pfrm ? pfrm->windowIcon() : QIcon();
    aplicar(AreaNotificacion::Agregar, RegistroNotificacion::Mensaje);
    TooltipText(pstrTooltip);
}

void clsSystray::MouseMove(int, int codigo, int)
{
    switch (codigo) {
    case 514:
        emit LeftClick();
        break;
    case 517:
        emit RightClick();
        break;
    case 515:
        emit doubleClick();
        break;
    case 1027:
        emit BalloonHide();
        break;
    case 1028:
        emit BalloonTimeOut();
        break;
    case 1029:
        emit BalloonClicked();
        break;
    default:
        break;
    }
}

void clsSystray::SetIcon(const QIcon& Image, const QString& tip)
{
    m_registro.icono = Image;
    m_registro.tooltip = campo(tip, RegistroNotificacion::kTooltip);
    aplicar(AreaNotificacion::Modificar, RegistroNotificacion::Icono);
}

void clsSystray::ShowBalloonTip(const QString& pstrMessage, qint32 penIcon, const QString& pstrTitle,
                                int plngTimeout)
{
    m_registro.textoGlobo = campo(pstrMessage, RegistroNotificacion::kTextoGlobo);
    m_registro.tituloGlobo = campo(pstrTitle, RegistroNotificacion::kTituloGlobo);
    m_registro.tiempoGlobo = plngTimeout;
    m_registro.iconoGlobo = penIcon;
    aplicar(AreaNotificacion::Modificar, RegistroNotificacion::Globo);
}

void clsSystray::TooltipText(const QString& texto)
{
    m_tooltip = texto;
    m_registro.tooltip = campo(texto, RegistroNotificacion::kTooltip);
    aplicar(AreaNotificacion::Modificar, RegistroNotificacion::Tooltip);
}

void clsSystray::delIcon()
{
    aplicar(AreaNotificacion::Eliminar, m_registro.banderas);
}
