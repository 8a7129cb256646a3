/*
 * Checks the invoice layout settings: paper size, printed items, long texts and document titles,
 * each as loaded, edited and stored again in XX0100. Some settings are kept as text in
 * DESCRIPCION, while the printed item boxes use the visible column of rows that also hold other
 * data. The document titles depend on more than their own row: they follow the regime, which is
 * edited in another part of the same model, and they are copied to globals that outlive a model.
 * Tests of titles therefore look at the table, the global and a fresh load.
 */
#include "settings/PruebaPanel.h"

namespace
{

class PanelEstructuraFactura : public PruebaPanel
{
protected:
    bool visible(const QString& clave)
    {
        return conn().Query("SELECT visible FROM XX0100 WHERE NOMBRE = ?", {clave}).Fields(0).toInt() != 0;
    }
    // Stores the row with its flag on, which is what ticks the matching box; rows added with the
    // inherited fila load as unticked in these tests.
    void filaVisible(const QString& clave, const QString& valor)
    {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, visible) VALUES (?, ?, 1)", {clave, valor});
    }
};

TEST_P(PanelEstructuraFactura, EmptyTableShowsDefaultsAndApplyStoresThem)
{
    TemaEstructuraFactura& t = cargado().estructuraFactura();
    // Going through the panel's own list of boxes means a box added later is checked here as well,
    // and must start unticked.
    for (const QString& c : t.controlesCasilla())
        EXPECT_EQ(t.casilla(c), c == "OptionImpresionFiscal") << c.toStdString();
    EXPECT_FALSE(t.presentacionCompuesta());
    EXPECT_EQ(t.texto("txtTituloVendedor"), "Mesero");
    for (const QString& c : TemaEstructuraFactura::controlesLargos())
        EXPECT_EQ(t.texto(c), "") << c.toStdString();
    // Without a stored name the loader's default for the regime is shown.
    EXPECT_EQ(t.texto("TextNCuentaCerrada"), "Boleto Fiscal");
    EXPECT_EQ(t.texto("TextNCuentaNoCerrada"), "Pre Boleto Fiscal");

    cargado().aplicar();
    // An empty long text stores nothing: valor() answers "<sin fila>" for the first footer row,
    // unlike the other settings, which are written with their defaults.
    const std::pair<const char*, const char*> guardados[] = {
        {"Tamaño de Factura", "rollo"},
        {"Presentacion Productos Cuenta", "Simple"},
        {"Titulo del Vendedor", "Mesero"},
        {"Agrupar Productos Cuenta", "No Aplica"},
        {"Dato Factura Empleado Cedula", "No Aplica"},
        {"Hora Factura", "0"},
        {"Imprimie Espacio Cliente Cuenta No Cerrada", "0"},
        {"Nombre factura cerrada", "Boleto Fiscal"},
        {"Pie de Factura 1", "<sin fila>"},
    };
    for (const auto& [clave, esperado] : guardados)
        EXPECT_EQ(valor(QString::fromUtf8(clave)), esperado) << clave;
    // Storing the defaults must not turn on the printing of an item, since its box was unticked.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM XX0100 WHERE visible <> 0"), 0);
}

