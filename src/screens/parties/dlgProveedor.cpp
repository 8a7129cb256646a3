/*
 * Edits one supplier in a dialog, moving its data between the boxes and m_modelo as a single
 * Cajas. Each show made by the program runs Form_Load, which reads the party of idCliente;
 * choosing a row in the name search replaces that id and reads again. Accepting hands the boxes to
 * the model without an id, so which party is saved rests on what the model last loaded. The dialog
 * closes only when the model reports success or the user gives up. The opener sets idCliente
 * before showing, since reject puts it back to 0.
 */
#include "screens/parties/dlgProveedor.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QShowEvent>

using namespace ControlesTercero;

namespace
{
// The spelling of both lists matters: mostrarValor compares the stored text with these entries
// exactly, case included.
const QStringList kPersonas{QStringLiteral("Natural"), QStringLiteral("Juridica")};
const QStringList kRegimenes{QStringLiteral("Simplificado"), QStringLiteral("Comun")};

// A list chosen among its entries, as a finger chooses: a touch anywhere on it opens its rows.
QComboBox* lista(QWidget* padre, const char* nombre, const QStringList& entradas, int x, int y)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->addItems(entradas);
    // Has to follow addItems, because adding entries to an empty combo box selects the first one;
    // without this a new supplier would start with a value nobody chose.
    c->setCurrentIndex(-1);
    colocar(c, x, y, 2400, kAltoCaja);
    return c;
}

// The stored value on its list: one of the entries, or the text stored as it is (any text may have
// been stored), offered after them so that saving again keeps it.
void mostrarValor(QComboBox* lista, const QStringList& entradas, const QString& valor)
{
    // Rebuilt from scratch so that an extra entry added for the previous party does not stay on
    // the list.
    lista->clear();
    lista->addItems(entradas);
    // The comparison is case sensitive: with the stored value "COMUN" the entry "Comun" does not
    // match, so "COMUN" is added as a third entry and findText below selects index 2. An empty
    // value adds nothing and leaves no entry selected.
    if (!valor.isEmpty() && !entradas.contains(valor))
        lista->addItem(valor);
    lista->setCurrentIndex(valor.isEmpty() ? -1 : lista->findText(valor));
}
} // namespace

