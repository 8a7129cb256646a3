/*
 * Follows one invoice from order to history with a fixed clock and fake printers, comparing the
 * time shown at each stage. Orders, payment and the day close run at different times; the invoice
 * is printed from the day's tables before the close and from the history after it. SetUp changes
 * globals, the clock and the linked history, which outlive the fixture, so TearDown puts them
 * back.
 */
#include "app/FuentesPrograma.h"
#include "catalogue/DAO_Productos.h"
#include "closing/CierreDiario.h"
#include "closing/HistoricoFacturasModelo.h"
#include "foundation/base/Reloj.h"
#include "history/Dao_ConGen.h"
#include "printing/FuentesFactura.h"
#include "printing/imprimir.h"
#include "settings/DAO_XX0100.h"
#include "users/Dao_Pw.h"

#include "support/CuentaDeVenta.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/ProductoDeVenta.h"
#include "support/PruebaEstacion.h"
#include "support/TextoImpreso.h"

#include <QDateTime>

namespace
{

// An invoice has one time, the time it was issued: its printout, the invoice history's list and its
// detail, and the copy reprinted from the history all show it, however long before it its last line
// was ordered. The account is taken, settled and closed through the program.
class HoraFacturaTest : public PruebaEstacion
{
protected:
    HoraFacturaTest() : PruebaEstacion(QStringLiteral("2025-03-07")) {}

    void SetUp() override
    {
        PruebaEstacion::SetUp();
        conn().comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
                       {FechaSistema});
        DAO_XX0100 ajustes;
        ajustes.VariablesEntorno();
        ajustes.VariablesEntorno2();
        // Set after both settings loads, so a value they may put here can't decide the test.
        HoraFactura = true;
        UsuarioActual = Dao_Pw().getUsuarioClave("0011234");
        ASSERT_FALSE(UsuarioActual.nombre().isEmpty());
        bandeja = productoDeVenta("BANDEJA", "30000", "PLATOS", "COCINA", 0);
        DAO_Productos().CargarListaProductosVenta();
        FuentesPrograma::instalar();
    }
    void TearDown() override
    {
        FuentesFactura::vincularHistoria({});
        ListaProductosVenta.clear();
        UsuarioActual = clsUsuario();
        HoraFactura = false;
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }

    static void a(int hora, int minuto, int segundo)
    {
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(hora, minuto, segundo)));
    }

    // The "Fecha ... Hora ..." line of the invoice printed from the day's tables (no date) or from the
    // history (its date).
    QString lineaHora(qint64 numero, const QString& fecha)
    {
        // Forgets earlier prints, so the last one found below belongs to this call.
        fabrica.intentos.clear();
        imprimir().Factura(numero, QString(), fecha, QString(), QString(), QString());
        const auto impresos = fabrica.impresos();
        // last() must not be called on an empty list; the marker makes the comparison fail with a
        // readable text instead.
        if (impresos.isEmpty())
            return QStringLiteral("(sin impresión)");
        const QStringList filas = textoImpreso(*impresos.last().impresora).filter("Hora ");
        // value(0) gives an empty string when no printed line holds "Hora ", so that case fails
        // the comparison too.
        return filas.value(0);
    }

    MessageRecorder mensajes;
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    QString bandeja;
};

TEST_P(HoraFacturaTest, TheListTheDetailAndTheCopyShowTheTimeTheInvoiceWasIssued)
{
    // The three times 11:20:00, 11:26:05 and 11:32:57 all differ, so a time taken from an order
    // can't pass for the time of issue.
    a(11, 20, 0);
    ASSERT_TRUE(CuentaDeVenta::pedir("4", {bandeja}));
    a(11, 26, 5); // the last line
    ASSERT_TRUE(CuentaDeVenta::pedir("4", {bandeja}));
    a(11, 32, 57); // settled
    const qint64 numero = CuentaDeVenta::cobrar("4", "Efectivo");
    ASSERT_GT(numero, 0);
    const QString emitida = "Fecha 07/03/2025 Hora 11:32:57";
    EXPECT_EQ(lineaHora(numero, QString()), emitida);

    // The close has its own time as well, which must not show up in the history.
    a(22, 0, 0);
    const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
    ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();

    HistoricoFacturasModelo historia;
    historia.CargarFacturasDia(QDate(2025, 3, 7), QDate(2025, 3, 7));
    // Looks the column up by its title, so the test doesn't depend on the column order.
    const qsizetype hora = HistoricoFacturasModelo::kTitulosLista.indexOf("Hora");
    ASSERT_GE(hora, 0);
    // -1 stands for not found; the assertion after the loop stops the test before it could be used
    // as an index.
    int fila = -1;
    for (int i = 0; i < historia.lista().size(); ++i)
        if (historia.lista()[i].numero == numero)
            fila = i;
    ASSERT_GE(fila, 0);
    EXPECT_EQ(historia.lista()[fila].celdas.value(hora), "11:32:57");
    ASSERT_TRUE(historia.seleccionarFila(fila));
    EXPECT_EQ(historia.mostrada().cuenta.Hora, "11:32:57");
    // Passing the date makes the print read the history, and its line must equal the one printed
    // before the close.
    EXPECT_EQ(lineaHora(numero, "2025-03-07"), emitida);
}

INSTANCIAR_POR_MOTOR(HoraFacturaTest);

} // namespace
