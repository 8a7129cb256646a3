#pragma once

#include "foundation/db/MotorBD.h"
#include "foundation/db/Recordset.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QSqlQuery;

// The one way into the shared database. It owns one Qt SQL connection, to an SQLite file or to a
// PostgreSQL server, and runs every query, statement and transaction of the program.
// Database errors reach the caller as DatabaseError, except in Insert, which reports them and gives 0.
class clsConnAdmin
{
public:
    // `destino` is a file path (SQLite) or a URI "postgresql://user[:password]@host[:port]/dbname[?schema=name]".
    // A missing file is created only when `crearSiNoExiste` is true. Throws DatabaseError.
    explicit clsConnAdmin(const QString& destino, bool crearSiNoExiste = false);
    ~clsConnAdmin();
    clsConnAdmin(const clsConnAdmin&) = delete;
    clsConnAdmin& operator=(const clsConnAdmin&) = delete;

    static MotorBD motorDe(const QString& destino);
    // Throws DatabaseError with a Spanish message when the destination cannot be one of ours.
    static void validarDestino(const QString& destino);

    Recordset Query(const QString& sql, const QVariantList& parametros = {});
    Recordset QueryUpdate(const QString& sqlOTabla);
    void QueryProgres(const QString& sql, Recordset& destino, const QVariantList& parametros = {});
    int comando(const QString& sql, const QVariantList& parametros = {});
    qint64 Insert(const QString& sql, const QVariantList& parametros = {});
    static QString ValidarSql(const QVariant& valor);
    bool TableExists(const QString& tabla);
    void Cerrar();
    bool estaAbierta() const;

    // Transactions nest: an inner BeginTrans opens a savepoint of the outer transaction.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int nivelTransaccion() const { return m_nivel; }

    MotorBD motor() const { return m_motor; }
    const QString& destino() const { return m_destino; }
    QSqlDatabase baseDatos() const;

private:
    void abrirSqlite(bool crearSiNoExiste);
    void abrirPostgres();
    QSqlQuery ejecutar(const QString& sql, const QVariantList& parametros, bool soloAvance);
    void ejecutarDirecto(const QString& sql);
    Recordset leer(QSqlQuery& consulta);
    QString tablaDeConsulta(const QString& sql) const;
    QString claveDeTabla(const QString& tabla);

    QString m_destino;
    QString m_nombreConexion;
    MotorBD m_motor = MotorBD::SQLite;
    int m_nivel = 0;
};

// The program's connection, created at start-up before anything reads the database.
extern clsConnAdmin* ConexionBD;

// Runs a block of writes as one transaction: rolled back unless commit() was called.
class Transaccion
{
public:
    explicit Transaccion(clsConnAdmin& conexion);
    ~Transaccion();
    void commit();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

private:
    clsConnAdmin& m_conexion;
    bool m_terminada = false;
};
