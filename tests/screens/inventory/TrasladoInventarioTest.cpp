#include "inventory/PruebaInventario.h"

#include "inventory/panel/TrasladoInventario.h"
#include "screens/inventory/FrmMInventarios.h"
#include "support/DerechosPrueba.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"
#include "users/clsFuncion.h"
#include "users/clsUsuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace
{

// A message box that, as a real one does, takes the activation from the window while it shows.
struct DesactivaAlAvisar : MessageRecorder {
    explicit DesactivaAlAvisar(QWidget* ventana) : ventana(ventana) {}
    RespuestaMensaje MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                                   BotonesMensaje botones) override
    {
        QEvent fuera(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(ventana, &fuera);
        return MessageRecorder::MensajeSimple(texto, titulo, icono, botones);
    }
    QWidget* ventana;
};

class Traslados : public PruebaInventario
{
protected:
    // The journal as "code|concept|quantity|item|unit|detail", in posting order.
    QStringList diario()
    {
        QStringList r;
        Recordset rs = conn().Query("SELECT Codigo, Concepto, Cantidad, Item, Unidad, Detalle FROM MOVINVHOY "
                                    "ORDER BY ID");
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("Codigo"), rs.texto("Concepto"), QString::number(rs.numero("Cantidad")),
                             rs.texto("Item"), rs.texto("Unidad"), rs.texto("Detalle")}
                     .join('|');
        return r;
    }
    TrasladoInventario::Resultado registrar(const QString& tipo, const QString& codigo, const QString& cantidad,
                                            const QString& detalle = "d")
    {
        TrasladoInventario t;
        t.elegirTipo(tipo);
        t.elegirInsumo(codigo);
        return t.registrar(cantidad, t.insumo().nombre, detalle);
    }
};

TEST_P(Traslados, EachKindPostsItsRows)
{
    insumo("10110001", "ARROZ", "", 1, 1, "Materia Prima", "KILO");
    insumo("10110002", "ARROZ X12", "10110001", 12, 1, "Materia Prima", "BULTO");
    insumo("10110003", "SAL", "", 1, 3, "Materia Prima", "");
    insumo("10120001", "VINO", "", 1, 1, "Materia Prima", "CC");
    insumo("10120002", "BOTELLA VINO", "", 1, 1, "Materia Prima", "UNIDAD");
    receta("10120002", "BOTELLA VINO", "10120001", "VINO", 750, "FIJO", "CC");
    insumo("10130001", "A", "", 1, 1);
    insumo("10130002", "B", "", 1, 1);
    insumo("20000001", "PLATO", "", 1, 0, "Producto Terminado", "PORCION");
    receta("20000001", "PLATO", "10130001", "A", 0.25);
    receta("20000001", "PLATO", "10130002", "B", 1);

    const struct {
        const char* tipo;
        const char* codigo;
        const char* cantidad;
        QStringList filas;
    } casos[] = {
        {"Recibido", "10110001", "5", {"10110001|Inventario Recibido POS|5|0|KILO|d"}},
        // The quantity reads as every quantity: "1.000" is a thousand, "0,5" and "2.5" fractions.
        {"Enviado", "10110001", "1.000", {"10110001|Inventario Enviado POS|-1000|0|KILO|d"}},
        {"Recibido", "10110001", "0,5", {"10110001|Inventario Recibido POS|0.5|0|KILO|d"}},
        {"Recibido", "10110001", "2.5", {"10110001|Inventario Recibido POS|2.5|0|KILO|d"}},
        {"Enviado", "10110001", "5", {"10110001|Inventario Enviado POS|-5|0|KILO|d"}},
        {"Enviado",
         "10110002",
         "2",
         {"10110002|Inventario Enviado POS|-2|0|BULTO|d", "10110001|Inventario Enviado POS|-24|0|KILO|d"}},
        {"De Baja", "10110003", "1", {"10110003|Inventario De Baja POS|-1|0|Unidad|d"}},
        {"De Baja",
         "20000001",
         "2",
         {"10130001|De Baja|-0.5|3|PORCION|De Baja PLATO d", "10130002|De Baja|-2|3|PORCION|De Baja PLATO d",
          "20000001|De Baja|-2|3|PORCION|d"}},
        {"Abierto",
         "10120002",
         "1",
         {"10120001|Abierto|750|0|CC|Abierto de BOTELLA VINO", "10120002|Abierto|-1|0|UNIDAD|d"}},
    };
    for (const auto& c : casos) {
        conn().comando("DELETE FROM MOVINVHOY");
        const TrasladoInventario::Resultado r = registrar(c.tipo, c.codigo, c.cantidad);
        EXPECT_TRUE(r.hecho) << c.tipo << " " << c.codigo;
        EXPECT_EQ(diario(), c.filas) << c.tipo << " " << c.codigo;
    }
    EXPECT_EQ(registrar("Abierto", "10120002", "1").mensaje, "Registro de movimiento correcto");

    TrasladoInventario abierto;
    abierto.elegirTipo("Abierto");
    EXPECT_EQ(abierto.elegirInsumo("10120002"), "Abierto para VINO");
}

