#pragma once

#include "foundation/base/ModuleMsg.h"

#include <QString>

// Nobody sits at the screen while a history is generated or measured: a question is answered yes,
// an asked number keeps its proposed value, and the first warning is kept for the caller to judge.
class SinPantalla : public MessageSink
{
public:
    SinPantalla() : m_anterior(ModuleMsg::destino()) { ModuleMsg::vincular(this); }
    ~SinPantalla() override { ModuleMsg::vincular(m_anterior); }
    SinPantalla(const SinPantalla&) = delete;
    SinPantalla& operator=(const SinPantalla&) = delete;

    bool MensajeConfirmacion(const QString&, const QString&) override { return true; }
    void MensajeExito(const QString&, const QString&) override {}
    void MensajeAdvertencia(const QString& texto, const QString&) override
    {
        if (m_advertencia.isEmpty())
            m_advertencia = texto;
    }
    double PedirNumero(const QString&, const QString&, double cantidad, int, double) override
    {
        return cantidad;
    }

    QString advertencia() const { return m_advertencia; }

private:
    MessageSink* m_anterior;
    QString m_advertencia;
};
