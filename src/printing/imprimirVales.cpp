// The vouchers of a lost sale: the void voucher of one deleted order line, sent to its preparation
// area, and the courtesy voucher of an account given away, signed by whoever receives it.
#include "printing/imprimir.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"
#include "printing/ObjetoImpresora.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{
// Font of the void voucher only; the courtesy voucher sets "Courier 14 CPI" instead.
const QString kTicket = QStringLiteral("Courier 17 CPI");
constexpr int kAncho = 40;

QString regla()
{
    return imprimir::Regla(QLatin1Char('='), 35);
}

// Differs by its first letter from FechaImpresa(), which takes no argument and is used by the void
// voucher. This one formats the date it is given and returns an unreadable one unchanged.
QString fechaImpresa(const QString& fecha)
{
    const QDate dia = Utilidades::LeerFecha(fecha);
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}
} // namespace

// The order of the calls matters. The route's printer is selected first, because ProbarImpresora
// writes its test line to whichever printer is current. That test may switch to the backup or the
// invoice printer, so after it succeeds no printer is selected again: the voucher goes to the one
// that answered.
void imprimir::valeAnulacion(double cantidad, const QString& producto, const QString& idMesa,
                             const QString& mesero, const QString& horaPedido, const QString& area)
{
    if (!ImpresoraDisponible())
        return;
    // Areas match without regard to case. An area with no route yields a default ImpresoraArea,
    // whose indexes are then the ones used.
    const ImpresoraArea ruta = BuscarImpresoraArea(ImpresorasArea, area);
    SeleccionarImpresora(ruta.IndiceImpresora);
    // False means that the route's printer, its backup and the invoice printer all failed, so the
    // voucher is dropped.
    if (!ProbarImpresora(ruta))
        return;

    ObjetoImpresora& objeto = impresora();
    // Sets the font before each line, because sizes alternate and a size set for one line would
    // carry over to the next.
    const auto enTamano = [&](double puntos, const QString& texto) {
        objeto.setFuente(kTicket, puntos, false);
        objeto.linea(texto);
    };
    enTamano(14, QString());
    enTamano(20, QStringLiteral("ANULADO !!!!"));
    enTamano(14, Regla(QLatin1Char('='), 26));
    // imprimeLineas takes no size, so it prints in whatever was set last: 16 here by hand, and for
    // the waiter's name the 14 left by the line before it. The quantity loses its sign, so -2
    // shows as 2 before the product.
    objeto.setFuente(kTicket, 16, false);
    imprimeLineas(NumeroTexto::escribirSimple(std::fabs(cantidad)) + QStringLiteral("  ") + producto, 15, 2,
                  0);
    enTamano(14, QStringLiteral("Nº MESA: ") + QStringLiteral("  ") + idMesa);
    enTamano(14, QStringLiteral("Responsable: "));
    imprimeLineas(mesero, 22, 2, 0);
    // The user logged in is the one who deleted the line, as distinct from the waiter named above
    // as responsible.
    enTamano(14, QStringLiteral("Eliminado por: "));
    enTamano(14, UsuarioActual.nombre());
    enTamano(14, Regla(QLatin1Char('.'), 57));
    enTamano(17, QStringLiteral("Comandado a las: "));
    enTamano(17, FechaImpresa() + horaPedido);
    enTamano(17, QStringLiteral("Eliminado a las: "));
    enTamano(17, FechaImpresa() + Utilidades::Ahora());
    enTamano(14, Regla(QLatin1Char('='), 27));
    TerminarDocumento();
}

// Prints the open account of a table as a courtesy. Whether the customer has a name decides the
// form: a named one gets the numbering line and a right-aligned total, an unnamed one the plain
// courtesy text and fields to fill in by hand.
void imprimir::ValeCortesia(const QString& idMesa, const QString& titulo)
{
    if (!ImpresoraDisponible())
        return;
    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    // With the number at 0, the table id is all that identifies the account to getCuenta.
    qint64 numero = 0;
    QString mesa = idMesa;
    const DatosCuenta cuenta = DAO_Comandas().getCuenta(numero, mesa, 0.0);
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));
    if (cuenta.Lineas.size() <= 1)
        return;

    const DatosTercero& cliente = cuenta.Cliente;
    const bool conNombre = !cliente.nombre.isEmpty();
    Encabezado(false);
    objeto.linea();
    imprimeLineas(titulo, kAncho, 2, 0);
    if (!EncabezadoFactura.isEmpty()) {
        objeto.linea();
        imprimeLineas(EncabezadoFactura, 35, 2, 0);
    }
    objeto.linea(QStringLiteral(" "));
    // The voucher is printed before the conversion takes its number, so none is shown here.
    if (conNombre)
        objeto.linea(QStringLiteral("Cortesia Especial No "));
    objeto.linea(QStringLiteral("Mesa ") + cuenta.Mesa);
    objeto.linea(QStringLiteral("Fecha ") + fechaImpresa(cuenta.Fecha) +
                 (HoraFactura ? QStringLiteral(" Hora ") + cuenta.Hora : QString()));
    LineasCuenta(cuenta.Lineas, !conNombre);
    if (conNombre) {
        const QString total = Utilidades::FormatoMoneda(cuenta.Total);
        objeto.texto(QStringLiteral("TOTAL CUENTA"));
        // The position is worked out from the text itself, so amounts of different lengths end at
        // the same edge.
        objeto.tab(PosicionDerecha(total, kAncho));
        objeto.texto(total);
        objeto.finLinea();
    } else {
        imprimeLineas(QStringLiteral("Cortesia Especial"), kAncho, 2, 0);
    }

    // This asks for a customer id, while conNombre asks for a name; the two are independent, so a
    // customer with an id but an empty name gets both this block and the blank fields further
    // down.
    if (cliente.idTercero > 0) {
        objeto.linea(regla());
        // A delivery shows where to take the order and has no signature lines; other tables get
        // the customer's invoice details and room to sign.
        if (Utilidades::ClasificarMesa(cuenta.Mesa).tipo == 2) {
            objeto.setNegrita(true);
            objeto.linea(QStringLiteral("DATOS DOMICILIO"));
            objeto.setNegrita(false);
            objeto.linea(QStringLiteral("Nombre: ") + cliente.nombre);
            imprimeLineas(QStringLiteral("Direccion: ") + cliente.Direccion, kAncho, 0, 0);
            objeto.linea(QStringLiteral("Telefono: ") + cliente.Telefono1);
        } else {
            DatosTerceroFactura(cliente, cliente.cliente);
            for (int i = 0; i < 4; ++i)
                objeto.linea(QStringLiteral(" "));
            objeto.linea(QStringLiteral("FIRMA: _____________________________"));
            objeto.linea(QStringLiteral("C.C.: ______________________________"));
        }
    }
    if (!conNombre) {
        objeto.linea(QStringLiteral(" "));
        objeto.linea(QStringLiteral("NOMBRE: _____________________________"));
        objeto.linea(QStringLiteral("CEDULA: _____________________________"));
        objeto.linea(QStringLiteral("DIRECCION: __________________________"));
    }
    objeto.linea(QStringLiteral(" "));
    objeto.linea(regla());
    InfoBrivanta();
    for (int i = 0; i < 10; ++i)
        objeto.linea(QStringLiteral(" "));
    TerminarDocumento();
}
