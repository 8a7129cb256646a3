#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/db/CacheSentencias.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/BaseDatosPrueba.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class Conexion : public PruebaPorMotor
{
protected:
    void SetUp() override
    {
        PruebaPorMotor::SetUp();
        conn().comando(EsquemaBD::traducir("CREATE TABLE notas (id @IDENTITY@, nombre TEXT, valor DOUBLE PRECISION)",
                                           conn().motor()));
    }
};

TEST(ValidarSql, DoublesEveryQuote)
{
    const std::pair<QString, QString> casos[] = {
        {"O'Brien", "O''Brien"}, {"sin comillas", "sin comillas"}, {"''", "''''"}, {"", ""}};
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(clsConnAdmin::ValidarSql(entrada), esperado) << entrada.toStdString();
}

TEST_P(Conexion, NamedTextElementBindsOnlyItsValue)
{
    conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"PROPINA%"});
    conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"OTRA"});
    Recordset rs = conn().Query("SELECT nombre FROM notas WHERE nombre LIKE ?",
                                {SentenciaSql::nombrado("NOMBRE::PROPINA%")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("NOMBRE"), "PROPINA%");

    conn().comando("INSERT INTO notas (nombre) VALUES (?)", {SentenciaSql::nombrado("a::b::c")});
    conn().comando("INSERT INTO notas (nombre) VALUES (?)", {""});
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM notas WHERE nombre = 'b'").Fields(0).toInt(), 1);
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM notas WHERE nombre = ''").Fields(0).toInt(), 1);

    // A plain text holding "::" is data, never a name: it is stored whole.
    conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"Mesa 4::sin cebolla"});
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM notas WHERE nombre = ?", {"Mesa 4::sin cebolla"}).Fields(0).toInt(), 1);
}

TEST_P(Conexion, NamedMarkerRepeatedTakesOneValue)
{
    conn().comando("INSERT INTO notas (nombre, valor) VALUES (@NOMBRE, @VALOR)", {"uno", 1.5});
    conn().comando("INSERT INTO notas (nombre, valor) VALUES (@NOMBRE, @VALOR)", {"dos", 2.0});
    Recordset rs = conn().Query("SELECT nombre FROM notas WHERE nombre = @N OR valor = @V OR nombre = @N",
                                {"dos", 1.5});
    EXPECT_EQ(rs.RecordCount(), 2);
}

TEST_P(Conexion, HostileTextAndNullRoundTrip)
{
    const QString hostil = "x'; DROP TABLE notas; -- ' OR '1'='1 \"ñ\"";
    conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {hostil, QVariant()});
    Recordset rs = conn().Query("SELECT nombre, valor FROM notas");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("nombre"), hostil);
    EXPECT_TRUE(rs.Fields("valor").isNull());
}

TEST_P(Conexion, WrongNumberOfValuesIsAnError)
{
    EXPECT_THROW(conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {"solo uno"}), DatabaseError);
    EXPECT_THROW(conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"uno", "dos"}), DatabaseError);
    EXPECT_THROW(conn().Query("SELECT * FROM tabla_que_no_existe"), DatabaseError);
    // The same texts, already seen, still take the right number of values and only that.
    conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {"dos", 2.0});
    conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"uno"});
    EXPECT_THROW(conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {"solo uno"}), DatabaseError);
    EXPECT_THROW(conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"uno", "dos"}), DatabaseError);
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM notas").Fields(0).toInt(), 2);
}

TEST_P(Conexion, FullStatementCacheLetsTheLeastRecentlyUsedGo)
{
    const int capacidad = CacheSentencias::kCapacidad;
    auto correr = [&](int n) { conn().Query(QString("SELECT ? + %1 AS x").arg(n), {1}); };
    // Twice the capacity leaves only the last `capacidad` texts, whatever ran before.
    for (int n = 0; n < 2 * capacidad; ++n)
        correr(n);
    correr(capacidad); // the oldest, used again
    const int antes = conn().sentenciasPreparadas();
    correr(10000); // makes room by letting the next oldest go
    correr(capacidad);
    EXPECT_EQ(conn().sentenciasPreparadas() - antes, 1);
    correr(capacidad + 1);
    EXPECT_EQ(conn().sentenciasPreparadas() - antes, 2);
}

TEST_P(Conexion, ComandoCountsAffectedRows)
{
    for (int i = 0; i < 3; ++i)
        conn().comando("INSERT INTO notas (nombre) VALUES (?)", {QString("n%1").arg(i)});
    EXPECT_EQ(conn().comando("UPDATE notas SET valor = 1 WHERE nombre = 'ninguno'"), 0);
    EXPECT_EQ(conn().comando("DELETE FROM notas"), 3);
    conn().comando("CREATE TABLE otra (a INTEGER)");
    EXPECT_TRUE(conn().TableExists("OTRA"));
    EXPECT_FALSE(conn().TableExists("no_esta"));
}

