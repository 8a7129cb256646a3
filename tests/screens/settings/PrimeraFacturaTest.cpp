/*
 * Takes a new station from the settings dialog to a printed invoice, using the real widgets for
 * input and fake printers for output. The typed data reach the invoice only through Aplicar, so
 * the dialog must be applied before Factura is called. The sale and its payment are inserted
 * straight into the tables, tied together by invoice number 1. The printed lines are then split at
 * the title, and each half is searched for the data that belong there.
 */
#include "foundation/base/Reloj.h"
#include "printing/imprimir.h"
#include "screens/settings/DialogConfiguracion.h"
#include "settings/DAO_XX0100.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "support/TecladoTexto.h"
#include "support/TextoImpreso.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace
{

// A new database as the program creates it, its settings loaded as start-up loads them.
class PrimeraFactura : public PruebaEstacion
{
protected:
    PrimeraFactura() : PruebaEstacion(QStringLiteral("2025-03-07")) {}
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        // The same day as the one given to the base class, at an hour later than the 12:30 sale
        // and the 12:40 payment inserted below.
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(13, 0)));
        DAO_XX0100().VariablesEntorno();
        DAO_XX0100().VariablesEntorno2();
    }
    void TearDown() override
    {
        // The dialog may already be gone after Aplicar; the QPointer is then null and deleting
        // null does nothing. It goes before the base class takes down the station.
        delete dialogo.data();
        // The clock is set through a static call and would outlast this fixture, so the fixed time
        // is replaced by a null one.
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the box name in the
    // message tells which field was missing. Selecting everything first makes the typed text
    // replace what the box held.
    void escribir(const char* caja, const QString& texto)
    {
        auto* c = dialogo->findChild<QLineEdit*>(caja);
        ASSERT_NE(c, nullptr) << caja;
        c->selectAll();
        teclearTexto(c, texto);
    }

    MessageRecorder mensajes;
    // Turns null by itself if the dialog is destroyed, which lets the test accept a dialog that
    // was either hidden or deleted on applying.
    QPointer<DialogConfiguracion> dialogo;
};

// The owner fills in the business's data on the panel, chooses the common regime and applies; the
// first invoice of the day then carries the legal header under the title "Factura".
TEST_P(PrimeraFactura, TheFirstInvoiceCarriesTheBusinessHeaderUnderTheTitleFactura)
{
    dialogo = new DialogConfiguracion;
    dialogo->show();
    escribir("TextNombreEstablecimiento", "Asadero La Fogata");
    escribir("TextNumeroIdentificacion", "900123456");
    escribir("TextDireccion", "Calle 10 5 20");
    escribir("TextTelefono1", "6041234567");
    escribir("TextResolucionDianFacturacion", "18764000000001");
    escribir("TextFacturaInicial", "1");
    escribir("TextFacturaFinal", "5000");
    dialogo->findChild<QComboBox*>("ComboRegimen")->setCurrentText("Comun");
    // QTest sends the click directly to the widget it is given, so it must be the inner
    // BotonTactil and not the BtnGeneral around it.
    QTest::mouseClick(dialogo->findChild<BtnGeneral*>("ButtonAplicar")->findChild<BotonTactil*>(),
                      Qt::LeftButton);
    ASSERT_TRUE(dialogo.isNull() || !dialogo->isVisible());
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join('\n').toStdString();

    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                   "('101', 'SOPA', 'COCINA', 10800)");
    // The price includes the tax: a base of 10000 plus 8 per cent, 800, makes 10800. The sale
    // carries quantity -1, and the payment row below carries -10800.
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Concepto, "
                   "CodigoAB, ImpX, BImp, ImpVr, idFactura) VALUES ('7', 'SOPA', -1, 10800, ?, '12:30:00', "
                   "'Cancelado', 'Ventas', '101', 'Impoconsumo 8', 10000, 800, 1)",
                   {FechaSistema});
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, Detalle, "
                   "idFactura) VALUES ('7', 'Valor recibido ventas', -10800, ?, '12:40:00', 'Cancelado', "
                   "'Caja Recibido', 'Efectivo', 1)",
                   {FechaSistema});
    // Both fakes must exist before Factura runs, as the job is read back from the factory
    // afterwards.
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    imprimir().Factura(1, QString(), QString(), QString(), QString(), QString());
    const auto impresos = fabrica.impresos();
    ASSERT_EQ(impresos.size(), 1);
    QStringList texto;
    for (const QString& fila : textoImpreso(*impresos.first().impresora))
        texto << fila.trimmed();

    // indexOf compares whole lines and minds the case, which is why the padding was trimmed off
    // first.
    const qsizetype titulo = texto.indexOf("Factura No 1");
    ASSERT_GE(titulo, 0) << texto.join('\n').toStdString();
    const QStringList encabezado = texto.mid(0, titulo);
    // These must stand above the title, each as a complete line in any case. The telephone was
    // typed without "Tel", so that word is added in printing.
    for (const char* dato : {"Asadero La Fogata", "900123456", "Calle 10 5 20", "Tel 6041234567"})
        EXPECT_TRUE(encabezado.contains(QString::fromLatin1(dato), Qt::CaseInsensitive))
            << dato << "\n" << texto.join('\n').toStdString();
    for (const char* dato : {"Regimen Comun", "Resolucion DIAN 18764000000001", "Desde 1 Hasta 5000"})
        EXPECT_TRUE(texto.mid(titulo).contains(QString::fromLatin1(dato), Qt::CaseInsensitive))
            << dato << "\n" << texto.join('\n').toStdString();
}

} // namespace

INSTANCIAR_POR_MOTOR(PrimeraFactura);
