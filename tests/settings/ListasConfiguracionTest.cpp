/*
 * Checks the lists that are derived from XX0100 keys and from the CONVERSION table: inventories,
 * courtesies, price levels, happy hour, blocked categories, agreements and units. The key carries
 * information itself, such as a number, a category or an agreement name after a fixed prefix, and
 * the readers take it from there. A list with nothing to show usually comes back with one empty
 * entry instead of no entries, while courtesies and prices fall back to default names. Tests seed
 * rows, read the list, clear the family and read again.
 */
#include "settings/PruebaConfiguracion.h"

namespace
{

class ListasConfiguracion : public PruebaConfiguracion
{
};

TEST_P(ListasConfiguracion, NumberedFamiliesFollowTheNumberInTheKey)
{
    EXPECT_EQ(dao.getListaCategoriaInventario(), QStringList{""});
    // Stored in reverse, and 10 would sort before 2 as text; the expected order 1, 2, 10 holds
    // only if the suffix is compared as a number.
    fila("Inventario10", "BAR");
    fila("Inventario2", "COCINA");
    fila("Inventario1", "GENERAL");
    const QStringList inventarios{"GENERAL", "COCINA", "BAR"};
    EXPECT_EQ(dao.getListaCategoriaInventario(), inventarios);
    EXPECT_EQ(dao.lista_categoria_inv(), inventarios);
    EXPECT_EQ(dao.getListaCategoriaInventarioRs().RecordCount(), 3);
    dao.LimpiarTipoInventarios();
    EXPECT_EQ(dao.lista_categoria_inv(), QStringList{""});

    const QStringList porDefecto{"Cortesia", "Consumo Administrativo", "Consumo Empleados"};
    EXPECT_EQ(dao.getConceptosCortesias(), porDefecto);
    fila("Cortesia10", "DECIMA");
    fila("Cortesia5", "QUINTA");
    fila("Cortesia2", "SEGUNDA");
    // One stored concept is enough to switch the defaults off. Numbers 2, 5 and 10 give three
    // entries in a row, without gaps for the missing numbers.
    EXPECT_EQ(dao.getConceptosCortesias(), (QStringList{"SEGUNDA", "QUINTA", "DECIMA"}));
    dao.LimpiarConceptosCortesias();
    EXPECT_EQ(dao.getConceptosCortesias(), porDefecto);
}

TEST_P(ListasConfiguracion, PriceLevelsArePlacedByTheirKeyNumber)
{
    // Six places, five of them named; this full set of names appears only while no price row is
    // stored.
    const QStringList porDefecto{"Precio Base", "Precio 1", "Precio 2", "Precio 3", "Precio 4", ""};
    EXPECT_EQ(dao.getListaPrecios(), porDefecto);

    fila("Precio1", "Mayorista");
    fila("Precio0", "");
    // Once rows exist, a level without a row is empty, while a row with an empty name falls back
    // to the default for its number. Here Precio0 gives "Precio Base", Precio1 its own name, and
    // levels 2 to 4 have no row.
    EXPECT_EQ(dao.getListaPrecios(), (QStringList{"Precio Base", "Mayorista", "", "", "", ""}));

    conn().comando("DELETE FROM XX0100");
    fila("Precio3", "");
    fila("Precio0", "Carta");
    // The list has places 0 to 5, so a key number of 9 is left out.
    fila("Precio9", "sin lugar");
    EXPECT_EQ(dao.getListaPrecios(), (QStringList{"Carta", "", "", "Precio 3", "", ""}));
}

TEST_P(ListasConfiguracion, HappyHourCategoriesAndBlockedCategories)
{
    EXPECT_EQ(dao.getCategoriasHoraFeliz(), QStringList{""});
    dao.setVariable("HFC BEBIDAS", "Aplica");
    dao.setVariable("HFC POSTRES", "Aplica");
    EXPECT_EQ(dao.getCategoriasHoraFeliz(), (QStringList{"BEBIDAS", "POSTRES"}));
    dao.LimpiarHoraFelizCategoria();
    dao.setVariable("Hora Feliz Dia 6", "17**19", "20");
    dao.LimpiarHoraFelizDia();
    // Counts the whole table, so both clearing calls together must have removed the happy hour
    // categories and the day row.
    EXPECT_EQ(dao.getAllRs().RecordCount(), 0);

    const QList<BloqueoCategoria> vacio = dao.getBloqueoCategorias();
    // No blocked category still gives one entry with an empty name, so a caller has to test the
    // name and not the size.
    ASSERT_EQ(vacio.size(), 1);
    EXPECT_EQ(vacio[0].Categoria, "");

    struct Caso {
        QString categoria, horas, inicial, final;
    };
    // The hours are split at "**", and early hours are counted on past midnight: "22**2" becomes
    // 22 to 26 and "0**4" becomes 24 to 28. The 5 in "5**23" is kept as it is, and without "**"
    // the final hour is empty.
    const Caso casos[] = {{"LICORES", "22**2", "22", "26"},
                          {"CERVEZAS", "0**4", "24", "28"},
                          {"POSTRES", "5**23", "5", "23"},
                          {"CAFES", "14", "14", ""}};
    for (const Caso& c : casos)
        dao.setVariable("BLQ " + c.categoria, c.horas);
    const QList<BloqueoCategoria> bloqueos = dao.getBloqueoCategorias();
    ASSERT_EQ(bloqueos.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bloqueos[i].Categoria, casos[i].categoria);
        EXPECT_EQ(bloqueos[i].HoraInicial, casos[i].inicial) << casos[i].horas.toStdString();
        EXPECT_EQ(bloqueos[i].HoraFinal, casos[i].final) << casos[i].horas.toStdString();
    }
    dao.LimpiarBloqueoCategoria();
    EXPECT_EQ(dao.getBloqueoCategorias().size(), 1);
}

