/*
 * Keeps the recipe rows in memory, prices them and turns them into lines to store. An ingredient
 * set through elegir is used up by aceptar, which copies it into a new row, while cambiar rewrites
 * a row directly and leaves the pending choice alone. Neither looks for duplicates; registrado
 * answers that for the caller. Costs are rounded row by row and the totals add those rounded
 * figures, so a total agrees with its rows.
 */
#include "catalogue/PanelReceta.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"

#include <cmath>

namespace
{

double alCentavo(double valor)
{
    return Reparto::redondear(valor, 2);
}

} // namespace

bool PanelReceta::aceptar(const QString& textoCantidad)
{
    bool ok = false;
    const double cantidad = NumeroTexto::leer(textoCantidad.trimmed(), &ok);
    // An empty text is refused here whatever the number reader reports for it.
    if (m_eleccion.nombre.isEmpty() || !ok || textoCantidad.trimmed().isEmpty())
        return false;
    Fila f;
    f.codigo = m_eleccion.codigo;
    f.nombre = m_eleccion.nombre;
    f.cantidad = cantidad;
    f.medida = m_eleccion.medida.isEmpty() ? QStringLiteral("Unidad") : m_eleccion.medida;
    // A quantity of 0.15 at a cost of 33.33 is 4.9995, kept as 5.00.
    f.costo = alCentavo(cantidad * m_eleccion.Costo);
    f.costoEstimado = alCentavo(cantidad * m_eleccion.CostoEstimado);
    m_filas << f;
    // Clearing the name is enough, since the check above tests only that; accepting twice in a row
    // cannot add the ingredient twice.
    m_eleccion.nombre.clear(); // the next line needs a new choice
    return true;
}

void PanelReceta::quitar(int indice)
{
    if (indice >= 0 && indice < m_filas.size())
        m_filas.removeAt(indice);
}

void PanelReceta::cambiar(int indice, const RegistroInsumo& insumo, double cantidad)
{
    if (indice < 0 || indice >= m_filas.size())
        return;
    Fila& f = m_filas[indice];
    f.codigo = insumo.codigo;
    f.nombre = insumo.nombre;
    f.cantidad = cantidad;
    f.medida = insumo.medida.trimmed().isEmpty() ? QStringLiteral("Unidad") : insumo.medida;
    f.costo = alCentavo(cantidad * insumo.Costo);
    f.costoEstimado = alCentavo(cantidad * insumo.CostoEstimado);
}

void PanelReceta::cargar(const QList<LineaReceta>& fijas)
{
    m_filas.clear();
    // The emptiness test must come first, because first() needs a list with at least one element.
    if (fijas.isEmpty() || fijas.first().insumo.isEmpty())
        return;
    for (const LineaReceta& l : fijas)
        m_filas << Fila{QString::number(l.IdInsumo), l.insumo, l.cantidad, l.medida, alCentavo(l.costo),
                        alCentavo(l.costoEstimado)};
}

void PanelReceta::limpiar()
{
    m_filas.clear();
    // The pending choice goes too, so it cannot be accepted into the next recipe; cargar leaves it
    // in place.
    m_eleccion = RegistroInsumo();
}

double PanelReceta::total() const
{
    double suma = 0;
    for (const Fila& f : m_filas)
        suma += f.costo;
    // Binary sums drift, as 0.1 + 0.2 gives 0.30000000000000004; rounding once more restores 0.30.
    return alCentavo(suma);
}

double PanelReceta::totalEstimado() const
{
    double suma = 0;
    for (const Fila& f : m_filas)
        suma += f.costoEstimado;
    return alCentavo(suma);
}

bool PanelReceta::registrado(const QString& codigo, const QString& codigoItem, int excepto) const
{
    if (codigo == codigoItem)
        return true;
    // Skipping `excepto` lets a row being edited keep its own ingredient; the default -1 matches
    // no row.
    for (int i = 0; i < m_filas.size(); ++i)
        if (i != excepto && m_filas[i].codigo == codigo)
            return true;
    return false;
}

QList<LineaReceta> PanelReceta::lineas(QList<LineaReceta> inicio, int idProducto, const QString& nombreProducto) const
{
    if (m_filas.isEmpty()) {
        LineaReceta vacia;
        vacia.IdProducto = idProducto;
        vacia.producto = nombreProducto;
        return {vacia};
    }
    inicio.resize(m_filas.size());
    for (int i = 0; i < m_filas.size(); ++i) {
        const Fila& f = m_filas.at(i);
        LineaReceta& l = inicio[i];
        l.IdInsumo = f.codigo.toInt();
        l.IdProducto = idProducto;
        l.producto = nombreProducto;
        l.insumo = f.nombre;
        l.cantidad = f.cantidad;
        l.medida = f.medida;
        l.tipo = QStringLiteral("FIJO");
    }
    return inicio;
}
