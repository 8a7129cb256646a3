/*
 * Exercises the ingredient editor without its window: a form of plain texts goes to guardar, and
 * the tables or a fresh cargar show what was stored. An ingredient, its presentations and its
 * relation rows are saved as one unit, so a failure in one leaves nothing of the others. The
 * editor keeps the current code, category and mode between calls; elegirCategoria prepares a new
 * ingredient, while cargar switches to changing an existing one. Refusals come back in the result
 * as a message and, for some boxes, the name of the control.
 */
#include "PruebaInventario.h"

#include "inventory/panel/EditorInsumo.h"

namespace
{

class EditorInsumos : public PruebaInventario
{
protected:
    // Category 1023 fills the four-character prefix, and four digits of sequence follow, so the
    // first code is 10230001. The base set-up must run first to provide the connection.
    void SetUp() override
    {
        PruebaInventario::SetUp();
        LongitudPrefijoInventario = 4;
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1023', 'VINOS')");
    }
    // A new "Gramos" ingredient of list 1 and type "Producto en Proceso", with two presentations (the
    // second below an empty row) and two relation rows.
    EditorInsumo::Formulario nuevo()
    {
        EditorInsumo::Formulario f;
        f.nombreBuscado = "Vino tinto";
        f.lista = 1;
        f.unidad = "Gramos";
        f.tipo = "Producto en Proceso";
        f.stockMinimo = "2";
        f.stockMaximo = "";
        f.costoEstimado = "1500";
        // The empty row in the middle shows that saving skips blanks and does not stop at the
        // first one. "0,5" uses the decimal comma.
        f.presentaciones = {{"", "BOTELLA", "750", "Gramos"}, {"", "", "", ""}, {"", "CAJA", "0,5", "Gramos"}};
        f.relaciones = {{"20110001", "COPA DE VINO", "9", ""}, {"20110002", "SANGRIA", "2,5", ""}, {"", "", "", ""}};
        return f;
    }
};

TEST_P(EditorInsumos, CreatingWritesTheIngredientItsPresentationsAndItsRelationLinesTogether)
{
    EditorInsumo e;
    ASSERT_TRUE(e.elegirCategoria("1023"));
    const EditorInsumo::Resultado r = e.guardar(nuevo());
    // The later checks mean nothing without a saved ingredient, so the test ends here and prints
    // the editor's message.
    ASSERT_TRUE(r.hecho) << r.mensaje.toStdString();
    EXPECT_EQ(e.CodigoInsumo, "10230001");
    // The ingredient and its two presentations all take codes from the same category sequence.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo LIKE '1023%' AND LENGTH(codigo) = 8"), 3);
    EXPECT_EQ(texto("SELECT nombre FROM INSUMOS WHERE codigo = '10230001'"), "VINO TINTO");
    EXPECT_EQ(numero("SELECT StockMx FROM INSUMOS WHERE codigo = '10230001'"), 1.0); // left empty
    // A presentation points to its ingredient through Padre and is stored in 'Unidad', whatever
    // unit the form row shows. The last condition leaves out the ingredient's own row.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE Padre = '10230001' AND medida = 'Unidad' AND codigo <> "
                    "'10230001'"),
              2);
    EXPECT_EQ(numero("SELECT cantidad FROM INSUMOS WHERE nombre = 'CAJA'"), 0.5);
    // Two of the three relation rows; the blank one is skipped. Each one saved also leaves an
    // entry in Correcciones.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE IdInsumo = '10230001' AND tipo = 'RELACION'"), 2);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones WHERE Concepto LIKE 'Modificacion Receta%'"), 2);

    // Loaded again, the presentation keeps its decimals.
    const EditorInsumo::Carga c = e.cargar("10230001");
    ASSERT_EQ(c.presentaciones.size(), 2);
    EXPECT_EQ(c.presentaciones[1].cantidad, "0,5");
    EXPECT_EQ(c.relaciones.size(), 2);
}

TEST_P(EditorInsumos, AFailureHalfWayWritesNothing)
{
    // CAJA is the last presentation of the form, so the failure comes when part of the save has
    // been done.
    fallarInsercion("INSUMOS", "nombre", "CAJA");
    EditorInsumo e;
    e.elegirCategoria("1023");
    const EditorInsumo::Resultado r = e.guardar(nuevo());
    EXPECT_FALSE(r.hecho);
    EXPECT_FALSE(r.mensaje.isEmpty());
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo LIKE '1023%'"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS"), 0);
}

