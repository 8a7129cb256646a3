/*
 * Edits a map of zones and their tables, with m_modelo holding the data in twips and the widgets
 * mirroring it in pixels. Buttons, number boxes and drags change the model first or right after
 * the box, and then dibujarMesa, mostrarDatosMesa and ubicarManijas bring the screen into line.
 * The table buttons in m_mesas share their indexes with the model's tables, and events on tables,
 * handles and number boxes arrive through eventFilter. m_actualizando is set while code fills the
 * text boxes, so that their change handlers do not write back to the model. The constructor builds
 * and reads, and the first showEvent selects zone 0.
 */
#include "screens/ordering/DialogConfigMesas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextoTactil.h"
#include "ui/touch/ModuleComponentes.h"
#include "ui/touch/SelectorArchivo.h"
#include "ui/touch/dlgInputBox.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace
{

using Manija = MapaMesasModelo::Manija;
using Campo = MapaMesasModelo::Campo;

// Every kind of picture the map can show, in one choice first.
constexpr const char* kFiltroImagenes = "Imágenes|*.bmp;*.jpg;*.jpeg;*.png;*.gif|Todos|*.*";
// Name of the property that holds a widget's index: the table's, the handle's or the number box's
// Campo. eventFilter reads it back to know which one it is dealing with.
constexpr const char* kIndice = "indice";
constexpr double kAlturaBoton = 720; // 48 pixels: a finger's target
// The left columns, in pixels: a finger's side, a caption's line over its box, a column's width,
// a number's caption and row, and the twips a number's key steps.
constexpr int kDedo = 48;
constexpr int kRotulo = 20;
constexpr int kColumna = 176;
// 20 + 48 + 6 = 74 pixels from one number to the next.
constexpr int kFilaNumero = kRotulo + kDedo + 6;
constexpr int kPaso = 10;

QLabel* etiqueta(const QString& texto, const QRect& r, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setGeometry(r);
    return l;
}

// Whole values show no decimals and others show two, with a decimal comma: 1500 gives "1500" and
// 12.5 gives "12,50".
QString textoNumero(double v)
{
    return QString::number(v, 'f', v == std::round(v) ? 0 : 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

int entero(double v)
{
    // Limits first and rounds after, so -5 gives 0, 12.6 gives 13 and nothing exceeds 32767. The
    // clamp also keeps the cast within int.
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 32767.0)));
}

} // namespace

