#include "closing/SeccionesCierre.h"

#include "closing/ComprobanteDiario.h"
#include "closing/EstadoCierre.h"
#include "closing/LineasCierre.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "settings/ClasePago.h"
#include "parties/cuentas/CarteraVentas.h"

#include <functional>

namespace SeccionesCierre
{

namespace
{

const QString kCaja = QStringLiteral("110505001");
const QString kBancos = QStringLiteral("111005001");
const QString kProveedores = QStringLiteral("220101001");
const QString kTraslados = QStringLiteral("110505005");
const QString kTrasladoPorEspecie = QStringLiteral("999999999");

bool productos(EstadoCierre& e, const QString& sql, const QString& titulo, const QString& leyenda)
{
    Recordset rs = ConexionBD->Query(sql);
    if (rs.Eof())
        return false;
    e.ValorLinea = 0;
    e.TotalSeccion = 0;
    e.TituloSeccion = titulo;
    e.LeyendaTotal = leyenda;
    e.CuentaLinea.clear();
    LineasCierre::ResumenLineas(e, rs);
    return true;
}

// How one money section groups its rows and which accounts, party and cells each of its lines gets.
struct Agrupacion {
    QString consulta;
    std::function<QString(const Recordset&)> nombre;
    std::function<QString(const Recordset&)> detalle;
    // The first group's detail, when it is not the first row's own.
    std::function<QString(const Recordset&)> detalleInicial;
    // The quantity a row adds to its group.
    std::function<double(const Recordset&)> cantidad;
    // The section's own start values, from its first row.
    std::function<void(const Recordset&)> inicio;
    // The closing group's accounts, just before its line is written; `porNombre` when its name
    // ended it (also at the end of the rows), else a change of detail.
    std::function<void(bool porNombre)> antesDeEscribir;
    // The grid cells of the closing group, the value apart.
    std::function<QStringList(const QString& nombre, const QString& detalle)> celdas;
    // Once the closing group's line is written, what the row starting the next group changes.
    std::function<void(const Recordset&, bool porNombre)> despuesDeEscribir;
    // The last group's value counts in the section's total.
    bool sumaUltimo = true;
    // Each line is written to the sales history with the party of its rows (a supplier payment's):
    // the vouchers read the party from there, never from the line's text.
    bool conTercero = false;
};

void escribirLinea(EstadoCierre& e, const Agrupacion& a, bool porNombre)
{
    if (a.antesDeEscribir)
        a.antesDeEscribir(porNombre);
    const QString nombre = e.ConceptosResumen[e.IndiceConcepto];
    const QString detalle = e.DetallesResumen[e.IndiceDetalle];
    e.Grilla.AddItem(a.celdas(nombre, detalle), e.ValorLinea);
    ComprobanteDiario::RegistrarLineaKonta(e);
    e.ItemResumen += 1;
    LineasCierre::RegistrarLineaRVent(nombre, detalle, e.CantidadLinea, e.ValorLinea, e.ItemResumen,
                                      e.CodigoProductoLinea, a.conTercero ? e.TerceroLinea : QString(), 0);
}

void agrupar(EstadoCierre& e, const Agrupacion& a)
{
    e.ValorLinea = 0;
    e.TotalSeccion = 0;
    Recordset rs = ConexionBD->Query(a.consulta);
    if (rs.Eof())
        return;
    e.ConceptosResumen = {a.nombre(rs)};
    e.DetallesResumen = {a.detalleInicial ? a.detalleInicial(rs) : a.detalle(rs)};
    e.IndiceConcepto = 0;
    e.IndiceDetalle = 0;
    e.CantidadLinea = 0;
    if (a.inicio)
        a.inicio(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = a.nombre(rs);
        const QString detalle = a.detalle(rs);
        const bool porNombre = nombre != e.ConceptosResumen[e.IndiceConcepto];
        if (porNombre || detalle != e.DetallesResumen[e.IndiceDetalle]) {
            escribirLinea(e, a, porNombre);
            e.TotalSeccion += e.ValorLinea;
            if (a.despuesDeEscribir)
                a.despuesDeEscribir(rs, porNombre);
            e.CantidadLinea = a.cantidad(rs);
            e.ValorLinea = rs.numero(QStringLiteral("Valor"));
            if (porNombre) {
                e.ConceptosResumen << nombre;
                e.IndiceConcepto = static_cast<int>(e.ConceptosResumen.size()) - 1;
            }
            e.DetallesResumen << detalle;
            e.IndiceDetalle = static_cast<int>(e.DetallesResumen.size()) - 1;
        } else {
            e.CantidadLinea += a.cantidad(rs);
            e.ValorLinea += rs.numero(QStringLiteral("Valor"));
        }
    }
    escribirLinea(e, a, true);
    if (a.sumaUltimo)
        e.TotalSeccion += e.ValorLinea;
}

QString campo(const QString& nombre, const Recordset& rs)
{
    return rs.texto(nombre);
}

double cantidadDeFila(const Recordset& rs)
{
    return rs.numero(QStringLiteral("Cantidad"));
}

// The total line of the supplier payments and of the transfers: in the grid on every close, in the
// sales history when the section gave money in.
void lineaTotal(EstadoCierre& e, const QString& titulo, const QString& leyenda)
{
    e.Grilla.AddItem({titulo, leyenda}, e.TotalSeccion);
    e.ItemResumen += 1;
    if (e.TotalSeccion > 0 && !Dinero::iguales(e.TotalSeccion, 0)) {
        QString sinCodigo;
        LineasCierre::RegistrarLineaRVent(titulo, leyenda, 0, e.TotalSeccion, e.ItemResumen, sinCodigo,
                                          QString(), 0);
    }
}

// Supplier payments and transfers: one line per detail whose accounts follow the sign of its value
// (a group of 0 keeps the accounts of the line before it), with its source row's party, then the
// section's total line.
struct SeccionConTotal {
    QString consulta;
    QString campoDetalle;
    // The row's own party (its number); a row stored without one is party "0" (supplier payments)
    // or no party (transfers). Its text names nobody: "LICORES 2000" is no party 2000.
    bool terceroCero = false;
    QString cuenta;
    bool debitoSiPositivo = false;
    QString titulo;
    QString leyenda;
};

void seccionConTotal(EstadoCierre& e, const SeccionConTotal& s)
{
    const auto tercero = [&s](const Recordset& rs) {
        const QVariant v = rs.Fields(QStringLiteral("Tercero"));
        if (!v.isNull() || !s.terceroCero)
            return rs.texto(QStringLiteral("Tercero"));
        return QStringLiteral("0");
    };
    Agrupacion a;
    a.consulta = s.consulta;
    a.nombre = std::bind_front(campo, QStringLiteral("Concepto"));
    a.detalle = std::bind_front(campo, s.campoDetalle);
    a.cantidad = cantidadDeFila;
    a.inicio = [&e, tercero](const Recordset& rs) { e.TerceroLinea = tercero(rs); };
    a.antesDeEscribir = [&e, &s](bool) {
        if (Dinero::iguales(e.ValorLinea, 0))
            return;
        const bool debito = (e.ValorLinea > 0) == s.debitoSiPositivo;
        e.CuentaDebito = debito ? s.cuenta : QString();
        e.CuentaCredito = debito ? QString() : s.cuenta;
    };
    a.celdas = [&e](const QString& nombre, const QString& detalle) {
        return QStringList{nombre,          detalle,       FlexMes::textoCantidad(e.CantidadLinea),
                           QString(),       QString(),     e.CuentaDebito,
                           e.CuentaCredito, e.TerceroLinea};
    };
    // The closing group's row already carries its own party.
    a.despuesDeEscribir = [&e, tercero](const Recordset& rs, bool) { e.TerceroLinea = tercero(rs); };
    a.conTercero = true;
    agrupar(e, a);
    lineaTotal(e, s.titulo, s.leyenda);
}

} // namespace

bool Ventas(EstadoCierre& e)
{
    return productos(
        e,
        QStringLiteral("SELECT * FROM Comandas WHERE Concepto = 'Ventas' OR Concepto = 'Remision' "
                       "ORDER BY Concepto, CodigoAB, IdComanda"),
        QStringLiteral("Venta Diaria"), QStringLiteral("Total Ventas"));
}

bool ComprasGastos(EstadoCierre& e)
{
    return productos(e,
                     QStringLiteral("SELECT * FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
                                    "ORDER BY Concepto, NombreProducto, IdComanda"),
                     QStringLiteral("Compras y Gastos Diario"), QStringLiteral("Compras y Gastos"));
}

bool Descuentos(EstadoCierre& e)
{
    return productos(e,
                     QStringLiteral("SELECT * FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas' "
                                    "ORDER BY Concepto, NombreProducto, IdComanda"),
                     QStringLiteral("Descuentos en Ventas Diario"), QStringLiteral("Descuentos en Ventas"));
}

void PagosRecibidos(EstadoCierre& e)
{
    // A sale paid from a prepaid balance or by a reservation's deposit spends the advance the
    // customer left; one charged to a customer or a staff member is owed by them.
    const QString anticipos = AnticiposPrePago::Cuenta();
    const QList<MedioPago> medios = ClasePago::medios();
    const auto cuentaEspecie = [anticipos, medios](const Recordset& rs) {
        switch (ClasePago::deFila(rs.texto(QStringLiteral("Especie")), rs.Fields(QStringLiteral("ok")), medios)) {
        case ClasePago::Clase::Anticipo:
            return anticipos;
        case ClasePago::Clase::Credito: {
            const QString cartera = CarteraVentas::cuentaMedio(rs.texto(QStringLiteral("Detalle")));
            return cartera.isEmpty() ? CarteraVentas::kCuentaClientes : cartera;
        }
        case ClasePago::Clase::Efectivo:
            return kCaja;
        case ClasePago::Clase::Tarjeta:
            break;
        }
        return kBancos;
    };
    Agrupacion a;
    a.consulta = QStringLiteral("SELECT * FROM Comandas WHERE Concepto = 'Caja Recibido' "
                                "ORDER BY COALESCE(NombreProducto, ''), COALESCE(Detalle, ''), IdComanda");
    a.nombre = std::bind_front(campo, QStringLiteral("NombreProducto"));
    a.detalle = std::bind_front(campo, QStringLiteral("Detalle"));
    // A first payment without a detail opens a group of its kind of payment, which closes at once
    // with nothing in it.
    a.detalleInicial = [](const Recordset& rs) {
        const QString detalle = rs.texto(QStringLiteral("Detalle"));
        return detalle.isEmpty() ? rs.texto(QStringLiteral("Especie")) : detalle;
    };
    a.cantidad = [](const Recordset&) { return 1.0; };
    a.inicio = [&e, cuentaEspecie](const Recordset& rs) {
        e.CuentaLinea = cuentaEspecie(rs);
        e.AvanzarProgreso(10);
    };
    a.celdas = [&e](const QString& nombre, const QString& detalle) {
        return QStringList{nombre,    detalle,   FlexMes::textoCantidad(e.CantidadLinea),
                           QString(), QString(), e.CuentaLinea};
    };
    // Every new group takes the account of its own kind of payment, also on a new name: cash
    // received after a card group is still cash in the drawer, never the bank.
    a.despuesDeEscribir = [&e, cuentaEspecie](const Recordset& rs, bool) { e.CuentaLinea = cuentaEspecie(rs); };
    a.sumaUltimo = false;
    agrupar(e, a);
}

void PagosProveedores(EstadoCierre& e)
{
    seccionConTotal(e,
                    {.consulta = QStringLiteral("SELECT * FROM COMANCYG C WHERE C.Concepto = 'Pago Proveedores' "
                                                "AND NOT ") +
                                 AnticiposPrePago::condicionSql(QStringLiteral("C")) +
                                 QStringLiteral(" ORDER BY NombreProducto, Concepto, Mesero, IdComanda"),
                     .campoDetalle = QStringLiteral("Mesero"),
                     .terceroCero = true,
                     .cuenta = kProveedores,
                     .debitoSiPositivo = false,
                     .titulo = QStringLiteral("Total Pagos Proveedores"),
                     .leyenda = QStringLiteral("Proveedores")});
}

void TrasladosEfectivo(EstadoCierre& e)
{
    seccionConTotal(e,
                    {.consulta = QStringLiteral("SELECT * FROM COMANCYG WHERE Concepto = 'Traslado Efectivo' "
                                                "ORDER BY NombreProducto, IdComanda"),
                     .campoDetalle = QStringLiteral("NombreProducto"),
                     .terceroCero = false,
                     .cuenta = kCaja,
                     .debitoSiPositivo = true,
                     .titulo = QStringLiteral("Total Traslados Efectivo"),
                     .leyenda = QStringLiteral("Traslados ")});
}

namespace
{
void reservasRetenidas(EstadoCierre& e);
} // namespace

void AbonosPrePago(EstadoCierre& e)
{
    // The supplier payments' and transfers' accounts carried from group to group stay theirs.
    const QString debito = e.CuentaDebito, credito = e.CuentaCredito;
    const QString reserva = AnticiposPrePago::esReservaSql(QStringLiteral("C"));
    Agrupacion a;
    a.consulta = QStringLiteral("SELECT C.*, CASE WHEN ") + reserva +
                 QStringLiteral(" THEN 1 ELSE 0 END AS EsReserva FROM COMANCYG C WHERE ") +
                 AnticiposPrePago::condicionSql(QStringLiteral("C")) +
                 QStringLiteral(" ORDER BY EsReserva, COALESCE(Especie, ''), IdComanda");
    a.nombre = [](const Recordset& rs) {
        return rs.numero(QStringLiteral("EsReserva")) > 0 ? AnticiposPrePago::kConceptoReservas
                                                           : AnticiposPrePago::kConcepto;
    };
    a.detalle = std::bind_front(campo, QStringLiteral("Especie"));
    a.cantidad = cantidadDeFila;
    // Money in (a deposit) is a debit of the drawer or the bank, money out (a refund, or, in a database
    // of before, a reservation's deposit applied to its bill, which the bill counted as a card payment)
    // a credit; the voucher adds the advances side.
    a.antesDeEscribir = [&e](bool) {
        const QString medio = e.DetallesResumen[e.IndiceDetalle] == QLatin1String("Efectivo") ? kCaja : kBancos;
        const bool entra = e.ValorLinea >= 0;
        e.CuentaDebito = entra ? medio : QString();
        e.CuentaCredito = entra ? QString() : medio;
    };
    a.celdas = [&e](const QString& nombre, const QString& detalle) {
        return QStringList{nombre,    detalle,         FlexMes::textoCantidad(e.CantidadLinea),
                           QString(), QString(),       e.CuentaDebito,
                           e.CuentaCredito, QString()};
    };
    agrupar(e, a);
    reservasRetenidas(e);
    e.CuentaDebito = debito;
    e.CuentaCredito = credito;
}

namespace
{

void reservasRetenidas(EstadoCierre& e)
{
    // Only what reached the books as an advance: a deposit by transfer never entered the drawer's or
    // the bank's rows, so it has no advance to leave.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT COUNT(DISTINCT IdFactura) AS Cantidad, SUM(-Valor) AS Valor FROM CXPG "
                       "WHERE IdEmpleado = ? AND Especie = ? AND FechaPago = ? "
                       "AND IdProducto IN ('Efectivo', 'Tarjeta')"),
        {AnticiposPrePago::kTerceroReservas, AnticiposPrePago::kDetalleRetenido,
         Utilidades::FechaSql(e.FechaNegocio)});
    const double valor = rs.Eof() ? 0.0 : rs.numero(QStringLiteral("Valor"));
    if (Dinero::iguales(valor, 0))
        return;
    // The kept deposit is no longer owed to the customer: the advances account is debited, the voucher
    // adds the income.
    e.ValorLinea = valor;
    e.CantidadLinea = rs.numero(QStringLiteral("Cantidad"));
    e.CuentaDebito = valor > 0 ? AnticiposPrePago::Cuenta() : QString();
    e.CuentaCredito = valor > 0 ? QString() : AnticiposPrePago::Cuenta();
    const QString nombre = AnticiposPrePago::kConceptoReservas;
    const QString detalle = AnticiposPrePago::kDetalleRetenido;
    e.Grilla.AddItem({nombre, detalle, FlexMes::textoCantidad(e.CantidadLinea), QString(), QString(),
                      e.CuentaDebito, e.CuentaCredito, QString()},
                     e.ValorLinea);
    ComprobanteDiario::RegistrarLineaKonta(e);
    e.ItemResumen += 1;
    QString sinCodigo;
    LineasCierre::RegistrarLineaRVent(nombre, detalle, e.CantidadLinea, e.ValorLinea, e.ItemResumen, sinCodigo,
                                      QString(), 0);
}

} // namespace

