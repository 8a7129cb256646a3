/*
 * Shows corrections for a period in a grid and prints the rows listed there. Buscar is the step
 * that reads: it takes the two dates, rebuilds the header and adds one coloured row per result.
 * Imprimir does not repeat that read but collects the text of the grid through filasMostradas, so
 * a search has to come first. Columns, row colours, legend and printed lines are all supplied by
 * ListaCorrecciones, which keeps screen and paper on the same definitions.
 */
#include "screens/orders/FrmCorrecciones.h"

#include "orders/ListaCorrecciones.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/SelectorFecha.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace
{

// The form is laid out in twips, as its layout was drawn; 15 twips to a pixel.
QRect enTwips(int x, int y, int ancho, int alto)
{
    // Integer division drops the remainder: 1335 gives 89 exactly, while 2600 gives 173 and not
    // 173.33.
    return QRect(x / 15, y / 15, ancho / 15, alto / 15);
}

} // namespace

FrmCorrecciones::FrmCorrecciones(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    setWindowTitle(QStringLiteral("Lista de correciones"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Takes the icon of the window that opened it, or the application's when there is no parent.
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    else if (qApp)
        setWindowIcon(QApplication::windowIcon());
    setFixedSize(14520 / 15, 8505 / 15);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(fondo);

    const QStringList etiquetas{QStringLiteral("Fecha inicial"), QStringLiteral("Fecha final")};
    // The step of 480 twips puts the second label at 600, the same height as the second picker.
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(etiquetas[i], this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(QFont(QStringLiteral("Arial"), 12));
        l->setGeometry(enTwips(360, 120 + 480 * i, 1335, 375));
    }
    // Both pickers start on the business date, or on today's date when none is valid, so a search
    // made straight away covers a single day.
    const auto picker = [this](int y) {
        auto* d = new QDateEdit(FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::currentDate(), this);
        prepararFecha(d, d->date());
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setGeometry(enTwips(1800, y, 1935, 375));
        return d;
    };
    dtpFechaInicial = picker(120);
    dtpFechaFinal = picker(600);

    Command1 = new QPushButton(QStringLiteral("Buscar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(enTwips(3960, 480, 1335, 495));
    connect(Command1, &QPushButton::clicked, this, &FrmCorrecciones::Buscar);

    MSFlexGrid1 = new FlexGridReport(this);
    MSFlexGrid1->setFiltro(true);
    MSFlexGrid1->setGeometry(enTwips(120, 1080, 14295, 6375));
    // The name arrives by reference and is replaced at the moment of exporting, so it follows the
    // dates then in the pickers. The grid's own NombreArchivo is given the same text.
    connect(MSFlexGrid1, &FlexGridReport::AntesExportar, this, [this](QString& nombre) {
        nombre = ListaCorrecciones::tituloExportacion(dtpFechaInicial->date(), dtpFechaFinal->date());
        MSFlexGrid1->NombreArchivo = nombre;
    });

    auto* marco = new QFrame(this);
    marco->setGeometry(enTwips(120, 7560, 10095, 855));
    const QList<ListaCorrecciones::Leyenda>& leyenda = ListaCorrecciones::leyenda();
    for (int i = 0; i < leyenda.size(); ++i) {
        // Entries start 2480 twips apart: 120, 2600, 5080. In each, the text begins 450 after the
        // swatch and is 1980 wide, which leaves 50 before the next one.
        const int x = 120 + i * 2480;
        auto* muestra = new QLabel(marco);
        muestra->setGeometry(enTwips(x, 240, 375, 375));
        muestra->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                                   .arg(leyenda[i].color.name()));
        auto* texto = new QLabel(leyenda[i].texto, marco);
        texto->setWordWrap(true);
        texto->setGeometry(enTwips(x + 450, 60, 1980, 735));
    }

    cmdImpricorreccion = new BtnGeneral(5, QString(), this);
    cmdImpricorreccion->setGeometry(enTwips(11160, 7560, 1575, 855));
    connect(cmdImpricorreccion, &BtnGeneral::Click, this, &FrmCorrecciones::Imprimir);
    ButtonSalir = new BtnGeneral(3, QString(), this);
    ButtonSalir->setGeometry(enTwips(12840, 7560, 1575, 855));
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::close);
}

void FrmCorrecciones::Buscar()
{
    const QList<ListaCorrecciones::Columna>& columnas = ListaCorrecciones::columnas();
    // The previous result is cleared and the grid cut to its header row before the titles are
    // written, so rows of two searches never mix.
    MSFlexGrid1->Limpiar();
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setCols(columnas.size());
    for (int i = 0; i < columnas.size(); ++i) {
        MSFlexGrid1->setTextMatrix(0, i, columnas[i].titulo);
        MSFlexGrid1->setColWidth(i, columnas[i].ancho);
    }
    const QList<ListaCorrecciones::Fila> filas =
        ListaCorrecciones::leer(dtpFechaInicial->date(), dtpFechaFinal->date());
    // An empty period leaves the header alone in the grid.
    if (filas.isEmpty())
        return;
    // Rows of any other kind take the colour of the system's menus.
    const QColor otros = QApplication::palette().color(QPalette::Window);
    for (const ListaCorrecciones::Fila& f : filas) {
        // The cells must come in the order of columnas, since they are placed by position.
        MSFlexGrid1->AddItem(f.celdas.join(QLatin1Char('\t')));
        MSFlexGrid1->PintarFila(-1, ListaCorrecciones::colorDe(f.estado, otros));
    }
    MSFlexGrid1->FormatoTabla();
}

QList<QStringList> FrmCorrecciones::filasMostradas() const
{
    QList<QStringList> filas;
    // The column count comes from the same list that Buscar used to build the grid, so each row
    // yields one cell per defined column.
    const int columnas = static_cast<int>(ListaCorrecciones::columnas().size());
    // Starts at 1 to leave the header out; a grid with only its header gives an empty list.
    for (int r = 1; r < MSFlexGrid1->rows(); ++r) {
        QStringList celdas;
        for (int c = 0; c < columnas; ++c)
            celdas << MSFlexGrid1->TextMatrix(r, c);
        filas << celdas;
    }
    return filas;
}

void FrmCorrecciones::Imprimir()
{
    imprimir impresion;
    // The printer is chosen before the shared print object is used, so that the font and lines
    // below go to it.
    impresion.SeleccionarImpresora(impresion.BuscarImpresora(QStringLiteral("Factura")));
    ObjetoImpresora& objeto = ObjetoImpresora::global();
    objeto.setFuente(QStringLiteral("Courier 17 CPI"), 9, false);
    for (const QString& l : ListaCorrecciones::lineasImpresion(dtpFechaInicial->date(), filasMostradas()))
        objeto.linea(l);
    // Comes after the last line, since it closes the document they belong to.
    objeto.finDocumento();
}

void FrmCorrecciones::Degradado(QWidget& forma)
{
    QPixmap lienzo(forma.size());
    QPainter p(&lienzo);
    // The height is split into 181 bands, one for each grey from 180 down to 0. A form 567 pixels
    // high gets bands of about 3.13.
    const double alto = forma.height() / 181.0;
    // Each band is one pixel taller than its share and the next is painted over the excess, so
    // fractional heights leave no gaps between them.
    for (int i = 0; i <= 180; ++i)
        p.fillRect(QRectF(0, i * alto, forma.width(), alto + 1), QColor(180 - i, 180 - i, 180 - i));
    // Painting must be finished before the pixmap is used as a brush.
    p.end();
    QPalette paleta = forma.palette();
    // The pixmap has the form's size at the time of the call; if the form grows later, the brush
    // repeats it instead of stretching it.
    paleta.setBrush(QPalette::Window, lienzo);
    forma.setAutoFillBackground(true);
    forma.setPalette(paleta);
}
