/*
 * Checks the eight tax types and the tax index of products. Names and rates are loaded into
 * numbered boxes, and the product list turns each product's ImpX into the name in the box of that
 * number. Pressing a product steps it to the next type in memory and marks it; aplicar() then
 * stores the boxes and the marked products. The product list is filled by cargarProductos(), which
 * has to come before a product is looked up or pressed.
 */
#include "settings/PruebaPanel.h"
#include "support/MessageRecorder.h"

namespace
{

class PanelImpuestos : public PruebaPanel
{
protected:
    // The tax number is part of the key, as in "Impuesto3"; the name goes to DESCRIPCION and the
    // rate to VR as text.
    void impuesto(int numero, const QString& nombre, const QString& tasa)
    {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES (?, ?, ?)",
                       {QString("Impuesto%1").arg(numero), nombre, tasa});
    }
    // The index is a QVariant so that a test can also store a product with a null tax.
    void producto(const QString& codigo, const QVariant& impuesto)
    {
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, ImpX, Actualiza) "
                       "VALUES (?, ?, 'BEBIDAS', 5000, ?, '')",
                       {codigo, "Producto " + codigo, impuesto});
    }
    QString indice(const QString& codigo)
    {
        return conn().Query("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = ?", {codigo}).texto("ImpX");
    }
    const TemaImpuestos::Producto& de(TemaImpuestos& t, const QString& codigo)
    {
        for (const auto& p : t.productos())
            if (p.codigo == codigo)
                return p;
        // A missing product fails the test but does not stop it. The fallback is static because a
        // reference to it leaves this function.
        static TemaImpuestos::Producto ninguno;
        ADD_FAILURE() << "no hay " << codigo.toStdString();
        return ninguno;
    }
    // Gives the list position that pulsarProducto and pasarImpuesto take, or -1 if the code is not
    // listed. This overload hides the inherited fila that inserts a row, which is why this fixture
    // has its own insert helpers.
    int fila(TemaImpuestos& t, const QString& codigo)
    {
        for (int i = 0; i < t.productos().size(); ++i)
            if (t.productos()[i].codigo == codigo)
                return i;
        return -1;
    }

    MessageRecorder mensajes;
};

TEST(PasoImpuesto, StepsToTheNextTaxTypeInUse)
{
    const QStringList dos{"IVA 19", "IVA 5", "Ninguno", "Ninguno", "Ninguno", "Ninguno", "Ninguno", "Ninguno"};
    const QStringList ocho{"A", "B", "C", "D", "E", "F", "G", "H"};
    // A gap at position 3 ends the cycle: B goes back to A, and D, which lies past the gap, also
    // goes to A and not to E.
    const QStringList hueco{"A", "B", "Ninguno", "D", "E", "F", "G", "H"};
    struct Caso {
        const QStringList* nombres;
        const char* actual;
        const char* siguiente;
        // The position counted from 1, the same number a product stores in ImpX.
        int numero;
    };
    // An unknown name such as "Indeterminado" starts at the first type, and H, the eighth, wraps
    // round to A.
    const Caso casos[] = {
        {&dos, "IVA 19", "IVA 5", 2}, {&dos, "IVA 5", "IVA 19", 1}, {&dos, "Indeterminado", "IVA 19", 1},
        {&ocho, "H", "A", 1},         {&ocho, "C", "D", 4},         {&hueco, "B", "A", 1},
        {&hueco, "D", "A", 1},
    };
    for (const Caso& c : casos) {
        const auto [nombre, numero] = TemaImpuestos::siguiente(*c.nombres, c.actual);
        EXPECT_EQ(nombre, c.siguiente) << c.actual;
        EXPECT_EQ(numero, c.numero) << c.actual;
    }
}

