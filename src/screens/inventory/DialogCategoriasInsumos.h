#pragma once

#include "inventory/panel/NivelesCategorias.h"

#include <QDialog>

class MatrizBotones;

// The category picker: walks the classification tree on a matrix of large buttons down to a node of
// the length of an item's category prefix. Shown modally; afterwards `codigo` and `nombre` hold the
// chosen category, and an empty `codigo` means that the picker was closed without a choice.
class DialogCategoriasInsumos : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCategoriasInsumos(QWidget* parent = nullptr);

    QString codigo;
    QString nombre;

    const NivelesCategorias& niveles() const { return m_niveles; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostrarNivel(const QString& padre);
    void pulsar(int& indice);
    void pintar(const QString& error);

    NivelesCategorias m_niveles;
    MatrizBotones* MatrizBotones1;
};
