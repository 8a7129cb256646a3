/*
 * Checks the saving of a whole supplier invoice: product lines, withholdings, the payable, the
 * supplier's mark and the outbox rows must be stored together or not at all. The fixture builds
 * one standard invoice that the tests alter, and reads back the affected tables as text to compare
 * them before and after a refusal. Messages and receipts are caught by recorders, so nothing is
 * printed and questions get prepared answers. Saving an invoice again replaces it, which is why
 * several tests save the same number repeatedly and still expect one set of rows.
 */
#include "PruebaCompras.h"

#include "foundation/base/NumeroTexto.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "purchases/FacturaCompra.h"
#include "purchases/GrabacionFactura.h"
#include "purchases/ImpresionEgresos.h"

namespace
{

// Stands in for the printer: it notes each receipt as "invoice/supplier/historic", with the flag
// written as 0 or 1, and ignores transfers.
class RecibosGrabados : public ImpresionEgresos
{
public:
    void traslados(const QString&, const QString&, double) override {}
    void ReciboCompra(const QString& idFactura, int idTercero, bool historico) override
    {
        recibos << QString("%1/%2/%3").arg(idFactura).arg(idTercero).arg(historico);
    }
    QStringList recibos;
};

// Two suppliers, ACME and another, on the whole schema.
class GrabarFactura : public PruebaCompras
{
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        for (const char* nombre : {"ACME LTDA", "OTRO SA"}) {
            DatosTercero t;
            t.nombre = nombre;
            // The first letter keeps the two document numbers apart: 900-A and 900-O.
            t.IdDocumento = QString("900-%1").arg(nombre[0]);
            ids << DAO_Terceros().Registrar(t);
        }
        ImpresionEgresos::vincular(&impresion);
    }
    void TearDown() override
    {
        // The recorder is a member of this fixture and dies with it, so the global link has to be
        // cut first or it would point at a destroyed object.
        ImpresionEgresos::vincular(nullptr);
        PruebaCompras::TearDown();
    }
    // The totals are 2380 + 1000, less 100 of ICA withholding, so the net is 3280. Amounts are
    // text as typed on the screen, with or without the currency sign and decimals.
    FacturaCompra factura(int id, const QString& numero = "F-1", const QString& especie = "Crédito")
    {
        FacturaCompra f;
        f.numero = numero;
        f.proveedor = DAO_Terceros().getTercero(id);
        f.especie = especie;
        f.lineas = {{"TOMATE", "1001", "$ 2.000,00", "$ 2.380,00", "2", "IVA 19", "KILO", "620501001"},
                    {"PAPA", "1002", "1.000", "1.000", "10", "Ninguno", "LIBRA", "620501001"},
                    {}}; // the empty entry row
        f.reteIca = "100";
        return f;
    }
    // Everything the save may touch, to compare before and after a refusal.
    QStringList estado()
    {
        QStringList r;
        // Each query has a fixed order, so two snapshots differ only when the data does.
        for (const char* sql :
             {"SELECT NombreProducto, Valor, Tercero, IdFactura, CodigoC FROM COMANCYG ORDER BY "
              "IdComanda",
              "SELECT IdEmpleado, Valor, Estado, IdFactura FROM CXPG ORDER BY IdComanda",
              "SELECT Tabla, Funcion FROM COMUNICACIONES ORDER BY id",
              "SELECT idTercero, proveedor FROM TERCEROS ORDER BY idTercero"})
            for (Recordset rs = conn().Query(sql); !rs.Eof(); rs.MoveNext()) {
                QStringList fila;
                for (int c = 0; c < rs.FieldCount(); ++c)
                    fila << rs.Fields(c).toString();
                r << fila.join('|');
            }
        return r;
    }
    int filasDe(int id, const char* numero = "F-1")
    {
        return filas("COMANCYG", QString("Tercero = '%1' AND IdFactura = '%2'").arg(id).arg(numero));
    }

    MessageRecorder mensajes;
    RecibosGrabados impresion;
    QList<int> ids;
    GrabacionFactura grabacion;
};