TEST_P(Conexion, InsertReturnsKeyOrReportsAndGivesZero)
{
    MessageRecorder mensajes;
    const qint64 primero = conn().Insert("INSERT INTO notas (nombre) VALUES ('a')");
    const qint64 segundo = conn().Insert("INSERT INTO notas (nombre) VALUES ('b')");
    EXPECT_GT(primero, 0);
    EXPECT_EQ(segundo, primero + 1);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    EXPECT_EQ(conn().Insert("INSERT INTO no_existe (x) VALUES (1)"), 0);
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_TRUE(mensajes.mensajes[1].texto.endsWith(" Error en el insert ejecutado"));
}

TEST_P(Conexion, NestedTransactionsKeepOnlyOuterWork)
{
    conn().BeginTrans();
    conn().comando("INSERT INTO notas (nombre) VALUES ('afuera')");
    conn().BeginTrans();
    conn().comando("INSERT INTO notas (nombre) VALUES ('adentro')");
    conn().RollbackTrans();
    conn().CommitTrans();
    Recordset rs = conn().Query("SELECT nombre FROM notas");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("nombre"), "afuera");
    EXPECT_EQ(conn().nivelTransaccion(), 0);
}

TEST_P(Conexion, TransaccionRollsBackUnlessCommitted)
{
    try {
        Transaccion t(conn());
        conn().comando("INSERT INTO notas (nombre) VALUES ('perdida')");
        conn().comando("INSERT INTO no_existe VALUES (1)");
        t.commit();
    } catch (const DatabaseError&) {
    }
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM notas").Fields(0).toInt(), 0);
    EXPECT_EQ(conn().nivelTransaccion(), 0);
}

TEST_P(Conexion, RecordsetNavigationAndEmptyTest)
{
    Recordset vacio = conn().Query("notas");
    EXPECT_TRUE(vacio.Eof());
    EXPECT_EQ(vacio.RecordCount(), 0);
    conn().comando("INSERT INTO notas (nombre) VALUES ('a')");
    conn().comando("INSERT INTO notas (nombre) VALUES ('b')");
    Recordset rs = conn().Query("SELECT nombre AS \"Nombre\" FROM notas ORDER BY nombre");
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(rs.texto("NOMBRE"), "a");
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Fields("nombre"), DatabaseError);
    rs.MoveLast();
    EXPECT_EQ(rs.texto("nombre"), "b");
    EXPECT_THROW(rs.Fields("no_existe"), DatabaseError);
}

TEST_P(Conexion, UpdatableRecordsetAddsAndLandsOnNewKey)
{
    Recordset rs = conn().QueryUpdate("SELECT * FROM notas");
    rs.AddNew();
    rs.setField("nombre", "nuevo");
    rs.setField("valor", 12.5);
    rs.Update();
    ASSERT_FALSE(rs.Eof());
    const qint64 clave = rs.Fields("id").toLongLong();
    EXPECT_GT(clave, 0);
    EXPECT_EQ(conn().Query("SELECT nombre FROM notas WHERE id = ?", {clave}).texto("nombre"), "nuevo");

    rs.setField("valor", 20.0);
    rs.Update();
    EXPECT_DOUBLE_EQ(conn().Query("SELECT valor FROM notas WHERE id = ?", {clave}).numero("valor"), 20.0);

    rs.Delete();
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM notas").Fields(0).toInt(), 0);
}

TEST_P(Conexion, UpdateFailsWhenAnotherStationChangedTheRow)
{
    conn().comando("INSERT INTO notas (nombre, valor) VALUES ('mesa 4', 10)");
    Recordset rs = conn().QueryUpdate("notas");
    auto otra = bd().otraConexion();
    otra->comando("UPDATE notas SET valor = 99");

    rs.setField("nombre", "mesa 5");
    EXPECT_THROW(rs.Update(), DatabaseError);
    Recordset guardado = conn().Query("notas");
    EXPECT_EQ(guardado.texto("nombre"), "mesa 4");
    EXPECT_DOUBLE_EQ(guardado.numero("valor"), 99.0);
}

INSTANCIAR_POR_MOTOR(Conexion);

TEST(AbrirBaseDatos, MissingNamedFileIsAnErrorAndCreatesNothing)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("no_existe.db");
    EXPECT_THROW(clsConnAdmin c(ruta), DatabaseError);
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST(AbrirBaseDatos, AccessFilesAreRefusedInSpanish)
{
    for (const QString ruta : {"C:/datos/Brivanta.accdb", "/tmp/viejo.MDB", "x.Accdb"}) {
        try {
            clsConnAdmin c(ruta, true);
            ADD_FAILURE() << ruta.toStdString();
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.text().contains("archivo de Access")) << e.text().toStdString();
        }
        EXPECT_FALSE(QFile::exists(ruta));
    }
}

TEST(AbrirBaseDatos, ClosedConnectionRefusesWork)
{
    QTemporaryDir carpeta;
    clsConnAdmin c(carpeta.filePath("a.db"), true);
    c.Cerrar();
    EXPECT_FALSE(c.estaAbierta());
    EXPECT_THROW(c.Query("SELECT 1"), DatabaseError);
}

} // namespace
