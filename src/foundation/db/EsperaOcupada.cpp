/*
 * Paces the retries of a busy database. The caller keeps one object for the whole operation and
 * calls esperar after each busy answer, trying again while it gives true. The limit, the motive
 * and the bound notice are shared by the program's waits; the clock, the tries and the two shown
 * flags belong to each object, whose destructor undoes what esperar showed.
 */
#include "foundation/db/EsperaOcupada.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QThread>

namespace {

constexpr int kEsperaPorDefectoMs = 30000;
constexpr int kAvisoTrasMs = 1000;
int g_esperaMaximaMs = kEsperaPorDefectoMs;
QString g_motivo;
std::function<void(const QString&)> g_aviso;

} // namespace

int EsperaOcupada::esperaMaximaMs()
{
    return g_esperaMaximaMs;
}

void EsperaOcupada::fijarEsperaMaximaMs(int ms)
{
    // Zero or a negative limit brings back the default of 30000 ms.
    g_esperaMaximaMs = ms > 0 ? ms : kEsperaPorDefectoMs;
}

EsperaOcupada::Motivo::Motivo(const QString& texto) : m_anterior(g_motivo)
{
    // Nested motives must end in reverse order, since each puts back the text it found.
    g_motivo = texto;
}

EsperaOcupada::Motivo::~Motivo()
{
    g_motivo = m_anterior;
}

QString EsperaOcupada::textoAviso()
{
    return g_motivo.isEmpty()
               ? QStringLiteral("Esperando a que otra estación termine de escribir en la base de datos…")
               : QStringLiteral("Esperando a que otra estación termine para %1…").arg(g_motivo);
}

void EsperaOcupada::vincularAviso(std::function<void(const QString&)> aviso)
{
    g_aviso = std::move(aviso);
}

EsperaOcupada::EsperaOcupada()
{
    m_reloj.start();
}

EsperaOcupada::~EsperaOcupada()
{
    if (m_cursor)
        QGuiApplication::restoreOverrideCursor();
    if (m_aviso && g_aviso)
        g_aviso(QString());
}

bool EsperaOcupada::esperar()
{
    const qint64 transcurrido = m_reloj.elapsed();
    if (transcurrido >= g_esperaMaximaMs)
        return false;
    // Qt stacks override cursors, so m_cursor limits each wait to one push and one restore, made
    // only on the application's own thread.
    if (!m_cursor && transcurrido >= kAvisoTrasMs && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QThread::currentThread() == QCoreApplication::instance()->thread()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursor = true;
    }
    if (!m_aviso && transcurrido >= kAvisoTrasMs && g_aviso) {
        m_aviso = true;
        g_aviso(textoAviso());
    }
    ++m_intentos;
    // 2 to 20 ms at first, up to 2 to 200 ms after a few tries.
    const int tope = qMin(20 * m_intentos, 200);
    const qint64 resto = g_esperaMaximaMs - transcurrido;
    // bounded leaves out its upper end, hence tope + 1; resto keeps the last sleep within the
    // limit.
    const int pausa = static_cast<int>(qMin<qint64>(QRandomGenerator::global()->bounded(2, tope + 1), resto));
    QThread::msleep(static_cast<unsigned long>(pausa));
    return true;
}
