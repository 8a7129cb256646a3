/*
 * Builds and runs the form frame with an article's cost, supplier, reference, unit, tax and three
 * selling prices, and shows beside each price its ratio to the cost. llenarCombos fills the two
 * lists and the tax rates and has to come before mostrar, which clamps stored indices to what the
 * lists hold. mostrar puts a CamposFerreteria into the widgets and leer collects one back as plain
 * text. Numbers are parsed only in calcularRazon, which reads the widgets themselves and not a
 * stored record.
 */
#include "screens/catalogue/MarcoFerreteria.h"

#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/NumeroTexto.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/touch/NumeroTactil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace
{

QLineEdit* caja(const QString& nombre, const QString& ayuda, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setPlaceholderText(ayuda);
    c->setMinimumHeight(36);
    return c;
}

// Text that NumeroTexto::leer rejects counts as 0, so a ratio can be asked for while a box is
// still half filled.
double numeroO0(const QString& texto)
{
    bool ok = false;
    const double valor = NumeroTexto::leer(texto.trimmed(), &ok);
    return ok ? valor : 0.0;
}

} // namespace

MarcoFerreteria::MarcoFerreteria(QWidget* parent) : QGroupBox(QStringLiteral("Ferreteria"), parent)
{
    setObjectName(QStringLiteral("frmFerreteria"));
    txtPrecioFerreteria = caja(QStringLiteral("txtPrecioFerreteria"), QStringLiteral("Precio"), this);
    cboProveedor = new QComboBox(this);
    cboProveedor->setObjectName(QStringLiteral("cboProveedor"));
    cboProveedor->setMinimumHeight(36);
    txtReferencia = caja(QStringLiteral("txtReferencia"), QStringLiteral("Referencia"), this);
    txtUnidadMedida = caja(QStringLiteral("txtUnidadMedida"), QStringLiteral("Unidad de Medida"), this);
    cboImpuestoFerreteria = new QComboBox(this);
    cboImpuestoFerreteria->setObjectName(QStringLiteral("cboImpuestoFerreteria"));
    cboImpuestoFerreteria->setMinimumHeight(36);
    lblImpuestoFerreteria = new QLabel(QStringLiteral("Impuesto"), this);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Costo"), this), 0, 0);
    g->addWidget(txtPrecioFerreteria, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Provedor"), this), 1, 0);
    g->addWidget(cboProveedor, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Referencia: "), this), 2, 0);
    g->addWidget(txtReferencia, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Unidad de Medida"), this), 3, 0);
    g->addWidget(txtUnidadMedida, 3, 1);
    g->addWidget(lblImpuestoFerreteria, 4, 0);
    g->addWidget(cboImpuestoFerreteria, 4, 1);
    // Index i is zero-based while names and captions count from 1: i = 0 gives "txtMarginal1" in
    // grid row 5, i = 2 gives "txtMarginal3" in row 7. Column 0 holds a fixed caption; the label
    // in column 2 is the one calcularRazon overwrites with the ratio.
    for (int i = 0; i < 3; ++i) {
        txtMarginal[i] = caja(QStringLiteral("txtMarginal%1").arg(i + 1), QString(), this);
        lblMarginal[i] = new QLabel(QStringLiteral("Marginal %1").arg(i + 1), this);
        lblMarginal[i]->setObjectName(QStringLiteral("lblMarginal%1").arg(i + 1));
        lblMarginal[i]->setMinimumWidth(90);
        g->addWidget(new QLabel(QStringLiteral("Marginal %1").arg(i + 1), this), 5 + i, 0);
        g->addWidget(txtMarginal[i], 5 + i, 1);
        g->addWidget(lblMarginal[i], 5 + i, 2);
    }
    // Row 8 lies below the last price and takes the spare height, which keeps the rows above
    // together.
    g->setRowStretch(8, 1);
    // The cost and the three prices are pesos, asked on the keypad as the form's other prices are.
    NumeroTactil::vincular(txtPrecioFerreteria, QStringLiteral("Costo"), {}, NumeroTactil::Clase::Dinero);
    for (int i = 0; i < 3; ++i) {
        // The first price recomputes its ratio on Enter, typed or given on the keypad.
        std::function<void()> alDar;
        if (i == 0)
            alDar = [this] { calcularRazon(0); };
        NumeroTactil::vincular(txtMarginal[i], QStringLiteral("Marginal %1").arg(i + 1), alDar,
                               NumeroTactil::Clase::Dinero);
    }
    connect(txtMarginal[0], &QLineEdit::returnPressed, this, [this] { calcularRazon(0); });
}

void MarcoFerreteria::llenarCombos()
{
    Utilidades::CargarComboCategoriasInv(*cboProveedor);
    Utilidades::CargarComboImpuestos(*cboImpuestoFerreteria);
    // Rates are matched to the tax list by position, so m_tasas has to keep the order of the
    // entries loaded into cboImpuestoFerreteria.
    m_tasas = EditorProducto::tasasImpuestos();
    const bool comun = NumerosCatalogo::regimenComun();
    cboImpuestoFerreteria->setVisible(comun);
    lblImpuestoFerreteria->setVisible(comun);
}

void MarcoFerreteria::mostrar(const EditorProducto::CamposFerreteria& c)
{
    txtPrecioFerreteria->setText(c.costo);
    // An index beyond the list falls back to the last entry: with 4 entries, 7 becomes 3. An empty
    // list gets -1, no selection.
    cboProveedor->setCurrentIndex(cboProveedor->count() > 0 ? qBound(0, c.lista, cboProveedor->count() - 1) : -1);
    txtReferencia->setText(c.referencia);
    txtUnidadMedida->setText(c.unidad);
    if (cboImpuestoFerreteria->count() > 0)
        cboImpuestoFerreteria->setCurrentIndex(qBound(0, c.indiceImpuesto, cboImpuestoFerreteria->count() - 1));
    // The ratios come last because calcularRazon reads the cost box and the selected tax, both set
    // above. Without a cost the label returns to its caption, which also clears a ratio left by
    // the article shown before.
    for (int i = 0; i < 3; ++i) {
        txtMarginal[i]->setText(c.marginales[i]);
        if (c.costo.isEmpty())
            lblMarginal[i]->setText(QStringLiteral("Marginal %1").arg(i + 1));
        else
            calcularRazon(i);
    }
}

// A list with no selection reports index 0 instead of -1, so the indices returned are never
// negative. Prices and cost are handed over exactly as typed, without parsing or trimming.
EditorProducto::CamposFerreteria MarcoFerreteria::leer() const
{
    EditorProducto::CamposFerreteria c;
    c.costo = txtPrecioFerreteria->text();
    c.lista = qMax(0, cboProveedor->currentIndex());
    c.proveedor = cboProveedor->currentText();
    c.referencia = txtReferencia->text();
    c.unidad = txtUnidadMedida->text();
    c.indiceImpuesto = qMax(0, cboImpuestoFerreteria->currentIndex());
    for (int i = 0; i < 3; ++i)
        c.marginales[i] = txtMarginal[i]->text();
    return c;
}

// `indice` is used unchecked and must lie in 0..2.
void MarcoFerreteria::calcularRazon(int indice)
{
    const int i = cboImpuestoFerreteria->currentIndex();
    // The rate is 0 outside the "comun" regime, where the tax list is hidden but still keeps a
    // selection. It is also 0 when nothing is selected (index -1) or the position has no rate.
    const double tasa = NumerosCatalogo::regimenComun() && i >= 0 && i < m_tasas.size() ? m_tasas[i] : 0.0;
    lblMarginal[indice]->setText(NumeroTexto::escribir(
        EditorProducto::razon(numeroO0(txtPrecioFerreteria->text()), numeroO0(txtMarginal[indice]->text()), tasa),
        2));
}
