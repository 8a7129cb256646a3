/*
 * Exercises the touch message box and number box, both directly and through the program-wide calls
 * that open them. Direct tests build a box, call Preparar, show it and press its buttons by object
 * name, then read the public result field. The program-wide calls block until their box closes, so
 * those tests queue a zero-delay timer first; it fires inside the modal loop, finds the active box
 * and answers it. The fixture swaps the global business name for a known one and undoes that,
 * together with the message bindings, after each test.
 */
#include "foundation/base/PreguntaCancelable.h"
#include "foundation/db/MensajesBD.h"
#include "settings/VariablesGlobales.h"
#include "support/ImpresionQt.h"
#include "support/MessageRecorder.h"
#include "ui/touch/DialogosTactiles.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/dglMsgBox.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/xcKeypad.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Dialogos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The name is a global shared by the whole test program, so the old value is kept for
        // TearDown to put back.
        m_nombre = NombreEstablecimiento;
        NombreEstablecimiento = QStringLiteral("Asadero Doña Tomasa");
    }
    void TearDown() override
    {
        NombreEstablecimiento = m_nombre;
        // Unbinds whatever a test installed, so the next one does not send its messages to this
        // test's destination. TearDown runs even when an ASSERT has cut the test short.
        ModuleMsg::vincular(nullptr);
        PreguntaCancelable::vincular({});
    }

    template <typename T>
    static T* hijo(QWidget* w, const char* nombre)
    {
        // Looks the child up by object name at any depth. A missing one is recorded as a failure
        // under that name, but the null pointer is still returned to the caller.
        T* h = w->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(h, nullptr) << nombre;
        return h;
    }

    static void tecla(QWidget* dialogo, const char* nombre)
    {
        QTest::mouseClick(hijo<QPushButton>(dialogo, nombre), Qt::LeftButton);
    }

private:
    QString m_nombre;
};

QString texto(int largo)
{
    // This letter takes two bytes in UTF-8, so 50 of them are 100 bytes. A length limit tested
    // with it must count characters, not bytes.
    return QString(largo, u'á');
}

} // namespace

TEST_F(Dialogos, LetraDelMensajeSegunSuLargo)
{
    // Warnings and successes drop from 15.75 to 12 points once the text passes 50 characters: 50
    // keeps the large letter and 51 does not. Questions stay at 15.75 even with 200.
    const struct {
        int tipo;
        int largo;
        double puntos;
    } casos[] = {
        {dglMsgBox::Advertencia, 50, 15.75}, {dglMsgBox::Advertencia, 51, 12},
        {dglMsgBox::Exito, 50, 15.75},       {dglMsgBox::Exito, 51, 12},
        {dglMsgBox::Pregunta, 51, 15.75},    {dglMsgBox::Pregunta, 200, 15.75},
    };
    for (const auto& c : casos) {
        dglMsgBox caja(c.tipo);
        caja.Preparar(texto(c.largo), QStringLiteral("Aviso"));
        auto* etiqueta = hijo<QLabel>(&caja, "lblText");
        EXPECT_EQ(etiqueta->text(), texto(c.largo));
        EXPECT_DOUBLE_EQ(etiqueta->font().pointSizeF(), c.puntos) << c.tipo << " " << c.largo;
    }
}

