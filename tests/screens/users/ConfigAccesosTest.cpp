/*
 * Exercises the access profile screen by comparing the marks in its grid, the grants in the
 * "Acceso-Funcion" table and the messages shown. Loading a profile turns its grants into marks,
 * touches change only the marks, and the table changes when the marks are saved to the chosen
 * profile or copied to a new one. The helpers press buttons with mouse clicks and read marks from
 * the grid but grants straight from the database, so a difference between screen and storage shows
 * up.
 */
#include "users/PruebaUsuarios.h"

#include "screens/users/frmConfigAccesos.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/dlgInputBox.h"
#include "users/DAO_Accesos.h"

#include <QComboBox>
#include <QTest>
#include <memory>

namespace
{

// The profile screen over the real catalogue; MESERO is granted "Cierre" (Caja) and "Registrar
// Clientes" (Clientes).
class PantallaAccesos : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        PruebaUsuarios::SetUp();
        NombreEstablecimiento = "La Terraza";
        // Clearing the profile's own grants first leaves MESERO with just the two added here.
        conn().comando("DELETE FROM \"Acceso-Funcion\" WHERE ACCESO = 'MESERO'");
        otorgar("MESERO", "Cierre");
        otorgar("MESERO", "Registrar Clientes");
        pantalla = std::make_unique<frmConfigAccesos>();
        pantalla->show();
    }
    void TearDown() override
    {
        // The screen goes before the base tears down, and the answer function is dropped because
        // it may hold references to locals of a finished test.
        pantalla.reset();
        dlgInputBox::vincularRespuesta({});
        PruebaUsuarios::TearDown();
    }

    // Column 0 is "0" on an entity heading, column 1 holds a function's entity, column 2 the name
    // and column 3 the mark.
    FlexGrid* grid() { return pantalla->findChild<FlexGrid*>("msgFunciones"); }
    QComboBox* combo() { return pantalla->findChild<QComboBox*>("cmbAccesos"); }
    void pulsar(const char* boton)
    {
        QTest::mouseClick(pantalla->findChild<BtnGeneral*>(boton)->findChild<BotonTactil*>(), Qt::LeftButton);
    }
    // Headings are found by name as well as functions, which is how "Caja" can be touched. A name
    // that is not there records a failure and returns -1.
    int fila(const QString& funcion)
    {
        for (int f = 1; f < grid()->Rows(); ++f)
            if (grid()->TextMatrix(f, 2) == funcion)
                return f;
        ADD_FAILURE() << funcion.toStdString();
        return -1;
    }
    void tocar(const QString& funcion)
    {
        // Click carries no row, so the current row has to be set before it is emitted.
        grid()->setRow(fila(funcion));
        emit grid()->Click();
    }
    QString marca(const QString& funcion) { return grid()->TextMatrix(fila(funcion), 3); }
    void cargar(const QString& perfil)
    {
        combo()->setCurrentIndex(combo()->findText(perfil));
        pulsar("cmdCargar");
    }
    // The functions marked "Si", each checked for its colour on the way.
    QStringList marcadas()
    {
        QStringList r;
        for (int f = 1; f < grid()->Rows(); ++f) {
            if (grid()->TextMatrix(f, 0) == "0")
                continue;
            const bool si = grid()->TextMatrix(f, 3) == "Si";
            EXPECT_EQ(grid()->fondoCelda(f, 2),
                      si ? frmConfigAccesosModelo::colorSi() : frmConfigAccesosModelo::colorNo());
            if (si)
                r << grid()->TextMatrix(f, 2);
        }
        return r;
    }
    // Sorted by function name, whereas marcadas follows the grid's grouping by entity, so the same
    // grants can come out in a different order.
    QStringList concedidas(const QString& perfil)
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT F.FUNCION FROM \"Acceso-Funcion\" A INNER JOIN FUNCIONES F ON "
                                         "F.ID = A.IDFUNCION WHERE UPPER(A.ACCESO) = UPPER(?) ORDER BY F.FUNCION",
                                         {perfil});
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("FUNCION");
        return r;
    }

    std::unique_ptr<frmConfigAccesos> pantalla;
};

