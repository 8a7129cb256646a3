#include "PruebaInicio.h"

#include "users/Dao_Pw.h"

#include "ui/touch/EstiloTactil.h"
#include "ui/touch/xcKeypad.h"

#include <QClipboard>
#include <QPushButton>

namespace
{

// The password change of the logged-in cashier (nick "ANA ", password 2580).
class CambioClave : public PruebaInicio
{
protected:
    void SetUp() override
    {
        PruebaInicio::SetUp();
        UsuarioActual = Dao_Pw().getUsuarioClave("1012580");
        dialogo = std::make_unique<FrmClave>();
        dialogo->show();
    }
    void TearDown() override
    {
        dialogo.reset();
        PruebaInicio::TearDown();
    }

    QLineEdit* caja(const char* nombre) { return dialogo->findChild<QLineEdit*>(nombre); }
    void escribir(const char* nombre, const QString& texto) { QTest::keyClicks(caja(nombre), texto); }
    void aceptar() { QTest::mouseClick(dialogo->findChild<QPushButton*>("Cmdcl"), Qt::LeftButton); }
    QString guardada()
    {
        return conn().Query("SELECT pw FROM PW WHERE idTercero = 501").Fields(0).toString();
    }
    bool enSegundoPaso() { return caja("Txt2")->isVisible() && !caja("Txt1")->isVisible(); }

    std::unique_ptr<FrmClave> dialogo;
};

TEST_P(CambioClave, SavedWhenTypedTwiceThenTheProgramEnds)
{
    for (const char* clave : {"4821", "0750"}) {
        escribir("Txt1", clave);
        aceptar();
        ASSERT_TRUE(enSegundoPaso()) << clave;
        EXPECT_TRUE(dialogo->findChild<QLabel*>("Lbl2")->isVisible());
        escribir("Txt2", clave);
        aceptar();
        EXPECT_EQ(guardada(), clave);
        EXPECT_EQ(mensajes.textos(),
                  QStringList({"ANA   su Clave se ha cambiado con exito!  \nEl programa se cerrará: ábralo de "
                               "nuevo e ingrese con su código y su nueva clave."}));
        EXPECT_EQ(mensajes.mensajes[0].tipo, "exito");
        EXPECT_EQ(mensajes.mensajes[0].titulo, "La Terraza");
        EXPECT_EQ(finPrograma, 1);
        // A new dialog for the second password.
        finPrograma = 0;
        mensajes.mensajes.clear();
        dialogo = std::make_unique<FrmClave>();
        dialogo->show();
    }
    // The box takes four digits at most, and nothing the start screen's keypad cannot type.
    escribir("Txt1", "12a3456");
    EXPECT_EQ(caja("Txt1")->text(), "1234");
    caja("Txt1")->clear();
    QApplication::clipboard()->setText("ab12");
    caja("Txt1")->paste();
    EXPECT_TRUE(caja("Txt1")->text().isEmpty());
}

TEST_P(CambioClave, WeakOrUnconfirmedPasswordsAreRefused)
{
    const QString debil = "No es una Clave segura cambiela! ";
    const QString reintente = "ANA   su Clave No se ha Cambiado reintente!  ";
    const struct {
        const char* primera;
        const char* segunda; // nullptr: refused at the first step
        QString aviso;
    } casos[] = {
        {"9397", nullptr, debil},    {"12", nullptr, debil}, {"7", nullptr, debil},
        {"789", nullptr, debil},     // with code 101 a six-character key, which the start screen never tries
        {"4821", "4822", reintente}, // one character differs
        {"4821", "", reintente},     // second box typed and emptied again
    };
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        escribir("Txt1", c.primera);
        aceptar();
        if (c.segunda) {
            ASSERT_TRUE(enSegundoPaso()) << c.primera;
            escribir("Txt2", c.segunda);
            if (!*c.segunda) { // typed and erased
                escribir("Txt2", "1");
                QTest::keyClick(caja("Txt2"), Qt::Key_Backspace);
            }
            aceptar();
        }
        EXPECT_EQ(mensajes.textos(), QStringList({c.aviso})) << c.primera;
        EXPECT_EQ(mensajes.mensajes.value(0).tipo, "advertencia");
        // Back to the first step, both boxes empty.
        EXPECT_TRUE(caja("Txt1")->isVisible());
        EXPECT_FALSE(caja("Txt2")->isVisible());
        EXPECT_TRUE(caja("Txt1")->text().isEmpty());
        EXPECT_TRUE(caja("Txt2")->text().isEmpty());
    }
    EXPECT_EQ(guardada(), "2580");
    EXPECT_EQ(finPrograma, 0);

