#include "catalogue/EditorProducto.h"
#include "printing/FabricaImpresorasQt.h"
#include "printing/imprimir.h"
#include "settings/DAO_XX0100.h"
#include "settings/PruebaConfiguracion.h"
#include "settings/VariablesGlobales.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/TextoImpreso.h"

#include <gtest/gtest.h>

namespace
{

QStringList rutasComoTexto(const QList<ImpresoraArea>& rutas)
{
    QStringList r;
    for (const ImpresoraArea& ruta : rutas)
        r << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(ruta.Area, ruta.Impresora, ruta.ImpresoraRespaldo)
                 .arg(ruta.IndiceImpresora)
                 .arg(ruta.IndiceRespaldo);
    return r;
}

class imprimirRutas : public PruebaConfiguracion
{
protected:
    ListaImpresorasFalsa lista{{"Caja", "Cocina", "Barra"}};
    imprimir impresion;
};

TEST_P(imprimirRutas, RoutesComeFromTheSettingsRowsInPrinterNameOrder)
{
    fila("IMPRIME Postres", "Ninguna", "Ninguna"); // no printer at all: the PDF folder
    fila("IMPRIME Parrilla", "Retirada", "Barra"); // printer gone: the backup's position
    fila("IMPRIME Bar", "Ninguna", "Cocina");      // no printer, a backup: still a route
    fila("IMPRIME Cocina", "Cocina", "cocina");    // a backup differing in case is not installed
    fila("IMPRIME Terraza", "Zeta", "Ninguna");    // neither installed: position 0
    fila("IMPRIME Horno", "Carpeta PDF", "Barra"); // the PDF folder chosen with printers installed
    fila("IMPRIME Caja", "Caja", "Carpeta PDF");   // and chosen as the backup
    const QString carpeta = FabricaImpresorasQt::carpetaPdf();
    const QString pdf = QStringLiteral("Postres|%1|Ninguna|%2|0").arg(carpeta).arg(imprimir::kIndicePdf);
    EXPECT_EQ(rutasComoTexto(impresion.CargarImpresorasArea()),
              QStringList({QStringLiteral("Caja|Caja|Carpeta PDF|0|%1").arg(imprimir::kIndicePdf),
                           QStringLiteral("Horno|%1|Barra|%2|2").arg(carpeta).arg(imprimir::kIndicePdf),
                           "Cocina|Cocina|cocina|1|0", pdf, "Bar|Ninguna|Cocina|1|1",
                           "Parrilla|Retirada|Barra|2|2", "Terraza|Zeta|Ninguna|0|0"}));
    // The printer of a role may be the PDF folder too.
    ImprimirComandaEn = "Carpeta PDF";
    EXPECT_EQ(impresion.BuscarImpresora("Comanda"), imprimir::kIndicePdf);
    ImprimirComandaEn.clear();

    conn().comando("DELETE FROM XX0100 WHERE NOMBRE <> ?", {"IMPRIME Postres"});
    EXPECT_EQ(rutasComoTexto(impresion.CargarImpresorasArea()), QStringList{pdf});
}

TEST_P(imprimirRutas, WithoutPrintersEveryAreaGoesToThePdfFolder)
{
    lista.fijar({});
    const QString carpeta = FabricaImpresorasQt::carpetaPdf();
    const QString pdf = QString::number(imprimir::kIndicePdf);
    // No rows: one route per product area, and one for the products without an area.
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES ('101', 'SOPA', 'COCINA'), "
                   "('102', 'JUGO', 'BAR'), ('103', 'PAN', '')");
    EXPECT_EQ(rutasComoTexto(impresion.CargarImpresorasArea()),
              QStringList({"|" + carpeta + "||" + pdf + "|0", "BAR|" + carpeta + "||" + pdf + "|0",
                           "COCINA|" + carpeta + "||" + pdf + "|0"}));
    // Rows naming printers this station lacks: the PDF folder too.
    fila("IMPRIME COCINA", "Cocina", "Barra");
    EXPECT_EQ(rutasComoTexto(impresion.CargarImpresorasArea()),
              QStringList({"COCINA|" + carpeta + "|Ninguna|" + pdf + "|0"}));
}

TEST_P(imprimirRutas, WithoutRowsEveryTicketGoesToTheInvoicePrinter)
{
    ImprimirFacturaEn = "Barra";
    EXPECT_EQ(rutasComoTexto(impresion.CargarImpresorasArea()), QStringList({"|Barra||2|0"}));

    // The settings loader stores the routes the printing subsystem builds.
    DAO_XX0100::instalarCargadorImpresorasArea([] { return imprimir().CargarImpresorasArea(); });
    fila("IMPRIME Bar", "Cocina", "Ninguna");
    DAO_XX0100().VariablesEntorno2();
    EXPECT_EQ(rutasComoTexto(ImpresorasArea), QStringList({"Bar|Cocina|Ninguna|1|0"}));
}

