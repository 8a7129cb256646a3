/*
 * Filters the ingredient cost list down to raw materials, formats their costs as currency and
 * stores an estimated cost typed over a row. Texts are built from the row's numbers on demand, so
 * a confirmed cost shows at the next request.
 */
#include "inventory/panel/CostosEstimados.h"

#include "foundation/base/NumeroTexto.h"
#include "inventory/DAO_Inventar.h"

#include <cmath>

namespace
{

QString moneda(double valor)
{
    // The amount is written without its sign because the minus goes before the currency mark: -5
    // starts with "-$ ".
    const QString numero = NumeroTexto::escribir(std::fabs(valor), 2);
    return (valor < 0 ? QStringLiteral("-$ ") : QStringLiteral("$ ")) + numero;
}

} // namespace

QStringList CostosEstimados::titulos()
{
    return {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Costo UEPS"),
            QStringLiteral("Costo Promedio"), QStringLiteral("Costo estimado")};
}

void CostosEstimados::cargar(const QList<clsInsumos>& costos)
{
    m_filas.clear();
    for (const clsInsumos& c : costos) {
        if (c.Categoria != QLatin1String("Materia Prima"))
            continue;
        m_filas << Fila{c.codigo, c.nombre, c.CostoUEPS, c.CostoP, c.CostoEstimado};
    }
}

void CostosEstimados::leer()
{
    cargar(DAO_Inventar().getCostos());
}

QStringList CostosEstimados::textos(int fila) const
{
    const Fila& f = m_filas.at(fila);
    return {f.codigo, f.nombre, moneda(f.costoUEPS), moneda(f.costoPromedio), moneda(f.costoEstimado)};
}

QString CostosEstimados::textoEstimado(int fila) const
{
    return moneda(m_filas.at(fila).costoEstimado);
}

bool CostosEstimados::confirmar(int fila, const QString& texto)
{
    if (fila < 0 || fila >= m_filas.size())
        return false;
    Fila& f = m_filas[fila];
    double costo = f.costoEstimado;
    // The shown text has two decimals. Reading it back would turn a stored 12.345 into a rounded
    // amount, so an unchanged text keeps the row's own number.
    if (texto.trimmed() != textoEstimado(fila).trimmed()) {
        bool ok = false;
        costo = NumeroTexto::leer(texto, &ok);
        if (!ok || !std::isfinite(costo))
            return false;
    }
    DAO_Inventar().setCostoEstimado(costo, f.codigo);
    f.costoEstimado = costo;
    return true;
}
