#include "closing/ComprobanteDiario.h"

#include "closing/EstadoCierre.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "purchases/RetencionesCompra.h"

#include <QVariant>

#include <cmath>

namespace ComprobanteDiario
{

namespace
{

bool esCuenta(const QString& texto)
{
    return texto.trimmed().size() == 9;
}

// An amount written out as a plain number ("5", "15", "0.5"): how many characters it takes tells a
// payment of a few pesos, which keeps its label, from a real one.
QString numeroSimple(double valor)
{
    return QString::number(valor, 'g', 15);
}

void agregar(const EstadoCierre& estado, const QString& codigo, const QString& nombre, double debito,
             double credito, const QString& concepto, const QVariant& tercero)
{
    ConexionBD->comando(
        QStringLiteral("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, "
                       "Credito, Concepto) VALUES (?, 'Diario', ?, ?, ?, ?, ?, ?, ?)"),
        {estado.NumeroComp, Utilidades::FechaSql(estado.FechaNegocio), codigo, nombre, tercero, debito,
         credito, concepto});
}

// The document of the party numbered `idTercero`; empty for no party or one without a document.
QString documentoTercero(const QString& idTercero)
{
    bool numero = false;
    const int id = idTercero.trimmed().toInt(&numero);
    const QString documento = numero && id > 0 ? DAO_Terceros().getTercero(id).IdDocumento : QString();
    return documento.isNull() ? QStringLiteral("") : documento;
}

} // namespace

void RegistrarLineaKonta(const EstadoCierre& estado)
{
    const FlexMes& grilla = estado.Grilla;
    const int fila = grilla.rows() - 1;
    const auto mostrado = grilla.valorMostrado(fila);
    if (fila < 0 || !mostrado)
        return;
    const QString c0 = grilla.TextMatrix(fila, FlexMes::Concepto);
    const QString c1 = grilla.TextMatrix(fila, FlexMes::Detalle);
    const QString c5 = grilla.TextMatrix(fila, FlexMes::Debito);
    const QString c6 = grilla.TextMatrix(fila, FlexMes::Credito);
    // The party as the grid shows it: an empty cell is an empty party, never a missing one.
    const QString c7 = grilla.TextMatrix(fila, FlexMes::Tercero).isNull()
                           ? QStringLiteral("")
                           : grilla.TextMatrix(fila, FlexMes::Tercero);
    // A line without an account would be a journal line nobody can place.
    if (!esCuenta(c5) && !esCuenta(c6))
        return;

    const double v = *mostrado;
    QString cuenta;
    double debito = 0;
    double credito = 0;
    if (esCuenta(c5)) {
        cuenta = c5;
        debito = std::fabs(v);
    }
    if (esCuenta(c6)) {
        cuenta = c6;
        debito = 0;
        credito = std::fabs(v);
    }
    if (c5 == QLatin1String("620501001"))
        debito -= static_cast<double>(estado.ComprasConCuenta);

    // The books know a party by its document, as a purchase's lines name their supplier: a payment's
    // line names the document of the party its row carries (none when the row carries none).
    const QString tercero = c0 == QLatin1String("Pago Proveedores") ? documentoTercero(c7) : c7;
    QString nombre = c1;
    QString etiqueta = c0;
    if (c0 == QLatin1String("Compras y Gastos")) {
        etiqueta.clear();
        if (cuenta.startsWith(QLatin1String("11")))
            etiqueta = c0;
        if (esCuenta(c5)) {
            // An expense posted on its own debit account keeps its sign: a withholding (a negative
            // row) is owed to the tax office, on its own account whatever the row stored.
            credito = 0;
            debito = v;
            if (RetencionesCompra::esRetencion(c1))
                cuenta = RetencionesCompra::cuenta(c1, cuenta);
        }
    }
    // A negative amount is the other side of the line: every line is a debit or a credit of at least 0.
    if (debito < 0) {
        credito -= debito;
        debito = 0;
    }
    if (credito < 0) {
        debito -= credito;
        credito = 0;
    }
    if (c0 == QLatin1String("Pago Proveedores")) {
        if (numeroSimple(debito).size() > 1)
            etiqueta = QStringLiteral("Pago A ");
        if (numeroSimple(credito).size() > 1)
            etiqueta = QStringLiteral("Pago De ");
        if (cuenta.startsWith(QLatin1Char('1')))
            etiqueta += QStringLiteral("Proveedores");
    }
    if (c0 == QLatin1String("Compras y Gastos Diario")) {
        etiqueta = QStringLiteral("Compras Hoy");
        nombre.clear();
    }
    if (nombre == etiqueta)
        nombre.clear();
    if (c0 == QLatin1String("Valor recibido ventas"))
        etiqueta = QStringLiteral("Ventas en ");
    else if (c0 == QLatin1String("Valor recibido propinas"))
        etiqueta = QStringLiteral("Propinas en ");

    const QString nombreLinea = etiqueta + QLatin1Char(' ') + nombre;
    const QString concepto = etiqueta + QLatin1Char(' ') + c1 + QStringLiteral("   ") + estado.fechaTexto();
    // In the common regime the sales total holds the taxes the invoices charged: they are owed to the
    // tax office, the rest is the sales.
    const bool conImpuesto = c0 == QLatin1String("Venta Diaria") && cuenta == QLatin1String(kCuentaVentas) &&
                             !Dinero::iguales(estado.ImpuestoVentas, 0);
    if (conImpuesto)
        credito -= estado.ImpuestoVentas;
    agregar(estado, cuenta, nombreLinea, debito, credito, concepto, tercero);
    if (conImpuesto)
        agregar(estado, QString::fromLatin1(kImpuestoVentasPorPagar), nombreImpuestoVentas(), 0,
                estado.ImpuestoVentas, concepto, tercero);
    // A delivery account takes its charge where a table takes its tip: the charge received is owed
    // on like a tip, so it gets the same counter-entry and the voucher stays balanced.
    if (c0 == QLatin1String("Valor recibido propinas") || c0 == QLatin1String("Valor recibido domicilio"))
        agregar(estado, QString::fromLatin1(kPropinasPorPagar), nombreLinea, credito, debito, concepto,
                QVariant());
    // A prepaid or reservation deposit is owed to the customer until a sale spends it; a reservation
    // deposit kept on cancelling leaves what is owed for income.
    if (c0 == AnticiposPrePago::kConcepto || c0 == AnticiposPrePago::kConceptoReservas) {
        const QString contrapartida = c1 == AnticiposPrePago::kDetalleRetenido ? AnticiposPrePago::CuentaRetenido()
                                                                                : AnticiposPrePago::Cuenta();
        agregar(estado, contrapartida, nombreLinea, credito, debito, concepto, QVariant());
    }
}

QString nombreImpuestoVentas()
{
    return QStringLiteral("Impuesto Sobre las Ventas por Pagar");
}

void AgregarLinea(const EstadoCierre& estado, const QString& codigo, const QString& nombre, double debito,
                  double credito, const QString& concepto, const QVariant& tercero)
{
    agregar(estado, codigo, nombre, debito, credito, concepto, tercero);
}

} // namespace ComprobanteDiario
