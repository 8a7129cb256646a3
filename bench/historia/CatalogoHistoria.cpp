/*
 * Builds the restaurant's fixed data in memory from constant tables and a random source, then
 * stores it in the database. crear turns the tables into lists that refer to each other by index,
 * and draws costs and popularities on the way, so the order of the tables and of the draws is part
 * of what a seed means. escribir inserts those lists in batches and reads back the ids the
 * database gave to the parties; until then each idTercero is 0. productoAlAzar relies on the
 * popularity total that crear adds up while it appends the products.
 */
#include "CatalogoHistoria.h"

#include "Azar.h"
#include "LoteInsercion.h"

#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"

#include <QHash>

#include <cmath>

namespace
{

// Ingredients that share a category, a unit, a cost range and a purchase size. The category
// becomes the first four characters of each code, and crear draws each ingredient's own cost from
// the range.
struct GrupoInsumos {
    const char* categoria;
    const char* medida;
    double costoDesde; // pesos per unit
    double costoHasta;
    // Counted in the group's unit: 20000 with GRAMOS is a purchase of 20 kg, 360 with UNIDAD is
    // 360 pieces. The stock limits written by escribir are derived from it.
    double compra;
    QStringList nombres;
};

// 120 ingredients over the seed's item categories.
QList<GrupoInsumos> gruposInsumos()
{
    // Position matters here. A name inserted in the middle shifts the codes of the names after it
    // in its group, and the random costs and suppliers of the ingredients that follow. A category
    // must not appear in two groups, because numbering restarts at 1 in each group and the codes
    // would repeat. Names must be unique over the whole list, since recipes find their ingredients
    // by name.
    return {
        {"1011",
         "GRAMOS",
         28,
         45,
         20000,
         {"LOMO DE RES", "PUNTA DE ANCA", "CARNE MOLIDA", "COSTILLA DE RES", "BABY BEEF", "SOBREBARRIGA",
          "CHATAS", "LENGUA", "MUCHACHO", "OSSOBUCO"}},
        {"1012",
         "GRAMOS",
         20,
         32,
         15000,
         {"LOMO DE CERDO", "COSTILLA DE CERDO", "CHICHARRON", "TOCINETA", "CHORIZO", "PERNIL", "SALCHICHA",
          "JAMON", "MORCILLA", "CHULETA"}},
        {"1013",
         "GRAMOS",
         12,
         18,
         20000,
         {"PECHUGA", "MUSLO", "ALAS", "POLLO ENTERO", "HIGADOS", "PERNIL DE POLLO", "POLLO DESMECHADO",
          "NUGGETS"}},
        {"1014",
         "GRAMOS",
         30,
         60,
         8000,
         {"FILETE DE TILAPIA", "SALMON", "CAMARON", "CALAMAR", "MOJARRA", "TRUCHA", "PULPO", "ATUN"}},
        {"1021",
         "GRAMOS",
         3,
         9,
         10000,
         {"LIMON", "MARACUYA", "MORA", "MANGO", "FRESA", "LULO", "GUANABANA", "PIÑA", "BANANO", "NARANJA"}},
        {"1022",
         "GRAMOS",
         2,
         8,
         12000,
         {"PAPA CRIOLLA", "PAPA PASTUSA", "CEBOLLA CABEZONA", "LECHUGA", "AGUACATE", "PLATANO", "YUCA",
          "ZANAHORIA", "PIMENTON", "CILANTRO", "AJO"}},
        {"1031",
         "GRAMOS",
         3,
         7,
         25000,
         {"ARROZ", "FRIJOL", "LENTEJA", "MAIZ", "HARINA DE TRIGO", "PASTA", "AREPA", "PAN"}},
        {"1032", "CC", 8, 14, 20000, {"ACEITE", "MANTEQUILLA", "MARGARINA", "ACEITE DE OLIVA"}},
        {"1033",
         "GRAMOS",
         6,
         20,
         5000,
         {"SAL", "PIMIENTA", "SALSA DE TOMATE", "MAYONESA", "MOSTAZA", "SALSA BBQ", "AJI", "HOGAO"}},
        {"1041",
         "GRAMOS",
         10,
         30,
         8000,
         {"QUESO CAMPESINO", "QUESO MOZZARELLA", "CREMA DE LECHE", "LECHE", "KUMIS", "QUESO PARMESANO"}},
        {"1042", "UNIDAD", 450, 600, 360, {"HUEVO", "HUEVO DE CODORNIZ"}},
        {"2011",
         "UNIDAD",
         1800,
         2600,
         96,
         {"GASEOSA COLA", "GASEOSA NARANJA", "GASEOSA LIMON", "GASEOSA MANZANA"}},
        {"2012",
         "UNIDAD",
         2000,
         3000,
         48,
         {"JUGO EN CAJA MANGO", "JUGO EN CAJA MORA", "TE HELADO", "LIMONADA EMBOTELLADA"}},
        {"2013", "UNIDAD", 900, 1500, 96, {"AGUA SIN GAS", "AGUA CON GAS", "SODA"}},
        {"2021",
         "UNIDAD",
         2200,
         4200,
         120,
         {"CERVEZA RUBIA", "CERVEZA ROJA", "CERVEZA NEGRA", "CERVEZA IMPORTADA", "CERVEZA LIGHT",
          "CERVEZA ARTESANAL"}},
        {"2022", "CC", 40, 90, 9000, {"VINO TINTO", "VINO BLANCO", "VINO ROSADO", "ESPUMOSO"}},
        {"2023", "CC", 60, 160, 6000, {"AGUARDIENTE", "RON", "WHISKY", "TEQUILA", "VODKA", "GINEBRA"}},
        {"3021",
         "GRAMOS",
         5,
         12,
         8000,
         {"SALSA DE LA CASA", "CALDO BASE", "SALSA DE CHAMPIÑONES", "CHIMICHURRI", "GUACAMOLE",
          "SALSA ROSADA"}},
        {"4011", "UNIDAD", 150, 600, 500, {"CONTENEDOR ICOPOR", "BOLSA DOMICILIO"}},
    };
}

// A product as typed in the table below. Recipe quantities are in the ingredient's own unit: 90 of
// CARNE MOLIDA is 90 grams, 1 of HUEVO is one egg.
struct ProductoBase {
    const char* nombre;
    double precio;
    QList<QPair<QString, double>> receta; // ingredient name, quantity
};

// The name does two jobs: it is stored with the product, and clasificacionDe compares it to choose
// the code prefix, so a renamed category may land on another leaf.
struct CategoriaProductos {
    const char* nombre;
    const char* area;
    QList<ProductoBase> productos;
};

// 60 products in 8 categories; each recipe names ingredients of the list above.
QList<CategoriaProductos> categoriasProductos()
{
    // Ingredient names have to match the list above letter for letter, accents included; crear
    // leaves out a recipe line whose name it cannot find. New products shift the codes and
    // popularities of those after them.
    return {
        {"ENTRADAS",
         "COCINA",
         {{"EMPANADAS X 3",
           9000,
           {{"CARNE MOLIDA", 90}, {"HARINA DE TRIGO", 120}, {"ACEITE", 60}, {"AJI", 20}}},
          {"PATACONES CON HOGAO", 11000, {{"PLATANO", 300}, {"HOGAO", 60}, {"ACEITE", 80}}},
          {"CHICHARRONES", 14000, {{"CHICHARRON", 200}, {"AREPA", 80}, {"LIMON", 30}}},
          {"CEVICHE DE CAMARON",
           24000,
           {{"CAMARON", 150}, {"LIMON", 60}, {"CEBOLLA CABEZONA", 40}, {"SALSA ROSADA", 40}}},
          {"ALITAS BBQ", 19000, {{"ALAS", 350}, {"SALSA BBQ", 60}, {"ACEITE", 60}}},
          {"NACHOS CON GUACAMOLE", 17000, {{"MAIZ", 150}, {"GUACAMOLE", 80}, {"QUESO MOZZARELLA", 60}}},
          {"CHORIZO CON AREPA", 12000, {{"CHORIZO", 150}, {"AREPA", 80}, {"LIMON", 20}}},
          {"SOPA DEL DIA", 9000, {{"CALDO BASE", 300}, {"PAPA PASTUSA", 100}, {"CILANTRO", 10}}}}},
        {"CARNES",
         "PARRILLA",
         {{"LOMO AL TRAPO",
           48000,
           {{"LOMO DE RES", 350}, {"SAL", 30}, {"PAPA CRIOLLA", 200}, {"CHIMICHURRI", 40}}},
          {"PUNTA DE ANCA", 42000, {{"PUNTA DE ANCA", 350}, {"PAPA CRIOLLA", 200}, {"CHIMICHURRI", 40}}},
          {"BABY BEEF", 45000, {{"BABY BEEF", 350}, {"PAPA PASTUSA", 200}, {"SALSA DE CHAMPIÑONES", 60}}},
          {"COSTILLAS BBQ", 39000, {{"COSTILLA DE CERDO", 450}, {"SALSA BBQ", 80}, {"PAPA PASTUSA", 200}}},
          {"CHURRASCO", 41000, {{"LOMO DE RES", 300}, {"YUCA", 200}, {"CHIMICHURRI", 40}}},
          {"LOMO DE CERDO", 34000, {{"LOMO DE CERDO", 300}, {"PAPA CRIOLLA", 200}, {"SALSA DE LA CASA", 50}}},
          {"CHATAS A LA PARRILLA", 44000, {{"CHATAS", 350}, {"PAPA PASTUSA", 200}, {"CHIMICHURRI", 40}}},
          {"PICADA PARA DOS",
           58000,
           {{"CHORIZO", 150},
            {"CHICHARRON", 200},
            {"PUNTA DE ANCA", 200},
            {"PAPA CRIOLLA", 250},
            {"AREPA", 100}}}}},
        {"AVES",
         "COCINA",
         {{"PECHUGA GRATINADA",
           32000,
           {{"PECHUGA", 300}, {"QUESO MOZZARELLA", 80}, {"CREMA DE LECHE", 60}, {"ARROZ", 120}}},
          {"POLLO A LA PLANCHA", 28000, {{"PECHUGA", 300}, {"LECHUGA", 60}, {"ARROZ", 120}}},
          {"AJIACO",
           27000,
           {{"POLLO DESMECHADO", 150},
            {"PAPA CRIOLLA", 200},
            {"PAPA PASTUSA", 150},
            {"CREMA DE LECHE", 40},
            {"AGUACATE", 80}}},
          {"ARROZ CON POLLO",
           25000,
           {{"POLLO DESMECHADO", 150}, {"ARROZ", 200}, {"ZANAHORIA", 50}, {"PIMENTON", 30}}},
          {"SANCOCHO DE GALLINA",
           29000,
           {{"POLLO ENTERO", 350}, {"YUCA", 200}, {"PLATANO", 150}, {"CILANTRO", 15}}},
          {"NUGGETS CON PAPAS", 19000, {{"NUGGETS", 200}, {"PAPA PASTUSA", 200}, {"SALSA DE TOMATE", 40}}},
          {"PECHUGA EN SALSA DE CHAMPIÑONES",
           33000,
           {{"PECHUGA", 300}, {"SALSA DE CHAMPIÑONES", 80}, {"ARROZ", 120}}}}},
        {"MAR",
         "COCINA",
         {{"MOJARRA FRITA", 38000, {{"MOJARRA", 500}, {"PLATANO", 200}, {"ARROZ", 150}, {"LIMON", 30}}},
          {"SALMON EN MANTEQUILLA", 52000, {{"SALMON", 250}, {"MANTEQUILLA", 40}, {"PAPA CRIOLLA", 200}}},
          {"CAZUELA DE MARISCOS",
           49000,
           {{"CAMARON", 120}, {"CALAMAR", 100}, {"PULPO", 80}, {"CREMA DE LECHE", 100}}},
          {"TRUCHA AL AJILLO",
           36000,
           {{"TRUCHA", 400}, {"AJO", 20}, {"MANTEQUILLA", 40}, {"PAPA PASTUSA", 200}}},
          {"FILETE DE TILAPIA", 31000, {{"FILETE DE TILAPIA", 250}, {"ARROZ", 150}, {"LECHUGA", 60}}},
          {"ARROZ CON CAMARONES", 39000, {{"CAMARON", 150}, {"ARROZ", 200}, {"PIMENTON", 40}}}}},
        {"TIPICOS",
         "COCINA",
         {{"BANDEJA PAISA",
           35000,
           {{"FRIJOL", 200},
            {"CARNE MOLIDA", 120},
            {"CHICHARRON", 120},
            {"CHORIZO", 80},
            {"HUEVO", 1},
            {"ARROZ", 150},
            {"AGUACATE", 60},
            {"AREPA", 60}}},
          {"SOBREBARRIGA EN SALSA", 33000, {{"SOBREBARRIGA", 300}, {"HOGAO", 80}, {"PAPA PASTUSA", 200}}},
          {"LENGUA EN SALSA", 34000, {{"LENGUA", 300}, {"HOGAO", 80}, {"ARROZ", 150}}},
          {"CAZUELA DE FRIJOLES",
           26000,
           {{"FRIJOL", 250}, {"CHICHARRON", 80}, {"AGUACATE", 60}, {"ARROZ", 100}}},
          {"MUCHACHO RELLENO",
           36000,
           {{"MUCHACHO", 300}, {"TOCINETA", 60}, {"ZANAHORIA", 50}, {"PAPA PASTUSA", 200}}},
          {"TAMAL", 15000, {{"MAIZ", 200}, {"PERNIL", 100}, {"POLLO DESMECHADO", 80}}},
          {"CHANGUA", 12000, {{"LECHE", 250}, {"HUEVO", 2}, {"PAN", 60}, {"CILANTRO", 10}}}}},
        {"POSTRES",
         "POSTRES",
         {{"TRES LECHES",
           11000,
           {{"LECHE", 150}, {"CREMA DE LECHE", 60}, {"HARINA DE TRIGO", 60}, {"HUEVO", 1}}},
          {"MORAS CON CREMA", 10000, {{"MORA", 150}, {"CREMA DE LECHE", 80}}},
          {"FLAN DE CARAMELO", 9000, {{"LECHE", 150}, {"HUEVO", 2}}},
          {"BROWNIE CON HELADO",
           13000,
           {{"HARINA DE TRIGO", 80}, {"MANTEQUILLA", 40}, {"LECHE", 80}, {"HUEVO", 1}}},
          {"ENSALADA DE FRUTAS",
           12000,
           {{"MANGO", 100}, {"FRESA", 80}, {"BANANO", 80}, {"PIÑA", 80}, {"QUESO CAMPESINO", 40}}},
          {"OBLEAS", 7000, {{"HARINA DE TRIGO", 40}, {"LECHE", 60}}},
          {"CUAJADA CON MELAO", 9000, {{"QUESO CAMPESINO", 150}}}}},
        {"BEBIDAS",
         "BAR",
         {{"GASEOSA", 5000, {{"GASEOSA COLA", 1}}},
          {"GASEOSA NARANJA", 5000, {{"GASEOSA NARANJA", 1}}},
          {"AGUA", 4500, {{"AGUA SIN GAS", 1}}},
          {"AGUA CON GAS", 5000, {{"AGUA CON GAS", 1}}},
          {"LIMONADA NATURAL", 7000, {{"LIMON", 120}}},
          {"JUGO DE MORA", 8000, {{"MORA", 150}, {"LECHE", 100}}},
          {"JUGO DE MARACUYA", 8000, {{"MARACUYA", 150}}},
          {"JUGO DE LULO", 8000, {{"LULO", 150}}},
          {"LIMONADA DE COCO", 11000, {{"LIMON", 100}, {"LECHE", 100}}},
          {"TE HELADO", 6000, {{"TE HELADO", 1}}}}},
        {"LICORES",
         "BAR",
         {{"CERVEZA NACIONAL", 7000, {{"CERVEZA RUBIA", 1}}},
          {"CERVEZA ROJA", 8000, {{"CERVEZA ROJA", 1}}},
          {"CERVEZA IMPORTADA", 12000, {{"CERVEZA IMPORTADA", 1}}},
          {"COPA DE VINO TINTO", 16000, {{"VINO TINTO", 180}}},
          {"COPA DE VINO BLANCO", 16000, {{"VINO BLANCO", 180}}},
          {"MOJITO", 22000, {{"RON", 60}, {"LIMON", 40}, {"SODA", 1}}},
          {"MARGARITA", 24000, {{"TEQUILA", 60}, {"LIMON", 40}}},
          {"WHISKY EN LAS ROCAS", 26000, {{"WHISKY", 60}}},
          {"AGUARDIENTE MEDIA", 45000, {{"AGUARDIENTE", 375}}},
          {"CERVEZA ARTESANAL", 13000, {{"CERVEZA ARTESANAL", 1}}}}},
    };
}

const QStringList kNombres = {"ANDREA",  "CARLOS",    "DIANA",  "JORGE",   "LUISA",   "MAURICIO", "PAOLA",
                              "SERGIO",  "VALENTINA", "FELIPE", "NATALIA", "OSCAR",   "CAMILA",   "JULIAN",
                              "MARCELA", "RICARDO",   "SANDRA", "ANDRES",  "CLAUDIA", "HERNAN"};
const QStringList kApellidos = {"GOMEZ",     "RODRIGUEZ", "MARTINEZ", "LOPEZ",  "GARCIA",
                                "HERNANDEZ", "RAMIREZ",   "TORRES",   "DIAZ",   "MORENO",
                                "ROJAS",     "VARGAS",    "CASTRO",   "OSPINA", "RESTREPO"};
const QStringList kEmpresas = {"DISTRIBUIDORA", "COMERCIALIZADORA", "SURTIDORA", "PROVEEDORA",
                               "ALIMENTOS",     "CARNES",           "FRUVER",    "BEBIDAS"};
const QStringList kMarcas = {"ANDINA",    "DEL VALLE",    "LA SABANA",  "EL PORVENIR", "SAN JORGE",
                             "LOS ALPES", "LA ESPERANZA", "DEL CARIBE", "SANTA FE",    "LA MONTAÑA"};

// The leaf of the seeded stock tree (PUAB) a product category belongs to.
QString clasificacionDe(const QString& categoria)
{
    if (categoria == QLatin1String("ENTRADAS"))
        return QStringLiteral("3011");
    if (categoria == QLatin1String("POSTRES"))
        return QStringLiteral("3013");
    // This leaf and the one for LICORES are also ingredient categories in gruposInsumos, so the
    // prefix alone does not tell a drink that is sold from one that is bought.
    if (categoria == QLatin1String("BEBIDAS"))
        return QStringLiteral("2012");
    if (categoria == QLatin1String("LICORES"))
        return QStringLiteral("2023");
    return QStringLiteral("3012"); // the main courses
}

// Gives the same name for the same index, which must not be negative. The i / 20 term moves the
// surname on after each pass over the 20 first names: index 1 is CARLOS TORRES and index 21 is
// CARLOS OSPINA. The sequence repeats after 100 indexes, so a name does not identify a person; the
// document does.
QString nombrePersona(int i)
{
    return kNombres[i % kNombres.size()] + QLatin1Char(' ') +
           kApellidos[(i * 7 + i / 20) % kApellidos.size()];
}

} // namespace

