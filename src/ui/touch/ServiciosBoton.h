#pragma once

#include <QString>

// What the picture button asks of the desktop: play a sound file, open a link or a mail address.
// The program binds the system's implementation; tests bind a recorder.
class ServiciosBoton
{
public:
    virtual ~ServiciosBoton() = default;
    // Plays the file (a name looked up in the program folder) without waiting; a missing file plays
    // nothing, and no fallback sound either.
    virtual void reproducir(const QString& archivo) = 0;
    // "mailto:" addresses go to the mail program, anything else to the browser.
    virtual void abrirEnlace(const QString& enlace) = 0;

    // The bound implementation (the system's, unless a test bound another).
    static ServiciosBoton& actual();
    static void vincular(ServiciosBoton* servicios);
};

// The desktop of this machine. Sounds: the program links no audio library, so nothing plays; the
// button works the same without them. Links open through the desktop's handler.
class ServiciosBotonSistema : public ServiciosBoton
{
public:
    void reproducir(const QString& archivo) override;
    void abrirEnlace(const QString& enlace) override;
};