    // The administrator cannot choose again the key every new database is seeded with.
    conn().comando("UPDATE PW SET pw = '1234' WHERE IdEmpleado = 1");
    UsuarioActual = Dao_Pw().getUsuarioClave("0011234");
    dialogo = std::make_unique<FrmClave>();
    dialogo->show();
    mensajes.mensajes.clear();
    escribir("Txt1", "1234");
    aceptar();
    EXPECT_EQ(mensajes.textos(), QStringList({debil}));
    EXPECT_FALSE(enSegundoPaso());
}

// Without a keyboard: the start screen's keypad types the new password, "C" empties the box, the
// comma types nothing and "Enter" is "Aceptar"; every key is a touch target and the dialog fits a
// 1024 x 768 screen.
TEST_P(CambioClave, TheKeypadTypesAWholeNewPassword)
{
    auto* teclado = dialogo->findChild<xcKeypad*>("kpdClave");
    ASSERT_NE(teclado, nullptr);
    auto tecla = [&](const QString& nombre) {
        auto* b = teclado->findChild<QAbstractButton*>(nombre);
        ASSERT_NE(b, nullptr) << nombre.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
    auto teclear = [&](const QString& digitos) {
        for (const QChar d : digitos)
            tecla(QStringLiteral("cmdNum(%1)").arg(d));
    };
    teclear("93");
    tecla("cmdBack");
    EXPECT_TRUE(caja("Txt1")->text().isEmpty());
    teclear("48");
    tecla("cmdDot");
    teclear("2197"); // the box takes four
    EXPECT_EQ(caja("Txt1")->text(), "4821");
    tecla("cmdSign");
    ASSERT_TRUE(enSegundoPaso());
    teclear("4821");
    EXPECT_EQ(caja("Txt2")->text(), "4821");
    tecla("cmdSign");
    EXPECT_EQ(guardada(), "4821");
    EXPECT_EQ(finPrograma, 1);

    for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(dialogo.get())) {
            EXPECT_GE(b->height(), EstiloTactil::kLadoMinimo) << b->objectName().toStdString();
            EXPECT_GE(b->width(), EstiloTactil::kLadoMinimo) << b->objectName().toStdString();
        }
    EXPECT_LE(dialogo->frameGeometry().width(), 1024);
    EXPECT_LE(dialogo->frameGeometry().height(), 768);
    // The notice reads whole in its box.
    auto* aviso = dialogo->findChild<QLabel*>("Label1");
    EXPECT_GE(aviso->height(), aviso->heightForWidth(aviso->width()));
}

TEST_P(CambioClave, AcceptWithNothingTypedAndAtTheSecondStep)
{
    // Nothing typed at all: both entries empty.
    aceptar();
    EXPECT_EQ(mensajes.textos(), QStringList({"ANA   su Clave No se ha Cambiado reintente!  "}));

    // At the second step, before anything is typed in the second box: stays there, no message.
    mensajes.mensajes.clear();
    escribir("Txt1", "4821");
    aceptar();
    aceptar();
    EXPECT_TRUE(enSegundoPaso());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(guardada(), "2580");
}

TEST_P(CambioClave, NothingAnnouncedWhenTheRowWasNotChanged)
{
    // The user's row is gone (removed at another station meanwhile).
    conn().comando("DELETE FROM PW WHERE idTercero = 501");
    escribir("Txt1", "4821");
    aceptar();
    escribir("Txt2", "4821");
    aceptar();
    EXPECT_EQ(mensajes.textos(), QStringList({"ANA   su Clave No se ha Cambiado reintente!  "}));
    EXPECT_EQ(finPrograma, 0);
    EXPECT_TRUE(caja("Txt1")->isVisible());
}

INSTANCIAR_POR_MOTOR(CambioClave);

} // namespace
