/*
 * Wraps each kind of JSON value in a variant and reads it back by kind. The factories fill the
 * alternative whose index tipo() casts to Tipo, so the order of the variant and that of the enum
 * must match. The accessors test which alternative is held instead of throwing.
 */
#include "foundation/json/ValorJson.h"

#include "foundation/json/DiccionarioJson.h"

ValorJson ValorJson::nulo()
{
    ValorJson v;
    // The exact match selects nullptr_t, although the shared pointers could also be built from
    // nullptr.
    v.m_valor = nullptr;
    return v;
}

ValorJson ValorJson::deTexto(const QString& texto)
{
    ValorJson v;
    v.m_valor = texto;
    return v;
}

ValorJson ValorJson::deNumero(const DecimalJson& numero)
{
    ValorJson v;
    v.m_valor = numero;
    return v;
}

ValorJson ValorJson::deBooleano(bool valor)
{
    ValorJson v;
    v.m_valor = valor;
    return v;
}

ValorJson ValorJson::deObjeto(std::shared_ptr<DiccionarioJson> objeto)
{
    ValorJson v;
    v.m_valor = std::move(objeto);
    return v;
}

ValorJson ValorJson::deLista(std::shared_ptr<ListaJson> lista)
{
    ValorJson v;
    v.m_valor = std::move(lista);
    return v;
}

QString ValorJson::comoTexto() const
{
    const auto* t = std::get_if<QString>(&m_valor);
    return t ? *t : QString();
}

DecimalJson ValorJson::comoNumero() const
{
    const auto* n = std::get_if<DecimalJson>(&m_valor);
    return n ? *n : DecimalJson();
}

bool ValorJson::comoBooleano() const
{
    const auto* b = std::get_if<bool>(&m_valor);
    return b && *b;
}

std::shared_ptr<DiccionarioJson> ValorJson::objeto() const
{
    // The returned pointer shares the container, so a change made through it shows in every copy
    // of this value.
    const auto* o = std::get_if<std::shared_ptr<DiccionarioJson>>(&m_valor);
    return o ? *o : nullptr;
}

std::shared_ptr<ListaJson> ValorJson::lista() const
{
    const auto* l = std::get_if<std::shared_ptr<ListaJson>>(&m_valor);
    return l ? *l : nullptr;
}

bool ValorJson::operator==(const ValorJson& otro) const
{
    if (tipo() != otro.tipo())
        return false;
    switch (tipo()) {
    case Tipo::Objeto: {
        // The variant's own comparison would look at addresses, so the members are compared
        // instead. Their order counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
        const auto a = objeto(), b = otro.objeto();
        return a == b || (a && b && a->miembros() == b->miembros());
    }
    case Tipo::Lista: {
        const auto a = lista(), b = otro.lista();
        return a == b || (a && b && *a == *b);
    }
    default:
        return m_valor == otro.m_valor;
    }
}
