/*
 * Runs a JSON text as a small script and returns the text it produces. Eval parses it and passes
 * commands to ExecCommand, which walks the values and joins their output. Each object member goes
 * to ejecutarMiembro, whose evaluated arguments return to ExecCommand through evaluar, so commands
 * can nest. Variables and the nesting count are shared by all levels, and members run in document
 * order, which matters because a get depends on the sets run before it.
 */
#include "foundation/json/cJSONScript.h"

#include "foundation/json/DiccionarioJson.h"
#include "foundation/json/JSON.h"
#include "foundation/json/cStringBuilder.h"
#include "foundation/base/ModuleMsg.h"

#include <QStringList>

namespace
{

// A scalar as it is, without evaluation: the texts of names, types, item cases and parameters.
QString textoSimple(const ValorJson& v)
{
    // Null, the empty value and containers give an empty text here, whereas ExecCommand writes
    // null as "null".
    switch (v.tipo()) {
    case ValorJson::Tipo::Texto:
        return v.comoTexto();
    case ValorJson::Tipo::Numero:
        return v.comoNumero().texto();
    case ValorJson::Tipo::Booleano:
        return v.comoBooleano() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

// A member of a command's value; a value that is not an object has no members.
ValorJson miembro(const ValorJson& objeto, const QString& nombre)
{
    const auto dic = objeto.objeto();
    return dic ? dic->valor(nombre) : ValorJson();
}

// Counts one level for as long as it lives, so the depth is restored however ExecCommand is left,
// exceptions included. It holds a reference: the counter must outlive it.
class Nivel
{
public:
    explicit Nivel(int& nivel) : m_nivel(nivel) { ++m_nivel; }
    ~Nivel() { --m_nivel; }
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;

private:
    int& m_nivel;
};

} // namespace

cJSONScript::cJSONScript()
    : m_aviso([](const QString& texto, const QString& titulo) { ModuleMsg::MensajeExito(texto, titulo); }),
      m_entrada([](const QString& pregunta, const QString& titulo, const QString& defecto) {
          return ModuleMsg::PedirTexto(pregunta, titulo, defecto);
      })
{
}

QString cJSONScript::Eval(const QString& sJSON)
{
    const ValorJson raiz = JSON::Analizar(sJSON);
    // Taken at once, since another parse on this thread would replace it. Any error stops the
    // script before its first command, even if part of the tree was built.
    const QString errores = JSON::ErroresAnalisis();
    if (!errores.isEmpty() || raiz.esVacio()) {
        ModuleMsg::MensajeAdvertencia(errores, QStringLiteral("Parser Error"));
        return QString();
    }
    const auto lista = raiz.lista();
    if (!lista)
        return ExecCommand(raiz); // an object at the root is one command
    cStringBuilder salida;
    for (const ValorJson& elemento : *lista) {
        if (elemento.tipo() == ValorJson::Tipo::Nulo)
            salida.Append(QStringLiteral("null"));
        else if (elemento.tipo() == ValorJson::Tipo::Texto)
            salida.Append(elemento.comoTexto());
        else
            salida.Append(ExecCommand(elemento));
    }
    return salida.toString();
}

QString cJSONScript::ExecCommand(const ValorJson& valor)
{
    // Tested before the count goes up, so a refused call leaves it unchanged. The message joins
    // the output like any other text.
    if (m_nivel > kAnidamientoMaximo)
        return QStringLiteral("ERROR: Nesting level exceeded.");
    Nivel nivel(m_nivel);
    cStringBuilder salida;
    switch (valor.tipo()) {
    case ValorJson::Tipo::Nulo:
        salida.Append(QStringLiteral("null"));
        break;
    case ValorJson::Tipo::Texto:
    case ValorJson::Tipo::Booleano:
        salida.Append(textoSimple(valor));
        break;
    case ValorJson::Tipo::Numero:
        salida.Append(valor.comoNumero().texto().replace(u',', u'.'));
        break;
    case ValorJson::Tipo::Vacio:
        break;
    case ValorJson::Tipo::Lista:
        // The pointer from lista() is temporary; the list survives the loop because the value
        // holds its own reference.
        for (const ValorJson& elemento : *valor.lista())
            salida.Append(ExecCommand(elemento));
        break;
    case ValorJson::Tipo::Objeto:
        // Outputs are joined without a separator, and a "return" does not stop the members after
        // it.
        for (const auto& [nombre, contenido] : valor.objeto()->miembros())
            salida.Append(ejecutarMiembro(nombre, contenido));
        break;
    }
    return salida.toString();
}

QString cJSONScript::evaluar(const ValorJson& objeto, const QString& nombre)
{
    return ExecCommand(miembro(objeto, nombre));
}

QString cJSONScript::ejecutarMiembro(const QString& nombre, const ValorJson& v)
{
    // Command names ignore case, but argument names are matched exactly: "ALERT" works, "Message"
    // is not found.
    const QString comando = nombre.toLower();
    if (comando == u"alert") {
        // Evaluated in its own statement because C++ does not fix the order of call arguments, and
        // both texts may contain commands with effects, such as set or input.
        const QString texto = evaluar(v, QStringLiteral("message"));
        m_aviso(texto, evaluar(v, QStringLiteral("title")));
        return QString();
    }
    if (comando == u"input") {
        const QString pregunta = evaluar(v, QStringLiteral("prompt"));
        const QString titulo = evaluar(v, QStringLiteral("title"));
        return m_entrada(pregunta, titulo, evaluar(v, QStringLiteral("default")));
    }
    if (comando == u"switch") {
        // The default is evaluated before the items are searched, so commands inside it run even
        // when an item matches.
        const QString defecto = evaluar(v, QStringLiteral("default"));
        const QString caso = evaluar(v, QStringLiteral("case")).toLower();
        if (const auto items = miembro(v, QStringLiteral("items")).lista()) {
            for (const ValorJson& item : *items) {
                // An item's case is taken literally, without evaluation, and the first match wins;
                // the "return" of the other items is not run.
                if (textoSimple(miembro(item, QStringLiteral("case"))).toLower() == caso)
                    return evaluar(item, QStringLiteral("return"));
            }
        }
        return defecto;
    }
    if (comando == u"set") {
        const QString variable = textoSimple(miembro(v, QStringLiteral("name")));
        // The value is evaluated now and its resulting text stored; a later get does not run the
        // commands again.
        m_variables.insert(variable, evaluar(v, QStringLiteral("value")));
        return QString();
    }
    if (comando == u"get") {
        const QString variable = textoSimple(miembro(v, QStringLiteral("name")));
        const QString r = ExecCommand(ValorJson::deTexto(m_variables.value(variable)));
        // A variable holding an empty text is treated like one that was not set: both fall back to
        // the default.
        return r.isEmpty() ? evaluar(v, QStringLiteral("default")) : r;
    }
    if (comando == u"if") {
        const QString a = evaluar(v, QStringLiteral("value1"));
        const QString b = evaluar(v, QStringLiteral("value2"));
        const QString tipo = textoSimple(miembro(v, QStringLiteral("type"))).toLower();
        // Stays false for a missing or unknown type, which therefore takes the "false" branch.
        bool cierto = false;
        // Only equality ignores case. The orderings compare character codes, not numbers: "10" is
        // less than "9".
        if (tipo == u"eq")
            cierto = a.toLower() == b.toLower();
        else if (tipo == u"gt")
            cierto = a > b;
        else if (tipo == u"lt")
            cierto = a < b;
        else if (tipo == u"gte")
            cierto = a >= b;
        else if (tipo == u"lte")
            cierto = a <= b;
        // Only the chosen branch is evaluated, so the effects of the other do not happen.
        return evaluar(v, cierto ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (comando == u"return")
        return textoSimple(v);

    // Anything else is a placeholder for a later step.
    QString parametros;
    // {"foo":{"a":1,"b":"x"}} gives <%FOO(1,x)%>: the values are joined in order, unevaluated, and
    // their keys dropped. A value that is neither object nor text leaves the parentheses empty.
    if (const auto dic = v.objeto()) {
        QStringList textos;
        for (const auto& m : dic->miembros())
            textos << textoSimple(m.second);
        parametros = textos.join(u',');
    } else if (v.tipo() == ValorJson::Tipo::Texto) {
        parametros = v.comoTexto();
    }
    return QStringLiteral("<%") + nombre.toUpper() + u'(' + parametros + QStringLiteral(")%>");
}
