/*
 * Checks how the happy hour and permanent discount settings travel from the table XX0100 into the
 * panel model and back. A test seeds rows, takes a loaded model from cargado(), edits it through
 * descuentos() and calls aplicar(). The result is then read with plain queries or through another
 * cargado(), which shows what the next opening would see. Rows are found by their NOMBRE text, so
 * the exact keys are part of what is tested.
 */
#include "settings/DiaSemana.h"
#include "settings/PruebaPanel.h"
#include "support/MessageRecorder.h"

#include <QDate>

namespace
{

class PanelDescuentos : public PruebaPanel
{
protected:
    void SetUp() override
    {
        PruebaPanel::SetUp();
        // Clearing the products first leaves exactly the three categories below for the panel to
        // list.
        conn().comando("DELETE FROM PRODUCTOS");
        int codigo = 1;
        // Insertion order and alphabetical order agree here, so position 0 is BEBIDAS and position
        // 2 is SOPAS either way.
        for (const char* categoria : {"BEBIDAS", "POSTRES", "SOPAS"})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, ImpX) VALUES (?, 'P', ?, 1)",
                           {QString::number(codigo++), QString::fromLatin1(categoria)});
    }
    // "key|DESCRIPCION|VR" of every row of a family, in key order.
    QStringList familia(const QString& prefijo)
    {
        QStringList r;
        // The prefix goes into a LIKE pattern, so "HFC " with its space matches the category rows
        // and "Hora Feliz Dia" leaves out "Hora Feliz Rango".
        for (Recordset rs = conn().Query("SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE LIKE ? "
                                         "ORDER BY NOMBRE, DESCRIPCION",
                                         {prefijo + "%"});
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("NOMBRE") + "|" + rs.texto("DESCRIPCION") + "|" + rs.texto("VR");
        return r;
    }
    // The row itself is not checked for, so ask only about a key that the test has stored.
    bool visible(const QString& clave)
    {
        return conn().Query("SELECT visible FROM XX0100 WHERE NOMBRE = ?", {clave}).Fields(0).toInt() != 0;
    }

    MessageRecorder mensajes;
};

TEST_P(PanelDescuentos, WeekdayStoredNumberingMatchesQtAndTheGridNames)
{
    // Qt counts Monday as 1 to Sunday as 7, while the table counts Sunday as 1 to Saturday as 7.
    // Sunday therefore goes from 7 to 1 and Saturday from 6 to 7, the two ends where a wrong shift
    // would show.
    const std::tuple<Qt::DayOfWeek, int, const char*> dias[] = {
        {Qt::Sunday, 1, "Domingo"}, {Qt::Monday, 2, "Lunes"}, {Qt::Friday, 6, "Viernes"}, {Qt::Saturday, 7, "Sabado"}};
    for (const auto& [qt, guardado, nombre] : dias) {
        EXPECT_EQ(DiaSemana::desdeQt(qt), guardado);
        EXPECT_EQ(DiaSemana::aQt(guardado), qt);
        EXPECT_EQ(DiaSemana::nombre(guardado), nombre);
    }
}

