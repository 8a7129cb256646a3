// The journal writers of DAO_MovInv.

#include "inventory/DAO_MovInv.h"

#include "foundation/sync/DAO_Comunicaciones.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Inventar.h"
#include "settings/VariablesGlobales.h"
#include "foundation/base/ModuleMsg.h"
#include "users/RegistroCorrecciones.h"

#include <QSet>
#include <cmath>

using namespace BaseInventario;

namespace
{

const QString kCentral = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);

// Null and empty strings both take the default, while a text of blanks counts as given and is
// kept.
QString oPorDefecto(const QString& valor, const QString& porDefecto)
{
    return valor.isEmpty() ? porDefecto : valor;
}

// The stored date of a movement: the business date when none is given.
QString fechaMovimiento(const QString& fecha)
{
    // An empty date means the business date, but a given one that fechaIso cannot turn into a date
    // is refused with an exception, so a mistyped date never falls back silently to today's.
    if (fecha.isEmpty())
        return fechaNegocio();
    const QString iso = fechaIso(fecha);
    if (iso.isEmpty())
        throw DatabaseError(0, QStringLiteral("La fecha \"%1\" del movimiento no es válida").arg(fecha));
    return iso;
}

// Reads one row of MOVINVHOY as it is stored, in the form the outbox calls take it. The recordset
// is at Eof when the id is not there.
Recordset filaHoy(qlonglong id)
{
    return bd().Query(QStringLiteral("SELECT * FROM MOVINVHOY WHERE ID = ?"), {id});
}

} // namespace

// The match is exact, capitals and accents included. A concept that is not on the list counts as
// external, so on a client terminal RegistrarMovimientos also queues its rows for the linked
// server; a new internal concept has to be added here.
bool DAO_MovInv::esConceptoInterno(const QString& concepto)
{
    static const QSet<QString> internos{QStringLiteral("Consumo Acompañamiento"),
                                        QStringLiteral("Abierto"),
                                        QStringLiteral("Consumo Acompañamiento Gasto Personal"),
                                        QStringLiteral("De Baja"),
                                        QStringLiteral("Inventario Abierto POS"),
                                        QStringLiteral("Inventario Enviado POS"),
                                        QStringLiteral("Inventario De Baja POS"),
                                        QStringLiteral("Inventario Recibido POS"),
                                        QStringLiteral("Preparado de produccion"),
                                        QStringLiteral("Producido"),
                                        QStringLiteral("Producto Preparado Gasto Personal"),
                                        QStringLiteral("Producto Vendido Gasto Personal")};
    return internos.contains(concepto);
}

qlonglong DAO_MovInv::TomarIdMovimiento()
{
    return TomarIdsMovimiento(1);
}

// Reserves n consecutive IDs in one statement and returns the first. The counter jumps to the
// highest of its own value and the two tables' largest IDs, then adds n. With Ultimo at 120,
// MOVINVHOY up to 125, MOVINV up to 90 and n = 3, it becomes 128 and the caller owns 126 to 128.
// Callers pass at least 1.
qlonglong DAO_MovInv::TomarIdsMovimiento(int n)
{
    // The row lock of the update serialises stations; an ID already present in either table (a row
    // written by older code under its own numbering) is stepped over.
    Recordset rs = bd().Query(QStringLiteral(
                                  "UPDATE CONTADORES_INVENTARIO SET Ultimo = ? + CASE "
                                  "WHEN Ultimo >= (SELECT COALESCE(MAX(ID), 0) FROM MOVINVHOY) "
                                  " AND Ultimo >= (SELECT COALESCE(MAX(ID), 0) FROM MOVINV) THEN Ultimo "
                                  "WHEN (SELECT COALESCE(MAX(ID), 0) FROM MOVINVHOY) >= "
                                  "(SELECT COALESCE(MAX(ID), 0) FROM MOVINV) "
                                  "THEN (SELECT COALESCE(MAX(ID), 0) FROM MOVINVHOY) "
                                  "ELSE (SELECT COALESCE(MAX(ID), 0) FROM MOVINV) END "
                                  "WHERE Nombre = 'Movimientos' RETURNING Ultimo"),
                              {n});
    // The update returns no row when the 'Movimientos' counter row does not exist; without it no
    // ID can be given out.
    if (rs.Eof())
        throw DatabaseError(0, QStringLiteral("Falta el contador de movimientos de inventario; actualice la "
                                              "base de datos"));
    // RETURNING gives the value after the update, which is the last ID of the block: 128 - 3 + 1 =
    // 126.
    return rs.Fields(0).toLongLong() - n + 1;
}

