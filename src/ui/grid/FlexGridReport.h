#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>

class FlexGrid;
class Printer;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;
class Recordset;
class TextValidador;
class clsMW;

// The report grid of the back-office screens: a table of rows under a title row, with an optional
// search header above it and a status bar below it (send to a workbook, print, copy, progress).
//
// It keeps two grids of the same shape: the visible one, `TablaConsulta`, and a hidden full copy,
// `TablaAuxiliar`. Loading fills the copy and copies it into the visible grid; a search rebuilds
// the visible grid from the copy, so the whole result stays at hand while the user narrows the
// view. Grid column 0 of both numbers the rows (0 wide in the visible grid): a visible row holds
// there the row of the copy it stands for, and writes through it.
//
// Column numbers that hosts pass start at 0 for the first host column (grid column 1), unless a
// member says it takes grid numbering. Wherever a column may be a value of any type, a value that
// reads as a number is a column number and any other text a title, found without regard to case,
// blanks around or line breaks. Rows are grid rows: 0 the title row, data from 1.
class FlexGridReport : public QWidget
{
    Q_OBJECT

public:
    explicit FlexGridReport(QWidget* padre = nullptr);
    ~FlexGridReport() override;

    // The two grids, for hosts and tests that need the grid itself.
    FlexGrid* TablaConsulta() const { return m_consulta; }
    FlexGrid* TablaAuxiliar() const { return m_auxiliar; }

    // Settings kept with the host window: "Filtro".
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

    // ---- properties
    void setTipoTextPivote(int tipo);
    bool Filtro() const { return m_filtro; }
    void setFiltro(bool mostrar);
    QString Text() const;
    void setText(const QString& texto);
    int ProgressBarMinValue() const;
    void setProgressBarMinValue(int valor);
    int ProgressBarMaxValue() const;
    void setProgressBarMaxValue(int valor);
    int ProgressBarValue() const;
    void setProgressBarValue(int valor); // a negative value sets 0
    bool ProgressBarVisible() const;     // true when the bar's value is not 0
    void setProgressBarVisible(bool visible);
    void setBackColor(const QColor& color);
    // Grid numbering: 1 fixes the row-number column, 2 also the first host column. Applied only
    // below the column count and on a grid of more than 2 rows.
    void setFixedCols(int columnas);

    // A cell by grid row and host column (or title). A row that is not a number is told to the user.
    QString TextMatrix(const QVariant& fila, const QVariant& columna);
    // Writes the visible cell and the cell of the copy's row it stands for.
    void setTextMatrix(const QVariant& fila, const QVariant& columna, const QString& texto);
    QVariant valor(const QVariant& fila, const QVariant& columna);
    void ValorSConsulta(int fila, const QVariant& columna, const QVariant& valor);
    // Grid row `fila` of the copy; a title is looked up in the visible grid.
    void ValorSAuxiliar(int fila, const QVariant& columna, const QVariant& valor);
    // The visible cell and the copy's row it stands for.
    void ValorS(int fila, const QVariant& columna, const QVariant& valor);
    // Grid row `fila` of the copy; a title is looked up in the copy.
    QString ValorAuxiliar(int fila, const QVariant& columna) const;
    int ContadorFilas() const;    // visible rows, title included
    int ContadorColumnas() const; // visible columns, row-number column included
    int MouseRow() const;
    int MouseCol() const; // grid numbering
    // Sorts the copy and then the visible grid by each one's current column: 1 ascending,
    // 2 descending; numbers by value, other texts alphabetically.
    void setSort(int orden);
    int row() const;
    void setRow(int fila);
    int rows() const;
    void setRows(int filas);
    int RowsAux() const;
    void setRowHeightMin(int twips);
    int RowHeight(int fila) const;
    void setRowHeight(int fila, int twips);
    QString Col() const; // host numbering, as text
    void setCol(const QString& columna);
    int Cols() const; // host columns
    void setCols(int columnas);
    void setMergeRow(int fila, bool combinar);
    double FontSize() const;
    void setFontSize(double puntos);
    void setCellFontSize(int puntos);
    bool CellFontBold() const;
    void setCellFontBold(bool negrita);
    void setCellForeColor(const QColor& color);
    void setCellAlignment(int alineacion);
    // The texts of the last clicked data row, one entry per visible column, the last one empty.
    QStringList ListArray() const { return m_listArray; }
    int ColWidth(const QVariant& columna) const;
    void setColWidth(const QVariant& columna, int twips);
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& color);
    int Width() const; // twips
    void setRedraw(bool redibujar);
    QProgressBar* ProgressBar() const { return m_barra; }
    // Keeps a host's progress bar (the control moves its own).
    void setProgressBar(QObject* barra);

    // The grid row and grid column of the cell being edited or last clicked.
    int FilaEdicion() const { return m_filaEdicion; }
    int ColumnaEdicion() const { return m_columnaEdicion; }
    QString TituloFiltro() const { return m_tituloFiltro; }

    // ---- operations
    void ComboAddItem(const QString& elemento);
    void ComboClear();
    // Runs the query with its parameters and loads both grids; database errors reach the caller.
    void CargarTablaSql(const QString& sql, const QVariantList& parametros = {});
    // Loads both grids from the recordset's current record on, and closes it. An empty recordset
    // leaves both grids with their title row only, and stays open.
    void CargarTabla(Recordset& rs);
    // Loads only the copy, one field per grid column from column 0.
    void CargarTablaAuxiliar(Recordset& rs);
    // Paints a visible row (-1 the last) and the copy's row it stands for.
    void PintarFila(int fila, const QColor& color);
    void Limpiar();
    // Appends a row to both grids; the texts are separated by tabs, the first lands in host column 0.
    void AddItem(const QString& elemento);
    // Appends the rows to both grids as AddItem would one by one, each row's texts from host column
    // 0, in one insertion per grid: for loading many rows at once.
    void AddItems(const QList<QStringList>& filas);
    void UbicarComboboxTabla(const QString& columna);
    void tablasVisibles(bool visibles);
    void FormatoTabla();
    // Shows only the rows of the copy whose cell in the column (grid number or title) matches the
    // search (PatronBusqueda); an empty search shows every row.
    void Filtrar(const QString& busqueda, const QString& columna);
    void UbicarTextBox(const QString& columna);
    void Refresh() {}
    // Paints, on the given grid, the row from `primeraColumna` to `columna` and the column from
    // `primeraFila` to `fila`; -1 for the row or column is the last one, written back.
    void ColorearFilaColumna(FlexGrid& grid, const QColor& color, int& fila, int& columna,
                             int& primeraColumna, int& primeraFila);
    // Paints a cell of the copy (its grid row, grid column or title) and the visible cell that stands for it.
    void ColorearCelda(const QColor& color, int fila, const QVariant& columna);
    // Hides a column (grid number or title) in both grids; its texts stay.
    void EliminaColumna(const QVariant& columna);
    // Removes the visible current row and the copy's row it stands for.
    void EliminarFila(int fila = 0);
    // Writes the visible grid to a workbook and opens it; an empty path is the temporary folder's
    // "Reporte BrivantaPOS HHmmss.xlsx", written back.
    void ExportarExcel(QString& ruta);
    void Titulo1(int fila);
    void Titulo2(int fila);
    // Prints the visible grid whole (TablaImpresa): the title (NombreArchivo), the column titles on
    // every page, the rows and the page number; no figure, date, code or title is cut. False when
    // the printer could not be used.
    bool Imprimir(Printer& impresora);
    // The print button: the window's own printout when the window asks for the button's signal,
    // otherwise the grid as shown (titled as its export would be) on the printer the bound source
    // gives. A grid without rows prints nothing and says so; a printer that cannot be had or used
    // is told to the user.
    void imprimirBoton();

    // Where a grid prints itself: a page printer for one document, nullptr when none can be had.
    // The program binds the station's report printer at start-up; tests bind a recorder.
    using FuenteImpresora = std::function<std::shared_ptr<Printer>()>;
    static void vincularImpresora(FuenteImpresora fuente);

    // Title of the workbook of the next export.
    QString NombreArchivo;

