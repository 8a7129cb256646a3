/*
 * Checks how single settings, split long texts, visibility flags and the tax list are written to
 * and read from the XX0100 table. A row has a key (NOMBRE), a value (DESCRIPCION), a second value
 * (VR) and a number (Vr2), and several rows may share one key. The tests seed rows with fila() or
 * write them through dao, then compare the readers with direct queries. Key lookup ignores case,
 * and which columns identify a row depends on how many arguments setVariable() gets.
 */
#include "foundation/db/DatabaseError.h"
#include "settings/PruebaConfiguracion.h"
#include "support/MessageRecorder.h"

namespace
{

// Adds nothing to its base; it gives these tests a suite name of their own.
class ValoresConfiguracion : public PruebaConfiguracion
{
};

TEST_P(ValoresConfiguracion, KeysAreFoundWithoutRegardToCaseAccentsIncluded)
{
    fila("Nombre Establecimiento", "La Fonda");
    fila("Tamaño de Factura", "carta", "X", 2.5);
    fila("Nit", QVariant());
    fila("Nombre Establecimiento", "Segunda fila"); // the first row written is the one read

    // A null value and a missing key both read as an empty text, so callers cannot tell them apart
    // through these two readers. The numeric reader likewise gives 0 for both.
    const std::pair<QString, QString> casos[] = {{"nombre establecimiento", "La Fonda"},
                                                 {"TAMAÑO DE FACTURA", "carta"},
                                                 {"tamaño de factura", "carta"},
                                                 {"Nit", ""},
                                                 {"No Existe", ""}};
    for (const auto& [clave, esperado] : casos) {
        EXPECT_EQ(dao.getVariable(clave), esperado) << clave.toStdString();
        EXPECT_EQ(dao.ObtenerVariable(clave), esperado) << clave.toStdString();
    }
    EXPECT_EQ(dao.getValor("TAMAÑO de factura"), "X");
    // The optional value narrows the search to one row of the key; it is compared without outer
    // spaces and without regard to case.
    EXPECT_EQ(dao.getValor("Tamaño de Factura", " CARTA "), "X");
    EXPECT_EQ(dao.getValor("Tamaño de Factura", "rollo"), "");
    EXPECT_DOUBLE_EQ(dao.getVr2("tamaño de factura", "carta"), 2.5);
    EXPECT_DOUBLE_EQ(dao.getVr2("Nit"), 0);
    EXPECT_DOUBLE_EQ(dao.getVr2("No Existe"), 0);
}

TEST_P(ValoresConfiguracion, SetVariableUpdatesThenInsertsInItsThreeForms)
{
    // Ordinary setting: a new key gets key and value only; the next call updates that row.
    dao.setVariable("Servicio", "10");
    Recordset rs = conn().Query("SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = 'Servicio'");
    ASSERT_EQ(rs.RecordCount(), 1);
    // The insert leaves the second value and the number null, while the update below turns them
    // into a single space and 0.
    EXPECT_TRUE(rs.Fields("VR").isNull());
    EXPECT_TRUE(rs.Fields("Vr2").isNull());
    dao.setVariable("SERVICIO", "8");
    rs = conn().Query("SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = 'Servicio'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("DESCRIPCION"), "8");
    EXPECT_EQ(rs.texto("VR"), " ");
    EXPECT_EQ(rs.numero("Vr2"), 0.0);

    // With a second value the row is found by key and value: another value gives a second row.
    dao.setVariable("DtoCC NORTE", "BEBIDAS", "Aplica");
    dao.setVariable("DtoCC NORTE", "POSTRES", "Aplica");
    // Repeats the first pair, so it finds that row again and the count stays at 2.
    dao.setVariable("DtoCC NORTE", "BEBIDAS", "Aplica");
    EXPECT_EQ(filas("DtoCC NORTE"), 2);

    // The two-call pattern of the printer and tax rows sets value and second value of one row.
    dao.setVariable("IMPRIME Cocina", "Caja");
    // The value "Caja" already identifies the row left by the first call, so "Barra" goes into its
    // VR and no second row appears.
    dao.setVariable("IMPRIME Cocina", "Caja", "Barra");
    rs = conn().Query("SELECT DESCRIPCION, VR FROM XX0100 WHERE NOMBRE = 'IMPRIME Cocina'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("DESCRIPCION"), "Caja");
    EXPECT_EQ(rs.texto("VR"), "Barra");

    // With a percentage the row of key, value and second value only changes its percentage.
    dao.setVariable("DtoCD NORTE", "6", "18**22", 10);
    // Same key, value and second value as the line before, so 10 becomes 15 in place; weekday "2"
    // on the next line differs in value and becomes a second row.
    dao.setVariable("DtoCD NORTE", "6", "18**22", 15);
    dao.setVariable("DtoCD NORTE", "2", "18**22", 5);
    EXPECT_EQ(filas("DtoCD NORTE"), 2);
    EXPECT_DOUBLE_EQ(dao.getVr2("DtoCD NORTE", "6"), 15);
    EXPECT_EQ(dao.getValor("DtoCD NORTE", "2"), "18**22");
}

TEST_P(ValoresConfiguracion, HostileTextsRoundTripUnchanged)
{
    const QString textos[] = {"O'Brien", "a::b::c", "100% seguro",
                              "::",      ":::x::",  "'); DROP TABLE XX0100; --"};
    for (const QString& t : textos) {
        dao.setVariable("Direccion", t);
        EXPECT_EQ(dao.getVariable("Direccion"), t) << t.toStdString();
        // Here the key carries a quote and "::" as well, and the text serves both as the value
        // searched for and as the second value returned.
        dao.setVariable("Clave D'Anjou::1", t, t);
        EXPECT_EQ(dao.getValor("Clave D'Anjou::1", t), t) << t.toStdString();
    }
    // "::" inside a piece and across the boundary of two pieces.
    const QString largo = QString(48, 'a') + "::" + "::b" + QString(60, 'c') + "fin::" + "10%'";
    dao.setLongVariable("Pie de Factura", largo);
    EXPECT_EQ(dao.getLongVariable("Pie de Factura"), largo);
}

TEST_P(ValoresConfiguracion, LongValuesAreStoredInPiecesOfFifty)
{
    struct Caso {
        int largo;
        QList<int> piezas;
    };
    // The cases share one key, so each save also has to remove the pieces of the one before: 120
    // characters leave three rows, and the empty text that follows must leave none.
    const Caso casos[] = {{50, {50}}, {51, {50, 1}}, {120, {50, 50, 20}}, {0, {}}};
    for (const Caso& c : casos) {
        QString texto;
        for (int i = 0; i < c.largo; ++i)
            texto += QChar('a' + i % 26);
        dao.setLongVariable("Encabezado de Factura", texto);
        Recordset rs = conn().Query("SELECT NOMBRE, DESCRIPCION FROM XX0100 ORDER BY Id");
        ASSERT_EQ(rs.RecordCount(), c.piezas.size()) << c.largo;
        for (int i = 0; i < c.piezas.size(); ++i, rs.MoveNext()) {
            // Pieces are numbered from 1 by a suffix on the key, in the order they are written.
            EXPECT_EQ(rs.texto("NOMBRE"), QString("Encabezado de Factura %1").arg(i + 1));
            EXPECT_EQ(rs.texto("DESCRIPCION").size(), c.piezas[i]);
        }
        EXPECT_EQ(dao.getLongVariable("encabezado de factura"), texto) << c.largo;
    }
}

TEST_P(ValoresConfiguracion, LongValueReadsPiecesInNumericOrderAndOnlyItsOwn)
{
    // Written out of order on purpose. Sorting the keys as text would put piece 10 before piece 2;
    // each piece holds its own number in two digits, so the joined text shows the order used.
    for (int n : {10, 2, 12, 1, 11, 3, 9, 4, 8, 5, 7, 6})
        fila(QString("Pie de Factura %1").arg(n), QString("%1").arg(n, 2, 10, QChar('0')));
    fila("Pie de Facturacion", "otra clave");
    fila("Pie de PreFactura 1", "otra clave");
    EXPECT_EQ(dao.getLongVariable("Pie de Factura"), "010203040506070809101112");

    // "Pie" is the beginning of all the other keys here, yet it must read back only its own piece,
    // stored as "Pie 1".
    dao.setLongVariable("Pie", "corto");
    EXPECT_EQ(dao.getLongVariable("Pie"), "corto");
    // Saving an empty text deletes the pieces of this key, whatever its case, and leaves the
    // neighbouring keys counted below alone.
    dao.setLongVariable("PIE DE FACTURA", "");
    EXPECT_EQ(dao.getLongVariable("Pie de Factura"), "");
    EXPECT_EQ(filas("Pie de Facturacion"), 1);
    EXPECT_EQ(filas("Pie de PreFactura 1"), 1);
    EXPECT_EQ(filas("Pie 1"), 1);
}

TEST_P(ValoresConfiguracion, VisibleFlagAndSecondValueChangeOnlyExistingRows)
{
    EXPECT_FALSE(dao.EsVisible("Hora Feliz Aplica A"));
    // Neither SetVisible() nor GuardarVariableII() creates a row for an unknown key; the first
    // does nothing, the second returns false.
    EXPECT_NO_THROW(dao.SetVisible("Hora Feliz Aplica A", true));
    EXPECT_EQ(filas("Hora Feliz Aplica A"), 0);
    EXPECT_FALSE(dao.GuardarVariableII("No Existe", "x"));
    EXPECT_EQ(filas("No Existe"), 0);

    fila("Medios de Pago Tarjeta", "Tarjeta", "1");
    fila("Medios de Pago Tarjeta", "Credito", "2");
    dao.SetVisible("medios de pago tarjeta", true);
    // The flag is set on both rows that share the key, whereas GuardarVariableII() below changes
    // the second value of the first row only.
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM XX0100 WHERE visible <> 0").Fields(0).toInt(), 2);
    EXPECT_TRUE(dao.EsVisible("Medios de Pago Tarjeta"));

    EXPECT_TRUE(dao.GuardarVariableII("Medios de Pago Tarjeta", "9"));
    EXPECT_EQ(dao.getValor("Medios de Pago Tarjeta", "Tarjeta"), "9");
    EXPECT_EQ(dao.getValor("Medios de Pago Tarjeta", "Credito"), "2");
    EXPECT_EQ(dao.getAllRs().RecordCount(), 2);
}

TEST_P(ValoresConfiguracion, TaxListOrderedByKeyAndFailureWarns)
{
    Recordset vacio = dao.lista_Tipos_Impuesto();
    EXPECT_TRUE(vacio.isOpen());
    EXPECT_EQ(vacio.RecordCount(), 0);

    fila("Impuesto2", "IVA 5", "5");
    fila("Impuesto1", "IVA 19", "19");
    // Counted in the list of three, since the rows are picked by how the key begins and not by a
    // number after it.
    fila("Impuestos Varios", "no es un impuesto");
    Recordset rs = dao.lista_Tipos_Impuesto();
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.texto("Nombre"), "Impuesto1");
    EXPECT_EQ(rs.texto("Vr"), "19");

    MessageRecorder mensajes;
    // With the table gone the two readers fail differently: the tax list warns and returns a
    // recordset that is not open, while getVariable() lets the DatabaseError through. An empty
    // list, as above, is open with 0 records.
    conn().comando("ALTER TABLE XX0100 RENAME TO XX0100_fuera");
    EXPECT_FALSE(dao.lista_Tipos_Impuesto().isOpen());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error XX0100 lista Tipos Impuesto");
    EXPECT_THROW(dao.getVariable("Nit"), DatabaseError);
}

INSTANCIAR_POR_MOTOR(ValoresConfiguracion);

} // namespace
