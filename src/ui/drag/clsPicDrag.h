#pragma once

#include "ui/drag/ArrastreControl.h"

// Lets the user move a picture box within its container with the left mouse button.
class clsPicDrag : public ArrastreControl
{
    Q_OBJECT
public:
    explicit clsPicDrag(QObject* parent = nullptr) : ArrastreControl(true, parent) {}

    // Binds the instance to the picture box; a later call is ignored.
    void Class_Init(QWidget* PicBox) { vincular(PicBox); }
    using ArrastreControl::LimitarArea;
    using ArrastreControl::setLimitarArea;
};
