/*
 * Lets the user find a party through either search box, or type one, and confirm it for an
 * invoice. Both boxes send the chosen row to elegir, which has m_modelo load the party; its values
 * then go back into the boxes and the branch grid is rebuilt. The model holds the selection and
 * decides whether a save or an acceptance succeeds, and the window reacts to its answer. Showing
 * the dialog resets the model but not the boxes, so text put there beforehand survives.
 */
#include "screens/parties/DialogClienteFactura.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace ControlesTercero;

namespace
{

// A colour sample for the key. It is 360 twips wide, and its caption starts 420 to the right of
// it, which leaves a gap of 60.
QLabel* muestra(QWidget* padre, const QString& color, int x, int y)
{
    auto* l = new QLabel(padre);
    l->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(color));
    colocar(l, x, y, 360, 360);
    return l;
}

QPushButton* boton(QWidget* padre, const QString& nombre, const QString& texto, int x, int y, int ancho)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    b->setAutoDefault(false); // Enter in a box must not press a button
    colocar(b, x, y, ancho, 660);
    return b;
}

} // namespace

DialogClienteFactura::DialogClienteFactura(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    prepararDialogo(*this, QStringLiteral("DialogClienteFactura"),
                    QStringLiteral("Seleccion y Registro de Terceros"), 9600, 9300);
    // The lines under the search boxes, each below the one over it: the boxes are a finger tall, and
    // a caption, the colour key or the branches' frame laid higher would cover their bottom edge.
    constexpr int kCajas = 660 + kAltoCaja + 300;
    // Worked out, kCajas is 1680 and kLeyenda 2400. The branches' frame then runs from 2760 to
    // 5660, just above the new branch frame at 5700, which ends at 8160, before the buttons at
    // 8280. A taller box or frame has to fit in those gaps.
    constexpr int kLeyenda = kCajas + kAltoCaja;

    // Placed from the bottom up, so that the search boxes lie above what their lists drop over.
    OKButton = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    colocar(OKButton, 6000, 8280, 1575, 855);
    CancelButton = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    colocar(CancelButton, 7800, 8280, 1575, 855);
    etiqueta(this, QStringLiteral("Los campos marcado  con * son obligatorios"), 120, 8400, 5600);

    ControlPanelXP = new QGroupBox(QStringLiteral("Nueva Sucursal o Agencia"), this);
    ControlPanelXP->setObjectName(QStringLiteral("ControlPanelXP"));
    colocar(ControlPanelXP, 120, 5700, 9360, 2460);
    etiqueta(ControlPanelXP, QStringLiteral("*Nombre"), 120, 300, 3000);
    TextNombreSucursal = caja(ControlPanelXP, QStringLiteral("TextNombreSucursal"), 120, 600, 3000);
    etiqueta(ControlPanelXP, QStringLiteral("*Direccion"), 3240, 300, 3000);
    TextDirSucursal = caja(ControlPanelXP, QStringLiteral("TextDirSucursal"), 3240, 600, 3000);
    etiqueta(ControlPanelXP, QStringLiteral("Telefono"), 6360, 300, 2800);
    TextTelSucursal = caja(ControlPanelXP, QStringLiteral("TextTelSucursal"), 6360, 600, 2800);
    BtnGrabarSucursal = boton(ControlPanelXP, QStringLiteral("BtnGrabarSucursal"), QStringLiteral("Grabar"),
                              6360, 1500, 2800);
    etiqueta(ControlPanelXP, QStringLiteral("*Ubicacion"), 120, 1200, 6000);
    TextUbicacion = new TextSearch(ControlPanelXP);
    TextUbicacion->setObjectName(QStringLiteral("TextUbicacion"));
    TextUbicacion->setCaption(QStringLiteral("Municipio"));
    colocar(TextUbicacion, 120, 1500, 6000, kAltoCaja);
    // Stays hidden until BtnAdSucursal asks for a new branch, and is hidden again once that branch
    // is saved.
    ControlPanelXP->hide();

    Frame = new QGroupBox(QStringLiteral("Sucursales y Agencias"), this);
    Frame->setObjectName(QStringLiteral("Frame"));
    colocar(Frame, 120, kLeyenda + 360, 9360, 2900);
    ListaSucursales = new FlexGrid(Frame);
    ListaSucursales->setObjectName(QStringLiteral("ListaSucursales"));
    colocar(ListaSucursales, 120, 300, 9120, 1800);
    BtnAdSucursal =
        boton(Frame, QStringLiteral("BtnAdSucursal"), QStringLiteral("Agregar Sucursal"), 120, 2160, 3000);
    Frame->hide();

    muestra(this, QStringLiteral("#FF8080"), 120, kLeyenda);
    etiqueta(this, QStringLiteral("Cliente"), 540, kLeyenda, 1200);
    muestra(this, QStringLiteral("#FFFFFF"), 1800, kLeyenda);
    etiqueta(this, QStringLiteral("Otros"), 2220, kLeyenda, 1200);

    etiqueta(this, QStringLiteral("Ciudad"), 120, kCajas - 300, 2800);
    TextCiudad = caja(this, QStringLiteral("TextCiudad"), 120, kCajas, 2800);
    etiqueta(this, QStringLiteral("Telefono"), 3040, kCajas - 300, 2600);
    TextTelefono = caja(this, QStringLiteral("TextTelefono"), 3040, kCajas, 2600);
    etiqueta(this, QStringLiteral("Direccion"), 5760, kCajas - 300, 3720);
    TextDireccion = caja(this, QStringLiteral("TextDireccion"), 5760, kCajas, 3720);

    etiqueta(this, QStringLiteral("* Nombre"), 3040, 360, 6440);
    TextNombre = new TextSearch(this);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextNombre->setCaption(QStringLiteral("Nombre"));
    colocar(TextNombre, 3040, 660, 6440, kAltoCaja);
    etiqueta(this, QStringLiteral("* Documento"), 120, 360, 2800);
    TextDocumento = new TextSearch(this);
    TextDocumento->setObjectName(QStringLiteral("TextDocumento"));
    TextDocumento->setCaption(QStringLiteral("Numero Documento"));
    colocar(TextDocumento, 120, 660, 2800, kAltoCaja);

    // The two lists share one column layout and differ in the column matched: 1 holds the document
    // and 2 the name.
    busquedaTerceros(TextDocumento, DAO_Terceros::ListaDomunentoSql(false, 5), 1);
    busquedaTerceros(TextNombre, DAO_Terceros::ListaNombreSql(false, 5), 2);
    // A database error here is reported and the dialog still opens, only without municipalities to
    // choose from.
    try {
        Recordset municipios = DAO_Terceros().ListaPSyAGRs();
        TextUbicacion->CargarRecordSet(municipios);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("Form_Load"), QStringLiteral("DialogClienteFactura"));
    }
    TextUbicacion->setColumnaFiltro(1);
    // The key in column 0 is hidden from the user but still arrives in the selected row, where the
    // handler below reads it.
    TextUbicacion->setColWidth(0, 0);
    TextUbicacion->setColWidth(1, 6000);

    connect(TextDocumento, &TextSearch::SelectOption, this, [this](const QStringList& v) { elegir(v); });
    connect(TextNombre, &TextSearch::SelectOption, this, [this](const QStringList& v) { elegir(v); });
    connect(TextUbicacion, &TextSearch::SelectOption, this, [this](const QStringList& v) {
        // The key goes to the model at this moment because the box keeps only the name, from which
        // the key could not be read back.
        m_modelo.elegirMunicipio(v.value(0), v.value(1));
        TextUbicacion->setText(v.value(1));
    });
    connect(ListaSucursales, &FlexGrid::Click, this, [this] {
        const int fila = ListaSucursales->Row();
        // Row 0 holds the titles, so only rows from 1 on name a branch. Its id comes from column
        // 0, which has no width.
        if (fila >= 1 && fila < ListaSucursales->Rows())
            m_modelo.elegirSucursal(ListaSucursales->TextMatrix(fila, 0));
    });
    connect(BtnAdSucursal, &QPushButton::clicked, this, &DialogClienteFactura::BtnAdSucursal_Click);
    connect(BtnGrabarSucursal, &QPushButton::clicked, this, &DialogClienteFactura::BtnGrabarSucursal_Click);
    connect(OKButton, &BtnGeneral::Click, this, &DialogClienteFactura::OKButton_Click);
    // reject is virtual, so this connection reaches the override below and the model is cancelled
    // too.
    connect(CancelButton, &BtnGeneral::Click, this, &QDialog::reject);
}