// A box never cuts its text: a lost server's whole message shows, the box within the screen; a
// short text keeps the usual size.
TEST_F(Dialogos, ElMensajeLargoSeVeEnteroDentroDeLaPantalla)
{
    const QString servidor = QStringLiteral("No se pudo grabar la cuenta; revísela antes de cobrar.\n") +
                             MensajesBD::servidorPerdido(QStringLiteral("127.0.0.1"), 55473,
                                                         QStringLiteral("restaurante"), false);
    // The available geometry leaves out areas the desktop reserves, such as a taskbar, so the box
    // has to fit in what remains.
    const QSize pantalla = QGuiApplication::primaryScreen()->availableGeometry().size();
    const struct {
        int tipo;
        bool cancelar;
        QString texto;
    } casos[] = {
        {dglMsgBox::Advertencia, false, QStringLiteral("La cantidad no puede ser cero")},
        {dglMsgBox::Advertencia, false, servidor},
        {dglMsgBox::Exito, false, servidor + QStringLiteral("\n") + servidor},
        {dglMsgBox::Pregunta, false, servidor},
        {dglMsgBox::Pregunta, true, servidor},
    };
    for (const auto& c : casos) {
        dglMsgBox caja(c.tipo);
        if (c.cancelar)
            caja.conCancelar();
        // Taken after conCancelar and before Preparar, so it is the size with the third button in
        // place but no text yet. The box may grow from here and must not shrink.
        const QSize usual = caja.size();
        caja.Preparar(c.texto, QString());
        caja.show();
        QCoreApplication::processEvents();
        auto* etiqueta = hijo<QLabel>(&caja, "lblText");
        SCOPED_TRACE(c.texto.left(30).toStdString());
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // label at least that tall cuts no line.
        EXPECT_LE(etiqueta->heightForWidth(etiqueta->width()), etiqueta->height());
        EXPECT_LE(caja.width(), pantalla.width());
        EXPECT_LE(caja.height(), pantalla.height());
        EXPECT_GE(caja.width(), usual.width());
        EXPECT_GE(caja.height(), usual.height());
        // The first case, with 29 characters, must leave the size untouched. The longer ones may
        // leave less than three lines of spare height in the label, which catches a box that
        // simply fills the screen.
        if (c.texto.size() < 50)
            EXPECT_EQ(caja.size(), usual);
        else // grown to its text, not to the screen
            EXPECT_LT(etiqueta->height() - etiqueta->heightForWidth(etiqueta->width()),
                      3 * etiqueta->fontMetrics().lineSpacing());
    }
}

TEST_F(Dialogos, CaptionVacioMuestraElNombreDelEstablecimiento)
{
    dglMsgBox caja(dglMsgBox::Advertencia);
    caja.Preparar(QStringLiteral("La cantidad no puede ser cero"), QString());
    EXPECT_EQ(caja.windowTitle(), QStringLiteral("Asadero Doña Tomasa"));
    // Preparar can be called again on the same box, and the caption given now replaces the
    // business name put there by the empty one.
    caja.Preparar(QStringLiteral("La cantidad no puede ser cero"), QStringLiteral("Cantidad"));
    EXPECT_EQ(caja.windowTitle(), QStringLiteral("Cantidad"));

    dglNumberBox numero(1);
    numero.Preparar(QStringLiteral("Cantidad"), QString(), 0, 0);
    EXPECT_EQ(numero.windowTitle(), QStringLiteral("Asadero Doña Tomasa"));
}

TEST_F(Dialogos, ElIconoEsElDeLaVentanaPrincipal)
{
    QWidget principal;
    // The boxes take their icon from the window with this object name, which is why it exists and
    // has its icon before either box is built.
    principal.setObjectName(QStringLiteral("MDIForm1"));
    QPixmap dibujo(16, 16);
    dibujo.fill(Qt::magenta);
    const QIcon icono(dibujo);
    principal.setWindowIcon(icono);
    principal.show();
    dglMsgBox caja(dglMsgBox::Exito);
    // Copies of a QIcon share one cache key, so equal keys mean the same icon and not merely a
    // similar drawing. Preparar has not been called, so construction alone sets it.
    EXPECT_EQ(caja.windowIcon().cacheKey(), icono.cacheKey());
    dglNumberBox numero(1);
    EXPECT_EQ(numero.windowIcon().cacheKey(), icono.cacheKey());
}

