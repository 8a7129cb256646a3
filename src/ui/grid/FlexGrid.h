#pragma once

#include <QColor>
#include <QEvent>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class FlexGridModelo;
struct FormatoCelda;
class FlexGridVista;
class FlexGridEncabezado;
class QAbstractButton;
class QPainter;
class QTableView;
class QMouseEvent;

// The plain data grid of the screens: rows and columns of texts counted from 0, the first
// `FixedRows` rows and `FixedCols` columns fixed (titles that stay in view), a current cell and a
// selection, per-cell colours, fonts, alignment and pictures, sizes in twips (15 per pixel).
// Its members carry the names the screens use for them; its events are the signals below.
// It draws only what is in view, so it holds 100,000 rows without trouble; with `Redraw` off it
// neither paints nor announces cell changes until redrawing is switched on again.
class FlexGrid : public QWidget
{
    Q_OBJECT

public:
    // Alignment codes of cells, columns and pictures.
    enum Alineacion {
        IzquierdaArriba = 0,
        IzquierdaCentro = 1,
        IzquierdaAbajo = 2,
        CentroArriba = 3,
        CentroCentro = 4,
        CentroAbajo = 5,
        DerechaArriba = 6,
        DerechaCentro = 7,
        DerechaAbajo = 8,
        General = 9, // texts left, numbers right, both centred vertically
    };
    // Sort codes.
    enum Orden {
        SinOrden = 0,
        GenericoAscendente = 1,
        GenericoDescendente = 2,
        NumericoAscendente = 3,
        NumericoDescendente = 4,
        TextoAscendente = 5,
        TextoDescendente = 6,
        TextoExactoAscendente = 7,
        TextoExactoDescendente = 8,
    };
    enum ModoSeleccion { SeleccionLibre = 0, SeleccionPorFila = 1, SeleccionPorColumna = 2 };

    static constexpr int kTwipsPorPixel = 15;
    static constexpr int kAnchoColumnaDefecto = 960; // twips

    explicit FlexGrid(QWidget* padre = nullptr);
    ~FlexGrid() override;

    // Structure. Rows and columns added are empty; rows or columns removed take their cells along.
    int Rows() const;
    void setRows(int filas);
    int Cols() const;
    void setCols(int columnas);
    int FixedRows() const { return m_filasFijas; }
    void setFixedRows(int filas); // at most Rows
    int FixedCols() const { return m_columnasFijas; }
    void setFixedCols(int columnas); // at most Cols

    // Texts. A cell outside the grid reads as empty and ignores writes.
    QString TextMatrix(int fila, int col) const;
    void setTextMatrix(int fila, int col, const QString& texto);
    // The current cell; with FillStyle 1 a write goes to every selected cell.
    QString Text() const;
    void setText(const QString& texto);
    // Appends a row (or inserts it at `indice`) whose tab-separated texts fill columns 0, 1, ...
    void AddItem(const QString& elemento, int indice = -1);
    // Appends the rows, each one's texts filling columns 0, 1, ..., as AddItem would one by one
    // (a text holding tabs fills several columns), in a single insertion.
    void AddItems(const QList<QStringList>& filas);
    // As AddItems, for rows the caller has already looked through: no text holds a tab.
    void AddItemsSinTabulador(const QList<QStringList>& filas);
    // Removes a non-fixed row.
    void RemoveItem(int indice);
    // Empties every cell's text and format; rows, columns and sizes stay.
    void Clear();

