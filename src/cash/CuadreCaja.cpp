#include "cash/CuadreCaja.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/ImpuestoFacturas.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "settings/ClasePago.h"
#include "settings/VariablesGlobales.h"

#include <QHash>
#include <QMap>

#include <cmath>
#include <functional>

namespace
{

using Fila = CuadreCaja::Fila;
using Tipo = CuadreCaja::Tipo;
using Relleno = CuadreCaja::Relleno;
using Clase = ClasePago::Clase;

const QString kEfectivo = QStringLiteral("Efectivo");
// A bank transfer, as a reservation's deposit may be taken.
const QString kEspecieConsignacion = QStringLiteral("Consignacion");
const QString kSep = QString::fromLatin1(CuadreCaja::kSeparador);

QString fechaCorta(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// How a detail amount goes into the columns: A money in when positive, B money out when positive.
enum class Regla { A, B };

class Constructor
{
public:
    explicit Constructor(const CuadreCaja::Origen& o)
        : m_o(o), m_clase(ClasePago::enSql(QStringLiteral("Especie"), QStringLiteral("ok")))
    {
    }

    CuadreCaja::Resultado construir()
    {
        if (Regimen == QLatin1String("Comun"))
            repartirImpuestos();
        m_r.columnas = m_o.columnas;
        m_r.titulo = NombreEstablecimiento + QStringLiteral("\nCuadre de Caja\n") + fechaCorta(m_o.fecha);
        titulo(kEfectivo, m_o.altoTituloEfectivo);
        m_r.saldoEfectivo = seccion(Clase::Efectivo);
        titulo(QStringLiteral("Tarjetas y Bancos"), 350);
        m_r.saldoTarjeta = seccion(Clase::Tarjeta);
        // What customers' advances paid and what was sold on credit moved no money today: each kind
        // its own rows, in no balance.
        for (const auto& [clase, nombre] : {std::pair{Clase::Anticipo, QStringLiteral("Anticipos de Clientes")},
                                            std::pair{Clase::Credito, QStringLiteral("Ventas a Credito")}}) {
            if (pagosDeClase(clase).Eof())
                continue;
            titulo(nombre, 350);
            seccion(clase);
        }
        notas();
        Fila fin;
        fin.tipo = Tipo::Fin;
        fin.celdas[0] = QStringLiteral("Fin del Movimiento ") + fechaCorta(m_o.fechaNotas);
        fin.alto = 350;
        m_r.filas << fin;
        return m_r;
    }

private:
    static QString iso(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

    void titulo(const QString& texto, int alto)
    {
        Fila f;
        f.tipo = Tipo::Titulo;
        f.celdas[0] = texto;
        f.relleno = Relleno::Titulo;
        f.alto = alto;
        m_r.filas << f;
    }

    void agregar(Tipo tipo, const QStringList& celdas, bool rellenar)
    {
        Fila f;
        f.tipo = tipo;
        for (int i = 0; i < celdas.size() && i < 4; ++i)
            f.celdas[i] = celdas[i];
        f.relleno = rellenar ? Relleno::Seccion : Relleno::Ninguno;
        f.oculta = tipo == Tipo::Detalle;
        m_r.filas << f;
    }

    // Whether a heading or total of this section gets the green fill.
    bool verde(Clase clase) const { return m_o.rellenoSeccion && clase == Clase::Efectivo; }

    void detalle(const QString& texto, qint64 ingreso, qint64 egreso)
    {
        agregar(Tipo::Detalle, {texto, CuadreCaja::monto(ingreso), CuadreCaja::monto(egreso)}, false);
        m_s += ingreso - egreso;
    }

    void detalleRegla(const QString& texto, double valor, Regla regla)
    {
        const qint64 v = CuadreCaja::pesos(valor);
        if ((regla == Regla::A) == (v > 0))
            detalle(texto, v > 0 ? v : -v, 0);
        else
            detalle(texto, 0, v > 0 ? v : -v);
    }

    void total(const QString& nombre, bool rellenar)
    {
        agregar(Tipo::Total, {nombre, kSep, kSep, CuadreCaja::monto(m_s)}, rellenar);
    }

    QString filtroFecha() const { return m_o.filtraFecha ? QStringLiteral(" AND Fecha = ?") : QString(); }
    // The parameters of a query, with the date that filtroFecha() asks for when the day is filtered.
    QVariantList conFecha(QVariantList v = {}) const
    {
        if (m_o.filtraFecha)
            v << iso(m_o.fecha);
        return v;
    }

    // What each invoice received for its sales in this kind, in invoice order, with the medium
    // of its first payment row.
    struct Recibo {
        QString factura;
        QString medio;
        qint64 monto = 0;
    };
    QList<Recibo> recibos(Clase clase)
    {
        QList<Recibo> lista;
        for (Recordset rs = pagos(QStringLiteral("Valor recibido ventas"), clase); !rs.Eof(); rs.MoveNext()) {
            const QString f = factura(rs);
            const qint64 monto = CuadreCaja::pesos(-rs.numero(QStringLiteral("Valor")));
            if (!lista.isEmpty() && lista.last().factura == f)
                lista.last().monto += monto;
            else
                lista.append({f, rs.texto(QStringLiteral("Detalle")), monto});
        }
        return lista;
    }

    // Every invoice's sales payments, in the order paid, each with its kind: a split payment shares
    // its taxes over them.
    struct Pago {
        QString clase;
        double monto = 0.0;
    };
    QHash<QString, QList<Pago>> recibidoPorFactura()
    {
        QHash<QString, QList<Pago>> recibido;
        const QVariantList v = conFecha();
        for (Recordset rs = ConexionBD->Query(
                 QStringLiteral("SELECT idFactura, %3 AS clase, Valor FROM %1 WHERE LOWER(NombreProducto) = "
                                "'valor recibido ventas'%2 ORDER BY IdComanda")
                     .arg(m_o.tablaVentas, filtroFecha(), m_clase),
                 v);
             !rs.Eof(); rs.MoveNext())
            recibido[factura(rs)].append({rs.texto(QStringLiteral("clase")),
                                          static_cast<double>(CuadreCaja::pesos(-rs.numero(QStringLiteral("Valor"))))});
        return recibido;
    }

    // The tax of every invoice by rate text, from its sale lines that carry one.
    QHash<QString, QList<QPair<QString, double>>> impuestosPorFactura()
    {
        QHash<QString, QList<QPair<QString, double>>> mapa;
        const QVariantList v = conFecha();
        for (Recordset rs = ConexionBD->Query(
                 QStringLiteral("SELECT idFactura, ImpX, SUM(ImpVr) AS iva FROM %1 WHERE Concepto = 'Ventas' AND "
                                "LENGTH(TRIM(ImpX)) > 2%2 GROUP BY idFactura, ImpX ORDER BY ImpX")
                     .arg(m_o.tablaVentas, filtroFecha()),
                 v);
             !rs.Eof(); rs.MoveNext())
            mapa[factura(rs)].append({rs.texto(QStringLiteral("ImpX")), rs.numero(QStringLiteral("iva"))});
        return mapa;
    }

    // The day's taxes in whole pesos, by invoice, kind of payment and rate, worked out once for every
    // section. Each invoice's tax of a rate is its lines' tax rounded as the invoice prints it, so
    // the day's taxes are the sum of its invoices'; a split payment shares it over its payments by
    // the one rule of ImpuestoFacturas, each kind taking the shares of its payments.
    void repartirImpuestos()
    {
        const QHash<QString, QList<Pago>> recibido = recibidoPorFactura();
        const QHash<QString, QList<QPair<QString, double>>> tasas = impuestosPorFactura();
        for (auto it = tasas.cbegin(); it != tasas.cend(); ++it) {
            const QList<Pago> pagosFactura = recibido.value(it.key());
            QList<double> montos;
            double total = 0;
            for (const Pago& p : pagosFactura) {
                montos << p.monto;
                total += p.monto;
            }
            // An invoice that received nothing for its sales has no row to carry its taxes.
            if (total == 0)
                continue;
            QList<double> ivas;
            for (const auto& [tasa, iva] : it.value())
                ivas << iva;
            const QList<QList<double>> partes = ImpuestoFacturas::repartirEnPagos(ivas, montos, 0);
            QMap<QString, QList<qint64>> porClase; // kind → share of each rate
            for (qsizetype k = 0; k < pagosFactura.size(); ++k) {
                QList<qint64>& suma = porClase[pagosFactura[k].clase];
                suma.resize(ivas.size(), 0);
                for (qsizetype t = 0; t < ivas.size(); ++t)
                    suma[t] += static_cast<qint64>(partes[k][t]);
            }
            for (auto c = porClase.cbegin(); c != porClase.cend(); ++c)
                for (qsizetype t = 0; t < ivas.size(); ++t)
                    m_impuestos[it.key()][c.key()].append({it.value()[t].first, c.value()[t]});
        }
    }

    // A payment row of the kind, if any.
    Recordset pagosDeClase(Clase clase)
    {
        return ConexionBD->Query(
            QStringLiteral("SELECT idFactura FROM %1 WHERE Concepto = 'Caja Recibido' AND %3 = ?%2 LIMIT 1")
                .arg(m_o.tablaVentas, filtroFecha(), m_clase),
            conFecha({ClasePago::nombre(clase)}));
    }

    Recordset pagos(const QString& nombre, Clase clase)
    {
        const QVariantList v = conFecha({nombre, ClasePago::nombre(clase)});
        return ConexionBD->Query(QStringLiteral("SELECT * FROM %1 WHERE UPPER(NombreProducto) = UPPER(?) AND "
                                                "%4 = ?%2 ORDER BY %3")
                                     .arg(m_o.tablaVentas, filtroFecha(), m_o.ordenFactura, m_clase),
                                 v);
    }

    // The kind of a sales discount or withholding entry (alias C): cash when stored so, else the one
    // kind its invoice was paid in; card when there is none or several, as the entry was stored.
    QString claseDescuento() const
    {
        const QString pago = ClasePago::enSql(QStringLiteral("P.Especie"), QStringLiteral("P.ok"));
        return QStringLiteral("(CASE WHEN C.Especie = '%1' THEN '%1' ELSE COALESCE((SELECT CASE WHEN MIN(%2) = "
                              "MAX(%2) THEN MIN(%2) END FROM %3 P WHERE P.Concepto = 'Caja Recibido' AND "
                              "CAST(P.idFactura AS TEXT) = C.IdFactura%4), '%5') END)")
            .arg(ClasePago::kEspecieEfectivo, pago, m_o.tablaVentas,
                 m_o.filtraFecha ? QStringLiteral(" AND P.Fecha = C.Fecha") : QString(), ClasePago::kEspecieTarjeta);
    }

    // `condicion` (over the alias C) narrows the rows further when given.
    Recordset egresos(const QString& concepto, const QString& especie, const QString& orden,
                      const QString& condicion = QString())
    {
        const QVariantList v = conFecha({especie, concepto});
        return ConexionBD->Query(
            QStringLiteral("SELECT * FROM %1 C WHERE Especie = ? AND Concepto = ?%2%3 ORDER BY %4")
                .arg(m_o.tablaEgresos, condicion.isEmpty() ? QString() : QStringLiteral(" AND ") + condicion,
                     filtroFecha(), orden),
            v);
    }

    static QString factura(const Recordset& rs) { return rs.texto(QStringLiteral("idFactura")); }

    // The section of a kind of payment: cash, card and bank, or what customers' advances paid or
    // what was sold on credit (their payments received and their discounts only, with no balance of
    // their own).
    qint64 seccion(Clase clase)
    {
        const bool efectivo = clase == Clase::Efectivo;
        const bool anticipo = !ClasePago::mueveDinero(clase);
        const bool tarjeta = clase == Clase::Tarjeta;
        // The kind the outflow rows of the section store.
        const QString especie = efectivo ? ClasePago::kEspecieEfectivo : ClasePago::kEspecieTarjeta;
        // Card money never starts from the cash balance.
        qint64 b = 0;
        qint64 guardado = 0;
        if (efectivo) {
            if (m_o.saldoInicialGuardado) {
                Recordset ini =
                    ConexionBD->Query(QStringLiteral("SELECT Valor FROM Rvent WHERE NombreProducto = "
                                                     "'Saldo Inicial' AND Fecha = ? ORDER BY id LIMIT 1"),
                                      {iso(m_o.fecha)});
                Recordset fin =
                    ConexionBD->Query(QStringLiteral("SELECT Valor FROM Rvent WHERE NombreProducto = "
                                                     "'Nuevo Saldo' AND Fecha = ? ORDER BY id DESC LIMIT 1"),
                                      {iso(m_o.fecha)});
                if (!fin.Eof())
                    guardado = CuadreCaja::pesos(fin.numero(QStringLiteral("Valor")));
                if (!ini.Eof()) {
                    b = CuadreCaja::pesos(ini.numero(QStringLiteral("Valor")));
                    agregar(Tipo::SaldoInicial,
                            {QStringLiteral("Saldo Inicial "), {}, {}, CuadreCaja::monto(b)}, verde(clase));
                }
            } else if (Recordset rs = controlRow(); !rs.Eof()) {
                b = CuadreCaja::pesos(rs.numero(QStringLiteral("Valor")));
                agregar(Tipo::SaldoInicial, {QStringLiteral("Saldo Inicial "), {}, {}, CuadreCaja::monto(b)},
                        verde(clase));
            }
        } else if (tarjeta && !controlRow().Eof()) {
            agregar(Tipo::SaldoInicial, {QStringLiteral("Saldo Inicial "), {}, {}, QStringLiteral("0")},
                    false);
        }

        const QString sufijoTarjeta = QStringLiteral("Tarjeta ");
        auto conTarjeta = [&](const QString& texto, const Recordset& rs) -> QString {
            if (anticipo)
                return texto + QLatin1Char(' ') + rs.texto(QStringLiteral("Detalle"));
            return tarjeta ? texto + sufijoTarjeta + rs.texto(QStringLiteral("Detalle")) : texto;
        };

        // Sales: the money each invoice received in this kind. Under the common regime it is shown
        // as its taxable base and its taxes, an invoice paid in two kinds sharing its taxes between
        // them in proportion, so that base plus taxes is always exactly what was received.
        const bool comun = Regimen == QLatin1String("Comun");
        const QList<Recibo> ventas = recibos(clase);
        QList<qint64> cuotas; // per invoice, the taxes of this kind
        QList<QPair<QString, qint64>> impuestos;
        if (comun) {
            for (const Recibo& r : ventas) {
                qint64 suma = 0;
                for (const auto& [tasa, cuota] : m_impuestos.value(r.factura).value(ClasePago::nombre(clase))) {
                    impuestos.append({QStringLiteral("Factura Numero ") + r.factura + QLatin1Char(' ') + tasa, cuota});
                    suma += cuota;
                }
                cuotas << suma;
            }
        }
        agregar(Tipo::Encabezado, {QStringLiteral("Ventas")}, verde(clase));
        m_s = 0;
        for (qsizetype i = 0; i < ventas.size(); ++i) {
            const Recibo& r = ventas[i];
            const QString texto = QStringLiteral("Ventas Factura Numero ") + r.factura +
                                  (tarjeta ? sufijoTarjeta + r.medio : QString()) +
                                  (anticipo ? QStringLiteral(" ") + r.medio : QString());
            detalle(texto, r.monto - (comun ? cuotas[i] : 0), 0);
        }
        total(QStringLiteral("Valor recibido ventas"), verde(clase));
        b += m_s;

        if (comun) {
            agregar(Tipo::Encabezado, {QStringLiteral("Impuestos")}, false);
            m_s = 0;
            for (const auto& [texto, cuota] : impuestos)
                detalle(texto, cuota, 0);
            total(QStringLiteral("Valor recibido Impuestos"), false);
            b += m_s;
        }

        // Tips.
        if (Recordset rs = pagos(QStringLiteral("Valor recibido Propinas"), clase); !anticipo || !rs.Eof()) {
            agregar(Tipo::Encabezado, {QStringLiteral("Propinas")}, verde(clase));
            m_s = 0;
            for (; !rs.Eof(); rs.MoveNext())
                detalle(conTarjeta(QStringLiteral("Propinas Factura Numero ") + factura(rs), rs),
                        CuadreCaja::pesos(-rs.numero(QStringLiteral("Valor"))), 0);
            total(QStringLiteral("Valor recibido Propinas"), verde(clase));
            b += m_s;
        }

        // Delivery fees, and any other money received, are cash in the drawer too; their blocks
        // show only when there is some.
        auto recibidos = [&](const QString& encabezado, const QString& condicion, const QString& prefijo,
                             const QString& nombreTotal) {
            const QVariantList v = conFecha({ClasePago::nombre(clase)});
            Recordset rs = ConexionBD->Query(
                QStringLiteral("SELECT * FROM %1 WHERE Concepto = 'Caja Recibido' AND %2 AND %5 = ?%3 "
                               "ORDER BY %4")
                    .arg(m_o.tablaVentas, condicion, filtroFecha(), m_o.ordenFactura, m_clase),
                v);
            if (rs.Eof())
                return;
            agregar(Tipo::Encabezado, {encabezado}, verde(clase));
            m_s = 0;
            for (; !rs.Eof(); rs.MoveNext()) {
                const QString texto = prefijo.isEmpty() ? rs.texto(QStringLiteral("NombreProducto"))
                                                        : prefijo + factura(rs);
                detalle(conTarjeta(texto, rs), CuadreCaja::pesos(-rs.numero(QStringLiteral("Valor"))), 0);
            }
            total(nombreTotal, verde(clase));
            b += m_s;
        };
        recibidos(QStringLiteral("Domicilios"), QStringLiteral("LOWER(NombreProducto) = 'valor recibido domicilio'"),
                  QStringLiteral("Domicilio Factura Numero "), QStringLiteral("Valor recibido Domicilios"));
        recibidos(QStringLiteral("Otros Ingresos"),
                  QStringLiteral("LOWER(NombreProducto) NOT IN ('valor recibido ventas', 'valor recibido "
                                 "propinas', 'valor recibido domicilio')"),
                  QString(), QStringLiteral("Valor Otros Ingresos"));
        // An advance or a credit paid for sales; it neither moved money today nor has outflows.
        if (anticipo) {
            descuentos(clase, true);
            return b;
        }

        // Outflow blocks: a total (and a change of balance) only when the block has rows.
        // A block `soloConFilas` shows not even its heading when it has none.
        auto bloque = [&](const QString& encabezado, const QString& concepto, const QString& orden,
                          Regla regla, const QString& nombreTotal,
                          const std::function<QString(const Recordset&)>& texto,
                          const QString& condicion = QString(), bool soloConFilas = false) {
            Recordset rs = egresos(concepto, especie, orden, condicion);
            const bool hay = !rs.Eof();
            if (!hay && soloConFilas)
                return;
            agregar(Tipo::Encabezado, {encabezado}, verde(clase));
            m_s = 0;
            for (; !rs.Eof(); rs.MoveNext())
                detalleRegla(texto(rs), rs.numero(QStringLiteral("Valor")), regla);
            if (hay) {
                total(nombreTotal, verde(clase));
                b += m_s;
            }
        };
        const auto tercero = [](const Recordset& rs) {
            return rs.texto(QStringLiteral("Mesero")) + QLatin1Char(' ') + rs.texto(QStringLiteral("Detalle"));
        };
        // Prepaid and reservation deposits are money owed to customers, not payments to suppliers:
        // each kind in a block of its own, counted in the balance as before.
        const QString pagoProveedores = QStringLiteral("Pago Proveedores");
        const QString reserva = AnticiposPrePago::esReservaSql(QStringLiteral("C"));
        bloque(QStringLiteral("Movimiento de Terceros"), pagoProveedores, QStringLiteral("Concepto, IdComanda"),
               Regla::A, QStringLiteral("Valor Neto Terceros"), tercero,
               QStringLiteral("NOT ") + AnticiposPrePago::condicionSql(QStringLiteral("C")));
        bloque(AnticiposPrePago::kConcepto, pagoProveedores, QStringLiteral("IdComanda"), Regla::A,
               QStringLiteral("Valor Neto ") + AnticiposPrePago::kConcepto, tercero,
               AnticiposPrePago::condicionSql(QStringLiteral("C")) + QStringLiteral(" AND NOT ") + reserva, true);
        bloque(AnticiposPrePago::kConceptoReservas, pagoProveedores, QStringLiteral("IdComanda"), Regla::A,
               QStringLiteral("Valor Neto ") + AnticiposPrePago::kConceptoReservas, tercero, reserva, true);
        bloque(QStringLiteral("Compras y Gastos"), QStringLiteral("Compras y Gastos"),
               QStringLiteral("CodigoC, NombreProducto, IdComanda"), Regla::B,
               QStringLiteral("Valor Pagado Compras"), [&](const Recordset& rs) {
                   const QString nombre = rs.texto(QStringLiteral("NombreProducto"));
                   if (tarjeta)
                       return nombre + QStringLiteral("  ") + rs.texto(QStringLiteral("Especie"));
                   return m_o.detalleCompras
                              ? nombre + QStringLiteral("  ") + rs.texto(QStringLiteral("Detalle"))
                              : nombre;
               });
        bloque(QStringLiteral("Traslados Efectivo"), QStringLiteral("Traslado Efectivo"),
               QStringLiteral("NombreProducto, IdComanda"), Regla::A,
               QStringLiteral("Valor Neto Traslado Efectivo"),
               [](const Recordset& rs) { return rs.texto(QStringLiteral("NombreProducto")); });

        descuentos(clase);

        // Everything else of the section.
        agregar(Tipo::Encabezado, {QStringLiteral("Otros Conceptos")}, verde(clase));
        m_s = 0;
        {
            QStringList fuera{QStringLiteral("Descuentos en Ventas"), QStringLiteral("Traslado Efectivo"),
                              QStringLiteral("Compras y Gastos"), QStringLiteral("Pago Proveedores")};
            if (m_o.excluyeVentasYCaja)
                fuera << QStringLiteral("Ventas") << QStringLiteral("Caja Recibido");
            QString sql = QStringLiteral("SELECT * FROM %1 WHERE Especie = ?").arg(m_o.tablaEgresos);
            QVariantList v{especie};
            for (const QString& c : fuera) {
                sql += QStringLiteral(" AND Concepto <> ?");
                v << c;
            }
            if (m_o.filtraFecha) {
                sql += QStringLiteral(" AND Fecha = ?");
                v << iso(m_o.fecha);
            }
            Recordset rs = ConexionBD->Query(sql + QStringLiteral(" ORDER BY IdComanda"), v);
            const bool hay = !rs.Eof();
            for (; !rs.Eof(); rs.MoveNext())
                detalleRegla(rs.texto(QStringLiteral("NombreProducto")), rs.numero(QStringLiteral("Valor")),
                             Regla::A);
            if (hay) {
                total(QStringLiteral("Valor Otros Conceptos"), verde(clase));
                b += m_s;
            }
        }

        const QString ingresos = efectivo && m_o.saldoInicialGuardado ? CuadreCaja::monto(guardado) : kSep;
        agregar(Tipo::NuevoSaldo, {QStringLiteral("Nuevo Saldo"), ingresos, kSep, CuadreCaja::monto(b)},
                verde(clase));
        return b;
    }

    // Discounts are shown, never counted in the balance: no cash moved for them, so their amounts
    // stand with their names, apart from the columns of money in and out that the balance adds.
    // Each is listed with the kind of money its invoice was paid in; `soloConFilas`: no heading
    // without one.
    void descuentos(Clase clase, bool soloConFilas = false)
    {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT * FROM %1 C WHERE Concepto = 'Descuentos en Ventas' AND %2 = ?%3 "
                           "ORDER BY NombreProducto, IdComanda")
                .arg(m_o.tablaEgresos, claseDescuento(), filtroFecha()),
            conFecha({ClasePago::nombre(clase)}));
        const bool hay = !rs.Eof();
        if (!hay && soloConFilas)
            return;
        agregar(Tipo::Encabezado, {QStringLiteral("Descuentos en Ventas")}, verde(clase));
        m_s = 0;
        qint64 suma = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString nombre = rs.texto(QStringLiteral("NombreProducto"));
            const QString idf = rs.texto(QStringLiteral("IdFactura"));
            const qint64 v = CuadreCaja::pesos(rs.numero(QStringLiteral("Valor")));
            suma += v;
            agregar(Tipo::Detalle,
                    {(clase != Clase::Efectivo ? nombre + QStringLiteral("  ") + idf
                                               : nombre + QStringLiteral(" Factura Nº ") + idf) +
                         QStringLiteral("  ") + CuadreCaja::monto(v)},
                    false);
        }
        if (hay)
            agregar(Tipo::Total,
                    {QStringLiteral("Valor Descuentos en Ventas  ") + CuadreCaja::monto(suma), kSep, kSep, kSep},
                    verde(clase));
    }