// A batch of one. The result is true whenever it returns at all; a failure reaches the caller as
// an exception, unlike RegistrarLineaDocumento, which reports it and returns false.
bool DAO_MovInv::RegistrarMovimiento(const MovimientoInventario& mov, double item, const QString& fecha)
{
    RegistrarMovimientos({Pendiente{mov, item}}, fecha);
    return true;
}

// Writes the whole list under one transaction: the IDs, the rows and their outbox entries are
// committed together at the end. An empty list takes no IDs, and the date is checked before the
// transaction opens.
void DAO_MovInv::RegistrarMovimientos(const QList<Pendiente>& movimientos, const QString& fecha)
{
    if (movimientos.isEmpty())
        return;
    // The order of these columns, of the fifteen marks below and of the values appended in the
    // loop must stay the same.
    static const QString kColumnas =
        QStringLiteral("ID, Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, "
                       "IdTercero, SyA, NumeroRR, COSTO");
    static const QString kMarcas = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    const QString dia = fechaMovimiento(fecha);
    Transaccion t(bd());
    const qlonglong primero = TomarIdsMovimiento(static_cast<int>(movimientos.size()));

    // Rows with a control text and rows without (which take the column's default) go to separate
    // statements; each statement within the smallest bound an engine build may set on its values.
    const int porSentencia = 999 / 16;
    QVariantList valores;
    QStringList grupos;
    bool conControl = false;
    // Writes the rows gathered so far and empties both lists. It reads conControl for the column
    // list, so it has to run before that flag changes to suit the next row.
    auto escribir = [&] {
        if (grupos.isEmpty())
            return;
        bd().comando(QStringLiteral("INSERT INTO MOVINVHOY (%1%2) VALUES %3")
                         .arg(kColumnas, conControl ? QStringLiteral(", Control") : QString(),
                              grupos.join(QStringLiteral(", "))),
                     valores);
        valores.clear();
        grupos.clear();
    };
    qlonglong id = primero;
    for (const Pendiente& p : movimientos) {
        const MovimientoInventario& mov = p.mov;
        // A statement closes when the next row differs in having a control text or when it is
        // full. A row binds at most 16 values, so 999 / 16 = 62 rows bind 992; a hundred rows
        // without control text go out as 62 and 38.
        if (!grupos.isEmpty() && (conControl != !mov.Control.isEmpty() || grupos.size() == porSentencia))
            escribir();
        conControl = !mov.Control.isEmpty();
        // IDs follow the order of the list, which the read-back below relies on to pair rows with
        // movements. The quantity keeps its sign here, and the item is rounded to the nearest
        // whole number, 2.5 becoming 3.
        valores << id++ << QString::number(mov.Codigo) << texto(mov.Nombre) << texto(mov.Concepto)
                << static_cast<int>(std::lround(p.item)) << hora() << dia << mov.Cantidad << texto(mov.Detalle)
                << oPorDefecto(mov.Usuario, usuario()) << oPorDefecto(mov.Unidad, QStringLiteral("Unidad"))
                << texto(mov.IdTercero) << oPorDefecto(mov.SyA, QStringLiteral("0"))
                << oPorDefecto(mov.NumeroRR, QStringLiteral("0")) << mov.Costo;
        if (conControl)
            valores << mov.Control;
        grupos << QStringLiteral("(%1%2)").arg(kMarcas, conControl ? QStringLiteral(", ?") : QString());
    }
    // The loop only writes when a further row arrives, so the last group is still pending here.
    escribir();

    // The new rows are read back by their own keys, not as the highest ids, which another station
    // may have written meanwhile.
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM MOVINVHOY WHERE ID >= ? AND ID <= ? ORDER BY ID"),
                              {primero, id - 1});
    // A short count throws before the commit and before anything is queued for the servers.
    if (rs.RecordCount() != movimientos.size())
        throw DatabaseError(0, QStringLiteral("Los movimientos de inventario no se registraron completos"));
    // Each row for the central server; on a client terminal also for its linked server, unless the
    // concept (as given, the rows come back in the same order) stays at this site.
    const QString servidor = TerminalCliente ? ClaveCliente + CodigoServidor : QString();
    int fila = 0;
    DAO_Comunicaciones().insertarComunicaciones(
        rs, kTablaMovimientos, QStringLiteral("A"), [&](const Recordset&) {
            // The index must advance for every row, internal concepts included, or later rows
            // would be judged by another movement's concept.
            const QString& concepto = movimientos[fila++].mov.Concepto;
            if (servidor.isEmpty() || esConceptoInterno(concepto))
                return QStringList{kCentral};
            return QStringList{kCentral, servidor};
        });
    t.commit();
}

