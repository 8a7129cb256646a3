/*
 * Tests what applying the settings panel does to the rest of the database: the establishment's
 * party, the tax of the products and the outbox. A test loads a panel with cargado(), edits its
 * controls by name, calls aplicar() and then reads the tables. The settings, products, party and
 * queue rows stand or fall together, as the failure test shows, and the global settings variables
 * are refreshed when the store succeeds.
 */
#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "settings/PruebaPanel.h"

namespace
{

class PanelAplicar : public PruebaPanel
{
protected:
    void producto(const QString& codigo, int impuesto)
    {
        // Actualiza starts empty, so an X seen later shows that aplicar() rewrote the product.
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, ImpX, Actualiza) VALUES (?, ?, ?, '')",
                       {codigo, codigo, impuesto});
    }
    // "ImpX/Actualiza" of every product, by code.
    QStringList productos()
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT ImpX, Actualiza FROM PRODUCTOS ORDER BY CodigoAB"); !rs.Eof();
             rs.MoveNext())
            r << rs.texto("ImpX") + "/" + rs.texto("Actualiza");
        return r;
    }
    void identificar(ModeloConfiguracion& m, const QString& numero, const QString& nombre)
    {
        TemaEstablecimiento& e = m.establecimiento();
        e.escribir("TextNumeroIdentificacion", numero);
        e.escribir("TextNombreEstablecimiento", nombre);
        e.escribir("TextNombreRepresentanteLegal", "Ana");
        e.escribir("TextApellido2", "Ruiz");
        e.escribir("TextTipoIdentificacion", "NIT");
        e.escribir("ComboRegimen", "Comun");
    }
    // Tabla and Funcion of every outbox row, in order.
    QStringList outbox()
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT Tabla, Funcion, Destino FROM COMUNICACIONES ORDER BY id"); !rs.Eof();
             rs.MoveNext())
            r << rs.texto("Tabla") + rs.texto("Funcion");
        return r;
    }
};

TEST_P(PanelAplicar, EstablishmentBecomesAPartyAndTheTableIsQueuedAfterIt)
{
    // An unknown number inserts the party.
    ModeloConfiguracion& m = cargado();
    identificar(m, "900123", "Donde Mi Tía's");
    m.aplicar();
    DatosTercero t = DAO_Terceros().getTerceroDocumento("900123");
    ASSERT_GT(t.idTercero, 0);
    EXPECT_TRUE(t.otro);
    // identificar() does not fill in the first surname, so its empty place leaves two spaces; the
    // names are also stored in capitals.
    EXPECT_EQ(t.representante, "ANA  RUIZ");
    EXPECT_EQ(t.idCliente, "C");

    // The party's rows, then one request, then one row per settings row, all for the central server.
    const int filas = cuenta("SELECT COUNT(*) FROM XX0100");
    // The settings rows are counted after aplicar(), because saving adds some; with N rows the
    // queue must end in one 26E and N times 26A.
    QStringList esperado = {"26E"};
    for (int i = 0; i < filas; ++i)
        esperado << "26A";
    const QStringList hecho = outbox();
    const int partes = hecho.indexOf("26E");
    // A missing 26E gives -1 and a leading one gives 0, so this demands that at least one party
    // row was queued first.
    ASSERT_GE(partes, 1);
    EXPECT_EQ(hecho.mid(partes), esperado);
    for (const QString& f : hecho.mid(0, partes))
        EXPECT_EQ(f, "12A");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 26 AND Destino <> '000000000000000'"), 0);
    // The settings variables were reloaded from what was stored.
    EXPECT_EQ(NombreEstablecimiento, "Donde Mi Tía's");
}

TEST_P(PanelAplicar, AnExistingPartyKeepsItsIdAndRolesAndGainsOther)
{
    DatosTercero proveedor;
    proveedor.IdDocumento = "800555";
    proveedor.nombre = "Proveedor Viejo";
    proveedor.proveedor = true;
    const int id = DAO_Terceros().Registrar(proveedor);
    const int antes = cuenta("SELECT COUNT(*) FROM TERCEROS");

    ModeloConfiguracion& m = cargado();
    identificar(m, "800555", "Donde Mi Tía's");
    m.aplicar();
    // The same count and the changed name under the old id show that the party was updated in
    // place.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TERCEROS"), antes);
    DatosTercero t = DAO_Terceros().getTercero(id);
    EXPECT_EQ(t.nombre, "Donde Mi Tía's");
    EXPECT_TRUE(t.proveedor);
    EXPECT_TRUE(t.otro);
    EXPECT_TRUE(t.SyA);
    EXPECT_EQ(t.regimen, "Comun");
}

