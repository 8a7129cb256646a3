/*
 * Keeps a topic's check boxes and texts in maps by control name and moves them to and from the
 * settings table, guided by rows of ClavePanel. declarar creates the entries, cargarClaves fills
 * them and guardarClaves writes them back with the encoding of each row. Boxes are loaded through
 * marcar, so a topic's alMarcar rule can change other boxes during the load.
 */
#include "settings/panel/ModeloTema.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"

void ModeloTema::marcar(const QString& control, bool marcada)
{
    // value() also gives false for an unknown control, so contains() is needed for an undeclared
    // box to be entered even when it is set to clear.
    if (m_casillas.value(control) == marcada && m_casillas.contains(control))
        return;
    // The new state is stored before the rule runs. A rule that marks this box again with the same
    // state returns at the check above, which stops rules that point at each other from looping.
    m_casillas.insert(control, marcada);
    alMarcar(control, marcada);
}

QStringList ModeloTema::estado() const
{
    QStringList r;
    for (auto it = m_casillas.cbegin(); it != m_casillas.cend(); ++it)
        r << it.key() + (it.value() ? QStringLiteral("=1") : QStringLiteral("=0"));
    for (auto it = m_textos.cbegin(); it != m_textos.cend(); ++it)
        r << it.key() + QLatin1Char('=') + it.value();
    // A QHash has no fixed order; without sorting, two equal states could compare as different.
    r.sort();
    return r;
}

void ModeloTema::habilitar(const QString& control, bool habilitado)
{
    // Only disabled names are kept, so a control is enabled until a rule disables it.
    if (habilitado)
        m_deshabilitados.remove(control);
    else
        m_deshabilitados.insert(control);
}

void ModeloTema::declarar(std::span<const ClavePanel> claves)
{
    for (const ClavePanel& c : claves) {
        if (c.codificacion == Codificacion::Texto)
            declararTexto(QString::fromUtf8(c.control));
        else
            declararCasilla(QString::fromUtf8(c.control));
    }
}

// Table order matters: a later row overwrites what a rule set on its box while an earlier row was
// loading.
void ModeloTema::cargarClaves(const LecturaConfiguracion& lectura, std::span<const ClavePanel> claves)
{
    for (const ClavePanel& c : claves) {
        const QString control = QString::fromUtf8(c.control);
        const QString clave = QString::fromUtf8(c.clave);
        switch (c.codificacion) {
        case Codificacion::UnoCero:
            marcar(control, lectura.flagUno(clave));
            break;
        case Codificacion::Aplica:
            marcar(control, lectura.flagAplica(clave));
            break;
        case Codificacion::NoCero:
            marcar(control, lectura.flagNoCero(clave));
            break;
        case Codificacion::Texto: {
            const QString t = lectura.texto(clave);
            escribir(control, t.isEmpty() ? QString::fromUtf8(c.defecto) : t);
            break;
        }
        }
    }
}

void ModeloTema::guardarClaves(DAO_XX0100& dao, std::span<const ClavePanel> claves) const
{
    for (const ClavePanel& c : claves) {
        const QString control = QString::fromUtf8(c.control);
        const QString clave = QString::fromUtf8(c.clave);
        switch (c.codificacion) {
        case Codificacion::UnoCero:
        // The two encodings differ only in reading: a missing key ticks a NoCero box and leaves a
        // UnoCero box clear, but both store "1" or "0".
        case Codificacion::NoCero:
            dao.setVariable(clave, comoUnoCero(casilla(control)));
            break;
        case Codificacion::Aplica:
            dao.setVariable(clave, comoAplica(casilla(control)));
            break;
        case Codificacion::Texto:
            dao.setVariable(clave, texto(control));
            break;
        }
    }
}

QString ModeloTema::numeroComoTexto(const QString& texto, const QString& siNoEs)
{
    bool ok = false;
    const double n = NumeroTexto::leer(texto, &ok);
    return ok ? NumeroTexto::escribirSimple(n) : siNoEs;
}

QString ModeloTema::comoUnoCero(bool marcada)
{
    return marcada ? QStringLiteral("1") : QStringLiteral("0");
}

QString ModeloTema::comoAplica(bool marcada)
{
    return marcada ? QStringLiteral("Aplica") : QStringLiteral("No Aplica");
}
