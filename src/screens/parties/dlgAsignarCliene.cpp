/*
 * Lets the user find a customer by document or by name, or type one in, and passes the result to
 * AsignarClienteModelo. Both search boxes lead to elegir, which has the model look up the customer
 * and mostrar fill the fields. OK hands the fields back to the model, which decides whether the
 * dialog may close; every other way out goes through reject and cancels the model. The date box
 * always shows some date, so m_fechaElegida records whether it counts as a real birth date. Each
 * opening starts with the model and that flag reset.
 */
#include "screens/parties/dlgAsignarCliene.h"

#include "screens/parties/ControlesTercero.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

using namespace ControlesTercero;

namespace
{

void busqueda(TextSearch* caja, const QString& consulta, int columnaFiltro)
{
    caja->CargarConsulta(consulta);
    caja->setColumnaFiltro(columnaFiltro);
    // A width of 0 hides a column. Columns 1 and 2 stay visible, and they are also the ones the
    // callers filter by: 1 for the document box and 2 for the name box. Hidden column 0 holds the
    // id that elegir reads.
    const int anchos[] = {0, 1200, 2200, 0};
    for (int c = 0; c < 4; ++c)
        caja->setColWidth(c, anchos[c]);
    caja->setNumeroResultados(7);
}

} // namespace

