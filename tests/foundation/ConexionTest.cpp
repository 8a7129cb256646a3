/*
 * Checks the database layer from the outside: how values are bound to statement markers, how rows
 * come back, how prepared statements are kept, and how transactions, updatable Recordsets and
 * reads split over several connections behave. Tests on the Conexion fixture run against a
 * database engine with one small table, notas, created in SetUp; those that need SQL particular to
 * an engine ask conn().motor() first. The last tests open files by path and need no fixture.
 * Failures are expected as DatabaseError, except from Insert, which reports a message and returns
 * 0.
 */
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/HilosLectores.h"
#include "foundation/db/LecturaEnTramos.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/db/CachePorUso.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/BaseDatosPrueba.h"
#include "support/MessageRecorder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

namespace {

class Conexion : public PruebaPorMotor
{
protected:
    void SetUp() override
    {
        PruebaPorMotor::SetUp();
        // The mark @IDENTITY@ is not SQL; traducir turns it into the generated key of the engine
        // in use, which the tests on Insert and updatable Recordsets depend on.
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
    // The name before :: is dropped and only PROPINA% reaches LIKE, where the % acts as a
    // wildcard.
    Recordset rs = conn().Query("SELECT nombre FROM notas WHERE nombre LIKE ?",
                                {SentenciaSql::nombrado("NOMBRE::PROPINA%")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("NOMBRE"), "PROPINA%");

    // With two separators the value is the part between them, b; the c after the second is not
    // stored.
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
    // Values go to names in order of first appearance: @N takes dos, @V takes 1.5, and the second
    // @N reuses dos instead of asking for a third value. One row matches by name and the other by
    // value, hence 2.
    Recordset rs = conn().Query("SELECT nombre FROM notas WHERE nombre = @N OR valor = @V OR nombre = @N",
                                {"dos", 1.5});
    EXPECT_EQ(rs.RecordCount(), 2);
}

TEST_P(Conexion, HostileTextAndNullRoundTrip)
{
    // The text holds quotes, a statement end and a comment mark. It comes back whole and the table
    // can still be read, because it travels as a value and not as part of the statement.
    const QString hostil = "x'; DROP TABLE notas; -- ' OR '1'='1 \"ñ\"";
    conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {hostil, QVariant()});
    Recordset rs = conn().Query("SELECT nombre, valor FROM notas");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("nombre"), hostil);
    EXPECT_TRUE(rs.Fields("valor").isNull());
}

TEST_P(Conexion, EachKindOfValueComesBackAsStored)
{
    const QString texto = QString::fromUtf8("Ñandú 🍔 \"a\" 'b'");
    // The length is given because the first byte is zero and would otherwise end the array at
    // once. The 12 bytes are the 11 written ones and the literal's closing zero.
    const QByteArray datos("\x00\x01\xff binario", 12);
    const QString blob = conn().motor() == MotorBD::SQLite ? "BLOB" : "BYTEA";
    conn().comando("CREATE TABLE tipos (n BIGINT, r DOUBLE PRECISION, t TEXT, b " + blob + ")");
    // Booleans and every width of integer go in as numbers; a long text, a null and an empty text
    // keep what they are.
    const QVariantList filas[] = {
        {QVariant(qlonglong(9007199254740993)), 0.1 + 0.2, texto, datos},
        {QVariant(true), QVariant(-2.5f), QString(QString(5000, QChar(u'x'))), QVariant()},
        {QVariant(7u), QVariant(), QString(""), QVariant()},
        // A null text (and a date with no value) is a null, as is a null byte string.
        {QVariant(), QVariant(1e300), QString(), QByteArray()},
        {QVariant(8), QVariant(), QVariant(QDate()), QVariant()},
    };
    for (const auto& fila : filas)
        conn().comando("INSERT INTO tipos (n, r, t, b) VALUES (?, ?, ?, ?)", fila);
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM tipos WHERE t IS NULL").Fields(0).toInt(), 2);
    conn().comando("DELETE FROM tipos WHERE n = 8");
    // Ordering by n IS NULL first puts the null row last on both engines, which by default place
    // nulls at opposite ends of a descending order.
    Recordset rs = conn().Query("SELECT n, r, t, b FROM tipos ORDER BY n IS NULL, n DESC");
    ASSERT_EQ(rs.RecordCount(), 4);
    // This is 2 to the 53rd plus 1, the first whole number a double cannot hold; a detour through
    // double would give 9007199254740992.
    EXPECT_EQ(rs.Fields("n").toLongLong(), 9007199254740993LL);
    EXPECT_EQ(rs.Fields("r").toDouble(), 0.1 + 0.2);
    EXPECT_EQ(rs.texto("t"), texto);
    EXPECT_EQ(rs.Fields("b").toByteArray(), datos);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("n").toLongLong(), 7);
    EXPECT_TRUE(rs.Fields("r").isNull());
    EXPECT_FALSE(rs.Fields("t").isNull());
    EXPECT_TRUE(rs.texto("t").isEmpty());
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("n").toLongLong(), 1);
    EXPECT_EQ(rs.Fields("r").toDouble(), -2.5);
    EXPECT_EQ(rs.texto("t").size(), 5000);
    EXPECT_TRUE(rs.Fields("b").isNull());
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields("n").isNull());
    EXPECT_EQ(rs.Fields("r").toDouble(), 1e300);
    EXPECT_TRUE(rs.Fields("t").isNull());
    EXPECT_EQ(rs.texto("t"), "");
}