TEST_P(PanelDescuentos, OnlyWeekdaysWithANumericDiscountAboveZeroAreStoredAndApplyIsRepeatable)
{
    ModeloConfiguracion& m = cargado();
    TemaDescuentos& t = m.descuentos();
    for (int n = 1; n <= TemaDescuentos::kDias; ++n)
        EXPECT_EQ(t.dia(n).descuento, "00");
    // The second argument picks the end of the range: 1 is the start hour and 2 the end hour,
    // stored together as "17**19".
    t.setHoraDia(1, 1, "17");
    t.setHoraDia(1, 2, "19");
    EXPECT_TRUE(t.fijarDescuentoDia(1, "15"));
    // These values are accepted without a message, but a zero or blank discount must not produce a
    // row on apply.
    const std::pair<int, const char*> sinFila[] = {{2, "00"}, {3, "0"}, {4, ""}};
    for (const auto& [dia, descuento] : sinFila)
        EXPECT_TRUE(t.fijarDescuentoDia(dia, descuento));
    // A text that is not a percent is told and leaves the day as it was.
    for (const char* descuento : {"x", "-5", "1e309"}) {
        // "-5" parses as a number and gets the message about negatives. "1e309" exceeds the
        // largest double, about 1.8e308, and gets the same message as "x".
        EXPECT_FALSE(t.fijarDescuentoDia(5, descuento));
        EXPECT_EQ(t.dia(5).descuento, "00");
    }
    // The limit is exclusive: 89 passes and 90 is refused, with day 7 keeping its "00".
    EXPECT_TRUE(t.fijarDescuentoDia(6, "89"));
    EXPECT_FALSE(t.fijarDescuentoDia(7, "90"));
    EXPECT_EQ(t.dia(7).descuento, "00");
    // Four messages for four refusals, in the order they were made; the accepted values add none.
    EXPECT_EQ(mensajes.textos(),
              QStringList({QString::fromUtf8("\"x\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50"),
                           "El valor no puede ser negativo",
                           QString::fromUtf8("\"1e309\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50"),
                           "No es posible aplicar un descuento superiror o igual a 90%"}));
    // Category 0 is toggled once and ends marked; category 2 is toggled twice, ends unmarked and
    // so gets no row.
    t.alternarCategoria(0);
    t.alternarCategoria(2);
    t.alternarCategoria(2);
    EXPECT_FALSE(t.categorias().at(2).marcada);

    // Day 6 was given a discount but no hours, so its row carries the default "00**00".
    const QStringList dias{"Hora Feliz Dia 1|17**19|15", "Hora Feliz Dia 6|00**00|89"};
    const QStringList categorias{"HFC BEBIDAS|Aplica|"};
    m.aplicar();
    EXPECT_EQ(familia("Hora Feliz Dia"), dias);
    EXPECT_EQ(familia("HFC "), categorias);
    ModeloConfiguracion& otra = cargado();
    EXPECT_EQ(otra.descuentos().dia(1).desde, "17");
    EXPECT_TRUE(otra.descuentos().categorias().at(0).marcada);
    // Applying a freshly loaded model must give the same rows again, neither doubled nor lost.
    otra.aplicar();
    EXPECT_EQ(familia("Hora Feliz Dia"), dias);
    EXPECT_EQ(familia("HFC "), categorias);
}

TEST_P(PanelDescuentos, GeneralHoursLoadAndStoreAsTheyWereAndAnEmptyRangeKeepsTheOtherRows)
{
    fila("Hora Feliz Rango", "18:00:00**02:00:00");
    ModeloConfiguracion& m = cargado();
    TemaDescuentos& t = m.descuentos();
    // The box shows just the hour of "18:00:00"; apply puts the ":00:00" back, so the stored text
    // comes out unchanged.
    EXPECT_EQ(t.texto("TxtDesde"), "18");
    EXPECT_EQ(t.texto("TxtHasta"), "02");
    // Start 18 is later than end 02, a range that runs past midnight, and it is still stored as
    // typed.
    EXPECT_TRUE(t.rangoInvertido());
    m.aplicar();
    EXPECT_EQ(valor("Hora Feliz Rango"), "18:00:00**02:00:00");

    // An empty hour box skips the check.
    t.escribir("TxtHasta", "");
    EXPECT_FALSE(t.rangoInvertido());

    conn().comando("DELETE FROM XX0100");
    fila("Hora Feliz Descuento", "20");
    fila("Hora Feliz Aplica A", "Bebidas");
    TemaDescuentos& sinRango = cargado().descuentos();
    EXPECT_EQ(sinRango.texto("TxtDesde"), "00");
    EXPECT_EQ(sinRango.texto("TxtHFDcto"), "20");
    // The counter follows the loaded description: "Bebidas" has 7 letters.
    EXPECT_EQ(sinRango.contadorDetalle(), "Caracteres 7");
    cargado().aplicar();
    EXPECT_EQ(valor("Hora Feliz Descuento"), "20");
    EXPECT_EQ(valor("Hora Feliz Aplica A"), "Bebidas");
    // The missing range row is created from the "00" defaults, beside the two rows that were
    // already there.
    EXPECT_EQ(valor("Hora Feliz Rango"), "00:00:00**00:00:00");
}

