#include "closing/LineasCierre.h"

#include "foundation/base/Reparto.h"

#include "cash_counts/ConceptosRVent.h"
#include "cash_counts/DAO_Rvent.h"
#include "closing/ComprobanteDiario.h"
#include "closing/EstadoCierre.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/CuentaRemision.h"
#include "orders/DatosCuenta.h"

#include <cmath>

namespace LineasCierre
{

namespace
{

// A field the section's rows may lack altogether (the order table has no account code): empty then.
QString textoOpcional(const Recordset& rs, const QString& campo)
{
    return rs.indiceCampo(campo) < 0 ? QString() : rs.texto(campo);
}

bool esInsumoInventariado(const QString& nombre)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT 1 FROM INSUMOS WHERE Nombre = ? AND LENGTH(TRIM(Codigo)) = 8 LIMIT 1"),
        {nombre});
    return !rs.Eof();
}

// The line being built besides what the close's state holds: its net value for the history and
// whether it is a purchase posted on its own account.
struct Linea {
    double subTotal = 0;
    bool compraConCuenta = false;
};

// Where a new line is posted: an inventoried ingredient stays inside the section's total; anything
// else but a sale takes the row's own account, and a purchase on a nine-character account is marked
// so that the purchases total leaves it out.
void clasificar(EstadoCierre& e, const Recordset& rs, Linea& linea)
{
    // The sales total credits what was delivered on a remission too: its value is owed on its own
    // account, or the day's voucher would not balance.
    if (rs.texto(QStringLiteral("Concepto")) == ConceptosRVent::Remision) {
        e.CuentaLinea = CuentaRemision::kCuenta;
        return;
    }
    if (esInsumoInventariado(rs.texto(QStringLiteral("NombreProducto"))))
        return;
    const QString concepto = rs.texto(QStringLiteral("Concepto"));
    const QString cuenta = textoOpcional(rs, QStringLiteral("CodigoC"));
    if (concepto != QLatin1String("Ventas"))
        e.CuentaLinea = cuenta;
    linea.compraConCuenta = concepto == QLatin1String("Compras y Gastos") && cuenta.trimmed().size() == 9;
}

void abrirLinea(EstadoCierre& e, const Recordset& rs, Linea& linea)
{
    e.CodigoProductoLinea = textoOpcional(rs, QStringLiteral("CodigoAB"));
    linea = Linea();
    clasificar(e, rs, linea);
}

void cerrarLinea(EstadoCierre& e, Linea& linea)
{
    const QString concepto = e.ConceptosResumen.value(e.IndiceConcepto);
    const QString detalle = e.DetallesResumen.value(e.IndiceDetalle);
    if (linea.compraConCuenta)
        e.ComprasConCuenta =
            static_cast<qint64>(Reparto::redondear(static_cast<double>(e.ComprasConCuenta) + e.ValorLinea));
    e.Grilla.AddItem({concepto, detalle, FlexMes::textoCantidad(e.CantidadLinea), QString(),
                      e.CodigoProductoLinea, e.CuentaLinea},
                     e.ValorLinea);
    if (e.CuentaLinea.trimmed().size() == 9)
        ComprobanteDiario::RegistrarLineaKonta(e);
    e.CuentaLinea.clear();
    linea.compraConCuenta = false;
    e.ItemResumen += 1;
    const double valor = concepto == QLatin1String("Remision") ? 0.0 : e.ValorLinea;
    RegistrarLineaRVent(concepto, detalle, e.CantidadLinea, valor, e.ItemResumen, e.CodigoProductoLinea,
                        QString(), linea.subTotal);
}

void lineaTotal(EstadoCierre& e)
{
    QStringList celdas{e.TituloSeccion, e.LeyendaTotal};
    if (e.TituloSeccion == QLatin1String("Venta Diaria"))
        celdas << QString() << QString() << QString() << QString() << QStringLiteral("414015001");
    else if (e.TituloSeccion == QLatin1String("Compras y Gastos Diario"))
        celdas << QString() << QString() << QString() << QStringLiteral("620501001");
    e.Grilla.AddItem(celdas, e.TotalSeccion);
    ComprobanteDiario::RegistrarLineaKonta(e);
    e.ItemResumen += 1;
    QString sinCodigo;
    RegistrarLineaRVent(e.TituloSeccion, e.LeyendaTotal, 0, e.TotalSeccion, e.ItemResumen, sinCodigo,
                        QString(), 0);
}

} // namespace

