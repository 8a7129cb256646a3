#pragma once

#include <QDialog>

class MatrizBotones;

// "Lista de precio": the price level an account is charged with, one button per level in use
// (the base price first, captioned with the level names). Shown modally; afterwards `listaPrecio`
// holds the level pressed, 0 (the base price) when the dialog was closed otherwise.
class dlgListaPrecio : public QDialog
{
    Q_OBJECT
public:
    explicit dlgListaPrecio(QWidget* parent = nullptr);

    int listaPrecio = 0;
    MatrizBotones* matriz() const { return mtzListaPrecios; }

    void elegir(int indice);

private:
    MatrizBotones* mtzListaPrecios;
};