TEST_P(PanelDescuentos, TheSwitchCanBeTurnedOnInATableWithoutItsRow)
{
    ModeloConfiguracion& m = cargado();
    TemaDescuentos& t = m.descuentos();
    // The caption names what a press would do, so "Habilitar" means that happy hour is off now.
    EXPECT_EQ(t.textoInterruptor(), "Habilitar Hora Feliz");
    t.pulsarInterruptor();
    EXPECT_EQ(t.textoInterruptor(), "Deshabilitar Hora Feliz");
    t.escribirDetalle("  Cocteles ");
    m.aplicar();
    // The on or off state lives in the visible column of the description's row, and the
    // description is stored without its outer spaces.
    EXPECT_TRUE(visible("Hora Feliz Aplica A"));
    EXPECT_EQ(valor("Hora Feliz Aplica A"), "Cocteles");

    // On the next opening it reads on; switching off and on again reloads the stored values.
    ModeloConfiguracion& otra = cargado();
    TemaDescuentos& r = otra.descuentos();
    EXPECT_EQ(r.textoInterruptor(), "Deshabilitar Hora Feliz");
    r.pulsarInterruptor();
    EXPECT_FALSE(r.habilitada());
    // Text typed while the switch is off does not last: turning it on reads the stored row again,
    // so "cambiado" gives way to "Cocteles".
    r.escribir("TxtDetalleHoraFeliz", "cambiado");
    r.pulsarInterruptor();
    EXPECT_EQ(r.texto("TxtDetalleHoraFeliz"), "Cocteles");
    // The presses since loading go off, on, off, so this apply has to clear the flag.
    r.pulsarInterruptor();
    otra.aplicar();
    EXPECT_FALSE(visible("Hora Feliz Aplica A"));
}

TEST_P(PanelDescuentos, PermanentDiscountIsStoredAsANumber)
{
    // Each case holds the stored text, the text shown and the text written back. A decimal comma
    // survives, while blank or non-numeric text turns into "0".
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"12,5", "12,5", "12,5"}, {"", "0", "0"}, {"diez", "0", "0"}, {"7", "7", "7"}};
    for (const auto& [guardado, mostrado, reescrito] : casos) {
        SCOPED_TRACE(guardado);
        conn().comando("DELETE FROM XX0100");
        fila("Valor Descuento", guardado);
        // The comparison is exact: lower-case "aplica" does not tick the box, and apply then
        // replaces it with "No Aplica".
        fila("Descuento", "aplica");
        ModeloConfiguracion& m = cargado();
        EXPECT_EQ(m.descuentos().texto("TextValorDescuento"), mostrado);
        EXPECT_FALSE(m.descuentos().casilla("chkDescuento"));
        m.aplicar();
        EXPECT_EQ(valor("Valor Descuento"), reescrito);
        EXPECT_EQ(valor("Descuento"), "No Aplica");
    }
}

// The switch hides after the discount changes and shows when the description changes; a load
// follows the same rule, so a stored discount with an empty description leaves it hidden.
TEST_P(PanelDescuentos, TheSwitchVisibilityFollowsTheLastChange)
{
    fila("Hora Feliz Rango", "17:00:00**19:00:00");
    fila("Hora Feliz Descuento", "20");
    TemaDescuentos& t = cargado().descuentos();
    EXPECT_FALSE(t.interruptorVisible());
    t.escribirDetalle("Cerveza");
    EXPECT_TRUE(t.interruptorVisible());
    EXPECT_TRUE(TemaDescuentos::teclaHoraValida('7'));
    EXPECT_FALSE(TemaDescuentos::teclaHoraValida('a'));
}

} // namespace

// The TEST_P bodies above run only once their suite is instantiated, so a new parameterised
// fixture needs a line like this too.
INSTANCIAR_POR_MOTOR(PanelDescuentos);
