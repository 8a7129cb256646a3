/*
 * Copies rows into COMUNICACIONES along three paths: one row per statement, many rows per
 * statement, or an INSERT ... SELECT run by the database. Source columns go to Campo1, Campo2 and
 * so on by position alone, so the column order of the source query is part of what is sent. The
 * public methods choose the rows, the table code and the destinations, and destinosRuta adds
 * copies according to the installation's role. The client key, branch, role flags and business
 * date are shared program state read at the time of the call. Work of several statements is held
 * in a Transaccion and counts only once commit() is reached.
 */
#include "foundation/sync/DAO_Comunicaciones.h"

#include "foundation/db/RstADO.h"
#include "foundation/base/TextoCampo.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/base/ValoresNegocio.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

const QString kCentral = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);

// Table codes that get a copy for the installation's server, by role.
const QSet<int> kCopiaServidor{1, 2, 3, 6, 9, 10, 25};
// Adds 7, 11 and 24 to the codes above, so of the three roles only a terminal makes an extra copy
// of the history rows that setConGen queues under 24.
const QSet<int> kCopiaTerminal{1, 2, 3, 6, 7, 9, 10, 11, 24, 25};

} // namespace

QString DAO_Comunicaciones::origen()
{
    return ClaveCliente + CodigoSucursal;
}

// Writes the row the recordset stands on, without moving it. Columns, marks and values must grow
// together: a row of 3 fields binds 7 values, the four addressing ones and then Campo1 to Campo3,
// while the service number 2 is a literal and binds nothing.
void DAO_Comunicaciones::encolarFila(const Recordset& rs, int tabla, const QString& funcion, const QString& destino,
                                     bool marcarNoEnviado)
{
    QString columnas = QStringLiteral("Servicio, Tabla, Origen, Destino, Funcion");
    QString marcas = QStringLiteral("2, ?, ?, ?, ?");
    QVariantList valores{tabla, origen(), destino, funcion};
    // Enviado is named only on request; otherwise the insert leaves the column to the table's own
    // default.
    if (marcarNoEnviado) {
        columnas += QStringLiteral(", Enviado");
        marcas += QStringLiteral(", 0");
    }
    for (int i = 0; i < rs.FieldCount(); ++i) {
        columnas += QStringLiteral(", Campo%1").arg(i + 1);
        marcas += QStringLiteral(", ?");
        valores << TextoCampo::valor(rs.Fields(i));
    }
    ConexionBD->comando(QStringLiteral("INSERT INTO COMUNICACIONES (%1) VALUES (%2)").arg(columnas, marcas), valores);
}

// Turns a fixed destination into the per-row form. The lambda may hold destino by reference
// because it is called only before this method returns.
void DAO_Comunicaciones::encolarTodas(Recordset& rs, int tabla, const QString& funcion, const QString& destino,
                                      bool marcarNoEnviado)
{
    if (destino.isEmpty())
        return;
    encolarTodas(rs, tabla, funcion, [&destino](const Recordset&) { return QStringList{destino}; },
                 marcarNoEnviado);
}

