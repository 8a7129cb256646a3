#pragma once

#include <QObject>

class FlexGrid;
class QFrame;
class QWidget;
class TemaEstructuraFactura;

// The product-line previews of the invoice-structure tab: two sample grids, the one chosen framed;
// a click on a grid chooses its layout.
class VistaEstructuraFactura : public QObject
{
    Q_OBJECT
public:
    VistaEstructuraFactura(QWidget* pestanas, TemaEstructuraFactura& tema);

    void elegir(bool compuesta);
    // Frames the grid of the model's layout.
    void mostrar();
    // True when the frame around the grid of that layout is the one shown.
    bool marcada(bool compuesta) const;

private:
    void llenarMuestras();

    TemaEstructuraFactura& m_tema;
    FlexGrid* m_simple;
    FlexGrid* m_compuesta;
    QFrame* m_bordeSimple;
    QFrame* m_bordeCompuesta;
};
