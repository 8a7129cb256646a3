/*
 * Checks DAO_MovInv, which posts stock movements to the open-day journal MOVINVHOY, queues copies
 * in COMUNICACIONES for other destinations, and reads back the journal and the history in MOVINV.
 * Posting writes the journal row first in importance: the queued copy carries that row's ID, so
 * the two must stay in step. IDs continue past those of the history. The later tests insert
 * history directly and check which concepts and dates each query counts. Record lists from these
 * queries end in a blank record when there is nothing more, while recordsets simply have fewer
 * rows.
 */
#include "PruebaInventario.h"

namespace
{

class Movimientos : public PruebaInventario
{
protected:
    // Only these five fields are set. The rest stay unset so that the tests can see what the DAO
    // fills in.
    MovimientoInventario mov(const QString& concepto, double cantidad, qlonglong codigo = 10110001)
    {
        MovimientoInventario m;
        m.Codigo = codigo;
        m.Nombre = "LOMO";
        m.Concepto = concepto;
        m.Cantidad = cantidad;
        return m;
    }
};

TEST_P(Movimientos, PostingFillsDefaultsAndQueuesOncePerDestination)
{
    DAO_MovInv dao;
    ASSERT_TRUE(dao.RegistrarMovimiento(mov("Inventario Enviado POS", -2), 0));
    Recordset fila = conn().Query("SELECT * FROM MOVINVHOY");
    EXPECT_EQ(fila.texto("Unidad"), "Unidad");
    EXPECT_EQ(fila.texto("SyA"), "0");
    EXPECT_EQ(fila.texto("NumeroRR"), "0");
    EXPECT_EQ(fila.texto("Usuario"), "ANA GOMEZ");
    EXPECT_EQ(fila.texto("Fecha"), "2026-03-14");
    EXPECT_EQ(fila.texto("Hora"), "08:30:05");
    // An empty control text is stored as null, not as an empty string.
    EXPECT_TRUE(fila.Fields("Control").isNull());
    EXPECT_EQ(outbox(8), 1);
    // The queued copy refers to the journal row through its ID in Campo1.
    EXPECT_EQ(texto("SELECT Campo1 FROM COMUNICACIONES"), fila.texto("ID"));

    MovimientoInventario conControl = mov("Devolucion", 1);
    conControl.Control = "F-12";
    // An explicit date takes the place of the default, 2026-03-14.
    dao.RegistrarMovimiento(conControl, 0, "2026-03-10");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY WHERE Control = 'F-12' AND Fecha = '2026-03-10'"), 1);
    EXPECT_EQ(outbox(8), 2);

    // A client terminal copies to its linked server everything but the internal concepts.
    TerminalCliente = true;
    const struct {
        const char* concepto;
        int copias;
    } casos[] = {{"De Baja", 1}, {"Devolucion", 2}, {"Producido ", 2}, {"Producido", 1}};
    // Concepts are compared exactly: "Producido" is internal and gets one copy, while "Producido "
    // with a trailing blank also goes to the linked server. Trimming the text would change who
    // receives it.
    for (const auto& c : casos) {
        conn().comando("DELETE FROM COMUNICACIONES");
        dao.RegistrarMovimiento(mov(c.concepto, 1), 0);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), c.copias) << c.concepto;
        EXPECT_EQ(outbox(8, "A", "CV"), c.copias - 1) << c.concepto;
    }
}

