/*
 * Drives a goods document the way its form would: choose the kind, choose the party, fill rows,
 * save, print. A save is judged by what it leaves behind, namely lines in MOVINVHOY, queued rows
 * in COMUNICACIONES, a payable in CXPG and the counters in XX0100, and a refused or failed save
 * must leave none of it. Receipts have a second path, in which lines already pending under a
 * number are loaded, ticked and confirmed, and the unticked ones are sent back. Connection,
 * settings and the workbook link are globals, so a test that changes one has to put it back.
 */
#include "PruebaInventario.h"

#include "inventory/panel/documentos/DocumentoMercancia.h"
#include "inventory/panel/documentos/EnlacesRemision.h"
#include "support/EscritorioFalso.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

using Tipo = DocumentoMercancia::Tipo;
using Paso = DocumentoMercancia::Paso;

// Goods documents issued, typed and confirmed through the document model, on the whole schema.
class DocumentosMercancia : public PruebaInventario
{
protected:
    // The base set-up comes first because the helpers called after it need its connection. The
    // counters hold the last number used, so the next remission is 7 and the next receipt 21.
    // Product prices differ on purpose from ingredient costs (LOMO 1500 against 1200), so an
    // expected amount shows which of the two a line took.
    void SetUp() override
    {
        PruebaInventario::SetUp();
        NombreEstablecimiento = "LA FONDA";
        NombreSucursal = "PRINCIPAL";
        ImprimirRemisionEn = "Facturacion";
        contador("Numero de Remision", "6");
        contador("Numero de Recibo Productos y/o Insumos", "20");
        insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "KILO", 1200);
        insumo("10110002", "PAPA", "", 1, 0, "Materia Prima", "KILO", 700);
        precio("10110001", "LOMO", 1500);
        precio("10110002", "PAPA", 800);
    }
    // The link may hold a lambda that captured locals of the finished test by reference, so it is
    // dropped before anything else can call it. The print setting is cleared too, and the base
    // tear-down runs last.
    void TearDown() override
    {
        EnlacesRemision::vincularLibro({});
        ImprimirRemisionEn.clear();
        PruebaInventario::TearDown();
    }
    // Deleting before inserting leaves exactly one row for the key, whether or not the schema
    // already came with one.
    void contador(const QString& clave, const QString& valor)
    {
        conn().comando("DELETE FROM XX0100 WHERE NOMBRE = ?", {clave});
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)", {clave, valor});
    }
    QString contador(const QString& clave)
    {
        return texto("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = ?", {clave});
    }
    // CodigoAB ties the product to the ingredient code, and that is how a line finds its price.
    void precio(const QString& codigo, const QString& nombre, double valor)
    {
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) VALUES (?, ?, "
            "'INSUMOS', ?)",
            {codigo, nombre, valor});
    }
    // Returns the generated idTercero, which is not the document number. Both end up in a journal
    // line: the id in SyA when the party has no branch, the document in IdTercero.
    int tercero(const QString& documento, const QString& nombre, const QString& cliente,
                bool conSucursales = false)
    {
        return conn()
            .Query("INSERT INTO TERCEROS (IdDocumento, nombre, idCliente, SyA, proveedor) VALUES (?, ?, ?, "
                   "?, 1) "
                   "RETURNING idTercero",
                   {documento, nombre, cliente, conSucursales ? 1 : 0})
            .Fields(0)
            .toInt();
    }
    // A remission to `idTercero` of 2 LOMO and 1 PAPA at their product prices, and an empty last row.
    static void dosLineas(DocumentoMercancia& d, int idTercero)
    {
        d.elegirOpcion(Tipo::Remision);
        d.elegirTercero(idTercero);
        d.elegirInsumo(0, {"10110001", "LOMO", "False", "KILO"});
        d.escribirCantidad(0, "2");
        d.agregarFilaVacia();
        // The unit is left blank here, and the saved line is expected to say "Unidad".
        d.elegirInsumo(1, {"10110002", "PAPA", "False", ""});
        d.terminarCantidad(1, ""); // nothing typed: Enter makes it 1
        // This third row stays empty; a save must skip it and not write a line or refuse.
        d.agregarFilaVacia();
    }
    // Gives one text per journal line, in ID order, so that a whole document can be compared at
    // once. QString::number keeps six significant digits: 3000 prints as such, but an amount of
    // 1000000 would print as 1e+06 and need another format.
    QStringList diario()
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query("SELECT Codigo, Concepto, Cantidad, COSTO, Unidad, Control, Confirmado, "
                              "SyA, NumeroRR, IdTercero FROM MOVINVHOY ORDER BY ID");
             !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("Codigo"),
                             rs.texto("Concepto"),
                             QString::number(rs.numero("Cantidad")),
                             QString::number(rs.numero("COSTO")),
                             rs.texto("Unidad"),
                             rs.texto("Control"),
                             rs.texto("Confirmado"),
                             rs.texto("SyA"),
                             rs.texto("NumeroRR"),
                             rs.texto("IdTercero")}
                     .join('|');
        return r;
    }
    // Counts cannot be negative, so a sum of 0 proves that all three tables are empty.
    int todo()
    {
        return filas("SELECT (SELECT COUNT(*) FROM MOVINVHOY) + (SELECT COUNT(*) FROM COMUNICACIONES) + "
                     "(SELECT COUNT(*) FROM CXPG)");
    }
};

