#pragma once

#include <QString>

class QLineEdit;

// How the keys of the on-screen keyboards type into a text box: "BS" erases the character before
// the caret, "CR" types nothing and answers true (the caller decides what Enter does), any other key
// is typed at the caret as it is named.
namespace EscrituraTeclas
{

bool escribir(QLineEdit& caja, const QString& tecla);

} // namespace EscrituraTeclas
