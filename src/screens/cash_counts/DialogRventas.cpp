/*
 * Shows one month of sales by product in a grid, with a one-row grid below it for the totals, and
 * exports the list to a workbook. The constructor builds the widgets, sets the month and year of
 * the business date and then runs the same query as the Consultar button, so the dialog opens
 * already filled. Each accepted query rebuilds both grids from the rows the DAO returns. The
 * export takes its rows from the list grid and not from the database, so it writes what the last
 * accepted query left there.
 */
#include "screens/cash_counts/DialogRventas.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/FuncionesAccess.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/LibroRejilla.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Both grids take these widths, so each total stands under its own column. The same index runs
// through the titles, the grid columns and the fields of a query row; a new column also needs its
// title and a change to the literal 5 in Consultar.
const int kAnchos[] = {2500, 1200, 1500, 1500, 1500};
const QString kTitulos[] = {QStringLiteral("Nombre Producto"), QStringLiteral("Cantidad"),
                            QStringLiteral("Valor"), QStringLiteral("Impuesto"),
                            QStringLiteral("Valor sin\r\n   Iva")};

QLabel* etiqueta(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QString moneda(double v)
{
    return FuncionesAccess::format(v, QStringLiteral("Currency")).toString();
}

} // namespace

DialogRventas::DialogRventas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogRventas"));
    setWindowTitle(QStringLiteral("Resumen de Ventas"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    TextAno = new TextValidador(this);
    TextAno->setObjectName(QStringLiteral("TextAno"));
    TextAno->setTipo(TextValidador::Numero);
    TextAno->declararClase(NumeroTexto::ClaseNumero::Clave);
    ComboMes = new QComboBox(this);
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    // Text can be typed, but NoInsert keeps it out of the list. Consultar turns the list position
    // into the month number, so an added entry would upset that numbering.
    ComboMes->setEditable(true);
    ComboMes->setInsertPolicy(QComboBox::NoInsert);
    ComboMes->setMinimumHeight(36);
    CommandButton1 = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    CommandButton1->setObjectName(QStringLiteral("CommandButton1"));
    CommandButton2 = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Exportar"), this);
    CommandButton2->setObjectName(QStringLiteral("CommandButton2"));
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));
    TablaVentas = new FlexGrid(this);
    TablaVentas->setObjectName(QStringLiteral("TablaVentas"));
    TablaTotales = new FlexGrid(this);
    TablaTotales->setObjectName(QStringLiteral("TablaTotales"));
    // The totals grid keeps a fixed height, while the list has the stretch in the layout and grows
    // with the dialog.
    TablaTotales->setFixedHeight(Twips::aPixeles(855));

    const QSize boton = Twips::tamano(1575, 855);
    for (BtnGeneral* b : {CommandButton1, CommandButton2, ButtonCerrar})
        b->setFixedSize(boton);
    TextAno->setFixedSize(boton.width(), 36);
    ComboMes->setFixedWidth(boton.width());

    auto* lado = new QVBoxLayout;
    lado->addWidget(etiqueta("Label_0", QStringLiteral("Año"), this));
    lado->addWidget(TextAno);
    lado->addWidget(etiqueta("Label_1", QStringLiteral("Mes"), this));
    lado->addWidget(ComboMes);
    lado->addWidget(CommandButton1);
    lado->addWidget(CommandButton2);
    lado->addStretch();
    lado->addWidget(ButtonCerrar);
    auto* tablas = new QVBoxLayout;
    tablas->addWidget(TablaVentas, 1);
    tablas->addWidget(TablaTotales);
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(tablas, 1);
    capa->addLayout(lado);
    resize(Twips::tamano(10815, 7245));

    connect(CommandButton1, &BtnGeneral::Click, this, &DialogRventas::Consultar);
    connect(CommandButton2, &BtnGeneral::Click, this, &DialogRventas::Exportar);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QDialog::close);

    // The business month, then its list.
    Utilidades::CargarComboMeses(*ComboMes);
    // The year comes from FechaSistema rather than from the computer's clock. Both inputs must be
    // set before Consultar, which reads them from the widgets.
    TextAno->setText(QString::number(Utilidades::LeerFecha(FechaSistema).year()));
    Consultar();
}

