#pragma once

#include <QString>

class QWidget;

// Makes the next input box show a mask character for every character typed: the caller arms it
// just before opening the input box with the program's title; about 100 ms later the open input box
// with that title and an empty text field gets the mask.
namespace ModuleInboxPw {

void ActivarClaveInputBox(QWidget* ventana, const QString& mascara);

} // namespace ModuleInboxPw
