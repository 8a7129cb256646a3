/*
 * Draws a month calendar, the staff of one day and the month's attendance from a model built once
 * for the current user and today's date. The constructor makes all the widgets, among them 31
 * reusable day buttons, and then draws the month for the first time. An arrow moves the model
 * first and then redraws, because the drawing methods take the month from the model alone.
 * Redrawing also refreshes both tables, while touching a day refreshes only the staff table.
 */
#include "screens/users/DialogAsistIndividual.h"

#include "foundation/base/Reloj.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "users/clsUsuario.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr int kCelda = EstiloTactil::kLadoMinimo; // a day is a finger's target

// Refills a grid from nothing: cutting it to the title row drops the rows of the previous call,
// and the new rows are appended under the titles. Three rows of data therefore give four grid
// rows. Each row travels as one tab-separated string, so a value must not contain a tab or the
// later values move one column to the right.
void llenar(FlexGrid& grid, const QStringList& titulos, const QList<QStringList>& filas, const QList<int>& anchos)
{
    grid.setRows(1);
    grid.setCols(titulos.size());
    grid.setFixedRows(1);
    // A finger's height for every row, the title row too: with the first column fixed, the corner
    // over it is a button as tall as that row.
    grid.setRowHeightMin(modTabla::AltoFilaTactil());
    for (int c = 0; c < titulos.size(); ++c)
        grid.setTextMatrix(0, c, titulos[c]);
    for (const QStringList& f : filas)
        grid.AddItem(f.join(QLatin1Char('\t')));
    // The loop follows the widths and not the titles, so a shorter list would leave the last
    // columns as they are.
    for (int c = 0; c < anchos.size(); ++c)
        grid.setColWidth(c, anchos[c]);
}

} // namespace

DialogAsistIndividual::DialogAsistIndividual(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_modelo(UsuarioActual.nombre(), Reloj::hoy())
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("DialogAsistIndividual"));
    setWindowTitle(QStringLiteral("Asistencia Individual"));
    EstiloTactil::iconoPrincipal(this);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    // The frame's layout has seven columns: the arrows take the ends of row 0, the weekday letters
    // row 1, and the days start in row 2.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* rejilla = new QGridLayout(Frame1);
    rejilla->setSpacing(2);
    Label1 = new QToolButton(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setArrowType(Qt::LeftArrow);
    Label1->setFixedSize(kCelda, kCelda);
    Label3 = new QToolButton(Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setArrowType(Qt::RightArrow);
    Label3->setFixedSize(kCelda, kCelda);
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(Label3, 0, 6);
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("      L   M    M    J    V     S    D   "));
    Label2->hide(); // its letters stand over the columns below
    static const char* const kLetras[] = {"L", "M", "M", "J", "V", "S", "D"};
    for (int c = 0; c < 7; ++c) {
        auto* letra = new QLabel(QString::fromLatin1(kLetras[c]), Frame1);
        letra->setAlignment(Qt::AlignCenter);
        letra->setAutoFillBackground(true);
        letra->setStyleSheet(QStringLiteral("background: #808080; color: white; font-weight: bold;"));
        letra->setFixedHeight(24);
        rejilla->addWidget(letra, 1, c);
    }
    // The null entry lets a day number index the list directly. Loops over MatCal must test for
    // it.
    MatCal << nullptr;
    for (int d = 1; d <= 31; ++d) {
        auto* celda = new QPushButton(QString::number(d), Frame1);
        celda->setObjectName(QStringLiteral("MatCal%1").arg(d));
        celda->setFixedSize(kCelda, kCelda);
        celda->setFlat(true);
        celda->setAutoFillBackground(true);
        // The button knows only its day number. elegirDia takes month and year from the model at
        // the moment of the click, so these connections stay right when the month changes.
        connect(celda, &QPushButton::clicked, this, [this, d] { elegirDia(d); });
        MatCal << celda;
    }
    connect(Label1, &QToolButton::clicked, this, [this] {
        m_modelo.anterior();
        dibujarCalendario();
    });
    connect(Label3, &QToolButton::clicked, this, [this] {
        m_modelo.siguiente();
        dibujarCalendario();
    });

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);
    Label4->setStyleSheet(QStringLiteral("background: rgb(0, 192, 0); padding: 4px;"));
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    LblNombre = new QLabel(this);
    LblNombre->setObjectName(QStringLiteral("LblNombre"));
    MSFlexGrid3 = new FlexGrid(this);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Frame1);
    izquierda->addWidget(Label4);
    izquierda->addWidget(MSFlexGrid1, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(LblNombre);
    derecha->addWidget(MSFlexGrid3, 1);
    derecha->addWidget(BtnGeneral::cierre(this), 0, Qt::AlignRight);
    auto* principal = new QHBoxLayout(this);
    principal->addLayout(izquierda);
    principal->addLayout(derecha, 1);
    resize(760, 600);

    // Comes last because it writes to the frame, both grids and both labels.
    dibujarCalendario();
}

