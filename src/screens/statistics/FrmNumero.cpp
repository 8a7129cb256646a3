/*
 * Lists the invoice lines of one month, with their totals, in a grid. The constructor builds the
 * widgets with the grid hidden, fills the month box and proposes the year of the system date; a
 * press of the button then runs the load. The load reads both boxes, has the model query that
 * month and copies the headings, lines and totals into the grid, which it shows again only once it
 * is complete. Each row reaches the grid as one tab-separated text, a piece to each column.
 */
#include "screens/statistics/FrmNumero.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "statistics/AnoConsulta.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/drawing/Fuentes.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/touch/TextValidador.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Makes a bold caption owned by `padre`, so the caller can hand it straight to a layout without
// keeping the pointer.
QLabel* etiqueta(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    return l;
}

} // namespace

FrmNumero::FrmNumero(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmNumero"));
    setWindowTitle(QStringLiteral("Auxiliar"));
    // Without the auto fill, the white of the palette would not be painted when this widget sits
    // inside another one.
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    msgFacturas = new FlexGridReport(this);
    msgFacturas->setObjectName(QStringLiteral("msgFacturas"));
    msgFacturas->setFiltro(false);
    msgFacturas->hide();
    cboMes = new QComboBox(this);
    cboMes->setObjectName(QStringLiteral("cboMes"));
    // The user may type in the box, but NoInsert keeps the typed text out of the list, so the
    // position of an entry still stands for its month when the load turns it into a number.
    cboMes->setEditable(true);
    cboMes->setInsertPolicy(QComboBox::NoInsert);
    cboMes->setMinimumHeight(36);
    txtAno = new TextValidador(this);
    txtAno->setObjectName(QStringLiteral("txtAno"));
    txtAno->setTipo(TextValidador::Libre);
    txtAno->setToolTip(QStringLiteral("Año de consulta"));
    // A year is asked on the keypad, its digits as typed.
    txtAno->declararClase(NumeroTexto::ClaseNumero::Clave);
    txtAno->setFixedHeight(36);
    cmdFacturacion = new QPushButton(QStringLiteral("Facturacion"), this);
    cmdFacturacion->setObjectName(QStringLiteral("cmdFacturacion"));
    cmdFacturacion->setMinimumHeight(48);
    Label1 = new QLabel(QStringLiteral("Espere!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75));
    Label1->hide();

    auto* lado = new QVBoxLayout;
    lado->addWidget(etiqueta("lblGeneral_0", QStringLiteral("Mes"), this));
    lado->addWidget(cboMes);
    lado->addWidget(etiqueta("lblGeneral_1", QStringLiteral("Año"), this));
    lado->addWidget(txtAno);
    lado->addWidget(cmdFacturacion);
    lado->addStretch();
    lado->addWidget(Label1);
    lado->addStretch();
    lado->addWidget(BtnGeneral::cierre(this));
    auto* capa = new QHBoxLayout(this);
    capa->addWidget(msgFacturas, 1);
    capa->addLayout(lado);
    // At 15 twips to the pixel, 9795 / 15 = 653 and 7680 / 15 = 512.
    resize(653, 512); // 9795 x 7680 twips

    connect(cmdFacturacion, &QPushButton::clicked, this, &FrmNumero::CargarRelacionFacturas);
    // The name comes by reference: what is assigned here goes back to the grid that emitted the
    // signal.
    connect(msgFacturas, &FlexGridReport::AntesExportar, this, [this](QString& nombre) {
        nombre = QStringLiteral("Relacion de facturas ") + cboMes->currentText() + QStringLiteral(" de ") +
                 txtAno->Text();
    });

    Utilidades::CargarComboMeses(*cboMes);
    // FechaSistemaDia gives the year when it holds a valid date; otherwise the year is read from
    // FechaSistema.
    txtAno->setText(QString::number(FechaSistemaDia.isValid() ? FechaSistemaDia.year()
                                                              : Utilidades::LeerFecha(FechaSistema).year()));
}

void FrmNumero::CargarRelacionFacturas()
{
    // Checked before the grid is touched, so a refused year leaves the previous list on the
    // screen.
    const auto ano = leerAnoConsulta(txtAno->Text());
    if (!ano) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Escriba el año de la consulta en números"),
                                      QStringLiteral("Auxiliar"));
        txtAno->setFocus();
        return;
    }
    // List positions start at 0 and months at 1, so the third entry, at index 2, gives 3. Text
    // that matches no entry gives -1 + 1 = 0.
    const int mes = cboMes->findText(cboMes->currentText(), Qt::MatchExactly) + 1;
    // Hidden while it is refilled. After a database error it stays hidden, holding just the
    // headings added below.
    msgFacturas->hide();
    msgFacturas->Limpiar();
    msgFacturas->setRows(0);
    msgFacturas->setCols(7);
    msgFacturas->AddItem(RelacionFacturasModelo::titulos().join(QLatin1Char('\t')));
    try {
        m_modelo.consultar(mes, *ano);
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("CargarRelacionFacturas"),
                         QStringLiteral("Formulario"), QStringLiteral("FrmNumero"));
        return;
    }

    // A long month keeps the other windows served; a second press waits for the end.
    cmdFacturacion->setEnabled(false);
    const auto& lineas = m_modelo.lineas();
    // The processEvents call inside this loop lets clicks be handled while the grid is half
    // filled; with the button disabled, a press cannot clear the grid and start a second load
    // within this one.
    for (int i = 0; i < lineas.size(); ++i) {
        msgFacturas->AddItem(RelacionFacturasModelo::textos(lineas[i]).join(QLatin1Char('\t')));
        // The row count includes the headings. The second argument tells whether lines remain:
        // with 3 lines it is true for i = 0 and 1 and false for i = 2.
        if (RelacionFacturasModelo::mostrarProgreso(msgFacturas->rows(), i + 1 < lineas.size())) {
            Label1->setText(RelacionFacturasModelo::textoProgreso(i + 1, static_cast<int>(lineas.size())));
            Label1->show();
            // The label is painted when events are handled; without this call the loop would hold
            // the interface and the progress would not be seen.
            QCoreApplication::processEvents();
        }
    }
    for (const QStringList& t : m_modelo.textosTotales())
        msgFacturas->AddItem(t.join(QLatin1Char('\t')));
    msgFacturas->FormatoTabla();
    // These widths come after FormatoTabla so that they have the last word on their two columns.
    msgFacturas->setColWidth(QStringLiteral("Fecha"), 1000);
    msgFacturas->setColWidth(QStringLiteral("Mesa"), 500);
    Label1->hide();
    msgFacturas->show();
    cmdFacturacion->setEnabled(true);
}
