/*
 * Exercises the editing model of the table map: loading, zones, grids, handle drags, typed sizes
 * and saving. All but the empty-store case start from the same two-zone map and read the outcome
 * back through mesas(), zonas() and rectMesa(). A deleted or replaced table stays in the list with
 * Activa false, so the indexes of the others do not shift. The cases of MapaMesasGrabar run once
 * per database engine and compare the rows stored after grabar().
 */
#include "PruebaMapa.h"

#include "ordering/MapaMesasModelo.h"
#include "support/FallaInsercion.h"

#include <gtest/gtest.h>

namespace
{

using Manija = MapaMesasModelo::Manija;
using Campo = MapaMesasModelo::Campo;

// A map of two zones: "Salon" with tables 1 (selected) and 2, "Bar" with table B.
MapaMesasModelo mapaDosZonas()
{
    MapaMesasModelo m;
    QList<RegistroMesa> mesas(3);
    const char* ids[] = {"1", "2", "B"};
    const int zonas[] = {0, 0, 1};
    // posicionX comes out as the top of rectMesa() and posicionY as its left, so all three tables
    // lie at (2000, 1000, 1500, 1200).
    for (int i = 0; i < 3; ++i) {
        mesas[i].idmesa = ids[i];
        mesas[i].Zona = static_cast<qint16>(zonas[i]);
        mesas[i].posicionX = 1000; // top
        mesas[i].posicionY = 2000; // left
        mesas[i].ancho = 1500;
        mesas[i].Alto = 1200;
        mesas[i].Activa = true;
    }
    m.cargar({{"0", {}, false, "Salon"}, {"1", {}, false, "Bar"}}, mesas);
    m.seleccionar(0);
    return m;
}

TEST(MapaMesasModelo, EmptyStoreStartsAFreshMapWithAHiddenPattern)
{
    MapaMesasModelo m;
    // An empty store is read as one blank zone and one blank table, not as empty lists. The model
    // names the zone and keeps the blank table at index 0, hidden, so the first table added gets
    // index 1.
    m.cargar({RegistroZona()}, {RegistroMesa()});
    ASSERT_EQ(m.zonas().size(), 1);
    EXPECT_EQ(m.zonas()[0].nombre, "Zona 1");
    EXPECT_EQ(m.zonas()[0].id, "0");
    ASSERT_EQ(m.mesas().size(), 1);
    EXPECT_FALSE(m.visible(0));

    const int n = m.agregarMesa();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(m.visible(n));
    EXPECT_EQ(m.mesas()[n].idmesa, "00");
    EXPECT_EQ(m.rectMesa(n), QRectF(0, 0, 1500, 1500));
    EXPECT_EQ(m.mesaSeleccionada(), 0);
}

TEST(MapaMesasModelo, StoredTableOpensWhereItWasSaved)
{
    MapaMesasModelo m = mapaDosZonas();
    EXPECT_EQ(m.rectMesa(0), QRectF(2000, 1000, 1500, 1200));
    EXPECT_TRUE(m.visible(0));
    EXPECT_TRUE(m.visible(1));
    EXPECT_FALSE(m.visible(2));
    m.mostrarZona(1);
    EXPECT_FALSE(m.visible(0));
    EXPECT_TRUE(m.visible(2));
}

TEST(MapaMesasModelo, NewZoneIsNumberedAfterTheLast)
{
    MapaMesasModelo m = mapaDosZonas();
    EXPECT_EQ(m.agregarZona(), 2);
    EXPECT_EQ(m.zonas()[2].nombre, "Zona 3");
    EXPECT_EQ(m.zonas()[2].id, "2");
    EXPECT_EQ(m.zonaActual(), 2);
    m.renombrarZona("Terraza");
    EXPECT_EQ(m.zonas()[2].nombre, "Terraza");
}

TEST(MapaMesasModelo, DeletingAZoneKeepsLaterTablesInTheirZones)
{
    MapaMesasModelo m = mapaDosZonas();
    m.agregarZona(); // zone 2
    m.agregarMesa(); // table 3 in zone 2
    m.mostrarZona(0);
    // Tables point to their zone by its place in the list. With zone 0 gone the later ones move
    // down: B goes from 1 to 0 and the new table from 2 to 1.
    m.eliminarZona();
    ASSERT_EQ(m.zonas().size(), 2);
    EXPECT_EQ(m.zonas()[0].nombre, "Bar");
    EXPECT_FALSE(m.mesas()[0].Activa);
    EXPECT_FALSE(m.mesas()[1].Activa);
    EXPECT_EQ(m.mesas()[2].Zona, 0); // B stays with Bar
    EXPECT_EQ(m.mesas()[3].Zona, 1); // the new table stays with Zona 3
    EXPECT_EQ(m.zonaActual(), 0);

    m.eliminarZona();
    m.eliminarZona(); // the only zone left is kept
    EXPECT_EQ(m.zonas().size(), 1);
}

TEST(MapaMesasModelo, GridReplacesTheTablesOfTheZoneShown)
{
    MapaMesasModelo m = mapaDosZonas();
    // Two rows by three columns from number 10 gives 10 to 15. They are appended after the three
    // loaded tables, which makes nine, and B survives because it belongs to the other zone.
    ASSERT_TRUE(m.cargarCuadricula("2", "3", "10"));
    EXPECT_FALSE(m.mesas()[0].Activa);
    EXPECT_FALSE(m.mesas()[1].Activa);
    EXPECT_TRUE(m.mesas()[2].Activa);
    ASSERT_EQ(m.mesas().size(), 9);
    for (int k = 0; k < 6; ++k) {
        const RegistroMesa& t = m.mesas()[3 + k];
        EXPECT_EQ(t.idmesa, QString::number(10 + k));
        EXPECT_EQ(t.Zona, 0);
        // For k = 4 the table is 14, in column 1 and row 1, with its left at 3000 and its top at
        // 3750.
        EXPECT_EQ(m.rectMesa(3 + k), QRectF((k % 3) * 3000.0, (k / 3) * 3750.0, 3000, 3750)) << k;
    }
}

TEST(MapaMesasModelo, BadGridBoxesChangeNothing)
{
    // Table numbers end at 32767. 200 by 200 from 1 would reach 40000, and four tables from 32765
    // would reach 32768, one too many.
    const struct {
        const char *filas, *columnas, *inicial;
    } casos[] = {{"0", "0", "0"}, {"2", "x", "1"}, {"", "3", "1"}, {"200", "200", "1"}, {"2", "2", "32765"}};
    for (const auto& c : casos) {
        // A fresh recorder and map for each case, so that exactly one message can be expected and
        // nothing carries over.
        MessageRecorder mensajes;
        MapaMesasModelo m = mapaDosZonas();
        EXPECT_FALSE(m.cargarCuadricula(c.filas, c.columnas, c.inicial)) << c.filas << c.columnas << c.inicial;
        EXPECT_EQ(m.mesas().size(), 3);
        EXPECT_TRUE(m.mesas()[0].Activa);
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].texto, "Hay una insconsistencia en los datos suministrados");
        EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Critico);
    }
    MapaMesasModelo m = mapaDosZonas();
    EXPECT_TRUE(m.cargarCuadricula("2", "2", "32764")); // last table 32767
}