// Without kitchen rows every product area gets its ticket on the invoice printer: an area that a
// product saved after start-up brings in gets its route at once, not at the next start.
TEST_P(imprimirRutas, AProductSavedAfterStartUpBringsItsAreasRoute)
{
    LongitudPrefijoInventario = 4;
    DAO_XX0100::instalarCargadorImpresorasArea([] { return imprimir().CargarImpresorasArea(); });
    DAO_XX0100().VariablesEntorno2();
    ASSERT_EQ(rutasComoTexto(ImpresorasArea), QStringList({"|Caja||0|0"}));

    EditorProducto e;
    e.codigo = "1011";
    e.setVendo(true);
    EditorProducto::Campos c;
    c.nombre = "Bandeja Paisa";
    c.precio = "30000";
    c.categoria = "PLATOS";
    c.area = "COCINA";
    const EditorProducto::Resultado r = e.guardar(c, QString());
    ASSERT_TRUE(r.hecho) << r.mensaje.toStdString();
    EXPECT_EQ(rutasComoTexto(ImpresorasArea), QStringList({"|Caja||0|0", "COCINA|Caja||0|0"}));
}

TEST(imprimirRutasArea, AnAreaFindsItsRouteWhateverTheLetterCase)
{
    const QList<ImpresoraArea> rutas{{"Cocina", "Barra", "Cocina", 1, 2}, {"Barra", "Ninguna", "BAR", 2, 0}};
    EXPECT_EQ(imprimir::BuscarImpresoraArea(rutas, "bar").IndiceImpresora, 2);
    EXPECT_EQ(imprimir::BuscarImpresoraArea(rutas, "COCINA").Impresora, "Cocina");
    const ImpresoraArea ninguna = imprimir::BuscarImpresoraArea(rutas, "Terraza");
    EXPECT_TRUE(ninguna.Impresora.isEmpty());
    EXPECT_EQ(ninguna.IndiceImpresora, 0);
}

class imprimirPrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        ImprimirFacturaEn = "Caja";
    }
    void TearDown() override { RestablecerVariablesGlobales(); }
    // Runs the test print of the kitchen route on its own printer and sends what it printed.
    bool probar()
    {
        impresion.SeleccionarImpresora(ruta.IndiceImpresora);
        const bool respondio = impresion.ProbarImpresora(ruta);
        ObjetoImpresora::global().finDocumento();
        return respondio;
    }
    QStringList impreso(const QString& dispositivo)
    {
        QStringList r;
        for (const auto& d : fabrica.impresos()) {
            if (d.dispositivo == dispositivo)
                r << textoImpreso(*d.impresora);
        }
        return r;
    }

    ListaImpresorasFalsa lista{{"Caja", "Cocina", "Barra"}};
    FabricaImpresorasFalsa fabrica;
    MessageRecorder mensajes;
    imprimir impresion;
    ImpresoraArea ruta{"Cocina", "Barra", "Cocina", 1, 2};
};

TEST_F(imprimirPrueba, AWorkingPrinterTakesTheTestLineSilently)
{
    EXPECT_TRUE(probar());
    ASSERT_EQ(fabrica.impresos().size(), 1);
    EXPECT_EQ(fabrica.impresos().first().dispositivo, "Cocina");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(imprimirPrueba, AFailingPrinterFallsBackToItsBackupWithoutAMessage)
{
    fabrica.fallan = {"Cocina"};
    EXPECT_TRUE(probar());
    EXPECT_EQ(impreso("Barra"), QStringList({"", "Error en Impresora Barra"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(imprimirPrueba, BothFailingMoveToTheInvoicePrinterWithOneWarning)
{
    fabrica.fallan = {"Cocina", "Barra"};
    EXPECT_TRUE(probar());
    EXPECT_EQ(impreso("Caja"), QStringList({"Error en Impresora Caja"}));
    EXPECT_EQ(mensajes.textos(), QStringList({"Error al imprimir, La impresora no esta disponible"}));
    EXPECT_TRUE(mensajes.mensajes.first().titulo.isEmpty());

    fabrica.fallan = {"Cocina", "Barra", "Caja"};
    mensajes.mensajes.clear();
    EXPECT_FALSE(probar());
    EXPECT_EQ(impreso("Caja").size(), 1); // only the earlier document
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

INSTANCIAR_POR_MOTOR(imprimirRutas);

} // namespace
