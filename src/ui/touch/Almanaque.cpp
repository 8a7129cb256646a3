/*
 * Shows one month as a grid of day buttons, with steppers for month and year, a drop-down list of
 * years and a line with the chosen date. The shown month lives in m_mes and m_anio, the value in
 * m_valor. reconstruir goes from the value to the shown month and redraws the whole face;
 * reconstruirMes goes the other way and sets the value to the first day of the shown month. Year
 * changes pass through the current row of lstYear, whose signal leads to reconstruirMes, and
 * m_reconstruyendo stops that path while reconstruir runs. Both rebuilds place the days first and
 * colour them afterwards.
 */
#include "ui/touch/Almanaque.h"

#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "ui/drawing/ColorVB.h"
#include "ui/drawing/DibujosControles.h"
#include "ui/drawing/Fuentes.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MesCalendario.h"
#include "ui/touch/TaskelButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room around the calendar's parts and between its days, in pixels: small, so that days and
// steppers a finger's size each still leave room to the host.
constexpr int kMargen = 6;
constexpr int kSeparacion = 4;
constexpr int kSeparacionDias = 2;
// The frame of the year box around its text and its arrow.
constexpr int kMarcoAnio = 2;

// Red is the text of the chosen day or the value, dark green the text of today, light green the
// background of a date from the marked list.
constexpr ColorVB::Valor Rojo = ColorVB::RGB(255, 0, 0);
constexpr ColorVB::Valor Verde = ColorVB::RGB(0, 128, 0);
constexpr ColorVB::Valor VerdeClaro = ColorVB::RGB(128, 255, 128);

// Column c of the grid takes entry c, so the weeks start on Sunday.
const QStringList Semana = {QStringLiteral("Dom"), QStringLiteral("Lun"), QStringLiteral("Mar"),
                            QStringLiteral("Mie"), QStringLiteral("Jue"), QStringLiteral("Vie"),
                            QStringLiteral("Sab")};

// The closing semicolon matters: etiqueta and reconstruir append a background rule straight after
// this text.
QString rgbCss(int r, int g, int b)
{
    return QStringLiteral("color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
}

// A button of the calendar that only shows a face: no caption, no reaction to the pointer.
void comoPanel(TaskelButton* b, ColorVB::Valor cara, const QString& nombre)
{
    b->setObjectName(nombre);
    b->setCaption(QString());
    b->setBackColor(cara);
    // Hover and pressed faces take the resting colour, so the pointer causes no visible change.
    b->setXPColor_Hover(cara);
    b->setXPColor_Pressed(cara);
    b->setForeColor(ColorVB::RGB(214, 218, 224));
    // A touch on a panel leaves the focus where it is: the year list closes by itself on such a touch.
    b->setFocusPolicy(Qt::NoFocus);
    // A panel is as large as what it holds needs, not the least size a lone button keeps.
    b->setMinimumSize(0, 0);
}

QLabel* etiqueta(const QString& texto, const QFont& fuente, const QString& estilo, QWidget* padre,
                 const QString& nombre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFont(fuente);
    l->setStyleSheet(estilo + QStringLiteral(" background: transparent;"));
    return l;
}

QFrame* linea(const QColor& color, QWidget* padre, const QString& nombre)
{
    auto* l = new QFrame(padre);
    l->setObjectName(nombre);
    l->setFixedHeight(1);
    // name() gives the colour as #rrggbb without alpha: QColor(192, 192, 192) becomes #c0c0c0.
    l->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(color.name()));
    return l;
}

} // namespace

// construir has to run before reconstruir, which writes to the labels, buttons and list without
// checking that they exist.
Almanaque::Almanaque(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Almanaque"));
    construir();
    // A calendar placed anew starts on today.
    m_fechaCreacion = Reloj::hoy();
    // The creation date is kept apart from the value because EscribirPropiedades later compares
    // the two.
    m_valor = m_fechaCreacion;
    // A list whose first entry is empty stands for no marks; marcarFechas returns at once on it.
    m_marcadas = {QString()};
    reconstruir();
}

QSize Almanaque::sizeHint() const
{
    return minimumSizeHint();
}