DialogConfigMesas::DialogConfigMesas(QWidget* padre) : QDialog(padre)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("DialogConfigMesas"));
    setWindowTitle(QStringLiteral("Configuracion de mapa de mesas"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The map keeps its size; the controls left of it take two columns.
    setFixedSize(993, 698);

    auto* pisos = new QGroupBox(QStringLiteral("Datos de Pisos"), this);
    pisos->setGeometry(8, 4, 977, 60);
    etiqueta(QStringLiteral("Nombre"), Twips::rect(120, 360, 900, 400), pisos);
    TextNombrePiso = new QLineEdit(QStringLiteral("Nombre del Piso"), pisos);
    TextNombrePiso->setObjectName(QStringLiteral("TextNombrePiso"));
    TextNombrePiso->setGeometry(Twips::rect(1020, 180, 3300, 720));
    boton(QStringLiteral("Agregar Zona"), QStringLiteral("cmdAgregarZona"), Twips::rect(4400, 180, 1900, kAlturaBoton), pisos);
    boton(QStringLiteral("Cargar Imagen"), QStringLiteral("cmdCargarImagen"), Twips::rect(6400, 180, 1900, kAlturaBoton), pisos);
    boton(QStringLiteral("Eliminar Zona"), QStringLiteral("cmdEliminarZona"), Twips::rect(8400, 180, 1900, kAlturaBoton), pisos);
    // The title bar's close box is too small for a finger.
    boton(QStringLiteral("Cerrar"), QStringLiteral("cmdCerrar"), Twips::rect(10400, 180, 1300, kAlturaBoton), pisos);

    auto* piso = new QGroupBox(QStringLiteral("Nombre Del Piso"), this);
    piso->setGeometry(376, 66, 609, 628);
    FrameZonas = new QWidget(piso);
    FrameZonas->setObjectName(QStringLiteral("FrameZonas"));
    FrameZonas->setGeometry(Twips::rect(60, 300, 9015, 735));
    PictureZona = new QLabel(piso);
    PictureZona->setObjectName(QStringLiteral("PictureZona"));
    PictureZona->setGeometry(Twips::rect(60, 1080, MapaMesasModelo::kAnchoSuperficie, MapaMesasModelo::kAltoSuperficie));
    PictureZona->setFrameShape(QFrame::Box);
    // The picture is stretched to the label, so a stored image of another size still fills the
    // map.
    PictureZona->setScaledContents(true);
    PictureZona->setAutoFillBackground(true);
    QPalette fondo = PictureZona->palette();
    fondo.setColor(QPalette::Window, Qt::white);
    PictureZona->setPalette(fondo);

    // The first zone button is made and wired to zone 0 here. cargarBotonesZonas has further ones
    // copied from a template and wires each copy itself.
    auto* zona = new QPushButton(QStringLiteral("Nombre del Zona"), FrameZonas);
    zona->setObjectName(QStringLiteral("ButtonZona"));
    connect(zona, &QAbstractButton::clicked, this, [this] { mostrarZona(0); });
    m_zonas << zona;

    // Cursors and names run in the order of the Manija values, since the loop index is later cast
    // to Manija. Handles 0 and 3 lie on one diagonal and 1 and 2 on the other, hence the paired
    // cursors.
    const Qt::CursorShape cursores[] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor,
                                        Qt::SizeFDiagCursor};
    const char* nombres[] = {"ComTamIzq", "ComTamArriba", "ComTamAbajo", "ComTamDer"};
    for (int m = 0; m < 4; ++m) {
        auto* h = new QFrame(PictureZona);
        h->setObjectName(QString::fromLatin1(nombres[m]));
        h->resize(Twips::tamano(MapaMesasModelo::kLadoManija, MapaMesasModelo::kLadoManija));
        h->setAutoFillBackground(true);
        QPalette p = h->palette();
        p.setColor(QPalette::Window, QColor(58, 110, 165));
        h->setPalette(p);
        h->setCursor(cursores[m]);
        h->setProperty(kIndice, m);
        // A QFrame has no click signal, so dragging a handle is followed through the event filter.
        h->installEventFilter(this);
        h->hide();
        m_manijas << h;
    }

    // Creates TextNombreMesa and the number boxes, so it has to come before the connection to
    // TextNombreMesa below and before mostrarDatosMesa first runs.
    construirIzquierda();

    try {
        m_modelo.leer();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo leer el mapa de mesas: ") + e.text(),
                                      NombreEstablecimiento);
        // After a failed read the model is given empty lists, and the dialog still opens.
        m_modelo.cargar({}, {});
    }
    dibujarMesas();

    connect(TextNombrePiso, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Text written by mostrarZona is not a rename, so it is ignored here; the table's name box
        // below has the same guard.
        if (m_actualizando)
            return;
        m_modelo.renombrarZona(t);
        // value() yields null for an index without a button, so the rename still reaches the model
        // when there is none to update.
        if (QAbstractButton* b = m_zonas.value(m_modelo.zonaActual()))
            b->setText(t);
    });
    connect(TextNombreMesa, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_actualizando)
            return;
        m_modelo.renombrarMesa(t);
        if (QAbstractButton* b = m_mesas.value(m_modelo.mesaSeleccionada()))
            b->setText(t);
    });
    TextoTactil::vincularCajas(this);
}

