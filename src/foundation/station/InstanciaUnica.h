#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the program from running in the same program folder: the first copy holds a
// lock file there for as long as it runs (a lock left by a copy that died is taken over). A folder
// where the lock file cannot be written is told apart from a copy already running.
class InstanciaUnica
{
public:
    explicit InstanciaUnica(const QString& carpetaPrograma);
    bool esLaPrimera() const { return m_primera; }
    // Why this copy may not run, in Spanish; empty when it is the first.
    QString motivoRechazo() const;

private:
    QString m_carpeta;
    std::unique_ptr<QLockFile> m_candado;
    bool m_primera = false;
    bool m_carpetaSinEscritura = false;
};