// Only the placing of the existing parts changes; the value, the shown month and the marks stay as
// they are.
void Almanaque::setApaisado(bool apaisado)
{
    if (apaisado == m_apaisado)
        return;
    m_apaisado = apaisado;
    disponerPartes();
}

// ---------------------------------------------------------------- building

void Almanaque::construir()
{
    PicCalendario = new TaskelButton(this);
    comoPanel(PicCalendario, ColorVB::Blanco, QStringLiteral("PicCalendario"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(PicCalendario);

    auto* fondo = new QVBoxLayout(PicCalendario);
    fondo->setContentsMargins(kMargen, kMargen, kMargen, kMargen);
    fondo->setSpacing(kSeparacion);
    m_cuerpo = new QBoxLayout(QBoxLayout::TopToBottom);
    m_cuerpo->setSpacing(2 * kSeparacion);
    fondo->addLayout(m_cuerpo, 1);
    // The header is only built here. disponerPartes places it, and can do so only once PicDias
    // exists too.
    m_encabezado = construirEncabezado();

    PicDias = new TaskelButton(PicCalendario);
    comoPanel(PicDias, ColorVB::Blanco, QStringLiteral("PicDias"));
    auto* rejilla = new QGridLayout(PicDias);
    rejilla->setContentsMargins(kSeparacion, kSeparacion, kSeparacion, kSeparacion);
    rejilla->setHorizontalSpacing(kSeparacionDias);
    rejilla->setVerticalSpacing(kSeparacionDias);
    const QFont arial = Fuentes::crear(QStringLiteral("Arial"), 10, true);
    for (int c = 0; c < 7; ++c) {
        QLabel* l =
            etiqueta(Semana[c], arial, rgbCss(64, 64, 64), PicDias, QStringLiteral("lblDias(%1)").arg(c));
        l->setAlignment(Qt::AlignCenter);
        lblDias.append(l);
        rejilla->addWidget(l, 0, c);
    }
    Line1 = linea(QColor(192, 192, 192), PicDias, QStringLiteral("Line1"));
    rejilla->addWidget(Line1, 1, 0, 1, 7);
    const QFont fuenteDia = Fuentes::crear(QStringLiteral("Arial"), 11, true);
    for (int k = 0; k < MesCalendario::Botones; ++k) {
        auto* b = new TaskelButton(PicDias);
        b->setObjectName(QStringLiteral("dateLabel(%1)").arg(k));
        b->setFont(fuenteDia);
        // A day is touched with a finger.
        b->setMinimumSize(EstiloTactil::kLadoMinimo, EstiloTactil::kLadoMinimo);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Hidden days keep their place, so the weeks never move.
        QSizePolicy politica = b->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        b->setSizePolicy(politica);
        connect(b, &TaskelButton::Click, this, [this, k] { tocarDia(k); });
        dateLabel.append(b);
        // Rows 0 and 1 hold the day names and the line, so the weeks begin at row 2: button 10
        // goes to row 2 + 10 / 7 = 3, column 10 % 7 = 3.
        rejilla->addWidget(b, 2 + k / 7, k % 7);
    }

    Line2 = linea(QColor(64, 64, 64), PicCalendario, QStringLiteral("Line2"));
    fondo->addWidget(Line2);
    auto* pie = new QHBoxLayout;
    const QFont verdana = Fuentes::crear(QStringLiteral("Verdana"), 9);
    Label8 = etiqueta(QStringLiteral("Fecha Seleccionada : "), verdana, rgbCss(0, 128, 0), PicCalendario,
                      QStringLiteral("Label8"));
    lblFechaSeleccionada =
        etiqueta(QString(), Fuentes::crear(QStringLiteral("Verdana"), 9, true), rgbCss(128, 128, 128),
                 PicCalendario, QStringLiteral("lblFechaSeleccionada"));
    pie->addWidget(Label8);
    pie->addWidget(lblFechaSeleccionada);
    pie->addStretch(1);
    fondo->addLayout(pie);
    disponerPartes();

    // The list is a child of the calendar itself and belongs to no layout, so it can lie over the
    // other parts; abrirCerrarLista gives it its geometry.
    lstYear = new QListWidget(this);
    lstYear->setObjectName(QStringLiteral("lstYear"));
    lstYear->setFont(Fuentes::crear(QStringLiteral("Verdana"), 11));
    lstYear->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid #9aa3b0; background: white; }"
                                          "QListWidget::item { padding: 0px 8px; }"));
    // Each year is a row a finger chooses.
    lstYear->setUniformItemSizes(true);
    // Years are added without gaps from PrimerAnio, so row and year differ by a constant.
    // mostrarAnio and elegirAnio convert between them on that basis, and a changed order or a
    // missing year would break both.
    for (int a = MesCalendario::PrimerAnio; a <= MesCalendario::UltimoAnio; ++a) {
        auto* item = new QListWidgetItem(QString::number(a), lstYear);
        item->setData(Qt::UserRole, a);
        item->setSizeHint(QSize(0, EstiloTactil::kFilaMinima));
    }
    lstYear->hide();
    lstYear->installEventFilter(this);
    connect(lstYear, &QListWidget::currentRowChanged, this, &Almanaque::elegirAnio);
    // Touching the year that is already current changes no row and so never reaches elegirAnio;
    // this connection closes the list in that case.
    connect(lstYear, &QListWidget::itemClicked, this, [this] { cerrarLista(); });

    connect(PicCalendario, &TaskelButton::MouseDown, this,
            [this](int&, int&, float&, float&) { cerrarLista(); });
    // The pointer over the calendar's background means it has left the arrow: the resting picture
    // returns and the next move over the arrow may highlight it again.
    connect(PicCalendario, &TaskelButton::MouseMove, this, [this](int&, int&, float&, float&) {
        PicBoton->setPicture(Image1[0]);
        m_hoverArmado = true;
    });
}

