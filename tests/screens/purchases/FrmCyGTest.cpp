/*
 * Drives the expense screen with simulated touches and keys and checks the database rows, messages
 * and widget states that result. The fixture seeds two concepts and one earlier expense, then
 * opens the window, since the screen is to find that data already there. A test picks a concept by
 * emitting the search box's signal, fills quantity and value, touches a payment kind and saves.
 * Database rows, recorded messages and the open window are shared by the cases of a loop, so a
 * case clears what it is about to count.
 */
#include "purchases/PruebaCompras.h"

#include "screens/purchases/FrmCyG.h"
#include "support/DedoTactil.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace
{

// The single expense entry over two expense concepts, the two transfer names and "*" of the seed,
// and one earlier expense of gas.
class GastoPantalla : public PruebaCompras
{
protected:
    // The order matters: base fixture first, then concepts and the old expense, then an emptied
    // COMUNICACIONES, so that rows counted there come from the screen alone. The window is built
    // last, over finished data.
    void SetUp() override
    {
        PruebaCompras::SetUp();
        for (const char* nombre : {"GAS", "ASEO"})
            conn().comando("INSERT INTO INVENTAR (Codigo, Nombre, Tipo) VALUES (513525001, ?, 'GASTOS')",
                           {nombre});
        // Its hour, 08:00:00, keeps this row out of gastosHoy(), which counts the hour 14:05:33;
        // the row still shows in the history of GAS.
        fila("GAS", "Compras y Gastos", 7000, "Efectivo", "0", "08:00:00");
        conn().comando("DELETE FROM COMUNICACIONES");
        ventana = std::make_unique<FrmCyG>();
        ventana->show();
    }
    // The window goes before the base fixture is torn down, so no screen outlives the data it
    // works on.
    void TearDown() override
    {
        ventana.reset();
        PruebaCompras::TearDown();
    }
    // Looks the widget up by object name and type. A wrong name gives null, which the callers here
    // dereference without a check.
    template <typename T> T* hijo(const char* nombre) { return ventana->findChild<T*>(nombre); }
    TextValidador* entrada(const char* nombre) { return hijo<TextValidador>(nombre); }
    // Keys go to the inner line edit of the TextValidador, where a person's typing would land, and
    // are added to whatever the box already holds.
    void escribir(const char* nombre, const QString& texto)
    {
        QTest::keyClicks(entrada(nombre)->TextPrincipal(), texto);
    }
    void pulsar(const char* nombre) { QTest::mouseClick(hijo<QPushButton>(nombre), Qt::LeftButton); }
    void elegir(const char* medio) { QTest::mouseClick(hijo<QRadioButton>(medio), Qt::LeftButton); }
    // The row the concept list offers for the name, as the search box hands it over.
    void elegirConcepto(const QString& nombre)
    {
        // The concept's name is the second value and its code the third. "Unidad" is what the
        // screen later shows in lblMedida and stores as Medida.
        QStringList valores{"0", nombre, "513525001", "Unidad", "2"};
        emit hijo<TextSearch>("txtConcepto")->SelectOption(valores);
    }
    bool puedeGrabar() { return hijo<QPushButton>("CmdGrabarSalir")->isEnabled(); }
    // Matches the hour that saves made in these tests carry, so the seeded expense is not counted.
    int gastosHoy() { return filas("COMANCYG", "Concepto = 'Compras y Gastos' AND Hora = '14:05:33'"); }

    MessageRecorder mensajes;
    std::unique_ptr<FrmCyG> ventana;
};

// Both cases run in the same window: the first saves and stays, the second saves and closes. The
// second therefore also proves that the screen was left ready for a new entry.
TEST_P(GastoPantalla, SavesOneLineByPaymentKindAndStartsAgain)
{
    // An empty detail is to be stored as "Sin Detalle", while the apostrophe in "Cilindro d'40"
    // must reach the table unchanged.
    const struct {
        const char* medio;
        const char* boton;
        const char* detalle;
        const char* especie;
        const char* detalleGuardado;
        bool sigueAbierta;
    } casos[] = {
        {"MatOp1_1", "CmdGrabarSeguir", "", "Tarjeta", "Sin Detalle", true},
        {"MatOp1_0", "CmdGrabarSalir", "Cilindro d'40", "Efectivo", "Cilindro d'40", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.especie);
        // Emptied for each case; otherwise the second one would find two rows where exactly one is
        // expected.
        conn().comando("DELETE FROM COMUNICACIONES");
        mensajes.mensajes.clear();
        elegirConcepto("GAS");
        QTest::keyClicks(hijo<QLineEdit>("TxtDetalle"), c.detalle);
        escribir("TxtCantidad", "1");
        escribir("TxtValor", "8000");
        elegir(c.medio);
        pulsar(c.boton);

        Recordset r = ultima();
        EXPECT_EQ(r.texto("NombreProducto"), "GAS");
        EXPECT_EQ(r.texto("Especie"), c.especie);
        EXPECT_DOUBLE_EQ(r.numero("Valor"), 8000);
        EXPECT_DOUBLE_EQ(r.numero("Cantidad"), 1);
        EXPECT_EQ(r.texto("Detalle"), c.detalleGuardado);
        EXPECT_EQ(r.texto("IdFactura"), "0");
        EXPECT_EQ(r.texto("CodigoC"), "513525001");
        EXPECT_EQ(r.texto("Medida"), "Unidad");
        EXPECT_EQ(filas("COMUNICACIONES", "Tabla = 9 AND Funcion = 'A'"), 1);
        EXPECT_EQ(mensajes.textos(), QStringList{"Registro Completo"});
        EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Informacion);
        EXPECT_EQ(ventana->isVisible(), c.sigueAbierta);
        // Back to the concept search; the payment kinds stay in view, neither chosen.
        EXPECT_TRUE(hijo<TextSearch>("txtConcepto")->isEnabled());
        EXPECT_EQ(hijo<TextSearch>("txtConcepto")->Text(), "");
        // isVisibleTo asks whether the widget would show if the window did. After the second case
        // the window itself is hidden, so isVisible would be false for all its children and prove
        // nothing.
        EXPECT_FALSE(entrada("TxtCantidad")->isVisibleTo(ventana.get()));
        EXPECT_TRUE(hijo<QFrame>("frmMediosPago")->isVisibleTo(ventana.get()));
        EXPECT_FALSE(hijo<QRadioButton>("MatOp1_0")->isChecked() ||
                     hijo<QRadioButton>("MatOp1_1")->isChecked());
        EXPECT_FALSE(puedeGrabar());
    }
    // One expense from each case; the seeded one at 08:00:00 stays out.
    EXPECT_EQ(gastosHoy(), 2);
}