TEST_P(EditorInsumos, SaveChecksInTheirOrder)
{
    // The cases run from the first check to the last, each filling in what the one before lacked.
    // "GRAMOS" is refused because units are compared with their case, and "VINOS" because a
    // category must be given by its code. A presentation is then required for Gramos, unless the
    // setting turns that off, the unit is Unidad, or one is supplied.
    const struct {
        int lista;
        const char* unidad;
        const char* tipo;
        const char* categoria;
        bool conPresentacion;
        bool sinPresentaciones;
        const char* mensaje;
    } casos[] = {
        {-1, "", "", "", false, false, "Debe elegir una categoria"},
        {1, "GRAMOS", "", "", false, false, "Debe elegir una unidad de medida"},
        {1, "Gramos", "", "", false, false, "Debe elegir un tipo de insumo"},
        {1, "Gramos", "Materia Prima", "VINOS", false, false, "Debe asignar un codigo de insumo"},
        {1, "Gramos", "Materia Prima", "1023", false, false, "Debe registrar una presentacion para el insumo"},
        {1, "Gramos", "Materia Prima", "1023", false, true, ""},
        {1, "Unidad", "Materia Prima", "1023", false, false, ""},
        {1, "Gramos", "Materia Prima", "1023", true, false, ""},
    };
    for (const auto& c : casos) {
        // This is a global. The last case sets it to false, so the loop does not leave it switched
        // on.
        ManejoInventarioSinPresentaciones = c.sinPresentaciones;
        EditorInsumo e;
        e.ModoEdicion = "Inventario";
        // The field is set directly, not through elegirCategoria, so that a category that is no
        // code can reach the save.
        e.CodigoCategoria = c.categoria;
        EditorInsumo::Formulario f;
        f.nombreBuscado = "SAL";
        f.lista = c.lista;
        f.unidad = c.unidad;
        f.tipo = c.tipo;
        if (c.conPresentacion)
            f.presentaciones = {{"", "BOLSA", "500", "Gramos"}};
        const EditorInsumo::Resultado r = e.guardar(f);
        // Three of the cases save under the name SAL in the same database, so a repeated name is
        // accepted.
        EXPECT_EQ(r.mensaje, c.mensaje) << c.unidad << " " << c.categoria;
        EXPECT_EQ(r.hecho, QString(c.mensaje).isEmpty()) << c.unidad << " " << c.categoria;
    }
    // A quantity that is no number refuses the save, naming the row.
    EditorInsumo e;
    e.elegirCategoria("1023");
    EditorInsumo::Formulario f = nuevo();
    // Row 2 is CAJA; row 1 is the blank one.
    f.presentaciones[2].cantidad = "media";
    EXPECT_EQ(e.guardar(f).mensaje, "La cantidad de la presentación \"CAJA\" no es un número");
}

// The stock limits and the estimated cost read as every typed number does ("1.500" is fifteen
// hundred, never one and a half); a text that is no value, or a negative one, refuses the save and
// names its box instead of storing 1 or 0.
TEST_P(EditorInsumos, StockAndCostStoreTheNumberTypedOrRefuseTheSave)
{
    // In "2.000" the dot groups thousands, but "0.250" is a quarter, since a group cannot follow a
    // leading zero. "1.50.000" is refused because its middle group has two digits. Empty boxes are
    // no error and take the defaults 1, 1 and 0. A blank control means that the save must succeed;
    // in the refused cases valores is not read.
    const struct {
        const char* minimo;
        const char* maximo;
        const char* costo;
        double valores[3]; // stored Stock, StockMx, CostoEstimado
        const char* control; // the box named by a refusal
    } casos[] = {
        {"2.000", "3.000", "1.500", {2000, 3000, 1500}, ""},
        {"0.250", "2,5", "1.250,5", {0.25, 2.5, 1250.5}, ""},
        {"", "", "", {1, 1, 0}, ""},
        {"mucho", "3", "1500", {}, "txtStockMin"},
        {"2", "-3", "1500", {}, "txtStockMax"},
        {"2", "3", "1.50.000", {}, "txtCostoEstimado"},
    };
    // Gives each case its own name, so the queries below find this case's row and no other.
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.minimo) + " " + c.maximo + " " + c.costo);
        EditorInsumo e;
        ASSERT_TRUE(e.elegirCategoria("1023"));
        EditorInsumo::Formulario f = nuevo();
        f.nombreBuscado = QStringLiteral("INSUMO %1").arg(++n);
        f.presentaciones.clear();
        f.relaciones.clear();
        // With this unit no presentation is required, so only the three number boxes can cause a
        // refusal.
        f.unidad = "Unidad";
        f.stockMinimo = c.minimo;
        f.stockMaximo = c.maximo;
        f.costoEstimado = c.costo;
        const EditorInsumo::Resultado r = e.guardar(f);
        const QString sql = QStringLiteral("SELECT %1 FROM INSUMOS WHERE nombre = '%2'");
        if (QString(c.control).isEmpty()) {
            ASSERT_TRUE(r.hecho) << r.mensaje.toStdString();
            EXPECT_EQ(numero(sql.arg("Stock", f.nombreBuscado)), c.valores[0]);
            EXPECT_EQ(numero(sql.arg("StockMx", f.nombreBuscado)), c.valores[1]);
            EXPECT_EQ(numero(sql.arg("CostoEstimado", f.nombreBuscado)), c.valores[2]);
        } else {
            EXPECT_FALSE(r.hecho);
            // The form uses this name to lead the user to the box at fault.
            EXPECT_EQ(r.control, c.control);
            EXPECT_FALSE(r.mensaje.isEmpty());
            EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = ?", {f.nombreBuscado}), 0);
        }
    }
}