signals:
    void SelectRow();
    void DblClk();
    void Scroll();
    void AntesExportar(QString& NombreArchivo);
    void ImprimirClick();
    void TextPivoteKeyPress(int& KeyAscii);
    void ComboKeyPress(int& KeyAscii);
    void PropiedadCambiada(const QString& nombre);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Aligns the visible grid's rows from `desde` on, as every added row is aligned.
    void alinearFilasNuevas(int desde);
    void construirEncabezado();
    void construirBarraEstado();

    // Column arguments.
    int columnaHost(const QVariant& columna, const FlexGrid& grid) const; // host number or title
    int columnaGrid(const QVariant& columna, const FlexGrid& grid) const; // grid number or title
    static bool leerNumero(const QVariant& valor, double* numero);
    bool leerFila(const QVariant& fila, int* numero);

    // The copy's row that a visible row stands for; -1 when none.
    int filaAuxiliar(int filaVisible) const;
    // Puts the copy's rows back in order of their numbers after they moved, and the visible grid's
    // numbers with them.
    void renumerar();

    void cargarGrid(Recordset& rs);
    void copiarFila(int filaAuxiliar, int filaVisible);
    void filtrarColumna(const QString& busqueda, int columna);
    static void formatoGrid(FlexGrid& grid);
    void alinearTexto(int fila, int col, const QString& texto);

    void alClic();
    void alDobleClic();
    void elegirColumnaFiltro(int columna);
    void buscar();
    void teclaPivote(int& codigo);
    bool teclaCombo(QKeyEvent* evento);
    // The column an editor opens on: a host column number, a title, or (empty) the last clicked one.
    void elegirColumnaEdicion(const QString& columna);

    FlexGrid* m_consulta = nullptr;
    FlexGrid* m_auxiliar = nullptr;
    QFrame* m_encabezado = nullptr;
    QLineEdit* m_textBuscar = nullptr;
    QLabel* m_labelFiltro = nullptr;
    QToolButton* m_lupa = nullptr;
    QFrame* m_barraEstado = nullptr;
    QToolButton* m_cmdExcel = nullptr;
    QToolButton* m_cmdPrint = nullptr;
    QToolButton* m_cmdCopy = nullptr;
    QProgressBar* m_barra = nullptr;
    TextValidador* m_txtPivote = nullptr;
    QComboBox* m_combo = nullptr;
    clsMW* m_rueda = nullptr;
    QPixmap m_imgOk;
    QPointer<QObject> m_barraExterna;

    bool m_filtro = false;
    int m_tipoTextPivote = 0;
    int m_filaEdicion = 0;
    int m_columnaEdicion = 0;
    int m_ultimoOrden = 0;
    QString m_tituloFiltro;
    int m_columnaFiltro = -1;
    QStringList m_listArray;
};