TEST(MapaMesasModelo, HandleDropsMoveOnlyTheirCorner)
{
    // Table at left 2000, top 1000, 1500 x 1200: right 3500, bottom 2200. Handles are 100 twips.
    const struct {
        Manija manija;
        // The centre of the dropped handle. A handle lies outside its corner, so the corner is 50
        // twips inwards: dropping the top left one at (1450, 450) puts the corner at (1500, 500),
        // and the fixed corner (3500, 2200) leaves 2000 x 1700.
        double x, y;
        // Left, top, width and height. A corner dragged past the opposite edge keeps its new place
        // and the size becomes 50, so no case yields a negative size.
        QRectF esperado;
    } casos[] = {
        // bottom right, dropped 300 right and 200 down of where it lay
        {Manija::Derecha, 3550 + 300, 2250 + 200, {2000, 1000, 1800, 1400}},
        // every handle dropped where it lay leaves the table as it was
        {Manija::Derecha, 3550, 2250, {2000, 1000, 1500, 1200}},
        {Manija::Izquierda, 1950, 950, {2000, 1000, 1500, 1200}},
        {Manija::Arriba, 3550, 950, {2000, 1000, 1500, 1200}},
        {Manija::Abajo, 1950, 2250, {2000, 1000, 1500, 1200}},
        // top left moved 500 left and up: the bottom right corner stays
        {Manija::Izquierda, 1450, 450, {1500, 500, 2000, 1700}},
        // top right dropped below the bottom edge: height 50
        {Manija::Arriba, 3550, 3000, {2000, 3050, 1500, 50}},
        // bottom left past the right edge: width 50
        {Manija::Abajo, 4000, 2250, {4050, 1000, 50, 1200}},
    };
    for (const auto& c : casos) {
        MapaMesasModelo m = mapaDosZonas();
        m.soltarManija(c.manija, c.x, c.y);
        EXPECT_EQ(m.rectMesa(0), c.esperado) << static_cast<int>(c.manija) << " " << c.x << "," << c.y;
        // Whichever handle was dropped, the bottom right one must follow the table's corner.
        EXPECT_EQ(m.rectManija(Manija::Derecha).topLeft(), m.rectMesa(0).bottomRight());
    }
}