TEST_P(PanelAplicar, ABlankIdentificationNumberTouchesNoParty)
{
    // The system's own parties are stored without a document: none of them may become the establishment.
    const int antes = cuenta("SELECT COUNT(*) FROM TERCEROS");
    // A lookup by the blank number could match one of those parties, so the name of party 1 is
    // kept to show it was not renamed.
    const QString nombres = DAO_Terceros().getTercero(1).nombre;
    ModeloConfiguracion& m = cargado();
    identificar(m, "  ", "Donde Mi Tía's");
    m.aplicar();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TERCEROS"), antes);
    EXPECT_EQ(DAO_Terceros().getTercero(1).nombre, nombres);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 0);
}

TEST_P(PanelAplicar, HostileTextsAreStoredUnchanged)
{
    // The apostrophe, percent sign and semicolon have a meaning in SQL, so the text must reach the
    // table as a value and not as part of a statement; it is checked in the table and after a
    // fresh load.
    const QString nombre = "Donde Mi Tía's \"La 10\" :: 100% '; DROP TABLE XX0100; --";
    ModeloConfiguracion& m = cargado();
    m.establecimiento().escribir("TextNombreEstablecimiento", nombre);
    m.domicilios().escribir("TextConceptoDomicio", "a::b%");
    m.aplicar();
    EXPECT_EQ(valor("Nombre Establecimiento"), nombre);
    EXPECT_EQ(valor("Concepto Domicilio"), "a::b%");
    EXPECT_EQ(cargado().establecimiento().texto("TextNombreEstablecimiento"), nombre);
}

TEST_P(PanelAplicar, ARegimeChangeRewritesTheTaxOfEveryProductOnlyWhenTheTextChanged)
{
    // The products start with different taxes, 1 and 2, so a rewrite shows as both becoming equal.
    producto("P1", 1);
    producto("P2", 2);
    fila("Regimen", "Comun");

    cargado().aplicar(); // combo untouched
    EXPECT_EQ(productos(), QStringList({"1/", "2/"}));

    struct Caso {
        const char* regimen;
        const char* esperado;
    };
    // Each case starts from the regime stored by the one before. Of these texts only the exact
    // Comun gives tax 1: comun counts as a change and, not matching, gives 0.
    const Caso casos[] = {{"Simplificado", "0/X"}, {"Comun", "1/X"}, {"comun", "0/X"}};
    for (const Caso& c : casos) {
        ModeloConfiguracion& m = cargado();
        m.establecimiento().escribir("ComboRegimen", c.regimen);
        m.aplicar();
        EXPECT_EQ(productos(), QStringList({c.esperado, c.esperado})) << c.regimen;
        EXPECT_EQ(valor("Regimen"), c.regimen);
    }
}

TEST_P(PanelAplicar, AFailureHalfWayLeavesEverythingAsItWasAndKeepsTheEdits)
{
    producto("P1", 1);
    fila("Regimen", "Comun");
    fila("Nombre Establecimiento", "Antes");
    const QHash<QString, QString> tablaAntes = tabla();
    const int partes = cuenta("SELECT COUNT(*) FROM TERCEROS");

    ModeloConfiguracion& m = cargado();
    identificar(m, "900123", "Despues");
    m.establecimiento().escribir("ComboRegimen", "Simplificado");
    // The outbox is missing: the settings and products are written by then, the party's queue row fails.
    conn().comando("ALTER TABLE COMUNICACIONES RENAME TO COMUNICACIONES_APARTE");
    EXPECT_THROW(m.aplicar(), DatabaseError);
    conn().comando("ALTER TABLE COMUNICACIONES_APARTE RENAME TO COMUNICACIONES");

    EXPECT_EQ(tabla(), tablaAntes);
    EXPECT_EQ(productos(), QStringList({"1/"}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TERCEROS"), partes);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    // The variable still has its starting value, neither Antes nor Despues, so a failed Apply does
    // not refresh it.
    EXPECT_EQ(NombreEstablecimiento, "");
    EXPECT_EQ(m.establecimiento().texto("TextNombreEstablecimiento"), "Despues");

    // The same edits apply once the database is whole again.
    m.aplicar();
    EXPECT_EQ(valor("Nombre Establecimiento"), "Despues");
    // The model still sees the regime as changed after the failure; had it taken Simplificado as
    // already stored, the tax would have stayed at 1.
    EXPECT_EQ(productos(), QStringList({"0/X"}));
}

} // namespace

INSTANCIAR_POR_MOTOR(PanelAplicar);
