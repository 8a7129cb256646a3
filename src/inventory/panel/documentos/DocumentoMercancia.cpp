/*
 * Holds the rows and party of one goods document and turns them into journal lines. Two paths lead
 * to guardar: rows typed in creation mode go to registrar, and rows loaded by buscarPendientes and
 * cargarPendiente go to confirmar. Both write inside one transaction, so a refused line or a
 * database error undoes the number taken and the lines already written. The mode decides which
 * path runs, so the loaders set it together with the rows. After a registration the kind and
 * number are kept apart from the current option, and imprimir works from them.
 */
#include "inventory/panel/documentos/DocumentoMercancia.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/panel/documentos/EnlacesRemision.h"
#include "orders/DocumentoServidor.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{

// These two texts are the concepts stored in journal lines. The Remision one also serves the
// returns written by confirmar and the running-account entry of either kind.
const QString kRemision = QStringLiteral("Remision");
const QString kRecibo = QStringLiteral("Recibo");

// A line the writer refused (it told the user why): the whole document is rolled back.
struct LineaRechazada {
};

void aviso(const QString& texto, IconoMensaje icono, BotonesMensaje botones = BotonesMensaje::Aceptar)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, icono, botones);
}

// Any answer other than Si counts as a no, so a message closed in another way does not go ahead
// with the action.
bool pregunta(const QString& texto)
{
    return ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, IconoMensaje::Pregunta,
                                    BotonesMensaje::SiNo) == RespuestaMensaje::Si;
}

void errorBase(const DatabaseError& e, const QString& procedimiento)
{
    Errores::mostrar(e.code(), e.text(), procedimiento, QStringLiteral("Formulario"),
                     QStringLiteral("DialogRemision"));
}

// A line's cost may be nothing (goods given away), never negative.
NumeroTexto::ReglaValor reglaCosto()
{
    // Only the zero case is changed from the default rule. Quantities are read without this rule,
    // so a cost of 0 is taken where a quantity of 0 is refused.
    NumeroTexto::ReglaValor regla;
    regla.admiteCero = true;
    return regla;
}

} // namespace

// Decides which rows count in total, in the check of guardar and in registrar, so the three agree
// on what a document contains. A code of "12" with quantity 3 passes; the empty trailing row, a
// code that is not a number, or a chosen ingredient still without quantity does not.
bool DocumentoMercancia::Fila::escribible() const
{
    bool ok = false;
    const double n = NumeroTexto::leer(codigo.trimmed(), &ok);
    return ok && n > 0 && conCantidad && cantidad != 0.0;
}

void DocumentoMercancia::elegirOpcion(Tipo tipo)
{
    m_opcion = tipo;
    // Pending receipts and the branch text belong to the previous choice; left in place they would
    // show beside the new document.
    m_pendientes.clear();
    m_agencia.clear();
    if (tipo == Tipo::Remision)
        iniciarCreacion();
    else {
        // A receipt, or no kind at all, starts without rows: buscarPendientes fills them later or
        // opens an empty one.
        m_modo = Modo::Creacion;
        m_filas.clear();
    }
}

qlonglong DocumentoMercancia::numeroSiguiente(Tipo tipo)
{
    DAO_MovInv dao;
    return tipo == Tipo::Recibo ? dao.NuevoNumeroRecibo() : dao.NuevoNumeroRemision();
}

QString DocumentoMercancia::tituloDocumento(Tipo tipo)
{
    if (tipo == Tipo::Ninguno)
        return {};
    return (tipo == Tipo::Recibo ? QStringLiteral("Recibo") : QStringLiteral("Remision")) +
           QStringLiteral(" de Insumos y/o Productos ");
}

// A cancelled picker answers 0 or less, and then the party chosen earlier stays.
void DocumentoMercancia::elegirTercero(int idTercero)
{
    if (idTercero > 0)
        m_tercero = DAO_Terceros().getTercero(idTercero);
}

void DocumentoMercancia::elegirPaciente(int idTercero)
{
    if (idTercero != 0)
        m_paciente = DAO_Terceros().getTercero(idTercero);
}

QString DocumentoMercancia::textoTercero() const
{
    if (m_tercero.nombre.isEmpty() && m_tercero.IdDocumento.isEmpty())
        return {};
    return m_tercero.nombre + QLatin1Char('\n') + m_tercero.IdDocumento;
}