    Recordset controlRow()
    {
        return ConexionBD->Query(QStringLiteral("SELECT Valor FROM Comandas WHERE NombreProducto = "
                                                "'Registro de Control' ORDER BY IdComanda LIMIT 1"));
    }

    void notas()
    {
        titulo(QStringLiteral("Notas Debito y Credito"), 350);
        for (Recordset rs = ConexionBD->Query(
                 QStringLiteral("SELECT * FROM CXPG WHERE Fecha = ? ORDER BY Nombre, IdComanda"),
                 {iso(m_o.fechaNotas)});
             !rs.Eof(); rs.MoveNext()) {
            m_s = 0;
            // A note that moved money (cash, card or a bank transfer) reads as the money went: a
            // deposit taken in is money in, a refund or a payment made is money out, as the cash
            // lines above count them. A note that moved none ("ND", "NC") keeps the ledger's side.
            const QString tipo = rs.texto(QStringLiteral("IdProducto"));
            const bool movioDinero = tipo == ClasePago::kEspecieEfectivo || tipo == ClasePago::kEspecieTarjeta ||
                                     tipo == kEspecieConsignacion;
            detalleRegla(rs.texto(QStringLiteral("Nombre")) + QStringLiteral("  ") + tipo,
                         rs.numero(QStringLiteral("Valor")), movioDinero ? Regla::B : Regla::A);
            m_r.filas.last().oculta = m_o.notasOcultas;
        }
    }

