#pragma once

#include <QObject>

#include <functional>

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TemaDescuentos;

// The happy-hour sub-tab: the on/off button, the hour boxes with their help and checks, the
// description with its counter, the weekday grid (hour picker and discount editor) and the
// category grid whose clicks mark and clear "X".
class VistaDescuentos : public QObject
{
    Q_OBJECT
public:
    // `refrescarPanel` shows the model's texts again in the panel's boxes.
    VistaDescuentos(QWidget* pagina, TemaDescuentos& tema, std::function<void()> refrescarPanel);

    void mostrar();
    void pulsarInterruptor();
    // A click on a weekday cell: the picker over an hour, the editor over the discount.
    void pulsarDia(int fila, int columna);
    // The discount editor's Enter.
    void confirmarDescuento();
    void elegirHora(int indice);
    void pulsarCategoria(int fila);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void mostrarDias();
    void mostrarCategorias();
    bool teclaHora(QLineEdit* caja, QEvent* e);

    TemaDescuentos& m_tema;
    std::function<void()> m_refrescarPanel;
    QPushButton* m_interruptor;
    QLineEdit* m_desde;
    QLineEdit* m_hasta;
    QLineEdit* m_descuento;
    QPlainTextEdit* m_detalle;
    QLabel* m_contador;
    QLabel* m_ayudaHora;
    QLabel* m_ayudaDetalle;
    FlexGrid* m_dias;
    QComboBox* m_hora;
    QLineEdit* m_editor;
    FlexGrid* m_categorias;
};
