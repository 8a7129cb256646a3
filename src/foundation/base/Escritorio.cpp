/*
 * Gives access to the desktop through one process-wide pointer, falling back to the system's
 * object while none is bound.
 */
#include "foundation/base/Escritorio.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {
EscritorioSistema g_sistema;
Escritorio* g_actual = nullptr;
} // namespace

Escritorio& Escritorio::actual()
{
    return g_actual ? *g_actual : g_sistema;
}

void Escritorio::vincular(Escritorio* escritorio)
{
    // Only the pointer is kept: the object must outlive its binding.
    g_actual = escritorio;
}

bool EscritorioSistema::abrir(const QString& ruta)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

bool EscritorioSistema::imprimir(const QString& ruta)
{
    // True means that lp was started, not that anything was printed.
    return QProcess::startDetached(QStringLiteral("lp"), {ruta});
}
