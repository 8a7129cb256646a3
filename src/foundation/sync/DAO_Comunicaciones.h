#pragma once

#include "foundation/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// The outbox: rows just written to a replicated table are copied as text into COMUNICACIONES,
// addressed to a destination, for the synchroniser to send; the same table carries e-mails and
// requests to the central server. Everything is written on ConexionBD, inside the caller's
// transaction when there is one, so that a failed write leaves no outbox row and a failed outbox
// row undoes the write.
class DAO_Comunicaciones
{
public:
    static constexpr const char* kServidorCentral = "000000000000000";

    // This installation's code (client key and branch) as sender.
    static QString origen();

    void insertarComunicacion(const Recordset& rs, int tabla, const QString& funcion, const QString& destino);
    // Queues every row and leaves the recordset on its first row.
    void insertarComunicaciones(Recordset& rs, int tabla, const QString& funcion, const QString& destino);
    // The destinations of the row the recordset stands on; an empty one is skipped.
    using Destinos = std::function<QStringList(const Recordset&)>;
    // Queues every row once for each of its destinations, a row's copies together and the rows in
    // their order, as many to a statement as fit; leaves the recordset on its first row.
    void insertarComunicaciones(Recordset& rs, int tabla, const QString& funcion, const Destinos& destinos);
    void setComunicacion(const Recordset& rs, int tabla, const QString& funcion, const QString& destino);
    void setComunicacionRuta(Recordset& rs, int tabla, const QString& funcion, const QString& destino);
    void setComunicacionSucursales(const Recordset& rs, int tabla, const QString& funcion);

    void setEmail(int tabla, const QVariantList& valores);
    void setSolicitud(int tabla, const QString& funcion, const QString& destino);
    void limpiarComunicaciones();
    void setSaldoInusmos();
    void setListaInusmos();
    void setListaProductos();
    void setListaRzs();
    void setAllCostos();
    void setConGen();
    void setEMailSoporte(const QString& nombre, const QString& mensaje, const QString& telefono);

private:
    // Where a row of `tabla` goes besides `destino`, by this installation's role: the copies for
    // its server first, then `destino`.
    static QStringList destinosRuta(int tabla, const QString& destino);
    // Queues the rows of the SQL table `tablaSql` that `condicion` (with `valores`) selects, in the
    // order of `orden`, once for each destination, by one INSERT ... SELECT each: the same rows as
    // the row-by-row copy of `SELECT *` for a table of text and number columns.
    void encolarSeleccion(const QString& tablaSql, const QString& condicion, const QVariantList& valores,
                          const QString& orden, int tabla, const QString& funcion, const QStringList& destinos);
    void encolarFila(const Recordset& rs, int tabla, const QString& funcion, const QString& destino,
                     bool marcarNoEnviado);
    void encolarTodas(Recordset& rs, int tabla, const QString& funcion, const QString& destino,
                      bool marcarNoEnviado);
    void encolarTodas(Recordset& rs, int tabla, const QString& funcion, const Destinos& destinos,
                      bool marcarNoEnviado);
};
