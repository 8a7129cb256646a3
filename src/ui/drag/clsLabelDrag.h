#pragma once

#include "ui/drag/ArrastreControl.h"

// Lets the user move a label within its container with the left mouse button.
class clsLabelDrag : public ArrastreControl
{
    Q_OBJECT
public:
    explicit clsLabelDrag(QObject* parent = nullptr) : ArrastreControl(true, parent) {}

    // Binds the instance to the label; a later call is ignored.
    void Class_Init(QWidget* ControlLabel) { vincular(ControlLabel); }
    using ArrastreControl::LimitarArea;
    using ArrastreControl::setLimitarArea;
};