void DocumentoMercancia::iniciarCreacion(bool conFilaVacia)
{
    m_modo = Modo::Creacion;
    m_filas.clear();
    if (conFilaVacia)
        agregarFilaVacia();
}

void DocumentoMercancia::agregarFilaVacia()
{
    m_filas.append(Fila());
}

DocumentoMercancia::Fila* DocumentoMercancia::fila(int i)
{
    // An index outside the list gives a null pointer, which the callers test before touching the
    // row. The pointer is into m_filas, so it must not be kept across an append or a removal.
    return i >= 0 && i < m_filas.size() ? &m_filas[i] : nullptr;
}

// Needs at least the code and the name in the list; the unit is read from position 3 and falls
// back to "Unidad" when absent or blank.
void DocumentoMercancia::elegirInsumo(int i, const QStringList& valores)
{
    Fila* f = fila(i);
    if (!f || valores.size() < 2)
        return;
    const RegistroProducto producto = DAO_Productos().getProducto(valores.at(0));
    f->codigo = valores.at(0);
    f->nombre = valores.at(1);
    const QString unidad = valores.size() > 3 ? valores.at(3).trimmed() : QString();
    f->unidad = unidad.isEmpty() ? QStringLiteral("Unidad") : unidad;
    f->costoBase = producto.PrecioUnidad;
    // The quantity may have been typed before the ingredient was chosen. With a unit price of 500
    // and quantity 3 the cost becomes 1500; with no quantity yet the row shows 500, which total
    // leaves out.
    f->costo = f->conCantidad ? f->costoBase * f->cantidad : f->costoBase;
}

void DocumentoMercancia::escribirCantidad(int i, const QString& texto)
{
    Fila* f = fila(i);
    if (!f)
        return;
    // While the quantity is being typed only a text the rule takes shows in the row; a half-typed or
    // wrong one leaves the row as it was until Enter says why.
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto);
    if (!leido.valido)
        return;
    f->cantidad = leido.valor;
    f->conCantidad = true;
    // This replaces a cost typed by hand, so a special cost has to be entered after the quantity.
    // With a unit cost of 500, typing 12 gives 500 at the first digit and 6000 at the second.
    f->costo = f->costoBase * f->cantidad;
}

bool DocumentoMercancia::terminarCantidad(int i, const QString& texto)
{
    Fila* f = fila(i);
    if (!f)
        return false;
    // Enter on an empty box takes one unit, the usual quantity of a line.
    const QString tecleado = texto.trimmed().isEmpty() ? QStringLiteral("1") : texto;
    // The text is checked here first because escribirCantidad ignores a wrong one silently; this
    // is where the user learns the reason.
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(tecleado);
    if (!leido.valido) {
        aviso(leido.mensaje, IconoMensaje::Exclamacion);
        return false;
    }
    escribirCantidad(i, tecleado);
    return true;
}

void DocumentoMercancia::escribirCosto(int i, const QString& texto)
{
    Fila* f = fila(i);
    if (!f)
        return;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, reglaCosto());
    // Only the line's cost changes. The unit cost stays, so a later change of quantity computes
    // the cost from it again.
    if (leido.valido)
        f->costo = leido.valor;
}

bool DocumentoMercancia::terminarCosto(int i, const QString& texto)
{
    if (!fila(i))
        return false;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, reglaCosto());
    if (!leido.valido) {
        aviso(leido.mensaje, IconoMensaje::Exclamacion);
        return false;
    }
    escribirCosto(i, texto);
    return true;
}

void DocumentoMercancia::eliminarFila(int i)
{
    if (!fila(i))
        return;
    m_filas.removeAt(i);
    if (m_filas.isEmpty())
        agregarFilaVacia();
}

void DocumentoMercancia::alternarConfirmado(int i)
{
    if (Fila* f = fila(i))
        f->confirmado = !f->confirmado;
}

// Adds the same rows registrar writes, so the figure shown equals the amount it passes to the
// running account. The costs are line costs already multiplied by quantity: 1500 and 800 give
// 2300.
double DocumentoMercancia::total() const
{
    double suma = 0.0;
    for (const Fila& f : m_filas)
        if (f.escribible())
            suma += f.costo;
    return suma;
}