TEST(MapaMesasModelo, TablesStopAtTheTopLeftCornerAndBoxesTakeNumbersOnly)
{
    MapaMesasModelo m = mapaDosZonas();
    // The arguments are a target position, not a shift: shifting left 2000 by -300 would give
    // 1700. Each coordinate stops at 0 separately.
    m.moverMesa(-300, -20);
    EXPECT_EQ(m.rectMesa(0).topLeft(), QPointF(0, 0));

    EXPECT_TRUE(m.aplicarCampo(Campo::X, "120,4"));
    EXPECT_TRUE(m.aplicarCampo(Campo::Alto, "800"));
    // Refused text leaves the old value, hence the width of 1500 and the top of 0 expected below.
    EXPECT_FALSE(m.aplicarCampo(Campo::Ancho, ""));
    EXPECT_FALSE(m.aplicarCampo(Campo::Y, "abc"));
    EXPECT_EQ(m.rectMesa(0), QRectF(120.4, 0, 1500, 800));
    m.seleccionar(0); // selecting shows whole twips
    EXPECT_DOUBLE_EQ(m.valorCampo(Campo::X), 120);
    // A size reads as every number typed: its point groups thousands, as the box shows it.
    EXPECT_TRUE(m.aplicarCampo(Campo::Ancho, "1.800"));
    // A point with a single digit after it is read as a decimal point, unlike the one in 1.800.
    EXPECT_TRUE(m.aplicarCampo(Campo::Alto, "2.5"));
    EXPECT_DOUBLE_EQ(m.rectMesa(0).width(), 1800);
    EXPECT_DOUBLE_EQ(m.rectMesa(0).height(), 2.5);
}

TEST(MapaMesasModelo, TheGridsFirstTableReadsItsThousandsPoint)
{
    MapaMesasModelo m = mapaDosZonas();
    ASSERT_TRUE(m.cargarCuadricula("1", "2", "1.001"));
    // The replaced tables 1 and 2 are still listed but inactive, so they have to be filtered out.
    QStringList ids;
    for (const RegistroMesa& mesa : m.mesas())
        if (mesa.Activa && mesa.Zona == 0)
            ids << mesa.idmesa;
    EXPECT_EQ(ids, (QStringList{"1001", "1002"}));
}

class MapaMesasGrabar : public PruebaMapa
{
};

TEST_P(MapaMesasGrabar, SavingStoresExactlyTheActiveMapInOrder)
{
    MapaMesasModelo m = mapaDosZonas();
    m.agregarZona();
    const int nueva = m.agregarMesa();
    m.seleccionar(nueva);
    m.renombrarMesa("O'Brien");
    m.mostrarZona(0);
    m.seleccionar(1);
    m.eliminarMesa();
    m.mostrarZona(1);
    m.eliminarZona(); // Bar and its table B go; Zona 3 becomes zone 1
    ASSERT_TRUE(m.grabar());
    // Zone ids are not renumbered: Zona 3 keeps id 2, while its table is stored with zone 1, its
    // place in the list.
    EXPECT_EQ(zonasGuardadas(), QStringList({"0:Salon", "2:Zona 3"}));
    EXPECT_EQ(mesasGuardadas(), QStringList({"1@0", "O'Brien@1"}));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "El mapa se ha guardado correctamente");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Confirmacion de Registro");

    // A second model reads the map, so the rectangle comes from the database and not from memory.
    MapaMesasModelo leido;
    leido.leer();
    EXPECT_EQ(leido.rectMesa(0), QRectF(2000, 1000, 1500, 1200));
}

TEST_P(MapaMesasGrabar, FailureHalfWayKeepsTheOldMapAndIsShown)
{
    zona("0", "Vieja");
    mesa("7", 0, 10, 10, 1000, 1000);
    // Table 2 is the second one of the map, so the save breaks off after it has begun and the
    // stored rows must be restored.
    provocarFallaInsercion(conn(), "MESAS", "NEW.idmesa = '2'");
    MapaMesasModelo m = mapaDosZonas();
    // grabar() turns the database error into false and one critical message; it does not let it
    // through to the caller.
    EXPECT_FALSE(m.grabar());
    EXPECT_EQ(zonasGuardadas(), QStringList({"0:Vieja"}));
    EXPECT_EQ(mesasGuardadas(), QStringList({"7@0"}));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_NE(mensajes.mensajes[0].texto, "El mapa se ha guardado correctamente");
    EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Critico);
}

// The TEST_P cases run only through this instantiation.
INSTANCIAR_POR_MOTOR(MapaMesasGrabar);

} // namespace