TEST_F(Dialogos, CadaTipoMuestraSuCaraYSusBotones)
{
    for (int tipo = 0; tipo <= 3; ++tipo) {
        dglMsgBox caja(tipo);
        caja.Preparar(QStringLiteral("x"), QString());
        // isVisible is false for a child whose window is not shown, so the box has to be on screen
        // before its faces and button frames are checked.
        caja.show();
        for (int i = 0; i <= 3; ++i) {
            // Each type has a face with its own number: type 2 shows imgIcono(2) and hides 0, 1
            // and 3. Type 0 uses button frame 0 and the other three share frame 1.
            const QString cara = QStringLiteral("imgIcono(%1)").arg(i);
            EXPECT_EQ(hijo<QLabel>(&caja, qPrintable(cara))->isVisible(), i == tipo) << tipo << " " << i;
        }
        EXPECT_EQ(hijo<QWidget>(&caja, "frmBtn(0)")->isVisible(), tipo == 0);
        EXPECT_EQ(hijo<QWidget>(&caja, "frmBtn(1)")->isVisible(), tipo != 0);
        // The answer starts as false and changes only if accepted, so a box that is merely closed
        // counts as a no.
        EXPECT_FALSE(caja.seleccion);
        caja.close();
    }
}

TEST_F(Dialogos, LaPreguntaSoloEsVerdaderaConAceptar)
{
    {
        dglMsgBox caja(dglMsgBox::Pregunta);
        caja.show();
        tecla(&caja, "OKButton");
        EXPECT_TRUE(caja.seleccion);
        EXPECT_FALSE(caja.isVisible());
    }
    {
        dglMsgBox caja(dglMsgBox::Pregunta);
        caja.show();
        tecla(&caja, "CancelButton");
        EXPECT_FALSE(caja.seleccion);
        EXPECT_FALSE(caja.isVisible());
    }
    {
        dglMsgBox caja(dglMsgBox::Pregunta);
        caja.show();
        caja.close(); // the window's close box
        EXPECT_FALSE(caja.seleccion);
        EXPECT_FALSE(caja.isVisible());
    }
}

// The question that can be called off: three whole buttons side by side, each with its answer; the
// window's own close calls it off too.
TEST_F(Dialogos, LaPreguntaCancelableDiceCualDeLosTresSePulso)
{
    // Binds the touch dialogs as the destination of the program-wide calls; preguntar below needs
    // this to open a dglMsgBox.
    DialogosTactiles::instalar();
    const struct {
        const char* boton; // nullptr: the window's close box
        PreguntaCancelable::Respuesta respuesta;
    } casos[] = {{"OKButton", PreguntaCancelable::Respuesta::Aceptar},
                 {"CancelButton", PreguntaCancelable::Respuesta::Cerrar},
                 {"cmdCancelar", PreguntaCancelable::Respuesta::Cancelar},
                 {nullptr, PreguntaCancelable::Respuesta::Cancelar}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton ? c.boton : "cierre");
        QStringList textos;
        // Queued before preguntar is called, since that call does not return until the box closes.
        // The lambda fills textos by reference, and the list is compared once the call is over.
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<dglMsgBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            QList<QPushButton*> botones;
            for (const char* n : {"OKButton", "CancelButton", "cmdCancelar"}) {
                botones << hijo<QPushButton>(caja, n);
                textos << botones.last()->text();
            }
            for (int i = 0; i < botones.size(); ++i) {
                // The buttons may sit inside a frame, so their position is mapped to the box
                // before being compared with its rectangle.
                const QRect lugar(botones[i]->mapTo(caja, QPoint(0, 0)), botones[i]->size());
                EXPECT_TRUE(caja->rect().contains(lugar)) << textos[i].toStdString();
                EXPECT_GE(lugar.height(), 48);
                if (i > 0) {
                    // Position plus width is the first column past the previous button, so a
                    // strictly greater left edge demands at least one free pixel between the two.
                    EXPECT_GT(lugar.left(), botones[i - 1]->mapTo(caja, QPoint(0, 0)).x() +
                                                botones[i - 1]->width());
                }
            }
            if (c.boton)
                QTest::mouseClick(hijo<QPushButton>(caja, c.boton), Qt::LeftButton);
            else
                caja->close();
        });
        // CancelButton answers Cerrar here and cmdCancelar answers Cancelar. The window's close
        // box also gives Cancelar, so leaving without a choice is not mistaken for the second
        // answer.
        EXPECT_EQ(PreguntaCancelable::preguntar(QStringLiteral("¿Desea grabar los cambios?")), c.respuesta);
        EXPECT_EQ(textos, QStringList({"Aceptar", "Cerrar", "Cancelar"}));
    }
}