    const CuadreCaja::Origen& m_o;
    CuadreCaja::Resultado m_r;
    qint64 m_s = 0;
    // Invoice → kind of payment → (rate, taxes in pesos), from repartirImpuestos.
    QHash<QString, QHash<QString, QList<QPair<QString, qint64>>>> m_impuestos;
    // The kind of a payment row, as SQL over its columns.
    const QString m_clase;
};

} // namespace

CuadreCaja::Origen CuadreCaja::Origen::diaAbierto(const QDate& negocio)
{
    Origen o;
    o.tablaVentas = QStringLiteral("Comandas");
    o.tablaEgresos = QStringLiteral("COMANCYG");
    o.fecha = negocio;
    o.fechaNotas = negocio;
    o.ordenFactura = QStringLiteral("idFactura, IdComanda");
    return o;
}

CuadreCaja::Origen CuadreCaja::Origen::diaCerrado(const QDate& fecha)
{
    Origen o;
    o.tablaVentas = QStringLiteral("CONGEN");
    o.tablaEgresos = QStringLiteral("CONGEN");
    o.filtraFecha = true;
    o.fecha = fecha;
    o.fechaNotas = fecha;
    // The history keeps invoice numbers as text: shorter numbers first keeps them in numeric order.
    o.ordenFactura = QStringLiteral("LENGTH(idFactura), idFactura, IdComanda");
    o.saldoInicialGuardado = true;
    o.altoTituloEfectivo = 350;
    o.rellenoSeccion = false;
    o.detalleCompras = false;
    o.excluyeVentasYCaja = true;
    o.notasOcultas = true;
    o.columnas = 4;
    return o;
}