// Builds the controls but reads no party: idCliente is still 0 at this point and the opener sets
// it afterwards, so loading waits for the show.
dlgProveedor::dlgProveedor(QWidget* parent) : QDialog(parent)
{
    prepararDialogo(*this, QStringLiteral("dlgProveedor"), QStringLiteral("Proveedor"), 10800, 7800);

    // Placed from the bottom up, so that the search boxes lie above the boxes their lists drop over.
    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    colocar(cmdAceptar, 7260, 6700, 1575, 855);
    CommandButton = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    CommandButton->setObjectName(QStringLiteral("CommandButton"));
    colocar(CommandButton, 8985, 6700, 1575, 855);

    frmImpuestos = new QGroupBox(QStringLiteral("Impuestos"), this);
    frmImpuestos->setObjectName(QStringLiteral("frmImpuestos"));
    colocar(frmImpuestos, 240, 5160, 6600, kAltoMarcoImpuestos);
    marcoImpuestos(frmImpuestos, &txtIcaP, &txtRteFteP);
    frmImpuestos->hide();

    etiqueta(this, QStringLiteral("Persona"), 240, 4080, 2400);
    cboPersona = lista(this, "cboPersona", kPersonas, 240, 4380);
    etiqueta(this, QStringLiteral("Regimen"), 2840, 4080, 2400);
    cboRegimen = lista(this, "cboRegimen", kRegimenes, 2840, 4380);
    chkGranContribiyente = new QCheckBox(QStringLiteral("Gran Contribuyente"), this);
    chkGranContribiyente->setObjectName(QStringLiteral("chkGranContribiyente"));
    colocar(chkGranContribiyente, 5520, 4380, 2500, kAltoCaja);
    chkAutorretenedor = new QCheckBox(QStringLiteral("Autorretenedor"), this);
    chkAutorretenedor->setObjectName(QStringLiteral("chkAutorretenedor"));
    colocar(chkAutorretenedor, 8100, 4380, 2460, kAltoCaja);

    etiqueta(this, QStringLiteral("Telefono1"), 240, 3120, 2400);
    TextTelefono1 = caja(this, QStringLiteral("TextTelefono1"), 240, 3420, 2400);
    etiqueta(this, QStringLiteral("Telefono2"), 2840, 3120, 2400);
    TextTelefono2 = caja(this, QStringLiteral("TextTelefono2"), 2840, 3420, 2400);
    etiqueta(this, QStringLiteral("Mail"), 5520, 3120, 5040);
    TextMail = caja(this, QStringLiteral("TextMail"), 5520, 3420, 5040);
    etiqueta(this, QStringLiteral("Direccion"), 240, 2160, 5000);
    TextDireccion = caja(this, QStringLiteral("TextDireccion"), 240, 2460, 5000);
    etiqueta(this, QStringLiteral("Ciudad"), 5520, 2160, 5040);
    TextCiudad = caja(this, QStringLiteral("TextCiudad"), 5520, 2460, 5040);
    etiqueta(this, QStringLiteral("Nombre Representante Legal"), 5520, 1200, 5040);
    TextNRepresentante = caja(this, QStringLiteral("TextNRepresentante"), 5520, 1500, 5040);
    etiqueta(this, QStringLiteral("Documento"), 240, 1200, 5000);
    txtsDocumento = new TextSearch(this);
    txtsDocumento->setObjectName(QStringLiteral("txtsDocumento"));
    colocar(txtsDocumento, 240, 1500, 5000, kAltoCaja);
    etiqueta(this, QStringLiteral("Nombre"), 240, 240, 10320);
    txtsNombre = new TextSearch(this);
    txtsNombre->setObjectName(QStringLiteral("txtsNombre"));
    colocar(txtsNombre, 240, 540, 10320, kAltoCaja);

    // The controls are created from the bottom up, and Qt would tab through them in that order.
    // The loop links neighbours instead, from txtsNombre to txtsDocumento at i = 1 up to txtIcaP
    // to txtRteFteP at i = 13.
    QWidget* orden[] = {txtsNombre, txtsDocumento, TextNRepresentante,   TextDireccion,
                        TextCiudad, TextTelefono1, TextTelefono2,        TextMail,
                        cboPersona, cboRegimen,    chkGranContribiyente, chkAutorretenedor,
                        txtIcaP,    txtRteFteP};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    busquedaTerceros(txtsDocumento, DAO_Terceros::ListaDomunentoSql(false, 5), 1);
    busquedaTerceros(txtsNombre, DAO_Terceros::ListaNombreSql(false, 5), 2);

    // Connected after the lists were filled, so building them does not call the slot. From here on
    // a change of text calls it whether it comes from the user or from mostrarValor.
    connect(cboRegimen, &QComboBox::currentTextChanged, this, &dlgProveedor::cboRegimen_Change);
    // Only the name search loads a party; a row chosen in the document search calls no method of
    // this dialog.
    connect(txtsNombre, &TextSearch::SelectOption, this, &dlgProveedor::txtsNombre_SelectOption);
    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgProveedor::cmdAceptar_Click);
    connect(CommandButton, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgProveedor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show that comes from the window system, such as a restore after minimizing, must not
    // reload the party, or unsaved typing would be overwritten.
    if (!e->spontaneous())
        Form_Load();
}

void dlgProveedor::Form_Load()
{
    txtsNombre->setText(QString());
    txtsDocumento->setText(QString());
    for (QLineEdit* c : {TextTelefono1, TextDireccion, TextMail})
        c->clear();
    bool hay = false;
    // An id of 0 stands for a new supplier. The call is made for it too, so the model also learns
    // that no existing party is being edited.
    const ProveedorModelo::Cajas c = m_modelo.cargar(idCliente, &hay);
    if (hay)
        mostrar(c);
    // Called directly because the signal comes only when the text changes; when the regime is the
    // same as before, or no party was found, nothing else would bring the frame in line.
    cboRegimen_Change();
}