void Almanaque::disponerPartes()
{
    // The header above the days, or beside them for a host that has width to spare and not height;
    // inside it the month's name, then the month's steppers and the year's, on one row or one under
    // the other.
    m_cuerpo->removeWidget(m_encabezado);
    m_cuerpo->removeWidget(PicDias);
    m_cuerpo->setDirection(m_apaisado ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_cuerpo->addWidget(m_encabezado, 0);
    m_cuerpo->addWidget(PicDias, 1);
    // The cast relies on construirEncabezado having given the header a QGridLayout. Removing parts
    // that are not placed yet, as on the first call, does nothing.
    auto* rejilla = static_cast<QGridLayout*>(m_encabezado->layout());
    for (QLayoutItem* parte : {m_filaMes, m_filaAnio})
        rejilla->removeItem(parte);
    rejilla->removeWidget(PicContenedor);
    rejilla->removeWidget(MonthYearLabel);
    // Beside the days the header is a narrow column: the year box under the year's steppers.
    rejilla->addWidget(MonthYearLabel, 0, 0, 1, m_apaisado ? 1 : 3);
    // Upright, month steppers, year steppers and year box share row 1 in columns 0, 1 and 2.
    // Beside the days they stand in column 0 on rows 1, 2 and 3.
    rejilla->addItem(m_filaMes, 1, 0);
    rejilla->addItem(m_filaAnio, m_apaisado ? 2 : 1, m_apaisado ? 0 : 1);
    rejilla->addWidget(PicContenedor, m_apaisado ? 3 : 1, m_apaisado ? 0 : 2, Qt::AlignLeft | Qt::AlignVCenter);
    // Row 4 is empty and takes the spare height beside the days, which keeps the header's parts
    // together at the top. The factor is set back to 0 when upright because a row's stretch
    // outlasts the removal of its items.
    rejilla->setRowStretch(4, m_apaisado ? 1 : 0);
    // The size asked of the host follows the new arrangement at once.
    for (QLayout* capa : {static_cast<QLayout*>(rejilla), static_cast<QLayout*>(m_cuerpo), PicCalendario->layout(), layout()})
        if (capa)
            capa->invalidate();
    updateGeometry();
}

QWidget* Almanaque::construirEncabezado()
{
    auto* encabezado = new QWidget(PicCalendario);
    encabezado->setObjectName(QStringLiteral("encabezado"));
    auto* rejilla = new QGridLayout(encabezado);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(3 * kSeparacion);
    rejilla->setVerticalSpacing(kSeparacion);

    MonthYearLabel = etiqueta(QString(), Fuentes::crear(QStringLiteral("Arial"), 14, true),
                              rgbCss(128, 128, 128), encabezado, QStringLiteral("MonthYearLabel"));
    // As wide as the longest month's name and its year.
    MonthYearLabel->setMinimumWidth(
        MonthYearLabel->fontMetrics().horizontalAdvance(QStringLiteral("Septiembre 2026")) + kSeparacion);

    const QColor gris(90, 98, 112);
    const int lado = EstiloTactil::kLadoMinimo;
    // The steppers are a finger's square each, side by side: the earlier one left, the later right.
    auto stepper = [&](const QString& nombre, bool siguiente) {
        auto* b = new TaskelButton(encabezado);
        b->setObjectName(nombre);
        b->setCaption(QString());
        b->setBackColor(ColorVB::RGB(244, 246, 249));
        b->setXPDefaultColors(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(lado, lado);
        b->setPictureSize(2);
        b->setPicture(DibujosControles::flecha(siguiente ? DibujosControles::Direccion::Derecha
                                                         : DibujosControles::Direccion::Izquierda,
                                               lado / 2, gris));
        return b;
    };
    const QFont verdana = Fuentes::crear(QStringLiteral("Verdana"), 9, true);
    // The highlight colour is read from the palette once and fixed in the style text of both
    // captions.
    const QColor resaltado = ColorVB::aQColor(ColorVB::Resaltado, palette());
    const QString estiloResaltado = rgbCss(resaltado.red(), resaltado.green(), resaltado.blue());
    // Equal stretches above and below keep the two stacked labels centred against the taller
    // steppers.
    auto columna = [&](QWidget* arriba, QWidget* abajo) {
        auto* c = new QVBoxLayout;
        c->setSpacing(0);
        c->addStretch(1);
        c->addWidget(arriba);
        c->addWidget(abajo);
        c->addStretch(1);
        return c;
    };

    MonthDn = stepper(QStringLiteral("MonthDn"), false);
    MonthUp = stepper(QStringLiteral("MonthUp"), true);
    // The order of appending counts: Label1[0] is the month's caption and Label1[1] the year's,
    // and the rows below fetch them by index.
    Label1.append(
        etiqueta(QStringLiteral("Mes"), verdana, estiloResaltado, encabezado, QStringLiteral("Label1(0)")));
    lblMes = etiqueta(QString(), Fuentes::crear(QStringLiteral("Verdana"), 12, true), rgbCss(192, 192, 192),
                      encabezado, QStringLiteral("lblMes"));
    lblMes->setAlignment(Qt::AlignCenter);
    m_filaMes = new QHBoxLayout;
    m_filaMes->setSpacing(kSeparacion);
    m_filaMes->addWidget(MonthDn);
    m_filaMes->addWidget(MonthUp);
    m_filaMes->addLayout(columna(Label1[0], lblMes));
    m_filaMes->addStretch(1);

    YearDn = stepper(QStringLiteral("YearDn"), false);
    YearUp = stepper(QStringLiteral("YearUp"), true);
    Label1.append(
        etiqueta(QStringLiteral("Año"), verdana, estiloResaltado, encabezado, QStringLiteral("Label1(1)")));
    m_filaAnio = new QHBoxLayout;
    m_filaAnio->setSpacing(kSeparacion);
    m_filaAnio->addWidget(YearDn);
    m_filaAnio->addWidget(YearUp);
    m_filaAnio->addWidget(Label1[1]);
    m_filaAnio->addStretch(1);
    construirCajaAnio(encabezado);

    connect(MonthUp, &TaskelButton::Click, this, &Almanaque::MonthUp_Click);
    connect(MonthDn, &TaskelButton::Click, this, &Almanaque::mesAnterior);
    connect(YearUp, &TaskelButton::Click, this, &Almanaque::anioSiguiente);
    connect(YearDn, &TaskelButton::Click, this, &Almanaque::anioAnterior);
    return encabezado;
}

QWidget* Almanaque::construirCajaAnio(QWidget* encabezado)
{
    PicContenedor = new TaskelButton(encabezado);
    comoPanel(PicContenedor, ColorVB::VentanaFondo, QStringLiteral("PicContenedor"));
    PicContenedor->setForeColor(ColorVB::VentanaTexto);

    Shape1 = new QFrame(PicContenedor);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("border: 1px solid rgb(192, 192, 192); background: transparent;"));
    // The frame spans the whole box, so it must let pointer events through to what lies there.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblYear = etiqueta(QString(), Fuentes::crear(QStringLiteral("Verdana"), 12, true), rgbCss(150, 150, 150),
                       PicContenedor, QStringLiteral("lblYear"));
    // Without tracking, the label would get move events only while a button is held, and
    // eventFilter could not notice the pointer passing from the arrow to the year.
    lblYear->setMouseTracking(true);
    lblYear->installEventFilter(this);

    const int lado = EstiloTactil::kLadoMinimo;
    // The index is the arrow's state: 0 at rest, 1 under the pointer or just released, 2 pressed.
    for (int estado = 0; estado < 3; ++estado)
        Image1.append(DibujosControles::flechaLista(estado, lado));
    PicBoton = new TaskelButton(PicContenedor);
    PicBoton->setObjectName(QStringLiteral("PicBoton"));
    PicBoton->setCaption(QString());
    PicBoton->setBackColor(ColorVB::VentanaFondo);
    PicBoton->setXPColor_Hover(ColorVB::VentanaFondo);
    PicBoton->setXPColor_Pressed(ColorVB::VentanaFondo);
    PicBoton->setForeColor(ColorVB::VentanaFondo);
    // The arrow leaves the focus where it is, so that touching it again closes the open list.
    PicBoton->setFocusPolicy(Qt::NoFocus);
    PicBoton->setFixedSize(lado, lado);
    PicBoton->setPictureSize(2);
    PicBoton->setPicture(Image1[0]);
    // The box holds the year's four digits beside the arrow, a frame's width around both.
    PicContenedor->setFixedSize(
        lblYear->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 2 * kSeparacion + lado + 2 * kMarcoAnio,
        lado + 2 * kMarcoAnio);
    connect(PicBoton, &TaskelButton::MouseDown, this, [this](int&, int&, float&, float&) {
        PicBoton->setPicture(Image1[2]);
        abrirCerrarLista();
    });
    connect(PicBoton, &TaskelButton::MouseUp, this,
            [this](int&, int&, float&, float&) { PicBoton->setPicture(Image1[1]); });
    // The two flags work as a latch. The first move over the arrow changes the picture, disarms
    // this handler and arms the one in eventFilter, so further moves do not set the same picture
    // again.
    connect(PicBoton, &TaskelButton::MouseMove, this, [this](int&, int&, float&, float&) {
        if (!m_hoverArmado)
            return;
        PicBoton->setPicture(Image1[1]);
        m_hoverArmado = false;
        m_salidaArmada = true;
    });
    return PicContenedor;
}

