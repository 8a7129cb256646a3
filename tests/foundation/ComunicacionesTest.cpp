/*
 * Covers the outbox table COMUNICACIONES, where rows are queued as text for other installations,
 * along with the user's message list and the support dialog. Most tests build a Recordset in
 * memory or insert rows, call the DAO and then read the outbox back, counting rows or comparing
 * columns. What gets queued depends on global settings as well as on the arguments: the server
 * code and the role flags decide who receives a copy, so a test that needs a role sets its flags
 * before calling the DAO.
 */
#include "foundation/sync/DAO_Comunicaciones.h"
#include "foundation/sync/DAO_Mensaje.h"
#include "foundation/db/DatabaseError.h"
#include "ui/shell/dlgSoporte.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class Comunicaciones : public PruebaEstacion
{
protected:
    // The costs and history tests insert rows under this business date, and rows of other dates
    // must stay out of the queue.
    Comunicaciones() : PruebaEstacion(QStringLiteral("2026-12-12")) {}
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        // Set after the base SetUp, so that nothing it assigns can replace them. The code V leads
        // to the destination CV expected below, and the name turns up in Campo3 of a support mail.
        CodigoServidor = "V";
        NombreEstablecimiento = "La Terraza";
    }
    int filas(const QString& condicion = "1 = 1", const QVariantList& p = {})
    {
        return conn().Query("SELECT COUNT(*) FROM COMUNICACIONES WHERE " + condicion, p).Fields(0).toInt();
    }
    Recordset tresFilas()
    {
        Recordset rs;
        rs.abrir({"a", "b"});
        for (int i = 1; i <= 3; ++i)
            rs.agregarFila({i, QString("fila %1").arg(i)});
        return rs;
    }
    DAO_Comunicaciones dao;
};

TEST_P(Comunicaciones, ValuesBecomeTheirTextForms)
{
    Recordset rs;
    rs.abrir({"texto", "nulo", "vacio", "cero", "real", "foto", "logico", "fecha"});
    rs.agregarFila({"O'Brien", QVariant(), "", 0, 12.5, QByteArray("\x89PNG", 4), true, QDate(2026, 3, 7)});
    dao.insertarComunicacion(rs, 12, "A", DAO_Comunicaciones::kServidorCentral);
    Recordset r = conn().Query("SELECT * FROM COMUNICACIONES");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Fields("Servicio").toInt(), 2);
    EXPECT_EQ(r.Fields("Tabla").toInt(), 12);
    EXPECT_EQ(r.texto("Origen"), "CS");
    EXPECT_EQ(r.texto("Destino"), "000000000000000");
    EXPECT_EQ(r.texto("Funcion"), "A");
    // The stored texts follow the station's format: 12.5 gets a decimal comma, true becomes a word
    // and a date reads year-month-day. A null and a byte array both end as empty text, whereas the
    // number 0 stays as 0.
    const QStringList esperados{"O'Brien", "", "", "0", "12,5", "", "Verdadero", "2026-03-07"};
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(r.texto(QString("Campo%1").arg(i + 1)), esperados[i]) << i;
    EXPECT_TRUE(r.texto("Campo9").isEmpty());
}

