#pragma once

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class xcKeypad;

// The number box: a question, the amount, and a keypad. The amount typed is read back from
// `cantidad` once the box has closed, whichever way it closed; a text that is not a number gives 1.
// Asked for pesos (ModuleMsg::kNumeroPesos), "20.000" is twenty thousand and a fraction is refused
// with its reason unless the business bills with decimals; closed on such a text, the box keeps the
// amount it opened with.
class dglNumberBox : public QDialog
{
    Q_OBJECT
public:
    // The amount shown when the box opens.
    explicit dglNumberBox(double cantidad, QWidget* parent = nullptr);

    // Question, caption (empty: the establishment name), number kind (ModuleMsg::kNumeroLibre or
    // kNumeroPesos) and upper limit (0 or less: no limit; rounded to a whole number, halves to even).
    void Preparar(const QString& etiqueta, const QString& caption, int tipoNumero, double limite);

    double cantidad;
    int tipoNumero = 0;
    int limite = 0;

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The text read by the box's number kind; a number the money rule refuses is not valid.
    struct Lectura {
        bool esNumero = false;
        bool valido = false;
        double valor = 0;
        QString rechazo;
    };
    Lectura leer() const;
    void confirmar();
    void teclaPulsada(QVariant& tecla);

    QLabel* lblCaption;
    QLineEdit* txtCantidad;
    xcKeypad* xcKCantidad;
};