TEST_F(Dialogos, ModuleMsgMuestraLosDialogosTactiles)
{
    DialogosTactiles::instalar();
    QString titulo;
    // The title is copied out while the box is open, because the box belongs to the call and
    // cannot be read after it returns.
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<dglMsgBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        titulo = caja->windowTitle();
        QTest::mouseClick(caja->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    EXPECT_TRUE(ModuleMsg::MensajeConfirmacion(QStringLiteral("¿Desea incluir la propina en la cuenta?")));
    EXPECT_EQ(titulo, QStringLiteral("Asadero Doña Tomasa"));

    QTimer::singleShot(0, [] {
        auto* caja = qobject_cast<dglMsgBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        caja->close();
    });
    // Closing the window counts as a refusal in the two-button question.
    EXPECT_FALSE(
        ModuleMsg::MensajeConfirmacion(QStringLiteral("¿Cerrar la cuenta?"), QStringLiteral("Cuenta")));

    QTimer::singleShot(0, [] {
        auto* caja = qobject_cast<dglNumberBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        for (const char* t : {"cmdNum(5)", "cmdNum(0)", "cmdSign"})
            QTest::mouseClick(caja->findChild<QPushButton*>(QString::fromLatin1(t)), Qt::LeftButton);
    });
    const QString cantidad = QStringLiteral("Cantidad");
    // The box opens with 1 selected: 5 replaces it, 0 is added to make 50, and cmdSign accepts.
    // The result is the value typed and not the initial 1.
    EXPECT_DOUBLE_EQ(ModuleMsg::PedirNumero(cantidad, cantidad, 1, 0, 0), 50);
}

TEST_F(Dialogos, LaCajaSimpleTraeTituloIconoYBotonesYDiceCualSePulso)
{
    DialogosTactiles::instalar();
    const struct {
        BotonesMensaje botones;
        // Names the button to press. NoButton makes the timer reject the box, and with the yes/no
        // pair that must come back as No even though no button was pressed.
        QMessageBox::StandardButton pulsado; // NoButton: closed with the window's own button
        RespuestaMensaje respuesta;
    } casos[] = {
        {BotonesMensaje::Aceptar, QMessageBox::Ok, RespuestaMensaje::Aceptar},
        {BotonesMensaje::SiNo, QMessageBox::Yes, RespuestaMensaje::Si},
        {BotonesMensaje::SiNo, QMessageBox::NoButton, RespuestaMensaje::No},
        {BotonesMensaje::AceptarCancelar, QMessageBox::Cancel, RespuestaMensaje::Cancelar},
    };
    for (const auto& c : casos) {
        // These copies are filled inside the timer while the box is open and compared after the
        // call has returned.
        QString titulo;
        QString texto;
        QStringList botones;
        QMessageBox::Icon icono = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            titulo = caja->windowTitle();
            texto = caja->text();
            icono = caja->icon();
            for (QAbstractButton* b : caja->buttons()) {
                botones << b->text();
                // A finger answers these boxes too.
                EXPECT_GE(b->height(), EstiloTactil::kLadoMinimo) << b->text().toStdString();
            }
            if (c.pulsado == QMessageBox::NoButton)
                caja->reject();
            else
                caja->button(c.pulsado)->click();
        });
        EXPECT_EQ(ModuleMsg::MensajeSimple(QStringLiteral("¿Imprimir el recibo?"), QStringLiteral("Compras"),
                                           IconoMensaje::Pregunta, c.botones),
                  c.respuesta);
        EXPECT_EQ(titulo, QStringLiteral("Compras"));
        EXPECT_EQ(texto, QStringLiteral("¿Imprimir el recibo?"));
        EXPECT_EQ(icono, QMessageBox::Question);
        EXPECT_TRUE(botones.contains(c.botones == BotonesMensaje::SiNo ? QStringLiteral("Sí")
                                                                      : QStringLiteral("Aceptar")));
    }
}

