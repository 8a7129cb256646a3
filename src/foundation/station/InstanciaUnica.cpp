/*
 * The constructor makes the one attempt to take the lock and keeps its outcome in two flags that
 * the other methods only read; the lock lasts as long as the object.
 */
#include "foundation/station/InstanciaUnica.h"

#include <QDir>

InstanciaUnica::InstanciaUnica(const QString& carpetaPrograma)
    : m_carpeta(QDir::toNativeSeparators(carpetaPrograma)),
      m_candado(std::make_unique<QLockFile>(carpetaPrograma + QStringLiteral("/brivanta.lock")))
{
    // Zero turns off expiry by age, so a copy that runs for hours keeps its lock.
    m_candado->setStaleLockTime(0);
    // A timeout of 0 gives the answer at once.
    m_primera = m_candado->tryLock(0);
    // Only a lock held by a running copy means "already running"; any other failure is the folder.
    m_carpetaSinEscritura = !m_primera && m_candado->error() != QLockFile::LockFailedError;
}

QString InstanciaUnica::motivoRechazo() const
{
    if (m_primera)
        return QString();
    if (m_carpetaSinEscritura)
        return QStringLiteral("No se puede escribir en la carpeta del programa \"%1\": BrivantaPOS necesita crear "
                              "allí su archivo de bloqueo (brivanta.lock).\nPida al administrador del equipo permiso "
                              "de escritura en esa carpeta.")
            .arg(m_carpeta);
    return QStringLiteral("La Aplicación ya esta en ejecución");
}