// Writes one document line, stored as a positive quantity whatever its sign in mov, and queues it
// for the central server and, if destino is given, for that one too. A refused line or a database
// error is shown to the user and returns false.
bool DAO_MovInv::RegistrarLineaDocumento(const MovimientoInventario& mov, const QString& destino, double item,
                                         const QString& fecha)
{
    // Besides refusing an empty line, this keeps the unit cost division further down from dividing
    // by zero.
    if (mov.Cantidad == 0.0) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("La cantidad de \"%1\" es cero; la línea no se registró").arg(mov.Nombre));
        return false;
    }
    try {
        QString columnas =
            QStringLiteral("ID, Codigo, Nombre, Concepto, Cantidad, Detalle, Usuario, COSTO, Unidad, Fecha, "
                           "Hora, SyA, Confirmado, NumeroRR, IdTercero");
        QString marcas = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
        Transaccion t(bd());
        // The ID has to stay first, since the read-back takes it from valores.first(). The
        // optional columns below extend names, marks and values together.
        QVariantList valores{TomarIdMovimiento(),
                             QString::number(mov.Codigo),
                             texto(mov.Nombre),
                             texto(mov.Concepto),
                             std::fabs(mov.Cantidad),
                             texto(mov.Detalle),
                             oPorDefecto(mov.Usuario, usuario()),
                             mov.Costo,
                             oPorDefecto(mov.Unidad, QStringLiteral("Unidad")),
                             fechaMovimiento(fecha),
                             hora(),
                             oPorDefecto(mov.SyA, QStringLiteral("0")),
                             mov.Confirmado ? 1 : 0,
                             texto(mov.NumeroRR),
                             texto(mov.IdTercero)};
        if (!mov.Control.isEmpty()) {
            columnas += QStringLiteral(", Control");
            marcas += QStringLiteral(", ?");
            valores << mov.Control;
        }
        // An item of zero or less leaves the column to its default. The test precedes the
        // rounding, so 0.4 is written as 0.
        if (item > 0) {
            columnas += QStringLiteral(", Item");
            marcas += QStringLiteral(", ?");
            valores << static_cast<int>(std::lround(item));
        }
        bd().comando(QStringLiteral("INSERT INTO MOVINVHOY (%1) VALUES (%2)").arg(columnas, marcas), valores);
        Recordset rs = filaHoy(valores.first().toLongLong());
        // The line's cost is its total: the last-in cost is that over the quantity, whichever way the
        // goods went. A line without a cost (a return, a confirmation) says nothing of the price.
        if (mov.Costo != 0.0)
            DAO_Inventar().setCostoUEPS(std::fabs(mov.Costo / mov.Cantidad), QString::number(mov.Codigo));
        DAO_Comunicaciones outbox;
        // The destination gets the row under the documents table name, while the central server
        // gets the same row as a movement.
        if (!destino.isEmpty())
            outbox.setComunicacion(rs, kTablaDocumentos, QStringLiteral("A"), destino);
        outbox.setComunicacion(rs, kTablaMovimientos, QStringLiteral("A"), kCentral);
        t.commit();
        return true;
    } catch (const DatabaseError& e) {
        // The transaction object is local to the try block, so it has already ended, uncommitted,
        // when the message appears.
        ModuleMsg::MensajeAdvertencia(e.text());
        return false;
    }
}