CuadreCaja::Resultado CuadreCaja::construir(const Origen& origen)
{
    return Constructor(origen).construir();
}

CuadreCaja::Resultado CuadreCaja::CuadreHoy(EstadoCaja& estado)
{
    estado.FechaCuadre =
        FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::fromString(FechaSistema, Qt::ISODate);
    return construir(Origen::diaAbierto(estado.FechaCuadre));
}

CuadreCaja::Resultado CuadreCaja::CuadreHistorico(EstadoCaja& estado)
{
    Resultado r = construir(Origen::diaCerrado(estado.FechaCuadre));
    estado.SaldoCuadreEfectivo = r.saldoEfectivo;
    return r;
}

qint64 CuadreCaja::pesos(double valor)
{
    return static_cast<qint64>(Reparto::redondear(valor));
}

QString CuadreCaja::monto(qint64 valor)
{
    return valor == 0 ? QString() : NumeroTexto::escribir(static_cast<double>(valor), 0, true);
}

int CuadreCaja::plegar(const QList<bool>& negrita, QList<int>& altos, int fila)
{
    const int n = static_cast<int>(negrita.size());
    if (fila <= 1 || fila >= n || !negrita[fila])
        return fila;
    const bool arriba = !negrita[fila - 1];
    const bool abajo = fila + 1 < n && !negrita[fila + 1];
    int paso = 0;
    if (arriba)
        paso = -1;
    else if (abajo)
        paso = 1;
    else
        return fila;
    const int vecino = fila + paso;
    const int nuevo = altos[vecino] > 0 ? 0 : kAltoFila;
    for (int i = vecino; i >= 1 && i < n; i += paso) {
        if (negrita[i]) {
            altos[i] = kAltoFila;
            return i;
        }
        altos[i] = nuevo;
    }
    return fila;
}
