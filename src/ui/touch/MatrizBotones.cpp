/*
 * Runs a grid of touch buttons with a lit copy, the pivot, lying on the current one. Distribuir
 * cuts both button arrays back to their first element, has disponer create and place the rest by
 * ModuleComponentes::Calcular, then appends the pivot, so the pivot is the last element of the
 * active array. Touches come in through tocar and arrow keys through mover; both set m_actual and
 * move the pivot with ponerPivote, and only tocar reports a choice. m_twips runs parallel to
 * m_botones, so the two must grow and shrink together. Captions, pictures and enabled states reach
 * only buttons that exist, which is why they follow Distribuir.
 */
#include "ui/touch/MatrizBotones.h"

#include "ui/touch/BotonTactil.h"
#include "ui/drawing/Fuentes.h"
#include "foundation/base/ModuleMsg.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TituloPrograma.h"
#include "ui/drawing/Twips.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

// Used by setPicture while no scale has been set: a standard button of 100 by 80 pixels gets a
// picture surface of 70 by 56.
constexpr double EscalaPorDefecto = 0.7;

// The picture fitted inside a surface of the given size, keeping its proportions, centred.
QPixmap ajustada(const QPixmap& imagen, QSize superficie)
{
    // Besides sparing useless work, this keeps the two ratios below from dividing by the zero size
    // of a null picture.
    if (imagen.isNull() || superficie.width() <= 0 || superficie.height() <= 0)
        return {};
    QPixmap pm(superficie);
    // A new pixmap's contents are undefined; without the fill, the bands beside a picture of other
    // proportions would show rubbish.
    pm.fill(Qt::transparent);
    const double rw = static_cast<double>(superficie.width()) / imagen.width();
    const double rh = static_cast<double>(superficie.height()) / imagen.height();
    // The smaller ratio lets both sides fit. A 200 by 100 picture on a 70 by 56 surface has ratios
    // 0.35 and 0.56, so it is drawn 70 by 35, starting 10 pixels down.
    const double s = rh >= rw ? rw : rh;
    const int dw = static_cast<int>(std::lround(imagen.width() * s));
    const int dh = static_cast<int>(std::lround(imagen.height() * s));
    QPainter p(&pm);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect((superficie.width() - dw) / 2, (superficie.height() - dh) / 2, dw, dh), imagen);
    return pm;
}

} // namespace

// Gives each kind of button its first element, which lives as long as the control and is the
// template for the others. Code elsewhere indexes element 0 of either array without a check
// because of this.
MatrizBotones::MatrizBotones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MatrizBotones"));
    setFocusPolicy(Qt::StrongFocus);
    for (int clase = 0; clase < 2; ++clase) {
        BotonTactil* plantilla = nuevoBoton(clase);
        m_botones[clase].append(plantilla);
        // The twips entry has to exist before colocar, which writes to it by index.
        m_twips[clase].append(QRectF());
        colocar(clase, 0, QRectF(0, 0, 855, 1215));
        plantilla->setVisible(clase == 0);
    }
}

// Makes and wires a button but puts it in no array. The caller appends it to m_botones and gives
// it an entry in m_twips; the number in the object name is the array's size at this moment, so it
// matches the index only if the button is appended before another is made.
BotonTactil* MatrizBotones::nuevoBoton(int clase)
{
    auto* b = new BotonTactil(this);
    b->setObjectName(QStringLiteral("%1(%2)")
                         .arg(clase == 0 ? QStringLiteral("BtnMenu") : QStringLiteral("BtnMenu2"))
                         .arg(m_botones[clase].size()));
    b->setFont(Fuentes::crear(QStringLiteral("MS Sans Serif"), 9.75));
    b->setColorFondo(m_bgNormal);
    b->setPosicionImagen(clase == 0 ? BotonTactil::Encima : m_posicionImagen);
    b->setAceptaBotonDerecho(clase == 0);
    // The button itself is captured, not its index: tocar looks the index up at the moment of the
    // touch and ignores a button that Distribuir has already taken out of the array.
    connect(b, &BotonTactil::clicked, this, [this, b] { tocar(b); });
    connect(b, &BotonTactil::clickDerecho, this, [this, b] {
        int indice = m_botones[0].indexOf(b);
        if (indice < 0)
            return;
        if (indice == indicePivote())
            indice = m_actual; // the pivot stands for the button under it
        emit ClickRight(indice);
    });
    return b;
}

// Gives null for an index outside the active array. The callers that look for the pivot rely on
// this, since indicePivote is -1 before the first Distribuir.
BotonTactil* MatrizBotones::boton(int indice) const
{
    const auto& arreglo = m_botones[activo()];
    return indice >= 0 && indice < arreglo.size() ? arreglo[indice] : nullptr;
}