void DialogClienteFactura::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. Resetting then would drop the party already chosen.
    if (e->spontaneous())
        return;
    m_modelo.reiniciar();
    modTabla::LimpiarGrid(*ListaSucursales);
}

// Only the boxes are filled and no party is chosen in the model. OKButton_Click reads the boxes,
// so this text reaches aceptar like typed text.
void DialogClienteFactura::prellenar(const QString& nombre, const QString& telefono, const QString& direccion)
{
    TextNombre->setText(nombre.trimmed());
    TextTelefono->setText(telefono.trimmed());
    TextDireccion->setText(direccion.trimmed());
}

void DialogClienteFactura::elegir(const QStringList& valores)
{
    ClienteFacturaModelo::Cajas c;
    // A row without a first value gives id 0. When the model returns false the boxes keep their
    // text, but the focus moves to the telephone either way.
    if (m_modelo.elegir(valores.value(0).toInt(), &c))
        mostrarTercero(c);
    TextTelefono->setFocus();
}

// Overwrites all five boxes, including anything typed before the party was chosen.
void DialogClienteFactura::mostrarTercero(const ClienteFacturaModelo::Cajas& c)
{
    TextDocumento->setText(c.documento);
    TextNombre->setText(c.nombre);
    TextTelefono->setText(c.telefono);
    TextDireccion->setText(c.direccion);
    TextCiudad->setText(c.ciudad);
    mostrarSucursales();
}

