#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

// What a cell may carry besides its text. Members left unset take the grid's or the column's value.
struct FormatoCelda {
    QColor fondo;
    QColor texto;
    QString fuenteNombre;
    double fuenteTamano = 0;
    qint8 negrita = -1;
    qint8 cursiva = -1;
    qint8 subrayado = -1;
    qint8 alineacionImagen = 0;
    QPixmap imagen;
};

// One row: its texts, the alignments and formats of its cells, its height and whether equal
// neighbouring cells are shown merged. Each list stays empty until a cell of the row needs it, so
// that blank rows cost next to nothing and plain ones only their texts.
struct FilaGrid {
    QList<QString> textos;
    QByteArray alineaciones; // one code a cell, -1 following the column
    QList<FormatoCelda> formatos;
    int alto = -1; // twips; -1 takes the grid's default height
    // From 0 on, column 0 shows this number and `textos`, the caller's own list shared as given,
    // fill the columns from 1: a long list is loaded without a new list or text for every row.
    // The row takes a list of its own (and -1 here) when a cell of it changes.
    int numero = -1;
    bool combinar = false;
};

// The cells of a FlexGrid. Rows keep their formats, heights and merge flags with them when rows
// are inserted, removed or sorted. Changes to texts and formats are announced to the views unless
// the grid has switched announcing off while it is not redrawing.
class FlexGridModelo : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FlexGridModelo(QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

    int filas() const { return static_cast<int>(m_filas.size()); }
    int columnas() const { return m_columnas; }
    bool existe(int fila, int col) const { return fila >= 0 && fila < filas() && col >= 0 && col < m_columnas; }

    void setFilas(int n);
    void setColumnas(int n);

    QString texto(int fila, int col) const;
    void setTexto(int fila, int col, const QString& texto);

    // The cell's own alignment code; -1 when it follows its column.
    int alineacion(int fila, int col) const;
    void setAlineacion(int fila, int col, int alineacion);
    // Every cell's alignment code of a row at once, one a column (-1: follows its column), shared
    // with the caller's list: rows given equal codes hold one list between them.
    void setAlineaciones(int fila, const QByteArray& alineaciones);

    // nullptr when the cell has no format of its own.
    const FormatoCelda* formato(int fila, int col) const;
    // The cell's format, created when missing; call celdaCambiada after changing it.
    FormatoCelda& formatoParaCambiar(int fila, int col);
    void celdaCambiada(int fila, int col);

    const FilaGrid& fila(int f) const { return m_filas[static_cast<size_t>(f)]; }
    FilaGrid& fila(int f) { return m_filas[static_cast<size_t>(f)]; }

    // Inserts a row at `pos` (filas() appends) with the given texts from column 0; extra texts are dropped.
    void insertarFila(int pos, const QStringList& textos);
    // Appends the rows at the end as insertarFila would one by one, announced to the views at once.
    void anexarFilas(const QList<QStringList>& filas);
    // Appends filas[desde...] at the end, filas[i] showing primerNumero + i - desde in column 0
    // and its texts from column 1 on (extra texts are not shown), announced at once. No text may
    // hold a tab.
    void anexarFilasNumeradas(const QList<QStringList>& filas, qsizetype desde, int primerNumero);
    // The text kept for a cell, without a copy; nullptr for a cell with no text of its own (a
    // numbered row's column 0, an empty row, a cell out of range).
    const QString* textoGuardado(int fila, int col) const;
    void quitarFila(int pos);
    // Empties every cell's text and format; rows, columns and sizes stay.
    void limpiar();

    // Sorts rows desde..hasta by the columns colDesde..colHasta with a sort code: 1/2 generic
    // ascending/descending (numbers by value before texts), 3/4 numeric, 5/6 text without regard to
    // case, 7/8 text with regard to case. Equal rows keep their order.
    void ordenar(int desde, int hasta, int colDesde, int colHasta, int modo);

    void setAvisarCambios(bool avisar) { m_avisar = avisar; }
    bool avisarCambios() const { return m_avisar; }
    // Tells the views that every cell may have changed.
    void avisarTodo();

private:
    void avisar(int fila, int col);
    // Starts the insertion of `cuantas` rows at the end, room made for them at once.
    void empezarAnexo(qsizetype cuantas);
    // Gives a numbered row its own list of every column's text, so its cells can change.
    void desnumerar(FilaGrid& fila) const;

    std::vector<FilaGrid> m_filas;
    int m_columnas = 0;
    bool m_avisar = true;
};