void dlgProveedor::mostrar(const ProveedorModelo::Cajas& c)
{
    txtsNombre->setText(c.nombre);
    txtsDocumento->setText(c.documento);
    TextTelefono1->setText(c.telefono1);
    TextTelefono2->setText(c.telefono2);
    TextDireccion->setText(c.direccion);
    TextMail->setText(c.mail);
    // Rebuilding this list emits currentTextChanged on the way, with the empty text and then the
    // first entry, so the tax frame may switch more than once; the last text selected decides how
    // it ends.
    mostrarValor(cboRegimen, kRegimenes, c.regimen);
    mostrarValor(cboPersona, kPersonas, c.persona);
    chkAutorretenedor->setChecked(c.autorretenedor);
    chkGranContribiyente->setChecked(c.granContribuyente);
    TextNRepresentante->setText(c.representante);
    TextCiudad->setText(c.ciudad);
    txtRteFteP->setText(c.rteFteP);
    txtIcaP->setText(c.icaP);
}

void dlgProveedor::txtsNombre_SelectOption(const QStringList& valores)
{
    // The chosen id replaces the one the opener set. An empty row or text that is no number gives
    // 0.
    idCliente = valores.value(0).toInt();
    bool hay = false;
    const ProveedorModelo::Cajas c = m_modelo.cargar(idCliente, &hay);
    if (!hay)
        return;
    mostrar(c);
    // The party is complete once shown, so the next key press can accept it.
    cmdAceptar->setFocus();
}

void dlgProveedor::cboRegimen_Change()
{
    // The model decides from the text, not from the index, so a stored regime that was added to
    // the list as an extra entry is judged as well.
    frmImpuestos->setVisible(ProveedorModelo::muestraImpuestos(cboRegimen->currentText()));
}

void dlgProveedor::cmdAceptar_Click()
{
    ProveedorModelo::Cajas c;
    c.nombre = txtsNombre->Text();
    c.documento = txtsDocumento->Text();
    c.direccion = TextDireccion->text();
    c.telefono1 = TextTelefono1->text();
    c.telefono2 = TextTelefono2->text();
    c.mail = TextMail->text();
    // The text is saved rather than the index, which keeps an extra entry as it was stored; with
    // no entry selected it is empty.
    c.regimen = cboRegimen->currentText();
    c.persona = cboPersona->currentText();
    c.autorretenedor = chkAutorretenedor->isChecked();
    c.granContribuyente = chkGranContribiyente->isChecked();
    c.representante = TextNRepresentante->text();
    c.ciudad = TextCiudad->text();
    c.icaP = txtIcaP->Text();
    c.rteFteP = txtRteFteP->Text();
    // If the model refuses without naming a box, this value matches none of the tests below and
    // the focus does not move.
    ProveedorModelo::Foco foco = ProveedorModelo::Foco::Ninguno;
    if (m_modelo.guardar(c, &foco)) {
        accept();
        return;
    }
    if (foco == ProveedorModelo::Foco::Nombre)
        txtsNombre->setFocus();
    else if (foco == ProveedorModelo::Foco::Documento)
        txtsDocumento->setFocus();
    else if (foco == ProveedorModelo::Foco::Ica)
        txtIcaP->setFocus();
    else if (foco == ProveedorModelo::Foco::RteFuente)
        txtRteFteP->setFocus();
}

// Closing without saving, by the button or by Escape, leaves no party chosen.
void dlgProveedor::reject()
{
    // Reset before the base class closes the dialog, so the opener reads 0 as soon as it returns.
    // After accept() the id stays, and the next show would load that party again unless the opener
    // changes it.
    idCliente = 0;
    QDialog::reject();
}