// The close posts hundreds of movements at once: the journal rows, their IDs (past a row the history
// already holds) and the outbox copies must be those of posting them one after another.
TEST_P(Movimientos, ManyAtOnceAreTheRowsAndCopiesOfOneByOne)
{
    TerminalCliente = true;
    // A history row with ID 500 forces the journal to start at 501, so both ways of posting must
    // look at the history before numbering.
    conn().comando("INSERT INTO MOVINV (ID, Codigo, Nombre, Concepto, Fecha, Cantidad) "
                   "VALUES (500, '10110001', 'LOMO', 'Compra', '2026-03-13', 4)");
    const char* conceptos[] = {"Producto Vendido", "Producido", "Producido ", "De Baja"};
    QList<DAO_MovInv::Pendiente> pendientes;
    // More rows than go in one statement, with and without a control text, mixed.
    for (int i = 0; i < 70; ++i) {
        // The quantities run from -3.5 to 65.5 in whole steps, so negative ones occur and zero
        // does not.
        MovimientoInventario m = mov(conceptos[i % 4], i - 3.5, 10110001 + i % 7);
        // Every third row has a control text, and so do the rows after 60, so null and filled
        // values meet both alternating and in a run.
        if (i % 3 == 0 || i > 60)
            m.Control = "General";
        pendientes.append({m, double(i % 5)});
    }
    // Takes the journal in ID order and then the outbox in queue order as plain text. The outbox
    // id is used for sorting but left out of the comparison, because numbers used up by the undone
    // run may not be given out again.
    auto foto = [&] {
        QStringList lineas;
        for (Recordset rs = conn().Query("SELECT * FROM MOVINVHOY ORDER BY ID"); !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i)
                campos << rs.Fields(i).toString();
            lineas << campos.join('|');
        }
        for (Recordset rs = conn().Query("SELECT Servicio, Tabla, Origen, Destino, Funcion, Enviado, Campo1, "
                                         "Campo2, Campo4, Campo5, Campo8, Campo16, Campo17 FROM COMUNICACIONES "
                                         "ORDER BY id");
             !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i)
                campos << rs.Fields(i).toString();
            lineas << campos.join('|');
        }
        return lineas;
    };

    DAO_MovInv dao;
    QStringList unoAUno;
    {
        // The one-by-one run is undone when this scope ends, so the batch starts from the same
        // state. The snapshot has to be taken before the closing brace.
        Transaccion deshacer(conn());
        for (const DAO_MovInv::Pendiente& p : pendientes)
            dao.RegistrarMovimiento(p.mov, p.item);
        unoAUno = foto();
    }
    dao.RegistrarMovimientos(pendientes);
    const QStringList juntos = foto();
    EXPECT_EQ(juntos, unoAUno);
    EXPECT_EQ(filas("SELECT MIN(ID) FROM MOVINVHOY"), 501);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 70);
    // Each row has one copy, and two of the four concepts get a second: 18 rows of Producto
    // Vendido and 17 of "Producido " make the 35.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 70 + 35);
    // The next single posting goes on after them.
    dao.RegistrarMovimiento(mov("Devolucion", 1), 0);
    // The batch used 501 to 570, so the next ID is 571.
    EXPECT_EQ(filas("SELECT MAX(ID) FROM MOVINVHOY"), 571);
}

TEST_P(Movimientos, DocumentLinesStoreTheAbsoluteQuantityAndSetTheLastInCost)
{
    insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "GRAMOS", 7);
    DAO_MovInv dao;
    MovimientoInventario linea = mov("Remision", -5);
    linea.Costo = 100;
    linea.NumeroRR = "31";
    linea.IdTercero = "900123";
    linea.Confirmado = true;
    linea.Control = "X";
    // The stored quantity loses its sign, and the ingredient's cost becomes the line total over
    // that quantity: 100 / 5 = 20, replacing the 7 it started with.
    ASSERT_TRUE(dao.RegistrarLineaDocumento(linea, "C02", 0));
    Recordset fila = conn().Query("SELECT * FROM MOVINVHOY");
    EXPECT_EQ(fila.numero("Cantidad"), 5.0);
    EXPECT_EQ(fila.numero("Item"), 0.0);
    EXPECT_EQ(fila.numero("Confirmado"), 1.0);
    EXPECT_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110001'"), 20.0);
    // The destination C02 gets its own copy, besides the usual one checked next.
    EXPECT_EQ(outbox(16, "A", "C02"), 1);
    EXPECT_EQ(outbox(8), 1);

    linea.Concepto = "Recibo";
    linea.Cantidad = 4;
    // The same total over 4 units moves the cost to 25: the last line posted wins, without
    // averaging.
    ASSERT_TRUE(dao.RegistrarLineaDocumento(linea, "", 3));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY WHERE Item = 3"), 1);
    EXPECT_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110001'"), 25.0);

    // A line without quantity is refused whole: nothing stays half-written.
    linea.Cantidad = 0;
    // Zero would also be the divisor of the unit cost. The call returns false with one message,
    // and the journal keeps its two rows.
    EXPECT_FALSE(dao.RegistrarLineaDocumento(linea, "C02", 0));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 2);
    EXPECT_EQ(mensajes.mensajes.size(), 1);

    // The recordset was read before the second line was posted, so this is the ID of the Remision
    // row.
    const qlonglong id = fila.Fields("ID").toLongLong();
    dao.ConfirmarRegistro(id, 77);
    EXPECT_EQ(texto("SELECT Control FROM MOVINVHOY WHERE ID = ?", {id}), "77");
}