// Two entries are refused by the checks and one by the database. In all three Grabar returns
// false, one message appears, no row remains and the typed entry is still on screen.
TEST_P(GastoPantalla, RefusedEntriesAndFailuresWriteNothingAndKeepWhatWasTyped)
{
    const struct {
        const char* cantidad;
        const char* valor;
        bool falla;
        QString aviso;
        IconoMensaje icono;
    } casos[] = {
        {"0", "8000", false, "Cantidad: Escriba un valor mayor que cero", IconoMensaje::Exclamacion},
        {"2", "", false, "Valor: Escriba un valor", IconoMensaje::Exclamacion},
        {"2", "8000", true, "disco lleno", IconoMensaje::Critico},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso.toStdString());
        mensajes.mensajes.clear();
        // Starts from an empty entry. The case before left its text in the boxes, and escribir
        // would add to it: "0" followed by "2" would read "02".
        pulsar("CmdBorrarSeguir");
        // Set just for the last case, so the two before it are turned down by the screen's checks
        // and not by the table.
        if (c.falla)
            fallarInsercion("COMANCYG", "NEW.NombreProducto = 'ASEO'");
        elegirConcepto("ASEO");
        escribir("TxtCantidad", c.cantidad);
        escribir("TxtValor", c.valor);
        elegir("MatOp1_0");
        // No value keeps the payment kinds hidden; the test saves through the screen's own call.
        EXPECT_FALSE(ventana->Grabar());
        // Fatal on purpose: the lines below index the first message.
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_TRUE(mensajes.mensajes[0].texto.contains(c.aviso)) << mensajes.mensajes[0].texto.toStdString();
        EXPECT_EQ(mensajes.mensajes[0].icono, c.icono);
        EXPECT_EQ(mensajes.mensajes[0].titulo, NombreEstablecimiento);
        // With the failing insert, zero in both tables shows that no half of the save survives,
        // neither the expense nor its COMUNICACIONES row.
        EXPECT_EQ(gastosHoy(), 0);
        EXPECT_EQ(filas("COMUNICACIONES"), 0);
        EXPECT_EQ(entrada("TxtCantidad")->Text(), c.cantidad);
        EXPECT_EQ(hijo<QLineEdit>("TxtDetalle")->text(), "Sin Detalle");
        EXPECT_EQ(hijo<TextSearch>("txtConcepto")->Text(), "ASEO");
        EXPECT_TRUE(ventana->isVisible());
    }
}

