/*
 * Drives the expense-concept dialog through its named child widgets and checks the INVENTAR row
 * that each save leaves. A test looks a name up, may choose a class and tap an account, then
 * saves; the outcome is read from widget visibility, the recorded messages and the database. Each
 * fixture test gets a fresh dialog over freshly prepared data. The last test needs no fixture and
 * checks the buttons of another form.
 */
#include "purchases/PruebaCompras.h"

#include "screens/purchases/DialogEgresos.h"
#include "screens/purchases/FrmPuc.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace
{

// The expense-concept screen over the seed's chart of accounts and one stored concept, "GAS".
class ConceptosPantalla : public PruebaCompras
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the INSERT needs its connection. The concept is
        // stored before the dialog is built, so it is there however early the dialog reads the
        // table.
        PruebaCompras::SetUp();
        conn().comando("INSERT INTO INVENTAR (Codigo, Nombre, Tipo, Porcion, Medida) "
                       "VALUES (513525001, 'GAS', 'GASTOS', 'UNIDAD', 'UNIDAD')");
        ventana = std::make_unique<DialogEgresos>();
        ventana->show();
    }
    void TearDown() override
    {
        // The dialog goes before the base tear-down, so no widget outlives the data it was opened
        // on.
        ventana.reset();
        PruebaCompras::TearDown();
    }
    // Finds a child by objectName. A wrong name or type gives null, and the callers use the
    // pointer directly, so names must match the dialog exactly.
    template <typename T> T* hijo(const char* nombre) { return ventana->findChild<T*>(nombre); }
    bool visible(const char* nombre) { return hijo<QWidget>(nombre)->isVisibleTo(ventana.get()); }
    // Emitting Click runs directly connected slots before it returns, so the lookup's effects can
    // be checked on the next line.
    void buscar(const QString& nombre)
    {
        hijo<TextSearch>("txtNombre")->setText(nombre);
        emit hijo<BtnGeneral>("ButtonAceptar")->Click();
    }
    // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the
    // signal is emitted by hand.
    void clase(const QString& tipo)
    {
        QComboBox* combo = hijo<QComboBox>("ComboTipoGasto");
        const int i = combo->findText(tipo);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    FlexGrid* cuentas() { return hijo<FlexGrid>("listaCodigoContable"); }
    // Row 0 holds the headings, so a found row is at least 1 and -1 means the code is not listed.
    int filaDe(const QString& codigo)
    {
        for (int f = 1; f < cuentas()->Rows(); ++f)
            if (cuentas()->TextMatrix(f, 0) == codigo)
                return f;
        return -1;
    }
    // The signal carries no row, so the current row must be set first. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    void tocarCuenta(const QString& codigo)
    {
        const int f = filaDe(codigo);
        ASSERT_GT(f, 0) << codigo.toStdString();
        cuentas()->setRow(f);
        emit cuentas()->Click();
    }
    void grabar() { emit hijo<BtnGeneral>("ButtonGrabar")->Click(); }
    QVariant codigoDe(const QString& nombre)
    {
        return valor("SELECT Codigo FROM INVENTAR WHERE Nombre = ?", {nombre});
    }

    MessageRecorder mensajes;
    std::unique_ptr<DialogEgresos> ventana;
};

TEST_P(ConceptosPantalla, ANewConceptIsSavedInCapitalsWithThePickedSubAccount)
{
    // Typed in lower case on purpose: the label repeats it as typed, while the stored name is
    // PAPELERIA.
    buscar("papeleria");
    EXPECT_EQ(hijo<QLabel>("LabelCinsumoSelec")->text(), "papeleria");
    EXPECT_TRUE(visible("Frame"));
    EXPECT_TRUE(visible("ButtonGrabar"));
    clase("GASTOS");
    EXPECT_EQ(cuentas()->TextMatrix(0, 0), "codigo");
    EXPECT_EQ(cuentas()->TextMatrix(1, 0), "5");
    // Classes, groups and accounts in magenta; sub-accounts in white; only GASTOS accounts.
    for (int f = 1; f < cuentas()->Rows(); ++f) {
        const QString codigo = cuentas()->TextMatrix(f, 0);
        EXPECT_TRUE(codigo.startsWith('5')) << codigo.toStdString();
        // The code's length decides the colour: 5195 has four digits and is magenta, 519530 has
        // six and is white.
        EXPECT_EQ(cuentas()->fondoCelda(f, 0),
                  codigo.size() <= 5 ? QColor(255, 0, 255) : QColor(255, 255, 255))
            << codigo.toStdString();
    }
    // One code from each level above the sub-accounts. The recorder is cleared before each tap, so
    // each must bring exactly one message.
    for (const char* noElegible : {"5", "51", "5195"}) {
        mensajes.mensajes.clear();
        tocarCuenta(noElegible);
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].texto, "Debe seleccionar una sub-cuenta");
        EXPECT_EQ(mensajes.mensajes[0].titulo, "Error en los datos");
        EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Informacion);
    }
    mensajes.mensajes.clear();
    tocarCuenta("519530");
    EXPECT_EQ(hijo<QLabel>("LabelTip2")->text(), "Codigo 519530");
    grabar();
    // The code is the picked sub-account followed by a three-digit suffix: 519530 gives 519530001.
    EXPECT_EQ(codigoDe("PAPELERIA").toLongLong(), 519530001);
    EXPECT_EQ(valor("SELECT Tipo FROM INVENTAR WHERE Nombre = 'PAPELERIA'").toString(), "GASTOS");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Regsitro de Inventario Correcto");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Confirmacion de Registro");
    // Back to the start, the new name now offered.
    EXPECT_FALSE(visible("Frame"));
    EXPECT_FALSE(visible("ButtonGrabar"));
    EXPECT_TRUE(visible("txtNombre"));
    EXPECT_EQ(hijo<QComboBox>("ComboTipoGasto")->currentText(), "Seleccione Uno");
}

