#pragma once

#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>
#include <QWidget>

class BotonTactil;
class FlexGrid;
class PedidoModelo;

// The note editor placed over a "Detalle" cell: Enter alone commits, Enter with Shift, Ctrl or Alt
// is left to the box (Shift+Enter starts a new line of the note).
class EditorNota : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ toPlainText WRITE setPlainText)
public:
    using QPlainTextEdit::QPlainTextEdit;

signals:
    void confirmada();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The order grid of the order-taking screen: the account's lines with their 33 columns (found by
// header text), the detail view that shows the notes, the note editor and the picks of a move.
// It only shows the model and passes touches on to it.
class GridPedido : public QWidget
{
    Q_OBJECT
public:
    GridPedido(PedidoModelo& modelo, QWidget* padre = nullptr);

    static const QStringList& columnas();

    FlexGrid* msgPedido() const { return m_grid; }
    EditorNota* TxtOp() const { return m_nota; }
    BotonTactil* cmdDetallePedido() const { return m_detalle; }

    // Width of the account column in twips (the "Nombre" column takes what is left).
    int anchoCuenta() const { return m_anchoCuenta; }
    void setAnchoCuenta(int twips);
    bool vistaDetalle() const { return m_vistaDetalle; }
    // The width the grid asks of its host in twips: the account column, in the detail view too (its
    // notes share the name's width, so the window never grows past the screen).
    int anchoPedido() const { return m_anchoCuenta; }

    // Empties nothing of the model: sets the columns up for the operating mode and leaves the
    // detail view.
    void ConfigurarGridPedido();
    // A touch on cell (fila, col) of the grid, row 1 being the first line.
    void pulsarCelda(int fila, int col);
    void dobleClic(int fila);
    void alternarDetalle();

signals:
    void anchoCambiado(int twips);

private:
    void mostrar();
    void confirmarNota();
    // The width of "Nombre" outside the detail view, in twips: what the account column leaves it.
    int anchoNombre() const;

    PedidoModelo& m_modelo;
    FlexGrid* m_grid;
    EditorNota* m_nota;
    BotonTactil* m_detalle;
    int m_anchoCuenta = 5000;
    bool m_vistaDetalle = false;
    int m_filaNota = 0; // key of the line whose note is being edited
    // Lines whose note was committed in this detail view: their rows fit the note (800 twips for one
    // or two lines) instead of the view's uniform height.
    QSet<int> m_altoPorNota;
};
