/*
 * Edits side-dish rows in memory around a cursor, m_actual, and a pending ingredient, m_eleccion,
 * that counts only while m_hayEleccion is set. A row is added or picked first, then an ingredient
 * may be chosen, then escribir checks the entries and fills the row; adding or picking a row
 * discards an earlier choice. A row with an empty code counts as unwritten and stays out of the
 * group lists and the saved lines. Row order carries meaning, because lineas derives the "VARIABLE
 * n" numbers from it.
 */
#include "catalogue/PanelAcompanamientos.h"

#include "foundation/base/NumeroTexto.h"

#include <algorithm>

QString PanelAcompanamientos::mensaje(Falta falta)
{
    switch (falta) {
    case Falta::Insumo:
        return QStringLiteral("Debe seleccionar un insumo");
    case Falta::Cantidad:
        return QStringLiteral("Debe seleccionar una cantidad valida");
    case Falta::Grupo:
        return QStringLiteral("Debe seleccionar un grupo");
    case Falta::Nada:
        break;
    }
    return QString();
}

void PanelAcompanamientos::agregarFila()
{
    m_filas << Fila();
    m_actual = static_cast<int>(m_filas.size()) - 1;
    m_hayEleccion = false;
}

void PanelAcompanamientos::elegir(const RegistroInsumo& insumo)
{
    m_eleccion = insumo;
    // An ingredient without a code cancels the pending choice instead of setting one.
    m_hayEleccion = !insumo.codigo.isEmpty();
}

void PanelAcompanamientos::editar(int indice)
{
    if (indice < 0 || indice >= m_filas.size())
        return;
    m_actual = indice;
    m_hayEleccion = false;
}

PanelAcompanamientos::Falta PanelAcompanamientos::escribir(const QString& nombre, const QString& textoCantidad,
                                                           const QString& grupo)
{
    if (m_actual < 0 || m_actual >= m_filas.size())
        agregarFila();
    Fila& f = m_filas[m_actual];
    // A row being edited may keep its own ingredient, so a choice is demanded only while the row
    // has no code.
    if (!m_hayEleccion && f.codigo.isEmpty())
        return Falta::Insumo;
    bool ok = false;
    const double cantidad = NumeroTexto::leer(textoCantidad.trimmed(), &ok);
    if (!ok || textoCantidad.trimmed().isEmpty())
        return Falta::Cantidad;
    if (grupo.trimmed().isEmpty())
        return Falta::Grupo;
    // The checks are all behind this point, so a refused write leaves the row's fields as they
    // were.
    if (m_hayEleccion) {
        f.codigo = m_eleccion.codigo;
        f.medida = m_eleccion.medida.isEmpty() ? QStringLiteral("Unidad") : m_eleccion.medida;
    }
    f.nombre = nombre.trimmed();
    f.cantidad = cantidad;
    // Groups are compared by exact text, so upper case makes "Salsas" and "salsas" one group.
    f.grupo = grupo.trimmed().toUpper();
    return Falta::Nada;
}

void PanelAcompanamientos::cerrarPanel()
{
    // New rows are appended, so the unwritten one is looked for only at the end.
    if (!m_filas.isEmpty() && m_filas.last().codigo.isEmpty())
        m_filas.removeLast();
    m_actual = -1;
}

void PanelAcompanamientos::quitar(int indice)
{
    if (indice < 0 || indice >= m_filas.size())
        return;
    m_filas.removeAt(indice);
    // Removal shifts the later rows, and a kept index could point at a different one.
    m_actual = -1;
}

void PanelAcompanamientos::cargar(const QList<LineaReceta>& variables)
{
    m_filas.clear();
    m_actual = -1;
    for (const LineaReceta& l : variables)
        if (!l.insumo.isEmpty())
            m_filas << Fila{QString::number(l.IdInsumo), l.insumo, l.cantidad, l.medida, l.NombreGrupo};
}