TEST_P(Traslados, BadQuantitiesMissingParentsAndFailuresWriteNothingWrong)
{
    insumo("10110002", "ARROZ X12", "10119999", 12, 1, "Materia Prima", "BULTO");
    insumo("10130001", "A", "", 1, 1);
    insumo("10130002", "B", "", 1, 1);
    insumo("20000001", "PLATO", "", 1, 0, "Producto Terminado", "PORCION");
    receta("20000001", "PLATO", "10130001", "A", 0.25);
    receta("20000001", "PLATO", "10130002", "B", 1);

    for (const char* cantidad : {"", "a", "1a"}) {
        const TrasladoInventario::Resultado r = registrar("Recibido", "10110002", cantidad);
        EXPECT_FALSE(r.hecho);
        EXPECT_EQ(r.mensaje, "Escriba Solamente Numeros");
    }
    // Numbers the quantity rule refuses say why.
    for (const char* cantidad : {"0", "-2", "1.50.000"}) {
        const TrasladoInventario::Resultado r = registrar("Recibido", "10110002", cantidad);
        EXPECT_FALSE(r.hecho) << cantidad;
        EXPECT_FALSE(r.mensaje.isEmpty()) << cantidad;
    }
    EXPECT_TRUE(diario().isEmpty());

    // The parent is not there: the presentation's own row, and the user is told.
    const TrasladoInventario::Resultado huerfano = registrar("Recibido", "10110002", "1");
    EXPECT_TRUE(huerfano.hecho);
    EXPECT_TRUE(huerfano.mensaje.contains("10119999"));
    EXPECT_EQ(diario().size(), 1);

    // The second row of a write-off fails: none of its rows stays.
    conn().comando("DELETE FROM MOVINVHOY");
    fallarInsercion("MOVINVHOY", "Nombre", "B");
    const TrasladoInventario::Resultado falla = registrar("De Baja", "20000001", "2");
    EXPECT_FALSE(falla.hecho);
    EXPECT_EQ(falla.mensaje, "Error en el registro de B");
    EXPECT_TRUE(diario().isEmpty());
}