TEST_P(EditorInsumos, LoadingChangingAndDeleting)
{
    EditorInsumo e;
    e.elegirCategoria("1023");
    ASSERT_TRUE(e.guardar(nuevo()).hecho);
    // Codes of presentations are generated, so this one is looked up by name.
    const QString caja = texto("SELECT codigo FROM INSUMOS WHERE nombre = 'CAJA'");

    // A presentation loads its parent.
    EditorInsumo otro;
    EditorInsumo::Carga c = otro.cargar(caja);
    ASSERT_TRUE(c.existe);
    EXPECT_EQ(otro.ModoEdicion, "Modificando");
    // The editor now holds the parent's code, not the one passed in, so a later save or delete
    // acts on the whole ingredient.
    EXPECT_EQ(otro.CodigoInsumo, "10230001");
    EXPECT_EQ(c.unidad, "Gramos");
    EXPECT_EQ(c.lista, 1);
    EXPECT_EQ(c.categoria, "1023 VINOS");
    EXPECT_FALSE(c.enUso);

    // Changing a presentation's quantity is saved with the ingredient.
    EditorInsumo::Formulario f = nuevo();
    // When changing, the name comes from this field. nombreBuscado still says "Vino tinto", and it
    // named the ingredient only on creation.
    f.nombre = "VINO TINTO RESERVA";
    // Each row carries its stored code, which makes the save update that presentation and not add
    // another.
    f.presentaciones = {{c.presentaciones[0].codigo, "BOTELLA", "700", "Gramos"},
                        {c.presentaciones[1].codigo, "CAJA", "0,25", "Gramos"}};
    ASSERT_TRUE(otro.guardar(f).hecho);
    EXPECT_EQ(numero("SELECT cantidad FROM INSUMOS WHERE nombre = 'CAJA'"), 0.25);
    EXPECT_EQ(texto("SELECT nombre FROM INSUMOS WHERE codigo = '10230001'"), "VINO TINTO RESERVA");

    // A stored unit that is none of the fixed ones selects nothing, and the save stops there.
    conn().comando("UPDATE INSUMOS SET medida = 'GRAMOS' WHERE codigo = '10230001'");
    c = otro.cargar("10230001");
    EXPECT_TRUE(c.unidad.isEmpty());
    // Passing on what was loaded copies the form, where the user would have to choose the unit
    // again.
    f.unidad = c.unidad;
    EXPECT_EQ(otro.guardar(f).mensaje, "Debe elegir una unidad de medida");

    // A presentation is deleted at once; a row without a code deletes nothing.
    EXPECT_FALSE(otro.eliminarPresentacion("").hecho);
    EXPECT_TRUE(otro.eliminarPresentacion(caja).hecho);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo = ?", {caja}), 0);

    // In use today: no delete.
    conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Concepto, Fecha, Cantidad) VALUES (?, '10230001', "
                   "'Abierto', '2026-03-14', 1)",
                   {DAO_MovInv().TomarIdMovimiento()});
    // Any movement in the open day marks the ingredient as in use, even one of quantity 1.
    EXPECT_TRUE(otro.cargar("10230001").enUso);
    EXPECT_EQ(otro.eliminar().mensaje, "No se puede eliminar, el insumo se encuentra en uso ");
    conn().comando("DELETE FROM MOVINVHOY");
    // No reload comes in between, so eliminar looks for movements itself and does not rely on the
    // enUso read earlier.
    EXPECT_TRUE(otro.eliminar().hecho);
    // BOTELLA, the presentation that was left, goes with its ingredient.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo LIKE '1023%'"), 0);

    // A code that no row has starts a new ingredient.
    EXPECT_FALSE(otro.cargar("10239999").existe);
    // The mode goes back from "Modificando", so the next save would create and not overwrite the
    // ingredient loaded before.
    EXPECT_EQ(otro.ModoEdicion, "Inventario");
}

INSTANCIAR_POR_MOTOR(EditorInsumos);

} // namespace
