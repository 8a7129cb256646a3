/*
 * Checks that roll documents end up as PDF files on disk when a folder takes the place of a
 * device. One test names a temporary folder as invoice printer and as area printer, then prints a
 * plain document and a kitchen ticket and reads both files back. The other puts a device name in
 * the setting and looks for the file under the program folder. The print object is shared by the
 * process, so the fixture resets it on both sides of a test.
 */
#include "printing/FabricaImpresorasQt.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "settings/PruebaConfiguracion.h"
#include "settings/VariablesGlobales.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Roll documents as PDF files, one per document: into the folder the invoice printer setting names,
// or, on a station without any printer, into impresiones/ of the program folder.
class ImpresionPdf : public PruebaConfiguracion
{
protected:
    void SetUp() override
    {
        PruebaConfiguracion::SetUp();
        ObjetoImpresora::global().reiniciar();
        FechaSistema = "2025-03-07";
        NumeroDeComandas = 1;
        NombreEstablecimiento = "La Terraza";
        fila("Nombre Establecimiento", "La Terraza", QVariant(), QVariant(), 1);
    }
    void TearDown() override
    {
        ObjetoImpresora::global().reiniciar();
        PruebaConfiguracion::TearDown();
    }
    QStringList pdfs(const QString& carpeta) const
    {
        return QDir(carpeta).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }

    ListaImpresorasFalsa lista;
    MessageRecorder mensajes;
    imprimir impresion;
};

TEST_P(ImpresionPdf, AFolderAsInvoicePrinterTakesDocumentsAndTicketsAsPdfFiles)
{
    lista.fijar({"Caja"}); // an installed printer does not take them
    QTemporaryDir carpeta;
    ImprimirFacturaEn = carpeta.path();
    EXPECT_EQ(impresion.BuscarImpresora("Factura"), imprimir::kIndiceCarpeta);
    ASSERT_TRUE(impresion.ImpresoraDisponible());

    ASSERT_TRUE(impresion.AbrirDocumento(true));
    impresion.imprimeLineas("Documento de prueba", 40, 2, 0);
    impresion.InfoBrivanta();
    impresion.TerminarDocumento();

    // The route carries the folder path as its device and kIndiceCarpeta as its index, so the
    // kitchen ticket lands in the same folder as the document above.
    ImpresorasArea = {{carpeta.path(), "Ninguna", "Cocina", imprimir::kIndiceCarpeta, 0}};
    LineaComanda sopa;
    sopa.idComanda = 1;
    sopa.NombreProducto = "Sopa del dia";
    sopa.Cantidad = -1;
    OrigenComandas origen;
    // A single blank line means no side dishes; in the list of order lines a blank one comes first
    // and the real ones follow.
    origen.acompanamientos = [](const QString&) { return QList<LineaComanda>{LineaComanda()}; };
    origen.lineas = [&](const QString&) { return QList<LineaComanda>{LineaComanda(), sopa}; };
    origen.consecutivo = [] { return 7; };
    EXPECT_EQ(impresion.ComandasCocina({{"MESA Nº: ", "12"}, "Ana"}, origen), 7);

    const QStringList archivos = pdfs(carpeta.path());
    ASSERT_EQ(archivos.size(), 2);
    for (const QString& nombre : archivos) {
        QFile archivo(carpeta.filePath(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_TRUE(archivo.readAll().startsWith("%PDF")) << nombre.toStdString();
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(ImpresionPdf, WithoutAFolderSettingTheyGoToTheProgramsImpresionesFolder)
{
    QTemporaryDir casa;
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, which lets the end of the test either unset it or put the old value back.
    const QByteArray anterior = qgetenv("BRIVANTA_HOME");
    const QString carpetaAnterior = QDir::currentPath();
    qputenv("BRIVANTA_HOME", casa.path().toUtf8());
    ImprimirFacturaEn = "Impresora Termica"; // a device name, not a folder

    EXPECT_EQ(FabricaImpresorasQt::carpetaPdf(), QDir(casa.path()).filePath("impresiones"));
    ASSERT_TRUE(impresion.AbrirDocumento(false));
    impresion.TerminarDocumento();
    EXPECT_EQ(pdfs(QDir(casa.path()).filePath("impresiones")).size(), 1);

    if (anterior.isNull())
        qunsetenv("BRIVANTA_HOME");
    else
        qputenv("BRIVANTA_HOME", anterior);
    QDir::setCurrent(carpetaAnterior);
}

INSTANCIAR_POR_MOTOR(ImpresionPdf);

} // namespace
