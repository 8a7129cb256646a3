/*
 * Edits the agreed prices of one party in a two-column table and saves them in one call. The
 * constructor loads the party and its lines; a click on a line lays a single shared text box over
 * its value. Valid typing is copied into the cell of the current row, Enter moves the box down,
 * and saving reads the cells, not the box. Both Enter and saving therefore pass through
 * valorAceptado first, which settles what the open box holds.
 */
#include "screens/catalogue/dlgAddListaPrecios.h"

#include "catalogue/DAO_listaPrecios.h"
#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

QLabel* etiqueta(const QString& texto, bool negrita, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(negrita);
    f.setPointSizeF(10);
    l->setFont(f);
    return l;
}

} // namespace

dlgAddListaPrecios::dlgAddListaPrecios(int idTercero, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgAddListaPrecios"));
    setWindowTitle(QStringLiteral("Registro nuevo Convenio"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    ldlDocumento = etiqueta(QString(), true, this);
    ldlDocumento->setObjectName(QStringLiteral("ldlDocumento"));
    lblDoctor = etiqueta(QString(), true, this);
    lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    auto* marco = new QGroupBox(QStringLiteral("Convenios"), this);
    msgListaPrecios = new QTableWidget(0, 2, marco);
    msgListaPrecios->setObjectName(QStringLiteral("msgListaPrecios"));
    msgListaPrecios->setHorizontalHeaderLabels({QStringLiteral("Producto"), QStringLiteral("Valor")});
    msgListaPrecios->verticalHeader()->setVisible(false);
    msgListaPrecios->verticalHeader()->setDefaultSectionSize(34);
    // The table's own editing is off; values change only through txtValor, so that each one passes
    // the price rule.
    msgListaPrecios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgListaPrecios->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgListaPrecios->setFont(QFont(QStringLiteral("Arial"), 9));
    msgListaPrecios->setColumnWidth(0, 300);
    msgListaPrecios->setColumnWidth(1, 100);
    // A child of the viewport, because visualItemRect gives viewport coordinates and editarFila
    // uses them unchanged.
    txtValor = new QLineEdit(msgListaPrecios->viewport());
    txtValor->setObjectName(QStringLiteral("txtValor"));
    txtValor->hide();
    auto* capaMarco = new QVBoxLayout(marco);
    capaMarco->addWidget(msgListaPrecios);

    cmdGuardar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto* datos = new QGridLayout;
    datos->addWidget(etiqueta(QStringLiteral("* Documento"), false, this), 0, 0);
    datos->addWidget(ldlDocumento, 0, 1);
    datos->addWidget(etiqueta(QStringLiteral("Nombre"), false, this), 1, 0);
    datos->addWidget(lblDoctor, 1, 1);
    datos->setColumnStretch(1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGuardar);
    botones->addWidget(cmdCerrar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(datos);
    capa->addWidget(marco, 1);
    capa->addLayout(botones);
    setFixedSize(480, 560);

    connect(msgListaPrecios, &QTableWidget::cellClicked, this, [this](int fila, int) { editarFila(fila); });
    // textEdited fires for the user's typing but not for setText, so filling the box in editarFila
    // does not write back to the cell.
    connect(txtValor, &QLineEdit::textEdited, this, &dlgAddListaPrecios::escribirValor);
    connect(txtValor, &QLineEdit::returnPressed, this, &dlgAddListaPrecios::siguienteFila);
    connect(cmdGuardar, &BtnGeneral::Click, this, &dlgAddListaPrecios::guardar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);

    m_tercero = DAO_Terceros().getTercero(idTercero);
    // The id asked for is kept in the record whatever the lookup returned.
    m_tercero.idTercero = idTercero;
    // A party without a name counts as not found: the labels and the table stay empty.
    if (!m_tercero.nombre.isEmpty()) {
        ldlDocumento->setText(m_tercero.IdDocumento);
        lblDoctor->setText(m_tercero.nombre);
        CargarLista();
    }
}

// The lines are looked up by the party's document, not its id. Each row gets an item in both
// columns, even without a price, and editarFila and guardar depend on that when they use the items
// without a check.
void dlgAddListaPrecios::CargarLista()
{
    msgListaPrecios->setRowCount(0);
    Recordset rs = DAO_listaPrecios().getPreciosDocumento(m_tercero.IdDocumento);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int fila = msgListaPrecios->rowCount();
        msgListaPrecios->insertRow(fila);
        msgListaPrecios->setItem(fila, 0, new QTableWidgetItem(rs.texto(QStringLiteral("Producto"))));
        const QVariant valor = rs.Fields(QStringLiteral("Valor"));
        msgListaPrecios->setItem(
            fila, 1,
            new QTableWidgetItem(valor.isNull() ? QString() : NumeroTexto::escribirSimple(valor.toDouble())));
    }
    // The box may still lie over a row that was just removed.
    txtValor->hide();
}

void dlgAddListaPrecios::editarFila(int fila)
{
    if (fila < 0 || fila >= msgListaPrecios->rowCount())
        return;
    // Making the cell current comes first: it may scroll the table, which would change the
    // rectangle read next, and escribirValor writes to the current row.
    msgListaPrecios->setCurrentCell(fila, 1);
    txtValor->setGeometry(msgListaPrecios->visualItemRect(msgListaPrecios->item(fila, 1)));
    txtValor->setText(msgListaPrecios->item(fila, 1)->text());
    // With the old value selected, the first key typed replaces it.
    txtValor->selectAll();
    txtValor->show();
    txtValor->setFocus();
}

// While typing, the cell follows the box whenever the box holds a price ("0," on the way to "0,5"
// is one); what the rule refuses is told on Enter or on saving, and the cell keeps its last price.
void dlgAddListaPrecios::escribirValor()
{
    const int fila = msgListaPrecios->currentRow();
    const NumeroTexto::ValorTecleado leido = NumerosCatalogo::precioCelda(txtValor->text());
    // Only the cell gets the number in its normal form; the box keeps the raw text, so the cursor
    // and a half-typed decimal are not disturbed.
    if (fila >= 0 && msgListaPrecios->item(fila, 1) && leido.valido)
        msgListaPrecios->item(fila, 1)->setText(NumeroTexto::escribirSimple(leido.valor));
}

bool dlgAddListaPrecios::valorAceptado()
{
    // With the box closed there is nothing pending, and the cells already hold the values.
    if (!txtValor->isVisible())
        return true;
    const NumeroTexto::ValorTecleado leido = NumerosCatalogo::precioCelda(txtValor->text());
    if (leido.valido) {
        // Written once more because text put into the box by code raises no textEdited and would
        // not have reached the cell.
        escribirValor();
        return true;
    }
    ModuleMsg::MensajeAdvertencia(leido.mensaje, NombreEstablecimiento);
    txtValor->setFocus();
    txtValor->selectAll();
    return false;
}

void dlgAddListaPrecios::siguienteFila()
{
    if (!valorAceptado())
        return;
    // With 3 lines, Enter on row 0 opens row 1; on row 2 the test 3 < 3 fails and the box is
    // hidden.
    const int fila = msgListaPrecios->currentRow();
    if (fila + 1 < msgListaPrecios->rowCount())
        editarFila(fila + 1);
    else
        txtValor->hide();
}

void dlgAddListaPrecios::guardar()
{
    // Has to precede the collection below, so that a value still in the open box is in its cell,
    // or the save stops with the rule's message.
    if (!valorAceptado())
        return;
    QList<QPair<QString, double>> precios;
    // Each price is sent with the product's name as shown in column 0; the table keeps no product
    // code.
    for (int f = 0; f < msgListaPrecios->rowCount(); ++f)
        precios.append(
            {msgListaPrecios->item(f, 0)->text(), NumeroTexto::leer(msgListaPrecios->item(f, 1)->text())});
    // After a DatabaseError the dialog stays open with the typed values, so the user can try
    // again. Other exceptions are not caught here.
    try {
        DAO_listaPrecios().guardarConvenio(m_tercero, precios);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(QStringLiteral("No se pudo guardar el convenio: ") + e.text(),
                                 NombreEstablecimiento, IconoMensaje::Critico);
        return;
    }
    ModuleMsg::MensajeExito(QStringLiteral("Registro correcto"), NombreEstablecimiento);
    accept();
}
