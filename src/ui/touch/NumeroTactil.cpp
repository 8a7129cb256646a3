#include "ui/touch/NumeroTactil.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/ValoresNegocio.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace
{

class Pulsacion : public QObject
{
public:
    Pulsacion(QLineEdit* caja, const QString& etiqueta) : QObject(caja), m_caja(caja), m_etiqueta(etiqueta) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto == m_caja && e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && m_caja->isEnabled() &&
            !m_caja->isReadOnly() && m_caja->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
            pedir();
        return false;
    }

private:
    void pedir()
    {
        bool esNumero = false;
        const double actual = NumeroTexto::leer(m_caja->text(), &esNumero);
        const double dado = ModuleMsg::PedirNumero(m_etiqueta, NombreEstablecimiento, esNumero ? actual : 0, 0, 0);
        // An empty box answered with the 0 it was offered stays empty.
        if ((esNumero && dado == actual) || (!esNumero && m_caja->text().trimmed().isEmpty() && dado == 0))
            return;
        const QString texto = NumeroTexto::escribirSimple(dado);
        m_caja->setText(texto);
        emit m_caja->textEdited(texto);
    }

    QLineEdit* m_caja;
    QString m_etiqueta;
};

} // namespace

namespace NumeroTactil
{

void vincular(QLineEdit* caja, const QString& etiqueta)
{
    caja->installEventFilter(new Pulsacion(caja, etiqueta));
}

} // namespace NumeroTactil
