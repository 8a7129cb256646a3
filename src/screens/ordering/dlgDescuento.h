#pragma once

#include <QDialog>

class BtnGeneral;
class MatrizBotones;
class TextValidador;

// "Descuento": ten buttons from 5 % to 50 %, or an amount typed and confirmed with Enter or
// "Aceptar". Both results start at 0 each time the dialog is made; `elegido()` is false when the
// window was closed without a choice.
class dlgDescuento : public QDialog
{
    Q_OBJECT
public:
    explicit dlgDescuento(QWidget* parent = nullptr);

    int descuentoPorcentaje() const { return m_porcentaje; }
    double descuentoValor() const { return m_valor; }
    bool elegido() const { return m_elegido; }

    MatrizBotones* matriz() const { return mtzDescuentos; }
    TextValidador* valor() const { return TextValidador1; }
    // Enter in the amount box, or "Aceptar": the amount typed (0 when it is no number).
    void aceptarValor();

private:
    MatrizBotones* mtzDescuentos;
    TextValidador* TextValidador1;
    BtnGeneral* BtnGeneral1;
    int m_porcentaje = 0;
    double m_valor = 0.0;
    bool m_elegido = false;
};
