#pragma once

#include "printing/FabricaImpresoras.h"
#include "printing/ObjetoImpresora.h"
#include "settings/ListaImpresoras.h"
#include "support/PrinterFalso.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

// Printers chosen by the test: every document gets its own recorder, kept with its device name. A
// device of the installed list is reachable; one named in `fallan` refuses every document. Bound, with
// the program's printer object back at its start, for as long as it lives.
class FabricaImpresorasFalsa : public FabricaImpresoras
{
public:
    struct Documento {
        QString dispositivo;
        std::shared_ptr<PrinterFalso> impresora;
    };

    // Roll paper 4000 twips wide: 40 columns of 100 twips at size 10.
    explicit FabricaImpresorasFalsa(int ancho = 4000, int alto = 30000) : m_ancho(ancho), m_alto(alto)
    {
        ObjetoImpresora::global().reiniciar();
        FabricaImpresoras::vincular(this);
    }
    ~FabricaImpresorasFalsa() override
    {
        ObjetoImpresora::global().reiniciar();
        FabricaImpresoras::vincular(nullptr);
    }
    FabricaImpresorasFalsa(const FabricaImpresorasFalsa&) = delete;
    FabricaImpresorasFalsa& operator=(const FabricaImpresorasFalsa&) = delete;

    bool disponible(const QString& dispositivo) const override
    {
        return ListaImpresoras::instalada().indiceDe(dispositivo) >= 0;
    }
    std::shared_ptr<Printer> abrir(const QString& dispositivo) override
    {
        auto impresora = std::make_shared<PrinterFalso>(m_ancho, m_alto);
        impresora->disponible = disponible(dispositivo) && !fallan.contains(dispositivo);
        intentos.append({dispositivo, impresora});
        return impresora;
    }

    // The documents sent to a printer, in order.
    QList<Documento> impresos() const
    {
        QList<Documento> r;
        for (const Documento& d : intentos) {
            if (d.impresora->terminado)
                r.append(d);
        }
        return r;
    }

    // The width of the paper of the documents opened from now on.
    void fijarAncho(int ancho) { m_ancho = ancho; }

    QSet<QString> fallan;
    QList<Documento> intentos;

private:
    int m_ancho;
    int m_alto;
};