TEST_P(DocumentosMercancia, ARemissionWritesItsLinesServerRowPayableAndNumber)
{
    const int p = tercero("900777", "SEDE SUR", "C9");
    DocumentoMercancia d;
    dosLineas(d, p);
    // 2 x 1500 + 1 x 800, with the typed-nothing quantity of PAPA taken as 1.
    EXPECT_DOUBLE_EQ(d.total(), 3800.0);
    d.escribirCosto(1, "800");
    d.escribirCantidad(0, "2"); // the cost follows the unit cost again
    EXPECT_EQ(d.guardar(""), Paso::Terminado);

    const QString sya = QString::number(p);
    // The cost column holds the amount of the line, 2 x 1500 = 3000, and not the unit cost. The
    // number is 7 because the counter stood at 6.
    EXPECT_EQ(diario(), (QStringList{"10110001|Remision|2|3000|KILO|X|1|" + sya + "|7|900777",
                                     "10110002|Remision|1|800|Unidad|X|1|" + sya + "|7|900777"}));
    // One row per line is queued for the party, addressed by its client id, and one more per line
    // under the movements table.
    EXPECT_EQ(outbox(DAO_MovInv::kTablaDocumentos, "A", "C9"), 2);
    EXPECT_EQ(outbox(DAO_MovInv::kTablaMovimientos), 2);
    Recordset doc = conn().Query("SELECT * FROM COMUNICACIONES WHERE Tabla = 200");
    // The document itself is queued once, however many lines it has; the checks below index its
    // fields, hence the ASSERT.
    ASSERT_EQ(doc.RecordCount(), 1);
    EXPECT_EQ(doc.texto("Campo4"), "PRINCIPAL");
    EXPECT_EQ(doc.texto("Campo7") + doc.texto("Campo8") + doc.texto("Campo9"), "18991230");
    EXPECT_EQ(doc.texto("Campo11"), "SEDE SUR");
    EXPECT_EQ(doc.texto("Campo12"), "RM7");
    EXPECT_EQ(doc.texto("Campo13"), "3800");
    // Each ingredient name takes a field of its own, and the one after the last name stays blank.
    EXPECT_EQ(doc.texto("Campo14") + "," + doc.texto("Campo15") + "," + doc.texto("Campo16"), "LOMO,PAPA,");
    Recordset cxp = conn().Query("SELECT Valor, IdFactura, Concepto, IdProducto, Estado FROM CXPG");
    ASSERT_EQ(cxp.RecordCount(), 1);
    // A remission is entered with a negative amount, the document total with its sign changed.
    EXPECT_DOUBLE_EQ(cxp.numero("Valor"), -3800.0);
    EXPECT_EQ(cxp.texto("IdFactura"), "7");
    EXPECT_EQ(cxp.texto("Concepto") + cxp.texto("IdProducto"), "RemisionND");
    EXPECT_EQ(contador("Numero de Remision"), "7");
    // The print question is the last message, asked once the document has been saved.
    EXPECT_EQ(mensajes.textos().last(), "Registro correccto. Desea imprimir la remision");
    EXPECT_EQ(d.numeroDocumento(), "7");
}