void DAO_Comunicaciones::encolarTodas(Recordset& rs, int tabla, const QString& funcion, const Destinos& destinos,
                                      bool marcarNoEnviado)
{
    if (RstADO::RsVacio(rs))
        return;
    // The day close queues thousands of rows at once: they go many to a statement, in their order,
    // each row exactly as encolarFila writes it.
    QString columnas = QStringLiteral("Servicio, Tabla, Origen, Destino, Funcion");
    // The marks of one row, repeated once per queued row by escribir; the literals 2 and 0 do not
    // count towards the limit on bound values.
    QString fila = QStringLiteral("(2, ?, ?, ?, ?");
    if (marcarNoEnviado) {
        columnas += QStringLiteral(", Enviado");
        fila += QStringLiteral(", 0");
    }
    const int campos = rs.FieldCount();
    for (int i = 0; i < campos; ++i) {
        columnas += QStringLiteral(", Campo%1").arg(i + 1);
        fila += QStringLiteral(", ?");
    }
    fila += QLatin1Char(')');
    // Within the smallest bound an engine build may set on the values of one statement (999).
    const int porSentencia = std::max(1, 999 / (4 + campos));
    const QString remitente = origen();
    // Makes the batches one unit: when a later statement fails, the earlier ones do not stay
    // behind.
    Transaccion t(*ConexionBD);
    QVariantList valores;
    int filas = 0;
    // Sends the gathered rows and empties the buffer. The marks are built from filas and the
    // values come from valores, so both must be reset together; with filas at 0 the VALUES list
    // would be empty, hence the check before the last call.
    auto escribir = [&] {
        QStringList grupos;
        for (int i = 0; i < filas; ++i)
            grupos << fila;
        ConexionBD->comando(
            QStringLiteral("INSERT INTO COMUNICACIONES (%1) VALUES %2").arg(columnas, grupos.join(QStringLiteral(", "))),
            valores);
        valores.clear();
        filas = 0;
    };
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        for (const QString& destino : destinos(rs)) {
            // Skipped before anything is appended, so that filas keeps matching the values
            // gathered.
            if (destino.isEmpty())
                continue;
            valores << tabla << remitente << destino << funcion;
            for (int i = 0; i < campos; ++i)
                valores << TextoCampo::valor(rs.Fields(i));
            // A full statement goes out at once. The seven columns of setSaldoInusmos make 4 + 7 =
            // 11 values a row, so 999 / 11 gives 90 rows and 990 values.
            if (++filas == porSentencia)
                escribir();
        }
    }
    // The rows left over after the last full statement.
    if (filas > 0)
        escribir();
    t.commit();
    rs.MoveFirst();
}

// Queues the current row only; an empty destination or an empty recordset is passed over silently.
void DAO_Comunicaciones::insertarComunicacion(const Recordset& rs, int tabla, const QString& funcion,
                                              const QString& destino)
{
    if (destino.isEmpty() || RstADO::RsVacio(rs))
        return;
    encolarFila(rs, tabla, funcion, destino, false);
}

void DAO_Comunicaciones::insertarComunicaciones(Recordset& rs, int tabla, const QString& funcion,
                                               const QString& destino)
{
    encolarTodas(rs, tabla, funcion, destino, false);
}

void DAO_Comunicaciones::insertarComunicaciones(Recordset& rs, int tabla, const QString& funcion,
                                               const Destinos& destinos)
{
    encolarTodas(rs, tabla, funcion, destinos, false);
}

// Rows of table 12 go to the client's other branches before destino, in one transaction, so either
// all the copies are queued or none. An empty destino drops only the last copy, not those of the
// branches.
void DAO_Comunicaciones::setComunicacion(const Recordset& rs, int tabla, const QString& funcion,
                                         const QString& destino)
{
    Transaccion t(*ConexionBD);
    if (tabla == 12)
        setComunicacionSucursales(rs, tabla, funcion);
    insertarComunicacion(rs, tabla, funcion, destino);
    t.commit();
}

// The role flags are tested in order and the first one set decides. For table 24 and the central
// server, a terminal gets two destinations, its own server and then the central one, while the
// other roles get just the central one.
QStringList DAO_Comunicaciones::destinosRuta(int tabla, const QString& destino)
{
    QStringList destinos;
    if (ServidorUnoUno) {
        if (kCopiaServidor.contains(tabla))
            destinos << ClaveCliente + CodigoServidor;
    } else if (ServidorUnoMuchos) {
        if (kCopiaServidor.contains(tabla))
            destinos << kCentral;
    } else if (TerminalCliente) {
        if (kCopiaTerminal.contains(tabla))
            destinos << ClaveCliente + CodigoServidor;
    }
    // Added even when empty, since the methods that queue the rows skip an empty destination.
    destinos << destino;
    return destinos;
}

