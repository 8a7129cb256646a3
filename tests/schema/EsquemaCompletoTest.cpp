/*
 * Checks the complete database schema against recorded column lists and checks the rows a new
 * database starts with. Column names are read from the engine's own catalogue, in table order, and
 * compared in lower case. The second test runs the schema update again on a finished database and
 * expects the row counts to stay as they were.
 */
#include "foundation/db/EsquemaBD.h"
#include "foundation/base/Reloj.h"
#include "support/BaseDatosPrueba.h"

#include <QDir>
#include <QFile>

namespace {

class EsquemaCompleto : public PruebaPorMotor
{
protected:
    bool usaEsquemaCompleto() const override { return true; }

    QStringList columnasDe(const QString& tabla)
    {
        // Both queries take the table name as their one parameter and sort by column position, so
        // the caller need not know the engine. A table that does not exist gives an empty list,
        // which then fails the comparison.
        const QString sql =
            conn().motor() == MotorBD::SQLite
                ? QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid")
                : QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                                 "current_schema() AND lower(table_name) = lower(?) ORDER BY ordinal_position");
        QStringList nombres;
        for (Recordset rs = conn().Query(sql, {tabla}); !rs.Eof(); rs.MoveNext())
            nombres << rs.Fields(0).toString().toLower();
        return nombres;
    }
};

// The column lists are a contract with the central server (rows are copied field by field), so every
// table must keep the columns and the order recorded in tests/schema/expected.
TEST_P(EsquemaCompleto, EveryTableHasItsColumnsInOrder)
{
    const QDir carpeta(QStringLiteral(BRIVANTA_SOURCE_DIR "/tests/schema/expected"));
    int tablas = 0;
    for (const QString& archivo : carpeta.entryList({"*.txt"})) {
        QFile f(carpeta.filePath(archivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Each line holds one table: "T: A, B" gives the table T and the columns a and b. Blanks
        // around names are trimmed and empty lines skipped.
        for (const QString& linea : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QString tabla = linea.section(':', 0, 0).trimmed();
            QStringList esperadas;
            for (const QString& c : linea.section(':', 1).split(',', Qt::SkipEmptyParts))
                esperadas << c.trimmed().toLower();
            EXPECT_EQ(columnasDe(tabla), esperadas) << archivo.toStdString() << ": " << tabla.toStdString();
            ++tablas;
        }
    }
    // Without this, an empty or misplaced folder would let the test pass with nothing compared.
    EXPECT_GT(tablas, 40);
}

TEST_P(EsquemaCompleto, NewDatabaseIsUsableAndSeedIsNotRepeated)
{
    Recordset control = conn().Query("SELECT Fecha, idFactura FROM Comandas WHERE NombreProducto = 'Registro de Control'");
    ASSERT_EQ(control.RecordCount(), 1);
    EXPECT_EQ(control.texto("Fecha"), Reloj::hoy().toString("yyyy-MM-dd"));

    // The administrator: employee 001 with password 1234, tied to its party row.
    Recordset admin = conn().Query("SELECT P.IdEmpleado, P.pw, T.nombre FROM PW P JOIN TERCEROS T "
                                   "ON T.idTercero = P.idTercero WHERE P.acceso = 'MAESTRO'");
    ASSERT_EQ(admin.RecordCount(), 1);
    EXPECT_EQ(admin.Fields("IdEmpleado").toInt(), 1);
    EXPECT_EQ(admin.texto("pw"), "1234");
    EXPECT_EQ(admin.texto("nombre"), "ADMINISTRADOR");

    const int ajustes = conn().Query("SELECT COUNT(*) FROM XX0100").Fields(0).toInt();
    EXPECT_GT(ajustes, 50);
    // A second update must leave existing data alone; a repeated seed would raise the settings
    // count or add a second control row to Comandas.
    EsquemaBD::actualizar(conn());
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM XX0100").Fields(0).toInt(), ajustes);
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM Comandas").Fields(0).toInt(), 1);
}

INSTANCIAR_POR_MOTOR(EsquemaCompleto);

} // namespace
