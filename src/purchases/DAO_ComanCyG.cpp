/*
 * Writes and removes rows of COMANCYG, the table of purchases, expenses and cash movements. The
 * three Registrar methods build a value list and pass it to insertarFila, which inserts the row
 * and queues it for the central server through encolar. The two invoice deletions queue the rows
 * first and delete them afterwards. In all of these one transaction covers both the table and the
 * queue, so neither changes without the other. The clearing methods and EliminarTraslado queue
 * nothing; the latter logs to Correcciones instead.
 */
#include "purchases/DAO_ComanCyG.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "parties/DatosTercero.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <QStringList>
#include <cmath>

namespace
{

const QString kEntregar = QStringLiteral("ENTREGAR EFECTIVO");
const QString kRecibir = QStringLiteral("RECIBIR EFECTIVO");
const QString kTraslado = QStringLiteral("Traslado Efectivo");
const QString kCancelado = QStringLiteral("Cancelado");
const QString kCuentaCaja = QStringLiteral("620501001");

QString horaActual()
{
    return Reloj::ahora().time().toString(QStringLiteral("HH:mm:ss"));
}

// The two transfer writers share one column list; values are bound, so a quote in any text is
// stored as typed instead of breaking the statement.
const QStringList kColumnasTraslado{QStringLiteral("IdMesa"),
                                    QStringLiteral("NombreProducto"),
                                    QStringLiteral("Cantidad"),
                                    QStringLiteral("Valor"),
                                    QStringLiteral("Fecha"),
                                    QStringLiteral("Hora"),
                                    QStringLiteral("Mesero"),
                                    QStringLiteral("Especie"),
                                    QStringLiteral("Estado"),
                                    QStringLiteral("IdFactura"),
                                    QStringLiteral("Concepto"),
                                    QStringLiteral("ok"),
                                    QStringLiteral("IdProducto"),
                                    QStringLiteral("Detalle"),
                                    QStringLiteral("Imp"),
                                    QStringLiteral("Codigo"),
                                    QStringLiteral("ImpX"),
                                    QStringLiteral("ImpVr"),
                                    QStringLiteral("CantidadRegistro"),
                                    QStringLiteral("CodigoC"),
                                    QStringLiteral("CodigoAB"),
                                    QStringLiteral("Tercero")};

// Used by the methods that answer with a bool: the failure ends here as a warning and the caller
// sees false. The other writers let DatabaseError pass to their caller.
void avisarError(const DatabaseError& e, const char* procedimiento)
{
    // Error text and procedure name go into a single arg call, so a "%3" inside the database's
    // message is not taken for a placeholder.
    ModuleMsg::MensajeAdvertencia(
        QStringLiteral("Error %1 (%2) in procedure %3 of Módulo de clase DAO_ComanCyG")
            .arg(e.code())
            .arg(QString::fromUtf8(e.what()), QString::fromLatin1(procedimiento)));
}

} // namespace

// `valores` and `columnas` must have the same length and order, since values are bound by
// position. The column names become part of the statement itself, so they have to be constants of
// the code. Callers open the transaction, which makes the insert and its queue entry one unit.
// Returns the new IdComanda.
int DAO_ComanCyG::insertarFila(const QVariantList& valores, const QStringList& columnas)
{
    QStringList marcas;
    // One mark per column: three columns give "?, ?, ?".
    for (qsizetype i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO COMANCYG (%1) VALUES (%2) RETURNING IdComanda")
                            .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    // The key comes back from the insert itself, so another station writing at the same moment
    // cannot make us queue its row instead of ours.
    const int id = ConexionBD->Query(sql, valores).Fields(0).toInt();
    // The row is read back whole, so the queue receives it as stored, including columns that the
    // insert did not name.
    Recordset fila = ConexionBD->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IdComanda = ?"), {id});
    encolar(fila, QStringLiteral("A"));
    return id;
}

// Queues one message per row for the central server; this class passes "A" for inserted rows and
// "E" for rows about to be deleted. It moves the caller's cursor and leaves it on the first row,
// and an empty recordset queues nothing.
void DAO_ComanCyG::encolar(Recordset& filas, const QString& accion)
{
    DAO_Comunicaciones comunicaciones;
    const QString central = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext())
        comunicaciones.setComunicacion(filas, kTablaComanCyG, accion, central);
    filas.MoveFirst();
}