TEST_P(Conexion, LongResultKeepsEveryCellWhenTextsRepeat)
{
    // Runs of equal texts, a change back to an earlier text, texts that differ only in length,
    // nulls among them, and more different texts in a row than a column keeps at hand.
    QStringList nombres = {"a", "a", "ab", "a", "", "a", "ñ", QString(), "ñ", "n"};
    for (int i = 0; i < 12; ++i)
        nombres << QStringLiteral("mesa %1").arg(i);
    nombres << "a" << "ab" << QString() << "mesa 0";
    Transaccion t(conn());
    for (int i = 0; i < 300; ++i)
        conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)",
                       {nombres[i % nombres.size()].isNull() ? QVariant() : QVariant(nombres[i % nombres.size()]), i});
    t.commit();
    Recordset rs = conn().Query("SELECT nombre, valor FROM notas ORDER BY valor");
    ASSERT_EQ(rs.RecordCount(), 300);
    for (int i = 0; i < 300; ++i, rs.MoveNext()) {
        const QString& nombre = nombres[i % nombres.size()];
        ASSERT_EQ(rs.texto("nombre"), nombre) << i;
        // Qt compares a null QString equal to an empty one, so the check above accepts either.
        // This one tells them apart, as in row 4, an empty text, and row 7, a null.
        ASSERT_EQ(rs.Fields("nombre").isNull(), nombre.isNull()) << i;
        ASSERT_EQ(rs.numero("valor"), i);
    }
}

TEST_P(Conexion, StatementFailingPartWayThroughItsRowsIsAnError)
{
    // The third row fails after two were computed: the caller gets the error, never two rows.
    const bool sqlite = conn().motor() == MotorBD::SQLite;
    // The error has to come while rows are being read, not when the statement is prepared. In
    // SQLite abs fails on the smallest 64-bit integer, which has no positive counterpart; in
    // PostgreSQL the third row divides by 3 - 3.
    const QString sql = sqlite ? "WITH RECURSIVE s(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM s WHERE x < %1) "
                                 "SELECT abs(CASE WHEN x = 3 THEN -9223372036854775807 - 1 ELSE x END) AS v FROM s"
                               : "SELECT 10 / (3 - x) AS v FROM generate_series(1, %1) AS x";
    EXPECT_THROW(conn().Query(sql.arg(5)), DatabaseError);
    for (int vez = 0; vez < 2; ++vez) // prepared, then kept
        EXPECT_THROW(conn().Query(sql.arg("?"), {5}), DatabaseError) << vez;
    // The limit of 2 stops before the third row, so the same text works after having failed twice:
    // a failure must not leave a kept statement unusable.
    EXPECT_EQ(conn().Query(sql.arg("?"), {2}).RecordCount(), 2);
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
    const int capacidad = kSentenciasGuardadas;
    // Each n gives a different text with the same value, so each takes its own place in the cache.
    // With room for 3, texts 0 to 5 would leave 3, 4 and 5; using 3 again makes 4 the oldest,
    // 10000 pushes 4 out, 3 is still there and 4 has to be prepared again.
    auto correr = [&](int n) { conn().Query(QString("SELECT ? + %1 AS x").arg(n), {1}); };
    // Twice the capacity leaves only the last `capacidad` texts, whatever ran before.
    for (int n = 0; n < 2 * capacidad; ++n)
        correr(n);
    correr(capacidad); // the oldest, used again
    // The counter goes up when a text is prepared and not when it is reused, so differences from
    // this point show which runs missed the cache.
    const int antes = conn().sentenciasPreparadas();
    correr(10000); // makes room by letting the next oldest go
    correr(capacidad);
    EXPECT_EQ(conn().sentenciasPreparadas() - antes, 1);
    correr(capacidad + 1);
    EXPECT_EQ(conn().sentenciasPreparadas() - antes, 2);
    // The server keeps no more than the connection does: those that left were let go there too.
    if (conn().motor() == MotorBD::PostgreSQL)
        EXPECT_LE(conn().Query("SELECT COUNT(*) FROM pg_prepared_statements").Fields(0).toInt(), capacidad);
}