// A destination without plain boxes of its own shows them as the touch dialog of the same kind.
TEST_F(Dialogos, SinCajaSimplePropiaSeMuestraComoElDialogoTactilDelMismoTipo)
{
    // Overrides the two-way question, the success, the warning and the number request, but not the
    // simple box, so MensajeSimple has to fall back on these. Each message is noted with its kind,
    // in order of arrival.
    class SoloTactil : public MessageSink
    {
    public:
        bool MensajeConfirmacion(const QString& t, const QString&) override
        {
            vistos << "pregunta " + t;
            return si;
        }
        void MensajeExito(const QString& t, const QString&) override { vistos << "exito " + t; }
        void MensajeAdvertencia(const QString& t, const QString&) override { vistos << "advertencia " + t; }
        double PedirNumero(const QString&, const QString&, double c, int, double) override { return c; }
        QStringList vistos;
        // The scripted answer to every question: true comes back as Si for the yes/no pair, and
        // false as Cancelar for accept/cancel.
        bool si = true;
    } tactil;
    ModuleMsg::vincular(&tactil);
    EXPECT_EQ(ModuleMsg::MensajeSimple("a", "", IconoMensaje::Exclamacion), RespuestaMensaje::Aceptar);
    EXPECT_EQ(ModuleMsg::MensajeSimple("b", "", IconoMensaje::Informacion), RespuestaMensaje::Aceptar);
    EXPECT_EQ(ModuleMsg::MensajeSimple("c", "", IconoMensaje::Critico), RespuestaMensaje::Aceptar);
    EXPECT_EQ(ModuleMsg::MensajeSimple("d", "", IconoMensaje::Pregunta, BotonesMensaje::SiNo), RespuestaMensaje::Si);
    tactil.si = false;
    // With no icon at all, the two buttons alone are enough to turn the message into a question,
    // since only a question can return a choice.
    EXPECT_EQ(ModuleMsg::MensajeSimple("e", "", IconoMensaje::Ninguno, BotonesMensaje::AceptarCancelar),
              RespuestaMensaje::Cancelar);
    // Exclamation and critical icons both become warnings, and information becomes a success
    // message.
    EXPECT_EQ(tactil.vistos,
              QStringList({"advertencia a", "exito b", "advertencia c", "pregunta d", "pregunta e"}));
}

TEST_F(Dialogos, ElTecladoDelNumeroReemplazaLaSeleccionYLuegoAgrega)
{
    dglNumberBox caja(1);
    caja.Preparar(QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 0, 0);
    caja.show();
    auto* txt = hijo<QLineEdit>(&caja, "txtCantidad");
    EXPECT_EQ(txt->text(), QStringLiteral("1"));
    // The starting amount is selected, so the first key replaces it: 1 becomes 5, not 15. Later
    // keys add at the end, giving 50.
    EXPECT_EQ(txt->selectedText(), QStringLiteral("1"));
    tecla(&caja, "cmdNum(5)");
    EXPECT_EQ(txt->text(), QStringLiteral("5"));
    tecla(&caja, "cmdNum(0)");
    EXPECT_EQ(txt->text(), QStringLiteral("50"));
    tecla(&caja, "cmdBack"); // "C" empties
    EXPECT_EQ(txt->text(), QString());
    tecla(&caja, "cmdNum(2)");
    tecla(&caja, "cmdDot");
    tecla(&caja, "cmdNum(5)");
    // The separator key writes a comma, and the text "2,5" is read as 2.5 when cmdSign accepts it.
    EXPECT_EQ(txt->text(), QStringLiteral("2,5"));
    tecla(&caja, "cmdSign");
    EXPECT_FALSE(caja.isVisible());
    EXPECT_DOUBLE_EQ(caja.cantidad, 2.5);
}