TEST_P(DocumentosMercancia, ChecksComeInOrderAndARefusalWritesNothing)
{
    const int p = tercero("900777", "SEDE SUR", "C9");
    // Most cases carry more than one fault, so the single message expected shows which check comes
    // first. In the first one both number and party are missing and the number wins; in the
    // second, party and kind are missing and the party wins. A number made of spaces passes the
    // check for a missing number and is refused by a later one with its own text. paso tells the
    // form what to do next, such as moving the focus or opening the picker.
    const struct {
        const char* caso;
        Tipo tipo;
        bool conTercero;
        const char* numero;
        bool conLinea;
        const char* mensaje;
        Paso paso;
    } casos[] = {
        {"receipt without number first", Tipo::Recibo, false, "", true, "Falta el Numero de la Remision ",
         Paso::EnfocarNumero},
        {"no party, then the picker", Tipo::Ninguno, false, "", true, "Debe seleccionar un tercero",
         Paso::ElegirTercero},
        {"no kind", Tipo::Ninguno, true, "", true, "Debe seleccionar un concepto", Paso::Ninguno},
        {"blank number", Tipo::Recibo, true, "   ", true, "El dato en el numero de remision es inconsistente",
         Paso::EnfocarNumero},
        {"no ingredient", Tipo::Remision, true, "", false, "Debe escribir un insumo para la remision",
         Paso::Ninguno},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The list is shared by all the cases, and each must see just its own message.
        mensajes.mensajes.clear();
        DocumentoMercancia d;
        if (c.tipo != Tipo::Ninguno)
            d.elegirOpcion(c.tipo);
        if (c.conTercero)
            d.elegirTercero(p);
        d.iniciarCreacion();
        if (c.conLinea) {
            d.elegirInsumo(0, {"10110001", "LOMO"});
            d.escribirCantidad(0, "1");
        } else {
            d.elegirInsumo(0, {"10110001", "LOMO"}); // a name without a quantity is no line
        }
        EXPECT_EQ(d.guardar(c.numero), c.paso);
        // Comparing the whole list proves that checking stops at the first fault.
        ASSERT_EQ(mensajes.textos(), QStringList{c.mensaje});
        EXPECT_EQ(todo(), 0);
    }
    // No refusal used up a number, so the sequence has no gap.
    EXPECT_EQ(contador("Numero de Remision"), "6");
}

TEST_P(DocumentosMercancia, TwoDocumentsBeingTypedAtOnceGetTwoNumbers)
{
    const int p = tercero("900777", "SEDE SUR", "C9");
    DocumentoMercancia a;
    DocumentoMercancia b;
    dosLineas(a, p);
    dosLineas(b, p);
    // Asking for the next number only looks at it. Both open documents would be shown 7, and the
    // real number is taken at the save.
    EXPECT_EQ(DocumentoMercancia::numeroSiguiente(Tipo::Remision), 7);
    EXPECT_EQ(a.guardar(""), Paso::Terminado);
    // The second save runs on a connection of its own, as from another station. The global must
    // get its old value back before this one is destroyed at the end of the test, so the check in
    // between is an EXPECT: an ASSERT would return and leave the pointer dangling.
    auto otra = bd().otraConexion();
    clsConnAdmin* mia = ConexionBD;
    ConexionBD = otra.get();
    EXPECT_EQ(b.guardar(""), Paso::Terminado);
    ConexionBD = mia;
    EXPECT_EQ(a.numeroDocumento(), "7");
    EXPECT_EQ(b.numeroDocumento(), "8");
    EXPECT_EQ(filas("SELECT COUNT(DISTINCT NumeroRR) FROM MOVINVHOY"), 2);
}

