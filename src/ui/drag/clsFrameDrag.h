#pragma once

#include "ui/drag/ArrastreControl.h"

// Lets the user move a frame (a group of controls) within its container with the left mouse button.
class clsFrameDrag : public ArrastreControl
{
    Q_OBJECT
public:
    explicit clsFrameDrag(QObject* parent = nullptr) : ArrastreControl(true, parent) {}

    // Binds the instance to the frame; a later call is ignored.
    void Class_Init(QWidget* ControlFrame) { vincular(ControlFrame); }
    using ArrastreControl::LimitarArea;
    using ArrastreControl::setLimitarArea;
};