TEST_P(Movimientos, DeletionQueuesLogsAndRemovesOnlyAnExistingRow)
{
    DAO_MovInv dao;
    // The highest ID is already 4 before this test posts anything, so later steps ask for the ID
    // instead of assuming one.
    EXPECT_EQ(dao.MaxId(), 4);
    // An ID without a row must leave no trace, neither a queued deletion nor a log entry.
    dao.EliminarRegistro(123);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones"), 0);

    dao.RegistrarMovimiento(mov("Inventario Recibido POS", 3), 0);
    const qlonglong id = dao.MaxId();
    // Removing a real row also queues an E copy, so the deletion reaches the destination, and logs
    // the quantity and concept in Correcciones.
    dao.EliminarRegistro(id);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 0);
    EXPECT_EQ(outbox(8, "E"), 1);
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM Correcciones WHERE Estado = 'Traslado Insumos' AND Cantidad = 3 AND "
              "Concepto = 'Inventario Recibido POS'"),
        1);

    historia("10110001", "2026-03-01", "Faltante", 2, "LOMO");
    const qlonglong faltante = conn().Query("SELECT MAX(ID) FROM MOVINV").Fields(0).toLongLong();
    EXPECT_TRUE(dao.LegalizarFaltante("Merma por daño", faltante));
    // The return value tells whether a history row with that ID was there.
    EXPECT_FALSE(dao.LegalizarFaltante("x", faltante + 100));
}

TEST_P(Movimientos, PeriodQueriesAndNetMovements)
{
    historia("10110001", "2026-03-01", "Inventario Recibido POS", 2.5, "LOMO");
    historia("10110001", "2026-03-01", "Faltante", 1, "LOMO");
    historia("10110001", "2026-03-05", "Inventario Enviado POS", -1, "LOMO");
    historia("10110001", "2026-03-10", "Registro Inventario", 4, "LOMO");
    DAO_MovInv dao;
    // Both date forms are accepted, even mixed. The shortage of the same day is not listed.
    Recordset dia = dao.historialMovimiento("2026-03-01", "01/03/2026");
    EXPECT_EQ(dia.RecordCount(), 1);
    // The start day is included and the name matches in either case: 2.5 - 1 + 4 = 5.5. The count
    // adds its quantity, the shortage does not.
    EXPECT_DOUBLE_EQ(dao.movimiento_desde("lomo", "2026-03-01"), 5.5);
    EXPECT_DOUBLE_EQ(dao.movimiento_desde("NADA", "2026-03-01"), 0);
    // After the first date (exclusive) up to the last (inclusive).
    EXPECT_DOUBLE_EQ(dao.MovimientoDesdeHasta("LOMO", "2026-03-01", "2026-03-05"), -1);
    EXPECT_DOUBLE_EQ(dao.MovimientoDesdeHasta("LOMO", "2026-02-28", "2026-03-01"), 2.5);
    EXPECT_EQ(dao.FechasMovimiento(3, 2026), QStringList({"1", "5", "10"}));
    // A month without movements gives one empty text, not an empty list.
    EXPECT_EQ(dao.FechasMovimiento(4, 2026), QStringList({""}));

    // Open day: counts, differences and other dates are left out.
    conn().comando("INSERT INTO MOVINVHOY (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
                   "('10110001', 'LOMO', 'Inventario Enviado POS', '2026-03-14', -2), "
                   "('10110001', 'LOMO', 'Abierto', '2026-03-14', 5), "
                   "('10110001', 'LOMO', 'Registro Inventario', '2026-03-14', 50), "
                   "('10110001', 'LOMO', 'Abierto', '2026-03-13', 7)");
    const QList<RegistroInsumo> hoy = dao.getMovimientoHoy();
    ASSERT_EQ(hoy.size(), 1);
    // Movements of one ingredient are netted into a single record: -2 + 5 = 3.
    EXPECT_DOUBLE_EQ(hoy[0].cantidad, 3);
    EXPECT_EQ(dao.getMovimientoHoyRs().RecordCount(), 3);
    conn().comando("DELETE FROM MOVINVHOY");
    // An empty journal yields one blank record, so index 0 can be read but its name must be
    // checked.
    EXPECT_TRUE(dao.getMovimientoHoy()[0].nombre.isEmpty());

    // History since the last count: not the count date, not the business date.
    insumo("10110001", "LOMO", "", 1, 2);
    // The count date kept on the ingredient sets the start, so the count of the 10th entered in
    // the history counts as a movement here.
    conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-05'");
    historia("10110001", "2026-03-12", "Inventario Recibido POS", 10, "LOMO");
    historia("10110001", "2026-03-14", "Inventario Recibido POS", 100, "LOMO");
    const QList<RegistroInsumo> desde = dao.getMovimientoDesdeRegistro(2);
    ASSERT_EQ(desde.size(), 1);
    EXPECT_DOUBLE_EQ(desde[0].cantidad, 14); // the count of the 10th (4) and the receipt of the 12th (10)
    EXPECT_TRUE(dao.getMovimientoDesdeRegistro(5)[0].codigo.isEmpty());
}