void DialogAsistIndividual::dibujarCalendario()
{
    // The cast relies on the constructor having given Frame1 a QGridLayout.
    auto* rejilla = static_cast<QGridLayout*>(Frame1->layout());
    // All the buttons leave the layout before any is placed, since a day falls in another column
    // each month. Without this, days 29 to 31 of a long month would stay visible in a shorter one.
    // They remain children of Frame1, so nothing is destroyed.
    for (QPushButton* c : MatCal)
        if (c) {
            c->hide();
            rejilla->removeWidget(c);
        }
    Frame1->setTitle(m_modelo.tituloCalendario());
    for (const DialogAsistIndividualModelo::Celda& c : m_modelo.celdas()) {
        QPushButton* celda = MatCal[c.dia];
        QString estilo = QStringLiteral("QPushButton { border: 1px solid #c0c0c0; font-weight: bold;");
        // Background and text colour are decided separately, so a day can have either, both or
        // neither.
        if (c.fondo.isValid())
            estilo += QStringLiteral(" background: %1;").arg(c.fondo.name());
        if (c.programado)
            estilo += QStringLiteral(" color: %1;").arg(DialogAsistIndividualModelo::verdeProgramado().name());
        celda->setStyleSheet(estilo + QStringLiteral(" }"));
        celda->setProperty("programado", c.programado);
        // Skips the rows of arrows and letters: a cell in fila 2, columna 4 goes to layout row 4,
        // column 4.
        rejilla->addWidget(celda, 2 + c.fila, c.columna);
        celda->show();
    }
    elegirDia(m_modelo.fechaMostrada().day());
    mostrarAsistencia();
}

// Lists the staff of a day of the month on display without moving the model's own date. The day
// must exist in that month, which holds for clicks because only the model's cells are visible.
void DialogAsistIndividual::elegirDia(int dia)
{
    const QDate& m = m_modelo.fechaMostrada();
    llenar(*MSFlexGrid1, {QStringLiteral("nombre"), QStringLiteral("funcion")},
           m_modelo.personalDelDia(QDate(m.year(), m.month(), dia)), {2000, 1500});
    Label4->setText(m_modelo.textoProgramados());
}

// Depends on the month and not on the touched day, so it is called from dibujarCalendario and not
// from elegirDia.
void DialogAsistIndividual::mostrarAsistencia()
{
    LblNombre->setText(m_modelo.textoAsistencia());
    QList<QStringList> filas;
    for (const DialogAsistIndividualModelo::Asistencia& a : m_modelo.asistencia())
        filas << QStringList{a.fecha, a.entrada, a.salida, a.tiempo};
    llenar(*MSFlexGrid3,
           {QStringLiteral("Fecha"), QStringLiteral("Entrada"), QStringLiteral("Salida"), QStringLiteral("Tiempo")},
           filas, {1400, 1000, 1000, 800});
}