// ---------------------------------------------------------------- the face

void Almanaque::ponerTitulo()
{
    // Months count from 1 and the list of names from 0, so month 3 reads entry 2. value() gives an
    // empty text for an index out of range.
    MonthYearLabel->setText(Utilidades::NombresMeses().value(m_mes - 1) + QLatin1Char(' ') +
                            QString::number(m_anio));
}

void Almanaque::mostrarAnio(int anio)
{
    // Through the list, as a choice in it, so that the month is rebuilt unless a rebuild is running.
    const int fila = anio - MesCalendario::PrimerAnio;
    // Setting a new row emits currentRowChanged at once, so elegirAnio has stored the year and
    // called reconstruirMes before setCurrentRow returns. The other branch serves a year that is
    // already current or outside the list; it stores the year itself and rebuilds nothing.
    if (fila >= 0 && fila < lstYear->count() && fila != lstYear->currentRow()) {
        lstYear->setCurrentRow(fila);
    } else {
        m_anio = anio;
        lblYear->setText(QString::number(anio));
        cerrarLista();
    }
}

void Almanaque::elegirAnio(int fila)
{
    // The list reports row -1 when it has no current item, and that is no year.
    if (fila < 0)
        return;
    cerrarLista();
    m_anio = MesCalendario::PrimerAnio + fila;
    lblYear->setText(QString::number(m_anio));
    reconstruirMes();
}

