/*
 * Connects the agreements page to its ModeloConvenios: it shows the agreement names, the weekday
 * grid and the category grid, and turns clicks and typing into calls on the model. A click on a
 * weekday cell places the hour combo or the discount editor over it, and the handlers that follow
 * take the cell to write from the grid's current row and column. Edits go to the model first and
 * then to the cell. The flag m_reponiendo marks the moments when this class itself sets the
 * editor's text, so that they are not taken for typing.
 */
#include "screens/settings/VistaConvenios.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "screens/settings/RejillaCategorias.h"
#include "settings/DiaSemana.h"
#include "settings/VariablesGlobales.h"
#include "settings/panel/ModeloConvenios.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/dlgInputBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

// The page is both the QObject parent, so this object is deleted with it, and the root of the
// lookups. The controls must therefore exist under these names beforehand: findChild gives null
// for a missing one, and mostrar uses them at once.
VistaConvenios::VistaConvenios(QWidget* pagina, ModeloConvenios& modelo)
    : QObject(pagina), m_modelo(modelo),
      m_nombres(pagina->findChild<QListWidget*>(QStringLiteral("msgDtoConvenioNombres"))),
      m_dias(pagina->findChild<FlexGrid*>(QStringLiteral("msgDtoConvenioDia"))),
      m_hora(pagina->findChild<QComboBox*>(QStringLiteral("cboDtoConvenio"))),
      m_editor(pagina->findChild<TextValidador*>(QStringLiteral("txtDtoConvenio"))),
      m_categorias(pagina->findChild<FlexGrid*>(QStringLiteral("msgDtoConvenioCategorias")))
{
    // itemClicked fires for the user's clicks only, so refilling the list in mostrarNombres does
    // not select an agreement.
    connect(m_nombres, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { seleccionar(item->text()); });
    const auto boton = [pagina](const char* nombre) {
        return pagina->findChild<QPushButton*>(QString::fromLatin1(nombre));
    };
    connect(boton("cmdDtoConvenioSumar"), &QPushButton::clicked, this, &VistaConvenios::agregar);
    connect(boton("cmdDtoConvenioModificar"), &QPushButton::clicked, this, &VistaConvenios::modificar);
    connect(boton("cmdDtoConvenioEliminar"), &QPushButton::clicked, this, &VistaConvenios::eliminar);
    // Passes the cell under the mouse; pulsarDia drops row 0 and column 0, which hold the titles
    // and the day names.
    connect(m_dias, &FlexGrid::Click, this, [this] { pulsarDia(m_dias->MouseRow(), m_dias->MouseCol()); });
    // activated reports only a choice made by the user, so an hour set from code is not written
    // back to the model.
    connect(m_hora, qOverload<int>(&QComboBox::activated), this, &VistaConvenios::elegirHora);
    connect(m_editor, &TextValidador::Change, this, &VistaConvenios::cambiarDescuento);
    connect(m_editor, &TextValidador::KeyPress, this, [this](int& tecla) {
        // 13 is the Enter key. Closing the editor is enough, because cambiarDescuento has already
        // handled each change as it was typed.
        if (tecla == 13)
            m_editor->hide();
    });
    connect(m_categorias, &FlexGrid::Click, this, [this] { pulsarCategoria(m_categorias->Row()); });
    mostrar();
}

void VistaConvenios::mostrar()
{
    mostrarNombres();
    mostrarGrillas();
}

void VistaConvenios::mostrarNombres()
{
    m_nombres->clear();
    m_nombres->addItems(m_modelo.nombres());
    // clear deleted the old items along with their heights, so the 40-pixel row has to be set
    // again after each refill.
    for (int i = 0; i < m_nombres->count(); ++i)
        m_nombres->item(i)->setSizeHint(QSize(0, 40));
}

