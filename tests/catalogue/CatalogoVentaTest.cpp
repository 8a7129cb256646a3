/*
 * Checks how DAO_Productos turns product and recipe rows into the sales catalogue held in globals.
 * A test writes rows, loads, and then looks at ListaProductosVenta and CantidadListasPrecio rather
 * than at a return value. Regimen affects the load, so it has to be set first. A change mark in
 * the database decides whether a later look loads again.
 */
#include "PruebaCatalogo.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"

namespace
{

class CatalogoVenta : public PruebaCatalogo
{
protected:
    // The list, the level count and the mark are globals that outlive the fixture; left as they
    // are, the next test would start with this one's catalogue.
    void TearDown() override
    {
        MarcaProductosVenta = -1;
        ListaProductosVenta.clear();
        CantidadListasPrecio = 0;
        PruebaCatalogo::TearDown();
    }
    // Keeps the list's order, so a comparison checks the sorting along with the selection.
    QStringList nombres()
    {
        QStringList r;
        for (const RegistroProducto& p : ListaProductosVenta)
            r << p.NombreProducto;
        return r;
    }
    DAO_Productos dao;
};

TEST_P(CatalogoVenta, OnlySellableProductsSortedByName)
{
    dao.CargarListaProductosVenta();
    // With no products the load still leaves one blank record, so a size of 1 does not mean that
    // something can be sold.
    ASSERT_EQ(ListaProductosVenta.size(), 1);
    EXPECT_TRUE(ListaProductosVenta[0].CodigoAB.isEmpty());

    producto("10010001", "SOPA", 5000);
    producto("10010002", "AREPA", 2000);
    producto("10010003", "NO SE VENDE", 2000, "NN");
    producto("10010004", "SIN CATEGORIA", 2000, "");
    producto("10010005", "GRATIS", 0);
    producto("10010006", "NEGATIVO", -5);
    producto("10010007", "SIN IMPUESTO", 2000, "PLATOS", 9);
    dao.CargarListaProductosVenta();
    // SOPA was stored first and comes last, so the order is by name. Category NN, an empty
    // category, and the prices 0 and -5 each keep a row out; tax index 9 does not yet.
    EXPECT_EQ(nombres(), (QStringList{"AREPA", "SIN IMPUESTO", "SOPA"}));
    // Under the common regime a tax index must name a tax row.
    Regimen = "Comun";
    dao.CargarListaProductosVenta();
    EXPECT_EQ(nombres(), (QStringList{"AREPA", "SOPA"}));
}

// The catalogue's change mark is kept by the database itself: whatever writes a product or a recipe
// line, at this station or another, moves it, and the open station loads its catalogue again on its
// next look, and only then.
TEST_P(CatalogoVenta, AnyChangeOfTheCatalogueAtAnyStationIsLoadedOnTheNextLook)
{
    producto("10010001", "SOPA", 5000);
    dao.CargarListaProductosVenta();
    // The load has taken over the current mark, so a look with no write in between finds nothing
    // to do.
    EXPECT_FALSE(dao.ActualizarListaProductosVenta());
    auto otra = bd().otraConexion();
    // The cases build on one another: each expected list is the whole catalogue after that
    // statement and the ones before it, so their order matters.
    const struct {
        const char* que;
        QString sql;
        QStringList catalogo;
    } casos[] = {
        {"precio", "UPDATE PRODUCTOS SET PrecioUnidad = 6000 WHERE CodigoAB = '10010001'", {"SOPA 6000"}},
        {"producto nuevo",
         "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, PrecioUnidad, Categoria, ImpX) VALUES "
         "('10010002', 'AREPA', 2000, 'PLATOS', 1)",
         {"AREPA 2000", "SOPA 6000"}},
        {"bloqueo", "UPDATE PRODUCTOS SET Bloquear = 1 WHERE CodigoAB = '10010002'", {"AREPA 2000 B", "SOPA 6000"}},
        {"acompañamiento",
         "INSERT INTO RZS (IdProducto, IdInsumo, producto, insumo, cantidad, medida, tipo) VALUES "
         "('10010001', '500', 'SOPA', 'ARROZ', 1, 'GRAMOS', 'VARIABLE 1')",
         {"AREPA 2000 B", "SOPA 6000"}},
        {"receta quitada", "DELETE FROM RZS", {"AREPA 2000 B", "SOPA 6000"}},
        {"producto quitado", "DELETE FROM PRODUCTOS WHERE CodigoAB = '10010002'", {"SOPA 6000"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const qint64 antes = dao.getMarcaCatalogo();
        otra->comando(c.sql);
        EXPECT_GT(dao.getMarcaCatalogo(), antes);
        // The two recipe cases leave the listed text as it was, yet the look still reports a
        // reload: the mark decides, not a comparison of contents.
        EXPECT_TRUE(dao.ActualizarListaProductosVenta());
        QStringList catalogo;
        for (const RegistroProducto& p : ListaProductosVenta)
            catalogo << QString("%1 %2%3").arg(p.NombreProducto).arg(p.PrecioUnidad).arg(p.Bloquear ? " B" : "");
        EXPECT_EQ(catalogo, c.catalogo);
        EXPECT_FALSE(dao.ActualizarListaProductosVenta());
    }
    // What sells changes nothing of the catalogue.
    const qint64 marca = dao.getMarcaCatalogo();
    otra->comando("INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Estado, Concepto) "
                  "VALUES ('10010001', '3', 'SOPA', -1, 6000, 'Pendiente', 'Ventas')");
    EXPECT_EQ(dao.getMarcaCatalogo(), marca);
}

TEST_P(CatalogoVenta, LevelPricesAndTheirTaxes)
{
    struct Caso {
        const char* regimen;
        QVariant impx;
        double impuestoNivel;
        double impuestoUnidad;
        QString nombreImpuesto;
    };
    // Prices include their tax: 119 at 19 % holds 119 - 119 / 1.19 = 19, and the level at 238
    // holds 38. Under Simplificado the same index gives neither an amount nor a name.
    const QList<Caso> casos{
        {"Comun", 1, 19, 19, "IVA 19"},
        {"Comun", 4, 0, 0, "Ninguno"},
        {"Simplificado", 1, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        conn().comando("DELETE FROM PRODUCTOS");
        // The second level is a null double, which must read as price 0 with tax 0.
        producto("10010001", "SOPA", 119, "PLATOS", c.impx,
                 {119, QVariant(QMetaType(QMetaType::Double)), 238});
        conn().comando("UPDATE PRODUCTOS SET Bloquear = 1");
        Regimen = c.regimen;
        dao.CargarListaProductosVenta();
        SCOPED_TRACE(c.regimen);
        ASSERT_EQ(ListaProductosVenta.size(), 1);
        const RegistroProducto& p = ListaProductosVenta[0];
        EXPECT_EQ(p.PrecioVenta, 119);
        EXPECT_EQ(p.Precios[0], 119);
        EXPECT_EQ(p.Precios[1], 0);
        EXPECT_NEAR(p.ImpuestosPrecios[0], c.impuestoNivel, 1e-9);
        EXPECT_EQ(p.ImpuestosPrecios[1], 0);
        EXPECT_NEAR(p.ImpuestosPrecios[2], 2 * c.impuestoNivel, 1e-9);
        EXPECT_NEAR(p.ValorImpuesto, c.impuestoUnidad, 1e-9);
        EXPECT_NEAR(p.ImpVr, c.impuestoUnidad, 1e-9);
        EXPECT_EQ(p.NombreImpuesto, c.nombreImpuesto);
        EXPECT_EQ(p.IndiceImpuesto, c.impx.toInt());
        EXPECT_TRUE(p.Bloquear);
        EXPECT_FALSE(p.TieneImagen);
    }
}

TEST_P(CatalogoVenta, SideDishGroupsAndPriceLevelsInUse)
{
    producto("10010001", "SOPA", 5000, "PLATOS", 1, {0, 0, 5});
    producto("10010002", "BANDEJA", 9000, "PLATOS", 1, {9000});
    linea("10010002", "20", 1, "VARIABLE 2");
    linea("10010002", "21", 1, "VARIABLE 1");
    linea("10010002", "22", 1, "VARIABLE 1");
    linea("10010002", "23", 1, "FIJO");
    dao.CargarListaProductosVenta();
    ASSERT_EQ(nombres(), (QStringList{"BANDEJA", "SOPA"}));
    // VARIABLE 2 was stored first and VARIABLE 1 twice; the groups come out sorted and without
    // repeats, and FIJO is no group.
    EXPECT_EQ(ListaProductosVenta[0].GruposAcompanamiento, (QStringList{"VARIABLE 1", "VARIABLE 2"}));
    // An item without side dishes gets one blank entry, not an empty list, here and in
    // InsumosAcompanamiento.
    EXPECT_EQ(ListaProductosVenta[1].GruposAcompanamiento, QStringList{QString()});
    // Level 1 is priced by BANDEJA, level 3 by SOPA and level 2 by neither: the result is 2, not
    // the highest level, 3.
    EXPECT_EQ(CantidadListasPrecio, 2);
    // Each item carries its distinct side dishes as a touch on the product matrix needs them; the
    // same side dish offered in two groups is offered once, and a fixed ingredient is none.
    linea("10010002", "22", 1, "VARIABLE 2");
    dao.CargarListaProductosVenta();
    QStringList lados;
    for (const LineaReceta& l : ListaProductosVenta[0].InsumosAcompanamiento)
        lados << l.insumo + "=" + QString::number(l.IdInsumo);
    EXPECT_EQ(lados, (QStringList{"I20=20", "I21=21", "I22=22"}));
    ASSERT_EQ(ListaProductosVenta[1].InsumosAcompanamiento.size(), 1);
    EXPECT_TRUE(ListaProductosVenta[1].InsumosAcompanamiento[0].insumo.isEmpty());

    // The selling query alone counts no level and leaves the items without groups.
    const QList<RegistroProducto> solo = dao.getProductosVenta();
    // The query resets this global from 2 to 0, so calling getProductosVenta by itself loses the
    // count that a full load left there.
    EXPECT_EQ(CantidadListasPrecio, 0);
    EXPECT_TRUE(solo[0].GruposAcompanamiento.isEmpty());
}

INSTANCIAR_POR_MOTOR(CatalogoVenta);

} // namespace