int MatrizBotones::indicePivote() const
{
    // With 12 buttons laid out the active array holds 13 and the pivot is index 12.
    return m_distribuida ? static_cast<int>(m_botones[activo()].size()) - 1 : -1;
}

void MatrizBotones::colocar(int clase, int indice, const QRectF& twips)
{
    // The twips are kept as given, before they become whole pixels, so that the pivot can be
    // placed from the same figures as its button.
    m_twips[clase][indice] = twips;
    m_botones[clase][indice]->setGeometry(Twips::rect(twips.x(), twips.y(), std::max(0.0, twips.width()),
                                                      std::max(0.0, twips.height())));
}

// Places n buttons of one kind and creates them when the array holds only its template. Distribuir
// arrives with one element and so creates; a later resize arrives with more and only moves what is
// there.
void MatrizBotones::disponer(int clase, int n, double separador, bool existentes)
{
    auto& arreglo = m_botones[clase];
    if (n <= 0) {
        // With no cells Destino answers -1, so an arrow key finds nowhere to go.
        m_celdas.clear();
        return;
    }
    if (arreglo.size() > 1)
        existentes = true;
    const QSizeF area(Twips::dePixeles(width()), Twips::dePixeles(height()));
    const auto g = ModuleComponentes::Calcular(n, m_filas, m_columnas, separador, area, true);
    BotonTactil* primero = arreglo[0];
    colocar(clase, 0, QRectF(0, 0, g.ancho, g.alto));
    primero->setColorFondo(m_bgNormal);
    QList<BotonTactil*> nuevos;
    for (int i = 1; i < n; ++i) {
        if (!existentes) {
            BotonTactil* b = nuevoBoton(clase);
            b->setText(primero->text());
            b->setImagen(primero->imagen());
            b->setEnabled(primero->isEnabled());
            b->setFont(primero->font());
            b->setPosicionImagen(primero->posicionImagen());
            // New buttons stay hidden until all are placed, then appear together in the loop at
            // the end.
            b->hide();
            arreglo.append(b);
            m_twips[clase].append(QRectF());
            nuevos.append(b);
        } else if (i >= arreglo.size()) {
            // The grid was worked out for n buttons but fewer exist; the missing ones leave their
            // places empty.
            break;
        }
        colocar(clase, i, QRectF(g.posiciones[i], QSizeF(g.ancho, g.alto)));
        arreglo[i]->setColorFondo(m_bgNormal);
        if (existentes)
            arreglo[i]->setVisible(true);
    }
    for (BotonTactil* b : nuevos)
        b->setVisible(true);
    m_celdas = g.celdas;
    // Remembered so that resizeEvent does not lay out again for the size already used here.
    m_tamanoDispuesto = size();
}

void MatrizBotones::Distribuir(int componente, int PicturePosition)
{
    m_tipo = componente == 0 ? Estandar : Forms;
    for (int clase = 0; clase < 2; ++clase) {
        auto& arreglo = m_botones[clase];
        // Both kinds are cut back, not just the one being left, so a change of kind leaves no old
        // buttons behind. Taking the pivot off with the rest is what lets disponer see a single
        // element and create anew.
        while (arreglo.size() > 1) {
            BotonTactil* b = arreglo.takeLast();
            b->hide();
            b->deleteLater(); // the host may be inside this very button's click
            m_twips[clase].removeLast();
        }
        arreglo[0]->setImagen(QPixmap());
    }
    // m_tipo was set above, so this is already the new kind.
    const int k = activo();
    m_botones[k][0]->show();
    m_botones[1 - k][0]->hide();
    if (k == 0) {
        disponer(0, m_numero, 0, false);
    } else {
        m_posicionImagen = PicturePosition;
        m_botones[1][0]->setPosicionImagen(PicturePosition);
        disponer(1, m_numero, m_separador, false);
    }

    BotonTactil* primero = m_botones[k][0];
    // Made only after disponer has filled the grid, because the pivot has to be the last element.
    BotonTactil* pivote = nuevoBoton(k);
    pivote->setText(primero->text());
    pivote->setImagen(primero->imagen());
    pivote->setEnabled(primero->isEnabled());
    pivote->setPosicionImagen(primero->posicionImagen());
    QFont f = primero->font();
    f.setPointSizeF(f.pointSizeF() + 2);
    pivote->setFont(f);
    pivote->setColorFondo(m_bgPivote);
    pivote->setEnLugarDe(primero);
    // The lit copy only shows which button is current: a touch where it lies reaches the button
    // under it, so that no button of the grid is ever covered by another control.
    pivote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_botones[k].append(pivote);
    m_twips[k].append(QRectF());
    // Starts on button 0, in step with m_actual, which is set to 0 below.
    colocar(k, m_botones[k].size() - 1, m_twips[k][0]);
    pivote->setVisible(m_pivoteVisible);
    pivote->raise();

    m_actual = 0;
    m_distribuida = true;
}