// Answers 0 when the row is written, 1 when the quantity is zero and 2 when the supplier already
// has that invoice on credit; in the last two cases nothing is written. A database failure is not
// caught here and leaves before the commit. The two cash movement names are recorded as transfers,
// anything else as a purchase or expense.
int DAO_ComanCyG::RegistrarCyG(const DatosTercero& tercero, const QString& codigo, const QString& nombre,
                               double base, double total, double cantidad, const QString& especie,
                               const QString& detalle, const QString& idFactura, const QString& impuesto,
                               const QString& medida, const QString& codigoC)
{
    if (cantidad == 0.0)
        return 1;
    // The lookup runs only for a credit purchase with an invoice number other than "0", so entries
    // without a number never count as duplicates of each other.
    if (idFactura != QLatin1String("0") && especie == QStringLiteral("Crédito") &&
        DAO_CxPg().ExisteFacturaProveedor(idFactura, tercero.idTercero))
        return 2;
    // The comparison is exact, on the name as passed; the upper-casing below affects only what is
    // stored.
    const bool entrega = nombre == kEntregar;
    const bool traslado = entrega || nombre == kRecibir;
    // Cash handed over is stored as a negative amount: a total of 50000 becomes -50000, while cash
    // received stays positive.
    const double firmado = entrega ? -total : total;
    Transaccion tr(*ConexionBD);
    // Valor is stored net of the supplier's Sangre fraction, while Imp keeps the full total and
    // ImpVr the tax. With Sangre 0.01, base 100000 and total 119000, Valor is 117810, Imp 119000
    // and ImpVr 19000. For cash handed over, Imp and ImpVr are 0. The order must follow the column
    // list after it.
    insertarFila({(1.0 - tercero.Sangre) * firmado,
                  QStringLiteral("87"),
                  nombre.toUpper(),
                  cantidad,
                  cantidad,
                  medida,
                  medida,
                  FechaSistema,
                  horaActual(),
                  0,
                  traslado ? QStringLiteral("Efectivo") : especie,
                  idFactura,
                  kCancelado,
                  UsuarioActual.nombre(),
                  entrega ? 0.0 : total,
                  codigoC,
                  codigo,
                  QString::number(tercero.idTercero),
                  impuesto,
                  entrega ? 0.0 : total - base,
                  detalle.isEmpty() ? QStringLiteral("Sin Detalle") : detalle,
                  QStringLiteral("0"),
                  traslado ? kTraslado : QStringLiteral("Compras y Gastos")},
                 {QStringLiteral("Valor"),
                  QStringLiteral("IdMesa"),
                  QStringLiteral("NombreProducto"),
                  QStringLiteral("Cantidad"),
                  QStringLiteral("CantidadRegistro"),
                  QStringLiteral("Medida"),
                  QStringLiteral("MedidaRegistro"),
                  QStringLiteral("Fecha"),
                  QStringLiteral("Hora"),
                  QStringLiteral("IdProducto"),
                  QStringLiteral("Especie"),
                  QStringLiteral("IdFactura"),
                  QStringLiteral("Estado"),
                  QStringLiteral("Mesero"),
                  QStringLiteral("Imp"),
                  QStringLiteral("CodigoC"),
                  QStringLiteral("CodigoAB"),
                  QStringLiteral("Tercero"),
                  QStringLiteral("ImpX"),
                  QStringLiteral("ImpVr"),
                  QStringLiteral("Detalle"),
                  QStringLiteral("ok"),
                  QStringLiteral("Concepto")});
    tr.commit();
    return 0;
}

bool DAO_ComanCyG::RegistrarTraslado(const QString& nombre, double valor, const QString& motivo)
{
    // The sign given by the caller is dropped and the name alone decides it: both 5000 and -5000
    // are stored as -5000 for "ENTREGAR EFECTIVO" and as 5000 for another name.
    double monto = std::abs(valor);
    if (nombre == kEntregar)
        monto = -monto;
    try {
        Transaccion tr(*ConexionBD);
        // Values follow kColumnasTraslado position by position; a change to that list has to be
        // made here and in RegistrarDevolucion.
        insertarFila({QStringLiteral("87"),
                      nombre,
                      1,
                      monto,
                      FechaSistema,
                      horaActual(),
                      UsuarioActual.nombre(),
                      QStringLiteral("Efectivo"),
                      kCancelado,
                      QStringLiteral("0"),
                      kTraslado,
                      QStringLiteral("0"),
                      0,
                      motivo,
                      0,
                      0,
                      QStringLiteral("0"),
                      0,
                      1,
                      kCuentaCaja,
                      QStringLiteral("0"),
                      QStringLiteral("0")},
                     kColumnasTraslado);
        tr.commit();
        return true;
    } catch (const DatabaseError& e) {
        avisarError(e, "RegistrarTraslado");
        return false;
    }
}

// Records returned merchandise as a cash row under the transfer concept. Unlike RegistrarTraslado,
// the amount is stored positive whatever its sign, and the row carries the invoice number in place
// of "0". A failure is shown and answers false.
bool DAO_ComanCyG::RegistrarDevolucion(double valor, const QString& detalle, const QString& idFactura)
{
    try {
        Transaccion tr(*ConexionBD);
        insertarFila({QStringLiteral("87"),
                      QStringLiteral("Devolucion Mercancia"),
                      1,
                      std::abs(valor),
                      FechaSistema,
                      horaActual(),
                      UsuarioActual.nombre(),
                      QStringLiteral("Efectivo"),
                      kCancelado,
                      idFactura,
                      kTraslado,
                      QStringLiteral("0"),
                      0,
                      detalle,
                      0,
                      0,
                      QStringLiteral("0"),
                      0,
                      1,
                      kCuentaCaja,
                      QStringLiteral("0"),
                      QStringLiteral("0")},
                     kColumnasTraslado);
        tr.commit();
        return true;
    } catch (const DatabaseError& e) {
        avisarError(e, "RegistrarDevolucion");
        return false;
    }
}

