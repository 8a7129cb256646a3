#pragma once

#include "users/FrmAsigMetasModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class TextValidador;

// "Asigancion Metas": the sales goal of each of 19 days around the business date; a touched day's
// goal is typed in the box laid over its cell, and every goal is saved when the screen closes. The
// logic is FrmAsigMetasModelo's.
class FrmAsigMetas : public QWidget
{
    Q_OBJECT
public:
    explicit FrmAsigMetas(QWidget* parent = nullptr);

    const FrmAsigMetasModelo& modelo() const { return m_modelo; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void mostrar();
    void msgMetas_Click();
    void txtMeta_KeyPress(int& KeyAscii);
    void msgMetas_KeyUp(int& KeyCode, int Shift);

    FrmAsigMetasModelo m_modelo;
    FlexGrid* msgMetas;
    TextValidador* txtMeta;
    BtnGeneral* ButtonGrabar;
};