// Row 0 holds the titles and row n shows day n of the model, which is why the grid has kDias + 1
// rows. Both editors are hidden first, as they may lie over a cell whose value is about to change.
void VistaConvenios::mostrarGrillas()
{
    m_hora->hide();
    m_editor->hide();
    m_dias->setCols(4);
    m_dias->setRows(ModeloConvenios::kDias + 1);
    m_dias->setFixedRows(1);
    m_dias->setFixedCols(1);
    const char* const titulos[] = {"Día", "Hora Inicial", "Hora Final", "Descuento %"};
    for (int c = 0; c < 4; ++c)
        m_dias->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    for (int n = 1; n <= ModeloConvenios::kDias; ++n) {
        const ModeloConvenios::Dia& d = m_modelo.dia(n);
        m_dias->setTextMatrix(n, 0, DiaSemana::nombre(n));
        m_dias->setTextMatrix(n, 1, d.desde);
        m_dias->setTextMatrix(n, 2, d.hasta);
        m_dias->setTextMatrix(n, 3, d.descuento);
        m_dias->setRowHeight(n, 480);
    }
    modTabla::FormatoGrid(*m_dias, 8);
    m_dias->setSelectionMode(FlexGrid::SeleccionLibre);
    // Set after FormatoGrid, so that these widths are the last ones applied.
    m_dias->setColWidth(0, 1300);
    m_dias->setColWidth(3, 1100);

    ::mostrarCategorias(*m_categorias, m_modelo.categorias(), 1, FlexGrid::SeleccionLibre);
}

void VistaConvenios::seleccionar(const QString& nombre)
{
    // If the database fails, the user is warned and the grids keep what they were showing.
    try {
        m_modelo.seleccionar(nombre);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    mostrarGrillas();
}

// The name goes to the model as typed, and the model decides whether to take it; the list is
// refilled only when it answers true.
void VistaConvenios::agregar()
{
    const QString nombre = dlgInputBox::InputBox(QStringLiteral("Nombre del Convenio"), NombreEstablecimiento);
    if (m_modelo.agregar(nombre))
        mostrarNombres();
}

void VistaConvenios::modificar()
{
    if (m_modelo.modificar())
        mostrarNombres();
}

void VistaConvenios::eliminar()
{
    if (m_modelo.eliminar())
        mostrarNombres();
}

void VistaConvenios::pulsarDia(int fila, int columna)
{
    m_hora->hide();
    m_editor->hide();
    if (fila < 1 || fila > ModeloConvenios::kDias || columna < 1 || columna > 3)
        return;
    // The column's title picks the editor, so this text must match the one written in
    // mostrarGrillas. Column 3 opens the discount editor; columns 1 and 2, the start and end
    // hours, open the combo.
    if (modTabla::TituloColumna(columna, *m_dias) == QLatin1String("Descuento %")) {
        // cambiarDescuento reads the row from the grid, so the current cell must be set before the
        // user types.
        m_dias->setRow(fila);
        m_dias->setCol(columna);
        m_reponiendo = true;
        m_editor->setText(m_dias->TextMatrix(fila, columna));
        m_reponiendo = false;
        modTabla::UbicarEnCelda(*m_dias, *m_editor, fila, columna);
    } else {
        modTabla::EditarCeldaCombo(*m_dias, *m_hora, fila, columna);
    }
}

void VistaConvenios::elegirHora(int indice)
{
    const int fila = m_dias->Row();
    const int columna = m_dias->Col();
    m_hora->hide();
    if (indice < 0 || fila < 1 || fila > ModeloConvenios::kDias)
        return;
    // The item's text is stored, not its index: choosing index 8 writes "08" to the model and to
    // the cell.
    m_modelo.setHoraDia(fila, columna, m_hora->itemText(indice));
    m_dias->setTextMatrix(fila, columna, m_hora->itemText(indice));
}

// Every change reaches the cell; a refused discount puts the cell's value back in the editor.
void VistaConvenios::cambiarDescuento()
{
    if (m_reponiendo)
        return;
    const int fila = m_dias->Row();
    if (fila < 1 || fila > ModeloConvenios::kDias)
        return;
    // "0." is a number still being typed: it is read once the digit after its mark comes.
    if (m_editor->Text().endsWith(u'.'))
        return;
    // Typing 12.5 stores "1", then "12", skips "12." and stores "12.5". The cell is filled from
    // the model and not from the editor, so it shows the value as the model keeps it.
    if (m_modelo.fijarDescuento(fila, m_editor->Text())) {
        m_dias->setTextMatrix(fila, 3, m_modelo.dia(fila).descuento);
        return;
    }
    m_reponiendo = true;
    m_editor->setText(m_modelo.dia(fila).descuento);
    m_reponiendo = false;
}

void VistaConvenios::pulsarCategoria(int fila)
{
    if (fila < 1 || fila > m_modelo.categorias().size())
        return;
    // Grid row 3 is category 2, because row 0 holds the titles. The mark is read back after the
    // toggle, so the cell follows the model; with no categories, the check above rejects every
    // row.
    m_modelo.alternarCategoria(fila - 1);
    m_categorias->setTextMatrix(fila, 1,
                                m_modelo.categorias().at(fila - 1).marcada ? QStringLiteral("X") : QString());
}
