/*
 * Decides what a click on the outflow day view does and lays out the printed list, working on cell
 * texts so that it needs no widget. A double click goes through eliminar: claseDe sorts the row by
 * its cells, the user confirms, and one transaction queues the deletion and removes the row. Only
 * for a transfer does claseDe turn to the model's recordset, whose cursor conceptoDe moves and
 * puts back. The printed list is separate: lineasRelacion builds the frame around the fixed-width
 * lines of lineaRelacion.
 */
#include "purchases/FrmCCyGGModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "purchases/ConsolidadoEgresos.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/MensajesCompras.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

namespace FrmCCyGGModelo
{

namespace
{

// Eleven characters with the final space. Comparisons use it trimmed, so a cell that lost its
// trailing space still matches, while the number is cut at the full length: "Factura N° 123" gives
// "123".
const QString kPrefijoFactura = QStringLiteral("Factura N° ");

// Thrown inside the deletion's transaction to undo it when the row is no longer there.
struct RegistroAusente {
};

// Columns of the day layout.
enum { kProducto = 1, kDetalle = 4, kSuperv = 5, kControl = 6, kCpg = 7 };

QString celdaDe(const QStringList& celdas, int i)
{
    // QStringList::value gives an empty string past the end, so a short row reads as empty cells
    // instead of failing.
    return celdas.value(i).trimmed();
}

// The concept of the outflow row of that key among the rows the day view was built from.
QString conceptoDe(ConsolidadoEgresos& modelo, const QString& clave)
{
    Recordset& rs = modelo.RsEgresos();
    if (!rs.isOpen() || clave.isEmpty())
        return QString();
    QString concepto;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (rs.texto(QStringLiteral("IDCOMANDA")) == clave) {
            concepto = rs.texto(QStringLiteral("CONCEPTO"));
            break;
        }
    }
    // The search moved the model's own cursor, so it returns to the first row whether or not the
    // key was found.
    rs.MoveFirst();
    return concepto;
}

} // namespace

QList<int> lineasDeFactura(int fila, int filas, const Celda& celda)
{
    const QString detalle = celda(fila, QStringLiteral("Detalle"));
    if (!detalle.startsWith(kPrefijoFactura.trimmed()))
        return {};
    const QString numero = detalle.mid(kPrefijoFactura.size());
    const QString producto = celda(fila, QStringLiteral("Producto"));
    QList<int> lineas;
    for (int f = fila + 1; f < filas; ++f) {
        const QString factura = celda(f, QStringLiteral("IdFactura"));
        // An empty invoice cell closes the block. It also means that a summary without a number
        // matches no line.
        if (factura.isEmpty())
            break;
        if (celda(f, QStringLiteral("Detalle")) == producto && factura == numero)
            lineas << f;
    }
    return lineas;
}

Clase claseDe(const QStringList& celdas, ConsolidadoEgresos& modelo)
{
    const QString cpg = celdaDe(celdas, kCpg);
    // Rows without a class number are told apart by their label alone, which must match the text
    // of the view exactly.
    if (cpg.isEmpty()) {
        const QString etiqueta = celdaDe(celdas, kProducto);
        return etiqueta == QLatin1String("Total Compras y Gastos") ||
                       etiqueta == QLatin1String("Valor Neto Traslados Efectivo")
                   ? Clase::Subtotal
                   : Clase::NoEliminable;
    }
    const QString clave = celdaDe(celdas, kControl);
    // Tested before the class number, so that neither a line nor a transfer on credit gets
    // through, nor a row without the key the deletion needs.
    if (clave.isEmpty() || celdaDe(celdas, kSuperv) == QStringLiteral("Crédito"))
        return Clase::NoEliminable;
    if (cpg == QLatin1String("1") && !celdaDe(celdas, kDetalle).startsWith(kPrefijoFactura.trimmed()))
        return Clase::Linea;
    if (cpg == QLatin1String("2") && conceptoDe(modelo, clave) == QLatin1String("Traslado Efectivo"))
        return Clase::Traslado;
    return Clase::NoEliminable;
}