TEST_P(PanelEstructuraFactura, PaperSizeIsOneOfThreeAndOnlyExactTextsChooseLetter)
{
    // Each case holds the stored text, the option ticked and the text written back. "Carta" with a
    // capital matches no paper size, falls back to the roll option and is overwritten with
    // "rollo".
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"carta", "OptionImpresionCarta", "carta"},
        {"media carta", "OptionImpresionMediaCarta", "media carta"},
        {"Carta", "OptionImpresionFiscal", "rollo"},
        {"rollo", "OptionImpresionFiscal", "rollo"},
    };
    for (const auto& [guardado, opcion, reescrito] : casos) {
        SCOPED_TRACE(guardado);
        // Without this the row of the previous case would still be there beside the new one.
        conn().comando("DELETE FROM XX0100");
        fila(QString::fromUtf8("Tamaño de Factura"), guardado);
        ModeloConfiguracion& m = cargado();
        TemaEstructuraFactura& t = m.estructuraFactura();
        for (const char* o : {"OptionImpresionFiscal", "OptionImpresionCarta", "OptionImpresionMediaCarta"})
            EXPECT_EQ(t.casilla(o), QString(o) == opcion) << o;
        m.aplicar();
        EXPECT_EQ(valor(QString::fromUtf8("Tamaño de Factura")), reescrito);
    }
    // Choosing one option clears the one chosen before.
    TemaEstructuraFactura& t = cargado().estructuraFactura();
    t.marcar("OptionImpresionMediaCarta", true);
    EXPECT_FALSE(t.casilla("OptionImpresionFiscal"));
    EXPECT_EQ(t.tamanoPapel(), "media carta");
}

TEST_P(PanelEstructuraFactura, PrintedItemFlagsAndTheInvoiceRangeBox)
{
    fila("Direccion", "Calle 1");
    // The two ends of the range start with different flags, the first on and the last off, to show
    // which one the shared box reads.
    filaVisible("Factura Inicial", "1");
    fila("Factura Final", "500");
    filaVisible("Regimen", "Comun");
    ModeloConfiguracion& m = cargado();
    TemaEstructuraFactura& t = m.estructuraFactura();
    EXPECT_TRUE(t.casilla("CheckRegimen"));
    EXPECT_FALSE(t.casilla("chkDireccion"));
    // The range box follows the final number's flag alone.
    EXPECT_FALSE(t.casilla("chkFacturaInicialFinal"));
    // Ticking a box changes just the flag; the address text belongs to the same row.
    t.marcar("chkDireccion", true);
    m.aplicar();
    EXPECT_TRUE(visible("Direccion"));
    EXPECT_TRUE(visible("Regimen"));
    // Apply writes the single box to both rows, so the unticked box also takes away the flag that
    // the first number had.
    EXPECT_FALSE(visible("Factura Inicial"));
    EXPECT_FALSE(visible("Factura Final"));

    ModeloConfiguracion& otra = cargado();
    otra.estructuraFactura().marcar("chkFacturaInicialFinal", true);
    otra.aplicar();
    EXPECT_TRUE(visible("Factura Inicial"));
    EXPECT_TRUE(visible("Factura Final"));
}

TEST_P(PanelEstructuraFactura, LongTextsLayoutAndNamesSurviveReopening)
{
    ModeloConfiguracion& m = cargado();
    TemaEstructuraFactura& t = m.estructuraFactura();
    // The footer has 59 + 1 + 60 = 120 characters and is spread over three rows. Loading must join
    // them again with the line break in its place.
    const QString pie = QString(59, 'a') + "\n" + QString(60, 'b');
    t.escribir("TextPieFactura", pie);
    // This text uses a carriage return and line feed where the footer has a bare line feed; both
    // kinds must come back as typed.
    t.escribir("TextEncabezadoPreCuenta", "Bienvenidos\r\nNIT 900");
    t.elegirPresentacion(true);
    // A blank seller title is not stored as blank: apply writes the default "Mesero".
    t.escribir("txtTituloVendedor", "");
    t.escribir("TextNCuentaCerrada", "Factura de venta");
    m.aplicar();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Pie de Factura %'"), 3);
    EXPECT_EQ(valor("Presentacion Productos Cuenta"), "Compuesto");
    EXPECT_EQ(valor("Titulo del Vendedor"), "Mesero");

    TemaEstructuraFactura& r = cargado().estructuraFactura();
    EXPECT_EQ(r.texto("TextPieFactura"), pie);
    EXPECT_EQ(r.texto("TextEncabezadoPreCuenta"), "Bienvenidos\r\nNIT 900");
    EXPECT_TRUE(r.presentacionCompuesta());
    EXPECT_EQ(r.texto("TextNCuentaCerrada"), "Factura de venta");
}