// Select and delete share one condition and one value list, so the rows queued as removed are
// chosen by the same test as those deleted. Withholding rows go only when their concept is the
// sales discount; the same names under another concept stay.
void DAO_ComanCyG::EliminarDescuentoFactura(int idFactura)
{
    // The withholdings the settlement wrote beside the discount go with it.
    const QString condicion = QStringLiteral(
        "WHERE IdFactura = ? AND (NombreProducto = 'Descuentos en Ventas' OR (Concepto = 'Descuentos en Ventas' "
        "AND NombreProducto IN ('Retencion Fuente', 'Retencion ICA')))");
    const QVariantList valores{QString::number(idFactura)};
    Transaccion tr(*ConexionBD);
    Recordset filas = ConexionBD->Query(QStringLiteral("SELECT * FROM COMANCYG ") + condicion, valores);
    // Must precede the delete, because the queue entries are made from the rows that were read.
    encolar(filas, QStringLiteral("E"));
    ConexionBD->comando(QStringLiteral("DELETE FROM COMANCYG ") + condicion, valores);
    tr.commit();
}

// Number and supplier are tested together, since two suppliers can use the same invoice number.
// COALESCE turns a missing concept into an empty text; a bare comparison with NULL would not be
// true, and such rows would be left behind.
void DAO_ComanCyG::EliminarFacturaProveedor(const QString& idFactura, int idTercero)
{
    // The invoice's payments carry its number and its supplier too: they stay.
    const QString condicion = QStringLiteral(
        "WHERE IdFactura = ? AND Tercero = ? AND COALESCE(Concepto, '') <> 'Pago Proveedores'");
    const QVariantList valores{idFactura, QString::number(idTercero)};
    Transaccion tr(*ConexionBD);
    Recordset filas = ConexionBD->Query(QStringLiteral("SELECT * FROM COMANCYG ") + condicion, valores);
    encolar(filas, QStringLiteral("E"));
    ConexionBD->comando(QStringLiteral("DELETE FROM COMANCYG ") + condicion, valores);
    tr.commit();
}

// Empties the table except for the row with the lowest IdComanda, whatever that row holds: of 4, 9
// and 12, row 4 remains. Nothing is queued for the central server.
void DAO_ComanCyG::limpiarTabla()
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT MIN(IdComanda) AS ID FROM COMANCYG"));
    // On an empty table MIN still returns a row, with NULL in it, so testing Eof alone would not
    // be enough.
    if (rs.Eof() || rs.Fields(0).isNull())
        return;
    ConexionBD->comando(QStringLiteral("DELETE FROM COMANCYG WHERE IdComanda <> ?"), {rs.Fields(0)});
}

void DAO_ComanCyG::InicializarTabla()
{
    // Control rows stay whatever the case of their name; a row without a name is not one.
    ConexionBD->comando(QStringLiteral("DELETE FROM COMANCYG WHERE NombreProducto IS NULL "
                                       "OR UPPER(NombreProducto) <> 'REGISTRO DE CONTROL'"));
}

void DAO_ComanCyG::InicializarTabla(const QString& foto)
{
    // The name is the close's own temporary table, never user input.
    ConexionBD->comando(QStringLiteral("DELETE FROM COMANCYG WHERE (NombreProducto IS NULL "
                                       "OR UPPER(NombreProducto) <> 'REGISTRO DE CONTROL') "
                                       "AND IdComanda IN (SELECT Id FROM %1)")
                            .arg(foto));
}

// Deletes one row by its key and records it in Correcciones within the same transaction. The other
// arguments do not select the row; they are copied into the log as the caller gives them. False
// means no row had that key, and a database failure goes to the caller.
bool DAO_ComanCyG::EliminarTraslado(const QVariant& concepto, const QVariant& nombre,
                                    const QVariant& cantidad, const QVariant& valor, const QVariant& hora,
                                    const QVariant& mesero, int idComanda)
{
    // Null fields are logged as empty text.
    auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    Transaccion tr(*ConexionBD);
    // Only a row really removed is logged as removed.
    if (ConexionBD->comando(QStringLiteral("DELETE FROM COMANCYG WHERE IdComanda = ?"), {idComanda}) == 0)
        return false;
    // `mesero` is the person on the removed row and `responsable` the user removing it. Hora keeps
    // the time of the row and horacorrec takes that of the removal, while Fecha is the current
    // business date. The row's IdComanda goes into idFactura, which leaves a trace of the deleted
    // key.
    ConexionBD->comando(
        QStringLiteral(
            "INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
            "mesero, responsable, Concepto, IdProducto, idFactura, horacorrec, especie) "
            "VALUES ('87', ?, ?, ?, ?, ?, 'Traslado de Efectivo', ?, ?, ?, 12, ?, ?, 'Efectivo')"),
        {texto(nombre), cantidad.toDouble(), valor.toDouble(), FechaSistema, texto(hora), texto(mesero),
         UsuarioActual.nombre(), texto(concepto), idComanda, horaActual()});
    tr.commit();
    return true;
}