// Queues the whole recordset for one destination before starting the next, unlike the Destinos
// form, which keeps a row's copies together. The recordset can be walked again because each pass
// begins with MoveFirst.
void DAO_Comunicaciones::setComunicacionRuta(Recordset& rs, int tabla, const QString& funcion, const QString& destino)
{
    Transaccion t(*ConexionBD);
    for (const QString& d : destinosRuta(tabla, destino))
        insertarComunicaciones(rs, tabla, funcion, d);
    t.commit();
}

// Only valores and the three addressing texts are bound. tablaSql, condicion and orden enter the
// statement as they stand, so they must be fixed SQL text from the program, as in setConGen.
void DAO_Comunicaciones::encolarSeleccion(const QString& tablaSql, const QString& condicion,
                                          const QVariantList& valores, const QString& orden, int tabla,
                                          const QString& funcion, const QStringList& destinos)
{
    // The table's columns in the order `SELECT *` gives them, as the row-by-row copy writes them.
    const Recordset forma = ConexionBD->Query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tablaSql));
    QString columnas = QStringLiteral("Servicio, Tabla, Origen, Destino, Funcion");
    // A bare parameter in a select list has no column to take its type from, so the casts state
    // it.
    QString seleccion = QStringLiteral("2, %1, CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT)").arg(tabla);
    // CSTR writes a number as TextoCampo does, on both engines; a null stays null, which reads as the
    // empty text TextoCampo gives it. On SQLite, where CSTR is a call into the program, only real numbers need it:
    // texts and whole numbers become the same texts by the column's own conversion.
    const QString valor = ConexionBD->motor() == MotorBD::SQLite
                              ? QStringLiteral("CASE typeof(%1) WHEN 'real' THEN CSTR(%1) WHEN 'blob' THEN NULL "
                                               "ELSE %1 END")
                              : QStringLiteral("CSTR(%1)");
    // arg() replaces every %1 of the pattern, so the SQLite form receives the column name in all
    // three places.
    for (int i = 0; i < forma.FieldCount(); ++i) {
        columnas += QStringLiteral(", Campo%1").arg(i + 1);
        seleccion += QStringLiteral(", ") + valor.arg(forma.FieldName(i));
    }
    // The five texts are put in by a single arg() call, so a percent sign inside one of them is
    // not taken for another marker.
    const QString sql = QStringLiteral("INSERT INTO COMUNICACIONES (%1) SELECT %2 FROM %3 WHERE %4 ORDER BY %5")
                            .arg(columnas, seleccion, tablaSql, condicion, orden);
    const QString remitente = origen();
    Transaccion t(*ConexionBD);
    for (const QString& destino : destinos) {
        if (destino.isEmpty())
            continue;
        // Values bind in the order of their marks: the three casts of the select list come first,
        // then those of condicion.
        ConexionBD->comando(sql, QVariantList{remitente, destino, funcion} + valores);
    }
    t.commit();
}

// Reads only the current row of rs, and the query leaves out this branch itself. It opens no
// transaction, so a direct caller that wants all the branches or none must hold one, as
// setComunicacion does.
void DAO_Comunicaciones::setComunicacionSucursales(const Recordset& rs, int tabla, const QString& funcion)
{
    Recordset sucursales = ConexionBD->Query(
        QStringLiteral("SELECT IdSyA FROM SUCYAGEN WHERE idCliente = ? AND IdSyA <> ?"), {ClaveCliente, CodigoSucursal});
    for (; !sucursales.Eof(); sucursales.MoveNext())
        insertarComunicacion(rs, tabla, funcion, ClaveCliente + sucursales.texto(QStringLiteral("IdSyA")));
}

// Addresses the central server under service 4 and leaves Funcion out. The 4 is a literal between
// Destino and Tabla, so the bound values start with origin, destination and table, followed by one
// for each entry of valores.
void DAO_Comunicaciones::setEmail(int tabla, const QVariantList& valores)
{
    QString columnas = QStringLiteral("Origen, Destino, Servicio, Tabla");
    QString marcas = QStringLiteral("?, ?, 4, ?");
    QVariantList parametros{origen(), kCentral, tabla};
    for (int i = 0; i < valores.size(); ++i) {
        columnas += QStringLiteral(", Campo%1").arg(i + 1);
        marcas += QStringLiteral(", ?");
        parametros << TextoCampo::valor(valores[i]);
    }
    ConexionBD->comando(QStringLiteral("INSERT INTO COMUNICACIONES (%1) VALUES (%2)").arg(columnas, marcas),
                        parametros);
}