// A name another station stored since this one started is shown and kept, never this station's
// older copy.
TEST_P(PanelEstructuraFactura, DocumentNamesComeFromTheTableNotFromThisStation)
{
    // The globals get stale values before the load. If the panel read them instead of the table,
    // the checks below would find "Nombre viejo" or "Otro viejo".
    NombreFacturaCerrada = "Nombre viejo";
    NombreFacturaNoCerrada = "Otro viejo";
    fila("Nombre factura cerrada", "Factura Electronica");
    fila("Regimen", "Comun");
    ModeloConfiguracion& m = cargado();
    EXPECT_EQ(m.estructuraFactura().texto("TextNCuentaCerrada"), "Factura Electronica");
    // This title has no row, so it comes from the stored regime: "Comun" gives "Pre Factura", not
    // the stale global.
    EXPECT_EQ(m.estructuraFactura().texto("TextNCuentaNoCerrada"), "Pre Factura");
    m.aplicar();
    EXPECT_EQ(valor("Nombre factura cerrada"), "Factura Electronica");
    EXPECT_EQ(valor("Nombre factura no cerrada"), "Pre Factura");
}

// The program's own titles follow the regime saved on the same Apply; a title the business typed
// stays. Under the common regime the other regime's title never stays: its documents are invoices.
TEST_P(PanelEstructuraFactura, TheDocumentTitlesFollowTheRegimeSaved)
{
    // Each case starts from a stored regime and title, picks a regime and gives the titles
    // expected after apply. "Boleto Fiscal" under "Comun" is replaced even when the regime does
    // not change. "Factura" kept under "Simplificado" counts as typed by the business and stays.
    const struct {
        const char* regimen;
        const char* guardado; // "" for no row
        const char* nuevoRegimen;
        const char* titulo;
        // The open bill's title never gets a row beforehand, so in each case it is the default of
        // the new regime.
        const char* tituloCuenta;
    } casos[] = {
        {"Simplificado", "", "Comun", "Factura", "Pre Factura"},
        {"Simplificado", "Boleto Fiscal", "Comun", "Factura", "Pre Factura"},
        {"Comun", "Boleto Fiscal", "Comun", "Factura", "Pre Factura"},
        {"Comun", "Factura", "Simplificado", "Boleto Fiscal", "Pre Boleto Fiscal"},
        {"Simplificado", "Factura", "Simplificado", "Factura", "Pre Boleto Fiscal"},
        {"Simplificado", "Factura Electronica", "Comun", "Factura Electronica", "Pre Factura"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.regimen) + " " + c.guardado + " " + c.nuevoRegimen);
        conn().comando("DELETE FROM XX0100");
        fila("Regimen", c.regimen);
        // An empty text here means that the row is absent, which is not the same as a row with an
        // empty title.
        if (*c.guardado)
            fila("Nombre factura cerrada", c.guardado);
        ModeloConfiguracion& m = cargado();
        // The regime is changed in the establishment panel of the same model, so one apply has to
        // save it and choose the titles from the new value.
        m.establecimiento().escribir("ComboRegimen", c.nuevoRegimen);
        // A refused apply returns false and would leave the old rows, so the checks after it would
        // mean nothing.
        ASSERT_TRUE(m.aplicar());
        EXPECT_EQ(valor("Nombre factura cerrada"), c.titulo);
        EXPECT_EQ(valor("Nombre factura no cerrada"), c.tituloCuenta);
        // The running station must take the new title at once, without waiting for another load.
        EXPECT_EQ(NombreFacturaCerrada, c.titulo);
        EXPECT_EQ(cargado().estructuraFactura().texto("TextNCuentaCerrada"), c.titulo);
    }
}

} // namespace

INSTANCIAR_POR_MOTOR(PanelEstructuraFactura);