TEST_P(Comunicaciones, EmptyDestinationOrNoCurrentRowQueuesNothing)
{
    Recordset rs = tresFilas();
    dao.insertarComunicacion(rs, 6, "A", "");
    dao.setSolicitud(1, "A", "");
    rs.MoveLast();
    rs.MoveNext();
    dao.insertarComunicacion(rs, 6, "A", "D");
    Recordset vacio;
    vacio.abrir({"a"});
    dao.insertarComunicaciones(vacio, 6, "A", "D");
    dao.setEMailSoporte("Ana", "", "300");
    dao.insertarComunicaciones(rs, 6, "A", "D"); // read past its last row: nothing, though it has rows
    EXPECT_EQ(filas(), 0);

    // Back on a row, the same call queues all three and not just the last: it goes through the set
    // from the start and leaves the cursor on the first row, position 0.
    rs.MoveLast();
    dao.insertarComunicaciones(rs, 6, "A", "D");
    EXPECT_EQ(filas(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 0);
}

TEST_P(Comunicaciones, ManyRowsAreQueuedEachAsItsOwnInTheirOrder)
{
    // More rows than one statement carries: every row, in order, with its own values and nothing
    // of its neighbours'.
    QStringList columnas;
    for (int c = 1; c <= 10; ++c)
        columnas << QString("c%1").arg(c);
    Recordset rs;
    rs.abrir(columnas);
    for (int i = 0; i < 150; ++i) {
        QVariantList fila{i};
        // Every seventh row, such as 0, 7 and 14, has a null in the fifth column, so a value
        // carried over from the row before would show up in Campo5.
        for (int c = 2; c <= 10; ++c)
            fila << (c == 5 && i % 7 == 0 ? QVariant() : QVariant(QString("f%1c%2").arg(i).arg(c)));
        rs.agregarFila(fila);
    }
    rs.MoveLast();
    dao.insertarComunicaciones(rs, 24, "A", "D");
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    Recordset r = conn().Query("SELECT * FROM COMUNICACIONES ORDER BY id");
    ASSERT_EQ(r.RecordCount(), 150);
    for (int i = 0; !r.Eof(); r.MoveNext(), ++i) {
        EXPECT_EQ(r.texto("Servicio") + r.texto("Tabla") + r.texto("Origen") + r.texto("Destino") + r.texto("Funcion"),
                  "224CSDA")
            << i;
        EXPECT_EQ(r.texto("Campo1"), QString::number(i));
        EXPECT_EQ(r.texto("Campo5"), i % 7 == 0 ? QString() : QString("f%1c5").arg(i));
        EXPECT_EQ(r.texto("Campo10"), QString("f%1c10").arg(i));
        EXPECT_TRUE(r.texto("Campo11").isEmpty());
    }
}

TEST_P(Comunicaciones, PartiesGoToSisterBranches)
{
    for (const char* sucursal : {"S", "T", "U"})
        conn().comando("INSERT INTO SUCYAGEN (idCliente, IdSyA, Nombre) VALUES ('C', ?, 'sede')", {sucursal});
    Recordset rs = tresFilas();
    // Only the current row is sent, not the three in the set. For table 12 it makes 3 outbox rows,
    // two of them for the sister branches CT and CU. Table 6 below adds a single row, which brings
    // the count to 4.
    dao.setComunicacion(rs, 12, "A", "000000000000000");
    EXPECT_EQ(filas(), 3);
    EXPECT_EQ(filas("Destino IN ('CT', 'CU')"), 2);
    dao.setComunicacion(rs, 6, "A", "000000000000000");
    EXPECT_EQ(filas(), 4);
}

TEST_P(Comunicaciones, RouteCopiesFollowTheInstallationRole)
{
    // Each case gives the role flags, a table, the outbox rows expected for one source row and
    // where the copy goes. A one-to-one server copies table 6 but not table 7, so the three source
    // rows give 6 and 3.
    const struct {
        bool terminal, unoUno, unoMuchos;
        int tabla;
        int porFila;
        const char* destinoCopia;
    } casos[] = {
        {true, false, false, 7, 2, "CV"},  {false, true, false, 7, 1, ""}, {false, true, false, 6, 2, "CV"},
        {false, false, true, 6, 2, "000000000000000"}, {false, false, false, 6, 1, ""},
    };
    for (const auto& c : casos) {
        conn().comando("DELETE FROM COMUNICACIONES");
        TerminalCliente = c.terminal;
        ServidorUnoUno = c.unoUno;
        ServidorUnoMuchos = c.unoMuchos;
        Recordset rs = tresFilas();
        dao.setComunicacionRuta(rs, c.tabla, "A", "000000000000000");
        EXPECT_EQ(filas(), 3 * c.porFila) << c.tabla << c.terminal << c.unoUno << c.unoMuchos;
        // When the copy goes to the same centre the call names, a filter by destination cannot
        // tell it from the original, so only the total is checked there.
        if (*c.destinoCopia && QString(c.destinoCopia) != "000000000000000") {
            EXPECT_EQ(filas("Destino = ?", {c.destinoCopia}), 3);
        }
    }
}

TEST_P(Comunicaciones, OutboxFailureUndoesTheCallersWrite)
{
    Recordset ancho;
    QStringList columnas;
    for (int i = 0; i < 101; ++i)
        columnas << QString("c%1").arg(i);
    ancho.abrir(columnas);
    ancho.agregarFila(QVariantList(101, 1));
    try {
        Transaccion t(conn());
        conn().comando("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES ('X', 'y', 1)");
        // The row has 101 columns and does not fit the outbox. The exception leaves the block
        // before commit, so the destructor of the transaction undoes the MENSAJE insert too,
        // before the counts below are read.
        dao.insertarComunicacion(ancho, 6, "A", "D");
        t.commit();
        ADD_FAILURE() << "a row wider than the outbox must fail";
    } catch (const DatabaseError&) {
    }
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM MENSAJE").Fields(0).toInt(), 0);
    EXPECT_EQ(filas(), 0);
}

TEST_P(Comunicaciones, RequestsEmailsAndPurge)
{
    TerminalCliente = true;
    dao.setSolicitud(13, "A", "000000000000000");
    EXPECT_EQ(conn().Query("SELECT Campo1 FROM COMUNICACIONES WHERE Servicio = 1").texto("Campo1"), "CV");
    dao.setEmail(9, {});
    dao.setEMailSoporte("", "Se cayó la impresora's", "");
    Recordset correo = conn().Query("SELECT * FROM COMUNICACIONES WHERE Tabla = 20");
    EXPECT_EQ(correo.Fields("Servicio").toInt(), 4);
    EXPECT_EQ(correo.texto("Campo2"), "Se cayó la impresora's");
    EXPECT_EQ(correo.texto("Campo3"), "La Terraza");

    conn().comando("UPDATE COMUNICACIONES SET Enviado = 1");
    // Of these four only the first goes, as it came from the centre and is marked X. The rows
    // queued earlier in this test go with it, having just been marked as sent.
    conn().comando("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, Enviado) "
                   "VALUES (2, 6, '000000000000000', 'CS', 'X', 1), (2, 6, '000000000000000', 'CS', 'A', 1), "
                   "(2, 6, 'CS', 'CT', 'A', 1), (2, 6, 'CS', '000000000000000', 'A', 0)");
    dao.limpiarComunicaciones();
    EXPECT_EQ(filas(), 3); // unsent, unprocessed from the server, and sent to a branch: they stay
}

TEST_P(Comunicaciones, CostsOfTheBusinessDateQueuedUnsent)
{
    conn().comando("INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS) VALUES "
                   "('2026-12-12', '1001', 'Arroz', 'Gramos', 12.5, 12, 13), "
                   "('2026-12-12', '1002', 'Sal', 'Gramos', 1, 1, 1), ('2026-12-11', '1001', 'Arroz', 'Gramos', 9, 9, 9)");
    dao.setAllCostos();
    EXPECT_EQ(filas("Tabla = 17 AND Enviado = 0"), 2);
    EXPECT_EQ(filas("Campo6 = '12,5'"), 1);
}

TEST_P(Comunicaciones, ClosedDayHistoryQueuedAsTheRowByRowCopyWouldBe)
{
    // The day's history is queued by the database itself: every row and column must read as the
    // row-by-row copy writes it (numbers in their station text, nulls and empty texts empty), for
    // each destination of the role, and nothing of another day.
    const QString insercion = "INSERT INTO CONGEN (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Concepto, "
                              "IdProducto, Detalle, Tdc, ImpVr, Tercero) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    // The numbers are picked for their text: a third, 0.1 + 0.2, 1e20 and 1e-05 come out
    // differently when a formatter rounds or changes notation. M4 belongs to the day before and
    // must not be queued.
    const QList<QVariantList> filasCongen{
        {"M1", "Bandeja O'Higgins", 1.0 / 3, 0.1 + 0.2, "2026-12-12", "13:05:00", "Ventas", 7, "", 1, 8403.361344537816,
         QVariant()},
        {"M2", QVariant(), -2.5, -4200.0, "2026-12-12", "13:10:00", "Ventas", QVariant(), QVariant(), QVariant(), 1e20,
         "900123"},
        {"M3", "Propina", 1e-05, 123456789.25, "2026-12-12", QVariant(), "Caja Recibido", 0, "x", 0, 0.0, ""},
        {"M4", "Otro dia", 1.0, 5000.0, "2026-12-11", "09:00:00", "Ventas", 3, "", 0, 0.0, QVariant()},
    };
    for (const QVariantList& f : filasCongen)
        conn().comando(insercion, f);
    TerminalCliente = true;

    // Reads the queue and empties it, so the second copy starts from nothing and the two lists can
    // be compared position by position. The id is left out because it may differ between the two
    // runs.
    auto cola = [&] {
        QList<QVariantList> filas;
        for (Recordset r = conn().Query("SELECT * FROM COMUNICACIONES ORDER BY id"); !r.Eof(); r.MoveNext()) {
            QVariantList fila;
            for (const char* c : {"Servicio", "Tabla", "Origen", "Destino", "Funcion", "Enviado"})
                fila << r.texto(c);
            for (int i = 1; i <= 32; ++i)
                fila << r.texto(QString("Campo%1").arg(i));
            filas << fila;
        }
        conn().comando("DELETE FROM COMUNICACIONES");
        return filas;
    };
    dao.setConGen();
    const QList<QVariantList> enBloque = cola();
    Recordset rs = conn().Query("SELECT * FROM CONGEN WHERE Fecha = ? ORDER BY IDCOMANDA", {"2026-12-12"});
    dao.setComunicacionRuta(rs, 24, "A", DAO_Comunicaciones::kServidorCentral);
    const QList<QVariantList> filaPorFila = cola();

    // Both sizes are asserted because the loops and the fixed indexes below would read past the
    // end of a shorter list.
    ASSERT_EQ(enBloque.size(), 6); // three rows for the terminal's server, then the same three for the centre
    ASSERT_EQ(filaPorFila.size(), enBloque.size());
    for (int i = 0; i < enBloque.size(); ++i)
        for (int c = 0; c < enBloque[i].size(); ++c)
            EXPECT_EQ(enBloque[i][c], filaPorFila[i][c]) << "fila " << i << ", columna " << c;
    EXPECT_EQ(enBloque[0][3].toString(), "CV");
    EXPECT_EQ(enBloque[3][3].toString(), "000000000000000");
    // Six heading columns come first and Campo1 sits at index 6, so 6 + 3 is Campo4.
    EXPECT_EQ(enBloque[0][6 + 3].toString(), "0,3333333333333333"); // Cantidad
    EXPECT_EQ(enBloque[0][6 + 4].toString(), "0,30000000000000004"); // Valor
}

TEST_P(Comunicaciones, MessagesForTheUser)
{
    conn().comando("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES ('ana', 'm1', -2), ('ana', 'm2', 1), "
                   "('luis', 'otro', 1), ('ana', 'm3', 1)");
    DAO_Mensaje mensajes;
    // The separator follows each message, the last one too, and here the latest inserted comes
    // first. Reading does not consume: m2 and m3 are returned again after the cleaning, which took
    // out m1, the one with priority -2.
    EXPECT_EQ(mensajes.getMensaje("ana"), "m3 / m2 / m1 / ");
    EXPECT_EQ(mensajes.getMensaje("nadie"), "");
    mensajes.LimpiarListaServidor();
    EXPECT_EQ(mensajes.getMensaje("ana"), "m3 / m2 / ");
}

TEST_P(Comunicaciones, SupportDialogNeedsAMessage)
{
    MessageRecorder recorder;
    dlgSoporte dialogo;
    // The widgets are looked up by object name; renaming one in the dialog makes findChild return
    // null and the test fail.
    auto* enviar = dialogo.findChild<QPushButton*>("cmdEnviar");
    QTest::mouseClick(enviar, Qt::LeftButton);
    EXPECT_EQ(recorder.textos(), QStringList({"Debes escribir un mensaje"}));
    EXPECT_EQ(filas(), 0);
    dialogo.findChild<QPlainTextEdit*>("txtMensajeSoporte")->setPlainText("No imprime la comanda");
    QTest::mouseClick(enviar, Qt::LeftButton);
    EXPECT_EQ(filas("Tabla = 20 AND Campo2 = 'No imprime la comanda'"), 1);
    EXPECT_EQ(recorder.textos().last(), "Tu mensaje ha sido enviado");
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

INSTANCIAR_POR_MOTOR(Comunicaciones);

} // namespace
