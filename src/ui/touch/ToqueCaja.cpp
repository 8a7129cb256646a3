#include "ui/touch/ToqueCaja.h"

#include <QLineEdit>
#include <QMouseEvent>

ToqueCaja::ToqueCaja(QLineEdit* caja, const char* nombre, const QString& etiqueta, std::function<void()> alDar)
    : QObject(caja), m_caja(caja), m_etiqueta(etiqueta), m_alDar(std::move(alDar))
{
    setObjectName(QLatin1String(nombre));
    caja->installEventFilter(this);
}

ToqueCaja* ToqueCaja::de(const QLineEdit* caja, const char* nombre)
{
    return caja ? static_cast<ToqueCaja*>(caja->findChild<QObject*>(QLatin1String(nombre), Qt::FindDirectChildrenOnly))
                : nullptr;
}

bool ToqueCaja::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == m_caja && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && m_caja->isEnabled() && !m_caja->isReadOnly() &&
        m_caja->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
        tocada();
    return false;
}

void ToqueCaja::escribir(const QString& texto)
{
    m_caja->setText(texto);
    emit m_caja->textEdited(texto);
    if (m_alDar)
        m_alDar();
}