void DialogClienteFactura::mostrarSucursales()
{
    // The grid is cut back to its title row first, so that branches of the party shown before do
    // not stay in the list.
    ListaSucursales->Clear();
    ListaSucursales->setCols(4);
    ListaSucursales->setRows(1);
    const char* titulos[] = {"", "Agencia", "Ciudad", "Departamento"};
    for (int c = 0; c < 4; ++c)
        ListaSucursales->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    // What makes the frame visible is conSucursales, not the number of rows added below.
    if (m_modelo.conSucursales()) {
        Frame->show();
        BtnAdSucursal->show();
    }
    // The fields are joined in the order of the titles. The id must stay first, because the click
    // handler takes the branch from column 0.
    for (const DatosSucursal& s : m_modelo.sucursales())
        ListaSucursales->AddItem(
            QStringList{s.idSyA, s.nombre, s.NombreMunicipio, s.NombreDpto}.join(QLatin1Char('\t')));
    if (ListaSucursales->Rows() > 1)
        modTabla::FormatoGrid(*ListaSucursales, 8);
    // The widths add up to 9000 twips, which fits in the 9120 given to the grid.
    const int anchos[] = {0, 3500, 2800, 2700};
    for (int c = 0; c < 4; ++c)
        ListaSucursales->setColWidth(c, anchos[c]);
}

void DialogClienteFactura::BtnAdSucursal_Click()
{
    // The boxes are emptied on opening and not on a failed save, so a refused branch can be
    // corrected without typing it again.
    TextNombreSucursal->clear();
    TextDirSucursal->clear();
    TextUbicacion->setText(QString());
    TextTelSucursal->clear();
    ControlPanelXP->show();
    TextNombreSucursal->setFocus();
}

void DialogClienteFactura::BtnGrabarSucursal_Click()
{
    if (!m_modelo.grabarSucursal(TextNombreSucursal->text(), TextDirSucursal->text(), TextTelSucursal->text(),
                                 TextUbicacion->Text()))
        return;
    ClienteFacturaModelo::Cajas c;
    // Choosing the same party again loads its branches anew, so that the grid can list the one
    // just saved.
    m_modelo.elegir(m_modelo.tercero().idTercero, &c);
    mostrarTercero(c);
    ControlPanelXP->hide();
}

void DialogClienteFactura::OKButton_Click()
{
    // The values follow the member order of Cajas: document, name, city, telephone, address. All
    // are strings, so the compiler would not notice two of them swapped.
    ClienteFacturaModelo::Cajas c{TextDocumento->Text(), TextNombre->Text(), TextCiudad->text(),
                                  TextTelefono->text(), TextDireccion->text()};
    ClienteFacturaModelo::Foco foco = ClienteFacturaModelo::Foco::Ninguno;
    // On refusal the dialog stays open and foco tells which box needs attention; Ninguno leaves
    // the focus where it is.
    if (m_modelo.aceptar(c, &foco)) {
        accept();
        return;
    }
    if (foco == ClienteFacturaModelo::Foco::Documento)
        TextDocumento->setFocus();
    else if (foco == ClienteFacturaModelo::Foco::Nombre)
        TextNombre->setFocus();
}

// "Cerrar", the close box and Escape all leave without a party.
void DialogClienteFactura::reject()
{
    // The model is cancelled before the dialog closes, because the opener reads the results as
    // soon as it has closed.
    m_modelo.cancelar();
    QDialog::reject();
}