void ResumenLineas(EstadoCierre& e, Recordset& rs)
{
    e.ComprasConCuenta = 0;
    e.CodigoProductoLinea.clear();
    e.ValorLinea = 0;
    e.TotalSeccion = 0;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        e.ConceptosResumen = {rs.texto(QStringLiteral("Concepto"))};
        e.DetallesResumen = {rs.texto(QStringLiteral("NombreProducto"))};
        e.IndiceConcepto = 0;
        e.IndiceDetalle = 0;
        Linea linea;
        // The first line is classified like every other: a purchase on its own account is never
        // both posted alone and left inside the purchases total.
        abrirLinea(e, rs, linea);
        e.CantidadLinea = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString concepto = rs.texto(QStringLiteral("Concepto"));
            const QString nombre = rs.texto(QStringLiteral("NombreProducto"));
            const double valor = rs.numero(QStringLiteral("Valor"));
            const double neto = valor - rs.numero(QStringLiteral("ImpVr"));
            if (concepto != e.ConceptosResumen[e.IndiceConcepto] ||
                nombre != e.DetallesResumen[e.IndiceDetalle]) {
                cerrarLinea(e, linea);
                e.ConceptosResumen << concepto;
                e.DetallesResumen << nombre;
                e.IndiceConcepto = static_cast<int>(e.ConceptosResumen.size()) - 1;
                e.IndiceDetalle = static_cast<int>(e.DetallesResumen.size()) - 1;
                abrirLinea(e, rs, linea);
                e.ValorLinea = valor;
                e.CantidadLinea = rs.numero(QStringLiteral("Cantidad"));
                linea.subTotal = neto;
            } else {
                e.CantidadLinea += rs.numero(QStringLiteral("Cantidad"));
                e.ValorLinea += valor;
                linea.subTotal += neto;
            }
            e.TotalSeccion += valor;
        }
        cerrarLinea(e, linea);
    }
    lineaTotal(e);
}

void RegistrarLineaRVent(const QString& concepto, const QString& detalle, double cantidad, double valor,
                         double item, QString& codigoProducto, const QString& tercero, double subTotal)
{
    if (!detalle.isEmpty()) {
        RegistroRVent r;
        r.Concepto = concepto;
        r.NombreProducto = detalle;
        r.Cantidad = cantidad;
        r.Valor = valor;
        r.SubTotal = subTotal;
        r.Tercero = tercero;
        r.Codigo = codigoProducto;
        DAO_Rvent().setRegistro(r, item);
    }
    codigoProducto.clear();
}

void CompletarCodigos()
{
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT IdComanda, NombreProducto FROM Comandas "
        "WHERE Concepto = 'Ventas' AND TRIM(CodigoAB) = '' ORDER BY NombreProducto, IdComanda"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Recordset insumo = ConexionBD->Query(
            QStringLiteral("SELECT Codigo FROM INSUMOS WHERE Nombre = ? ORDER BY Codigo LIMIT 1"),
            {rs.texto(QStringLiteral("NombreProducto"))});
        if (insumo.Eof())
            continue;
        ConexionBD->comando(QStringLiteral("UPDATE Comandas SET CodigoAB = ? WHERE IdComanda = ?"),
                            {insumo.Fields(0), rs.Fields(QStringLiteral("IdComanda"))});
    }
}

void CalcularBasesImpuesto(EstadoCierre& e)
{
    constexpr int kTotales = 8;
    e.NombresImpuesto.fill(QString());
    e.BasesImpuesto.fill(0);
    e.ValoresImpuesto.fill(0);
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT ImpX, BImp, ImpVr FROM Comandas WHERE Concepto = 'Ventas' "
                                         "AND LENGTH(TRIM(ImpX)) > 2 ORDER BY IdComanda"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.texto(QStringLiteral("ImpX")).trimmed();
        // A base that is no number counts as 0.
        const double base = rs.numero(QStringLiteral("BImp"));
        const double impuesto = rs.numero(QStringLiteral("ImpVr"));
        // Eight tax names have a slot of their own; a ninth and later count in the totals only.
        for (int i = 0; i < kTotales; ++i) {
            if (e.NombresImpuesto[i].isEmpty())
                e.NombresImpuesto[i] = nombre;
            if (e.NombresImpuesto[i] == nombre) {
                e.BasesImpuesto[i] += base;
                e.ValoresImpuesto[i] += impuesto;
                break;
            }
        }
        e.BasesImpuesto[kTotales] += base;
        e.ValoresImpuesto[kTotales] += impuesto;
    }
}

void RegistrarImpuestosRecibidos(const QList<ImpuestoCuenta>& impuestos)
{
    for (const ImpuestoCuenta& i : impuestos) {
        if (i.Impuesto.trimmed().isEmpty())
            continue;
        RegistroRVent r;
        r.Concepto = QStringLiteral("Impuestos Recibidos");
        r.NombreProducto = i.Impuesto;
        r.Cantidad = i.Cantidad;
        r.Valor = i.Valor;
        r.SubTotal = i.Base;
        DAO_Rvent().setRegistro(r, 47.1);
    }
}

} // namespace LineasCierre
