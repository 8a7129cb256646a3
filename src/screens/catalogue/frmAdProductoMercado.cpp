/*
 * Registers a shop product from a name, a touched group, a price and an optional barcode. The
 * constructor builds the fixed-size window; LimpiarFormulario, run by event whenever the window
 * becomes active, resets the entries and captions the group buttons. A touch on a group button
 * passes its index to m_modelo, so the buttons and m_modelo.grupos must keep the same order.
 * grabar hands the typed texts to the model, and FiltroPrecio screens the keys typed in the price
 * box.
 */
#include "screens/catalogue/frmAdProductoMercado.h"

#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/ModuleComponentes.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// The price box takes digits, backspace and a decimal comma ("." becomes ",").
class FiltroPrecio : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning false lets the key reach the box, returning true swallows it. Text put in with
    // setText, such as the "0" of LimpiarFormulario, is not a key press and does not pass here.
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(e);
        // Arrows and modifiers carry no text, and Enter, Tab or Ctrl+C (code 3) give a character
        // below 32; they must pass or the box could not be navigated. The empty test comes first
        // because at(0) needs a character.
        if (tecla->text().isEmpty() || tecla->key() == Qt::Key_Backspace ||
            tecla->text().at(0).unicode() < 32)
            return false;
        int codigo = tecla->text().at(0).unicode();
        // The check can change codigo: a typed "." comes back as ",".
        if (!Utilidades::ValidarTeclaNumerica(codigo, false))
            return true;
        // A changed code cannot travel on in the original key, so the new character is inserted at
        // the cursor and the key is swallowed; otherwise both would appear. The cast holds because
        // the filter is installed on a QLineEdit.
        if (codigo != tecla->text().at(0).unicode()) {
            static_cast<QLineEdit*>(objeto)->insert(QString(QChar(codigo)));
            return true;
        }
        return false;
    }
};

QFont negrita()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

frmAdProductoMercado::frmAdProductoMercado(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("frmAdProductoMercado"));
    setWindowTitle(QStringLiteral("REGISTRO DE PRODUCTO"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);
    setFixedSize(Twips::tamano(6885, 5475));

    auto* LabelCProductos = new QLabel(QStringLiteral("Productos coincidentes"), this);
    LabelCProductos->setFont(negrita());
    LabelCProductos->setGeometry(Twips::rect(240, 240, 3375, 255));
    txtNombreProducto = new QLineEdit(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->setGeometry(Twips::rect(240, 600, 6255, 375));
    frmCodigo = new QGroupBox(this);
    frmCodigo->setObjectName(QStringLiteral("frmCodigo"));
    frmCodigo->setGeometry(Twips::rect(240, 1080, 6495, 1935));
    auto* primero = new QPushButton(frmCodigo);
    primero->setObjectName(QStringLiteral("chkCodigoAB"));
    primero->setCheckable(true);
    primero->setGeometry(Twips::rect(120, 240, 1095, 855));
    // The list starts with this one button; LimpiarFormulario passes it to the layout with the
    // number of groups.
    chkCodigoAB << primero;

    auto* frmRegistro = new QGroupBox(QStringLiteral("Datos de Registro"), this);
    frmRegistro->setFont(negrita());
    frmRegistro->setGeometry(Twips::rect(240, 3120, 6495, 1335));
    auto* Label1 = new QLabel(QStringLiteral("Precio:  "), frmRegistro);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(Twips::rect(120, 360, 855, 375));
    txtPrecio = new QLineEdit(frmRegistro);
    txtPrecio->setObjectName(QStringLiteral("txtPrecio"));
    txtPrecio->setToolTip(QStringLiteral("Valor producto"));
    txtPrecio->setGeometry(Twips::rect(960, 300, 1455, 375));
    // The price box is the filter's parent, so it also deletes it.
    txtPrecio->installEventFilter(new FiltroPrecio(txtPrecio));
    auto* Label5 = new QLabel(QStringLiteral("Codigo Barras"), frmRegistro);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5->setGeometry(Twips::rect(60, 780, 855, 375));
    txtCodigoBarras = new QLineEdit(frmRegistro);
    txtCodigoBarras->setObjectName(QStringLiteral("txtCodigoBarras"));
    txtCodigoBarras->setToolTip(QStringLiteral("Codigo de barras (opcional)"));
    txtCodigoBarras->setGeometry(Twips::rect(960, 780, 3975, 375));
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(txtPrecio), static_cast<QWidget*>(txtCodigoBarras)})
        w->setFont(QFont(QStringLiteral("Arial"), 9));

    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdGrabar->move(Twips::aPixeles(3480), Twips::aPixeles(4560));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->move(Twips::aPixeles(5160), Twips::aPixeles(4560));
    connect(cmdGrabar, &BtnGeneral::Click, this, &frmAdProductoMercado::grabar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

bool frmAdProductoMercado::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        LimpiarFormulario();
    return QDialog::event(e);
}

void frmAdProductoMercado::LimpiarFormulario()
{
    txtNombreProducto->clear();
    txtPrecio->setText(QStringLiteral("0"));
    cmdGrabar->show();
    m_modelo.leerGrupos();
    // The buttons are laid out once; a later activation only captions them again.
    int filas = 0;
    ModuleComponentes::DistribuirComponentes(chkCodigoAB, frmCodigo, static_cast<int>(m_modelo.grupos.size()),
                                             0, filas, m_botonesCreados, 0);
    for (int i = 0; i < chkCodigoAB.size(); ++i) {
        QAbstractButton* b = chkCodigoAB[i];
        // value(i) gives a default entry when there are fewer groups than buttons, where an index
        // access would run out of range.
        b->setText(m_modelo.grupos.value(i).nombre);
        b->setMinimumHeight(40);
        if (!m_botonesCreados) {
            b->setCheckable(true);
            // The index is captured by value, so each button keeps its own group. Connecting on
            // the first pass alone matters: a second connection would run elegirGrupo twice for
            // one touch.
            connect(b, &QAbstractButton::clicked, this, [this, i] {
                m_modelo.elegirGrupo(i);
                txtPrecio->setFocus();
            });
        }
    }
    // Set after the loop, because the loop still reads it to know that this is the first pass.
    m_botonesCreados = true;
}

void frmAdProductoMercado::grabar()
{
    // The texts go to the model as typed; when it returns false the window stays open.
    if (m_modelo.grabar(txtNombreProducto->text(), txtPrecio->text(), txtCodigoBarras->text()))
        close();
}