// Campo1 carries a code that can differ from Origen: a terminal gives its server's code, a
// dependent branch the client key alone, and any other installation its own code. The terminal
// test comes first and wins when both flags are set.
void DAO_Comunicaciones::setSolicitud(int tabla, const QString& funcion, const QString& destino)
{
    if (destino.isEmpty())
        return;
    QString solicitante;
    if (TerminalCliente)
        solicitante = ClaveCliente + CodigoServidor;
    else if (SucursalDependiente)
        solicitante = ClaveCliente;
    else
        solicitante = ClaveCliente + CodigoSucursal;
    ConexionBD->comando(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, Campo1) "
                                       "VALUES (1, ?, ?, ?, ?, ?)"),
                        {tabla, origen(), destino, funcion, solicitante});
}

// Deletes only rows marked as sent: those addressed to the central server, and those that came
// from it with function 'X'. Sent rows for other destinations stay.
void DAO_Comunicaciones::limpiarComunicaciones()
{
    Transaccion t(*ConexionBD);
    ConexionBD->comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE Enviado = 1 AND Destino = ?"), {kCentral});
    ConexionBD->comando(
        QStringLiteral("DELETE FROM COMUNICACIONES WHERE Enviado = 1 AND Origen = ? AND Funcion = 'X'"), {kCentral});
    t.commit();
}

void DAO_Comunicaciones::setSaldoInusmos()
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Codigo, Nombre, Medida, Cantidad_Movimientos, "
                                                    "Cantidad_Inicial, Saldo, UINVF FROM SaldoInsumosUltimoCierre"));
    encolarTodas(rs, 19, QStringLiteral("A"), kCentral, true);
}

// SELECT * ties the Campo numbers to the column order of the table, here and in the two lists
// below; a column inserted in the middle would shift the ones after it.
void DAO_Comunicaciones::setListaInusmos()
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM INSUMOS"));
    setComunicacionRuta(rs, 1, QStringLiteral("A"), kCentral);
}

void DAO_Comunicaciones::setListaProductos()
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM PRODUCTOS"));
    setComunicacionRuta(rs, 2, QStringLiteral("A"), kCentral);
}

void DAO_Comunicaciones::setListaRzs()
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM RZS"));
    setComunicacionRuta(rs, 3, QStringLiteral("A"), kCentral);
}

// Takes only the costs of the business date and sends them to the central server alone, without
// the copies by role. The named columns fix Campo1 to Campo8.
void DAO_Comunicaciones::setAllCostos()
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT IdRegistro, Fecha, Codigo, Nombre, Medida, CostoP, "
                                                    "CostoUEPS, CostoPEPS FROM COSTOS WHERE Fecha = ?"),
                                     {FechaSistema});
    encolarTodas(rs, 17, QStringLiteral("A"), kCentral, true);
}

// A terminal runs the copy twice, for its server and for the central one, and both runs succeed or
// fail together.
void DAO_Comunicaciones::setConGen()
{
    // A day's history is thousands of rows: copied by the database itself, one statement for each
    // destination, in the order the close copied them.
    encolarSeleccion(QStringLiteral("CONGEN"), QStringLiteral("Fecha = ?"), {FechaSistema},
                     QStringLiteral("IDCOMANDA"), 24, QStringLiteral("A"), destinosRuta(24, kCentral));
}

// An empty message queues nothing and tells the caller nothing. The order of the list is the order
// of the fields: the establishment's name lands in Campo3 and the telephone in Campo4.
void DAO_Comunicaciones::setEMailSoporte(const QString& nombre, const QString& mensaje, const QString& telefono)
{
    if (mensaje.isEmpty())
        return;
    setEmail(20, {nombre, mensaje, NombreEstablecimiento, telefono});
}
