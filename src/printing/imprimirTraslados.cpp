// The slips of the back office that carry no amount owed: the goods document of a remission or
// reception, the slip of a cash transfer and the reservation slip.
#include "printing/imprimir.h"

#include "foundation/base/MonedaTexto.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/MovimientoInventario.h"
#include "parties/DatosTercero.h"
#include "printing/ObjetoImpresora.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{
// Wrapping width of the headings and details, and also the right edge of the MEDIDA column; the
// rules are drawn at 35 independently of it.
constexpr int kAncho = 40;

QString regla()
{
    return imprimir::Regla(QLatin1Char('='), 35);
}

// Takes a QVariant because the reservation dates arrive as raw record fields. A value that is not
// a valid date falls back to its own text.
QString fechaImpresa(const QVariant& fecha)
{
    const QDate dia = Utilidades::LeerFecha(fecha);
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : fecha.toString();
}

// A quantity with thousands grouping and the decimals it has (up to four): 3,5 stays 3,5.
QString cantidad(double valor)
{
    // Finds the fewest decimals that show the value, scaling by 1, 10, 100 and so on until the
    // result is whole. For 3.5 the gap is 0.5 at no decimals and 0 at one, so one is used. The
    // tolerance absorbs binary error: 0.29 times 100 is slightly under 29 but still stops at two
    // decimals. A value such as one third never becomes whole and is cut at four.
    int decimales = 0;
    while (decimales < 4 && std::fabs(valor * std::pow(10.0, decimales) -
                                      std::round(valor * std::pow(10.0, decimales))) > 1e-6)
        ++decimales;
    return NumeroTexto::escribir(valor, decimales);
}

// The destination lines of a goods document: the party's chosen branch when one is named (nothing
// when the party has no such branch), else the party itself.
QStringList lineasDestino(const DatosTercero& destino)
{
    // Id 0 stands for no party: the "Datos Destino:" heading is still printed, with nothing
    // beneath it.
    if (destino.idTercero == 0)
        return {};
    // With a branch, the name and document number remain the party's and only the address and
    // telephone are the branch's. An unknown branch id does not fall back to the main address, so
    // the slip never shows a destination other than the chosen one.
    if (!destino.IdSyASeleccionado.isEmpty()) {
        for (const DatosSucursal& sucursal : destino.Sucursales) {
            if (sucursal.idSyA == destino.IdSyASeleccionado)
                return {destino.nombre, QStringLiteral("Sucursal: ") + sucursal.nombre,
                        QStringLiteral("Nit/Cedula: ") + destino.IdDocumento,
                        QStringLiteral("Dirección: ") + sucursal.Direccion,
                        QStringLiteral("Telefono: ") + sucursal.Telefono};
        }
        return {};
    }
    return {destino.nombre, QStringLiteral("Nit/Cedula: ") + destino.IdDocumento,
            QStringLiteral("Dirección: ") + destino.Direccion,
            QStringLiteral("Cliente: ") + QString::number(destino.idTercero),
            QStringLiteral("Telefono: ") + destino.Telefono1};
}
} // namespace

// Serves both directions: recepcion picks the title and is also passed to the reader. The lines
// are read back from the inventory store by number, party document and branch, so the movements
// must be stored before this is called.
void imprimir::RemisionInsumos(int numero, const DatosTercero& destino, bool recepcion)
{
    const QList<MovimientoInventario> lineas = DAO_MovInv().getDetalleDocumento(
        QString::number(numero), recepcion, destino.IdDocumento, destino.IdSyASeleccionado, true);
    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));
    Encabezado(true);
    objeto.linea();
    imprimeLineas(recepcion ? QStringLiteral("RECEPCION") : QStringLiteral("REMISION"), kAncho, 2, 0);
    objeto.linea();
    objeto.texto(QStringLiteral("Documento #: "));
    objeto.numero(numero);
    objeto.finLinea();
    objeto.linea(QStringLiteral("Fecha ") + FechaSistemaDia.toString(QStringLiteral("dd/MM/yyyy")) +
                 QStringLiteral(" Hora ") + Utilidades::Ahora());
    objeto.linea();
    objeto.setNegrita(true);
    objeto.linea(QStringLiteral("Datos Destino:"));
    objeto.setNegrita(false);
    objeto.linea(regla());
    for (const QString& linea : lineasDestino(destino))
        objeto.linea(linea.toUpper());
    objeto.linea();
    objeto.texto(QStringLiteral("NOMBRE"));
    // Heading and values ask PosicionDerecha for the same columns, 30 for the quantity and kAncho
    // for the unit. Change a column here and in the loop below together, or the values stop lining
    // up with their headings.
    objeto.tab(PosicionDerecha(QStringLiteral("CNT"), 30));
    objeto.texto(QStringLiteral("CNT"));
    objeto.tab(PosicionDerecha(QStringLiteral("MEDIDA"), kAncho));
    objeto.texto(QStringLiteral("MEDIDA"));
    objeto.finLinea();
    objeto.linea(regla());
    for (const MovimientoInventario& linea : lineas) {
        // The reader hands one blank record for a document without lines.
        if (linea.id == 0 && linea.Nombre.isEmpty())
            continue;
        // The sign of the movement is dropped, so a quantity of -3.5 is printed as 3.5; the title
        // alone tells whether goods went out or came in.
        const QString texto = cantidad(std::fabs(linea.Cantidad));
        objeto.texto(linea.Nombre);
        objeto.tab(PosicionDerecha(texto, 30));
        objeto.texto(texto);
        objeto.tab(PosicionDerecha(linea.Unidad, kAncho));
        objeto.texto(linea.Unidad);
        objeto.finLinea();
    }
    objeto.linea(regla());
    objeto.linea();
    InfoBrivanta();
    TerminarDocumento();
}