void Almanaque::reconstruir()
{
    // mostrarAnio may reach reconstruirMes through the list, which would replace the value by the
    // first day of the month. The flag makes that call return at once.
    m_reconstruyendo = true;
    // An invalid value shows December of PrimerAnio while m_valor itself stays invalid, so
    // marcarValor marks no day.
    const QDate mostrado = m_valor.isValid() ? m_valor : QDate(MesCalendario::PrimerAnio, 12, 30);
    m_mes = mostrado.month();
    lblMes->setText(QString::number(m_mes));
    mostrarAnio(mostrado.year());
    m_anio = mostrado.year();
    lblYear->setText(QString::number(m_anio));
    m_reconstruyendo = false;

    ponerTitulo();
    // This comes before the marking steps because it sets m_primeraColumna and the captions they
    // use.
    disponerDias();
    PicDias->setBackColor(ColorVB::Blanco);
    // All days go back to the plain look first; the marks that follow colour only their own days
    // and would otherwise leave old ones behind.
    for (TaskelButton* b : dateLabel) {
        b->setBackColor(ColorVB::Blanco);
        b->setXPDefaultColors(true);
        b->setForeColor(ColorVB::Resaltado);
    }
    for (QLabel* l : lblDias)
        l->setStyleSheet(rgbCss(64, 64, 64) + QStringLiteral(" background: transparent;"));
    marcarHoy();
    marcarValor();
    disponerCajaAnio();
    marcarFechas();
}

