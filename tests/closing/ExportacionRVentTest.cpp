/*
 * Tests that the day's Rvent rows are queued in COMUNICACIONES for the server. SetUp stores forty
 * rows for the day of the close and one for each neighbouring day, ExportarRVent runs with the
 * close's state, and cola reads the queue back in id order. Two globals turn the station into a
 * client terminal, which queues each row twice.
 */
#include "closing/ExportacionRVent.h"
#include "settings/VariablesGlobales.h"
#include "support/PruebaEstacion.h"

#include <QStringList>

namespace
{

class ExportacionRVentTest : public PruebaEstacion
{
protected:
    ExportacionRVentTest() : PruebaEstacion(QStringLiteral("2024-03-15")) {}

    // Item is (i * 7) % 40 + 1: 7 and 40 share no factor, so i = 0, 1, 6 give 1, 8, 3 and each
    // number from 1 to 40 comes up once. Insertion order therefore can't pass for line order.
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        // 40 rows of the day written out of line-number order, and rows of other days.
        for (int i = 0; i < 40; ++i)
            conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) "
                           "VALUES ('Ventas', ?, 1, 100, '2024-03-15', ?)",
                           {QString("P%1").arg(i), (i * 7) % 40 + 1});
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Fecha, Item) VALUES "
                       "('Ventas', 'Ayer', '2024-03-14', 1), ('Ventas', 'Mañana', '2024-03-16', 1)");
    }

    QStringList cola(const QString& columnas)
    {
        Recordset rs = conn().Query("SELECT " + columnas + " FROM COMUNICACIONES ORDER BY id");
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.FieldCount(); ++i)
                celdas << rs.Fields(i).toString();
            r << celdas.join('|');
        }
        return r;
    }

    EstadoCierre estado{QDate(2024, 3, 15), "ANA CAJERA", true};
};

TEST_P(ExportacionRVentTest, EveryRowOfTheDayIsQueuedForTheServerInLineOrder)
{
    ExportacionRVent::ExportarRVent(estado);

    const QStringList filas = cola("Servicio, Tabla, Origen, Destino, Funcion, Campo8, Campo7");
    ASSERT_EQ(filas.size(), 40);
    // Campo8 carries the line number, so queue row i must hold i + 1.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(filas[i], QString("2|7|CS|000000000000000|A|%1|2024-03-15").arg(i + 1));
}

TEST_P(ExportacionRVentTest, AClientTerminalQueuesEachRowAgainForItsServerSite)
{
    TerminalCliente = true;
    CodigoServidor = "SRV";
    ExportacionRVent::ExportarRVent(estado);

    const QStringList filas = cola("Destino, Campo8");
    ASSERT_EQ(filas.size(), 80);
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(filas[i], QString("%1|%2").arg(i % 2 == 0 ? "000000000000000" : "CSRV").arg(i / 2 + 1));
}

TEST_P(ExportacionRVentTest, TheFieldsFollowTheServersLayout)
{
    // Empties the table so that a single row, with a different value in each column, shows which
    // field lands where.
    conn().comando("DELETE FROM Rvent");
    conn().comando(
        "INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, "
        "SubTotal, Codigo, Tercero) VALUES ('Clasificacion Ventas', 'Ventas A La Mesa', 2, 97200.5, "
        "'21:00:00', '2024-03-15', 47.2, 1500, 90000, 'P01', '7')");
    const QString id = conn().Query("SELECT id FROM Rvent").Fields(0).toString();

    ExportacionRVent::ExportarRVent(estado);

    // Numbers travel with a decimal comma (97200.5 becomes 97200,5), and the final bar stands
    // before an empty Campo13.
    EXPECT_EQ(
        cola("Campo1, Campo2, Campo3, Campo4, Campo5, Campo6, Campo7, Campo8, Campo9, Campo10, Campo11, "
             "Campo12, Campo13"),
        QStringList({id + "|Clasificacion Ventas|Ventas A La Mesa|2|97200,5|21:00:00|2024-03-15|47,2|1500|"
                          "90000|P01|7|"}));
}

INSTANCIAR_POR_MOTOR(ExportacionRVentTest);

} // namespace
