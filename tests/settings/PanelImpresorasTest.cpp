/*
 * Checks the printer routes per business area and the document counters. Routes are rows named
 * "IMPRIME " plus the area, built from the products' areas and the installed printers; unlike
 * other edits, building or rebuilding them reaches the table without aplicar(). Counters pass
 * through aplicar() and are then read with DAO_MovInv, which hands out the numbers. A bad counter
 * has to stop the whole apply, other panels included.
 */
#include "inventory/DAO_MovInv.h"
#include "settings/PruebaPanel.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"

namespace
{

class PanelImpresoras : public PruebaPanel
{
protected:
    void SetUp() override
    {
        PruebaPanel::SetUp();
        conn().comando("DELETE FROM PRODUCTOS");
        int codigo = 1;
        // BAR appears twice but must give one route, and NN is too short to get one, so four
        // products lead to two areas.
        for (const char* area : {"COCINA", "BAR", "BAR", "NN"})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, ImpX) VALUES (?, ?, ?, 1)",
                           {QString::number(codigo++), QStringLiteral("P"), QString::fromLatin1(area)});
    }
    // Area → primary and backup printer, as stored.
    QMap<QString, std::pair<QString, QString>> rutas()
    {
        // Keyed by area, so comparisons do not depend on row order; two rows for one area would
        // show as the last one read.
        QMap<QString, std::pair<QString, QString>> r;
        for (Recordset rs = conn().Query("SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE LIKE 'IMPRIME %'");
             !rs.Eof(); rs.MoveNext())
            r.insert(rs.texto("NOMBRE").mid(8), {rs.texto("DESCRIPCION"), rs.texto("VR")});
        return r;
    }

    // A fixed printer list keeps the results independent of the machine. The order matters,
    // because the first entry becomes the default printer.
    ListaImpresorasFalsa impresoras{{"Caja", "Barra"}};
    MessageRecorder mensajes;
};

TEST_P(PanelImpresoras, OpeningBuildsTheAreaRowsAndApplyStoresTheChosenPrinters)
{
    ModeloConfiguracion& m = cargado();
    TemaImpresoras& t = m.impresoras();
    // Built at once, one per area of more than two letters, with the first printer.
    using Rutas = QMap<QString, std::pair<QString, QString>>;
    EXPECT_EQ(rutas(), (Rutas{{"BAR", {"Caja", "Caja"}}, {"COCINA", {"Caja", "Caja"}}}));
    ASSERT_EQ(t.areas().size(), 2);
    EXPECT_EQ(TemaImpresoras::opcionesImpresora(), QStringList({"Ninguna", "Carpeta PDF", "Caja", "Barra"}));
    EXPECT_EQ(t.texto("cboMarcaImpresora"), "Bixolon");

    // Rows are numbered from 1 and their order is not assumed. With two rows, 3 - bar is the other
    // one: 1 gives 2 and 2 gives 1.
    const int bar = t.areas().at(0).area == "BAR" ? 1 : 2;
    t.elegirImpresora(bar, 1, "Barra");
    // Column 1 is the primary printer and column 2 the backup. An empty choice is stored as a
    // single space, as the expected COCINA route shows.
    t.elegirImpresora(3 - bar, 2, "");
    t.elegirImpresora(bar, 0, "Ninguna"); // the area column is no printer
    t.elegirImpresora(9, 1, "Barra");     // nor a row that does not exist
    m.aplicar();
    EXPECT_EQ(rutas(), (Rutas{{"BAR", {"Barra", "Caja"}}, {"COCINA", {"Caja", " "}}}));
    EXPECT_EQ(valor("Marca Impresora"), "Bixolon");
    EXPECT_EQ(valor("Imprimir Copia Comanda Respaldo"), "0");
}

TEST_P(PanelImpresoras, RebuildingTheListIsStoredWithoutApply)
{
    fila("IMPRIME VIEJA", "Barra");
    ModeloConfiguracion& m = cargado();
    ASSERT_EQ(m.impresoras().areas().size(), 1); // rows exist: the load rebuilds nothing
    // The list changes after the load, so the rebuild has to read the printers again; "Caja" must
    // be gone from the new routes.
    impresoras.fijar({"Barra"});
    m.impresoras().reiniciarLista();
    ASSERT_EQ(m.impresoras().areas().size(), 2);
    EXPECT_EQ(m.impresoras().areas().at(0).primaria, "Barra");
    using Rutas = QMap<QString, std::pair<QString, QString>>;
    // The area VIEJA has no product, so the rebuild drops it, and the table already shows this
    // with no apply.
    EXPECT_EQ(rutas(), (Rutas{{"BAR", {"Barra", "Barra"}}, {"COCINA", {"Barra", "Barra"}}}));
}

TEST_P(PanelImpresoras, CountersShowTheLastNumberAndOnlyWholeNumbersAreStored)
{
    ModeloConfiguracion& m = cargado();
    EXPECT_EQ(m.impresoras().texto("txtNumeroRemision"), "0");
    EXPECT_EQ(m.impresoras().texto("txtNumeroRecibo"), "0");
    // The box holds the last number used, so 25 makes 26 the next one.
    m.impresoras().escribir("txtNumeroRemision", "25");
    ASSERT_TRUE(m.aplicar());
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 26);
    EXPECT_EQ(cargado().impresoras().texto("txtNumeroRemision"), "25");
    // The digits as typed while the counter still holds their number; the number once it moved on.
    ModeloConfiguracion& otro = cargado();
    otro.impresoras().escribir("txtNumeroRemision", "0150");
    ASSERT_TRUE(otro.aplicar());
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 151);
    EXPECT_EQ(cargado().impresoras().texto("txtNumeroRemision"), "0150");
    // NuevoNumeroRemision only looked at 151; TomarNumeroRemision uses it up. The counter is then
    // no longer 150, so the typed "0150" gives way to "151".
    EXPECT_EQ(DAO_MovInv().TomarNumeroRemision(), 151);
    EXPECT_EQ(cargado().impresoras().texto("txtNumeroRemision"), "151");

    const std::pair<const char*, const char*> rechazos[] = {
        {"txtNumeroRemision", "1,5"}, {"txtNumeroRemision", ""}, {"txtNumeroRecibo", "-3"}, {"txtNumeroRecibo", "7a"}};
    // Both counts are taken before the refusals, so that a partly written apply would show as a
    // difference.
    const int filas = cuenta("SELECT COUNT(*) FROM XX0100");
    const int envios = cuenta("SELECT COUNT(*) FROM COMUNICACIONES");
    for (const auto& [caja, texto] : rechazos) {
        SCOPED_TRACE(texto);
        mensajes.mensajes.clear();
        ModeloConfiguracion& r = cargado();
        r.impresoras().escribir(caja, texto);
        // A valid change in another panel goes along with the bad counter, to prove that it is
        // held back too.
        r.domicilios().escribir("TextDomicilio", "9999");
        EXPECT_FALSE(r.aplicar());
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_TRUE(mensajes.mensajes.at(0).texto.contains(QString(caja) == "txtNumeroRemision" ? "Numero de Remision"
                                                                                                : "Numero de Recibo"));
        EXPECT_NE(valor("Valor Domicilio"), "9999");
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM XX0100"), filas);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES"), envios);
    }
}

} // namespace

INSTANCIAR_POR_MOTOR(PanelImpresoras);
