#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/Utilidades.h"

namespace
{

class ProductoLectura : public PruebaCatalogo
{
protected:
    DAO_Productos dao;
};

TEST_P(ProductoLectura, SellingPriceAndTaxByRegimeAndMode)
{
    struct Caso {
        const char* regimen;
        int modo;
        QVariant impx;
        double precio;
        double precio1;
        double precioVenta;
        double impVr;
        QString nombreImpuesto;
        int impxLeido;
    };
    const double redondeado = Utilidades::Redondear(1234, true);
    const QList<Caso> casos{
        {"Comun", 0, 1, 119, 0, 119, 19, "IVA 19", 1},
        {"Comun", 0, 4, 119, 0, 119, 0, "Ninguno", 4},
        {"Comun", 4, 1, 100, 0, 119, 19, "IVA 19", 1},
        // A tax index that names no tax row: no price and no tax, the rest of the record filled.
        {"Comun", 0, 9, 119, 0, 0, 0, "", 9},
        {"Simplificado", 0, 1, 119, 0, 119, 0, "", 1},
        {"Simplificado", 4, 1, 1234, 0, redondeado, 0, "", 1},
        {"Simplificado", 4, 1, 1000, 4, Utilidades::Redondear(250, true), 0, "", 1},
        // An empty tax index reads as 1 but names no tax row.
        {"Comun", 0, QVariant(QMetaType(QMetaType::Int)), 119, 0, 0, 0, "", 1},
    };
    for (const Caso& c : casos) {
        conn().comando("DELETE FROM PRODUCTOS");
        producto("10010001", "SOPA", c.precio, "PLATOS", c.impx, {c.precio1});
        Regimen = c.regimen;
        ModoFuncionamiento = c.modo;
        const RegistroProducto p = dao.getProducto("10010001");
        SCOPED_TRACE(
            QString("%1 modo %2 impx %3").arg(c.regimen).arg(c.modo).arg(c.impx.toString()).toStdString());
        EXPECT_EQ(p.NombreProducto, "SOPA");
        EXPECT_EQ(p.Categoria, "PLATOS");
        EXPECT_EQ(p.CodigoAB, "10010001");
        EXPECT_DOUBLE_EQ(p.PrecioUnidad, c.precio);
        EXPECT_NEAR(p.PrecioVenta, c.precioVenta, 1e-9);
        EXPECT_NEAR(p.ImpVr, c.impVr, 1e-9);
        EXPECT_EQ(p.NombreImpuesto, c.nombreImpuesto);
        EXPECT_EQ(p.ImpX, c.impxLeido);
        EXPECT_EQ(p.CodigoClasificacion, 1001);
        EXPECT_EQ(p.NombreClasificacion, "PLATOS");
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(ProductoLectura, MissingProductAndMissingClassification)
{
    const RegistroProducto nada = dao.getProducto("999");
    EXPECT_EQ(nada.CodigoAB, "0");
    EXPECT_EQ(nada.NombreImpuesto, "0");
    EXPECT_TRUE(nada.NombreProducto.isEmpty());
    EXPECT_EQ(nada.PrecioUnidad, 0);
    EXPECT_EQ(nada.PrecioVenta, 0);

    // A code whose prefix has no classification is read all the same, after one warning.
    producto("20020001", "CAFE", 3000);
    const RegistroProducto cafe = dao.getProducto(20020001);
    EXPECT_EQ(cafe.NombreProducto, "CAFE");
    EXPECT_EQ(cafe.CodigoClasificacion, 0);
    EXPECT_EQ(mensajes.textos(), QStringList{"Error en la codificacion del producto"});
    // Without side-dish lines the record carries one blank line.
    ASSERT_EQ(cafe.InsumosAcompanamiento.size(), 1);
    EXPECT_TRUE(cafe.InsumosAcompanamiento[0].insumo.isEmpty());
}

TEST_P(ProductoLectura, AgreementPriceOfTheParty)
{
    producto("10010001", "SOPA", 5000);
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (7, '800', 'EMPRESA')");
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (8, '900', 'OTRA')");
    conn().comando("INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES ('800', 'EMPRESA', "
                   "'10010001', 4200)");
    EXPECT_EQ(dao.getProducto("10010001", 7).PrecioUnidad, 4200);
    EXPECT_EQ(dao.getProducto("10010001", 7).PrecioVenta, 4200);
    EXPECT_EQ(dao.getProducto("10010001", 8).PrecioUnidad, 5000);
    EXPECT_EQ(dao.getProducto("10010001", 0).PrecioUnidad, 5000);
    EXPECT_EQ(dao.getProducto("10010001", 55).PrecioUnidad, 5000);
}

TEST_P(ProductoLectura, ByNameAndByBarcode)
{
    Regimen = "Comun";
    producto("10010001", "SOPA DE O'BRIEN", 119);
    producto("10010002", "JUGO", 119, "BEBIDAS", 9);
    conn().comando("UPDATE PRODUCTOS SET CodigoBarras = '7701' WHERE CodigoAB = '10010002'");

    // Dots become blanks in the caller's text; a quote is just a character of the name.
    QString nombre = "SOPA.DE.O'BRIEN";
    const RegistroProducto sopa = dao.getProductoNombre(nombre);
    EXPECT_EQ(nombre, "SOPA DE O'BRIEN");
    EXPECT_EQ(sopa.CodigoAB, "10010001");
    EXPECT_NEAR(sopa.ImpVr, 19, 1e-9);
    EXPECT_EQ(sopa.NombreImpuesto, "IVA 19");
    EXPECT_EQ(sopa.PrecioVenta, 0);

    // A tax index without its tax row does not hide the product (no second product is made of it).
    QString jugo = "JUGO";
    EXPECT_EQ(dao.getProductoNombre(jugo).CodigoAB, "10010002");
    EXPECT_EQ(dao.getProductoCodigoBarras("7701").NombreProducto, "JUGO");

    QString nadie = "NADIE";
    const RegistroProducto nada = dao.getProductoNombre(nadie);
    EXPECT_EQ(nada.CodigoAB, "0");
    EXPECT_TRUE(dao.getProductoCodigoBarras("0000").CodigoAB.isEmpty());

    // An empty tax index reads 0 here (1 through getProducto).
    Regimen = "Simplificado";
    conn().comando("UPDATE PRODUCTOS SET ImpX = NULL WHERE CodigoAB = '10010001'");
    EXPECT_EQ(dao.getProductoNombre(nombre).ImpX, 0);
    EXPECT_EQ(dao.getProductoNombre(nombre).ImpVr, 0);
    EXPECT_EQ(dao.getProducto("10010001").ImpX, 1);
}

INSTANCIAR_POR_MOTOR(ProductoLectura);

} // namespace