void DocumentoMercancia::cargarDocumento(const QString& numero, bool esRemision,
                                         const QString& documentoTercero)
{
    m_opcion = esRemision ? Tipo::Remision : Tipo::Recibo;
    m_tercero = DAO_Terceros().getTerceroDocumento(documentoTercero);
    const QList<MovimientoInventario> lineas = DAO_MovInv().getDetalleDocumento(
        numero, !esRemision, m_tercero.IdDocumento, m_tercero.IdSyASeleccionado, true);
    // Opens without the empty row because the stored lines follow; an extra blank row would
    // otherwise head the document.
    iniciarCreacion(false);
    for (const MovimientoInventario& l : lineas) {
        Fila f;
        f.codigo = QString::number(l.Codigo);
        f.nombre = l.Nombre;
        f.cantidad = l.Cantidad;
        f.conCantidad = true;
        f.unidad = l.Unidad;
        f.costo = l.Costo;
        // The unit cost is worked back from the stored line, so 4 units costing 2000 give 500. A
        // quantity of 0 gives a unit cost of 0 instead of a division by zero.
        f.costoBase = l.Cantidad != 0.0 ? l.Costo / l.Cantidad : 0.0;
        m_filas.append(f);
    }
}

int DocumentoMercancia::buscarPendientes(const QString& numero)
{
    m_pendientes = DAO_MovInv().getReciboPendiente(numero);
    // A first record without a concept means nothing was found, just like an empty list. The list
    // is cleared so that remitentes and cargarPendiente do not see that blank record.
    if (m_pendientes.isEmpty() || m_pendientes.first().Concepto.isEmpty()) {
        m_pendientes.clear();
        iniciarCreacion();
        return 0;
    }
    m_modo = Modo::Modificacion;
    m_filas.clear();
    // With several senders the rows stay empty until one is picked, and the index given to
    // cargarPendiente follows the order of remitentes.
    if (m_pendientes.size() == 1)
        cargarPendiente(0, numero);
    return static_cast<int>(m_pendientes.size());
}

QStringList DocumentoMercancia::remitentes() const
{
    QStringList r;
    for (const MovimientoInventario& m : m_pendientes)
        r << m.Detalle;
    return r;
}

void DocumentoMercancia::cargarPendiente(int indice, const QString& numero)
{
    if (indice < 0 || indice >= m_pendientes.size())
        return;
    const MovimientoInventario& cabeza = m_pendientes.at(indice);
    // Kept for confirmar, which writes it on the returned lines whatever the number box holds by
    // then.
    m_numeroPendiente = numero;
    m_tercero = DAO_Terceros().getTerceroDocumento(cabeza.IdTercero);
    m_agencia.clear();
    // The branch has to be selected before the lines are read, because the detail query below
    // takes it as a filter. A branch code not found among the party's branches leaves the party's
    // own selection and an empty branch text.
    if (!cabeza.SyA.isEmpty()) {
        for (const DatosSucursal& s : m_tercero.Sucursales) {
            if (s.idSyA == cabeza.SyA) {
                m_tercero.IdSyASeleccionado = s.idSyA;
                m_agencia = QStringLiteral("Agencia\n") + s.nombre + QLatin1Char('\n') + s.NombreMunicipio +
                            QStringLiteral("  ") + s.NombreDpto + QLatin1Char('\n') + s.idSyA;
                break;
            }
        }
    }
    m_modo = Modo::Modificacion;
    m_filas.clear();
    const QList<MovimientoInventario> lineas = DAO_MovInv().getDetalleDocumento(
        numero, true, m_tercero.IdDocumento, m_tercero.IdSyASeleccionado, true);
    for (const MovimientoInventario& l : lineas) {
        if (l.id == 0)
            continue; // the reader's blank record
        Fila f;
        f.codigo = QString::number(l.Codigo);
        f.nombre = l.Nombre;
        f.cantidad = l.Cantidad;
        f.conCantidad = true;
        f.unidad = l.Unidad;
        f.confirmado = l.Confirmado;
        // The journal id ties the row to its stored line; confirmar marks the lines through it.
        // Typed rows keep 0.
        f.id = l.id;
        m_filas.append(f);
    }
}