// Creates a button and picks its action by object name when clicked. A new button needs its name
// added to this chain; a name that is not there does nothing.
QPushButton* DialogConfigMesas::boton(const QString& texto, const QString& nombre, const QRect& r, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setGeometry(r);
    // Otherwise Enter in a text box could press one of the dialog's buttons.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, nombre] {
        if (nombre == QLatin1String("cmdAgregarZona"))
            agregarZona();
        else if (nombre == QLatin1String("cmdCargarImagen"))
            cargarImagenZona();
        else if (nombre == QLatin1String("cmdEliminarZona"))
            eliminarZona();
        else if (nombre == QLatin1String("BtnAdMesa"))
            agregarMesa();
        else if (nombre == QLatin1String("BtnDelMesa"))
            eliminarMesa();
        else if (nombre == QLatin1String("ButtonImagenMesa"))
            cargarImagenMesa();
        else if (nombre == QLatin1String("BtnCuadricula"))
            cargarCuadricula();
        else if (nombre == QLatin1String("CommandGrabar"))
            grabar();
        else if (nombre == QLatin1String("cmdCerrar"))
            close();
    });
    return b;
}

void DialogConfigMesas::construirIzquierda()
{
    // Two columns left of the map, every box and button a finger's size, each caption over its box
    // so that no caption runs into one: the table's name, buttons and picture on the left; its size,
    // its place and the grid on the right.
    const int x = 8;
    const int ancho = kColumna;
    etiqueta(QStringLiteral("Nombre"), QRect(x, 70, ancho, kRotulo), this);
    TextNombreMesa = new QLineEdit(QStringLiteral("Numero de la Mesa"), this);
    TextNombreMesa->setObjectName(QStringLiteral("TextNombreMesa"));
    TextNombreMesa->setGeometry(x, 70 + kRotulo, ancho, kDedo);
    boton(QStringLiteral("Agregar Mesa"), QStringLiteral("BtnAdMesa"), QRect(x, 150, ancho, kDedo), this);
    boton(QStringLiteral("Eliminar Mesa"), QStringLiteral("BtnDelMesa"), QRect(x, 206, ancho, kDedo), this);
    etiqueta(QStringLiteral("Imagen"), QRect(x, 262, ancho, kRotulo), this);
    ButtonImagenMesa = boton(QString(), QStringLiteral("ButtonImagenMesa"), QRect(x, 262 + kRotulo, 93, 60), this);
    ButtonImagenMesa->setIconSize(Twips::tamano(1300, 800));
    // Starts at 694 - 48 = 646, so its lower edge lines up with that of the grid box in the second
    // column.
    boton(QStringLiteral("Grabar Mapa"), QStringLiteral("CommandGrabar"), QRect(x, 694 - kDedo, ancho, kDedo), this);

    // 8 + 176 + 8 = 192. The column ends at 368, which leaves 8 pixels before the map's frame at
    // 376.
    const int x2 = x + ancho + 8;
    etiqueta(QStringLiteral("Tamaño"), QRect(x2, 70, ancho, kRotulo), this);
    // With rows of 74 pixels, the width starts at 90, the height at 164, x at 258 and y at 332.
    TxtAncho = cajaNumero(QStringLiteral("Ancho"), QPoint(x2, 90), Campo::Ancho);
    TxtAlto = cajaNumero(QStringLiteral("Alto"), QPoint(x2, 90 + kFilaNumero), Campo::Alto);
    etiqueta(QStringLiteral("Movimiento"), QRect(x2, 90 + 2 * kFilaNumero, ancho, kRotulo), this);
    TxtX = cajaNumero(QStringLiteral("Eje x"), QPoint(x2, 110 + 2 * kFilaNumero), Campo::X);
    TxtY = cajaNumero(QStringLiteral("Eje y"), QPoint(x2, 110 + 3 * kFilaNumero), Campo::Y);

    auto* cuadricula = new QGroupBox(QStringLiteral("Cuadricula"), this);
    // 110 + 296 + 4 = 410, just below the last number, which leaves the box 284 pixels high.
    const int arriba = 110 + 4 * kFilaNumero + 4;
    cuadricula->setGeometry(x2, arriba, ancho, 694 - arriba);
    // The first table's number names a table: its digits stay as typed.
    const struct {
        const char* texto;
        const char* nombre;
        QLineEdit** caja;
        NumeroTactil::Clase clase;
    } cajas[] = {{"Filas", "TextFilas", &TextFilas, NumeroTactil::Clase::Entero},
                 {"Columnas", "TextColumnas", &TextColumnas, NumeroTactil::Clase::Entero},
                 {"Inicial", "TextMesaInicial", &TextMesaInicial, NumeroTactil::Clase::Clave}};
    // caja points at the member to fill, so one loop can create all three boxes. No callback is
    // given, because cargarCuadricula reads their text when its button is pressed.
    for (int k = 0; k < 3; ++k) {
        const int y = 22 + k * (kDedo + 4);
        etiqueta(QString::fromLatin1(cajas[k].texto), QRect(6, y, 70, kDedo), cuadricula);
        *cajas[k].caja = new QLineEdit(QStringLiteral("0"), cuadricula);
        (*cajas[k].caja)->setObjectName(QString::fromLatin1(cajas[k].nombre));
        (*cajas[k].caja)->setGeometry(78, y, ancho - 84, kDedo);
        NumeroTactil::vincular(*cajas[k].caja, QString::fromLatin1(cajas[k].texto), {}, cajas[k].clase);
    }
    boton(QStringLiteral("Cargar Cuadricula"), QStringLiteral("BtnCuadricula"),
          QRect(6, 22 + 3 * (kDedo + 4), ancho - 12, kDedo), cuadricula);
}

