/*
 * Registers itself as the bound printer list and answers from names held in memory, which the test
 * can change between calls.
 */
#pragma once

#include "settings/ListaImpresoras.h"

// A printer list chosen by the test; bound for as long as it lives.
class ListaImpresorasFalsa : public ListaImpresoras
{
public:
    explicit ListaImpresorasFalsa(QStringList nombres = {}) : m_nombres(std::move(nombres))
    {
        ListaImpresoras::vincular(this);
    }
    // Binds null rather than the list bound before, so keep one instance at a time.
    ~ListaImpresorasFalsa() override { ListaImpresoras::vincular(nullptr); }
    // A copy's destructor would unbind while the original still lives.
    ListaImpresorasFalsa(const ListaImpresorasFalsa&) = delete;
    ListaImpresorasFalsa& operator=(const ListaImpresorasFalsa&) = delete;

    QStringList nombres() const override { return m_nombres; }
    QString predeterminada() const override { return m_predeterminada; }
    void fijar(const QStringList& nombres) { m_nombres = nombres; }
    void fijarPredeterminada(const QString& nombre) { m_predeterminada = nombre; }

private:
    QStringList m_nombres;
    QString m_predeterminada;
};