TEST_P(PanelImpuestos, RowsGoIntoTheBoxesOfTheirNumberAndAreStoredBack)
{
    // Type 3 is inserted before type 1, so filling the boxes in reading order would put the names
    // in the wrong places.
    impuesto(3, "IVA 5", "5");
    impuesto(1, "IVA 19", "19");
    ModeloConfiguracion& m = cargado();
    TemaImpuestos& t = m.impuestos();
    // Box i holds type i + 1, so types 2 and 4, which have no row, show an empty name and rate
    // "0".
    const std::pair<const char*, const char*> cajas[] = {{"IVA 19", "19"}, {"", "0"}, {"IVA 5", "5"}, {"", "0"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.texto(TemaImpuestos::controlNombre(i)), cajas[i].first) << i;
        EXPECT_EQ(t.texto(TemaImpuestos::controlTasa(i)), cajas[i].second) << i;
        EXPECT_FALSE(t.habilitado(TemaImpuestos::controlNombre(i)));
    }
    // Only the pair that was opened can be edited: index 2 unlocks the name and rate of type 3.
    t.abrir(2);
    for (int i = 0; i < TemaImpuestos::kImpuestos; ++i) {
        EXPECT_EQ(t.habilitado(TemaImpuestos::controlNombre(i)), i == 2) << i;
        EXPECT_EQ(t.habilitado(TemaImpuestos::controlTasa(i)), i == 2) << i;
    }

    t.escribir(TemaImpuestos::controlNombre(1), "Ninguno");
    // A rate cleared by hand is stored as one space, while a type that never had a row gets "0".
    t.escribir(TemaImpuestos::controlTasa(2), "");
    m.aplicar();
    Recordset rs = conn().Query("SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE LIKE 'Impuesto%' ORDER BY NOMBRE");
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext())
        filas << rs.texto("NOMBRE") + "=" + rs.texto("DESCRIPCION") + "|" + rs.texto("VR");
    // Apply writes all eight types, including those with no row before.
    EXPECT_EQ(filas, QStringList({"Impuesto1=IVA 19|19", "Impuesto2=Ninguno|0", "Impuesto3=IVA 5| ",
                                  "Impuesto4=|0", "Impuesto5=|0", "Impuesto6=|0", "Impuesto7=|0", "Impuesto8=|0"}));
}

TEST_P(PanelImpuestos, ProductsShowTheNameTheirIndexHasInTheBoxes)
{
    impuesto(1, "IVA 19", "19");
    impuesto(2, "IVA 5", "5");
    // 0, 9 and null lie outside the types 1 to 8, so these products show "Indeterminado"; index 2
    // is the only one with a name.
    producto("P0", 0);
    producto("P2", 2);
    producto("P9", 9);
    producto("PN", QVariant());
    TemaImpuestos& t = cargado().impuestos();
    t.escribir(TemaImpuestos::controlNombre(1), "IVA 5 nuevo"); // typed, not yet saved
    // Names are taken from the boxes and not from the table, so the list is loaded after typing to
    // pick up the unsaved name.
    t.cargarProductos();
    ASSERT_EQ(t.productos().size(), 4);
    EXPECT_EQ(de(t, "P0").nombreImpuesto, "Indeterminado");
    EXPECT_EQ(de(t, "P2").nombreImpuesto, "IVA 5 nuevo");
    EXPECT_EQ(de(t, "P9").nombreImpuesto, "Indeterminado");
    EXPECT_EQ(de(t, "PN").nombreImpuesto, "Indeterminado");
}

TEST_P(PanelImpuestos, ApplyWritesOnlyTheMarkedProductsAndExitWritesNone)
{
    impuesto(1, "IVA 19", "19");
    impuesto(2, "IVA 5", "5");
    // With "Ninguno" in types 3 to 8 the cycle has two steps, so IVA 5 goes back to IVA 19.
    for (int i = 3; i <= 8; ++i)
        impuesto(i, "Ninguno", "0");
    producto("A", 1);
    producto("B", 2);
    producto("C", 1);

    // Exit: the panel is dropped without Apply.
    {
        TemaImpuestos& t = cargado().impuestos();
        t.cargarProductos();
        t.pulsarProducto(fila(t, "A"));
    }
    EXPECT_EQ(indice("A"), "1");

    ModeloConfiguracion& m = cargado();
    TemaImpuestos& t = m.impuestos();
    t.cargarProductos();
    t.pulsarProducto(fila(t, "A")); // IVA 19 → IVA 5
    t.pulsarProducto(fila(t, "B")); // IVA 5 → IVA 19
    // B goes 2, 1, 2 and ends where it began, but pressing it has marked it, so it still counts as
    // a change.
    t.pasarImpuesto(fila(t, "B"));  // → IVA 5 again, and still written
    EXPECT_EQ(de(t, "A").indice, 2);
    EXPECT_EQ(de(t, "B").nombreImpuesto, "IVA 5");
    m.aplicar();
    EXPECT_EQ(indice("A"), "2");
    EXPECT_EQ(indice("B"), "2");
    EXPECT_EQ(indice("C"), "1");
    // One row for A and one for B; C was not pressed and must add none.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 2"), 2);
}

} // namespace

INSTANCIAR_POR_MOTOR(PanelImpuestos);
