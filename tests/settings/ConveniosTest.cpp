/*
 * Runs the discount agreement model against the XX0100 table and compares the rows it writes with
 * what it reads back. A test fills the model's day and category grids, saves them under a name
 * with agregar() or modificar(), and looks at the result through filas() or a second load. The
 * grids are state shared by all agreements: seleccionar() refills them, while saving and deleting
 * leave them as they are. modificar() and eliminar() act on the agreement chosen last, so
 * seleccionar() has to come first.
 */
#include "settings/PruebaPanel.h"
#include "settings/panel/ModeloConvenios.h"
#include "support/FallaInsercion.h"
#include "support/MessageRecorder.h"

namespace
{

class Convenios : public PruebaPanel
{
protected:
    void SetUp() override
    {
        PruebaPanel::SetUp();
        conn().comando("DELETE FROM PRODUCTOS");
        int codigo = 1;
        // One product per category is enough to give the model index 0 (BEBIDAS) and index 1
        // (POSTRES). They must be in the table before cargar() reads it.
        for (const char* categoria : {"BEBIDAS", "POSTRES"})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, ImpX) VALUES (?, 'P', ?, 1)",
                           {QString::number(codigo++), QString::fromLatin1(categoria)});
        NombreEstablecimiento = QStringLiteral("La Fonda");
        modelo.cargar();
    }
    // "key|DESCRIPCION|VR|Vr2" of the agreement rows, in key and description order.
    QStringList filas()
    {
        QStringList r;
        // The pattern takes both key families: a DtoCC row holds one category, a DtoCD row one
        // weekday with its hours in VR and its discount in Vr2.
        for (Recordset rs = conn().Query("SELECT NOMBRE, DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE LIKE 'DtoC%' "
                                         "ORDER BY NOMBRE, DESCRIPCION");
             !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("NOMBRE"), rs.texto("DESCRIPCION"), rs.texto("VR"),
                             QString::number(rs.Fields("Vr2").toDouble())}
                     .join('|');
        return r;
    }
    // Slot 1 of setHoraDia is the start hour and slot 2 the end hour. The ASSERT only leaves this
    // helper, so a refused discount marks the test as failed but the caller runs on.
    void dia(int n, const QString& desde, const QString& hasta, const QString& descuento)
    {
        modelo.setHoraDia(n, 1, desde);
        modelo.setHoraDia(n, 2, hasta);
        ASSERT_TRUE(modelo.fijarDescuento(n, descuento));
    }

    MessageRecorder mensajes;
    ModeloConvenios modelo;
};

TEST_P(Convenios, AnAgreementIsStoredPerWeekdayAndCategoryUnderItsTrimmedUpperName)
{
    EXPECT_TRUE(modelo.nombres().isEmpty());
    // With no agreement chosen a day shows "00"; after seleccionar() a day without a row shows
    // "0".
    EXPECT_EQ(modelo.dia(2).descuento, "00");
    dia(2, "12", "15", "10");
    dia(6, "18", "23", "20");
    modelo.alternarCategoria(1);
    ASSERT_TRUE(modelo.agregar("  norte "));
    EXPECT_EQ(filas(), QStringList({"DtoCC NORTE|POSTRES|Aplica|0", "DtoCD NORTE|2|12**15|10",
                                    "DtoCD NORTE|6|18**23|20"}));
    EXPECT_EQ(modelo.nombres(), QStringList({"NORTE"}));

    // Read back: the days without a row show "0".
    ModeloConvenios otro;
    otro.cargar();
    otro.seleccionar("NORTE");
    EXPECT_EQ(otro.dia(6).hasta, "23");
    EXPECT_EQ(otro.dia(6).descuento, "20");
    EXPECT_EQ(otro.dia(1).descuento, "0");
    EXPECT_TRUE(otro.categorias().at(1).marcada);
    EXPECT_FALSE(otro.categorias().at(0).marcada);
}

