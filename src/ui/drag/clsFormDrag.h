#pragma once

#include "ui/drag/ArrastreControl.h"

// Lets the user move a window with the left mouse button.
class clsFormDrag : public ArrastreControl
{
    Q_OBJECT
public:
    explicit clsFormDrag(QObject* parent = nullptr) : ArrastreControl(false, parent) {}

    // Binds the instance to the form; a later call is ignored.
    void Class_Init(QWidget* ElForm) { vincular(ElForm); }
};
