#pragma once

#include "ui/drag/ArrastreControl.h"

// Lets the user move an image within its container with the left mouse button.
class clsImageDrag : public ArrastreControl
{
    Q_OBJECT
public:
    explicit clsImageDrag(QObject* parent = nullptr) : ArrastreControl(true, parent) {}

    // Binds the instance to the image; a later call is ignored.
    void Class_Init(QWidget* ElImage) { vincular(ElImage); }
    using ArrastreControl::LimitarArea;
    using ArrastreControl::setLimitarArea;
};