TEST_P(Convenios, DiscountsAreStoredAsTypedAndAHundredIsRefused)
{
    dia(1, "08", "10", "10,5");
    dia(2, "08", "10", "11,5");
    dia(3, "08", "10", "99");
    EXPECT_FALSE(modelo.fijarDescuento(4, "150"));
    // The limit itself is refused: 99 passes, 100 does not, and the 99 accepted before stays in
    // place.
    EXPECT_FALSE(modelo.fijarDescuento(3, "100"));
    EXPECT_EQ(modelo.dia(3).descuento, "99");
    // One identical message for each of the two refusals, 150 and 100.
    EXPECT_EQ(mensajes.textos(),
              QStringList(2, "El valor del descuento no puede ser superior al valor de la venta"));
    // A text that is not a percent is told and leaves the day as it was.
    mensajes.mensajes.clear();
    for (const char* descuento : {"abc", "-5", "nan"})
        EXPECT_FALSE(modelo.fijarDescuento(3, descuento));
    EXPECT_EQ(modelo.dia(3).descuento, "99");
    EXPECT_EQ(mensajes.textos(),
              QStringList({QString::fromUtf8("\"abc\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50"),
                           "El valor no puede ser negativo",
                           QString::fromUtf8("\"nan\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50")}));
    ASSERT_TRUE(modelo.agregar("Sur"));
    // The typed "10,5" is stored as the number 10.5. Day 4, whose only discount was refused, gets
    // no row.
    EXPECT_EQ(filas(), QStringList({"DtoCD SUR|1|08**10|10.5", "DtoCD SUR|2|08**10|11.5", "DtoCD SUR|3|08**10|99"}));
    // Read back as typed.
    modelo.seleccionar("SUR");
    EXPECT_EQ(modelo.dia(1).descuento, "10,5");
}

TEST_P(Convenios, ChangingAndDeletingTouchOnlyTheChosenAgreement)
{
    dia(2, "12", "15", "10");
    modelo.alternarCategoria(0);
    ASSERT_TRUE(modelo.agregar("NORTE"));
    // The grids still hold what was saved as NORTE, so NORTE 2 receives the same day 2 and the
    // same BEBIDAS category.
    ASSERT_TRUE(modelo.agregar("NORTE 2"));
    modelo.cargar();
    EXPECT_EQ(modelo.nombres(), QStringList({"NORTE", "NORTE 2"}));
    EXPECT_FALSE(modelo.modificar()); // nothing chosen
    EXPECT_FALSE(modelo.eliminar());

    modelo.seleccionar("NORTE");
    EXPECT_TRUE(modelo.categorias().at(0).marcada);
    modelo.alternarCategoria(0);
    dia(7, "20", "22", "5");
    // Drops what the earlier calls recorded, so that the count below belongs to modificar() alone.
    mensajes.mensajes.clear();
    ASSERT_TRUE(modelo.modificar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes.at(0).texto, "Convenio NORTEModificado correctamente");
    EXPECT_EQ(mensajes.mensajes.at(0).icono, IconoMensaje::Informacion);

    // An agreement without categories after one with them leaves no mark.
    modelo.seleccionar("NORTE 2");
    EXPECT_TRUE(modelo.categorias().at(0).marcada);
    modelo.seleccionar("NORTE");
    EXPECT_FALSE(modelo.categorias().at(0).marcada);
    EXPECT_EQ(modelo.dia(7).descuento, "5");

    ASSERT_TRUE(modelo.eliminar());
    EXPECT_EQ(modelo.nombres(), QStringList({"NORTE 2"}));
    // NORTE is also the beginning of NORTE 2, so the deletion has to match the whole name and not
    // a prefix.
    EXPECT_EQ(filas(), QStringList({"DtoCC NORTE 2|BEBIDAS|Aplica|0", "DtoCD NORTE 2|2|12**15|10"}));
    // The grids still show the deleted agreement.
    EXPECT_EQ(modelo.dia(7).descuento, "5");
}

TEST_P(Convenios, AFailedSaveKeepsTheOldRowsAndTellsWhy)
{
    dia(2, "12", "15", "10");
    ASSERT_TRUE(modelo.agregar("NORTE"));
    const QStringList antes = filas();
    // Set after the first save, the trap rejects the weekday 6 row that the change adds.
    // modificar() therefore fails while writing, and filas() equal to antes proves that no part of
    // the change stayed behind.
    provocarFallaInsercion(conn(), "XX0100", "NEW.DESCRIPCION = '6'");
    modelo.seleccionar("NORTE");
    dia(6, "18", "23", "20");
    mensajes.mensajes.clear();
    EXPECT_FALSE(modelo.modificar());
    EXPECT_EQ(filas(), antes);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes.at(0).tipo, "advertencia");
}

} // namespace

INSTANCIAR_POR_MOTOR(Convenios);