void DialogRventas::Consultar()
{
    bool ok = false;
    const int ano = TextAno->Text().trimmed().toInt(&ok);
    // toInt clears `ok` for empty text or letters, and the range refuses numbers such as 0 or
    // 10000. Leaving here keeps the rows and totals of the previous query on screen.
    if (!ok || ano < 1 || ano > 9999) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Escriba el año de la consulta en números"),
                                      QStringLiteral("Resumen de Ventas"));
        return;
    }
    // List positions count from 0 and months from 1, so the third entry has index 2 and gives 3.
    // findText answers -1 for a text outside the list, which becomes 0 and is still passed to the
    // query.
    const int mes = ComboMes->findText(ComboMes->currentText(), Qt::MatchExactly) + 1;
    Recordset rs = DAO_Rvent().ResumenVentas(mes, ano);

    // Shrinking to the heading row drops the previous result. The loop then adds one row per
    // record, so an empty result leaves only the headings and totals of zero.
    TablaVentas->setRows(1);
    TablaVentas->setCols(5);
    TablaVentas->setFixedRows(1);
    double valor = 0, impuesto = 0, sinIva = 0;
    for (const QVariantList& f : rs.filas()) {
        // The sums use the numeric fields and not the formatted cells, so rounding for display
        // does not build up in the totals. A null field adds 0.
        valor += f[2].toDouble();
        impuesto += f[3].toDouble();
        sinIva += f[4].toDouble();
        const int fila = TablaVentas->Rows();
        TablaVentas->setRows(fila + 1);
        TablaVentas->setTextMatrix(fila, 0, f[0].toString());
        TablaVentas->setTextMatrix(fila, 1, Utilidades::FormatoCantidad(f[1]));
        for (int c = 2; c < 5; ++c)
            TablaVentas->setTextMatrix(fila, c, Utilidades::FormatoMoneda(f[c]));
    }
    modTabla::FormatoGrid(*TablaVentas, 8);
    for (int c = 0; c < 5; ++c) {
        TablaVentas->setTextMatrix(0, c, kTitulos[c]);
        TablaVentas->setColWidth(c, kAnchos[c]);
    }

    TablaTotales->setCols(5);
    TablaTotales->setRows(1);
    TablaTotales->setFixedRows(0);
    modTabla::FormatoGrid(*TablaTotales, 8);
    // Units are not added up, hence the empty second text. The order must follow the columns of
    // the list.
    const QString totales[] = {QStringLiteral("TOTALES"), QString(), moneda(valor), moneda(impuesto),
                               moneda(sinIva)};
    for (int c = 0; c < 5; ++c) {
        TablaTotales->setColWidth(c, kAnchos[c]);
        TablaTotales->setTextMatrix(0, c, totales[c]);
    }
}

void DialogRventas::Exportar()
{
    const QString mes = ComboMes->currentText();
    // With "Marzo" in the combo the path ends in VentasMarzo.xlsx.
    const QString ruta =
        QDir(Utilidades::RutaAplicacion()).filePath(QStringLiteral("Ventas") + mes + QStringLiteral(".xlsx"));
    // A false answer ends the method with neither the completion message nor the opening of the
    // file. The totals grid is not handed over, so its row is not part of the export.
    if (!LibroRejilla::ExportarFlexGridExcel(ruta, *TablaVentas, QStringLiteral("Ventas ") + mes,
                                           DAO_XX0100().LineasLibroPlano()))
        return;
    ModuleMsg::MensajeSimple(QStringLiteral("Datos totalmente exportados"),
                             QStringLiteral("Proceso completo"), IconoMensaje::Informacion);
    Utilidades::AbrirArchivo(ruta);
}
