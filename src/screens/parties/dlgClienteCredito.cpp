/*
 * Lets the user pick the party a credit is charged to and returns it with a payment date and a
 * means of payment. A choice in either search box goes through mostrar, which asks
 * SeleccionCreditoModelo for the party and fills the fields. OK passes the name, date and medium
 * to the model and closes; Cancel, the close box and Escape cancel the model first. Each opening
 * resets the model and puts the date back to the system day.
 */
#include "screens/parties/dlgClienteCredito.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/ControlesTercero.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

using namespace ControlesTercero;

namespace
{

// Only document and name are visible in the result lists, which show at most 4 parties.
void busquedaProveedores(TextSearch* caja, const QString& consulta, int columnaFiltro)
{
    caja->CargarConsulta(consulta);
    // The column to search matches the box: 1 for the document and 2 for the name, the two columns
    // left visible below.
    caja->setColumnaFiltro(columnaFiltro);
    caja->setColWidth(0, 0);
    caja->setColWidth(1, 1200);
    caja->setColWidth(2, 2200);
    // With column 0 these make up the hidden columns, 0 and 3 to 6, out of seven. A query with
    // another column would show it unless this range is widened.
    for (int col = 3; col <= 6; ++col)
        caja->setColWidth(col, 0);
    caja->setNumeroResultados(4);
}

} // namespace

dlgClienteCredito::dlgClienteCredito(QWidget* parent) : QDialog(parent)
{
    prepararDialogo(*this, QStringLiteral("dlgClienteCredito"), QStringLiteral("Selección Doctor o Entidad"),
                    7410, 4680);

    // The group box is only a backdrop. The fields are its siblings, children of the dialog, so
    // their positions count from the dialog's corner. It has to be created before them, because
    // later siblings are drawn on top.
    auto* marco = new QGroupBox(QStringLiteral("Datos del Entidad"), this);
    marco->setObjectName(QStringLiteral("FrameDatoscCliente"));
    colocar(marco, 120, 60, 7170, 3300);

    // Placed from the bottom up, so that the search boxes lie above the boxes their lists drop over.
    OKButton = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    colocar(OKButton, 3940, 3760, 1575, 855);
    CancelButton = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cancelar"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    colocar(CancelButton, 5640, 3760, 1575, 855);
    etiqueta(this, QStringLiteral("Los campos marcado  con * son obligatorios"), 120, 3420, 7100);

    // Not offered to the user; it only gives the result its medium.
    ComboMedioPago = new QComboBox(this);
    ComboMedioPago->setObjectName(QStringLiteral("ComboMedioPago"));
    // The first item added to an empty combo becomes the current one, so the hidden box answers
    // "Efectivo" unless code selects the other. Changing the order of the items changes the medium
    // of the result.
    ComboMedioPago->addItems({QStringLiteral("Efectivo"), QStringLiteral("Cheque")});
    ComboMedioPago->hide();

    lblFechaPago = etiqueta(this, QStringLiteral("Fecha de Pago"), 300, 2280, 2600);
    dtpFechaPago = new QDateEdit(this);
    prepararFecha(dtpFechaPago);
    dtpFechaPago->setObjectName(QStringLiteral("dtpFechaPago"));
    dtpFechaPago->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFechaPago->setCalendarPopup(true);
    colocar(dtpFechaPago, 300, 2580, 2600, kAltoCaja);
    // The setting only decides whether the date can be seen and edited. The hidden box still holds
    // the system day set in showEvent, and OK passes it on in both cases.
    const bool conFecha = FechaPagoCreditoVentas;
    lblFechaPago->setVisible(conFecha);
    dtpFechaPago->setVisible(conFecha);

    etiqueta(this, QStringLiteral("Ciudad"), 300, 1320, 2000);
    Text1 = caja(this, QStringLiteral("Text1"), 300, 1620, 2000);
    etiqueta(this, QStringLiteral("Telefono"), 2420, 1320, 2200);
    TextTelefono = caja(this, QStringLiteral("TextTelefono"), 2420, 1620, 2200);
    etiqueta(this, QStringLiteral("Direccion"), 4740, 1320, 2400);
    TextDireccion = caja(this, QStringLiteral("TextDireccion"), 4740, 1620, 2400);

    etiqueta(this, QStringLiteral("Nombre del cliente"), 3140, 360, 4000);
    TextNombre = new TextSearch(this);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextNombre->setCaption(QStringLiteral("Nombre"));
    colocar(TextNombre, 3140, 660, 4000, kAltoCaja);
    etiqueta(this, QStringLiteral("* Documento"), 300, 360, 2700);
    TextDocumento = new TextSearch(this);
    TextDocumento->setObjectName(QStringLiteral("TextDocumento"));
    TextDocumento->setCaption(QStringLiteral("Numero Documento"));
    colocar(TextDocumento, 300, 660, 2700, kAltoCaja);

    // The controls were created from the bottom up, and Qt's default tab order follows creation,
    // so it would run backwards. This is the order in which the form is read.
    QWidget* orden[] = {TextDocumento, TextNombre, Text1, TextTelefono, TextDireccion, dtpFechaPago};
    // Starts at 1 because each step links a control to the one before it: six controls give five
    // links, from document to name up to address to date. A hidden date box is skipped by Tab.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    busquedaProveedores(TextDocumento, DAO_Terceros::ListaProveedoresDocumentoSql(), 1);
    busquedaProveedores(TextNombre, DAO_Terceros::ListaProveedoresNombreSql(), 2);

    // The flag tells the model which box the choice came from; it is the only difference between
    // the two connections.
    connect(TextDocumento, &TextSearch::SelectOption, this,
            [this](const QStringList& valores) { mostrar(valores, true); });
    connect(TextNombre, &TextSearch::SelectOption, this,
            [this](const QStringList& valores) { mostrar(valores, false); });
    connect(OKButton, &BtnGeneral::Click, this, &dlgClienteCredito::OKButton_Click);
    connect(CancelButton, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgClienteCredito::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window restored by the system also gets a show event; only an opening by the program may
    // reset the choice.
    if (e->spontaneous())
        return;
    m_modelo.reiniciar();
    const QDate hoy = QDate::fromString(FechaSistema, Qt::ISODate);
    // Set on each opening, so a date changed last time does not carry over. FechaSistemaDia stands
    // in when the text is not a valid ISO date.
    dtpFechaPago->setDate(hoy.isValid() ? hoy : FechaSistemaDia);
}

void dlgClienteCredito::mostrar(const QStringList& valores, bool porDocumento)
{
    SeleccionCreditoModelo::Cajas c;
    // The id is the first value of the row; an empty list gives 0. If the model finds no party the
    // fields keep their text, but the focus still moves to the telephone.
    if (m_modelo.elegir(valores.value(0).toInt(), porDocumento, &c)) {
        TextDocumento->setText(c.documento);
        TextNombre->setText(c.nombre);
        TextTelefono->setText(c.telefono);
        TextDireccion->setText(c.direccion);
    }
    TextTelefono->setFocus();
}

void dlgClienteCredito::OKButton_Click()
{
    // The model receives these values before accept ends the dialog, so the result is complete by
    // the time exec returns to the opener.
    m_modelo.aceptar(TextNombre->Text(), dtpFechaPago->date(), ComboMedioPago->currentText());
    accept();
}

// "Cancelar", the close box and Escape all leave without a party.
void dlgClienteCredito::reject()
{
    // Cancelling comes first for the same reason: the opener must not find a party left from an
    // earlier choice in this opening.
    m_modelo.cancelar();
    QDialog::reject();
}