Resultado eliminar(ConsolidadoEgresos& modelo, const QStringList& celdas)
{
    // These tests come before any message: the view must be in mode 1, show the open day, and the
    // user must hold the permission.
    if (modelo.ModoConsolidado() != 1 || modelo.fechaMostrada() != FechaSistema ||
        !UsuarioActual.FuncionActiva(QStringLiteral("Eliminar Compras y Gastos")))
        return Resultado::Ignorado;
    const Clase clase = claseDe(celdas, modelo);
    if (clase == Clase::NoEliminable) {
        MensajesCompras::aviso(QStringLiteral("No es posible eliminar este registro"),
                               IconoMensaje::Exclamacion);
        return Resultado::Rechazado;
    }
    if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro que desea eliminar este registro"),
                                 QStringLiteral("Eliminacion de Registro"), IconoMensaje::Pregunta,
                                 BotonesMensaje::SiNoCancelar) != RespuestaMensaje::Si)
        return Resultado::NoConfirmado;
    if (clase == Clase::Subtotal) {
        ModuleMsg::MensajeSimple(
            QStringLiteral("Nada hay en el entendimiento que no halla pasado por la razon"),
            QStringLiteral("Registro no eliminado"), IconoMensaje::Ninguno);
        return Resultado::Subtotal;
    }

    // The key is never empty here: claseDe gives Linea and Traslado only to rows that have one,
    // and the other classes have already returned.
    const int clave = celdaDe(celdas, kControl).toInt();
    try {
        ConexionBD->enTransaccion([&] {
            // The row as it is now, not as the view read it: another station may have deleted it.
            Recordset fila =
                ConexionBD->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IdComanda = ?"), {clave});
            if (fila.Eof())
                throw RegistroAusente();
            // Queued while the row's values are at hand and in the same transaction as the delete,
            // so that a failure of either step leaves neither behind.
            DAO_Comunicaciones().setComunicacion(fila, DAO_ComanCyG::kTablaComanCyG, QStringLiteral("E"),
                                                 QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
            if (!DAO_ComanCyG().EliminarTraslado(
                    fila.Fields(QStringLiteral("Concepto")), fila.Fields(QStringLiteral("NombreProducto")),
                    fila.Fields(QStringLiteral("Cantidad")), fila.Fields(QStringLiteral("Valor")),
                    fila.Fields(QStringLiteral("Hora")), fila.Fields(QStringLiteral("Mesero")), clave))
                throw RegistroAusente(); // gone between the read and the delete: the outbox row goes too
        });
    } catch (const RegistroAusente&) {
        MensajesCompras::aviso(QStringLiteral("El registro ya no existe"), IconoMensaje::Exclamacion);
        return Resultado::YaNoExiste;
    } catch (const DatabaseError& e) {
        MensajesCompras::error(e, QStringLiteral("fgrComprasGastos_DblClk"), QStringLiteral("FrmCCyGG"));
        return Resultado::Fallo;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("Borrado Transaccion de Caja"),
                             QStringLiteral("Registro Eliminado"), IconoMensaje::Ninguno);
    return Resultado::Eliminado;
}

QString lineaRelacion(const QString& cantidad, const QString& producto, const QString& valor)
{
    QString linea = cantidad;
    // A quantity of five characters or more gets one space instead of padding and pushes the
    // product to the right: "2" puts it in column 6, "12345" in column 7.
    linea = linea.size() < 5 ? linea.leftJustified(5) : linea + QLatin1Char(' ');
    linea += producto.left(18);
    // The value sets where the text must stop. "12.000" has 6 characters, so the text is padded to
    // 36 and the value fills columns 37 to 42.
    const int inicioValor = 42 - static_cast<int>(valor.size());
    // A long value wins over the product: with 20 characters the text may take 22, so a text of 23
    // is cut to 21 plus a separating space.
    if (linea.size() > inicioValor)
        linea = linea.left(qMax(0, inicioValor - 1)) + QLatin1Char(' ');
    return linea.leftJustified(inicioValor) + valor;
}

QStringList lineasRelacion(const QDate& calendario, const QDateTime& ahora, const QList<QStringList>& filas)
{
    const QString fecha = QStringLiteral("dd/MM/yyyy");
    const QString hora = ahora.time().toString(QStringLiteral("HH:mm:ss"));
    const QString regla(35, QLatin1Char('='));
    // The heading carries the calendar date passed in and the closing block the date of `ahora`;
    // both show the same hour, taken once.
    QStringList l{QStringLiteral("Relacion de Egresos"),
                  QStringLiteral("Impreso el dia  ") + calendario.toString(fecha),
                  QStringLiteral("hora  ") + hora, regla};
    for (const QStringList& f : filas)
        l << lineaRelacion(f.value(0), f.value(1), f.value(2));
    l << regla << QStringLiteral("Impreso el dia  ") + ahora.date().toString(fecha)
      << QStringLiteral("hora  ") + hora;
    return l;
}

} // namespace FrmCCyGGModelo
