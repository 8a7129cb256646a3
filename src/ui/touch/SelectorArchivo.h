#pragma once

#include <QString>

class QWidget;

// Asks the user for a file to open. The program uses the platform's file dialog; tests bind an
// answer of their own.
class SelectorArchivo
{
public:
    virtual ~SelectorArchivo() = default;
    // The chosen file, or empty when the user cancels. `filtro` in the form "BMP|*.bmp|Todos|*.*".
    virtual QString abrir(QWidget* padre, const QString& titulo, const QString& filtro) = 0;

    // The bound implementation (the file dialog, unless a test bound another).
    static SelectorArchivo& actual();
    static void vincular(SelectorArchivo* selector);
    // "BMP|*.bmp|JPEG|*.jpeg" as the file dialog writes it: "BMP (*.bmp);;JPEG (*.jpeg)".
    static QString filtroDialogo(const QString& filtro);
};
