/*
 * Checks the notes stored in PREFERENCIASX under a key that may be a product name or a category
 * name. Writes and deletes go through DAO_Productos, and reads go through both it and
 * DAO_PreferenciasX, so the two classes must agree on the same rows.
 */
#include "PruebaCatalogo.h"

#include "catalogue/DAO_PreferenciasX.h"
#include "catalogue/DAO_Productos.h"

namespace
{

class Preferencias : public PruebaCatalogo
{
protected:
    DAO_Productos productos;
    DAO_PreferenciasX notas;
};

TEST_P(Preferencias, NotesOfTheProductAndOfItsCategory)
{
    EXPECT_FALSE(notas.TienePreferencias("PLATOS", "SOPA"));
    // With no note under either key the readers return one empty string, not an empty list.
    EXPECT_EQ(productos.preferencias("SOPA", "PLATOS"), QStringList{QString()});
    EXPECT_EQ(productos.getPreferencias("SOPA", "PLATOS"), QStringList{QString()});

    EXPECT_TRUE(productos.setPreferencia("PLATOS", "CALIENTE"));
    EXPECT_TRUE(notas.TienePreferencias("PLATOS", "ARROZ"));
    EXPECT_TRUE(productos.setPreferencia("SOPA", "SIN SAL"));
    EXPECT_TRUE(productos.setPreferencia("SOPA", "D'LA CASA"));
    EXPECT_TRUE(productos.setPreferencia("SOPA", "SIN SAL"));
    // The merged list is in alphabetical order, not insertion order, and keeps the duplicate.
    EXPECT_EQ(productos.preferencias("SOPA", "PLATOS"),
              (QStringList{"CALIENTE", "D'LA CASA", "SIN SAL", "SIN SAL"}));
    EXPECT_EQ(notas.PreferenciasProducto("SOPA", "PLATOS").RecordCount(), 4);
    EXPECT_EQ(productos.getPreferencias("ARROZ", "PLATOS"), QStringList{"CALIENTE"});

    // Deleting a note removes every copy of it under that key only.
    EXPECT_TRUE(productos.setPreferencia("PLATOS", "SIN SAL"));
    EXPECT_TRUE(productos.EliminarPreferencia("SOPA", "SIN SAL"));
    // The remaining SIN SAL is the category's.
    EXPECT_EQ(productos.preferencias("SOPA", "PLATOS"), (QStringList{"CALIENTE", "D'LA CASA", "SIN SAL"}));

    // A screen opened for a category with no product name also lists the notes under the empty key.
    EXPECT_TRUE(productos.setPreferencia("", "SIN HIELO"));
    EXPECT_EQ(productos.getPreferencias("", "BEBIDAS"), QStringList{"SIN HIELO"});
    EXPECT_EQ(notas.RecordSet().RecordCount(), 4);
}

TEST_P(Preferencias, AFailedWriteAnswersFalseWithoutAMessage)
{
    // Without the table both the insert and the delete fail, and the failure must come back as
    // false.
    conn().comando("DROP TABLE PREFERENCIASX");
    EXPECT_FALSE(productos.setPreferencia("SOPA", "SIN SAL"));
    EXPECT_FALSE(productos.EliminarPreferencia("SOPA", "SIN SAL"));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

INSTANCIAR_POR_MOTOR(Preferencias);

} // namespace
