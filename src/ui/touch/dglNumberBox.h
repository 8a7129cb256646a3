#pragma once

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class xcKeypad;

// The number box: a question, the amount, and a keypad. The amount is read back from `cantidad` once
// the box has closed. The text is read under the rule of the number's kind (NumeroTexto::ClaseNumero):
// asked for pesos, "20.000" is twenty thousand and "20,000" or a fraction is refused with its reason
// unless the business bills with decimals; asked for a count, "2,5" is refused. Enter (or the keypad's
// key) on a text that is no number, or that the kind cannot hold, shows why in words that name only
// the keypad's keys and keeps the box open. Closed without a confirmed number ("Cancelar", its ✕),
// the box keeps the amount it opened with.
class dglNumberBox : public QDialog
{
    Q_OBJECT
public:
    // The amount shown when the box opens.
    explicit dglNumberBox(double cantidad, QWidget* parent = nullptr);

    // Question, caption (empty: the establishment name), number kind (a NumeroTexto::ClaseNumero
    // value, as ModuleMsg's kinds are) and upper limit (0 or less: no limit; rounded to a whole number, halves to even).
    void Preparar(const QString& etiqueta, const QString& caption, int tipoNumero, double limite);
    // Asks digits that name something (a document, a code) instead of an amount: the box opens on
    // `actual` and gives its digits back in `digitos` as typed, leading zeros kept and no marks
    // between them ("0012" stays "0012"); closed without confirming, `digitos` stays `actual`.
    void PrepararDigitos(const QString& etiqueta, const QString& caption, const QString& actual);

    double cantidad;
    QString digitos;
    int tipoNumero = 0;
    int limite = 0;

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The text read under the rule of the box's number kind.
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
    bool m_confirmado = false;
    bool m_soloDigitos = false;
    xcKeypad* xcKCantidad;
};