TEST_P(DocumentosMercancia, ALineTheWriterRefusesRollsTheWholeDocumentBack)
{
    const int p = tercero("900777", "SEDE SUR", "C9");
    // Makes the insert of the second line fail when the first one, LOMO, has already been
    // accepted.
    fallarInsercion("MOVINVHOY", "Nombre", "PAPA");
    DocumentoMercancia d;
    dosLineas(d, p);
    EXPECT_EQ(d.guardar(""), Paso::Ninguno);
    EXPECT_EQ(todo(), 0);
    // The number is taken in the same transaction as the lines, so the rollback gives it back too.
    EXPECT_EQ(contador("Numero de Remision"), "6");
    EXPECT_DOUBLE_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110001'"), 1200.0);
    EXPECT_EQ(d.filas().size(), 3); // the rows stay for another try
}

TEST_P(DocumentosMercancia, AReceiptTypedByHandKeepsTheSendersNumber)
{
    const int p = tercero("900777", "SEDE SUR", "C9");
    DocumentoMercancia d;
    d.elegirOpcion(Tipo::Recibo);
    d.elegirTercero(p);
    // Nothing is pending under this number, so the rows are typed by hand.
    EXPECT_EQ(d.buscarPendientes("A-31"), 0);
    d.elegirInsumo(0, {"10110001", "LOMO"});
    d.escribirCantidad(0, "3");
    // The number belongs to the sender and need not be numeric. It goes into the lines and the
    // payable, while our own counter moves from 20 to 21 and appears only in the queued document.
    EXPECT_EQ(d.guardar("A-31"), Paso::Terminado);
    EXPECT_EQ(diario(),
              QStringList{"10110001|Recibo|3|4500|Unidad|X|1|" + QString::number(p) + "|A-31|900777"});
    EXPECT_EQ(texto("SELECT Campo12 FROM COMUNICACIONES WHERE Tabla = 200"), "RM21");
    EXPECT_EQ(texto("SELECT IdFactura FROM CXPG"), "A-31");
    EXPECT_EQ(contador("Numero de Recibo Productos y/o Insumos"), "21");
}

TEST_P(DocumentosMercancia, APendingReceiptIsConfirmedWithItsReturns)
{
    tercero("900123", "PROVEEDOR SA", "C5", true);
    tercero("900124", "OTRO SA", "C6");
    conn().comando(
        "INSERT INTO SUCYAGEN (Tercero, IdSyA, Nombre) VALUES ('900123', '0500100001', 'SEDE NORTE')");
    // Writes a receipt line that waits for confirmation: Confirmado is 0 and Control still repeats
    // the number of the document.
    const auto pendiente = [&](const QString& codigo, const QString& nombre, double cantidad,
                               const QString& tercero, const QString& sya) {
        conn().comando(
            "INSERT INTO MOVINVHOY (ID, Codigo, Nombre, Concepto, NumeroRR, IdTercero, SyA, Cantidad, "
            "Fecha, Hora, Detalle, Control, Confirmado, Unidad) VALUES (?, ?, ?, 'Recibo', '50', ?, ?, ?, "
            "'2026-03-14', '09:00:00', 'x', '50', 0, 'KILO')",
            {DAO_MovInv().TomarIdMovimiento(), codigo, nombre, tercero, sya, cantidad});
    };
    pendiente("10110001", "LOMO", 3, "900123", "0500100001");
    pendiente("10110002", "PAPA", 4, "900123", "0500100001");
    // Another sender used the same number, so a number alone does not identify a receipt.
    pendiente("10110002", "PAPA", 9, "900124", "");

    DocumentoMercancia d;
    d.elegirOpcion(Tipo::Recibo);
    // Three lines, but two senders: the two lines of the branch count once.
    ASSERT_EQ(d.buscarPendientes("50"), 2);
    const QStringList remitentes = d.remitentes();
    // The position is looked up by name because cargarPendiente takes an index into this list.
    const int norte = static_cast<int>(remitentes.indexOf("SEDE NORTE - PROVEEDOR SA"));
    ASSERT_GE(norte, 0);
    EXPECT_TRUE(remitentes.contains("OTRO SA"));
    d.cargarPendiente(norte, "50");
    EXPECT_EQ(d.modo(), DocumentoMercancia::Modo::Modificacion);
    EXPECT_EQ(d.textoAgencia(), "Agencia\nSEDE NORTE\nMedellín  Antioquia\n0500100001");
    ASSERT_EQ(d.filas().size(), 2);
    EXPECT_FALSE(d.filas()[0].confirmado || d.filas()[1].confirmado);

    d.alternarConfirmado(0); // LOMO arrived; PAPA goes back
    // The answer has to be queued before the save, which asks for it.
    mensajes.respuestas << true;
    EXPECT_EQ(d.guardar("50"), Paso::Terminado);
    EXPECT_EQ(mensajes.textos().last(),
              "Una ves confirmada la remision no puede ser corregida, Esta seguro q desea confirmarla?");
    // Both lines of the sender are closed under receipt 21, PAPA included; its return is an extra
    // line and not a change to this one.
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM MOVINVHOY WHERE IdTercero = '900123' AND Confirmado = 1 AND Control = "
              "'21' AND Concepto = 'Recibo'"),
        2);
    // The other sender's line under number 50 must stay pending.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY WHERE IdTercero = '900124' AND Confirmado = 0"), 1);
    // The return goes out as a remission of all 4 units at cost 0, with the sender's number and
    // the receipt's control.
    EXPECT_EQ(diario().last(), "10110002|Remision|4|0|KILO|21|1|0500100001|50|900123");
    // The address is the client id C5 followed directly by the branch code 0500100001.
    EXPECT_EQ(outbox(DAO_MovInv::kTablaDocumentos, "A", "C50500100001"), 1);
    EXPECT_EQ(contador("Numero de Recibo Productos y/o Insumos"), "21");
    // The zero cost of the returned line must not reach the ingredient.
    EXPECT_DOUBLE_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110002'"), 700.0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 200") +
                  filas("SELECT COUNT(*) FROM CXPG"),
              0);
}

