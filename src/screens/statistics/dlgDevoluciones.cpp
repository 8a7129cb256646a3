#include "screens/statistics/dlgDevoluciones.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(Fuentes::crear(QStringLiteral("MS Sans Serif"), 12, true));
    return l;
}

TextValidador* numero(const char* nombre, int tipo, const QString& hint, QWidget* padre)
{
    auto* t = new TextValidador(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setTipo(tipo);
    t->setCaption(hint);
    t->setMinimumHeight(44);
    return t;
}

} // namespace

dlgDevoluciones::dlgDevoluciones(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgDevoluciones"));
    setWindowTitle(QStringLiteral("Devoluciones"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint);
    EstiloTactil::fondo(this, Qt::white);

    txtNombreProducto = new TextSearch(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->setCaption(QStringLiteral("Busueda por nombre de producto"));
    txtCantidad = numero("txtCantidad", TextValidador::Numero, QStringLiteral("Cantidad"), this);
    // Pesos grouped as they are given ("54.000"), as the amount proposed for the product shows.
    txtValor = numero("txtValor", TextValidador::Entero, QStringLiteral("Valor"), this);
    txtIdFactura = numero("txtIdFactura", TextValidador::Entero, QStringLiteral("Nùmero Factura"), this);
    txtCantidad->declararClase(NumeroTexto::ClaseNumero::Cantidad);
    txtValor->declararClase(NumeroTexto::ClaseNumero::Dinero);
    txtIdFactura->declararClase(NumeroTexto::ClaseNumero::Clave);
    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto* campos = new QGridLayout;
    campos->addWidget(etiqueta(QStringLiteral("Cantidad"), this), 0, 0);
    campos->addWidget(txtCantidad, 1, 0);
    campos->addWidget(etiqueta(QStringLiteral("Valor"), this), 2, 0);
    campos->addWidget(txtValor, 3, 0);
    campos->addWidget(etiqueta(QStringLiteral("Nùmero Factura"), this), 4, 0);
    campos->addWidget(txtIdFactura, 5, 0);
    campos->setColumnStretch(1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCerrar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(etiqueta(QStringLiteral("Nombre Producto"), this));
    principal->addWidget(txtNombreProducto);
    principal->addLayout(campos);
    principal->addStretch(1);
    principal->addLayout(botones);
    resize(Twips::aPixeles(7590), Twips::aPixeles(4695));

    connect(txtNombreProducto, &TextSearch::SelectOption, this,
            [this](QStringList& valores) { productoElegido(valores); });
    connect(txtCantidad, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == 13)
            txtCantidad_Enter();
    });
    // The amount follows the quantity however it is typed (the keypad sends no Enter), and the
    // invoice's, unless the user wrote an amount of their own.
    connect(txtCantidad, &TextValidador::Change, this, &dlgDevoluciones::proponerValor);
    connect(txtIdFactura, &TextValidador::Change, this, [this] {
        if (txtValor->Text() == m_propuesto)
            proponerValor();
    });
    connect(txtValor, &TextValidador::LostFocus, this, &dlgDevoluciones::txtValor_LostFocus);
    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgDevoluciones::cmdAceptar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);

    txtNombreProducto->CargarConsulta(DAO_Productos().ListaProductosBusqueda());
    txtNombreProducto->setNumeroResultados(20);
    txtNombreProducto->setColumnaFiltro(1);
    txtNombreProducto->setColumnaFiltro(3);
    txtNombreProducto->installEventFilter(this);
    TextoTactil::vincularCajas(this);
}

// The name column takes what the search box's width leaves to the others, the unit's included.
void dlgDevoluciones::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const int ancho = static_cast<int>(Twips::dePixeles(txtNombreProducto->width()));
    const int anchos[] = {1000, std::max(1000, ancho - 6100), 2000, 2000, 1000};
    for (int c = 0; c < 5; ++c)
        txtNombreProducto->setColWidth(c, anchos[c]);
}