// Shows the month in m_mes and m_anio after a stepper or the year list changed it. The value moves
// to the first of that month without a ChangeValue signal.
void Almanaque::reconstruirMes()
{
    if (m_reconstruyendo)
        return;
    m_valor = QDate(m_anio, m_mes, 1);
    ponerTitulo();
    disponerDias();
    marcarDiaElegido();
    // Runs after marcarDiaElegido, which recolours the visible days, so today ends up green even
    // when it is the chosen day.
    marcarHoy();
    marcarFechas();
}

void Almanaque::disponerDias()
{
    m_primeraColumna = MesCalendario::primeraColumna(m_mes, m_anio);
    const int dias = MesCalendario::diasDelMes(m_mes, m_anio);
    const int primero = MesCalendario::botonDelDia(1, m_primeraColumna);
    const int ultimo = MesCalendario::botonDelDia(dias, m_primeraColumna);
    for (int k = 0; k < MesCalendario::Botones; ++k) {
        TaskelButton* b = dateLabel[k];
        // With primero 3, button 3 shows 1 and button 12 shows 12 - 3 + 1 = 10. Buttons outside
        // the month are hidden but keep their last caption.
        if (k >= primero && k <= ultimo) {
            const int dia = k - primero + 1;
            // Days below 10 get two leading spaces. Code that needs the number trims the caption,
            // while marcarDiaElegido compares it with the padding included.
            b->setCaption(dia < 10 ? QStringLiteral("  ") + QString::number(dia) : QString::number(dia));
            b->show();
        } else {
            b->hide();
        }
    }
}

void Almanaque::marcarHoy()
{
    const QDate hoy = Reloj::hoy();
    // Outside the current month there is no button for today, and its day number would colour a
    // wrong date.
    if (hoy.month() != m_mes || hoy.year() != m_anio)
        return;
    dateLabel[MesCalendario::botonDelDia(hoy.day(), m_primeraColumna)]->setForeColor(Verde);
}

void Almanaque::marcarValor()
{
    if (!m_valor.isValid())
        return;
    // Only the day number is looked up, which is right because reconstruir has just shown the
    // value's own month.
    const int k = MesCalendario::botonDelDia(m_valor.day(), m_primeraColumna);
    if (k >= 0 && k < MesCalendario::Botones)
        dateLabel[k]->setForeColor(m_valor == Reloj::hoy() ? Verde : Rojo);
}