TEST_F(Dialogos, ComaSobreTodoSeleccionadoYEnterSobreUnaComa)
{
    dglNumberBox caja(7);
    caja.Preparar(QStringLiteral("Cantidad"), QString(), 0, 0);
    caja.show();
    auto* txt = hijo<QLineEdit>(&caja, "txtCantidad");
    // The 7 is still selected, so the comma replaces it and stands alone, which is not a number.
    tecla(&caja, "cmdDot");
    EXPECT_EQ(txt->text(), QStringLiteral(","));
    // The recorder is in place before the key whose warning it has to catch.
    MessageRecorder mensajes;
    tecla(&caja, "cmdSign"); // not a number: refused with its reason, the box stays open
    EXPECT_TRUE(caja.isVisible());
    EXPECT_EQ(txt->text(), QStringLiteral(","));
    EXPECT_EQ(mensajes.mensajes.size(), 1);
    caja.close(); // closed without a number: the amount it opened with, never 1
    EXPECT_DOUBLE_EQ(caja.cantidad, 7);
}

TEST_F(Dialogos, ElLimiteSeRevisaAlSoltarEnter)
{
    MessageRecorder mensajes;
    dglNumberBox caja(1);
    // The last argument is the highest number accepted, itself included: 11 is refused below and
    // 10 passes. A limit of 0 means none.
    caja.Preparar(QStringLiteral("Numero de personas"), QString(), 0, 10);
    caja.show();
    auto* txt = hijo<QLineEdit>(&caja, "txtCantidad");
    txt->setFocus();
    txt->clear();
    QTest::keyClicks(txt, QStringLiteral("11"));
    // keyClick sends both the press and the release, so the check runs whichever of the two it
    // hangs on.
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_TRUE(caja.isVisible());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, QStringLiteral("advertencia"));
    EXPECT_EQ(mensajes.mensajes[0].texto, QStringLiteral("El numero ingresado no es valido"));
    EXPECT_EQ(mensajes.mensajes[0].titulo, QStringLiteral("Error"));

    // Two backspaces empty the box whether or not the refused 11 is left selected.
    QTest::keyClick(txt, Qt::Key_Backspace);
    QTest::keyClick(txt, Qt::Key_Backspace);
    QTest::keyClicks(txt, QStringLiteral("10"));
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_FALSE(caja.isVisible());
    EXPECT_DOUBLE_EQ(caja.cantidad, 10);
    // Still one message: the accepted 10 adds no second warning.
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

TEST_F(Dialogos, ConLimiteUnTextoQueNoEsNumeroTambienSeRechaza)
{
    MessageRecorder mensajes;
    dglNumberBox caja(1);
    caja.Preparar(QStringLiteral("Cantidad"), QString(), 0, 10);
    caja.show();
    auto* txt = hijo<QLineEdit>(&caja, "txtCantidad");
    // setText puts the text in without any key events, so the check made on Enter is what has to
    // refuse it.
    txt->setText(QStringLiteral("1,,2"));
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_TRUE(caja.isVisible());
    EXPECT_EQ(mensajes.textos(), QStringList{QStringLiteral("El numero ingresado no es valido")});
}

TEST_F(Dialogos, SinLimiteCierraConCualquierNumeroYVacioSeRechaza)
{
    dglNumberBox caja(1);
    caja.Preparar(QStringLiteral("Cantidad"), QString(), 0, 0);
    caja.show();
    auto* txt = hijo<QLineEdit>(&caja, "txtCantidad");
    // With a limit of 0 there is no upper bound to compare with, so 99999 is accepted as it
    // stands.
    txt->setText(QStringLiteral("99999"));
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_FALSE(caja.isVisible());
    EXPECT_DOUBLE_EQ(caja.cantidad, 99999);

    dglNumberBox vacia(7);
    vacia.Preparar(QStringLiteral("Cantidad"), QString(), 0, 0);
    vacia.show();
    vacia.findChild<QLineEdit*>(QStringLiteral("txtCantidad"))->clear();
    MessageRecorder mensajes;
    QTest::keyClick(vacia.findChild<QLineEdit*>(QStringLiteral("txtCantidad")), Qt::Key_Return);
    EXPECT_TRUE(vacia.isVisible());
    // An empty box gets its own message, different from the one for a number that is not valid,
    // and closing it afterwards gives back the opening 7.
    EXPECT_EQ(mensajes.textos(), QStringList{QStringLiteral("Escriba un valor")});
    vacia.close();
    EXPECT_DOUBLE_EQ(vacia.cantidad, 7);
}