    // Current cell and selection. Setting Row or Col also collapses the selection onto the new cell.
    int Row() const { return m_fila; }
    void setRow(int fila);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_filaSel; }
    void setRowSel(int fila);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    int SelectionMode() const { return m_modoSeleccion; }
    void setSelectionMode(int modo);
    int FillStyle() const { return m_relleno; } // 0 the current cell, 1 every selected cell
    void setFillStyle(int estilo) { m_relleno = estilo; }
    int HighLight() const { return m_resaltado; } // 0 never, 1 always, 2 while focused
    void setHighLight(int valor);
    int FocusRect() const { return m_marcoFoco; } // 0 none
    void setFocusRect(int valor);
    int AllowUserResizing() const { return m_redimensionable; } // 0 none, 1 columns, 2 rows, 3 both
    void setAllowUserResizing(int valor);

    // Sizes in twips. A width or height of 0 hides the column or row; -1 returns to the default.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int fila) const;
    void setRowHeight(int fila, int twips);
    int RowHeightMin() const { return m_altoMinimo; }
    void setRowHeightMin(int twips);
    // A grid whose rows no finger picks (a column of totals) may draw them lower than a key.
    void setFilasSoloLectura(bool soloLectura) { m_filasSoloLectura = soloLectura; }
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alineacion);

    // Formats of the current cell (every selected cell with FillStyle 1). An unpainted cell's
    // CellBackColor is an invalid colour.
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& color);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor& color);
    QString CellFontName() const;
    void setCellFontName(const QString& nombre);
    double CellFontSize() const;
    void setCellFontSize(double puntos);
    bool CellFontBold() const;
    void setCellFontBold(bool negrita);
    bool CellFontItalic() const;
    void setCellFontItalic(bool cursiva);
    bool CellFontUnderline() const;
    void setCellFontUnderline(bool subrayado);
    int CellAlignment() const;
    void setCellAlignment(int alineacion);
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& imagen);
    int CellPictureAlignment() const;
    void setCellPictureAlignment(int alineacion);
    // Place and size of the current cell in twips, from the grid's top-left corner.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // The same formats addressed by row and column, without moving the current cell.
    QColor fondoCelda(int fila, int col) const;
    void setFondoCelda(int fila, int col, const QColor& color);
    void setColorTextoCelda(int fila, int col, const QColor& color);
    void setFuenteCelda(int fila, int col, const QString& nombre, double puntos);
    void setNegritaCelda(int fila, int col, bool negrita);
    int alineacionCelda(int fila, int col) const; // -1 when the cell follows its column
    void setAlineacionCelda(int fila, int col, int alineacion);
    void setImagenCelda(int fila, int col, const QPixmap& imagen, int alineacion);
    // The cell's rectangle in pixels, in the grid's coordinates (empty when hidden).
    QRect rectCelda(int fila, int col) const;

    // Merging: with MergeCells above 0, neighbouring cells of equal text in a row whose MergeRow
    // is set are shown as one cell.
    int MergeCells() const { return m_combinar; }
    void setMergeCells(int modo);
    bool MergeRow(int fila) const;
    void setMergeRow(int fila, bool combinar);

    // Sorts whole rows by the selected columns (Col to ColSel); the rows Row to RowSel, or every
    // non-fixed row when the selection holds one row.
    void setSort(int orden);

    // Row and column under the pointer; -1 when it is over no cell.
    int MouseRow() const { return m_filaRaton; }
    int MouseCol() const { return m_colRaton; }
    // First non-fixed row and column in view.
    int TopRow() const;
    void setTopRow(int fila);
    int LeftCol() const;
    void setLeftCol(int col);
    // Scrolls so that the cell is in view.
    void MostrarCelda(int fila, int col);
    int ScrollBars() const { return m_barras; } // 0 none, 1 horizontal, 2 vertical, 3 both
    void setScrollBars(int barras);

    // Look.
    bool Redraw() const { return m_redibujar; }
    void setRedraw(bool redibujar);
    void Refresh();
    bool WordWrap() const { return m_ajusteLinea; }
    void setWordWrap(bool ajustar);
    QColor BackColor() const { return m_fondo; }
    void setBackColor(const QColor& color);
    QColor ForeColor() const { return m_colorTexto; }
    void setForeColor(const QColor& color);
    QColor BackColorFixed() const { return m_fondoFijo; }
    void setBackColorFixed(const QColor& color);
    QColor ForeColorFixed() const { return m_colorTextoFijo; }
    void setForeColorFixed(const QColor& color);
    QColor BackColorSel() const { return m_fondoSel; }
    void setBackColorSel(const QColor& color);
    QColor ForeColorSel() const { return m_colorTextoSel; }
    void setForeColorSel(const QColor& color);
    QColor BackColorBkg() const { return m_fondoVacio; }
    void setBackColorBkg(const QColor& color);
    QColor GridColor() const { return m_colorLineas; }
    void setGridColor(const QColor& color);
    QColor GridColorFixed() const { return m_colorLineasFijas; }
    void setGridColorFixed(const QColor& color);
    int GridLines() const { return m_lineas; } // 0 none
    void setGridLines(int tipo);
    int GridLinesFixed() const { return m_lineasFijas; }
    void setGridLinesFixed(int tipo);
    // The grid font (cells without a font of their own).
    QString FontName() const;
    void setFontName(const QString& nombre);
    double FontSize() const;
    void setFontSize(double puntos);
    bool FontBold() const;
    void setFontBold(bool negrita);

    // The table view that shows the non-fixed cells (for wheel and focus handling).
    QTableView* vista() const;
    FlexGridModelo* modelo() const { return m_modelo; }

    static int twipsAPixeles(int twips);