// Takes one draw per ingredient and then two per product from azar. A draw added, removed or moved
// changes the values after it, and also what a caller gets from the same source afterwards.
CatalogoHistoria CatalogoHistoria::crear(Azar& azar)
{
    CatalogoHistoria c;
    QHash<QString, int> porNombre;
    for (const GrupoInsumos& g : gruposInsumos()) {
        // Restarts for each group, so the first name under 1011 gets code 10110001 and the tenth
        // 10110010.
        int secuencia = 0;
        for (const QString& nombre : g.nombres) {
            InsumoHistoria i;
            i.codigo = QString::fromLatin1(g.categoria) +
                       QStringLiteral("%1").arg(++secuencia, 4, 10, QLatin1Char('0'));
            i.nombre = nombre;
            i.medida = QString::fromLatin1(g.medida);
            // A whole number of pesos within the range: for 28 to 45, a draw of 0.5 gives 36.5,
            // which rounds to 37.
            i.costo = std::round(g.costoDesde + (g.costoHasta - g.costoDesde) * azar.real());
            i.compra = g.compra;
            // The size is read before the append, so it is the index this ingredient is about to
            // take. Recipes keep that index, and c.insumos must therefore not be reordered later.
            porNombre.insert(nombre, static_cast<int>(c.insumos.size()));
            c.insumos.append(i);
        }
    }
    // Stepping the two name lists separately gives a pair that repeats only after 40 suppliers, so
    // these 30 differ. Supplier 0 is DISTRIBUIDORA ANDINA LTDA with document 900107919, and
    // supplier 20 is ALIMENTOS ANDINA S.A.S.
    for (int p = 0; p < 30; ++p) {
        const int n = p + 1;
        c.proveedores.append({0, QString::number(900100000 + n * 7919),
                              kEmpresas[p % kEmpresas.size()] + QLatin1Char(' ') +
                                  kMarcas[(p * 3) % kMarcas.size()] +
                                  (p >= 20 ? QStringLiteral(" S.A.S.") : QStringLiteral(" LTDA"))});
    }
    // The 30 is the number of suppliers appended above, and the two must change together. As 7 and
    // 30 share no factor, 30 ingredients in a row go to 30 different suppliers: ingredient 0 to
    // supplier 0, 1 to 7, 5 to 5.
    for (int i = 0; i < c.insumos.size(); ++i)
        c.insumos[i].proveedor = (i * 7) % 30;

    // A product's code, like an ingredient's, is its classification in the stock tree followed by
    // four digits; products are numbered from 5001 so they never meet an ingredient's code.
    QHash<QString, int> secuencias;
    for (const CategoriaProductos& cat : categoriasProductos()) {
        const QString clasificacion = clasificacionDe(QString::fromLatin1(cat.nombre));
        for (const ProductoBase& b : cat.productos) {
            ProductoHistoria p;
            // The count is kept per classification, not per category, because several categories
            // share leaf 3012: CARNES takes 30125001 to 30125008 and AVES goes on from 30125009.
            // With a count per category those codes would collide.
            p.codigo = clasificacion + QString::number(5001 + secuencias[clasificacion]++);
            // Product names may hold letters outside ASCII, such as the Ñ in CHAMPIÑONES, and need
            // UTF-8. The category and area names are plain ASCII, which reads the same as Latin-1.
            p.nombre = QString::fromUtf8(b.nombre);
            p.categoria = QString::fromLatin1(cat.nombre);
            p.area = QString::fromLatin1(cat.area);
            p.precio = b.precio;
            // From 0.3 up to, but not including, 2.3. Multiplying two draws favours small values,
            // so a few products sell far more than the rest, while the floor of 0.3 keeps each
            // product sellable. The order in which the two calls are evaluated does not change the
            // product.
            p.popularidad = 0.3 + 2.0 * azar.real() * azar.real();
            for (const auto& [insumo, cantidad] : b.receta)
                if (porNombre.contains(insumo))
                    p.receta.append({porNombre.value(insumo), cantidad});
            // Has to stay the exact sum over c.productos, added in the same order in which
            // productoAlAzar subtracts.
            c.popularidadTotal += p.popularidad;
            c.productos.append(p);
        }
    }
    // The index step of 3 gives the 15 waiters 15 different first names, which matters because
    // escribir uses the first name as the nick.
    for (int m = 0; m < 15; ++m)
        c.meseros.append({0, QString::number(1010200300 + m * 101), nombrePersona(m * 3 + 1)});
    // Names repeat from customer 100 on, but documents do not. The documents of staff, customers
    // and suppliers lie in separate number ranges, and leerIds needs that to tell the parties
    // apart.
    for (int k = 0; k < 200; ++k)
        c.clientes.append({0, QString::number(79000000 + k * 4099), nombrePersona(k * 11 + 5)});
    for (int z = 0; z < 40; ++z)
        c.mesas.append(QString::number(z + 1));
    return c;
}

