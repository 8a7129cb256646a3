/*
 * Creates, styles and places the controls that the party dialogs share, taking positions in twips
 * and leaving the conversion to Twips. The label and box makers finish through colocar, and the
 * tax frame is built from the same pieces. The search functions create nothing: they set the
 * query, columns and row colours of a box the caller already has. No state is kept here, and a new
 * control belongs to the parent it is given.
 */
#include "screens/parties/ControlesTercero.h"

#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"

#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void ControlesTercero::prepararDialogo(QDialog& dialogo, const QString& nombre, const QString& caption,
                                       int ancho, int alto)
{
    dialogo.setObjectName(nombre);
    dialogo.setWindowTitle(caption);
    // setWindowFlags hides a widget that is already on screen, so this has to run before the
    // dialog is shown.
    dialogo.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialogo.setFixedSize(Twips::tamano(ancho, alto));
    dialogo.setFont(Fuentes::crear(QStringLiteral("Arial"), 10));
    EstiloTactil::iconoPrincipal(&dialogo);
    EstiloTactil::fondo(&dialogo, Qt::white);
}

// No size is set here, unlike in prepararDialogo, so the caller has to give the window its own.
void ControlesTercero::prepararVentana(QWidget& ventana, const QString& nombre, const QString& caption)
{
    ventana.setObjectName(nombre);
    ventana.setWindowTitle(caption);
    ventana.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint);
    ventana.setFont(Fuentes::crear(QStringLiteral("Arial"), 10));
    EstiloTactil::iconoPrincipal(&ventana);
    EstiloTactil::fondo(&ventana, Qt::white);
}

void ControlesTercero::colocar(QWidget* control, int x, int y, int ancho, int alto)
{
    control->setGeometry(Twips::rect(x, y, ancho, alto));
}

// The height is fixed at 300 twips, so a caption meant to sit right above a box goes 300 twips
// higher than the box.
QLabel* ControlesTercero::etiqueta(QWidget* padre, const QString& texto, int x, int y, int ancho)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), 10, true));
    colocar(l, x, y, ancho, 300);
    return l;
}

QLineEdit* ControlesTercero::caja(QWidget* padre, const QString& nombre, int x, int y, int ancho)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setFont(Fuentes::crear(QStringLiteral("Arial"), 11));
    colocar(c, x, y, ancho, kAltoCaja);
    return c;
}

void ControlesTercero::disponerLista(QWidget& ventana, QWidget* grid, QWidget* nuevo, QWidget* salir,
                                     int margen)
{
    const int alto = ventana.height();
    const int ancho = ventana.width();
    const int separacion = Twips::aPixeles(120);
    // Everything is measured back from the bottom right corner. With 15 twips to the pixel, a
    // window 600 px high and a button of 57 give a gap of 8, buttons at 535 and a grid 519 high
    // that ends at 527, 8 px above them.
    const int arriba = alto - salir->height() - separacion;
    const int izquierda = ancho - salir->width() - Twips::aPixeles(200);
    const int izquierdaNuevo = izquierda - nuevo->width() - Twips::aPixeles(100);
    if (arriba > 0 && izquierdaNuevo > 0) {
        salir->move(izquierda, arriba);
        nuevo->move(izquierdaNuevo, arriba);
    }
    const int lado = Twips::aPixeles(margen);
    const int altoGrid = arriba - 2 * separacion;
    // Tested apart from the buttons: a window too narrow for both buttons can still have its grid
    // fitted.
    if (altoGrid > 0 && ancho - 2 * lado > 0)
        grid->setGeometry(lado, separacion, ancho - 2 * lado, altoGrid);
}

void ControlesTercero::busquedaTerceros(TextSearch* caja, const QString& consulta, int columnaFiltro)
{
    caja->CargarConsulta(consulta);
    caja->setColumnaFiltro(columnaFiltro);
    caja->setColWidth(0, 0);
    caja->setColWidth(1, 1200);
    caja->setColWidth(2, 2200);
    // Hidden columns still count: column 4 has no width, yet its value decides the row's colour
    // below.
    for (int col = 3; col <= 6; ++col)
        caja->setColWidth(col, 0);
    // The customer flag is stored as 1.
    caja->setResaltarIgualQue(4, QStringLiteral("1"), 255);
    caja->setNumeroResultados(7);
}

void ControlesTercero::busquedaCuentaTercero(TextSearch* caja)
{
    caja->CargarConsulta(DAO_Terceros::ListaNombreSql(true, 10));
    caja->setColumnaFiltro(2);
    caja->setColumnaFiltro(1);
    caja->setColWidth(1, 1500);
    caja->setColWidth(2, 3000);
    for (int c : {0, 3, 4, 5, 6, 7})
        caja->setColWidth(c, 0);
    caja->setNumeroResultados(8);
    caja->setResaltarIgualQue(3, QStringLiteral("INTERNO"), ColorVB::RGB(0xFF, 0x80, 0x80));
    caja->setResaltarIgualQue(3, QStringLiteral("EXTERNO"), ColorVB::RGB(0xFF, 0xFF, 0xFF));
    // The customer flag is stored as 1.
    caja->setResaltarIgualQue(4, QStringLiteral("1"), ColorVB::RGB(0xC0, 0xC0, 0xFF));
}

// Both output pointers are written without a check, so neither may be null. The frame owns the
// boxes.
void ControlesTercero::marcoImpuestos(QGroupBox* marco, TextValidador** icaP, TextValidador** rteFteP)
{
    // Builds one row at height y: caption, number box and unit. The two texts start 120 twips
    // lower than the box so that they stand nearer its middle.
    const auto fila = [marco](const QString& etiquetaTexto, const char* nombre, const QString& guia,
                              const QString& unidad, int y) {
        etiqueta(marco, etiquetaTexto, 180, y + 120, 2000);
        auto* caja = new TextValidador(marco);
        caja->setObjectName(QString::fromLatin1(nombre));
        caja->setTipo(TextValidador::Numero);
        caja->declararClase(NumeroTexto::ClaseNumero::Porcentaje); // rates: per cent or per thousand
        caja->setCaption(guia);
        colocar(caja, 2280, y, 1800, 480);
        etiqueta(marco, unidad, 4200, y + 120, 1000);
        return caja;
    };
    // The boxes are a finger's height (720 twips): one row under the other, the frame tall enough
    // for both (kAltoMarcoImpuestos).
    *icaP = fila(QStringLiteral("Valor ICA"), "txtIcaP", QString(), QStringLiteral("x 1000"), 280);
    *rteFteP =
        fila(QStringLiteral("Valor Rte Fuente"), "txtRteFteP", QStringLiteral("%"), QStringLiteral("%"), 1000);
}

QDate ControlesTercero::FechaNegocio()
{
    // Text that is empty or not in ISO year-month-day form parses to an invalid date, and
    // FechaSistemaDia is returned instead.
    const QDate hoy = QDate::fromString(FechaSistema, Qt::ISODate);
    return hoy.isValid() ? hoy : FechaSistemaDia;
}
