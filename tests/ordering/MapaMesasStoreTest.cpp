/*
 * Checks the database side of the table map: ReemplazarMapa() writes zones and tables as one
 * replacement, and getZonas(), getMesas() and getMesasOcupadas() read them back. Rows are either
 * saved through the DAO or inserted directly by the fixture's helpers, then compared as "id@zone"
 * and "id:name" texts. Every case runs once per database engine.
 */
#include "PruebaMapa.h"

#include "foundation/db/DatabaseError.h"
#include "support/FallaInsercion.h"

namespace
{

class MapaMesasStore : public PruebaMapa
{
};

TEST_P(MapaMesasStore, ZonesAndTablesReadBackInTheOrderSaved)
{
    const QList<RegistroZona> zonas{{"0", {}, false, "Salon"}, {"1", {}, false, "Terraza"}, {"2", {}, false, "Bar"}};
    QList<RegistroMesa> mesas;
    // The ids are in no sorted order, so reading them back as saved shows that the list order is
    // what counts. The apostrophe must survive the SQL.
    for (const auto& [id, z] : {std::pair{"9", 2}, {"1", 0}, {"O'Hara", 1}, {"2", 0}}) {
        RegistroMesa m;
        m.idmesa = id;
        m.Zona = static_cast<qint16>(z);
        m.posicionX = 200;
        m.posicionY = 3000;
        m.ancho = 1200;
        m.Alto = 850;
        m.Activa = true;
        mesas << m;
    }
    // Placed second, between active tables: an inactive table is left out of the save without
    // disturbing the order of the rest.
    RegistroMesa borrada = mesas[0];
    borrada.idmesa = "borrada";
    borrada.Activa = false;
    mesas.insert(1, borrada);

    DAO_Mesas().ReemplazarMapa(zonas, mesas);

    EXPECT_EQ(zonasGuardadas(), QStringList({"0:Salon", "1:Terraza", "2:Bar"}));
    EXPECT_EQ(mesasGuardadas(), QStringList({"9@2", "1@0", "O'Hara@1", "2@0"}));
    const RegistroMesa m = DAO_Mesas().getMesas().first();
    // posicionX is the distance from the top, posicionY from the left: stored as given.
    EXPECT_DOUBLE_EQ(m.posicionX, 200);
    EXPECT_DOUBLE_EQ(m.posicionY, 3000);
    EXPECT_DOUBLE_EQ(m.ancho, 1200);
    EXPECT_DOUBLE_EQ(m.Alto, 850);
    EXPECT_TRUE(m.Activa);
}

TEST_P(MapaMesasStore, MissingOrZeroSizesReadAsOneThousandTwips)
{
    mesa("A", 0, 0, 0, QVariant(), 0);   // empty width, zero height
    mesa("B", 0, 0, 0, 0.4, 850);        // rounds to 0
    mesa("C", 0, 0, 0, -300, 0.6);       // negative; 0.6 rounds to 1 and stays
    // A size whose rounded value is below 1 is replaced by 1000; others come back unrounded, as
    // 0.6 does.
    const QList<RegistroMesa> m = DAO_Mesas().getMesas();
    ASSERT_EQ(m.size(), 3);
    EXPECT_DOUBLE_EQ(m[0].ancho, 1000);
    EXPECT_DOUBLE_EQ(m[0].Alto, 1000);
    EXPECT_DOUBLE_EQ(m[1].ancho, 1000);
    EXPECT_DOUBLE_EQ(m[1].Alto, 850);
    EXPECT_DOUBLE_EQ(m[2].ancho, 1000);
    EXPECT_DOUBLE_EQ(m[2].Alto, 0.6);
}

TEST_P(MapaMesasStore, EmptyStoreReadsAsOneEmptyElementEach)
{
    const QList<RegistroZona> zonas = DAO_Zonas().getZonas();
    ASSERT_EQ(zonas.size(), 1);
    EXPECT_TRUE(zonas[0].nombre.isEmpty());
    const QList<RegistroMesa> mesas = DAO_Mesas().getMesas();
    ASSERT_EQ(mesas.size(), 1);
    EXPECT_TRUE(mesas[0].idmesa.isEmpty());
    EXPECT_FALSE(mesas[0].Activa);
    // The blank element keeps width 0: the default of 1000 applies to stored rows only.
    EXPECT_DOUBLE_EQ(mesas[0].ancho, 0);
}

TEST_P(MapaMesasStore, OpenDiningTablesSkipCounterAndDeliveryAccounts)
{
    // Pending, but not a dining table, so the answer is again one blank element.
    pendiente("1003");
    const QList<RegistroMesa> solo = DAO_Mesas().getMesasOcupadas();
    ASSERT_EQ(solo.size(), 1);
    EXPECT_TRUE(solo[0].idmesa.isEmpty());

    for (const char* id : {"Barra", "2001", "12", "12"})
        pendiente(id);
    pendiente("3", "Cancelado");
    QStringList ids;
    for (const RegistroMesa& m : DAO_Mesas().getMesasOcupadas()) {
        ids << m.idmesa;
        EXPECT_FALSE(m.Activa);
    }
    // 2001 and 1003 are skipped, the repeated 12 appears once and the cancelled 3 does not count.
    EXPECT_EQ(ids, QStringList({"12", "Barra"}));
}

TEST_P(MapaMesasStore, FailedSaveKeepsTheStoredMap)
{
    zona("0", "Salon");
    mesa("1", 0, 0, 0, 1000, 1000);
    provocarFallaInsercion(conn(), "MESAS", "NEW.idmesa = 'mala'");
    QList<RegistroMesa> mesas(2);
    mesas[0].idmesa = "nueva";
    mesas[1].idmesa = "mala";
    mesas[0].Activa = mesas[1].Activa = true;
    // Unlike the model's grabar(), the DAO lets the error reach its caller, with the earlier map
    // still stored.
    EXPECT_THROW(DAO_Mesas().ReemplazarMapa({{"0", {}, false, "Otra"}}, mesas), DatabaseError);
    EXPECT_EQ(zonasGuardadas(), QStringList({"0:Salon"}));
    EXPECT_EQ(mesasGuardadas(), QStringList({"1@0"}));
}

INSTANCIAR_POR_MOTOR(MapaMesasStore);

} // namespace