// A list wider than the window (a long product name widens its column rather than cutting it)
// widens the window, as far as the screen allows, so that every row is read and touched whole.
bool dlgDevoluciones::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == txtNombreProducto && e->type() == QEvent::Resize) {
        const int falta = txtNombreProducto->geometry().right() + layout()->contentsMargins().right() - width() + 1;
        if (falta > 0) {
            const QRect pantalla = screen()->availableGeometry();
            const int nuevo = std::min(width() + falta, pantalla.width());
            resize(nuevo, height());
            if (isWindow() && frameGeometry().right() > pantalla.right())
                move(std::max(pantalla.left(), pantalla.right() - frameGeometry().width() + 1), y());
        }
    }
    return QDialog::eventFilter(objeto, e);
}

void dlgDevoluciones::productoElegido(const QStringList& valores)
{
    if (valores.size() < 2 || valores[0].trimmed().isEmpty())
        return;
    const DevolucionModelo::Propuesta p = m_modelo.elegirProducto(valores[0].trimmed(), valores[1]);
    txtNombreProducto->setText(p.producto);
    txtIdFactura->setText(p.factura);
    txtCantidad->setText(p.cantidad);
    proponerValor();
    txtCantidad->setFocus();
}

void dlgDevoluciones::proponerValor()
{
    m_propuesto = m_modelo.valorPara(txtCantidad->Text(), txtIdFactura->Text());
    txtValor->setText(m_propuesto);
    m_propuesto = txtValor->Text(); // as the box writes it
}

void dlgDevoluciones::txtCantidad_Enter()
{
    proponerValor();
    txtValor->setFocus();
}

void dlgDevoluciones::txtValor_LostFocus()
{
    // An amount not yet written is asked for by "Aceptar", not by the finger passing on.
    if (txtValor->Text().trimmed().isEmpty())
        return;
    const DevolucionModelo::Rechazo r = m_modelo.revisarValor(entrada());
    if (r)
        avisar(r);
}

void dlgDevoluciones::cmdAceptar_Click()
{
    const DevolucionModelo::Entrada e = entrada();
    DevolucionModelo::Rechazo r;
    try {
        if (m_modelo.registrar(e, &r) == 0) {
            avisar(r);
            return;
        }
    } catch (const DatabaseError& error) {
        Errores::mostrar(error.code(), error.text(), QStringLiteral("cmdAceptar_Click"),
                         QStringLiteral("Formulario"), objectName());
        return;
    }
    ModuleMsg::MensajeExito(QStringLiteral("Registro correctamente almacenado"));
    // The dialog stays where the finger left it, empty for the next return: its own "Cerrar" is
    // what the next touch finds, never the window behind it, and a second touch on "Aceptar" cannot
    // record the same return twice.
    m_modelo = DevolucionModelo();
    txtNombreProducto->setText(QString());
    txtCantidad->setText(QString());
    txtIdFactura->setText(QString());
    txtValor->setText(QString());
    m_propuesto.clear();
    txtNombreProducto->setFocus();
}

DevolucionModelo::Entrada dlgDevoluciones::entrada() const
{
    // The product box keeps the blanks the choice added; the model trims where it must.
    return {txtNombreProducto->Text(), txtCantidad->Text(), txtValor->Text(), txtIdFactura->Text()};
}

QWidget* dlgDevoluciones::caja(DevolucionModelo::Campo campo) const
{
    switch (campo) {
    case DevolucionModelo::Campo::Producto:
        return txtNombreProducto;
    case DevolucionModelo::Campo::Cantidad:
        return txtCantidad;
    case DevolucionModelo::Campo::Valor:
        return txtValor;
    case DevolucionModelo::Campo::Factura:
        return txtIdFactura;
    case DevolucionModelo::Campo::Ninguno:
        break;
    }
    return nullptr;
}

void dlgDevoluciones::avisar(const DevolucionModelo::Rechazo& r)
{
    ModuleMsg::MensajeAdvertencia(r.mensaje);
    if (QWidget* w = caja(r.campo))
        w->setFocus();
}