TEST_P(GrabarFactura, StoresLinesWithholdingAndPayableInOneGoAndReplacesThemWhenSavedAgain)
{
    const int acme = ids[0], otro = ids[1];
    // The other supplier's invoice has the same number and is saved first, so a replacement that
    // looked at the number alone would remove it.
    ASSERT_EQ(grabacion.GrabarFactura(factura(otro)), GrabacionFactura::Resultado::Grabado);
    // Leaves only the two saves of the loop to be counted in the outbox.
    conn().comando("DELETE FROM COMUNICACIONES");

    // The second pass saves the same invoice again; the same expectations must hold, with no rows
    // doubled.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_EQ(grabacion.GrabarFactura(factura(acme)), GrabacionFactura::Resultado::Grabado);
        EXPECT_DOUBLE_EQ(grabacion.neto(), 3280);
        Recordset r = conn().Query("SELECT NombreProducto, Valor, CodigoC, Detalle, Especie FROM COMANCYG "
                                   "WHERE Tercero = ? AND IdFactura = 'F-1' ORDER BY IdComanda",
                                   {QString::number(acme)});
        QStringList guardadas;
        for (; !r.Eof(); r.MoveNext())
            guardadas << r.texto("NombreProducto") + " " + NumeroTexto::escribirSimple(r.numero("Valor")) +
                             " " + r.texto("CodigoC") + " " + r.texto("Detalle") + " " + r.texto("Especie");
        // The rows carry the supplier's name as their detail, and the withholding is stored
        // negative under its own account.
        EXPECT_EQ(guardadas, QStringList({"TOMATE 2380 620501001 ACME LTDA Crédito",
                                          "PAPA 1000 620501001 ACME LTDA Crédito",
                                          "RETENCION ICA -100 236801001 ACME LTDA Crédito"}));
        Recordset cxp =
            conn().Query("SELECT Valor, Estado FROM CXPG WHERE IdEmpleado = ? AND IdFactura = 'F-1'", {acme});
        ASSERT_EQ(cxp.RecordCount(), 1);
        // The payable is the net amount with its sign reversed, because it is owed.
        EXPECT_DOUBLE_EQ(cxp.numero("Valor"), -3280);
        EXPECT_EQ(cxp.texto("Estado"), "Pendiente");
        EXPECT_EQ(valor("SELECT proveedor FROM TERCEROS WHERE idTercero = ?", {acme}).toInt(), 1);
        EXPECT_EQ(filasDe(otro), 3); // another supplier's "F-1" is untouched
    }
    // One outbox row per row written, per party update, and per row removed by the second save.
    EXPECT_EQ(filas("COMUNICACIONES", "Tabla = 9 AND Funcion = 'A'"), 6);
    EXPECT_EQ(filas("COMUNICACIONES", "Tabla = 9 AND Funcion = 'E'"), 3);
    EXPECT_EQ(filas("COMUNICACIONES", "Tabla = 11 AND Funcion = 'A'"), 2);
    EXPECT_EQ(filas("COMUNICACIONES", "Tabla = 11 AND Funcion = 'E'"), 1);
    // Each save is confirmed; without purchase notifications no receipt is offered.
    EXPECT_EQ(mensajes.textos(), QStringList(3, "Registro de compra correcto"));
    EXPECT_TRUE(impresion.recibos.isEmpty());
}

TEST_P(GrabarFactura, WithholdingsTakeTheirAccountFromTheRateAndCashPostsNoPayable)
{
    const int acme = ids[0];
    // The withholding rate picks the account. A rate of 0 falls to the same account as 0.025, so
    // the amount typed is still posted.
    const struct {
        double tasa;
        const char* cuenta;
    } casos[] = {{0.035, "236540001"}, {0.015, "236540002"}, {0.025, "236540003"}, {0, "236540003"}};
    for (const auto& c : casos) {
        FacturaCompra f = factura(acme, "F-2", "Efectivo");
        f.tasaRteFte = c.tasa;
        f.reteFuente = "35";
        f.reteIca = "abc"; // not a number: no row
        ASSERT_EQ(grabacion.GrabarFactura(f), GrabacionFactura::Resultado::Grabado);
        // The query does not name the invoice; it works because each save replaces the previous
        // one and leaves a single withholding row.
        EXPECT_EQ(valor("SELECT CodigoC FROM COMANCYG WHERE NombreProducto = 'RETENCION FUENTE'").toString(),
                  c.cuenta);
        // Two products and the Fuente withholding.
        EXPECT_EQ(filasDe(acme, "F-2"), 3);
        // 2380 + 1000 - 35; the unreadable ICA text counts as nothing.
        EXPECT_DOUBLE_EQ(grabacion.neto(), 3345);
    }
    EXPECT_EQ(filas("CXPG"), 0);
}