// The checks stop at the first failure, and the step returned tells the dialog where to send the
// user. Nothing is written before all of them pass.
DocumentoMercancia::Paso DocumentoMercancia::guardar(const QString& numeroRemitente)
{
    // Catches only a completely empty number. One made of spaces passes here and is stopped by the
    // trimmed check further down, after the party and the kind have been verified.
    if (m_opcion == Tipo::Recibo && numeroRemitente.isEmpty()) {
        aviso(QStringLiteral("Falta el Numero de la Remision "), IconoMensaje::Ninguno);
        return Paso::EnfocarNumero;
    }
    if (m_tercero.idTercero < 1) {
        aviso(QStringLiteral("Debe seleccionar un tercero"), IconoMensaje::Informacion);
        return Paso::ElegirTercero;
    }
    if (m_opcion == Tipo::Ninguno) {
        aviso(QStringLiteral("Debe seleccionar un concepto"), IconoMensaje::Informacion);
        return Paso::Ninguno;
    }
    if (m_opcion == Tipo::Recibo && numeroRemitente.trimmed().isEmpty()) {
        aviso(QStringLiteral("El dato en el numero de remision es inconsistente"), IconoMensaje::Informacion);
        return Paso::EnfocarNumero;
    }
    // One writable row is enough; the others are skipped when registering, so the blank row at the
    // end need not be removed.
    bool alguna = false;
    for (const Fila& f : m_filas)
        alguna = alguna || f.escribible();
    if (!alguna) {
        aviso(QStringLiteral("Debe escribir un insumo para la remision"), IconoMensaje::Exclamacion);
        return Paso::Ninguno;
    }
    if (m_modo == Modo::Creacion) {
        if (!registrar(numeroRemitente))
            return Paso::Ninguno;
        // Asked only once the transaction has succeeded, since imprimir needs the number that
        // registrar stores.
        if (pregunta(QStringLiteral("Registro correccto. Desea imprimir la remision")))
            imprimir(numeroRemitente);
        return Paso::Terminado;
    }
    if (pregunta(QStringLiteral(
            "Una ves confirmada la remision no puede ser corregida, Esta seguro q desea confirmarla?")))
        confirmar();
    return Paso::Terminado;
}

bool DocumentoMercancia::registrar(const QString& numeroRemitente)
{
    const bool esRemision = m_opcion == Tipo::Remision;
    // Goods sent leave the stock and goods received enter it: 3 units are written as -3 on a
    // remission and as 3 on a receipt.
    const double signo = esRemision ? -1.0 : 1.0;
    const QString concepto = esRemision ? kRemision : kRecibo;
    const QString destino = m_tercero.idCliente + m_tercero.IdSyASeleccionado;
    QString numero;
    try {
        ConexionBD->enTransaccion([&] {
            DAO_MovInv dao;
            // The number is taken inside the transaction: two stations never share one.
            numero = QString::number(esRemision ? dao.TomarNumeroRemision() : dao.TomarNumeroRecibo());
            double total = 0.0;
            QStringList nombres;
            for (const Fila& f : m_filas) {
                if (!f.escribible())
                    continue;
                MovimientoInventario m;
                m.Codigo = f.codigo.trimmed().toLongLong();
                m.Nombre = f.nombre;
                m.Concepto = concepto;
                m.Cantidad = f.cantidad * signo;
                m.Detalle = m_tercero.nombre;
                m.Control = QStringLiteral("X");
                m.Costo = f.costo;
                m.Unidad = f.unidad;
                m.IdTercero = m_tercero.IdDocumento;
                // A remission is filed under the number just taken, a receipt under the sender's,
                // which is the number buscarPendientes and imprimir look for.
                m.NumeroRR = esRemision ? numero : numeroRemitente;
                m.SyA = QString::number(m_tercero.idTercero);
                m.Confirmado = true;
                // A refused line leaves by exception because a plain return would end the lambda
                // normally and let the transaction be kept with lines missing.
                if (!dao.RegistrarLineaDocumento(m, destino, 0))
                    throw LineaRechazada();
                total += f.costo;
                nombres << f.nombre;
            }
            insertarDocumentoServidor(m_paciente, NombreSucursal, m_tercero.nombre,
                                      QStringLiteral("RM") + numero, total, nombres);
            // A remission's entry carries its own number; a receipt keeps the sender's.
            DAO_CxPg().RegistrarCredito(m_tercero.idTercero, UsuarioActual.nombre(), total, kRemision,
                                        QStringLiteral("ND"), esRemision ? numero : numeroRemitente, 0,
                                        QString());
        });
    } catch (const LineaRechazada&) {
        aviso(QStringLiteral("La remision no se registró; corrija la línea e intente de nuevo"),
              IconoMensaje::Exclamacion);
        return false;
    } catch (const DatabaseError& e) {
        errorBase(e, QStringLiteral("BtnRegistrar_Click"));
        return false;
    }
    // Set only after the transaction ends well, so a failed attempt leaves the last registered
    // document available for printing.
    m_tipoDocumento = m_opcion;
    m_numero = numero;
    return true;
}