TEST_P(DocumentosMercancia, PrintsOnTheRollOrAsAWorkbookForTheDesktop)
{
    const int p = tercero("900777", "SEDE SUR", "C9");
    DocumentoMercancia d;
    dosLineas(d, p);
    d.guardar("");

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    // A blank argument prints the document under the number it was saved with, 7, as the workbook
    // request further down shows.
    d.imprimir("");
    ASSERT_EQ(fabrica.impresos().size(), 1);
    EXPECT_TRUE(textoImpreso(*fabrica.impresos().first().impresora).join('\n').contains("REMISION"));

    // This setting sends the same call to a workbook instead of a printer.
    ImprimirRemisionEn = "Excel";
    EscritorioFalso escritorio;
    d.imprimir("");
    EXPECT_TRUE(escritorio.impresos.isEmpty()); // no workbook yet: the user is told
    EXPECT_TRUE(mensajes.textos().last().contains("no está disponible"));

    QTemporaryDir carpeta;
    QStringList pedidos;
    // The lambda stands in for the writer of workbooks. It records what it was asked for and
    // returns the path of the .xlsx, which must exist together with the .pdf of the same name.
    EnlacesRemision::vincularLibro([&](const QString& numero, const DatosTercero& t, bool esRecibo) {
        pedidos << numero + "|" + t.nombre + "|" + (esRecibo ? "recibo" : "remision");
        // A workbook with its rendering beside it, as the documents are written.
        for (const char* extension : {".xlsx", ".pdf"}) {
            QFile f(QDir(carpeta.path()).filePath(numero + extension));
            // Opening for writing is enough to create an empty file; the destructor closes it.
            f.open(QIODevice::WriteOnly);
        }
        return QDir(carpeta.path()).filePath(numero + ".xlsx");
    });
    d.imprimir("");
    EXPECT_EQ(pedidos, QStringList{"7|SEDE SUR|remision"});
    ASSERT_EQ(escritorio.impresos.size(), 1);
    // The desktop is handed the .pdf although the link returned the .xlsx.
    EXPECT_TRUE(escritorio.impresos.first().endsWith("7.pdf"));
}

INSTANCIAR_POR_MOTOR(DocumentosMercancia);

} // namespace