// Replaces whatever control text the row had with the number. An id that is not in MOVINVHOY
// changes nothing.
void DAO_MovInv::ConfirmarRegistro(qlonglong id, qlonglong numero)
{
    bd().comando(QStringLiteral("UPDATE MOVINVHOY SET Confirmado = 1, Control = ? WHERE ID = ?"),
                 {QString::number(numero), id});
}

// The row is read first because both the outbox entry and the correction record are filled from
// it; the delete comes last, and all three share the transaction. An unknown id leaves without
// writing anything.
void DAO_MovInv::EliminarRegistro(qlonglong id)
{
    Transaccion t(bd());
    Recordset rs = filaHoy(id);
    if (rs.Eof())
        return;
    DAO_Comunicaciones().setComunicacion(rs, kTablaMovimientos, QStringLiteral("E"), kCentral);
    RegistroCorrecciones().registrar(rs.texto(QStringLiteral("Nombre")), rs.texto(QStringLiteral("Concepto")),
                                 QStringLiteral("Traslado Insumos"), rs.numero(QStringLiteral("Cantidad")),
                                 QStringLiteral("0"), QStringLiteral("0"));
    bd().comando(QStringLiteral("DELETE FROM MOVINVHOY WHERE ID = ?"), {id});
    t.commit();
}

// Looks at MOVINVHOY alone and reserves nothing, so new rows take their IDs from TomarIdMovimiento
// instead. MAX over an empty table still returns a row, holding null, which is why the value is
// tested as well as Eof. A failed query gives the same fallback as no usable number.
qlonglong DAO_MovInv::MaxId()
{
    try {
        Recordset rs = bd().Query(QStringLiteral("SELECT MAX(ID) AS numero FROM MOVINVHOY"));
        double n = 0.0;
        if (!rs.Eof() && esNumero(rs.Fields(0), &n))
            return static_cast<qlonglong>(n);
    } catch (const DatabaseError&) {
    }
    return 4;
}

// True only when a row of MOVINV was changed; an unknown id and a database error both give false.
// The parameter hides the helper of the same name, hence the qualified call.
bool DAO_MovInv::LegalizarFaltante(const QString& texto, qlonglong id)
{
    try {
        return bd().comando(QStringLiteral("UPDATE MOVINV SET Antecedente = ? WHERE ID = ?"),
                            {BaseInventario::texto(texto), id}) > 0;
    } catch (const DatabaseError&) {
        return false;
    }
}

// Writes straight into MOVINV with an ID from the same counter as the day's journal, so the row
// can keep a distinct number across both tables. The date is stored as passed, without the check
// of fechaMovimiento, and the user is the current one, not mov.Usuario. It opens no transaction
// and queues nothing for other servers; errors pass to the caller.
qlonglong DAO_MovInv::insertarEnHistoria(const MovimientoInventario& mov, const QString& fecha,
                                         bool conUnidad)
{
    QString columnas =
        QStringLiteral("ID, Codigo, Nombre, Concepto, Fecha, Cantidad, Detalle, Usuario, Hora, Control");
    QString marcas = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    const qlonglong id = TomarIdMovimiento();
    QVariantList valores{id,
                         QString::number(mov.Codigo),
                         texto(mov.Nombre),
                         texto(mov.Concepto),
                         fecha,
                         mov.Cantidad,
                         texto(mov.Detalle),
                         usuario(),
                         hora(),
                         texto(mov.Control)};
    // Without the flag the column keeps its default; with it the unit is written as given, with no
    // fallback to "Unidad".
    if (conUnidad) {
        columnas += QStringLiteral(", Unidad");
        marcas += QStringLiteral(", ?");
        valores << texto(mov.Unidad);
    }
    bd().comando(QStringLiteral("INSERT INTO MOVINV (%1) VALUES (%2)").arg(columnas, marcas), valores);
    return id;
}