dlgAsignarCliene::dlgAsignarCliene(QWidget* parent) : QDialog(parent)
{
    prepararDialogo(*this, QStringLiteral("dlgAsignarCliene"), QStringLiteral("Asignacion de Cliente"), 7410,
                    5400);

    // Placed from the bottom up, so that the search boxes lie above what their lists drop over.
    OKButton = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    colocar(OKButton, 3940, 4380, 1575, 855);
    CancelButton = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    colocar(CancelButton, 5640, 4380, 1575, 855);
    cmdLimpiarLista = new BtnGeneral(BtnGeneral::Eliminar, QStringLiteral("Limpiar Ventas"), this);
    cmdLimpiarLista->setObjectName(QStringLiteral("cmdLimpiarLista"));
    cmdLimpiarLista->setToolTip(
        QStringLiteral("Elimina el historico de ventas para que reinicie la consulta"));
    colocar(cmdLimpiarLista, 120, 4380, 2200, 855);
    // Hidden until elegir finds a customer, since there are no sales to clear without one.
    cmdLimpiarLista->hide();
    etiqueta(this, QStringLiteral("Los campos marcado  con * son obligatorios"), 120, 3900, 7100);

    etiqueta(this, QStringLiteral("Movil"), 120, 2520, 2300);
    txtMovil = caja(this, QStringLiteral("txtMovil"), 120, 2820, 2300);
    etiqueta(this, QStringLiteral("Fecha de Naciemitno"), 2540, 2520, 2600);
    // The system date is text in ISO form, such as 2024-03-05. If it does not parse, the date is
    // invalid and FechaSistemaDia is used instead.
    const QDate hoy = QDate::fromString(FechaSistema, Qt::ISODate);
    dtpFechaNacimiento =
        crearSelectorFecha(this, QStringLiteral("dtpFechaNacimiento"), hoy.isValid() ? hoy : FechaSistemaDia);
    colocar(dtpFechaNacimiento, 2540, 2820, 2600, kAltoCaja);
    etiqueta(this, QStringLiteral("Email"), 120, 1440, 3500);
    txtEmail = caja(this, QStringLiteral("txtEmail"), 120, 1740, 3500);
    etiqueta(this, QStringLiteral("Teléfono"), 3740, 1440, 3400);
    txtTelefono = caja(this, QStringLiteral("txtTelefono"), 3740, 1740, 3400);

    etiqueta(this, QStringLiteral("* Nombre"), 3140, 360, 4000);
    txtNombre = new TextSearch(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setCaption(QStringLiteral("Nombre"));
    colocar(txtNombre, 3140, 660, 4000, kAltoCaja);
    etiqueta(this, QStringLiteral("* Documento"), 120, 360, 2900);
    txtDocumento = new TextSearch(this);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    txtDocumento->setCaption(QStringLiteral("Numero Documento"));
    colocar(txtDocumento, 120, 660, 2900, kAltoCaja);

    busqueda(txtDocumento, DAO_Terceros::ListaClienteDocumentoSql(), 1);
    busqueda(txtNombre, DAO_Terceros::ListaClienteNombreSql(), 2);

    connect(txtDocumento, &TextSearch::SelectOption, this, [this](const QStringList& v) { elegir(v); });
    connect(txtNombre, &TextSearch::SelectOption, this, [this](const QStringList& v) { elegir(v); });
    // Connected after the box received its first date, so that date does not count as chosen. Only
    // a change sets the flag: confirming the date already shown emits nothing.
    connect(dtpFechaNacimiento, &QDateEdit::dateChanged, this, [this] { m_fechaElegida = true; });
    connect(cmdLimpiarLista, &BtnGeneral::Click, this, [this] {
        // After clearing, the same customer is read again, so the model and the fields hold what
        // is stored now. If it is no longer found, the fields stay as they are.
        m_modelo.limpiarVentas();
        AsignarClienteModelo::Cajas c;
        if (m_modelo.elegir(m_modelo.idTercero, &c))
            mostrar(c);
    });
    connect(OKButton, &BtnGeneral::Click, this, &dlgAsignarCliene::OKButton_Click);
    connect(CancelButton, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgAsignarCliene::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimized window is
    // restored. Resetting then would lose the customer in hand in the middle of the work.
    if (e->spontaneous())
        return;
    m_modelo.reiniciar();
    m_fechaElegida = false;
}

void dlgAsignarCliene::elegir(const QStringList& valores)
{
    AsignarClienteModelo::Cajas c;
    // An empty list or a text that is not a number gives id 0 here, so the model decides what a
    // missing id means. The clear button follows the answer, and the focus goes to the telephone
    // either way.
    const bool conNombre = m_modelo.elegir(valores.value(0).toInt(), &c);
    if (conNombre)
        mostrar(c);
    cmdLimpiarLista->setVisible(conNombre);
    txtTelefono->setFocus();
}

void dlgAsignarCliene::mostrar(const AsignarClienteModelo::Cajas& c)
{
    txtDocumento->setText(c.documento);
    txtNombre->setText(c.nombre);
    txtTelefono->setText(c.telefono);
    txtEmail->setText(c.email);
    txtMovil->setText(c.movil);
    {
        // Without the blocker setDate would emit dateChanged and mark the date as chosen by the
        // user. It ends with the inner block, so later changes by hand are noticed again.
        const QSignalBlocker b(dtpFechaNacimiento);
        if (c.conNacimiento)
            dtpFechaNacimiento->setDate(c.nacimiento);
    }
    // Set from the record in both cases. For a customer without a birth date the box keeps the
    // date it had, and false here says that it does not count.
    m_fechaElegida = c.conNacimiento;
}

void dlgAsignarCliene::OKButton_Click()
{
    // The values are matched by position with the fields of Cajas. Most are strings, so two in the
    // wrong order would still compile; note that the email comes before the telephone, unlike on
    // the screen.
    AsignarClienteModelo::Cajas c{txtDocumento->Text(), txtNombre->Text(), txtEmail->text(),
                                  txtTelefono->text(),  txtMovil->text(),  dtpFechaNacimiento->date(),
                                  m_fechaElegida};
    AsignarClienteModelo::Foco foco = AsignarClienteModelo::Foco::Ninguno;
    // When the model refuses, the dialog stays open with everything typed still in place, and the
    // focus goes to the field the model named, or stays where it was for Ninguno.
    if (m_modelo.aceptar(c, &foco)) {
        accept();
        return;
    }
    if (foco == AsignarClienteModelo::Foco::Documento)
        txtDocumento->setFocus();
    else if (foco == AsignarClienteModelo::Foco::Nombre)
        txtNombre->setFocus();
}

// "Cerrar", the close box and Escape all leave without a person.
void dlgAsignarCliene::reject()
{
    // The model is cancelled before the dialog closes, so the opener already finds no person when
    // it reads the results.
    m_modelo.cancelar();
    QDialog::reject();
}
