#pragma once

#include <QString>

// Hands documents to the desktop: open them in their program, or print them. The program binds the
// system's implementation; tests bind a recorder.
class Escritorio
{
public:
    virtual ~Escritorio() = default;
    virtual bool abrir(const QString& ruta) = 0;
    virtual bool imprimir(const QString& ruta) = 0;

    // The bound implementation (the system's, unless a test bound another).
    static Escritorio& actual();
    static void vincular(Escritorio* escritorio);
};

// The desktop of this machine: xdg-open through Qt to open, the print spooler (lp) to print.
class EscritorioSistema : public Escritorio
{
public:
    bool abrir(const QString& ruta) override;
    bool imprimir(const QString& ruta) override;
};
