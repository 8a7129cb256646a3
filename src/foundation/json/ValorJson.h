#pragma once

#include "foundation/json/DecimalJson.h"

#include <QList>
#include <QString>
#include <memory>
#include <variant>

class DiccionarioJson;
class ValorJson;

// An ordered list of values; the first element is at index 0.
using ListaJson = QList<ValorJson>;

// One value read from a JSON text: nothing (the empty value), null, a text, a decimal number, a
// boolean, an object (keyed dictionary) or an array (list). Objects and lists are shared: copying a
// value copies the reference, as the readers and the script evaluator expect of containers.
class ValorJson
{
public:
    enum class Tipo { Vacio, Nulo, Texto, Numero, Booleano, Objeto, Lista };

    ValorJson() = default; // the empty value
    static ValorJson nulo();
    static ValorJson deTexto(const QString& texto);
    static ValorJson deNumero(const DecimalJson& numero);
    static ValorJson deBooleano(bool valor);
    static ValorJson deObjeto(std::shared_ptr<DiccionarioJson> objeto);
    static ValorJson deLista(std::shared_ptr<ListaJson> lista);

    Tipo tipo() const { return static_cast<Tipo>(m_valor.index()); }
    bool esVacio() const { return tipo() == Tipo::Vacio; }

    // Each accessor gives the value of its own kind, or a neutral value (empty text, zero, false,
    // no container) for a value of another kind.
    QString comoTexto() const;
    DecimalJson comoNumero() const;
    bool comoBooleano() const;
    std::shared_ptr<DiccionarioJson> objeto() const;
    std::shared_ptr<ListaJson> lista() const;

    // Same kind and same content, containers compared element by element.
    bool operator==(const ValorJson& otro) const;

private:
    std::variant<std::monostate, std::nullptr_t, QString, DecimalJson, bool, std::shared_ptr<DiccionarioJson>,
                 std::shared_ptr<ListaJson>>
        m_valor;
};
