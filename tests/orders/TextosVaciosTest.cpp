/*
 * Runs a table of writes through the order store and checks that the columns left without a text
 * hold '' and not NULL. Each case pairs an action with a query that reads back just the columns in
 * question, and one loop runs the action, walks the rows and tests each field. The cases share one
 * database and run in order, so they are kept apart by using their own account number or their own
 * Tabla value in COMUNICACIONES.
 */
#include "PruebaPedidos.h"

#include "foundation/station/Instalacion.h"
#include "orders/DAO_Comandas.h"
#include "support/ImpresionComandasGrabadora.h"

#include <functional>

namespace
{

// Texts the order store writes with nothing in them are stored as '' and never as NULL: the other
// stations, the central server and the reports compare them with '' and would miss a NULL.
class TextosVacios : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                       "('101', 'SOPA', 'COCINA', 5000), ('102', 'JUGO', 'BAR', 3000)");
    }
    static clsComandas lineaPedido(const QString& codigo, const QString& nombre, int fila)
    {
        clsComandas l;
        l.setCodigoAB(codigo);
        l.setNombreProducto(nombre);
        l.setCantidad(-1);
        l.setValor(5000);
        l.setIdComandServer(fila);
        return l;
    }
    // Saves the same two lines for whichever account is given; with personas 0 the save has no
    // number of persons to write.
    void guardar(const QString& mesa, int personas)
    {
        QList<clsAcompanamientos> acompanamientos;
        dao.setCuentaMesa({lineaPedido("101", "SOPA", 1), lineaPedido("102", "JUGO", 2)}, mesa,
                          acompanamientos, 0, personas, 0, false);
    }

    DAO_Comandas dao;
    ImpresionComandasGrabadora impresion;
};

TEST_P(TextosVacios, EmptyTextsAreStoredAsEmptyTextNeverNull)
{
    const struct Caso {
        const char* que;
        std::function<void()> escribir;
        QString consulta; // every column of every row read must be ''
    } casos[] = {
        {"persons of a save without persons", [&] { guardar("7", 0); },
         "SELECT Detalle2 FROM Comandas WHERE idMesa = '7'"},
        {"persons of the lines after the first", [&] { guardar("8", 3); },
         "SELECT Detalle2 FROM Comandas WHERE idMesa = '8' AND CodigoAB = '102'"},
        {"a terminal's queued order without persons or note",
         [&] {
             // The station type is a global that makes the save queue the order in COMUNICACIONES.
             // It is put back right after the save, or the later cases would run as a terminal
             // too.
             TipoEstacion = "TERMINAL";
             guardar("9", 0);
             TipoEstacion = "";
         },
         "SELECT Campo6, Campo7 FROM COMUNICACIONES WHERE Tabla = 23"},
        {"waiter nick and second piece of a short note",
         [&] { dao.RegistrarProducto("10", "101", "SIN SAL", 1, QString(), QString()); },
         "SELECT nick, Detalle1, Detalle2 FROM Comandas WHERE idMesa = '10'"},
        {"area of a compound line",
         [&] { dao.RegistrarProductoCompuesto("11", "101", QString(), 1, QString(), QString()); },
         "SELECT Negocio, Detalle, Detalle1, Detalle2 FROM Comandas WHERE idMesa = '11'"},
        {"note and persons of a replayed remote order",
         [&] {
             // The queued row fills only Campo1 to Campo4, so the replay gets neither persons nor
             // note. The query reads account 12 alone, which keeps an order queued by an earlier
             // case out of the result.
             conn().comando("INSERT INTO COMUNICACIONES (Tabla, Funcion, Campo1, Campo2, Campo3, Campo4) "
                            "VALUES (23, 'A', '12', '101', '1', '77')");
             dao.getComandasRemotas();
         },
         "SELECT Detalle, Detalle2 FROM Comandas WHERE idMesa = '12'"},
        {"referrer fields of a remission's document row without referrer",
         [&] {
             QString mesa = "MOSTRADOR";
             QList<clsAcompanamientos> ninguno;
             dao.setRemision(mesa, {lineaPedido("101", "SOPA", 1)}, ninguno, 0, 0, 0, false);
         },
         "SELECT Campo1, Campo2, Campo3, Campo4, Campo5 FROM COMUNICACIONES WHERE Tabla = 200"},
        {"payment kind of a courtesy's audit copy",
         [&] {
             // linea names no Especie, so the row turned into a courtesy has no payment kind for
             // the audit copy to take over.
             linea("14", "SOPA", 1, 5000);
             dao.ConvertirCortesia("14", "Cortesia Casa", 0);
         },
         "SELECT especie FROM Correcciones WHERE idMesa = '14'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        c.escribir();
        int filas = 0;
        for (Recordset rs = conn().Query(c.consulta); !rs.Eof(); rs.MoveNext(), ++filas)
            for (int i = 0; i < rs.FieldCount(); ++i) {
                // The null check is needed on its own: a null QVariant also converts to an empty
                // string, so the comparison below would pass for a NULL.
                EXPECT_FALSE(rs.Fields(i).isNull()) << i;
                EXPECT_EQ(rs.Fields(i).toString(), "") << i;
            }
        // A query that matches no row would skip the checks above and pass, so at least one row is
        // required.
        EXPECT_GT(filas, 0);
    }
}

INSTANCIAR_POR_MOTOR(TextosVacios);

} // namespace
