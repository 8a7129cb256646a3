#pragma once

#include <QWidget>

class FlexGrid;

// "Form1": the captions of a cash summary, without figures. Only a hidden button of the start
// screen opens it.
class frmMCaja : public QWidget
{
    Q_OBJECT
public:
    explicit frmMCaja(QWidget* parent = nullptr);

private:
    FlexGrid* msgDatos = nullptr;
    FlexGrid* msgOtrosDatos = nullptr;
};
