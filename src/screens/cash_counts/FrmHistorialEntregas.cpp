/*
 * Lists one day's rows from HistorialEntregasModelo in a report grid. The constructor builds the
 * screen and loads the business date at once; after that a new date is read only when Consultar is
 * pressed. CargarHistorial() does the loading: it queries first, then clears, sizes, titles and
 * fills the grid. The model supplies the cell texts and the colour of each row, so this screen
 * holds no rules about the figures.
 */
#include "screens/cash_counts/FrmHistorialEntregas.h"

#include "cash_counts/panel/HistorialEntregasModelo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FrmHistorialEntregas::FrmHistorialEntregas(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmHistorialEntregas"));
    setWindowTitle(QStringLiteral("Historial de Entregas"));
    EstiloTactil::iconoPrincipal(this);

    LabelCFecha = new QLabel(QStringLiteral("Fecha del Historial"), this);
    LabelCFecha->setObjectName(QStringLiteral("LabelCFecha"));
    LabelCFecha->setFont(Fuentes::crear(QStringLiteral("Arial"), 12, true));
    LabelCFecha->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A business date that cannot be read as a date falls back to Reloj::hoy(), so the picker and
    // the first query still have a day to work with.
    QDate negocio = Utilidades::LeerFecha(FechaSistema);
    if (!negocio.isValid())
        negocio = Reloj::hoy();
    dtpFecha = crearSelectorFecha(this, QStringLiteral("dtpFecha"), negocio);
    listaEntregas = new FlexGridReport(this);
    listaEntregas->setObjectName(QStringLiteral("listaEntregas"));
    listaEntregas->setFiltro(false);
    listaEntregas->setMinimumSize(Twips::tamano(10815, 6735));
    CommandConsulta = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    CommandConsulta->setObjectName(QStringLiteral("CommandConsulta"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(LabelCFecha);
    arriba->addWidget(dtpFecha);
    arriba->addStretch();
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(CommandConsulta);
    pie->addWidget(ButtonSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(listaEntregas, 1);
    capa->addLayout(pie);
    resize(Twips::tamano(11085, 8505));

    connect(CommandConsulta, &BtnGeneral::Click, this, [this] { CargarHistorial(dtpFecha->date()); });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::accept);
    // The title is handed over by reference and built from the picker's date at the moment of the
    // export.
    connect(listaEntregas, &FlexGridReport::AntesExportar, this, [this](QString& titulo) {
        titulo = HistorialEntregasModelo::tituloExportacion(dtpFecha->date());
    });

    CargarHistorial(negocio);
}

void FrmHistorialEntregas::CargarHistorial(const QDate& fecha)
{
    // Rows are fetched into a local list before the grid is touched, which is why a failed query
    // can return with the earlier rows still on show.
    QList<HistorialEntregasModelo::Fila> filas;
    try {
        filas = HistorialEntregasModelo::filas(fecha);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    listaEntregas->Limpiar();
    // Five columns that add up to four thirds of the grid, so the notes have room and it scrolls.
    // Before the screen is first shown the grid has its designed width.
    const int ancho = qMax(listaEntregas->Width(), 10815);
    // The result is held within a 16-bit range. At the designed width it is 10815 - 500 = 10315,
    // so the columns are 3438, 1719, 1719, 3438 and 3438, 13752 in all; a grid of 40000 stops at
    // 32767.
    const double w = static_cast<qint16>(qBound(-32768, ancho - 500, 32767));
    const double anchos[] = {w * 2 / 6, w / 6, w / 6, w * 2 / 6, w * 2 / 6};
    const QString titulos[] = {QStringLiteral("Concepto"), QStringLiteral("Valor"), QStringLiteral("Hora"),
                               QStringLiteral("Responsable"), QStringLiteral("Aprueba")};
    listaEntregas->setCols(5);
    for (int c = 0; c < 5; ++c) {
        listaEntregas->setColWidth(c, static_cast<int>(anchos[c]));
        listaEntregas->setTextMatrix(0, c, titulos[c]);
    }
    listaEntregas->setRowHeight(0, 500);
    for (const HistorialEntregasModelo::Fila& f : filas) {
        QStringList celdas = f.celdas;
        for (QString& c : celdas)
            c.replace(QLatin1Char('\t'), QLatin1Char(' ')); // a tab in the notes would split the row
        // PintarFila() is given -1 and not a row number, so it stays directly after the AddItem()
        // of the row it colours.
        listaEntregas->AddItem(celdas.join(QLatin1Char('\t')));
        listaEntregas->PintarFila(-1, f.color);
    }
    // A day without rows skips the table format and shows only the titles.
    if (!filas.isEmpty())
        listaEntregas->FormatoTabla();
}
