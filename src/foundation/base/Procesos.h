#pragma once

#include <QString>

// Finds, starts and stops the outside programs that run beside this one (the synchroniser, the local
// web service) by the name of their executable, compared without regard to case; a ".exe" ending of
// the name is optional.
class Procesos
{
public:
    virtual ~Procesos() = default;
    virtual bool enEjecucion(const QString& nombre) = 0;
    // Stops every process of that name; true when there was one.
    virtual bool terminar(const QString& nombre) = 0;
    virtual bool iniciar(const QString& ruta) = 0;

    static Procesos& actual();
    static void vincular(Procesos* procesos);
    // True when the running program's name `ejecutable` is the one asked for.
    static bool mismoNombre(const QString& ejecutable, const QString& buscado);
};

// The processes of this machine, read from /proc.
class ProcesosSistema : public Procesos
{
public:
    bool enEjecucion(const QString& nombre) override;
    bool terminar(const QString& nombre) override;
    bool iniciar(const QString& ruta) override;
};
