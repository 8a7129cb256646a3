/*
 * Runs the accounting commands inside the test process and checks the exit code, both output texts
 * and the rows left behind. A test plants rows through the fixture's connection, then makes a
 * program folder that leads the command to that same database, so the fixture can read back what
 * was posted. The exit codes seen are 0 for work done, 1 for a run that failed and 2 for arguments
 * not understood. The environment and current folder belong to the whole process, so the folder
 * object restores them.
 */
#include "accounting/PruebaComprobante.h"
#include "app/LineaComandos.h"
#include "foundation/db/EsquemaBD.h"
#include "settings/DAO_XX0100.h"
#include "support/FallaInsercion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

struct Resultado {
    int codigo;
    QString salida;
    QString errores;
};

// The program folder of one test: BRIVANTA_HOME points at it, and its `acceso` names the database.
class CarpetaPrograma
{
public:
    // Both old values are read in the initialiser list, before the body changes the environment.
    // An empty path writes no acceso, which leaves the command a bare folder.
    explicit CarpetaPrograma(const QString& baseDatos)
        : m_casa(qgetenv("BRIVANTA_HOME")), m_cwd(QDir::currentPath())
    {
        if (!baseDatos.isEmpty()) {
            // The file closes as this block ends, so its text is on disk before a command reads
            // it.
            QFile acceso(m_carpeta.filePath("acceso"));
            acceso.open(QIODevice::WriteOnly);
            acceso.write((baseDatos + "\nTipoEstacion=MAESTRO\n").toUtf8());
        }
        qputenv("BRIVANTA_HOME", m_carpeta.path().toUtf8());
    }
    // The current folder goes back before the members are destroyed: QTemporaryDir then deletes
    // its folder, and some systems refuse to delete one in use.
    ~CarpetaPrograma()
    {
        qputenv("BRIVANTA_HOME", m_casa);
        QDir::setCurrent(m_cwd);
    }
    QString ruta(const QString& nombre) const { return m_carpeta.filePath(nombre); }

    Resultado correr(const QStringList& argumentos) const
    {
        QString salida, errores;
        QTextStream s(&salida), e(&errores);
        int codigo = -1;
        EXPECT_TRUE(LineaComandos::atender(QStringList{"brivanta"} + argumentos, s, e, codigo));
        s.flush();
        e.flush();
        return {codigo, salida, errores};
    }

private:
    QTemporaryDir m_carpeta;
    QByteArray m_casa;
    QString m_cwd;
};

class ComandoContabilidad : public PruebaComprobante
{
};

TEST_P(ComandoContabilidad, VoucherCommandPrintsWhatItPostedAndMarked)
{
    rvent("Venta Diaria", "Total Ventas", 116000);
    // The card sale of zero is marked with the other, hence Rvent 2, but yields no voucher line,
    // hence 1; nor does it count among the zero lines removed.
    rvent("Ventas Tarjeta", "Visa", 0);
    const CarpetaPrograma programa(bd().destino());
    const Resultado r = programa.correr({"--contabilidad", "comprobante"});
    EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
    EXPECT_EQ(r.salida, "Comprobante automático\n"
                        "Líneas agregadas por comprobante:\n"
                        "  Aut05032016: 1\n"
                        "Filas marcadas: Rvent 2\n"
                        "Líneas en cero eliminadas: 0\n");
    EXPECT_EQ(lineas(), QStringList{"Aut05032016|2016-03-05|414015001|Ventas|0.00|116000.00|Total Ventas"});
}