// Uses one draw to pick a point on a line where each product covers a stretch as long as its
// popularity. With weights 0.5 and 1.0 and a point at 1.2, subtracting leaves 0.7 and then -0.3,
// so index 1 is chosen.
int CatalogoHistoria::productoAlAzar(Azar& azar) const
{
    double x = azar.real() * popularidadTotal;
    for (int i = 0; i < productos.size(); ++i) {
        x -= productos[i].popularidad;
        if (x < 0)
            return i;
    }
    // Reached when rounding leaves x at zero or just above it after the last subtraction. With no
    // products at all the result is -1, which is not a valid index.
    return static_cast<int>(productos.size()) - 1;
}

namespace
{

// Party rows get their ids from the database; the documents find them again.
void leerIds(clsConnAdmin& conexion, QList<TerceroHistoria>& terceros)
{
    // Reads the whole table once per call and matches by document. A party whose document is not
    // found ends with id 0.
    Recordset rs = conexion.Query(QStringLiteral("SELECT idTercero, IdDocumento FROM TERCEROS"));
    QHash<QString, int> ids;
    for (; !rs.Eof(); rs.MoveNext())
        ids.insert(rs.texto(QStringLiteral("IdDocumento")),
                   static_cast<int>(rs.numero(QStringLiteral("idTercero"))));
    for (TerceroHistoria& t : terceros)
        t.idTercero = ids.value(t.documento);
}

} // namespace

