/*
 * Wraps a BotonTactil in a widget of fixed size whose type number selects the picture and the
 * fallback caption. The constructors, setCaption, setTipo and LeerPropiedades all lead to
 * AplicarTipo, which carries m_tipo and m_caption over to the inner button; a change to either
 * field shows only after that call. A click on the inner button comes out as Click, the signal
 * cierre() uses to close its window.
 */
#include "ui/touch/BtnGeneral.h"

#include "ui/touch/BotonTactil.h"
#include "ui/drawing/Dibujos.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"

#include <QDialog>
#include <QPainter>

namespace {
constexpr ColorVB::Valor CianClaro = 0x00FFFF80;
}

BtnGeneral::BtnGeneral(QWidget* parent) : BtnGeneral(0, QString(), parent) {}

BtnGeneral::BtnGeneral(int tipo, const QString& caption, QWidget* parent)
    : QWidget(parent), m_tipo(tipo), m_caption(caption)
{
    setObjectName(QStringLiteral("BtnGeneral"));
    cmdGeneral = new BotonTactil(this);
    cmdGeneral->setObjectName(QStringLiteral("cmdGeneral"));
    cmdGeneral->setColorFondo(CianClaro);
    cmdGeneral->setPosicionImagen(BotonTactil::Izquierda);
    cmdGeneral->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    cmdGeneral->setFocusPolicy(Qt::StrongFocus);
    const QSize tam = Twips::tamano(1575, 855);
    cmdGeneral->setGeometry(QRect(QPoint(0, 0), tam));
    // Whatever size the host gives, the button keeps the inner button's size.
    setFixedSize(tam);
    // Focus given to this widget goes to the inner button, which handles the keys.
    setFocusProxy(cmdGeneral);
    connect(cmdGeneral, &BotonTactil::clicked, this, &BtnGeneral::Click);
    AplicarTipo();
}

BtnGeneral* BtnGeneral::cierre(QWidget* ventana)
{
    auto* b = new BtnGeneral(Cerrar, QStringLiteral("Cerrar"), ventana);
    b->setObjectName(QStringLiteral("cmdCerrar"));
    QObject::connect(b, &BtnGeneral::Click, ventana, [ventana] {
        if (auto* dialogo = qobject_cast<QDialog*>(ventana))
            dialogo->reject();
        else
            ventana->close();
    });
    return b;
}

void BtnGeneral::setCaption(const QString& caption)
{
    m_caption = caption;
    AplicarTipo();
}

// The signal goes out before the inner button is updated, and also when the type is unchanged: a
// slot reads the new tipo() while the old picture still stands.
void BtnGeneral::setTipo(int tipo)
{
    m_tipo = tipo;
    emit PropiedadCambiada(QStringLiteral("Tipo"));
    AplicarTipo();
}

QString BtnGeneral::captionEstandar(int tipo)
{
    switch (tipo) {
    case Eliminar: return QStringLiteral("Elminar");
    case Guardar: return QStringLiteral("Guardar");
    case Aceptar: return QStringLiteral("Aceptar");
    case Cerrar: return QStringLiteral("Cerrar");
    case Imprimir: return QStringLiteral("Imprimir");
    case Modificar: return QStringLiteral("Modificar");
    case Nuevo: return QStringLiteral("Nuevo");
    default: return {};
    }
}

// A missing type counts as 0. Unlike setTipo, this raises no signal.
void BtnGeneral::LeerPropiedades(const QVariantMap& bolsa)
{
    m_tipo = bolsa.value(QStringLiteral("Tipo"), 0).toInt();
    m_caption = bolsa.value(QStringLiteral("Caption")).toString();
    AplicarTipo();
}

QVariantMap BtnGeneral::EscribirPropiedades() const
{
    return {{QStringLiteral("Tipo"), m_tipo}, {QStringLiteral("Caption"), m_caption}};
}

void BtnGeneral::AplicarTipo()
{
    // Indexed by type, so the order must follow the Tipo enum: type 7 takes HojaCalculo and,
    // having no standard caption, stays without text unless the host gives one.
    static const Dibujos::Icono iconos[10] = {
        Dibujos::Icono::Papelera,  Dibujos::Icono::Disquete,    Dibujos::Icono::Visto,
        Dibujos::Icono::Puerta,    Dibujos::Icono::Consulta,    Dibujos::Icono::Impresora,
        Dibujos::Icono::Refrescar, Dibujos::Icono::HojaCalculo, Dibujos::Icono::FlechaArriba,
        Dibujos::Icono::HojaNueva};
    cmdGeneral->setImagen(m_tipo >= 0 && m_tipo <= 9 ? Dibujos::icono(iconos[m_tipo], 32) : QPixmap());
    cmdGeneral->setText(m_caption.isEmpty() ? captionEstandar(m_tipo) : m_caption);
}

void BtnGeneral::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ColorVB::aQColor(CianClaro));
}
