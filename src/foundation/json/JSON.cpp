#include "foundation/json/JSON.h"

#include "foundation/json/DiccionarioJson.h"
#include "foundation/json/cStringBuilder.h"

namespace
{

thread_local QString g_errores;

const QString kCrLf = QStringLiteral("\r\n");

int valorHexadecimal(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

class Lector
{
public:
    explicit Lector(const QString& texto) : m_t(texto), m_n(texto.size()) {}

    ValorJson leerRaiz()
    {
        saltar();
        if (actual() == u'{')
            return leerObjeto();
        if (actual() == u'[')
            return leerArreglo();
        g_errores = QStringLiteral("Invalid JSON");
        return {};
    }

private:
    // Positions are 0-based here; the messages count from 1.
    QChar actual() const { return m_p < m_n ? m_t.at(m_p) : QChar(); }
    QString posicion() const { return QString::number(m_p + 1); }
    QString resto() const { return m_t.mid(m_p); }
    QString siguientes20() const { return m_t.mid(m_p, 20); }
    QString ultimos20() const { return m_t.right(20); }
    void error(const QString& linea)
    {
        g_errores += linea + kCrLf;
        // Each line may quote the rest of the text: a long text full of mistakes would otherwise
        // grow the error text without bound.
        if (g_errores.size() > JSON::kErroresMaximo && !m_abandonar) {
            g_errores +=
                QStringLiteral("Demasiados errores, lectura detenida en la posición ") + posicion() + kCrLf;
            m_abandonar = true;
        }
    }

    // "<what> at position <n> : <quote>", the form of every complaint about a token.
    void errorEn(const QString& que, const QString& cita)
    {
        error(que + QStringLiteral(" at position ") + posicion() + QStringLiteral(" : ") + cita);
    }

    // Blanks, line breaks, "(" and ")" separate tokens; "//" starts a comment that runs to the end of
    // the line, "/*" one that runs to the first "*/"; a lone "/" or "*" is ignored.
    void saltar()
    {
        enum { Nada, Linea, Bloque } comentario = Nada;
        while (m_p < m_n) {
            const QChar c = m_t.at(m_p);
            const QChar sig = m_p + 1 < m_n ? m_t.at(m_p + 1) : QChar();
            if (comentario == Bloque) {
                if (c == u'*' && sig == u'/') {
                    comentario = Nada;
                    m_p += 2;
                } else {
                    ++m_p;
                }
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                comentario = Nada;
                ++m_p;
                continue;
            }
            if (comentario == Linea || c == u'\t' || c == u' ' || c == u'(' || c == u')' || c == u'*') {
                ++m_p;
                continue;
            }
            if (c == u'/') {
                if (sig == u'/' || sig == u'*') {
                    comentario = sig == u'/' ? Linea : Bloque;
                    m_p += 2;
                } else {
                    ++m_p;
                }
                continue;
            }
            break;
        }
    }

    // Reads one value. False with a description when a number does not convert or the nesting is too
    // deep; the readers of booleans and null write their own error lines and do not fail.
    bool leerValor(ValorJson& valor, QString& fallo)
    {
        saltar();
        const QChar c = actual();
        if (c == u'{' || c == u'[') {
            if (m_profundidad >= JSON::kProfundidadMaxima) {
                fallo = QStringLiteral("Anidamiento excesivo en la posición ") + posicion();
                m_abandonar = true;
                return false;
            }
            ++m_profundidad;
            valor = c == u'{' ? leerObjeto() : leerArreglo();
            --m_profundidad;
            return true;
        }
        if (c == u'"' || c == u'\'')
            valor = ValorJson::deTexto(leerTexto());
        else if (c == u't' || c == u'f')
            valor = leerBooleano();
        else if (c == u'n')
            valor = leerNulo();
        else
            return leerNumero(valor, fallo);
        return true;
    }

    ValorJson leerObjeto()
    {
        auto objeto = std::make_shared<DiccionarioJson>();
        saltar();
        if (actual() != u'{') {
            errorEn(QStringLiteral("Invalid Object"), resto());
            return ValorJson::deObjeto(objeto);
        }
        leerMiembros(u'}', [&] {
            const QString clave = leerClave();
            ValorJson valor;
            QString fallo;
            if (!leerValor(valor, fallo)) {
                error(fallo + QStringLiteral(": ") + clave);
                return false;
            }
            if (!objeto->agregar(clave, valor)) {
                error(QStringLiteral("Clave repetida: ") + clave);
                return false;
            }
            return true;
        });
        return ValorJson::deObjeto(objeto);
    }

    ValorJson leerArreglo()
    {
        auto lista = std::make_shared<ListaJson>();
        saltar();
        if (actual() != u'[') {
            errorEn(QStringLiteral("Invalid Array"), siguientes20());
            return ValorJson::deLista(lista);
        }
        leerMiembros(u']', [&] {
            const qsizetype antes = m_p;
            ValorJson valor;
            QString fallo;
            if (!leerValor(valor, fallo)) {
                error(fallo + QStringLiteral(": ") + siguientes20());
                return false;
            }
            lista->append(valor);
            // A bad boolean or null leaves the position where it was: reading it again would never end.
            return !(m_p == antes && m_p < m_n);
        });
        return ValorJson::deLista(lista);
    }

    // The walk objects and arrays share, from the opening mark under the position: members, commas
    // between them optional, up to the closing mark. The end of the text, a member that answers
    // false or a reading given up end it early.
    template <typename LeerMiembro> void leerMiembros(char16_t cierre, LeerMiembro leerMiembro)
    {
        ++m_p;
        while (!m_abandonar) {
            saltar();
            if (actual() == cierre) {
                ++m_p;
                return;
            }
            if (actual() == u',') {
                ++m_p;
                saltar();
            } else if (m_p >= m_n) {
                error(QStringLiteral("Missing '") + QChar(cierre) + QStringLiteral("': ") + ultimos20());
                return;
            }
            if (!leerMiembro())
                return;
        }
    }

    QString leerClave()
    {
        saltar();
        bool dobles = false, simples = false;
        QString clave;
        while (m_p < m_n) {
            const QChar c = m_t.at(m_p);
            if (c == u'"' || c == u'\'') {
                ++m_p;
                bool& abierta = c == u'"' ? dobles : simples;
                abierta = !abierta;
                if (!abierta) {
                    saltar();
                    if (actual() != u':') {
                        errorEn(QStringLiteral("Invalid Key"), clave);
                        return clave;
                    }
                }
            } else if (c == u':') {
                ++m_p;
                if (!dobles && !simples)
                    return clave;
                clave += c;
            } else if (c == u'\r' || c == u'\n' || c == u'\t' || c == u' ') {
                ++m_p;
            } else {
                clave += c;
                ++m_p;
            }
        }
        return clave;
    }

    QString leerTexto()
    {
        saltar();
        const QChar cierre = actual();
        ++m_p;
        cStringBuilder texto;
        while (m_p < m_n) {
            const QChar c = m_t.at(m_p);
            if (c == cierre) {
                ++m_p;
                break;
            }
            if (c != u'\\') {
                // The run of plain characters up to the next backslash or the closing quote, at once.
                qsizetype fin = m_p + 1;
                while (fin < m_n && m_t.at(fin) != cierre && m_t.at(fin) != u'\\')
                    ++fin;
                texto.Append(m_t.mid(m_p, fin - m_p));
                m_p = fin;
                continue;
            }
            const QChar e = m_p + 1 < m_n ? m_t.at(m_p + 1) : QChar();
            switch (e.unicode()) {
            case u'"':
            case u'\\':
            case u'/':
            case u'\'':
                texto.Append(QString(e));
                m_p += 2;
                break;
            case u'b':
                texto.Append(QString(QChar(8)));
                m_p += 2;
                break;
            case u'f':
                texto.Append(QString(QChar(12)));
                m_p += 2;
                break;
            case u'n':
                texto.Append(QStringLiteral("\n"));
                m_p += 2;
                break;
            case u'r':
                texto.Append(QStringLiteral("\r"));
                m_p += 2;
                break;
            case u't':
                texto.Append(QStringLiteral("\t"));
                m_p += 2;
                break;
            case u'u': {
                // The next four characters whatever they are; the hexadecimal digits at their start.
                const QString cuatro = m_t.mid(m_p + 2, 4);
                char16_t unidad = 0;
                for (QChar h : cuatro) {
                    const int d = valorHexadecimal(h);
                    if (d < 0)
                        break;
                    unidad = char16_t(unidad * 16 + d);
                }
                texto.Append(QString(QChar(unidad)));
                m_p = std::min(m_p + 6, m_n);
                break;
            }
            default:
                // Not an escape: the backslash is dropped and the character read as it is.
                ++m_p;
                break;
            }
        }
        return texto.toString();
    }

    bool leerNumero(ValorJson& valor, QString& fallo)
    {
        saltar();
        const qsizetype inicio = m_p;
        while (m_p < m_n) {
            const QChar c = m_t.at(m_p);
            if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E'))
                break;
            ++m_p;
        }
        if (m_p >= m_n) {
            valor = ValorJson(); // cut off by the end of the text: nothing is converted
            return true;
        }
        const auto numero = DecimalJson::leer(m_t.mid(inicio, m_p - inicio), &fallo);
        if (!numero)
            return false;
        valor = ValorJson::deNumero(*numero);
        return true;
    }

    ValorJson leerBooleano()
    {
        saltar();
        if (QStringView(m_t).mid(m_p, 4) == u"true") {
            m_p += 4;
            return ValorJson::deBooleano(true);
        }
        if (QStringView(m_t).mid(m_p, 5) == u"false") {
            m_p += 5;
            return ValorJson::deBooleano(false);
        }
        errorEn(QStringLiteral("Invalid Boolean"), resto());
        return ValorJson::deBooleano(false);
    }

    ValorJson leerNulo()
    {
        saltar();
        if (QStringView(m_t).mid(m_p, 4) == u"null") {
            m_p += 4;
            return ValorJson::nulo();
        }
        errorEn(QStringLiteral("Invalid null value"), resto());
        return {};
    }

    const QString& m_t;
    const qsizetype m_n;
    qsizetype m_p = 0;
    int m_profundidad = 1;
    bool m_abandonar = false;
};

} // namespace

namespace JSON
{

ValorJson Analizar(const QString& texto)
{
    g_errores.clear();
    return Lector(texto).leerRaiz();
}

QString ErroresAnalisis()
{
    return g_errores;
}

} // namespace JSON
