// The bill of an open account: what the customer checks before paying, with the suggested tip.
#include "printing/imprimir.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"
#include "printing/ObjetoImpresora.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{
const QString kDocumento = QStringLiteral("Courier 14 CPI");
constexpr int kAncho = 40;

QString regla()
{
    return imprimir::Regla(QLatin1Char('='), 35);
}

// Whole pesos with thousands grouping, whatever the decimals setting.
QString pesosEnteros(double monto)
{
    return NumeroTexto::escribir(monto, 0);
}
} // namespace

// Reads the open account, marks it as printed unless it is a courtesy, and prints it with the
// discount and tip given by the caller. The account is read before any output, so the checks can
// still leave without a trace.
void imprimir::PreFactura(const QString& idMesa, double descuento, bool conPropina, const QString& medioPago,
                          bool cortesia, int cupones)
{
    if (!ImpresoraDisponible())
        return;
    DAO_Comandas comandas;
    qint64 numero = 0;
    // getCuenta gets copies of the number and the table id; the later steps that need the table as
    // received use idMesa.
    QString mesa = idMesa;
    DatosCuenta cuenta = comandas.getCuenta(numero, mesa, descuento);
    // An account worth less than half a cent is treated as empty and returns before it is marked
    // or printed.
    if (std::fabs(cuenta.SubTotal) < 0.005)
        return;

    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    objeto.setTamano(10);
    objeto.setNombreFuente(kDocumento);
    Encabezado(false);

    // A courtesy bill leaves the account unmarked. The number comes from the marking when that
    // gives a positive one, otherwise from what getCuenta left in numero, and at last from the
    // invoice id in the account.
    if (!cortesia) {
        const qint64 marcado = comandas.MarcarImpresion(idMesa);
        if (marcado > 0)
            numero = marcado;
    }
    if (numero == 0)
        numero = cuenta.idFactura;
    // Chooses the number shown: the server's, the account's own, or the one after the last
    // invoice. In the last case, 1200 as last invoice shows 1201, an advance figure that nothing
    // here reserves.
    qint64 mostrado = 0;
    if (NumeracionServer)
        mostrado = comandas.getIdComandServer(numero);
    else if (NumeracionCuentasAbiertas)
        mostrado = numero;
    else
        mostrado = static_cast<qint64>(comandas.getFacturaUltima()) + 1;
    // Has to be set before BloqueTotales receives the account.
    cuenta.CntGroupones = cupones;

    imprimeLineas(EncabezadoPreFactura, 35, 2, 0);

    const Utilidades::ClaseMesa clase = Utilidades::ClasificarMesa(idMesa);
    const bool domicilio = clase.tipo == 2;
    // A delivery bill already carries the name of the closed invoice; the other accounts use the
    // name for open ones.
    objeto.texto((domicilio ? NombreFacturaCerrada : NombreFacturaNoCerrada) + QStringLiteral(" No "));
    if (!FacturaPrefijo.isEmpty())
        objeto.texto(FacturaPrefijo + QLatin1Char('-') + QString::number(mostrado));
    else
        objeto.numero(static_cast<double>(mostrado));
    objeto.finLinea();

    if (NumeroMesaFactura) {
        if (clase.tipo == 1) {
            objeto.texto(QStringLiteral("Mesa ") + cuenta.Mesa);
        } else {
            objeto.texto(domicilio ? QStringLiteral("Domicilio ") : QStringLiteral("Mostrador "));
            objeto.numero(static_cast<double>(clase.numero));
        }
        objeto.finLinea();
    }
    objeto.linea(QStringLiteral("Fecha ") + FechaImpresa() +
                 (HoraFactura ? QStringLiteral(" Hora ") + Utilidades::Ahora() : QString()));
    if (NombreMeseroFactura)
        objeto.linea(TituloVendedor + QStringLiteral("  ") + cuenta.Mesero);

    LineasCuenta(cuenta.Lineas, false);
    // Uses the discount passed by the caller. Both amounts print in whole pesos, right-aligned at
    // 40, with the discount negated.
    if (descuento != 0.0) {
        for (const auto& [etiqueta, monto] :
             {std::pair{QStringLiteral("SUB TOTAL"), cuenta.SubTotal},
              std::pair{QStringLiteral("Descuento en Ventas"), -descuento}}) {
            const QString texto = pesosEnteros(monto);
            objeto.texto(etiqueta);
            objeto.tab(PosicionDerecha(texto, kAncho));
            objeto.texto(texto);
            objeto.finLinea();
        }
    }
    // The suggested tip must be cleared before BloqueTotales is called, so that the totals are
    // built from an account without one.
    if (!conPropina)
        cuenta.PropinaSugerida = 0.0;
    BloqueTotales(cuenta);

    if (!medioPago.isEmpty()) {
        if (conPropina)
            LineaValor(QStringLiteral("propinas ") + medioPago, cuenta.PropinaSugerida);
        LineaValor(QStringLiteral("ventas ") + medioPago, cuenta.Total);
        objeto.linea();
        // With a total of 50000 and a tip of 5000 this gives 55000, or 50000 when the tip is left
        // out.
        LineaValor(QStringLiteral("TOTAL PAGADO"), cuenta.Total + (conPropina ? cuenta.PropinaSugerida : 0.0));
    }

    const DatosTercero& cliente = cuenta.Cliente;
    // A named client gets signature lines at the premises and contact data on a delivery; a
    // delivery numbered 0 gets neither. Without a name, the blank form below depends on its
    // setting.
    if (!cliente.nombre.isEmpty()) {
        if (!domicilio) {
            objeto.linea(QStringLiteral("A: ") + cliente.nombre);
            objeto.linea(regla());
            // Room for the signature.
            for (int i = 0; i < 4; ++i)
                objeto.linea(QStringLiteral(" "));
            objeto.linea(QStringLiteral("FIRMA: _____________________________"));
            objeto.linea(QStringLiteral("C.C.: ______________________________"));
        } else if (clase.numero != 0) {
            objeto.setNegrita(true);
            objeto.linea(QStringLiteral("DATOS DOMICILIO"));
            objeto.setNegrita(false);
            objeto.linea(QStringLiteral("Nombre: ") + cliente.nombre);
            imprimeLineas(QStringLiteral("Direccion: ") + cliente.Direccion, kAncho, 0, 0);
            objeto.linea(QStringLiteral("Telefono: ") + cliente.Telefono1);
            objeto.linea(QStringLiteral("Detalle: ") + cuenta.DetalleDomicilio);
        }
    } else if (ImprimieEspacioClienteCuentaNoCerrada) {
        objeto.linea(QStringLiteral(" "));
        objeto.linea(QStringLiteral("NOMBRE: _____________________________"));
        objeto.linea(QStringLiteral("CEDULA: _____________________________"));
        objeto.linea(QStringLiteral("DIRECCION: __________________________"));
    }

    PieFiscal();
    if (ImprimieLeyendaPropinaCuentaNoCerrada && Propina && !domicilio)
        LeyendaPropina();
    if (!PiePreFactura.isEmpty()) {
        objeto.linea();
        imprimeLineas(PiePreFactura, 35, 2, 0);
    }
    objeto.linea(QStringLiteral(" "));
    // Length of stay and number of people are left out for deliveries, whatever the settings.
    if (!domicilio) {
        if (PermanenciaFactura)
            objeto.linea(QStringLiteral("Permanencia  ") + QString::number(cuenta.Permanencia) +
                         QStringLiteral("  Minutos "));
        if (PersonasFactura)
            objeto.linea(QStringLiteral("Personas ") + QString::number(cuenta.Personas));
    }
    InfoBrivanta();
    // Moves the paper on after the closing block, so that it comes out before the document ends.
    for (int i = 0; i < 7; ++i)
        objeto.linea(QStringLiteral(" "));
    TerminarDocumento();
}