// Builds a caption, a box and its two step keys for one number. The arrays are indexed by the
// value of Campo, in the order x, y, width, height; mostrarDatosMesa, aplicarBarra and aplicarCaja
// rely on that same order.
QLineEdit* DialogConfigMesas::cajaNumero(const QString& texto, QPoint lugar, Campo campo)
{
    static const char* nombres[] = {"TxtX", "TxtY", "TxtAncho", "TxtAlto"};
    static const char* menos[] = {"cmdMenosX", "cmdMenosY", "cmdMenosAncho", "cmdMenosAlto"};
    static const char* mas[] = {"cmdMasX", "cmdMasY", "cmdMasAncho", "cmdMasAlto"};
    const int k = static_cast<int>(campo);
    etiqueta(texto, QRect(lugar, QSize(kColumna, kRotulo)), this);
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QString::fromLatin1(nombres[k]));
    // 176 - 2 * 52 leaves a box of 72 pixels. The minus key starts at 76 and the plus key at 128,
    // with gaps of 4.
    caja->setGeometry(lugar.x(), lugar.y() + kRotulo, kColumna - 2 * (kDedo + 4), kDedo);
    // The number given on the keypad is taken as Enter takes a typed one.
    NumeroTactil::vincular(caja, texto, [this, campo] { aplicarCaja(campo); }, NumeroTactil::Clase::Entero);
    // The filter turns Enter into aplicarCaja and keeps letters out of the box.
    caja->installEventFilter(this);
    caja->setProperty(kIndice, k);
    // Two keys step the number as a scroll bar's arrows did, and keep stepping while held.
    const struct {
        const char* caption;
        const char* nombre;
        int paso;
        int x;
    } teclas[] = {{"-", menos[k], -kPaso, kColumna - 2 * kDedo - 4}, {"+", mas[k], kPaso, kColumna - kDedo}};
    for (const auto& t : teclas) {
        auto* b = new QPushButton(QString::fromLatin1(t.caption), this);
        b->setObjectName(QString::fromLatin1(t.nombre));
        b->setGeometry(lugar.x() + t.x, lugar.y() + kRotulo, kDedo, kDedo);
        b->setAutoDefault(false);
        b->setAutoRepeat(true);
        // t refers to a local array that is gone by the time the key is pressed, so the lambda
        // takes a copy of the step.
        const int paso = t.paso;
        // The step starts from the model's value, not from text typed but not yet applied. From 5,
        // the minus key gives -5, which entero raises to 0.
        connect(b, &QPushButton::clicked, this, [this, campo, paso] {
            aplicarBarra(campo, entero(m_modelo.valorCampo(campo) + paso));
        });
    }
    return caja;
}

