/*
 * Edits one customer in a dialog: each show made by the program runs Form_Load, which clears the
 * boxes, refills the name search and has m_modelo load the customer of idCliente. Saving passes
 * the boxes to the model as one Cajas, and deleting passes nothing, so both act on the customer
 * the model loaded last. The dialog closes as accepted when either succeeds. A refused save leaves
 * it open, with the focus on the box the model names.
 */
#include "screens/parties/dlgRegistroCliente.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QLineEdit>
#include <QShowEvent>

using namespace ControlesTercero;

namespace
{
// Returns the same pointer with its own type, so a control can be created, named and stored in its
// typed member in one statement.
template <typename T> T* nombrado(T* control, const char* nombre)
{
    control->setObjectName(QString::fromLatin1(nombre));
    return control;
}
} // namespace

dlgRegistroCliente::dlgRegistroCliente(QWidget* parent) : QDialog(parent)
{
    prepararDialogo(*this, QStringLiteral("dlgRegistroCliente"), QStringLiteral("Registro Cliente"), 7500,
                    7300);

    // Placed from the bottom up, so that the search boxes lie above the boxes their lists drop over.
    cmdEliminar = nombrado(new BtnGeneral(BtnGeneral::Eliminar, QString(), this), "cmdEliminar");
    colocar(cmdEliminar, 240, 6180, 1575, 855);
    cmdGrabar = nombrado(new BtnGeneral(BtnGeneral::Guardar, QString(), this), "cmdGrabar");
    colocar(cmdGrabar, 3960, 6180, 1575, 855);
    cmdSalir = nombrado(new BtnGeneral(BtnGeneral::Cerrar, QString(), this), "cmdSalir");
    colocar(cmdSalir, 5685, 6180, 1575, 855);

    etiqueta(this, QStringLiteral("Cupo creditos"), 240, 5040, 3400);
    txtCupo = nombrado(new TextValidador(this), "txtCupo");
    txtCupo->setTipo(TextValidador::Libre);
    txtCupo->setCaption(QStringLiteral("Valor del cupo"));
    txtCupo->declararClase(NumeroTexto::ClaseNumero::Dinero);
    colocar(txtCupo, 240, 5340, 3400, kAltoCaja);
    etiqueta(this, QStringLiteral("Mail"), 240, 4080, 7000);
    TextMail = caja(this, QStringLiteral("TextMail"), 240, 4380, 7020);
    etiqueta(this, QStringLiteral("Telefono1"), 240, 3120, 3400);
    TextTelefono1 = caja(this, QStringLiteral("TextTelefono1"), 240, 3420, 3400);
    etiqueta(this, QStringLiteral("Telefono2"), 3860, 3120, 3400);
    TextTelefono2 = caja(this, QStringLiteral("TextTelefono2"), 3860, 3420, 3400);
    etiqueta(this, QStringLiteral("Direccion"), 240, 2160, 7000);
    TextDireccion = caja(this, QStringLiteral("TextDireccion"), 240, 2460, 7020);
    etiqueta(this, QStringLiteral("Documento"), 240, 1200, 7000);
    TextDocumento = nombrado(new TextSearch(this), "TextDocumento");
    colocar(TextDocumento, 240, 1500, 7020, kAltoCaja);
    etiqueta(this, QStringLiteral("Nombre"), 240, 240, 7000);
    TextNombre = nombrado(new TextSearch(this), "TextNombre");
    colocar(TextNombre, 240, 540, 7020, kAltoCaja);
    // The calls form a chain, each starting at the control where the one before ended. Qt needs
    // them in this sequence: linking a later pair first would let an earlier call break it up.
    setTabOrder(TextNombre, TextDocumento);
    setTabOrder(TextDocumento, TextDireccion);
    setTabOrder(TextDireccion, TextTelefono1);
    setTabOrder(TextTelefono1, TextTelefono2);
    setTabOrder(TextTelefono2, TextMail);
    setTabOrder(TextMail, txtCupo);

    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgRegistroCliente::cmdGrabar_Click);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgRegistroCliente::cmdEliminar_Click);
    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgRegistroCliente::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Reloading on a show that comes from the window system, as when a minimized window is
    // restored, would wipe what the user has typed.
    if (!e->spontaneous())
        Form_Load();
}

void dlgRegistroCliente::Form_Load()
{
    // Cleared before anything is loaded, so that a new customer does not start with the data of
    // the one shown before.
    for (QLineEdit* c : {TextDireccion, TextTelefono1, TextTelefono2, TextMail})
        c->clear();
    TextNombre->setText(QString());
    TextDocumento->setText(QString());

    // The name box offers every party as a reminder of who is already registered; choosing one does
    // nothing here.
    try {
        // Read again on each load, so parties registered since the last show are offered too. A
        // database error is reported and the customer is still loaded below.
        Recordset todos = DAO_Terceros().listaNombres();
        TextNombre->CargarRecordSet(todos);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("Form_Load"), objectName());
    }
    // Column 1 takes no width in the list and yet is the one set as filter column, so the list can
    // be narrowed by a text the user does not see. These settings come after the load and are
    // applied even if it failed.
    TextNombre->setColWidth(1, 0);
    TextNombre->setColumnaFiltro(1);
    TextNombre->setNumeroResultados(5);

    const RegistroClienteModelo::Cajas c = m_modelo.cargar(idCliente);
    // An empty name in the model's party is taken as no customer loaded; the boxes cleared above
    // then stay blank and the credit limit is emptied as well.
    if (!m_modelo.tercero().nombre.isEmpty()) {
        TextNombre->setText(c.nombre);
        TextDocumento->setText(c.documento);
        TextTelefono1->setText(c.telefono1);
        TextTelefono2->setText(c.telefono2);
        TextDireccion->setText(c.direccion);
        TextMail->setText(c.mail);
        txtCupo->setText(c.cupo);
    } else {
        txtCupo->setText(QString());
    }
    // The rule takes no customer, so it is the same for new and existing ones. It is asked at each
    // load, because its answer may differ from one show to the next.
    txtCupo->setEnabled(RegistroClienteModelo::cupoHabilitado());
    // A new customer has nothing to delete.
    cmdEliminar->setVisible(!m_modelo.esNuevo());
}

void dlgRegistroCliente::cmdGrabar_Click()
{
    RegistroClienteModelo::Cajas c;
    c.nombre = TextNombre->Text();
    c.documento = TextDocumento->Text();
    c.direccion = TextDireccion->text();
    c.telefono1 = TextTelefono1->text();
    c.telefono2 = TextTelefono2->text();
    c.mail = TextMail->text();
    // The limit goes to the model as typed; judging the text is left to guardar, which can send
    // the focus back here through Foco::Cupo.
    c.cupo = txtCupo->Text();
    // Starts as no box, so a refusal that names none leaves the focus where it was.
    RegistroClienteModelo::Foco foco = RegistroClienteModelo::Foco::Ninguno;
    if (m_modelo.guardar(c, &foco)) {
        accept();
        return;
    }
    if (foco == RegistroClienteModelo::Foco::Nombre)
        TextNombre->setFocus();
    else if (foco == RegistroClienteModelo::Foco::Documento)
        TextDocumento->setFocus();
    else if (foco == RegistroClienteModelo::Foco::Cupo)
        txtCupo->setFocus();
}

// Deletes the customer the model holds, whatever the boxes now say. Success closes the dialog with
// the same result code as a save, so that code alone does not tell the opener which of the two
// happened; otherwise the dialog stays open unchanged.
void dlgRegistroCliente::cmdEliminar_Click()
{
    if (m_modelo.eliminar())
        accept();
}