TEST_P(ComandoContabilidad, AFailureInTheFirstSectionExitsOneAndWritesNothing)
{
    rvent("Venta Diaria", "Total Ventas", 116000);
    // Inserts of this account into Konta now fail. It is the account the sale posts to, as the
    // test above shows, so the run breaks on the sale's line.
    provocarFallaInsercion(conn(), "Konta", "NEW.Codigo = '414015001'");
    const CarpetaPrograma programa(bd().destino());
    const Resultado r = programa.correr({"--contabilidad", "comprobante"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.errores.startsWith("Error: ")) << r.errores.toStdString();
    EXPECT_TRUE(r.salida.isEmpty());
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(columna("Rvent", "Hora", "id"), QStringList{"21:40:12"});
}

// A new database's map holds every row the voucher asks for: the day's sale and the cash received
// for it post on the accounts the close uses.
TEST_P(ComandoContabilidad, OnANewDatabaseTheMapVoucherRunsWithTheMapItStartsWith)
{
    // The business date the program reads from the database.
    DAO_XX0100().VariablesEntorno();
    const QString hoy = FechaSistemaDia.toString(Qt::ISODate);
    rvent("Venta Diaria", "Total Ventas", 116000, hoy);
    rvent("Valor recibido ventas", "Efectivo", -116000, hoy);
    const CarpetaPrograma programa(bd().destino());
    const Resultado r = programa.correr({"--contabilidad", "mapa"});
    EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
    EXPECT_TRUE(r.errores.isEmpty()) << r.errores.toStdString();
    EXPECT_TRUE(r.salida.endsWith("El comprobante está balanceado\n")) << r.salida.toStdString();
    QStringList cuentas;
    for (const QString& l : lineas())
        cuentas << l.section('|', 2, 2) + " " + l.section('|', 4, 5);
    // Each text joins field 2, the account, with fields 4 and 5, its two amounts, as in "414015001
    // 0.00|116000.00". The cash, planted as -116000, comes out positive in the opposite column, so
    // the two lines balance. Sorting makes the order of posting irrelevant.
    cuentas.sort();
    EXPECT_EQ(cuentas, (QStringList{"110505001 116000.00|0.00", "414015001 0.00|116000.00"}));
}

// A database of before gets the rows its map lacks; a row the owner entered stays as entered, in its
// own letter case, and a second upgrade adds nothing.
TEST_P(ComandoContabilidad, AnUpgradedDatabaseGetsTheMissingMapRowsAndKeepsTheOwnersOwn)
{
    const auto filas = [this](const char* donde) {
        return conn().Query(QString("SELECT COUNT(*) FROM XX0101 WHERE %1").arg(donde)).Fields(0).toInt();
    };
    const int sembradas = filas("1 = 1");
    conn().comando("DELETE FROM XX0101");
    conn().comando("INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('compras y gastos', "
                   "'efectivo', '110510001')");
    for (int vez = 0; vez < 2; ++vez) {
        // Setting the version back on each pass makes the upgrade do its work twice; the second
        // time it meets a full map and must not add duplicates.
        conn().comando("UPDATE brivanta_version SET valor = '28' WHERE clave = 'esquema'");
        EsquemaBD::actualizar(conn());
    }
    // Equal counts mean the owner's lower-case row stood in for the seeded one; a match by exact
    // case would have left one row more.
    EXPECT_EQ(filas("1 = 1"), sembradas);
    EXPECT_EQ(filas("UPPER(Concepto) = 'COMPRAS Y GASTOS' AND UPPER(Detalle) = 'EFECTIVO'"), 1);
    EXPECT_EQ(columna("XX0101", "CodigoContable", "Registro").first(), "110510001");
    const CarpetaPrograma programa(bd().destino());
    const Resultado r = programa.correr({"--contabilidad", "mapa"});
    EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
}

TEST_P(ComandoContabilidad, MapVoucherNamesAMissingMapRowAndMaintenanceReportsItsWork)
{
    rvent("Venta Diaria", "Total Ventas", 116000);
    // The owner took a row out of the map.
    conn().comando("DELETE FROM XX0101 WHERE Concepto = 'Compras y Gastos' AND Detalle = 'Efectivo'");
    const CarpetaPrograma programa(bd().destino());
    const Resultado mapa = programa.correr({"--contabilidad", "mapa"});
    // Only a sale was planted, yet the missing purchases row stops the run, and the sale is not
    // posted either.
    EXPECT_EQ(mapa.codigo, 1);
    EXPECT_EQ(mapa.errores,
              "Error: Falta en el mapa de cuentas (XX0101) la fila Concepto \"Compras y Gastos\", Detalle "
              "\"Efectivo\".\n");
    EXPECT_TRUE(lineas().isEmpty());

    const Resultado listado = programa.correr({"--contabilidad", "unificar-cxpg"});
    EXPECT_EQ(listado.codigo, 0) << listado.errores.toStdString();
    EXPECT_EQ(listado.salida, "No hay filas de CXPG por unir.\n");
    const Resultado resumen = programa.correr({"--contabilidad", "resumen-compras-mes"});
    EXPECT_EQ(resumen.salida, "Resumen de compras del mes terminado: 0 productos.\n");
    const Resultado ajena = programa.correr({"--contabilidad", "reconstruir-rvmes", "--aplicar"});
    EXPECT_EQ(ajena.codigo, 2);
    EXPECT_TRUE(
        ajena.errores.startsWith("Opción desconocida de --contabilidad reconstruir-rvmes: --aplicar\n"))
        << ajena.errores.toStdString();
}

INSTANCIAR_POR_MOTOR(ComandoContabilidad);

// Each block ends the life of its program folder, which restores the environment before the next
// case sets its own.
TEST(ComandoContabilidadSinBase, NeverCreatesAMissingDatabaseAndAsksForASubcommand)
{
    {
        // Braces are needed: with parentheses this line would declare a function and not an
        // object.
        CarpetaPrograma programa{QString()};
        const Resultado r = programa.correr({"--contabilidad", "comprobante"});
        EXPECT_EQ(r.codigo, 1);
        EXPECT_FALSE(QFile::exists(programa.ruta("Brivanta.db")));
    }
    {
        // The folder exists and only the database file in it is absent, so a library that creates
        // a file on opening, as SQLite does by default, would be caught by the last check.
        QTemporaryDir otra;
        const QString ruta = otra.filePath("restaurante.db");
        CarpetaPrograma programa(ruta);
        const Resultado r = programa.correr({"--contabilidad", "comprobante"});
        EXPECT_EQ(r.codigo, 1);
        EXPECT_TRUE(r.errores.startsWith("Error: ")) << r.errores.toStdString();
        EXPECT_FALSE(QFile::exists(ruta));
    }
    CarpetaPrograma programa{QString()};
    for (const QStringList& argumentos :
         {QStringList{"--contabilidad"}, QStringList{"--contabilidad", "balance"}}) {
        const Resultado r = programa.correr(argumentos);
        EXPECT_EQ(r.codigo, 2);
        EXPECT_TRUE(r.errores.contains("comprobante")) << r.errores.toStdString();
    }
}

} // namespace
