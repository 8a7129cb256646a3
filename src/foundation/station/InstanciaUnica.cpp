#include "foundation/station/InstanciaUnica.h"

InstanciaUnica::InstanciaUnica(const QString& carpetaPrograma)
    : m_candado(std::make_unique<QLockFile>(carpetaPrograma + QStringLiteral("/brivanta.lock")))
{
    m_candado->setStaleLockTime(0);
    m_primera = m_candado->tryLock(0);
}
