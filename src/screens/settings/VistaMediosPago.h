#pragma once

#include <QObject>

class FlexGrid;
class QLineEdit;
class QListWidget;
class QWidget;
class TemaMediosPago;

// The payment-method grid: a click on a cell acts by its column (state cycle, name of a free slot,
// picture, discount, cashier mark, users list); the editor and the users list write back on Enter.
// Everything goes into the model's rows; nothing is written before Apply.
class VistaMediosPago : public QObject
{
    Q_OBJECT
public:
    // The grid `FlexMediosDP`, the editor `TxtMp` and the list `ListAccesos` are children of `pagina`.
    VistaMediosPago(QWidget* pagina, TemaMediosPago& tema);

    enum Columna { Codigo = 0, Nombre, Usuarios, Descuento, Imagen, AccesoCajero, Estado };

    void mostrar();
    // A click on a data cell (row from 1).
    void pulsarCelda(int fila, int col);
    // A touch on a cell the editor opened over: its value asked on the keypad or the keyboard.
    void pedirEnEditor();
    // Enter in the editor and in the users list.
    void aceptarEditor();
    void aceptarAccesos();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void pintarFila(int fila);

    TemaMediosPago& m_tema;
    FlexGrid* m_rejilla;
    QLineEdit* m_editor;
    QListWidget* m_accesos;
    int m_columnaEditada = -1;
};
