#include "ui/touch/NumeroTactil.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/ValoresNegocio.h"
#include "ui/touch/ToqueCaja.h"

#include <QLineEdit>

namespace
{

const char* const kNombre = "NumeroTactil";

class Pulsacion : public ToqueCaja
{
public:
    Pulsacion(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar, NumeroTactil::Clase clase)
        : ToqueCaja(caja, kNombre, etiqueta, std::move(alDar)), m_clase(clase)
    {
    }

    NumeroTactil::Clase clase() const { return m_clase; }

    bool pedir()
    {
        bool esNumero = false;
        const double actual = NumeroTexto::leer(texto(), &esNumero);
        const double dado = ModuleMsg::PedirNumero(m_etiqueta, NombreEstablecimiento, esNumero ? actual : 0, 0, 0);
        // An empty box answered with the 0 it was offered stays empty.
        if ((esNumero && dado == actual) || (!esNumero && texto().trimmed().isEmpty() && dado == 0))
            return false;
        escribir(NumeroTexto::escribirSimple(dado));
        return true;
    }

protected:
    void tocada() override { pedir(); }

private:
    NumeroTactil::Clase m_clase;
};

Pulsacion* pulsacion(const QLineEdit* caja)
{
    return static_cast<Pulsacion*>(ToqueCaja::de(caja, kNombre));
}

} // namespace

namespace NumeroTactil
{

void vincular(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar, Clase clase)
{
    delete pulsacion(caja); // bound again: the last caption, action and kind hold
    new Pulsacion(caja, etiqueta, std::move(alDar), clase);
}

void cambiarEtiqueta(QLineEdit* caja, const QString& etiqueta)
{
    if (Pulsacion* p = pulsacion(caja))
        p->setEtiqueta(etiqueta);
}

bool pedir(QLineEdit* caja)
{
    Pulsacion* p = pulsacion(caja);
    return p && p->pedir();
}

bool vinculada(const QLineEdit* caja)
{
    return pulsacion(caja) != nullptr;
}

Clase clase(const QLineEdit* caja)
{
    const Pulsacion* p = pulsacion(caja);
    return p ? p->clase() : Clase::Cantidad;
}

} // namespace NumeroTactil