QWidget* DialogConfigMesas::manija(Manija m) const
{
    return m_manijas.value(static_cast<int>(m));
}

void DialogConfigMesas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Later shows keep the zone and selection the user had; the initial fill runs just once.
    if (m_activada)
        return;
    m_activada = true;
    mostrarDatosMesa();
    cargarBotonesZonas();
    mostrarZona(0);
}

void DialogConfigMesas::cargarBotonesZonas()
{
    const QList<RegistroZona>& zonas = m_modelo.zonas();
    int filas = 1;
    // The callback makes a further button by copying the template and wires it to its own index,
    // captured by value. Button i therefore opens zone i even after its text has changed.
    ModuleComponentes::DistribuirComponentes(
        m_zonas, FrameZonas, static_cast<int>(zonas.size()), 0, filas, false, 0,
        [this](QAbstractButton* plantilla, int indice) {
            QAbstractButton* b = ModuleComponentes::CopiarBoton(plantilla);
            connect(b, &QAbstractButton::clicked, this, [this, indice] { mostrarZona(indice); });
            return b;
        });
    // There can be more buttons than zones once one has been deleted. The extra ones are hidden
    // rather than destroyed, so the indexes of the others hold.
    for (int i = 0; i < m_zonas.size(); ++i) {
        if (i < zonas.size())
            m_zonas[i]->setText(zonas[i].nombre);
        else
            m_zonas[i]->hide();
    }
}

void DialogConfigMesas::mostrarZona(int z)
{
    m_modelo.mostrarZona(z);
    // Reads back the zone the model settled on instead of trusting z. value() gives an empty
    // record if that index is not in the list.
    const RegistroZona zona = m_modelo.zonas().value(m_modelo.zonaActual());
    if (zona.ImagenCargada)
        PictureZona->setPixmap(QPixmap::fromImage(zona.Imagen));
    else
        PictureZona->clear();
    // Visibility depends on the zone shown, so the tables are drawn again after the model has
    // changed zone.
    dibujarMesas();
    // Without the flag, filling the box would run the rename handler.
    m_actualizando = true;
    TextNombrePiso->setText(zona.nombre);
    m_actualizando = false;
    TextNombrePiso->setFocus();
    TextNombrePiso->selectAll();
    // No handles show after a change of zone until a table is pressed.
    mostrarManijas(false);
}

void DialogConfigMesas::dibujarMesas()
{
    for (int i = 0; i < m_modelo.mesas().size(); ++i)
        dibujarMesa(i);
}

void DialogConfigMesas::dibujarMesa(int i)
{
    // Adds buttons until index i exists, so a table added to the model gets its button on the
    // first draw: with 2 buttons and i = 3, it makes numbers 2 and 3. The property takes the size
    // before the append, which is the new button's own index.
    while (m_mesas.size() <= i) {
        auto* b = new QPushButton(PictureZona);
        b->setObjectName(QStringLiteral("ButtonMesa"));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
        b->setProperty(kIndice, static_cast<int>(m_mesas.size()));
        b->installEventFilter(this);
        m_mesas << b;
    }
    // i must be a valid table index here; operator[] does not check it as value() does.
    const RegistroMesa& m = m_modelo.mesas()[i];
    QAbstractButton* b = m_mesas[i];
    b->setText(m.idmesa);
    const QRectF r = m_modelo.rectMesa(i);
    // The model's rectangle is in twips and the button's geometry in pixels.
    b->setGeometry(Twips::rect(r.left(), r.top(), r.width(), r.height()));
    b->setIcon(m.RutaImagen.isEmpty() ? QIcon() : QIcon(m.RutaImagen));
    b->setVisible(m_modelo.visible(i));
}