TEST_P(Traslados, TheScreenPostsOnlyWhenADetailIsTypedAndListsTheNewest99)
{
    insumo("10110001", "ARROZ", "", 1, 1, "Materia Prima", "KILO");
    for (int i = 0; i < 150; ++i)
        conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Nombre, Concepto, Fecha, Cantidad, Usuario) VALUES "
                       "(?, '10110001', ?, 'Inventario Recibido POS', '2026-03-14', 1, 'ANA GOMEZ')",
                       {DAO_MovInv().TomarIdMovimiento(), QString("FILA %1").arg(i)});
    FrmMInventarios f;
    f.show();
    auto* lista = f.findChild<FlexGrid*>("ListaMov");
    ASSERT_EQ(lista->Rows(), 100);
    EXPECT_EQ(lista->TextMatrix(1, 2), "FILA 149");

    auto* aceptar = f.findChild<BtnGeneral*>("CmdAceptar");
    f.findChild<QAbstractButton*>("optTraslado2")->click();
    EXPECT_EQ(f.modelo().tipo(), "Recibido");
    QStringList fila{"10110001", "ARROZ", "False", "KILO", "Materia Prima", ""};
    emit f.findChild<TextSearch*>("txtNombreInsumo")->SelectOption(fila);
    EXPECT_FALSE(aceptar->isVisible());

    // Enter moves on; a letter is refused and the box keeps what was typed before it.
    auto* cantidad = f.findChild<TextValidador*>("txtCantidad");
    int tecla = 13;
    emit cantidad->KeyPress(tecla);
    EXPECT_EQ(tecla, 0);
    cantidad->setText("3");
    tecla = 'a';
    emit cantidad->KeyPress(tecla);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(mensajes.textos().value(0), "Escriba Solamente Numeros");
    EXPECT_EQ(cantidad->Text(), "3");

    cantidad->setText("3");
    f.findChild<QLineEdit*>("TxtDetalle")->setText("Llegó del proveedor");
    EXPECT_TRUE(aceptar->isVisible());
    emit aceptar->Click();
    EXPECT_EQ(lista->TextMatrix(1, 2), "ARROZ");
    EXPECT_EQ(lista->TextMatrix(1, 4), "3");
    EXPECT_FALSE(aceptar->isVisible());
    EXPECT_EQ(f.modelo().tipo(), "Recibido"); // the kind stays for the next entry
}

// "1.000" typed key by key into the quantity is a thousand; a key the quantity cannot take is
// told and dropped, and neither that nor a refused posting closes the window or loses the entry.
TEST_P(Traslados, AThousandTypedWithItsPointPostsAThousandAndARefusalKeepsTheEntry)
{
    insumo("10110001", "CARNE", "", 1, 1, "Materia Prima", "GRAMOS");
    FrmMInventarios f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.findChild<QAbstractButton*>("optTraslado1")->click();
    ASSERT_EQ(f.modelo().tipo(), "Enviado");
    QStringList fila{"10110001", "CARNE", "False", "GRAMOS", "Materia Prima", ""};
    emit f.findChild<TextSearch*>("txtNombreInsumo")->SelectOption(fila);
    auto* cantidad = f.findChild<TextValidador*>("txtCantidad");
    auto* detalle = f.findChild<QLineEdit*>("TxtDetalle");
    detalle->setText("Sede norte");

    QTest::keyClicks(cantidad->TextPrincipal(), "1.000");
    EXPECT_EQ(cantidad->Text(), "1.000");
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join(" | ").toStdString();

    // A letter, and a second "," : told, dropped, the rest kept.
    QTest::keyClicks(cantidad->TextPrincipal(), "x");
    cantidad->setText("2,5");
    QTest::keyClicks(cantidad->TextPrincipal(), ",");
    EXPECT_EQ(cantidad->Text(), "2,5");
    EXPECT_EQ(mensajes.textos().count("Escriba Solamente Numeros"), 2);
    // A refused posting: told in a message that takes the window's activation away while it
    // shows, as a real message box does; the window then comes back with the entry as it was.
    {
        DesactivaAlAvisar aviso(&f);
        cantidad->setText("1.50.000");
        emit f.findChild<BtnGeneral*>("CmdAceptar")->Click();
        EXPECT_EQ(aviso.mensajes.size(), 1);
        QEvent vuelta(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&f, &vuelta);
    }
    ModuleMsg::vincular(&mensajes);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(cantidad->Text(), "1.50.000");
    EXPECT_EQ(detalle->text(), "Sede norte");
    EXPECT_EQ(f.findChild<TextSearch*>("txtNombreInsumo")->Text(), "CARNE");
    EXPECT_TRUE(diario().isEmpty());

    cantidad->setText("1.000");
    emit f.findChild<BtnGeneral*>("CmdAceptar")->Click();
    EXPECT_EQ(diario(), QStringList{"10110001|Inventario Enviado POS|-1000|0|GRAMOS|Sede norte"});
    EXPECT_EQ(f.findChild<FlexGrid*>("ListaMov")->TextMatrix(1, 4), "-1000");
}