// A read in parts side by side gives the rows of its parts in their order; inside a transaction it
// sees that transaction's rows, which no other connection does; a failing part fails the read.
TEST_P(Conexion, ReadInPartsSeesWhatItsConnectionSees)
{
    for (int v = 1; v <= 40; ++v)
        conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {QString("n%1").arg(v), v});
    // Cuts the range into parts of ten, each in descending order: partes(40) asks for 1 to 10, 11
    // to 20 and so on. The result must read 10 down to 1, then 20 down to 11, which shows that the
    // parts are joined in their order and not sorted as a whole.
    const auto partes = [](int hasta) {
        QList<LecturaEnTramos::Parte> p;
        for (int desde = 1; desde <= hasta; desde += 10)
            p.append({"SELECT valor FROM notas WHERE valor BETWEEN ? AND ? ORDER BY valor DESC", {desde, desde + 9}});
        return p;
    };
    const auto valores = [](const Recordset& rs) {
        QList<int> v;
        for (const QVariantList& fila : rs.filas())
            v << fila.at(0).toInt();
        return v;
    };
    QList<int> esperados;
    for (int desde = 1; desde <= 41; desde += 10)
        for (int v = std::min(desde + 9, 41); v >= desde; --v)
            esperados << v;

    EXPECT_EQ(valores(LecturaEnTramos::consultar(conn(), partes(40))), esperados.mid(0, 40));
    {
        // Row 41 is not committed, so other connections would miss it. Within a transaction the
        // parts must therefore be read on the connection itself.
        Transaccion t(conn());
        conn().comando("INSERT INTO notas (nombre, valor) VALUES ('n41', 41)");
        EXPECT_EQ(valores(LecturaEnTramos::consultar(conn(), partes(50))), esperados);
    }
    QList<LecturaEnTramos::Parte> conFallo = partes(40);
    conFallo[2].sql = "SELECT nada FROM notas WHERE valor BETWEEN ? AND ?";
    EXPECT_THROW(LecturaEnTramos::consultar(conn(), conFallo), DatabaseError);
    EXPECT_EQ(valores(LecturaEnTramos::consultar(conn(), partes(40))).size(), 40);
}

// The connections a read in parts shares its parts out to are opened once and kept for the next
// read (a server starts a process for each), see what was written since, and close with the
// connection they read for.
TEST_P(Conexion, ReadInPartsKeepsItsConnectionsUntilItsOwnCloses)
{
    QList<LecturaEnTramos::Parte> partes;
    for (int desde = 1; desde <= 80; desde += 10)
        partes.append({"SELECT COUNT(*) FROM notas WHERE valor BETWEEN ? AND ?", {desde, desde + 9}});
    const auto contar = [&](clsConnAdmin& c) {
        int n = 0;
        const Recordset rs = LecturaEnTramos::consultar(c, partes);
        for (const QVariantList& fila : rs.filas())
            n += fila.at(0).toInt();
        return n;
    };
    const auto nombres = [] {
        QStringList n = QSqlDatabase::connectionNames();
        n.sort();
        return n;
    };
    const QStringList antes = nombres();
    auto lectora = std::make_unique<clsConnAdmin>(conn().destino());
    // The reading connection takes a share itself, hence the - 1, and the 8 parts set an upper
    // limit. If only one thread is allowed this is 0 and the checks still hold.
    const int otras =
        static_cast<int>(std::min<qsizetype>(LecturaEnTramos::hilosPara(*lectora), partes.size())) - 1;

    EXPECT_EQ(contar(*lectora), 0);
    const QStringList abiertas = nombres();
    EXPECT_EQ(abiertas.size(), antes.size() + 1 + otras);
    EXPECT_EQ(HilosLectores::de(*lectora).conexionesAbiertas(), otras);
    // These rows are written through conn() after the extra connections were opened. The kept ones
    // must find 80 and not the earlier 0, so none of them may hold on to an old view of the table.
    for (int v = 1; v <= 80; ++v)
        conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {QString("n%1").arg(v), v});
    for (int vez = 0; vez < 3; ++vez) {
        EXPECT_EQ(contar(*lectora), 80);
        EXPECT_EQ(nombres(), abiertas) << "read " << vez;
    }

    lectora->Cerrar();
    // Cerrar alone has to remove the names of the extra connections too; destroying the object
    // afterwards must change nothing.
    EXPECT_EQ(nombres(), antes);
    lectora.reset();
    EXPECT_EQ(nombres(), antes);
}

