/*
 * Registers the customer of a home delivery and keeps the chosen key in m_modelo, where the opener
 * reads it. Each opening loads both search boxes and starts blank; then a pick in either box, the
 * registration dialog or plain typing fills name, telephone and address. A pick also fills the
 * preference grid. Accepting passes the three texts to the model, which either saves them or names
 * the box that needs attention. Database errors while loading the lists or preferences are
 * reported here and leave the dialog usable.
 */
#include "screens/parties/DialogDomicilios.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/AperturaDialogo.h"
#include "screens/parties/ControlesTercero.h"
#include "screens/parties/DialogClienteFactura.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace ControlesTercero;

namespace
{

// Loads one search box and empties it. Both boxes show the same five columns and differ only in
// the query argument and the column they filter on: 1 for the name, 2 for the telephone. Column 0
// holds the key that elegir reads from the chosen row. A failing query throws out of here to
// showEvent.
void busqueda(TextSearch* caja, bool porNombre)
{
    caja->CargarConsulta(DAO_Terceros::ListaClienteTelefono(porNombre));
    caja->setColumnaFiltro(porNombre ? 1 : 2);
    // Zero width hides a column without removing it: the list shows only the name (3000) and the
    // telephone (1000), while the key in column 0 still arrives with the chosen row.
    const int anchos[] = {0, 3000, 1000, 0, 0};
    for (int c = 0; c < 5; ++c)
        caja->setColWidth(c, anchos[c]);
    caja->setNumeroResultados(5);
    caja->setText(QString());
    caja->setEnabled(true);
}

} // namespace

DialogDomicilios::DialogDomicilios(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    prepararDialogo(*this, QStringLiteral("DialogDomicilios"),
                    QStringLiteral("Registro de Clientes con Domicilios"), 9000, 8820);

    // Placed from the bottom up, so that the search boxes lie above what their lists drop over.
    // The caption of the preferences stands under the address box (as tall as a finger), not
    // behind it.
    auto* titulo = etiqueta(this, QStringLiteral("Preferencias"), 120, 3060, 4000);
    titulo->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    fgrPreferencias = new FlexGridReport(this);
    fgrPreferencias->setObjectName(QStringLiteral("fgrPreferencias"));
    fgrPreferencias->setFiltro(false);
    colocar(fgrPreferencias, 120, 3400, 8760, 4280);

    CommandCargarRegistro = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    CommandCargarRegistro->setObjectName(QStringLiteral("CommandCargarRegistro"));
    colocar(CommandCargarRegistro, 7200, 1980, 1575, 855);
    ImageSelectCliente = new QPushButton(QStringLiteral("+"), this);
    ImageSelectCliente->setObjectName(QStringLiteral("ImageSelectCliente"));
    ImageSelectCliente->setToolTip(QStringLiteral("Agregar Cliente"));
    // A push button inside a QDialog is otherwise an automatic default, so Enter in a text box
    // could press it and open the registration.
    ImageSelectCliente->setAutoDefault(false);
    ImageSelectCliente->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    colocar(ImageSelectCliente, 7200, 660, 855, 855);

    etiqueta(this, QStringLiteral("Direccion"), 120, 1980, 6900);
    txtDireccion = caja(this, QStringLiteral("txtDireccion"), 120, 2280, 6900);
    txtDireccion->setPlaceholderText(QStringLiteral("Direccion del cliente"));
    auto* datos = etiqueta(this, QStringLiteral("Datos del Cliente"), 120, 60, 6900);
    datos->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    etiqueta(this, QStringLiteral("Nombre"), 2940, 360, 4060);
    txtNombre = new TextSearch(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setCaption(QStringLiteral("Nombre cliente"));
    colocar(txtNombre, 2940, 660, 4060, kAltoCaja);
    // Wide enough for a mobile number's ten digits beside the magnifier: a narrower box scrolled its
    // first digit out of sight.
    etiqueta(this, QStringLiteral("Telefono"), 120, 360, 2700);
    txtTelefono = new TextSearch(this);
    txtTelefono->setObjectName(QStringLiteral("txtTelefono"));
    txtTelefono->setCaption(QStringLiteral("Telefono cliente"));
    colocar(txtTelefono, 120, 660, 2700, kAltoCaja);

    // Both boxes end in elegir; the flag says which one the row came from, so that the opposite
    // box can be kept quiet while its text is written.
    connect(txtTelefono, &TextSearch::SelectOption, this, [this](const QStringList& v) { elegir(v, true); });
    connect(txtNombre, &TextSearch::SelectOption, this, [this](const QStringList& v) { elegir(v, false); });
    // Only the name decides whether the accept button is visible; changes in the telephone or the
    // address do not go through mostrarBoton.
    connect(txtNombre, &TextSearch::Change, this, [this](QString&) { mostrarBoton(); });
    connect(ImageSelectCliente, &QPushButton::clicked, this, &DialogDomicilios::ImageSelectCliente_Click);
    connect(CommandCargarRegistro, &BtnGeneral::Click, this, &DialogDomicilios::CommandCargarRegistro_Click);
    // A finger's way out that registers nothing.
    colocar(BtnGeneral::cierre(this), 7305, 7800, 1575, 855);
}

QString DialogDomicilios::nombre() const
{
    return txtNombre->Text();
}

QString DialogDomicilios::telefono() const
{
    return txtTelefono->Text();
}

QString DialogDomicilios::direccion() const
{
    return txtDireccion->text();
}

// Resets the dialog on each real opening, so one instance can serve several customers: lists are
// read again, the texts and preferences emptied and the model restarted.
void DialogDomicilios::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored. Returning here keeps what was already typed.
    if (e->spontaneous())
        return;
    // One try covers both lists: if the telephone query fails, the name list is not read either.
    // The rest of the reset still runs after the message.
    try {
        busqueda(txtTelefono, false);
        busqueda(txtNombre, true);
    } catch (const DatabaseError& error) {
        ReglasTercero::errorBase(error, QStringLiteral("Form_Activate"), QStringLiteral("DialogDomicilios"));
    }
    txtDireccion->clear();
    txtDireccion->setEnabled(true);
    m_modelo.reiniciar();
    fgrPreferencias->Limpiar();
    // Shown last, so that whatever the name box's Change handler decided while the box was being
    // emptied does not leave the button hidden at opening.
    CommandCargarRegistro->show();
}