TEST_P(PantallaAccesos, OpensWithTheCatalogueGroupedAndNothingGranted)
{
    EXPECT_EQ(pantalla->windowTitle(), "Configuracion de Accesos");
    const int funciones = filas("SELECT COUNT(*) FROM FUNCIONES WHERE Activa = 1");
    const int entidades = filas("SELECT COUNT(DISTINCT ENTIDAD) FROM FUNCIONES WHERE Activa = 1");
    // One title row, one row per active function and one heading per entity that has an active
    // function.
    ASSERT_EQ(grid()->Rows(), 1 + funciones + entidades);
    EXPECT_EQ(grid()->TextMatrix(0, 3), "Habilitado");
    EXPECT_EQ(grid()->ColWidth(0), 0);
    EXPECT_EQ(grid()->ColWidth(1), 0);
    EXPECT_EQ(grid()->ColWidth(2), 5800);
    // The first heading, then its functions by name.
    EXPECT_EQ(grid()->TextMatrix(1, 0), "0");
    EXPECT_EQ(grid()->TextMatrix(1, 2), "Asistencia");
    EXPECT_EQ(grid()->TextMatrix(1, 3), "");
    // CellFontBold refers to the current cell, so row and column are set first.
    grid()->setRow(1);
    grid()->setCol(2);
    EXPECT_TRUE(grid()->CellFontBold());
    EXPECT_EQ(grid()->TextMatrix(fila("Caja") + 1, 2), "Cierre");
    EXPECT_TRUE(marcadas().isEmpty());
    EXPECT_EQ(combo()->currentIndex(), -1);
    EXPECT_EQ(combo()->placeholderText(), "-- Seleccione Uno --");
    EXPECT_EQ(combo()->count(), DAO_Accesos().getAccesos().size());

    // "Modificar" with no profile chosen, "Cargar Acceso" with none selected, "Eliminar": nothing.
    const int grants = filas("SELECT COUNT(*) FROM \"Acceso-Funcion\"");
    // This mark shows what each button does: loading with no selection and cmdEliminar leave it
    // alone, while saving without a profile clears it and writes nothing.
    tocar("Cierre");
    pulsar("cmdCargar");
    pulsar("cmdEliminar");
    EXPECT_EQ(marcadas(), QStringList({"Cierre"}));
    pulsar("cmdModificar");
    EXPECT_TRUE(marcadas().isEmpty());
    EXPECT_EQ(filas("SELECT COUNT(*) FROM \"Acceso-Funcion\""), grants);
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_P(PantallaAccesos, TouchesToggleARowOrEachRowOfAnEntity)
{
    cargar("MESERO");
    EXPECT_EQ(marcadas(), QStringList({"Cierre", "Registrar Clientes"}));
    tocar("Registrar Clientes");
    // A second touch undoes the first.
    tocar("Registrar Clientes");
    EXPECT_EQ(marca("Registrar Clientes"), "Si");

    // Caja: Cierre Si, Consultar Saldo Caja No, Consultar Valor Propinas Si ...
    tocar("Consultar Valor Propinas");
    QStringList antes;
    const int encabezado = fila("Caja");
    for (int f = encabezado + 1; grid()->TextMatrix(f, 1) == "Caja"; ++f)
        antes << grid()->TextMatrix(f, 3);
    ASSERT_EQ(antes.mid(0, 3), QStringList({"Si", "No", "Si"}));
    // Touching a heading inverts each row of its entity rather than setting them alike, so Si, No,
    // Si becomes No, Si, No.
    tocar("Caja");
    for (int i = 0; i < antes.size(); ++i)
        EXPECT_EQ(grid()->TextMatrix(encabezado + 1 + i, 3), antes[i] == "Si" ? "No" : "Si");
    // The next entity is left alone.
    EXPECT_EQ(marca("Registrar Clientes"), "Si");
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_P(PantallaAccesos, ModificarSavesTheMarksAndKeepsThemOnScreen)
{
    cargar("MESERO");
    tocar("Cierre");
    tocar("Cortesias");
    // The second round saves the same marks again: the grants must be replaced, not doubled.
    for (int vez = 0; vez < 2; ++vez) {
        pulsar("cmdModificar");
        EXPECT_EQ(concedidas("MESERO"), QStringList({"Cortesias", "Registrar Clientes"})) << vez;
        EXPECT_EQ(marcadas(), QStringList({"Registrar Clientes", "Cortesias"}));
    }
    EXPECT_EQ(mensajes.textos(), QStringList({"Registro Correcto", "Registro Correcto"}));
    EXPECT_EQ(mensajes.mensajes[0].titulo, "La Terraza");
    EXPECT_EQ(combo()->currentText(), "MESERO");

    // Every mark "No": the profile loses all its grants.
    tocar("Registrar Clientes");
    tocar("Cortesias");
    pulsar("cmdModificar");
    EXPECT_TRUE(concedidas("MESERO").isEmpty());
}

TEST_P(PantallaAccesos, CrearNuevoCopiesTheMarksUnderANewName)
{
    // The answers are used up in order, one per press of cmdGuardar: a new name, an existing one
    // in another letter case, and an empty one.
    QStringList respuestas{"cocina 2", "Mesero", ""};
    QStringList preguntas;
    dlgInputBox::vincularRespuesta([&](const QString& mensaje, const QString&) {
        preguntas << mensaje;
        return respuestas.takeFirst();
    });
    cargar("MESERO");
    tocar("Cortesias");
    pulsar("cmdGuardar");
    EXPECT_EQ(preguntas, QStringList({"Nombre del nuevo acceso"}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ACCESOS WHERE acceso = 'COCINA 2'"), 1);
    // The unsaved Cortesias mark goes to the new profile only, and the typed name is stored in
    // capitals.
    EXPECT_EQ(concedidas("COCINA 2"), QStringList({"Cierre", "Cortesias", "Registrar Clientes"}));
    EXPECT_EQ(concedidas("MESERO"), QStringList({"Cierre", "Registrar Clientes"}));
    EXPECT_NE(combo()->findText("COCINA 2"), -1);
    EXPECT_EQ(mensajes.textos(), QStringList({"Registro Correcto"}));

    // A name that exists, in any letter case, is refused; an empty answer does nothing.
    const int perfiles = filas("SELECT COUNT(*) FROM ACCESOS");
    const int grants = filas("SELECT COUNT(*) FROM \"Acceso-Funcion\"");
    tocar("Cierre");
    pulsar("cmdGuardar");
    pulsar("cmdGuardar");
    // mid(1) skips the message of the successful copy; the empty answer adds none of its own.
    EXPECT_EQ(mensajes.textos().mid(1), QStringList({"El acceso MESERO ya existe"}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ACCESOS"), perfiles);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM \"Acceso-Funcion\""), grants);
    EXPECT_EQ(concedidas("MESERO"), QStringList({"Cierre", "Registrar Clientes"}));
}

INSTANCIAR_POR_MOTOR(PantallaAccesos);

} // namespace