void DialogConfigMesas::mostrarDatosMesa()
{
    const int i = m_modelo.mesaSeleccionada();
    m_actualizando = true;
    // value() copes with a selection outside the list by giving an empty record.
    TextNombreMesa->setText(m_modelo.mesas().value(i).idmesa);
    // Same order as the Campo values, because k is cast to Campo in the loop.
    QLineEdit* const cajas[] = {TxtX, TxtY, TxtAncho, TxtAlto};
    for (int k = 0; k < 4; ++k)
        cajas[k]->setText(textoNumero(m_modelo.valorCampo(static_cast<Campo>(k))));
    m_actualizando = false;
    // Handles follow the table's rectangle, so callers need not place them after refreshing the
    // data.
    ubicarManijas();
}

void DialogConfigMesas::ubicarManijas()
{
    for (int m = 0; m < m_manijas.size(); ++m) {
        const QRectF r = m_modelo.rectManija(static_cast<Manija>(m));
        m_manijas[m]->setGeometry(Twips::rect(r.left(), r.top(), r.width(), r.height()));
        // Table buttons are siblings of the handles and may be created later, which would put them
        // on top; raising keeps the handles within reach.
        m_manijas[m]->raise();
    }
}

void DialogConfigMesas::mostrarManijas(bool ver)
{
    for (QFrame* h : m_manijas)
        h->setVisible(ver);
}

void DialogConfigMesas::seleccionarMesa(int i)
{
    m_modelo.seleccionar(i);
    // Drawn before its icon is read, so the button exists and carries the current picture.
    dibujarMesa(i);
    if (QAbstractButton* b = m_mesas.value(i))
        ButtonImagenMesa->setIcon(b->icon());
    mostrarDatosMesa();
    // Shown after mostrarDatosMesa has moved the handles to the new table, so they do not appear
    // at the old one.
    mostrarManijas(true);
}

// A new zone is named first; its picture is optional and comes from "Cargar Imagen". Cancelling
// the name adds nothing.
void DialogConfigMesas::agregarZona()
{
    // With three zones the suggestion is "Zona 4".
    const QString propuesto = QStringLiteral("Zona %1").arg(m_modelo.zonas().size() + 1);
    const QString nombre =
        dlgInputBox::InputBox(QStringLiteral("Nombre de la nueva zona"), NombreEstablecimiento, propuesto).trimmed();
    // The name is trimmed first, so one made of blanks counts as cancelled.
    if (nombre.isEmpty())
        return;
    // renombrarZona takes no index and acts on the current zone, so it relies on agregarZona
    // having made the new one current. mostrarZona below depends on the same thing.
    m_modelo.agregarZona();
    m_modelo.renombrarZona(nombre);
    cargarBotonesZonas();
    mostrarZona(m_modelo.zonaActual());
}