// The slip is made from its arguments alone: this method neither looks up nor records the
// transfer, so the caller does that separately. The amount is not tested, and a zero or negative
// one is printed like any other.
void imprimir::traslados(const QString& concepto, const QString& detalle, double monto)
{
    if (!ImpresoraDisponible())
        return;
    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));
    Encabezado(true);
    objeto.linea();
    objeto.linea(concepto.toUpper());
    objeto.linea(regla());
    imprimeLineas(detalle, kAncho, 0, 0);
    objeto.linea();
    objeto.linea(NumeroTexto::moneda(monto, 0));
    objeto.linea(regla());
    // Blank space for a signature between the amount and the closing rule.
    for (int i = 0; i < 5; ++i)
        objeto.linea();
    objeto.linea(regla());
    objeto.linea(QStringLiteral("Responsable:"));
    objeto.linea(UsuarioActual.nombre().toUpper());
    objeto.linea();
    InfoBrivanta();
    TerminarDocumento();
}

// Reads the reservation by its id, passed as a bound parameter rather than pasted into the SQL. An
// id without a row returns before the printer is selected. The columns are fetched by name from a
// SELECT *, so renaming one in the table affects this slip.
void imprimir::reserva(int idReserva)
{
    Recordset fila =
        ConexionBD->Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {idReserva});
    if (fila.Eof())
        return;
    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    const QString kTicket = QStringLiteral("Courier 17 CPI");
    const QString punteada = Regla(QLatin1Char('.'), 57);
    objeto.setFuente(kTicket, 18, false);
    objeto.linea(QStringLiteral("Reserva Dia ") + fechaImpresa(fila.Fields(QStringLiteral("Fecha Reserva"))));
    objeto.setTamano(14);
    objeto.linea(Regla(QLatin1Char('='), 26));
    objeto.linea(QStringLiteral("Cliente: "));
    objeto.linea(QStringLiteral("   ") + fila.texto(QStringLiteral("Nombre")).toUpper());
    objeto.linea(QStringLiteral("Telefono: "));
    objeto.linea(QStringLiteral("   ") + fila.texto(QStringLiteral("Telefono")));
    objeto.linea(punteada);
    objeto.linea(QStringLiteral("Hora: ") + fila.texto(QStringLiteral("Hora")));
    objeto.linea(QStringLiteral("Mesa: ") + fila.texto(QStringLiteral("Mesa")));
    const QString detalles = fila.texto(QStringLiteral("Detalles"));
    if (!detalles.isEmpty())
        objeto.linea(detalles);
    objeto.linea(punteada);
    // The deposit block appears only for an amount above zero. The size stays in force until it is
    // changed, so it must go back to 14 here or the rest of the slip would come out at 17.
    const double abono = fila.numero(QStringLiteral("Abono"));
    if (abono > 0.0) {
        objeto.setTamano(17);
        objeto.linea(QStringLiteral("Abono: ") + NumeroTexto::moneda(abono));
        objeto.linea(fila.texto(QStringLiteral("Especie")));
        objeto.setTamano(14);
        objeto.linea(punteada);
    }
    // This is the user logged in while printing, who need not be the one who took the reservation.
    objeto.linea(QStringLiteral("Responsable: "));
    objeto.linea(UsuarioActual.nombre());
    // The column Fecha gives the day of registration; the day booked is the separate column "Fecha
    // Reserva" printed at the top.
    objeto.linea(QStringLiteral("Registro Realizado el: ") +
                 fechaImpresa(fila.Fields(QStringLiteral("Fecha"))));
    objeto.linea(Regla(QLatin1Char('='), 27));
    TerminarDocumento();
}
