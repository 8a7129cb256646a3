#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the program from running in the same program folder: the first copy holds a
// lock file there for as long as it runs (a lock left by a copy that died is taken over).
class InstanciaUnica
{
public:
    explicit InstanciaUnica(const QString& carpetaPrograma);
    bool esLaPrimera() const { return m_primera; }

private:
    std::unique_ptr<QLockFile> m_candado;
    bool m_primera = false;
};