// The order of the steps matters in one place: the parties must be inserted and their ids read
// back before the user rows are built, because those store idTercero. The lists must come from
// crear, as recipe lines are followed by index without a range check.
void CatalogoHistoria::escribir(clsConnAdmin& conexion) const
{
    LoteInsercion insumosLote(conexion, QStringLiteral("INSUMOS"),
                              {"codigo", "nombre", "tipo", "cantidad", "Categoria", "medida", "Inventario",
                               "Stock", "StockMx", "Costo", "Padre", "CostoEstimado"});
    // Values go in by position and must follow the column list above. The limits come from the
    // purchase size: for 20000 grams, Stock is 4000 and StockMx 30000. Padre is the ingredient's
    // own code, and Categoria the first four characters of it.
    for (const InsumoHistoria& i : insumos)
        insumosLote.agregar({i.codigo, i.nombre, QStringLiteral("PEPS"), 1, i.codigo.left(4), i.medida, 1,
                             i.compra * 0.2, i.compra * 1.5, i.costo, i.codigo, i.costo});
    // A product sold is also a stock item of its own, made from its recipe: the close posts a sale
    // through it to the ingredients.
    for (const ProductoHistoria& p : productos)
        insumosLote.agregar({p.codigo, p.nombre, QStringLiteral("PEPS"), 1,
                             QStringLiteral("Producto Terminado"), QStringLiteral("Unidad"), 0, 0.0, 0.0, 0.0,
                             p.codigo, 0.0});
    // Ingredients and products share this table, which is why the two kinds of code must never
    // meet. Products go in with Inventario 0 and with zero limits and costs.
    insumosLote.vaciar();

    LoteInsercion productosLote(conexion, QStringLiteral("PRODUCTOS"),
                                {"CodigoAB", "NombreProducto", "PrecioUnidad", "Precio1", "Precio2",
                                 "Precio3", "Categoria", "Negocio", "ImpX", "ImpVr", "Bloquear",
                                 "Actualiza"});
    LoteInsercion recetas(conexion, QStringLiteral("RZS"),
                          {"IdProducto", "IdInsumo", "producto", "insumo", "cantidad", "medida", "tipo",
                           "NombreGrupo", "Actualiza"});
    for (const ProductoHistoria& p : productos) {
        // The four price columns get the same price. The tax constant is a fraction and is stored
        // as a percentage: 0.08 becomes 8.
        productosLote.agregar({p.codigo, p.nombre, p.precio, p.precio, p.precio, p.precio, p.categoria,
                               p.area, 8, kTasaConsumo * 100, 0, QString()});
        for (const LineaRecetaHistoria& l : p.receta) {
            // The recipe row repeats the names and the unit beside the codes; the unit is the
            // ingredient's, because the recipe quantity is given in it.
            const InsumoHistoria& i = insumos[l.insumo];
            recetas.agregar({p.codigo, i.codigo, p.nombre, i.nombre, l.cantidad, i.medida,
                             QStringLiteral("FIJO"), QString(), QString()});
        }
    }
    productosLote.vaciar();
    recetas.vaciar();

    LoteInsercion terceros(conexion, QStringLiteral("TERCEROS"),
                           {"IdDocumento", "nombre", "representante", "TipoDocumento", "Persona", "regimen",
                            "Direccion", "Ciudad", "Telefono1", "Telefono2", "Mail", "Comentarios", "Cupo",
                            "proveedor", "cliente", "empleado"});
    // The three flags are stored as 0 or 1, and the supplier flag also decides between company and
    // person details. The running number n varies the address and telephone: n = 1 gives "Calle 11
    // # 2-11" and 3100007331. A credit limit goes to customers alone.
    auto agregarTercero = [&](const TerceroHistoria& t, int proveedor, int cliente, int empleado, int n) {
        terceros.agregar(
            {t.documento, t.nombre, QStringLiteral("No Definido"),
             proveedor ? QStringLiteral("NIT") : QStringLiteral("CC"),
             proveedor ? QStringLiteral("Juridica") : QStringLiteral("Natural"),
             proveedor ? QStringLiteral("Comun") : QStringLiteral("Simplificado"),
             QStringLiteral("Calle %1 # %2-%3").arg(10 + n % 90).arg(1 + n % 60).arg(10 + n % 80),
             QStringLiteral("BOGOTA"), QStringLiteral("3%1").arg(100000000 + n * 7331),
             QStringLiteral("No Definifo"), QStringLiteral("No Definido"), QStringLiteral("No Definido"),
             cliente ? 2000000.0 : 0.0, proveedor, cliente, empleado});
    };
    // Runs on through the three lists instead of restarting, so that no two parties share a
    // telephone number.
    int n = 0;
    for (const TerceroHistoria& t : meseros)
        agregarTercero(t, 0, 0, 1, n++);
    for (const TerceroHistoria& t : clientes)
        agregarTercero(t, 0, 1, 0, n++);
    for (const TerceroHistoria& t : proveedores)
        agregarTercero(t, 1, 0, 0, n++);
    // The rows have to be in the table before leerIds queries it.
    terceros.vaciar();

    // The ids are filled in although the method is const, so the catalogue must not be an object
    // declared const: changing one is undefined behaviour. Callers should expect the three party
    // lists to differ after the call.
    auto* yo = const_cast<CatalogoHistoria*>(this);
    leerIds(conexion, yo->meseros);
    leerIds(conexion, yo->clientes);
    leerIds(conexion, yo->proveedores);

    LoteInsercion usuarios(conexion, QStringLiteral("PW"),
                           {"IdEmpleado", "idTercero", "nombre", "nick", "Documento", "acceso", "labor",
                            "lugar", "Base", "Fecha", "Telefono", "Direccion", "pw", "Actualiza"});
    for (int m = 0; m < meseros.size(); ++m) {
        const TerceroHistoria& t = meseros[m];
        // The first two staff members are cashiers and the others waiters. Employee ids run from
        // 101 in the same order, independently of idTercero.
        const bool cajero = m < 2;
        usuarios.agregar({101 + m, t.idTercero, t.nombre, t.nombre.section(QLatin1Char(' '), 0, 0),
                          t.documento, cajero ? QStringLiteral("CAJERO") : QStringLiteral("MESERO"),
                          cajero ? QStringLiteral("CAJERO") : QStringLiteral("MESERO"),
                          QStringLiteral("COLOMBIA"), 0.0, QStringLiteral("2024-01-15"), QString(), QString(),
                          QStringLiteral("9397"), QStringLiteral("X")});
    }
    usuarios.vaciar();

    const QStringList zonas = {"SALON PRINCIPAL", "TERRAZA", "SEGUNDO PISO"};
    // The id stored here starts at 1, whereas the Zona written with each table starts at 0.
    for (int z = 0; z < zonas.size(); ++z)
        conexion.comando(QStringLiteral("INSERT INTO ZONAS (id, nombre) VALUES (?, ?)"),
                         {QString::number(z + 1), zonas[z]});
    // Zones are numbered from 0 in the order of the zone buttons. The map's surface is 9000 twips
    // wide and 7500 high; posicionY is a table's left edge and posicionX its top.
    LoteInsercion mesasLote(conexion, QStringLiteral("MESAS"),
                            {"idmesa", "Zona", "posicionX", "posicionY", "Alto", "ancho"});
    // Rounds up, so that m / porZona stays below 3. The 40 tables give 14 per zone: tables 1 to
    // 14, 15 to 28, and the remaining 12 in the last zone.
    const int porZona = (static_cast<int>(mesas.size()) + 2) / 3;
    for (int m = 0; m < mesas.size(); ++m) {
        // Tables stand six to a row. The integer division below must come before the
        // multiplication: enZona 13 is row 2, column 1, so its top is 600 + 2 * 1500 = 3600 and
        // its left edge 600 + 1400 = 2000.
        const int enZona = m % porZona;
        mesasLote.agregar(
            {mesas[m], m / porZona, 600.0 + enZona / 6 * 1500, 600.0 + enZona % 6 * 1400, 900.0, 900.0});
    }
    mesasLote.vaciar();
}
