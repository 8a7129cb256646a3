/*
 * Prints one settled invoice to a PDF in a temporary folder, turns it back into text with the
 * external pdftotext program and checks the wording and the line width. The paid lines and the
 * target folder must be in place before printing, since the printing call gets little more than
 * the invoice number and the table. Without that program, or on an engine other than SQLite, the
 * case is skipped.
 */
#include "orders/PruebaPedidos.h"

#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

// An invoice of a fixture account printed as the station does without a roll printer: a PDF file in
// the invoice folder, read back as text the way a person opening it would see it.
class FacturaPdf : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        // The printer object is shared by the whole process, so it is reset before and after each
        // case to keep one test's state out of the next.
        ObjetoImpresora::global().reiniciar();
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                       "('101', 'SOPA DE LA CASA', 'COCINA', 0)");
        NombreFacturaCerrada = "Factura";
        NumeroMesaFactura = true;
        NombreEstablecimiento = "La Terraza";
    }
    void TearDown() override
    {
        ObjetoImpresora::global().reiniciar();
        PruebaPedidos::TearDown();
    }

    ListaImpresorasFalsa lista{{"Caja"}};
};

TEST_P(FacturaPdf, ASettledInvoiceReadsAsAFortyColumnRollReceipt)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP() << "pdftotext is not installed";
    linea("7", "SOPA DE LA CASA", 2, 27500, 123, "Cancelado", "101");
    // The payment line balances the sale with -27500. Its details hold the 2500 of change and the
    // 30000 handed over (30000 - 27500 = 2500), which the receipt must show as 2.500 and 30.000.
    conn().comando(
        "INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, Detalle, "
        "Detalle1, Detalle2, idFactura, Especie, ok) VALUES ('7', 'Valor recibido ventas', -27500, ?, '13:00:00', "
        "'Cancelado', 'Caja Recibido', 'Efectivo', '2500', '30000', 123, 'Efectivo', '0')",
        {FechaSistema});
    QTemporaryDir carpeta;
    ImprimirFacturaEn = carpeta.path();

    imprimir().Factura(123, "7", QString(), QString(), QString(), QString());

    const QStringList archivos = QDir(carpeta.path()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(archivos.size(), 1);
    // With BRIVANTA_CAPTURAS naming a folder the PDF is kept there to be looked at.
    const QString capturas = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (!capturas.isEmpty() && QDir().mkpath(capturas)) {
        // QFile::copy does not overwrite, so a PDF kept from an earlier run has to go first.
        QFile::remove(QDir(capturas).filePath("factura_rollo.pdf"));
        QFile::copy(carpeta.filePath(archivos[0]), QDir(capturas).filePath("factura_rollo.pdf"));
    }
    QProcess proceso;
    proceso.start(pdftotext, {"-layout", carpeta.filePath(archivos[0]), "-"});
    ASSERT_TRUE(proceso.waitForFinished(30000));
    QStringList lineas;
    for (const QString& l : QString::fromUtf8(proceso.readAllStandardOutput()).split('\n')) {
        // The -layout option pads lines with spaces to keep the columns, so they are trimmed;
        // otherwise the page margin would count towards the 40 characters.
        if (!l.trimmed().isEmpty())
            lineas << l.trimmed();
    }
    const QString texto = lineas.join('\n');
    for (const char* esperado : {"Factura No 123", "Mesa 7", "SOPA DE LA CASA", "27.500", "TOTAL PAGADO",
                                 "Efectivo Recibido", "30.000", "Cambio Entregado", "2.500"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
    for (const QString& l : lineas)
        EXPECT_LE(l.size(), 40) << l.toStdString();
}

INSTANCIAR_POR_MOTOR(FacturaPdf);

} // namespace