// The number box reads its text under the rule of the kind asked for: pesos, a count, a quantity.
// What the kind cannot hold is refused with its reason and the box stays open; closed by its ✕ it
// gives back the amount it opened with.
TEST_F(Dialogos, LaCajaDelNumeroLeeConLaReglaDeSuClase)
{
    const struct {
        int tipo;
        const char* texto;
        // The same text changes meaning with the kind: "0.250" is refused as pesos but is 0.25 as
        // a free quantity. The point marks thousands in "20.000" and "1.234", while "1.50.000" is
        // refused for its two-digit group.
        double valor; // -1: refused
    } casos[] = {
        {ModuleMsg::kNumeroPesos, "20,000", -1},       {ModuleMsg::kNumeroPesos, "20.000", 20000},
        {ModuleMsg::kNumeroPesos, "0.250", -1},        {ModuleMsg::kNumeroEntero, "2,5", -1},
        {ModuleMsg::kNumeroEntero, "3", 3},            {ModuleMsg::kNumeroLibre, "0.250", 0.25},
        {ModuleMsg::kNumeroLibre, "2,5", 2.5},         {ModuleMsg::kNumeroLibre, "1.50.000", -1},
        {ModuleMsg::kNumeroClave, "12.3", -1}, {ModuleMsg::kNumeroClave, "1.234", 1234},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.texto);
        MessageRecorder mensajes;
        dglNumberBox caja(7);
        caja.Preparar(QStringLiteral("Cantidad"), QString(), c.tipo, 0);
        caja.show();
        auto* txt = hijo<QLineEdit>(&caja, "txtCantidad");
        txt->setText(QString::fromLatin1(c.texto));
        QTest::keyClick(txt, Qt::Key_Return);
        // A refusal shows as a box still open with exactly one message; an accepted text closes
        // the box with none.
        EXPECT_EQ(caja.isVisible(), c.valor < 0);
        EXPECT_EQ(mensajes.mensajes.size(), c.valor < 0 ? 1 : 0);
        // Closes the refused boxes, which go back to the 7 they were built with. For an accepted
        // one, already closed, this must not disturb the amount read.
        caja.close();
        EXPECT_DOUBLE_EQ(caja.cantidad, c.valor < 0 ? 7 : c.valor);
    }
}

TEST_F(Dialogos, LaCajaDelNumeroSoloAceptaDigitosYSeparadores)
{
    dglNumberBox caja(1);
    caja.Preparar(QStringLiteral("Cantidad"), QString(), 0, 0);
    caja.show();
    auto* txt = hijo<QLineEdit>(&caja, "txtCantidad");
    txt->clear();
    // The point stays as typed: it is a thousands mark where it can be one ("20.000") and the
    // decimal point where it cannot, as here.
    QTest::keyClicks(txt, QStringLiteral("1.5a-x2"));
    // The letters and the minus sign are dropped as they are typed, so the seven keys leave four
    // characters.
    EXPECT_EQ(txt->text(), QStringLiteral("1.52"));
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(caja.cantidad, 1.52);
}

TEST_F(Dialogos, ElLimiteSeRedondeaAlPar)
{
    const struct {
        double dado;
        // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12. A negative limit
        // is kept, and 40000 shows that the field holds more than 16 signed bits allow.
        int limite;
    } casos[] = {{10, 10}, {10.5, 10}, {11.5, 12}, {0, 0}, {-3, -3}, {40000, 40000}};
    for (const auto& c : casos) {
        dglNumberBox caja(1);
        caja.Preparar(QStringLiteral("Cantidad"), QString(), 3, c.dado);
        EXPECT_EQ(caja.limite, c.limite) << c.dado;
        EXPECT_EQ(caja.tipoNumero, 3);
    }
}