TEST_P(GrabarFactura, RefusalsAndFailuresLeaveTheDatabaseAsItWas)
{
    const int acme = ids[0];
    // A stored invoice must exist first, so that a refused or failed save has something to lose.
    ASSERT_EQ(grabacion.GrabarFactura(factura(acme)), GrabacionFactura::Resultado::Grabado);
    const QStringList antes = estado();

    FacturaCompra mala = factura(acme);
    // Two different faults in two lines: the message has to name both products, not just the
    // first.
    mala.lineas[0].cantidad = "0";
    mala.lineas[1].total = "";
    EXPECT_EQ(grabacion.GrabarFactura(mala), GrabacionFactura::Resultado::LineasInvalidas);
    EXPECT_TRUE(mensajes.textos().last().contains("TOMATE, PAPA"));
    EXPECT_EQ(estado(), antes);
    // A negative cost, or one no supplier could bill, is refused like a word.
    for (const char* base : {"-500", "1000000000000000", "nan"}) {
        FacturaCompra f = factura(acme);
        f.lineas[0].base = base;
        EXPECT_EQ(grabacion.GrabarFactura(f), GrabacionFactura::Resultado::LineasInvalidas) << base;
        EXPECT_EQ(estado(), antes);
    }

    // An error after the stored invoice was removed, at the withholding row.
    fallarInsercion("COMANCYG", "NEW.NombreProducto = 'RETENCION ICA'");
    EXPECT_EQ(grabacion.GrabarFactura(factura(acme)), GrabacionFactura::Resultado::Fallido);
    EXPECT_TRUE(mensajes.textos().last().contains("disco lleno"));
    EXPECT_EQ(mensajes.mensajes.last().icono, IconoMensaje::Critico);
    EXPECT_EQ(estado(), antes);
    // The forced failure has to go before the next steps, or they would fail for the wrong reason.
    quitarFalla("COMANCYG");

    // This supplier's invoice, once settled, cannot be saved again.
    DAO_CxPg().cerrarCuentaProveedor("F-1", "Efectivo", DAO_Terceros().getTercero(acme));
    // Settling the invoice changes the tables, so a new snapshot is needed.
    const QStringList pagada = estado();
    // Refused even as a cash purchase, although RegistrarCyG on its own accepts a cash line for a
    // settled invoice.
    EXPECT_EQ(grabacion.GrabarFactura(factura(acme, "F-1", "Efectivo")),
              GrabacionFactura::Resultado::FacturaCancelada);
    EXPECT_EQ(estado(), pagada);
    EXPECT_EQ(grabacion.GrabarFactura(factura(acme, "")), GrabacionFactura::Resultado::SinNumero);
    EXPECT_EQ(estado(), pagada);
}

// Every save is confirmed, since the screen closes after it; the receipt is offered only when the
// business prints purchase notifications and there is a total to print.
TEST_P(GrabarFactura, EverySaveIsConfirmedAndTheReceiptOfferedWhenNotificationsPrint)
{
    const int acme = ids[0];
    ImprimirNotificacionesCompras = true;
    // Answers for the questions in the order asked: yes to the receipt of F-1, no to that of F-3.
    mensajes.respuestas = {true, false};
    grabacion.GrabarFactura(factura(acme));
    grabacion.GrabarFactura(factura(acme, "F-3"));
    FacturaCompra cero = factura(acme, "F-4");
    // Without a withholding and with a line of 0 the net is 0; the save still succeeds and is
    // confirmed without a question.
    cero.lineas = {{"AGUA", "1", "0", "0", "1", "Ninguno", "", ""}};
    cero.reteIca = "";
    grabacion.GrabarFactura(cero); // a total of 0 has nothing to print
    // Switched off before F-5, whose total is not 0, so that only the setting can suppress the
    // question.
    ImprimirNotificacionesCompras = false;
    grabacion.GrabarFactura(factura(acme, "F-5"));
    const QString pregunta = "Registro de compra correcto\n\rDesea imprimir un recibo de compra";
    EXPECT_EQ(mensajes.textos(), QStringList({pregunta, pregunta, "Registro de compra correcto",
                                              "Registro de compra correcto"}));
    EXPECT_EQ(mensajes.mensajes[0].botones, BotonesMensaje::SiNo);
    EXPECT_EQ(mensajes.mensajes[3].botones, BotonesMensaje::Aceptar);
    EXPECT_EQ(mensajes.mensajes[3].icono, IconoMensaje::Informacion);
    // Only F-1 was answered with yes. The final 0 says the receipt is not asked from the history.
    EXPECT_EQ(impresion.recibos, QStringList{QString("F-1/%1/0").arg(acme)});
}

INSTANCIAR_POR_MOTOR(GrabarFactura);

} // namespace