// The window loses its activation while an entry is made (to its keypad and keyboard, to the
// windowing system): coming back shows the day's movements anew and keeps the entry, kind included.
// Among the main window's screens it stays in front, the entry made and after the posting.
TEST_P(Traslados, ComingBackToTheWindowKeepsAnEntryUnderWayAndTheScreenInFront)
{
    insumo("10110001", "CARNE", "", 1, 1, "Materia Prima", "GRAMOS");
    QMdiArea principal;
    auto* inicio = new QLineEdit; // the start screen, with a box of its own that takes the focus
    principal.addSubWindow(inicio)->show();
    auto* f = new FrmMInventarios;
    QMdiSubWindow* marco = principal.addSubWindow(f);
    marco->show();
    principal.resize(1024, 700);
    principal.show();
    QWidget otra;
    otra.show();
    const auto irYVolver = [&] {
        QApplication::setActiveWindow(&otra);
        QApplication::setActiveWindow(&principal);
    };
    QApplication::setActiveWindow(&principal);
    principal.setActiveSubWindow(marco);
    auto* enviado = f->findChild<QAbstractButton*>("optTraslado1");
    enviado->click();
    QStringList fila{"10110001", "CARNE", "False", "GRAMOS", "Materia Prima", ""};
    emit f->findChild<TextSearch*>("txtNombreInsumo")->SelectOption(fila);
    auto* cantidad = f->findChild<TextValidador*>("txtCantidad");
    auto* detalle = f->findChild<QLineEdit*>("TxtDetalle");
    EXPECT_TRUE(cantidad->TextPrincipal()->hasFocus());
    cantidad->setText("1.000");
    detalle->setText("Sede norte");
    // Another station posts a movement meanwhile.
    EXPECT_TRUE(registrar("Recibido", "10110001", "5", "otra caja").hecho);

    irYVolver();
    auto* lista = f->findChild<FlexGrid*>("ListaMov");
    EXPECT_EQ(lista->TextMatrix(1, 2), "CARNE");
    EXPECT_EQ(f->findChild<TextSearch*>("txtNombreInsumo")->Text(), "CARNE");
    EXPECT_EQ(cantidad->Text(), "1.000");
    EXPECT_EQ(detalle->text(), "Sede norte");
    EXPECT_TRUE(enviado->isChecked());
    EXPECT_EQ(principal.activeSubWindow(), marco);
    // A finger's touch gives Aceptar the focus; the posting hides it and locks the entry frame, and
    // the focus stays with the window: left to wander, it reaches the start screen, which then
    // comes to the front over the transfer.
    auto* aceptar = f->findChild<BtnGeneral*>("CmdAceptar")->findChild<QAbstractButton*>();
    aceptar->setFocus();
    QTest::mouseClick(aceptar, Qt::LeftButton, Qt::NoModifier, aceptar->rect().center());
    EXPECT_EQ(diario().value(1), "10110001|Inventario Enviado POS|-1000|0|GRAMOS|Sede norte");
    EXPECT_TRUE(f->hasFocus());
    irYVolver();
    EXPECT_EQ(principal.activeSubWindow(), marco);
}

TEST_P(Traslados, ADoubleClickDeletesOnlyWithTheRightAndAYes)
{
    insumo("10110001", "ARROZ", "", 1, 1, "Materia Prima", "KILO");
    const qlonglong id = DAO_MovInv().TomarIdMovimiento();
    conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
                   "(?, '10110001', 'ARROZ', 'Inventario Recibido POS', '2026-03-14', 1)",
                   {id});
    FrmMInventarios f;
    f.show();
    auto* lista = f.findChild<FlexGrid*>("ListaMov");
    lista->setRow(1);
    emit lista->DblClick();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 1);

    DerechosPrueba::conceder({"Eliminar Traslados"});
    mensajes.respuestas << false << true;
    lista->setRow(1);
    emit lista->DblClick(); // "No": nothing
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 1);
    lista->setRow(1);
    emit lista->DblClick();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 0);
    EXPECT_EQ(outbox(DAO_MovInv::kTablaMovimientos, "E"), 1);
    EXPECT_EQ(lista->Rows(), 1);
    emit lista->DblClick(); // an empty list: nothing
}

INSTANCIAR_POR_MOTOR(Traslados);

} // namespace