QStringList PanelAcompanamientos::grupos() const
{
    QStringList r;
    for (const Fila& f : m_filas)
        if (!f.codigo.isEmpty() && !r.contains(f.grupo))
            r << f.grupo;
    return r;
}

QStringList PanelAcompanamientos::ordenGrupos() const
{
    QStringList r;
    QString anterior;
    bool primero = true;
    for (const Fila& f : m_filas) {
        if (f.codigo.isEmpty())
            continue;
        // Rows in groups A, A, B, A give A, B, A: unlike in grupos, a group can appear twice.
        // `primero` is needed because an empty group on the first row would equal the initial
        // `anterior` and be missed.
        if (primero || f.grupo != anterior)
            r << f.grupo;
        anterior = f.grupo;
        primero = false;
    }
    return r;
}

void PanelAcompanamientos::subirGrupo(int entrada)
{
    // The runs of written rows, one per entry of the order list; unwritten rows stay at the end.
    QList<QList<Fila>> tramos;
    QList<Fila> sinEscribir;
    for (const Fila& f : m_filas) {
        if (f.codigo.isEmpty())
            sinEscribir << f;
        else if (tramos.isEmpty() || tramos.last().last().grupo != f.grupo)
            tramos << QList<Fila>{f};
        else
            tramos.last() << f;
    }
    // Both this split and ordenGrupos skip unwritten rows and cut where the group changes, so
    // `entrada` indexes either one. Entry 0 has nothing above it to change places with.
    if (entrada < 1 || entrada >= tramos.size())
        return;
    // With entries A, B, A, moving entry 1 up gives B, A, A; the two A runs now touch and the
    // order list shows just B, A.
    tramos.swapItemsAt(entrada - 1, entrada);
    m_filas.clear();
    for (const QList<Fila>& t : tramos)
        m_filas << t;
    m_filas << sinEscribir;
    m_actual = -1;
}

QList<LineaReceta> PanelAcompanamientos::lineas(QList<LineaReceta> inicio, int idProducto,
                                                const QString& nombreProducto) const
{
    // Rows never written take no part.
    QList<Fila> escritas;
    for (const Fila& f : m_filas)
        if (!f.codigo.isEmpty() && !f.nombre.isEmpty())
            escritas << f;
    if (escritas.isEmpty()) {
        // The ingredient name stays empty, which is what makes cargar skip this line when it is
        // read back.
        LineaReceta vacia;
        vacia.IdProducto = idProducto;
        vacia.IdInsumo = idProducto;
        vacia.producto = QString::number(idProducto);
        return {vacia};
    }
    // Each group takes the last place it has in the order list; the rows follow those places.
    const QStringList orden = ordenGrupos();
    // For the order A, B, A the last places are 3 for A and 2 for B, so B's rows come first as
    // "VARIABLE 1" and A's follow as "VARIABLE 2".
    const auto lugar = [&orden](const QString& grupo) { return static_cast<int>(orden.lastIndexOf(grupo)) + 1; };
    // The sort brings the split runs of a group together, which the numbering below relies on to
    // count each group once. Being stable, it keeps the row order inside a group.
    std::stable_sort(escritas.begin(), escritas.end(),
                     [&](const Fila& a, const Fila& b) { return lugar(a.grupo) < lugar(b.grupo); });

    inicio.resize(escritas.size());
    int n = 1;
    QString grupo = escritas.first().grupo;
    for (int i = 0; i < escritas.size(); ++i) {
        const Fila& f = escritas.at(i);
        if (f.grupo != grupo) {
            ++n;
            grupo = f.grupo;
        }
        LineaReceta& l = inicio[i];
        l.IdInsumo = f.codigo.toInt();
        l.IdProducto = idProducto;
        l.producto = nombreProducto;
        l.insumo = f.nombre;
        l.cantidad = f.cantidad;
        l.medida = f.medida;
        l.NombreGrupo = f.grupo;
        l.tipo = QStringLiteral("VARIABLE %1").arg(n);
    }
    return inicio;
}
