/*
 * Lists the materials with their costs and lets the user type the estimated cost down the column.
 * CostosEstimados holds the rows and stores the entries, while the grid shows their texts.
 * Selecting a row opens the editor; Enter looks the row up by its code, passes the text to the
 * model and moves on to the next row. The cell is always rewritten from the model, so it shows
 * what the model holds and not what was typed.
 */
#include "screens/inventory/dlgCostoEstimado.h"

#include "foundation/base/Errores.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "ui/grid/AnchoTextoCelda.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TextValidador.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace
{

const QString kColumnaEstimado = QStringLiteral("costo Estimado");

void mostrarError(const DatabaseError& e, const QString& procedimiento)
{
    Errores::mostrar(e.code(), e.text(), procedimiento, QStringLiteral("Formulario"),
                     QStringLiteral("dlgCostoEstimado"));
}

} // namespace

dlgCostoEstimado::dlgCostoEstimado(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dlgCostoEstimado"));
    setWindowTitle(QStringLiteral("Lista Costo de venta"));
    fgrListaCostos = new FlexGridReport(this);
    fgrListaCostos->setObjectName(QStringLiteral("fgrListaCostos"));
    fgrListaCostos->setFiltro(true);
    // A unit's cost may carry fractions of a peso: read as a quantity is.
    fgrListaCostos->findChild<TextValidador*>(QStringLiteral("txtPivote"))
        ->declararClase(NumeroTexto::ClaseNumero::Cantidad);
    btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fgrListaCostos, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(btnCerrar);
    capa->addLayout(pie);
    resize(900, 640);

    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(fgrListaCostos, &FlexGridReport::SelectRow, this, &dlgCostoEstimado::alSeleccionarFila);
    connect(fgrListaCostos, &FlexGridReport::TextPivoteKeyPress, this, &dlgCostoEstimado::alTeclaEditor);
    connect(fgrListaCostos, &FlexGridReport::AntesExportar, this,
            [](QString& nombre) { nombre = QStringLiteral("Lista de costos"); });
    CargarListaCostos();
}

void dlgCostoEstimado::CargarListaCostos()
{
    try {
        m_costos.leer();
    } catch (const DatabaseError& e) {
        // After a failed read the grid is still built, from whatever rows the model holds, so the
        // window keeps its titles.
        mostrarError(e, QStringLiteral("CargarListaCostos"));
    }
    const QStringList titulos = CostosEstimados::titulos();
    fgrListaCostos->Limpiar();
    // With no rows left, the titles become row 0 and list row i lands on grid row i + 1 until a
    // search changes what is shown.
    fgrListaCostos->setRows(0);
    fgrListaCostos->setCols(static_cast<int>(titulos.size()));
    fgrListaCostos->AddItem(titulos.join(QLatin1Char('\t')));
    for (int i = 0; i < m_costos.filas().size(); ++i)
        fgrListaCostos->AddItem(m_costos.textos(i).join(QLatin1Char('\t')));
    fgrListaCostos->FormatoTabla();
    fgrListaCostos->setColWidth(QStringLiteral("Nombre"), 4500);
    // The costs' titles ("Costo Promedio") and figures show whole.
    AnchoTextoCelda::ensanchar(*fgrListaCostos->TablaConsulta());
}

// Gives the index in m_costos of the material shown in a grid row, or -1 when no row has its code.
// Grid row numbers must not be used as list indexes directly.
int dlgCostoEstimado::filaModelo(int filaGrid)
{
    // The grid may show a search; the code names the row of the list.
    const QString codigo = fgrListaCostos->TextMatrix(filaGrid, QStringLiteral("Codigo"));
    for (int i = 0; i < m_costos.filas().size(); ++i)
        if (m_costos.filas()[i].codigo == codigo)
            return i;
    return -1;
}

void dlgCostoEstimado::EditarFila(int fila)
{
    // Row 0 is the titles and is never edited.
    if (fila < 1 || fila >= fgrListaCostos->rows())
        return;
    fgrListaCostos->setRow(fila);
    fgrListaCostos->UbicarTextBox(kColumnaEstimado);
}

void dlgCostoEstimado::alSeleccionarFila()
{
    EditarFila(fgrListaCostos->FilaEdicion());
}

void dlgCostoEstimado::alTeclaEditor(int& codigo)
{
    // Keys other than Enter only pass through the numeric check, which receives the code by
    // reference and can change it.
    if (codigo != TeclasVB::Enter) {
        Utilidades::ValidarTeclaNumerica(codigo, false);
        return;
    }
    const int fila = fgrListaCostos->FilaEdicion();
    const int i = filaModelo(fila);
    if (i < 0)
        return;
    const QString texto = fgrListaCostos->TextMatrix(fila, kColumnaEstimado);
    // Stays false when confirmar throws, so a database error and a refused entry both restore the
    // cell below.
    bool guardado = false;
    try {
        guardado = m_costos.confirmar(i, texto);
    } catch (const DatabaseError& e) {
        mostrarError(e, QStringLiteral("CostoEstimado"));
    }
    if (!guardado) {
        // Nothing stored: the cell shows the stored value again and the editor stays on it.
        fgrListaCostos->setTextMatrix(fila, kColumnaEstimado, m_costos.textoEstimado(i));
        return;
    }
    fgrListaCostos->setTextMatrix(fila, kColumnaEstimado, m_costos.textoEstimado(i));
    // The editor stops at the last row: with titles and three materials rows() is 4, so Enter on
    // row 2 opens row 3 and Enter on row 3 opens nothing.
    if (fila + 1 < fgrListaCostos->rows())
        EditarFila(fila + 1);
}