// Follows one entry through its stages: concept alone, then quantity, value and detail, then
// payment kinds, then the save buttons. Clearing the entry leads back to the first stage.
TEST_P(GastoPantalla, InputsOpenStepByStep)
{
    // Searches for plain QWidget because the names belong to labels, frames and input boxes alike.
    auto visible = [this](const char* nombre) {
        return ventana->findChild<QWidget*>(nombre)->isVisibleTo(ventana.get());
    };
    // The list offers the expense concepts only: never a transfer, never "*".
    FlexGrid* fuente = hijo<FlexGrid>("Tabla2");
    // Collects the cells of all columns, so an unwanted name is caught wherever it stands in the
    // grid.
    QStringList nombres;
    for (int f = 0; f < fuente->Rows(); ++f)
        for (int col = 0; col < fuente->Cols(); ++col)
            nombres << fuente->TextMatrix(f, col);
    EXPECT_TRUE(nombres.contains("GAS"));
    EXPECT_TRUE(nombres.contains("ASEO"));
    for (const char* fuera : {"ENTREGAR EFECTIVO", "RECIBIR EFECTIVO", "*"})
        EXPECT_FALSE(nombres.contains(fuera)) << fuera;

    for (const char* oculto :
         {"TxtCantidad", "TxtValor", "TxtDetalle", "lblMedida", "Label6", "frmMediosPago"})
        EXPECT_FALSE(visible(oculto)) << oculto;
    EXPECT_FALSE(puedeGrabar());

    elegirConcepto("GAS");
    EXPECT_FALSE(hijo<TextSearch>("txtConcepto")->isEnabled());
    for (const char* abierto : {"TxtCantidad", "TxtValor", "TxtDetalle", "lblMedida", "Label6"})
        EXPECT_TRUE(visible(abierto)) << abierto;
    EXPECT_EQ(hijo<QLabel>("lblMedida")->text(), "Unidad");
    // The earlier gas expense under its title row.
    FlexGridReport* historia = hijo<FlexGridReport>("msgHistorico");
    // Row 0 holds the titles, so two rows mean one past expense. After CmdBorrarSeguir the count
    // falls to 1, the titles alone.
    EXPECT_EQ(historia->rows(), 2);
    EXPECT_EQ(historia->TextMatrix(1, "NOMBREPRODUCTO"), "GAS");
    // Its date as every screen shows dates, under the titles the history has always had.
    EXPECT_EQ(historia->TextMatrix(1, "FECHA"), "11/01/2025");
    EXPECT_EQ(historia->TextMatrix(0, 0), "NOMBREPRODUCTO");
    EXPECT_EQ(historia->TextMatrix(0, 3), "FECHA");

    escribir("TxtCantidad", "3");
    // Quantity by itself is not enough; the payment kinds appear once the value is there too.
    EXPECT_FALSE(visible("frmMediosPago"));
    escribir("TxtValor", "8000");
    EXPECT_TRUE(visible("frmMediosPago"));
    // A visible payment frame does not open the saves. A kind has to be touched first.
    EXPECT_FALSE(puedeGrabar());
    // Each kind answers a touch anywhere on its key-sized row, neither over the other.
    DedoTactil::tropiezos().clear();
    for (const char* medio : {"MatOp1_0", "MatOp1_1"})
        DedoTactil::medirMarca(hijo<QRadioButton>(medio));
    EXPECT_TRUE(DedoTactil::tropiezos().isEmpty()) << DedoTactil::tropiezos().join('\n').toStdString();
    elegir("MatOp1_1");
    EXPECT_TRUE(puedeGrabar());
    EXPECT_TRUE(hijo<QPushButton>("CmdGrabarSeguir")->isEnabled());
    // Emptying the quantity closes both saves until a kind is touched again.
    entrada("TxtCantidad")->setText("");
    EXPECT_FALSE(puedeGrabar());
    EXPECT_FALSE(hijo<QPushButton>("CmdGrabarSeguir")->isEnabled());

    pulsar("CmdBorrarSeguir");
    EXPECT_EQ(historia->rows(), 1);
    EXPECT_TRUE(hijo<TextSearch>("txtConcepto")->isEnabled());
    pulsar("CmdBorrarSalir");
    EXPECT_FALSE(ventana->isVisible());
    // Filling in and leaving by CmdBorrarSalir stores nothing and, as the next check shows, tells
    // nothing.
    EXPECT_EQ(gastosHoy(), 0);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// TEST_P bodies are only patterns until the suite is instantiated, so the tests above depend on
// this line to run at all.
INSTANCIAR_POR_MOTOR(GastoPantalla);

} // namespace
