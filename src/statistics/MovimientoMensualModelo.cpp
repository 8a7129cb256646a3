#include "statistics/MovimientoMensualModelo.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/FuncionesAccess.h"

std::optional<MovimientoMensualModelo::Salidas> MovimientoMensualModelo::salidasDe(const QString& texto)
{
    if (texto == QLatin1String("Compras"))
        return Salidas::Compras;
    if (texto == QLatin1String("Gastos"))
        return Salidas::Gastos;
    if (texto == QLatin1String("Compras y Gastos"))
        return Salidas::ComprasYGastos;
    return std::nullopt;
}

void MovimientoMensualModelo::ventasMes(int mes, int ano, const QString& negocio, bool valores)
{
    DAO_Rvent dao;
    m_tabla = valores ? dao.ValorVendidasProductoMes(mes, ano, negocio, false)
                      : dao.UnidadesVendidasProductoMes(mes, ano, negocio);
    m_valores = valores;
}

void MovimientoMensualModelo::ventasDia(const QDate& dia, const QString& negocio)
{
    QString fecha = Utilidades::FechaSql(dia);
    m_tabla = DAO_Rvent().UnidadesVendidasProductoDia(fecha, negocio);
    m_valores = false;
}

void MovimientoMensualModelo::comprasGastos(Salidas salidas, int mes, int ano, bool valores)
{
    DAO_Rvent dao;
    switch (salidas) {
    case Salidas::Compras:
        m_tabla =
            valores ? dao.getValorComprasMes(ano, mes, 0, false) : dao.getUnidadesCompradasMes(ano, mes, 0);
        break;
    case Salidas::Gastos:
        m_tabla = valores ? dao.getValorGastosMes(ano, mes, 0, false) : dao.getUnidadesGastosMes(ano, mes, 0);
        break;
    case Salidas::ComprasYGastos:
        m_tabla = valores ? dao.getValorCompraGastosMes(ano, mes, 0, false)
                          : dao.getUnidadesComprasGastosMes(ano, mes, 0);
        break;
    }
    m_valores = valores;
}

Recordset MovimientoMensualModelo::paraMostrar() const
{
    Recordset r;
    r.abrir(m_tabla.columnas());
    for (const QVariantList& f : m_tabla.filas()) {
        QVariantList fila = f;
        if (m_valores) {
            for (QVariant& v : fila)
                if (v.typeId() == QMetaType::Double)
                    v = FuncionesAccess::format(v, QStringLiteral("Standard"));
        }
        r.agregarFila(fila);
    }
    return r;
}