// The chosen day is matched by caption, not by date: after a touch on 15, stepping to another
// month colours its 15 red too, unless marcarHoy then turns it green. With nothing chosen, the
// visible days all get the highlight colour.
void Almanaque::marcarDiaElegido()
{
    for (TaskelButton* b : dateLabel) {
        if (b->isHidden())
            continue;
        b->setForeColor(!m_diaElegido.isEmpty() && b->Caption() == m_diaElegido ? Rojo : ColorVB::Resaltado);
    }
}

void Almanaque::marcarFechas()
{
    if (m_marcadas.isEmpty() || m_marcadas.first().isEmpty())
        return;
    QList<QDate> fechas;
    // The texts are parsed once here rather than again for each button.
    for (const QString& t : std::as_const(m_marcadas))
        fechas.append(Utilidades::LeerFecha(t));
    for (TaskelButton* b : dateLabel) {
        bool esNumero = false;
        const int dia = b->Caption().trimmed().toInt(&esNumero);
        // A button that has never held a day has an empty caption, which is not a number.
        if (!esNumero)
            continue;
        b->setBackColor(ColorVB::Blanco);
        for (const QDate& f : fechas) {
            // The comparison uses the month of m_valor, which both rebuilds keep equal to the
            // shown one. An invalid value has month 0, so no date matches it.
            if (f.isValid() && f.month() == m_valor.month() && f.year() == m_valor.year() && f.day() == dia) {
                b->setBackColor(VerdeClaro);
                break;
            }
        }
    }
}

// Places the frame, the arrow and the year by hand, since the box has no layout. If the digits
// take 40 pixels and the arrow 44, the box is 40 + 8 + 44 + 4 = 96 wide. The arrow then starts at
// 96 - 44 - 2 = 50, and the label, 44 wide from 6, ends exactly there.
void Almanaque::disponerCajaAnio()
{
    const int ancho = PicContenedor->width();
    const int alto = PicContenedor->height();
    Shape1->setGeometry(0, 0, ancho, alto);
    const int anchoFlecha = PicBoton->width();
    PicBoton->move(ancho - anchoFlecha - kMarcoAnio, kMarcoAnio);
    lblYear->setGeometry(kSeparacion + kMarcoAnio, 0, ancho - anchoFlecha - 2 * kMarcoAnio - kSeparacion, alto);
}

// ---------------------------------------------------------------- the year list

void Almanaque::abrirCerrarLista()
{
    // isHidden looks at the list's own state, whether or not the windows around it are shown.
    if (!lstYear->isHidden()) {
        cerrarLista();
        return;
    }
    // Under the year box, at most seven years tall and never past the calendar's foot, where it
    // would be cut with its scroll arrow.
    const QPoint caja = PicContenedor->mapTo(this, QPoint(0, 0));
    const int arriba = caja.y() + PicContenedor->height() + kMarcoAnio;
    // The 2 is the list's border, one pixel above and below. With rows of 40 pixels the full
    // height is 282; 200 pixels of room give 200, and 50 give the least height of two rows, 82.
    const int alto = std::min(7 * EstiloTactil::kFilaMinima + 2, height() - arriba);
    lstYear->setGeometry(caja.x(), arriba, PicContenedor->width(), std::max(alto, 2 * EstiloTactil::kFilaMinima + 2));
    lstYear->show();
    lstYear->raise();
    lstYear->scrollToItem(lstYear->currentItem(), QAbstractItemView::PositionAtCenter);
    // The list needs the focus, because losing it is what makes eventFilter close the list.
    lstYear->setFocus(Qt::PopupFocusReason);
}

// Hiding a hidden list does nothing, so callers need not check whether it is open.
void Almanaque::cerrarLista()
{
    lstYear->hide();
}

// ---------------------------------------------------------------- touches