TEST_P(ListasConfiguracion, AgreementsByWeekdayAndRemovalOfExactlyOneAgreement)
{
    // Written as the panel writes them: day rows with the weekday, hours and percent; category rows.
    dao.setVariable("DtoCD CONVENIO NORTE", "2", "18**22", 10);
    dao.setVariable("DtoCD CONVENIO NORTE", "6", "18**22", 10);
    dao.setVariable("DtoCC CONVENIO NORTE", "BEBIDAS", "Aplica");
    dao.setVariable("DtoCC CONVENIO NORTE", "POSTRES", "Aplica");
    dao.setVariable("DtoCD CONVENIO NORTE 2", "3", "12**14", 5);
    dao.setVariable("DtoCC CONVENIO NORTE 2", "ENTRADAS", "Aplica");

    // Two day rows of one agreement give its name once. The argument false ignores the date; true
    // keeps the agreements with a row for the weekday of FechaSistemaDia.
    EXPECT_EQ(dao.getDtoConvenioNombres(false), (QStringList{"CONVENIO NORTE", "CONVENIO NORTE 2"}));
    // Weekdays are stored with Sunday as 1, so Monday matches "2", Tuesday "3" and Friday "6".
    // QDate::dayOfWeek() counts Monday as 1 and needs shifting to match.
    const std::pair<QDate, QStringList> dias[] = {{QDate(2026, 12, 7), {"CONVENIO NORTE"}},   // Monday
                                                  {QDate(2026, 12, 11), {"CONVENIO NORTE"}},  // Friday
                                                  {QDate(2026, 12, 8), {"CONVENIO NORTE 2"}}, // Tuesday
                                                  {QDate(2026, 12, 12), {""}}};               // Saturday
    for (const auto& [dia, esperado] : dias) {
        FechaSistemaDia = dia;
        EXPECT_EQ(dao.getDtoConvenioNombres(true), esperado) << dia.toString().toStdString();
    }
    EXPECT_EQ(dao.getCategoriasDtoConvenio("Convenio Norte"), (QStringList{"BEBIDAS", "POSTRES"}));

    // Lower case and a trailing space still find the agreement, yet the longer name that begins
    // the same must keep its day and category rows.
    dao.EliminarDtoConvenio("convenio norte ");
    EXPECT_EQ(filas("DtoCD CONVENIO NORTE") + filas("DtoCC CONVENIO NORTE"), 0);
    EXPECT_EQ(dao.getDtoConvenioNombres(false), QStringList{"CONVENIO NORTE 2"});
    EXPECT_EQ(dao.getCategoriasDtoConvenio("CONVENIO NORTE 2"), QStringList{"ENTRADAS"});
}

TEST_P(ListasConfiguracion, UnitsOfMeasure)
{
    conn().comando("DELETE FROM CONVERSION");
    EXPECT_EQ(dao.ListaMedidaInsumosReceta(""), QStringList{""});
    EXPECT_EQ(dao.lista_unidades(), QStringList{""});
    const char* conversiones[][4] = {{"KILO", "1000", "GRAMO", "PESO"},
                                     {"LIBRA", "500", "GRAMO", "PESO"},
                                     {"KILO", "1", "KILO", "PESO"},
                                     {"LITRO", "1000", "MILILITRO", "VOLUMEN"}};
    for (const auto& c : conversiones)
        conn().comando(
            "INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida, Tipo) VALUES (0, ?, ?, ?, ?)",
            {c[0], QString(c[1]).toDouble(), c[2], c[3]});
    // KILO has two conversions but is listed once; a measure as argument keeps the units that
    // convert to it.
    EXPECT_EQ(dao.ListaMedidaInsumosReceta(""), (QStringList{"KILO", "LIBRA", "LITRO"}));
    EXPECT_EQ(dao.ListaMedidaInsumosReceta("gramo"), (QStringList{"KILO", "LIBRA"}));

    EXPECT_TRUE(dao.registrar_unidad("Arroba", 12500, "gramo"));
    EXPECT_EQ(dao.lista_unidades(), QStringList{"ARROBA"});
    // Registering a unit writes to both tables: the name in capitals goes into XX0100 under this
    // key, and the conversion into CONVERSION.
    EXPECT_EQ(dao.getValor("Medida Insumos Recetas", "ARROBA"), "MiR");
    Recordset medidas = dao.TablaMedidas("", "arroba");
    ASSERT_EQ(medidas.RecordCount(), 1);
    EXPECT_EQ(medidas.texto("MEDIDA"), "GRAMO");
    EXPECT_EQ(medidas.numero("CANTIDAD"), 12500.0);

    // One row per unit and one column per measure: KILO, with conversions to GRAMO and to KILO,
    // fills 1000 and 1 in the same row.
    Recordset cruce = dao.TablaMedidas("PESO", "");
    EXPECT_EQ(cruce.RecordCount(), 2); // KILO and LIBRA; the new unit has no type
    EXPECT_EQ(cruce.texto("CONVENRSION"), "KILO");
    EXPECT_EQ(cruce.texto("GRAMO"), "1000");
    EXPECT_EQ(cruce.texto("KILO"), "1");
    // CONVERSION now holds five rows, but KILO's two merge into one, which leaves KILO, LIBRA,
    // LITRO and ARROBA.
    EXPECT_EQ(dao.TablaMedidas("", "").RecordCount(), 4);
}

INSTANCIAR_POR_MOTOR(ListasConfiguracion);

} // namespace