bool DocumentoMercancia::confirmar()
{
    const QString destino = m_tercero.idCliente + m_tercero.IdSyASeleccionado;
    try {
        ConexionBD->enTransaccion([&] {
            DAO_MovInv dao;
            // One receipt number covers the whole confirmation: it is the control value of each
            // returned line and is also stored on each line confirmed.
            const qlonglong recibo = dao.TomarNumeroRecibo();
            for (const Fila& f : m_filas) {
                // A line left unconfirmed goes back to its sender; nothing to return of a zero line.
                if (f.confirmado || f.cantidad == 0.0)
                    continue;
                MovimientoInventario m;
                m.Codigo = f.codigo.trimmed().toLongLong();
                m.Nombre = f.nombre;
                m.Concepto = kRemision;
                // The return cancels what was received: a pending line of 5 left unconfirmed is
                // written as -5.
                m.Cantidad = -f.cantidad;
                m.Control = QString::number(recibo);
                m.Unidad = f.unidad;
                m.IdTercero = m_tercero.IdDocumento;
                m.NumeroRR = m_numeroPendiente;
                m.SyA = m_tercero.IdSyASeleccionado;
                m.Detalle = m_tercero.nombre;
                m.Confirmado = true;
                if (!dao.RegistrarLineaDocumento(m, destino, 0))
                    throw LineaRechazada();
            }
            // Runs over the returned rows as well, so they too stop being pending; their negative
            // lines above balance them.
            for (const Fila& f : m_filas)
                if (f.id != 0)
                    dao.ConfirmarRegistro(f.id, recibo);
        });
    } catch (const LineaRechazada&) {
        aviso(QStringLiteral("La remision no se confirmó; intente de nuevo"), IconoMensaje::Exclamacion);
        return false;
    } catch (const DatabaseError& e) {
        errorBase(e, QStringLiteral("BtnRegistrar_Click"));
        return false;
    }
    return true;
}

void DocumentoMercancia::imprimir(const QString& numeroRemitente)
{
    // Anything but a registered remission prints as a receipt, including when nothing has been
    // registered yet; the number then comes from the sender's box and not from m_numero.
    const bool esRecibo = m_tipoDocumento != Tipo::Remision;
    const QString numero = esRecibo ? numeroRemitente.trimmed() : m_numero;
    try {
        if (ImprimirRemisionEn == QLatin1String("Facturacion")) {
            bool ok = false;
            const int n = numero.toInt(&ok);
            if (ok)
                ::imprimir().RemisionInsumos(n, m_tercero, esRecibo);
            return;
        }
        // The workbook prints through the rendering written beside it; a failure is told there.
        const QString ruta = EnlacesRemision::libroDocumento(numero, m_tercero, esRecibo);
        if (!ruta.isEmpty())
            Utilidades::ImprimirArchivo(ruta);
    } catch (const DatabaseError& e) {
        errorBase(e, QStringLiteral("BtnImprimir_Click"));
    }
}

// The party, kind and number are left alone because imprimir still reads them after the reset.
void DocumentoMercancia::reiniciar()
{
    m_opcion = Tipo::Ninguno;
    m_filas.clear();
    m_pendientes.clear();
    m_agencia.clear();
    m_modo = Modo::Creacion;
}