void Almanaque::tocarDia(int boton)
{
    m_diaElegido = dateLabel[boton]->Caption();
    marcarDiaElegido();
    // marcarDiaElegido has just recoloured today like the other days, so its green is put back.
    marcarHoy();
    // Caption "  7" with month 3 and year 2026 becomes 7 March 2026, shown as 07/03/2026.
    m_valor = QDate(m_anio, m_mes, m_diaElegido.trimmed().toInt());
    lblFechaSeleccionada->setText(m_valor.toString(QStringLiteral("dd/MM/yyyy")));
    emit ChangeValue(m_valor);
}

void Almanaque::MonthUp_Click()
{
    if (m_mes == 12) {
        if (m_anio != MesCalendario::UltimoAnio) {
            // The month is set before the year because mostrarAnio rebuilds at once through the
            // list; otherwise it would first build December of the new year. In December of
            // UltimoAnio the month stays, yet the rebuild and the signal still follow.
            m_mes = 1;
            lblMes->setText(QStringLiteral("1"));
            mostrarAnio(m_anio + 1);
        }
    } else {
        ++m_mes;
        lblMes->setText(QString::number(m_mes));
    }
    reconstruirMes();
    emit ChangeMonth();
}

void Almanaque::mesAnterior()
{
    if (m_mes == 1) {
        if (m_anio != MesCalendario::PrimerAnio) {
            // As in MonthUp_Click, the month changes before the year so that the rebuild started
            // by the list already sees December.
            m_mes = 12;
            lblMes->setText(QStringLiteral("12"));
            mostrarAnio(m_anio - 1);
        }
    } else {
        --m_mes;
        lblMes->setText(QString::number(m_mes));
    }
    reconstruirMes();
    marcarHoy();
    emit ChangeMonth();
}

void Almanaque::anioSiguiente()
{
    // mostrarAnio rebuilds the month through the list. At the last year nothing moves, but
    // ChangeYear is still emitted.
    if (m_anio != MesCalendario::UltimoAnio)
        mostrarAnio(m_anio + 1);
    marcarFechas();
    emit ChangeYear();
}

void Almanaque::anioAnterior()
{
    if (m_anio != MesCalendario::PrimerAnio)
        mostrarAnio(m_anio - 1);
    marcarFechas();
    emit ChangeYear();
}

// ---------------------------------------------------------------- value, marks and settings

void Almanaque::setValue(const QDate& fecha)
{
    m_valor = fecha;
    // Handlers of this signal run before the rebuild: the value is already new, the face still
    // shows the old month.
    emit PropiedadCambiada(QStringLiteral("Value"));
    reconstruir();
}

void Almanaque::ListSelect(QStringList& fechas)
{
    // An empty list becomes one empty entry, the form that marcarFechas takes as no marks.
    m_marcadas = fechas.isEmpty() ? QStringList{QString()} : fechas;
    reconstruir();
}

void Almanaque::LeerPropiedades(const QVariantMap& bolsa)
{
    // Without a stored entry the value becomes 30 December of PrimerAnio.
    m_valor = bolsa.value(QStringLiteral("Value"), QDate(MesCalendario::PrimerAnio, 12, 30)).toDate();
    reconstruir();
}

QVariantMap Almanaque::EscribirPropiedades() const
{
    // A value still equal to the creation date is left out of the bag.
    if (m_valor == m_fechaCreacion)
        return {};
    return {{QStringLiteral("Value"), m_valor}};
}

void Almanaque::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // leave value and marks alone.
    if (e->spontaneous())
        return;
    // Marks handed over before the calendar shows are drawn once and dropped with the next rebuild.
    reconstruir();
    m_marcadas = {QString()};
}

void Almanaque::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    disponerCajaAnio();
    // The open list was placed for the old size; closing it makes the next opening compute its
    // geometry anew.
    cerrarLista();
}

bool Almanaque::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == lstYear && e->type() == QEvent::FocusOut)
        cerrarLista();
    // The pointer has moved from the arrow to the year: the arrow returns to rest and its hover
    // handler is armed again.
    if (objeto == lblYear && e->type() == QEvent::MouseMove && m_salidaArmada) {
        PicBoton->setPicture(Image1[0]);
        m_salidaArmada = false;
        m_hoverArmado = true;
    }
    // The filter only watches; the base class returns false, so the list and the label still
    // handle their events.
    return QWidget::eventFilter(objeto, e);
}