void DialogDomicilios::mostrarBoton()
{
    CommandCargarRegistro->setVisible(DomiciliosModelo::nombreCompleto(txtNombre->Text()));
}

// Fills the three boxes from the customer of the chosen row. The row's first value is the key; an
// empty row gives 0, because value(0) returns an empty string when there is no element. The texts
// come from the model, not from the row, so a pick by name and one by telephone end the same way.
void DialogDomicilios::elegir(const QStringList& valores, bool porTelefono)
{
    TextSearch* otra = porTelefono ? txtNombre : txtTelefono;
    // With zero results the opposite box has nothing to offer while its text is set by code; the
    // limit of 5 comes back once all the texts are in place.
    otra->setNumeroResultados(0);
    const DomiciliosModelo::Cajas c = m_modelo.elegir(valores.value(0).toInt());
    txtNombre->setText(c.nombre);
    txtDireccion->setText(c.direccion);
    txtTelefono->setText(c.telefono);
    otra->setNumeroResultados(5);
    CommandCargarRegistro->show();
    // Must follow the writing of the boxes, because the preferences are looked up by the telephone
    // and name that stand in them.
    cargarPreferencias();
}

// Reads the preferences for the telephone and name in the boxes. On a database error the grid is
// emptied before the message, so the rows of a previous customer do not stay beside the new one.
void DialogDomicilios::cargarPreferencias()
{
    try {
        Recordset rs = m_modelo.preferencias(txtTelefono->Text(), txtNombre->Text());
        if (rs.isOpen())
            fgrPreferencias->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        fgrPreferencias->Limpiar();
        ReglasTercero::errorBase(e, QStringLiteral("CargarPreferencias"), QStringLiteral("DialogDomicilios"));
    }
}

// Opens the full registration with what was already typed and, if it ends with a party, takes over
// its texts and key. The dialog is a local object, so everything needed from it is copied before
// this method returns.
void DialogDomicilios::ImageSelectCliente_Click()
{
    DialogClienteFactura dialogo(this);
    dialogo.prellenar(txtNombre->Text(), txtTelefono->Text(), txtDireccion->text());
    AperturaDialogo::mostrar(dialogo);
    // Closed without a party, the registration hands back nothing: what was typed here stays.
    if (dialogo.Cerrado() != 1)
        return;
    txtNombre->setText(dialogo.NombreCliente());
    txtTelefono->setText(dialogo.Telefono());
    txtDireccion->setText(dialogo.Direccion());
    CommandCargarRegistro->show();
    CommandCargarRegistro->setFocus();
    // The key is stored after the texts, so no handler that runs while the boxes change can see
    // the new key beside the old texts.
    m_modelo.idCliente = dialogo.idTercero();
}

// Lets the model validate and save the three texts. On success the dialog is accepted; otherwise
// it stays open with its texts, and the cursor goes to the box the model named through foco. If
// the model names none, the focus does not move.
void DialogDomicilios::CommandCargarRegistro_Click()
{
    DomiciliosModelo::Foco foco = DomiciliosModelo::Foco::Ninguno;
    if (m_modelo.guardar({txtNombre->Text(), txtTelefono->Text(), txtDireccion->text()}, &foco)) {
        accept(); // hides the dialog; the opener reads the boxes
        return;
    }
    if (foco == DomiciliosModelo::Foco::Telefono)
        txtTelefono->setFocus();
    else if (foco == DomiciliosModelo::Foco::Nombre)
        txtNombre->setFocus();
    else if (foco == DomiciliosModelo::Foco::Direccion)
        txtDireccion->setFocus();
}

// The close box leaves without a customer: the opener changes nothing.
void DialogDomicilios::reject()
{
    // The key is cleared before the base call, so it is already 0 when the opener regains control.
    // QDialog also comes through here for the Escape key and the window's close box, which makes 0
    // the mark of each of these ways out.
    m_modelo.idCliente = 0;
    QDialog::reject();
}