signals:
    void Click();
    void DblClick();
    // Key codes are the platform's virtual key codes (13 Enter, 27 Escape, 37-40 arrows, 46 Delete,
    // 65-90 letters); a handler that sets the code to 0 swallows the key.
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt; x and y in twips.
    void MouseDown(int Button, int Shift, double x, double y);
    void MouseUp(int Button, int Shift, double x, double y);
    void MouseMove(int Button, int Shift, double x, double y);
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void Scroll();
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    friend class FlexGridVista;
    friend class FlexGridEncabezado;
    friend class FlexGridDelegado;

    // The fixed rows' heights and headers again after rows were added at `pos`.
    void trasFilasNuevas(int pos);

    struct ColumnaGrid {
        int ancho = -1; // twips; -1 default
        int alineacion = General;
    };

    // Painting, shared by the cells in the table and the fixed cells in the headers.
    void pintarCelda(QPainter& p, const QRect& rect, int fila, int col) const;
    bool estaSeleccionada(int fila, int col) const;
    int anchoPx(int col) const;
    int altoPx(int fila) const;
    // A row's height in pixels from its own in twips (-1: the default, given in pixels).
    int altoPx(int altoTwips, int defectoPx) const;
    int altoDefectoPx() const;
    int altoFijasPx() const;
    int anchoFijasPx() const;
    // Fixed row (or column) at a pixel offset within the fixed band; -1 when none.
    int filaFijaEn(int y) const;
    int columnaFijaEn(int x) const;

    void aplicarAlto(int fila, int defectoPx);
    void aplicarAltos();
    void aplicarAncho(int col);
    void aplicarAnchos();
    void actualizarEncabezados();
    void actualizarCombinaciones();
    void actualizarCombinacionFila(int fila);
    void repintar();

    void moverActual(int fila, int col);
    void sincronizarActualVista();
    void alCambiarActualVista();
    void alCambiarDatos(int filaDesde, int colDesde);
    void alRedimensionarColumna(int col, int nuevo);
    void alRedimensionarFila(int fila, int nuevo);

    // Cells the cell-format setters act on: the current cell, or the selection with FillStyle 1.
    template <class F> void paraCeldasActivas(F&& f);
    const FormatoCelda* formatoActual() const;

    bool filtrarRaton(QWidget* origen, QMouseEvent* e, QEvent::Type tipo);
    bool filtrarTeclado(QEvent* evento);
    void ubicarRaton(QWidget* origen, const QPoint& pos);

    FlexGridModelo* m_modelo;
    FlexGridVista* m_vista;
    FlexGridEncabezado* m_encabezadoH;
    FlexGridEncabezado* m_encabezadoV;
    QAbstractButton* m_esquina = nullptr;
    QList<ColumnaGrid> m_columnas;

    int m_filasFijas = 1;
    int m_columnasFijas = 1;
    int m_fila = 1;
    int m_col = 1;
    int m_filaSel = 1;
    int m_colSel = 1;
    int m_modoSeleccion = SeleccionLibre;
    int m_relleno = 0;
    int m_resaltado = 1;
    int m_marcoFoco = 1;
    int m_redimensionable = 0;
    int m_altoMinimo = 0;
    bool m_filasSoloLectura = false;
    int m_combinar = 0;
    int m_barras = 3;
    int m_lineas = 1;
    int m_lineasFijas = 1;
    bool m_redibujar = true;
    bool m_ajusteLinea = false;
    bool m_hayAltos = false;      // some row has a height of its own
    bool m_combinacionesPendientes = false;
    bool m_aplicandoTamanos = false;
    bool m_sincronizando = false;
    bool m_dobleClic = false;
    bool m_arrastrando = false;
    int m_filaRaton = -1;
    int m_colRaton = -1;

    QColor m_fondo;
    QColor m_colorTexto;
    QColor m_fondoFijo;
    QColor m_colorTextoFijo;
    QColor m_fondoSel;
    QColor m_colorTextoSel;
    QColor m_fondoVacio;
    QColor m_colorLineas;
    QColor m_colorLineasFijas;
};