TEST_P(ConceptosPantalla, ANewConceptWithoutAPickedAccountIsRefused)
{
    // A save right after the lookup, after a class only, and after an earlier concept's pick.
    buscar("aseo");
    grabar();
    clase("ACTIVOS");
    grabar();
    buscar("GAS");
    tocarCuenta("513530");
    buscar("aseo");
    grabar();
    // Three saves, three refusals: the lookups and the accepted tap on 513530 add no message of
    // their own.
    EXPECT_EQ(mensajes.textos(), QStringList(3, "Debe seleccionar una sub-cuenta"));
    EXPECT_TRUE(codigoDe("ASEO").isNull());
    // UPPER also catches a row saved as typed, "aseo", which the exact query above could miss.
    EXPECT_EQ(filas("INVENTAR", "UPPER(Nombre) = 'ASEO'"), 0);
    EXPECT_TRUE(visible("Frame"));
}

TEST_P(ConceptosPantalla, AStoredConceptKeepsItsCodeUnlessAnotherAccountIsPicked)
{
    buscar("gas");
    EXPECT_EQ(hijo<QLabel>("LabelCinsumoSelec")->text(), "GAS");
    EXPECT_EQ(hijo<QComboBox>("ComboTipoGasto")->currentText(), "GASTOS");
    EXPECT_TRUE(hijo<QLabel>("LabelTip2")->text().contains("ACUEDUCTO Y ALCANTARILLADO"));
    EXPECT_FALSE(visible("ButtonGrabar"));
    EXPECT_GT(filaDe("513525"), 0);

    // Grabar stays in view from the new name looked up before.
    buscar("nuevo");
    buscar("gas");
    ASSERT_TRUE(visible("ButtonGrabar"));
    grabar();
    // A save without a new pick must keep 513525001, not move on to another suffix under the same
    // sub-account.
    EXPECT_EQ(codigoDe("GAS").toLongLong(), 513525001);

    buscar("gas");
    tocarCuenta("513530");
    grabar();
    EXPECT_EQ(codigoDe("GAS").toLongLong(), 513530001);
    // A concept of a type outside the three classes shows the tree of its code's first digit; a
    // nine-digit auxiliary account picked there is saved as it is.
    conn().comando("INSERT INTO INVENTAR (Codigo, Nombre, Tipo) VALUES (236540003, 'LEGADO', '')");
    buscar("legado");
    EXPECT_EQ(cuentas()->TextMatrix(1, 0), "2");
    tocarCuenta("236540001");
    grabar();
    EXPECT_EQ(codigoDe("LEGADO").toLongLong(), 236540001);
    // Covers all three saves above: changing a stored concept is silent, unlike the confirmation a
    // new one brings.
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_P(ConceptosPantalla, AcceptingAnEmptyNameOnlyHidesTheNameBox)
{
    buscar("");
    EXPECT_FALSE(visible("txtNombre"));
    EXPECT_FALSE(visible("Frame"));
    EXPECT_FALSE(visible("ButtonGrabar"));
    EXPECT_TRUE(visible("ButtonSalir"));
    emit hijo<BtnGeneral>("ButtonSalir")->Click();
    EXPECT_FALSE(ventana->isVisible());
}

TEST(FormularioPuc, LaysOutEightButtonsAndCaptionsSeven)
{
    FrmPuc puc;
    puc.show();
    QStringList captions;
    for (QPushButton* b : puc.findChild<QFrame*>("Frame1")->findChildren<QPushButton*>())
        if (b->isVisibleTo(&puc))
            captions << b->text();
    // Hidden buttons were left out of the count. Eight are visible but seven captions are named
    // below, so the remaining one is only counted.
    EXPECT_EQ(captions.size(), 8);
    for (const char* c : {"Nuevo Insumo", "Receta", "Gestion de Produccion", "Remision Productos",
                          "Recepcion Insumos", "Cierre", "Dinamica"})
        EXPECT_TRUE(captions.contains(c)) << c;
}

// Supplies the parameters of the TEST_P cases; without it they would not run.
INSTANCIAR_POR_MOTOR(ConceptosPantalla);

} // namespace