void DialogConfigMesas::cargarImagenZona()
{
    const QString ruta = SelectorArchivo::actual().abrir(this, QStringLiteral("Imagen de la zona"),
                                                         QString::fromUtf8(kFiltroImagenes));
    if (ruta.isEmpty())
        return;
    const QImage imagen(ruta);
    if (imagen.isNull()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo abrir la imagen ") + ruta, NombreEstablecimiento);
        return;
    }
    // Scaled to the map's size before it is stored, without keeping the proportions, so the model
    // holds a picture that matches the surface instead of the full-size original.
    m_modelo.asignarImagenZona(imagen.scaled(PictureZona->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    PictureZona->setPixmap(QPixmap::fromImage(m_modelo.zonas()[m_modelo.zonaActual()].Imagen));
}

void DialogConfigMesas::eliminarZona()
{
    // The last zone cannot be deleted, so there is one left for mostrarZona(0) to show.
    if (m_modelo.zonas().size() <= 1)
        return;
    m_modelo.eliminarZona();
    cargarBotonesZonas();
    mostrarZona(0);
}

void DialogConfigMesas::agregarMesa()
{
    const int i = m_modelo.agregarMesa();
    dibujarMesa(i);
    // dibujarMesa has created the button by now, so the index is valid. Raising it keeps the new
    // table from hiding under others in the same place.
    m_mesas[i]->raise();
}

void DialogConfigMesas::eliminarMesa()
{
    m_modelo.eliminarMesa();
    // The button is not destroyed; the redraw takes its text, place and visibility from the model
    // after the deletion.
    dibujarMesa(m_modelo.mesaSeleccionada());
    mostrarManijas(false);
}

void DialogConfigMesas::cargarImagenMesa()
{
    const QString ruta = SelectorArchivo::actual().abrir(this, QStringLiteral("Imagen de la mesa"),
                                                         QString::fromUtf8(kFiltroImagenes));
    if (ruta.isEmpty())
        return;
    // The table gets the path of its picture, where a zone gets the image itself; dibujarMesa
    // loads the icon from that path on each draw.
    m_modelo.asignarImagenMesa(ruta);
    ButtonImagenMesa->setIcon(QIcon(ruta));
    dibujarMesa(m_modelo.mesaSeleccionada());
}

void DialogConfigMesas::cargarCuadricula()
{
    // The texts go to the model as typed. When it answers false, the tables and handles on screen
    // stay as they are.
    if (!m_modelo.cargarCuadricula(TextFilas->text(), TextColumnas->text(), TextMesaInicial->text()))
        return;
    // Draws the whole list, which also creates the buttons for tables the grid has added.
    dibujarMesas();
    mostrarManijas(false);
}

void DialogConfigMesas::grabar()
{
    // The dialog closes once the map is saved; otherwise it stays open with the changes still on
    // screen.
    if (m_modelo.grabar())
        accept();
}

void DialogConfigMesas::aplicarBarra(Campo campo, int valor)
{
    if (m_actualizando)
        return;
    const QString texto = QString::number(valor);
    QLineEdit* cajas[] = {TxtX, TxtY, TxtAncho, TxtAlto};
    // The step keys do not pass through the box, so the box is brought up to date here before the
    // model takes the same text.
    cajas[static_cast<int>(campo)]->setText(texto);
    m_modelo.aplicarCampo(campo, texto);
    dibujarMesa(m_modelo.mesaSeleccionada());
    ubicarManijas();
}

void DialogConfigMesas::aplicarCaja(Campo campo)
{
    QLineEdit* cajas[] = {TxtX, TxtY, TxtAncho, TxtAlto};
    // Reached from the keypad and from Enter. If the model does not take the text, neither the
    // table nor the handles move.
    if (!m_modelo.aplicarCampo(campo, cajas[static_cast<int>(campo)]->text()))
        return;
    dibujarMesa(m_modelo.mesaSeleccionada());
    ubicarManijas();
}

bool DialogConfigMesas::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w)
        return QDialog::eventFilter(objeto, evento);
    // A widget without the property gives 0, so the index alone proves nothing. The membership
    // tests below decide whether it is a table or a handle, and what remains are the number boxes.
    const int i = w->property(kIndice).toInt();
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && m_mesas.contains(b))
        return filtrarMesa(i, evento) || QDialog::eventFilter(objeto, evento);
    if (auto* h = qobject_cast<QFrame*>(w); h && m_manijas.contains(h))
        return filtrarManija(i, evento) || QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            aplicarCaja(static_cast<Campo>(i));
            // Consumed so that Enter applies the number and does not go on to the box or the
            // dialog.
            return true;
        }
        // A "." stays as typed: it groups thousands ("1.500") or, where it cannot, is the decimal point.
        const QString t = tecla->text();
        // Printable characters other than digits, comma and point are swallowed: "5" passes, while
        // "a" and "-" do not. Backspace and the arrows carry no printable character and go
        // through.
        if (t.size() == 1 && t[0].isPrint())
            return !(t[0].isDigit() || t == QLatin1String(",") || t == QLatin1String("."));
    }
    return QDialog::eventFilter(objeto, evento);
}