// Short reads that ride along with a read in parts come back each on its own, and never make the
// read open a connection its other parts would not: a read of one part and its companions stays on
// the connection itself.
TEST_P(Conexion, CompanionReadsComeBackApartAndTakeNoConnectionOfTheirOwn)
{
    for (int v = 1; v <= 30; ++v)
        conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {QString("n%1").arg(v), v});
    // The sum from 1 to 30 is 465 and five values exceed 25, so a result that came back in the
    // wrong place would be noticed.
    const LecturaEnTramos::Parte suma{"SELECT SUM(valor) FROM notas WHERE valor BETWEEN ? AND ?", {1, 30}};
    const LecturaEnTramos::Parte cuenta{"SELECT COUNT(*) FROM notas WHERE valor > ?", {25}};
    auto lectora = std::make_unique<clsConnAdmin>(conn().destino());
    // One part comes before three because opened connections are kept: after a read of three, the
    // count for a single part might no longer be 0.
    for (const int partes : {1, 3}) {
        QList<LecturaEnTramos::Parte> lectura(partes, suma);
        lectura << cuenta << cuenta;
        // The last argument says how many parts at the end are companions. They do not count
        // towards the connections: one part needs no extra connection, and three need at most 2.
        const std::vector<Recordset> leidas = LecturaEnTramos::consultarCadaUna(*lectora, lectura, 2);
        ASSERT_EQ(leidas.size(), static_cast<size_t>(partes + 2)) << partes;
        for (int i = 0; i < partes; ++i)
            EXPECT_EQ(leidas[static_cast<size_t>(i)].Fields(0).toInt(), 465) << partes;
        EXPECT_EQ(leidas[static_cast<size_t>(partes)].Fields(0).toInt(), 5) << partes;
        EXPECT_EQ(leidas[static_cast<size_t>(partes + 1)].Fields(0).toInt(), 5) << partes;
        const int otras = std::min(LecturaEnTramos::hilosPara(*lectora), partes) - 1;
        EXPECT_EQ(HilosLectores::de(*lectora).conexionesAbiertas(), otras) << partes;
    }
    lectora->Cerrar();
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

    // Unlike comando, Insert does not throw, so the caller must check for 0, which the keys above
    // show is not a generated one. Two messages are reported, the second ending in the fixed text.
    EXPECT_EQ(conn().Insert("INSERT INTO no_existe (x) VALUES (1)"), 0);
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_TRUE(mensajes.mensajes[1].texto.endsWith(" Error en el insert ejecutado"));
}

TEST_P(Conexion, NestedTransactionsKeepOnlyOuterWork)
{
    conn().BeginTrans();
    conn().comando("INSERT INTO notas (nombre) VALUES ('afuera')");
    // The second BeginTrans opens an inner level. Its rollback undoes adentro only, and the commit
    // after it closes the outer level, so afuera stays.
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
        // Throws before commit is reached. The Transaccion is destroyed on the way to the catch
        // and takes the first insert back.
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
    // Past the last row there is no current record, so reading a field throws instead of giving an
    // empty value. MoveLast brings the cursor back to a row.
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
    // Update after AddNew leaves the cursor on the new row with its generated key. The next
    // setField and Update therefore change that row and do not insert another.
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

    // Only nombre is edited here, while the other connection changed valor from 10 to 99. Update
    // still refuses, since the row is no longer as it was read, and the other station's change is
    // kept.
    rs.setField("nombre", "mesa 5");
    EXPECT_THROW(rs.Update(), DatabaseError);
    Recordset guardado = conn().Query("notas");
    EXPECT_EQ(guardado.texto("nombre"), "mesa 4");
    EXPECT_DOUBLE_EQ(guardado.numero("valor"), 99.0);
}

INSTANCIAR_POR_MOTOR(Conexion);

// Without the second argument the file must exist already; with true, as in the test of the closed
// connection, it may be created.
TEST(AbrirBaseDatos, MissingNamedFileIsAnErrorAndCreatesNothing)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("no_existe.db");
    EXPECT_THROW(clsConnAdmin c(ruta), DatabaseError);
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST(AbrirBaseDatos, AccessFilesAreRefusedInSpanish)
{
    // The extension is recognised in any mix of capitals, and the refusal comes before a file is
    // made, although the true passed below allows creating one.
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