void EgresosPorEspecie(EstadoCierre& e)
{
    // The account of the kind of payment and the section's own debit and credit accounts, carried
    // from group to group.
    QString especie, debito, credito;
    Agrupacion a;
    // The control row is no outflow: it would only add an empty line.
    // Prepaid deposits are no outflow either: they have their own section.
    a.consulta =
        QStringLiteral("SELECT * FROM COMANCYG C WHERE COALESCE(NombreProducto, '') <> 'Registro de Control' "
                       "AND NOT ") +
        AnticiposPrePago::condicionSql(QStringLiteral("C")) +
        QStringLiteral(" ORDER BY COALESCE(Concepto, ''), COALESCE(Especie, ''), IdComanda");
    a.nombre = std::bind_front(campo, QStringLiteral("Concepto"));
    a.detalle = std::bind_front(campo, QStringLiteral("Especie"));
    a.cantidad = cantidadDeFila;
    a.inicio = [&especie](const Recordset& rs) {
        const QString k = rs.texto(QStringLiteral("Especie"));
        if (k == QLatin1String("Efectivo"))
            especie = kCaja;
        else if (k == QLatin1String("Tarjeta"))
            especie = kBancos;
        else if (k == QStringLiteral("Crédito"))
            especie = kProveedores;
    };
    a.antesDeEscribir = [&](bool porNombre) {
        const QString grupo = e.ConceptosResumen[e.IndiceConcepto];
        if (grupo == QLatin1String("Compras y Gastos")) {
            credito = especie;
            debito.clear();
            especie.clear();
        } else if (grupo == QLatin1String("Pago Proveedores")) {
            debito.clear();
            credito.clear();
            if (e.ValorLinea < 0 && !Dinero::iguales(e.ValorLinea, 0))
                credito = especie;
            else if (e.ValorLinea > 0 && !Dinero::iguales(e.ValorLinea, 0))
                debito = especie;
            especie.clear();
        } else if (grupo == QLatin1String("Descuentos en Ventas")) {
            credito.clear();
            especie.clear();
        } else if (grupo == QLatin1String("Traslado Efectivo")) {
            if (porNombre) {
                especie.clear();
                const bool salida = e.ValorLinea < 0 && !Dinero::iguales(e.ValorLinea, 0);
                debito = salida ? kTraslados : QString();
                credito = salida ? QString() : kTraslados;
            } else {
                credito = kTrasladoPorEspecie;
                especie = kTrasladoPorEspecie;
            }
        }
    };
    a.celdas = [&](const QString& nombre, const QString& detalle) {
        return QStringList{nombre, detalle, FlexMes::textoCantidad(e.CantidadLinea), QString(), especie,
                           debito, credito};
    };
    a.despuesDeEscribir = [&especie](const Recordset& rs, bool) {
        const QString k = rs.texto(QStringLiteral("Especie"));
        if (k == QLatin1String("Efectivo"))
            especie = kCaja;
        else if (k == QLatin1String("Tarjeta"))
            especie = kBancos;
        else if (k == QLatin1String("Credito"))
            especie.clear();
    };
    agrupar(e, a);
}

} // namespace SeccionesCierre