bool DialogConfigMesas::filtrarMesa(int i, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        const QPointF p = static_cast<QMouseEvent*>(evento)->position();
        // The point grabbed inside the button, kept in twips: 10 pixels from its left edge is
        // stored as 150.
        m_inicioArrastre = QPoint(qRound(Twips::dePixeles(qRound(p.x()))), qRound(Twips::dePixeles(qRound(p.y()))));
        m_arrastrando = true;
        // The press is consumed below, so the button would not take the focus by itself, and
        // without it typed characters would not reach the KeyPress case.
        m_mesas[i]->setFocus();
        seleccionarMesa(i);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_arrastrando || i != m_modelo.mesaSeleccionada())
            return true;
        const QPointF p = static_cast<QMouseEvent*>(evento)->position();
        const QRectF r = m_modelo.rectMesa(i);
        // Moves the table by the pointer's distance from the grabbed point: with left at 1000,
        // grabbed at 150 and now at 300, the new left is 1150. The position is relative to the
        // button, which moves along, so the grabbed point stays valid for the next event.
        m_modelo.moverMesa(r.left() - (m_inicioArrastre.x() - Twips::dePixeles(qRound(p.x()))),
                           r.top() - (m_inicioArrastre.y() - Twips::dePixeles(qRound(p.y()))));
        dibujarMesa(i);
        mostrarDatosMesa();
        mostrarManijas(true);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_arrastrando = false;
        mostrarDatosMesa();
        mostrarManijas(true);
        return true;
    case QEvent::KeyPress: {
        const QString t = static_cast<QKeyEvent*>(evento)->text();
        // Keys such as Tab and the arrows keep their usual effect.
        if (t.size() != 1 || !t[0].isPrint())
            return false;
        // Typing on a table starts a new name with that character. m_actualizando is not set, so
        // the change handler renames the table in the model and on its button, and the cursor goes
        // after the character for the rest.
        TextNombreMesa->setText(t);
        TextNombreMesa->setFocus();
        TextNombreMesa->setCursorPosition(1);
        return true;
    }
    default: return false;
    }
}

// Unlike a table, a handle does not follow the pointer; the table is resized once, on release.
bool DialogConfigMesas::filtrarManija(int m, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        m_manijaArrastrada = m;
        // Kept in pixels here, whereas filtrarMesa stores twips in the same member; each use must
        // match the press that set it.
        m_inicioArrastre = static_cast<QMouseEvent*>(evento)->position().toPoint();
        return true;
    case QEvent::MouseMove:
        return m_manijaArrastrada == m;
    case QEvent::MouseButtonRelease: {
        if (m_manijaArrastrada != m)
            return true;
        // Cleared before the bounds test, so a drop outside the map cancels the drag and leaves
        // the table unchanged.
        m_manijaArrastrada = -1;
        const QPoint suelta = static_cast<QMouseEvent*>(evento)->position().toPoint();
        // The release point is relative to the handle, so it is mapped to the surface before being
        // compared with its limits.
        const QPoint enSuperficie = m_manijas[m]->mapTo(PictureZona, suelta);
        if (!PictureZona->rect().contains(enSuperficie))
            return true;
        // The handle's centre goes as far as the pointer went, so a drop moves it by exactly that.
        const QPointF centro = m_modelo.rectManija(static_cast<Manija>(m)).center();
        // Pressed at x = 2 and released at x = 12, the step is 10 pixels, which adds 150 twips to
        // the centre.
        const QPoint paso = suelta - m_inicioArrastre;
        m_modelo.soltarManija(static_cast<Manija>(m), centro.x() + Twips::dePixeles(paso.x()),
                              centro.y() + Twips::dePixeles(paso.y()));
        dibujarMesa(m_modelo.mesaSeleccionada());
        // Refreshes the number boxes and puts the handles on the corners of the resized table.
        mostrarDatosMesa();
        return true;
    }
    default: return false;
    }
}