void MatrizBotones::setFilas(int filas)
{
    m_filas = filas;
    emit PropiedadCambiada(QStringLiteral("Filas"));
}

void MatrizBotones::setColumnas(int columnas)
{
    m_columnas = columnas;
    emit PropiedadCambiada(QStringLiteral("Columnas"));
}

void MatrizBotones::setNumeroElementos(int numero)
{
    // Only the wish is stored. Until the next Distribuir the number of buttons can differ from it,
    // and resizeEvent allows for that.
    m_numero = numero;
    emit PropiedadCambiada(QStringLiteral("NumeroElementos"));
}

void MatrizBotones::setSeparador(int separador)
{
    m_separador = separador;
    emit PropiedadCambiada(QStringLiteral("Separador"));
}

void MatrizBotones::setBgBotonNormal(ColorVB::Valor color)
{
    m_bgNormal = color;
    for (BotonTactil* b : m_botones[activo()])
        b->setColorFondo(color);
    emit PropiedadCambiada(QStringLiteral("BgBotonNormal"));
}

void MatrizBotones::setBgBotonPivote(ColorVB::Valor color)
{
    m_bgPivote = color;
    if (BotonTactil* pivote = boton(indicePivote()))
        pivote->setColorFondo(color);
    emit PropiedadCambiada(QStringLiteral("BgBotonPivote"));
}

void MatrizBotones::setPivoteVisible(bool visible)
{
    m_pivoteVisible = visible;
    if (BotonTactil* pivote = boton(indicePivote()))
        pivote->setVisible(visible);
}

QString MatrizBotones::Caption(int indice) const
{
    const BotonTactil* b = boton(indice);
    return b ? b->text() : QString();
}

void MatrizBotones::setCaption(int indice, const QString& caption)
{
    BotonTactil* b = boton(indice);
    if (!b)
        return;
    b->setText(caption);
    // Distribuir copied button 0's caption to the pivot before the host could set one, so the
    // pivot has to be given it here.
    if (indice == 0)
        if (BotonTactil* pivote = boton(indicePivote()))
            pivote->setText(caption);
}

bool MatrizBotones::Enabled(int indice) const
{
    const BotonTactil* b = boton(indice);
    return b && b->isEnabled();
}

void MatrizBotones::setEnabled(int indice, bool habilitado)
{
    BotonTactil* b = boton(indice);
    if (!b)
        return;
    b->setEnabled(habilitado);
    // The pivot shows whether the button under it can be picked.
    if (indice == m_actual)
        if (BotonTactil* pivote = boton(indicePivote()); pivote && pivote != b)
            pivote->setEnabled(habilitado);
}

QPixmap MatrizBotones::Picture(int indice) const
{
    const BotonTactil* b = boton(indice);
    if (!b) {
        // errorEn is not const because it belongs to the control's actions; here it only shows a
        // message.
        const_cast<MatrizBotones*>(this)->errorEn(QStringLiteral("Picture"));
        return {};
    }
    return b->imagen();
}

void MatrizBotones::setPicture(int indice, const QPixmap& imagen)
{
    BotonTactil* b = boton(indice);
    if (!b)
        return;
    // The other kind takes the picture at its own size.
    if (m_tipo != Estandar) {
        b->setImagen(imagen);
        return;
    }
    // Zero means no scale was set. The default is stored, so escalaImagen reads 0.7 from then on.
    if (m_escala == 0)
        m_escala = EscalaPorDefecto;
    // The surface comes from the button's present size, so the grid has to be laid out before
    // pictures are set.
    const QSize superficie(static_cast<int>(std::lround(b->width() * m_escala)),
                           static_cast<int>(std::lround(b->height() * m_escala)));
    b->setImagen(ajustada(imagen, superficie));
}

QRectF MatrizBotones::GeometriaTwips(int indice) const
{
    const auto& t = m_twips[activo()];
    return indice >= 0 && indice < t.size() ? t[indice] : QRectF();
}

void MatrizBotones::LeerPropiedades(const QVariantMap& bolsa)
{
    // The normal colour goes first: its setter paints the whole active array, the pivot included,
    // and the pivot's setter then restores the pivot's own colour.
    setBgBotonNormal(bolsa.value(QStringLiteral("BgBotonNormal"), ColorVB::Resaltado).toUInt());
    setBgBotonPivote(bolsa.value(QStringLiteral("BgBotonPivote"), 33023u).toUInt());
    setSeparador(bolsa.value(QStringLiteral("separador"), 100).toInt());
}