TEST_P(Movimientos, ShortageListsOfGroupsAndCounts)
{
    conn().comando(
        "INSERT INTO INVENTAR (Codigo, Nombre, Filtro, CantidadMedida) VALUES (0, 'CERVEZA', 3, 1)");
    historia("0", "2026-03-02", "Faltante", 1, "CERVEZA");
    historia("0", "2026-03-09", "Sobrante", 2, "CERVEZA");
    historia("0", "2026-03-05", "Faltante", 4, "CERVEZA");
    historia("0", "2025-03-05", "Faltante", 8, "CERVEZA");
    historia("0", "2026-03-05", "Compra", 8, "CERVEZA");
    DAO_MovInv dao;
    const QList<MovimientoInventario> mes = dao.getFaltantesMes(3, 3);
    // Three shortages and surpluses of March 2026 plus a closing blank record. The purchase and
    // the row from 2025 are left out, and the newest date comes first.
    ASSERT_EQ(mes.size(), 4);
    EXPECT_EQ(mes[0].Fecha, "2026-03-09");
    EXPECT_TRUE(mes[3].Nombre.isEmpty());
    EXPECT_EQ(dao.getFaltantesMes(3, 4).size(), 1);
    EXPECT_EQ(dao.getFaltantesFecha(3, "2026-03-05").size(), 2);
    dao.LegalizarFaltante("roto", mes[0].id);
    // Giving a reason takes the row off the pending list, leaving two and the blank, but it stays
    // in the month's list with the reason in Antecedente.
    EXPECT_EQ(dao.getFaltantesPendientesMes(3, 3).size(), 3);
    EXPECT_EQ(dao.getFaltantesMes(3, 3)[0].Antecedente, "roto");
    EXPECT_EQ(dao.InconsistenciasMes(3, 3).RecordCount(), 3); // March of the business date's year

    insumo("10110001", "LOMO", "", 1, 2);
    insumo("10110002", "RES", "", 1, 3);
    historia("10110001", "2026-03-12", "Registro Inventario", 5, "LOMO");
    historia("10110001", "2026-03-12", "Faltante", 1, "LOMO");
    historia("10110002", "2026-03-13", "Registro Inventario", 5, "RES");
    historia("10110002", "2026-03-13", "Sobrante", 1, "RES");
    EXPECT_EQ(dao.InconsistenciasHoy(0).RecordCount(), 1);
    // Each list is judged by its own last count: LOMO was counted on the 12th and still shows up,
    // although RES in list 3 was counted a day later.
    Recordset lista2 = dao.InconsistenciasHoy(2);
    ASSERT_EQ(lista2.RecordCount(), 1);
    EXPECT_EQ(lista2.texto("NOMBRE"), "LOMO");
}

INSTANCIAR_POR_MOTOR(Movimientos);

} // namespace