QVariantMap MatrizBotones::EscribirPropiedades() const
{
    return {{QStringLiteral("BgBotonNormal"), m_bgNormal},
            {QStringLiteral("BgBotonPivote"), m_bgPivote},
            {QStringLiteral("separador"), m_separador}};
}

void MatrizBotones::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Showing a window delivers a resize without a change of size; only a real change lays out.
    if (size() == m_tamanoDispuesto)
        return;
    // Set here as well because disponer is not called when there are no buttons.
    m_tamanoDispuesto = size();
    const int k = activo();
    m_botones[1 - k][0]->hide();
    // If the host raised the count to 20 while 12 buttons stand, the pivot's index is 12 and n
    // becomes 12, so the pivot is not laid out as a cell.
    int n = m_numero;
    if (m_distribuida)
        n = std::min(n, indicePivote()); // only buttons that exist; the pivot is not one of them
    if (n > 0)
        disponer(k, n, m_separador, false);
    // The lit copy goes with the button under it: left at the old place it would show a stray
    // second button over the new layout.
    if (m_distribuida && m_actual >= 0 && m_actual < n && boton(indicePivote()))
        colocar(k, indicePivote(), m_twips[k][m_actual]);
}

void MatrizBotones::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Lets the arrow keys and Enter work at once, without a touch first.
    setFocus(Qt::OtherFocusReason);
}

// The single way to a choice, for touches and for Enter through elegir. A button other than the
// pivot becomes the current one; the pivot itself leaves m_actual as it is.
void MatrizBotones::tocar(BotonTactil* b)
{
    const int k = m_botones[activo()].indexOf(b);
    if (k < 0)
        return;
    const int pivote = indicePivote();
    if (k != pivote) {
        m_actual = k;
        if (BotonTactil* p = boton(pivote)) {
            p->hide();
            ponerPivote(p, b, m_twips[activo()][k]);
        }
    } else if (BotonTactil* actual = boton(m_actual); actual && !actual->isEnabled()) {
        return; // the button under the pivot cannot be picked
    }
    setFocus(Qt::OtherFocusReason);
    // Comes last because a host may call Distribuir from its handler, which would change the
    // arrays used above.
    emit Click(m_actual);
}

// Moves the current index without reporting a choice. It may land on a disabled button: the pivot
// then looks disabled too, and elegir refuses it.
void MatrizBotones::mover(int tecla)
{
    const int destino = ModuleComponentes::Destino(tecla, m_celdas, m_actual);
    BotonTactil* b = boton(destino);
    if (destino < 0 || !b) {
        // No button to go to: the index falls back to the first and the user is told.
        m_actual = 0;
        errorEn(QStringLiteral("DesplazamientoMatrizTeclado"));
        return;
    }
    m_actual = destino;
    if (BotonTactil* p = boton(indicePivote()); p && p != b) {
        const QRectF& t = m_twips[activo()][destino];
        ponerPivote(p, b, QRectF(t.topLeft(), m_twips[activo()][indicePivote()].size()));
    }
}

void MatrizBotones::ponerPivote(BotonTactil* pivote, const BotonTactil* b, const QRectF& twips)
{
    // Font and background are left alone, so the pivot keeps its larger letters and its own
    // colour.
    pivote->setText(b->text());
    pivote->setEnLugarDe(b);
    colocar(activo(), indicePivote(), twips);
    pivote->setImagen(b->imagen());
    pivote->setEnabled(b->isEnabled());
    pivote->setVisible(m_pivoteVisible);
    pivote->raise();
}

void MatrizBotones::elegir()
{
    BotonTactil* b = boton(m_actual);
    // Enter reaches this without passing through the button, so the disabled state has to be
    // checked here.
    if (b && b->isEnabled())
        tocar(b);
}

void MatrizBotones::keyPressEvent(QKeyEvent* e)
{
    int codigo = TeclasVB::codigo(e);
    // The code is passed by reference, so the tests below act on what the host left in it; a code
    // they do not know goes on to the parent widget.
    emit KeyDown(codigo);
    if (codigo >= TeclasVB::Izquierda && codigo <= TeclasVB::Abajo)
        mover(codigo);
    else if (codigo == TeclasVB::Enter)
        elegir();
    else
        e->ignore();
}

void MatrizBotones::errorEn(const QString& procedimiento)
{
    const QString texto = QStringLiteral("Error 9 (Subíndice fuera del intervalo) in procedure %1 of "
                                         "Control de usuario MatrizBotones")
                              .arg(procedimiento);
    ModuleMsg::MensajeAdvertencia(texto, TituloPrograma());
}
