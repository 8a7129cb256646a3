/*
 * Drives the user administration screen through its own widgets and checks what ends up in the PW,
 * TERCEROS and COMUNICACIONES tables. The fixture adds two users and logs the administrator in; a
 * test then calls abrir() before it uses a helper that looks up a control, because those helpers
 * search the open screen by object name. Messages and questions are recorded in `mensajes` in the
 * order they appear, and the answers to questions are queued there before the button is pressed.
 * Saving, choosing a row and "Agregar nuevo" move the form between adding a new user and changing
 * a loaded one, so the order of the presses in a test matters.
 */
#include "users/PruebaUsuarios.h"

#include "parties/DAO_Terceros.h"
#include "screens/users/FrmAcceso.h"
#include "settings/VariablesGlobales.h"
#include "support/SelectorArchivoFalso.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/dlgInputBox.h"
#include "users/DAO_Accesos.h"
#include "users/Dao_Pw.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace
{

// The user administration screen, opened by the administrator (code 1, profile MAESTRO) over two
// waiters: ANA PEREZ (101, party 501) and LUIS DIAZ (102, party 502).
class PantallaUsuarios : public PruebaUsuarios
{
protected:
    // The base set-up runs first because the users are written to the database it prepares. The
    // login comes last, so UsuarioActual is already set when a test builds the screen. The key is
    // the code padded to three digits followed by the password: 1 and 1234 give "0011234".
    void SetUp() override
    {
        PruebaUsuarios::SetUp();
        // Serves as the title of the delete question, which the deletion test compares.
        NombreEstablecimiento = "La Terraza";
        usuario(501, 101, "ANA PEREZ", "4444");
        usuario(502, 102, "LUIS DIAZ", "5555", "CAJERO", "CAJERO");
        entrar("0011234");
    }
    // The screen is destroyed before the base tears down; as a member it would otherwise outlive
    // what the base cleans up.
    void TearDown() override
    {
        pantalla.reset();
        PruebaUsuarios::TearDown();
    }

    // Logs in by replacing the global UsuarioActual. The ASSERT leaves just this helper, not the
    // test that called it, so a wrong key is reported and the test goes on.
    void entrar(const QString& clave)
    {
        UsuarioActual = Dao_Pw().getUsuarioClave(clave);
        ASSERT_FALSE(UsuarioActual.nombre().isEmpty()) << clave.toStdString();
    }
    // A second call builds the new screen before the old one is destroyed. Messages raised while
    // opening are dropped, so tests count from zero afterwards. The screen takes the user logged
    // in at that moment, so entrar() has to come before it.
    void abrir()
    {
        pantalla = std::make_unique<FrmAcceso>();
        pantalla->show();
        mensajes.mensajes.clear();
    }
    // Both the name and the type must match, as findChild filters by the two. A miss is recorded
    // as a failure and gives null, which callers use without another check.
    template <class T> T* control(const char* nombre)
    {
        T* c = pantalla->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // Pressed as a finger would: a hidden or disabled button does nothing.
    void pulsar(const char* boton)
    {
        // The click goes to the BotonTactil nested inside the BtnGeneral, the widget that receives
        // the touch.
        QTest::mouseClick(control<BtnGeneral>(boton)->findChild<BotonTactil*>(), Qt::LeftButton);
    }
    // isHidden() reports the button's own hidden state, whereas isVisible() would also depend on
    // its parents being shown.
    bool visible(const char* boton) { return !control<BtnGeneral>(boton)->isHidden(); }
    void escribir(const char* caja, const QString& texto)
    {
        // Some boxes are TextSearch and others plain QLineEdit. The first lookup gives null for a
        // plain box, which leads to the second, so tests can name either kind in the same way.
        if (auto* busqueda = pantalla->findChild<TextSearch*>(QString::fromLatin1(caja)))
            busqueda->setText(texto);
        else
            control<QLineEdit>(caja)->setText(texto);
    }
    QString texto(const char* caja)
    {
        if (auto* busqueda = pantalla->findChild<TextSearch*>(QString::fromLatin1(caja)))
            return busqueda->Text();
        return control<QLineEdit>(caja)->text();
    }
    // Tells the form's mode: "Grabar" when saving adds a new user, "Modificar" when it changes the
    // loaded one.
    QString caption() { return control<BtnGeneral>("btnModificar")->Caption(); }
    FlexGridReport* grid() { return control<FlexGridReport>("TablaUsuarios"); }
    // Chooses the grid row of the name, as a touch on it does.
    void elegirFila(const QString& nombre)
    {
        // Row 0 holds the titles, so the search starts at 1; column 2 is the name.
        for (int f = 1; f < grid()->rows(); ++f) {
            if (grid()->TextMatrix(f, 2) == nombre) {
                // The row is set before the signal is emitted, so the screen's handler finds the
                // new row as the current one.
                grid()->setRow(f);
                emit grid()->SelectRow();
                return;
            }
        }
        ADD_FAILURE() << "no row " << nombre.toStdString();
    }
    // A search result chosen: its values start with the party id.
    void elegirResultado(const char* caja, int idTercero)
    {
        // The values after the id are fillers. The names and nicks that tests expect afterwards
        // come from the stored party, not from here.
        QStringList valores{QString::number(idTercero), "x", "y", ""};
        emit control<TextSearch>(caja)->SelectOption(valores);
    }
    QStringList nombresGrid()
    {
        QStringList r;
        for (int f = 1; f < grid()->rows(); ++f)
            r << grid()->TextMatrix(f, 2);
        return r;
    }
    // Stores a party without a user and returns its id. Address and phone are fixed because the
    // tests compare just names and documents.
    int parte(const QString& nombre, const QString& documento, bool empleado = false)
    {
        DatosTercero t;
        t.nombre = nombre;
        t.IdDocumento = documento;
        t.Direccion = "CRA 7";
        t.Telefono1 = "3105550000";
        t.empleado = empleado;
        return DAO_Terceros().Registrar(t);
    }
    // The screen stores names in capitals, so the name must be given that way: "Jorge Rios" is
    // found as "JORGE RIOS".
    Recordset pw(const QString& nombre)
    {
        return conn().Query("SELECT * FROM PW WHERE nombre = ?", {nombre});
    }
    // Counts the rows left for other systems to read by Funcion: the tests find "A" after adding
    // or changing a user and "E" after deleting one.
    int salidas(const QString& funcion)
    {
        return filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 25 AND Funcion = ?", {funcion});
    }

    // Empty until abrir() is called.
    std::unique_ptr<FrmAcceso> pantalla;
    // Answers the picture dialog: `respuesta` is the path it gives back, empty for no file, and
    // `titulos` keeps the dialog titles it was asked with.
    SelectorArchivoFalso selector;
};

// The list of users beside an empty form, ready for a new person: nobody's data to type over.
TEST_P(PantallaUsuarios, ListsTheUsersByCodeBesideAnEmptyForm)
{
    abrir();
    EXPECT_EQ(pantalla->windowTitle(), "Administrador de Terceros");
    EXPECT_EQ(nombresGrid(), QStringList({"ADMINISTRADOR", "ANA PEREZ", "LUIS DIAZ"}));
    // ANA PEREZ is in row 2, below the titles and ADMINISTRADOR. Column 0 carries the party id and
    // has width 0, so it is there for the code but not seen.
    EXPECT_EQ(grid()->TextMatrix(2, 0), "501");
    EXPECT_EQ(grid()->ColWidth(0), 0);
    EXPECT_EQ(texto("TextNombre"), "");
    EXPECT_EQ(texto("TextCedula"), "");
    // Codes 1, 101 and 102 are taken and the form proposes 103, one past the highest, rather than
    // filling the gap at 2.
    EXPECT_EQ(texto("TextCodigo"), "103");
    EXPECT_EQ(caption(), "Grabar");
    EXPECT_FALSE(control<BtnGeneral>("btnEliminar")->isEnabled());
    EXPECT_EQ(control<QComboBox>("cmbAcceso")->count(), DAO_Accesos().getAccesos().size());
    EXPECT_FALSE(control<QLabel>("Image1")->pixmap().isNull());

    // The handler writes the export name into the variable passed with the signal, so it can be
    // read right after the emit.
    QString archivo;
    emit grid()->AntesExportar(archivo);
    EXPECT_EQ(archivo, "Lista de personal registrado");

    elegirFila("LUIS DIAZ");
    EXPECT_EQ(texto("TextCodigo"), "102");
    EXPECT_EQ(control<QComboBox>("ComboLabor")->currentText(), "CAJERO");
    EXPECT_EQ(texto("TextCedula"), "D502");
}

// Which writing buttons each right shows; reset and photo need none.
TEST_P(PantallaUsuarios, RightsShowTheWritingButtons)
{
    // An empty `derecho` stands for a profile with no right granted.
    struct Caso {
        const char* derecho;
        bool modificar, adicionar, eliminar;
    };
    const Caso casos[] = {
        {"Registrar Accesos", true, true, false},
        {"Modificar Accesos", true, false, false},
        {"Eliminar Accesos", false, false, true},
        {"", false, false, false},
    };
    QTemporaryDir carpeta;
    // An unusual size, 6 by 9, lets the later checks recognise this very picture in the model.
    QImage foto(6, 9, QImage::Format_RGB32);
    foto.fill(Qt::green);
    ASSERT_TRUE(foto.save(carpeta.filePath("cara.png")));
    // One number serves as party id, user code and part of the profile name. Every case gets its
    // own profile, so rights granted in one do not add up in the next. The first user logs in with
    // 200 and 7777, "2007777".
    int codigo = 200;
    for (const Caso& c : casos) {
        const QString perfil = QString("PERFIL %1").arg(codigo);
        DAO_Accesos().crearAcceso(perfil);
        // Looks at the first character, which is the terminator for the empty right, so nothing is
        // granted then.
        if (*c.derecho)
            otorgar(perfil, c.derecho);
        usuario(codigo, codigo, perfil, "7777", perfil, "MESERO");
        entrar(QString::number(codigo) + "7777");
        abrir();
        EXPECT_EQ(visible("btnModificar"), c.modificar) << c.derecho;
        EXPECT_EQ(visible("btnAdicionar"), c.adicionar) << c.derecho;
        EXPECT_EQ(visible("btnEliminar"), c.eliminar) << c.derecho;
        EXPECT_TRUE(visible("ButtonCerrar"));
        ++codigo;
    }
    // The last user has no right to write, yet resets a password and loads a photo.
    EXPECT_EQ(caption(), "Modificar");
    EXPECT_EQ(texto("TextNombre"), "");
    elegirFila("ADMINISTRADOR");
    // Puts in a password the reset cannot produce, so finding 9397 later proves that the reset
    // wrote it.
    conn().comando("UPDATE PW SET pw = 'zz' WHERE idTercero = 3");
    QTest::mouseClick(control<QPushButton>("Command10"), Qt::LeftButton);
    ASSERT_EQ(mensajes.textos().size(), 2);
    EXPECT_EQ(mensajes.textos().first(), "Asignacion de Clave correcta");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Comprobacion de datos");
    // Code 1 as three digits and the new password 9397 give 0019397. The colon and spaces in the
    // pattern keep a longer number from matching.
    EXPECT_TRUE(mensajes.textos().last().contains(": 0019397 ")) << mensajes.textos().last().toStdString();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE idTercero = 3 AND pw = '9397'"), 1);

    selector.respuesta = carpeta.filePath("cara.png");
    QTest::mouseClick(control<QPushButton>("CommandImagen"), Qt::LeftButton);
    EXPECT_EQ(selector.titulos, QStringList({"Abrir Imagen"}));
    EXPECT_EQ(pantalla->modelo().foto().size(), QSize(6, 9));
    // Not a picture, or no file: the photo stays.
    selector.respuesta = carpeta.filePath("nada.txt");
    // nada.txt was never created in the folder, so no image can be read from it and the message
    // appears.
    QTest::mouseClick(control<QPushButton>("CommandImagen"), Qt::LeftButton);
    selector.respuesta.clear();
    QTest::mouseClick(control<QPushButton>("CommandImagen"), Qt::LeftButton);
    // Checked after both tries, so neither the unreadable file nor the empty answer replaced the
    // photo.
    EXPECT_EQ(pantalla->modelo().foto().size(), QSize(6, 9));
    EXPECT_EQ(mensajes.textos().last(), "El archivo elegido no es una imagen");
}

// Saving typed data with no party chosen creates the party first and then the user tied to it. The
// name is put in capitals, the user gets code 103 and password 9397, and the form is left empty
// for the next person.
TEST_P(PantallaUsuarios, APersonTypedByHandBecomesAPartyAndAUser)
{
    // A party chosen before "Agregar nuevo" is forgotten by it.
    const int elegida = parte("MARTA GIL", "900");
    abrir();
    pulsar("btnAdicionar");
    // Leaves MARTA GIL's id in the model. If the next press did not clear it, the new user would
    // be tied to her party instead of getting one of its own.
    elegirResultado("TextNombre", elegida);
    pulsar("btnAdicionar");
    EXPECT_EQ(texto("TextCodigo"), "103");
    EXPECT_EQ(caption(), "Grabar");
    EXPECT_EQ(texto("TextBase"), "0");
    EXPECT_EQ(control<QComboBox>("cmbAcceso")->currentText(), DAO_Accesos().getAccesos().at(1));
    EXPECT_FALSE(control<BtnGeneral>("btnEliminar")->isEnabled());

    const int partes = filas("SELECT COUNT(*) FROM TERCEROS");
    escribir("TextNombre", "Jorge Rios");
    escribir("TextCedula", "123456");
    escribir("TextNick", "JORGE");
    // The dots separate thousands, so this is 1234500.
    escribir("TextBase", "1.234.500");
    pulsar("btnModificar");
    // Nothing was cleared since abrir(), so exactly two messages also means that "Agregar nuevo"
    // asked no question after the search result was chosen.
    ASSERT_EQ(mensajes.textos().size(), 2);
    EXPECT_EQ(mensajes.textos().first(), "Datos Correctamente Almacenados");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Confirmacion de Registro");
    EXPECT_EQ(mensajes.mensajes[0].tipo, "exito");
    // The new user's key is shown once, and it logs in.
    EXPECT_EQ(mensajes.textos().last(), "Clave de ingreso de JORGE RIOS: 1039397 (código 103 y contraseña "
                                        "9397). Anótela: no se volverá a mostrar.");
    EXPECT_EQ(Dao_Pw().getUsuarioClave("1039397").nombre(), "JORGE RIOS");

    Recordset r = pw("JORGE RIOS");
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.Fields("IdEmpleado").toInt(), 103);
    EXPECT_EQ(r.texto("pw"), "9397");
    EXPECT_DOUBLE_EQ(r.numero("Base"), 1234500); // as typed, as editing stores it
    EXPECT_EQ(r.texto("Documento"), "123456");
    // Three checks together: the user is not tied to the party chosen earlier, exactly one party
    // was added, and the earlier one kept its name.
    EXPECT_NE(r.Fields("idTercero").toInt(), elegida);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS"), partes + 1);
    EXPECT_EQ(DAO_Terceros().getTercero(elegida).nombre, "MARTA GIL");
    EXPECT_EQ(salidas("A"), 1);
    EXPECT_EQ(caption(), "Grabar");
    EXPECT_EQ(texto("TextNombre"), "");
    EXPECT_TRUE(nombresGrid().contains("JORGE RIOS"));
}

// A party found by document fills in the name but leaves the nick empty, unlike one found by name.
// Saving is refused until a nick is typed, and then uses the found party.
TEST_P(PantallaUsuarios, ADocumentFoundPartyNeedsANick)
{
    const int id = parte("MARIA LUISA PEREZ", "77889");
    abrir();
    pulsar("btnAdicionar");
    // A real search: the document box finds parties by document.
    auto* cedula = control<TextSearch>("TextCedula");
    // Shortens the wait between typing and filtering.
    cedula->setIntervaloFiltro(1);
    // Keys go to the inner line edit one at a time, as in real typing. "7788" is the start of the
    // stored document 77889.
    auto* linea = cedula->findChild<QLineEdit*>("TextBuscar");
    for (QChar c : QString("7788"))
        QTest::keyClick(linea, c.toLatin1());
    auto* lista = cedula->findChild<FlexGrid*>("Tabla1");
    // The list fills some time after the last key, so the test keeps events running until a row
    // shows, for at most 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible() && lista->Rows() > 0; }, 20000));
    // Down is sent to the text box and Return to the list's view, which takes the choice.
    QTest::keyClick(linea, Qt::Key_Down);
    QTest::keyClick(lista->vista(), Qt::Key_Return);

    // With the party's id kept in the model, saving ties the user to it.
    EXPECT_EQ(pantalla->modelo().terceroElegido(), id);
    EXPECT_EQ(texto("TextNombre"), "MARIA LUISA PEREZ");
    EXPECT_EQ(control<QComboBox>("cmbAcceso")->currentText(), "MESERO");
    EXPECT_EQ(texto("TextNick"), "");
    EXPECT_EQ(texto("TextCodigo"), "103");
    const int antes = filas("SELECT COUNT(*) FROM PW");
    pulsar("btnModificar");
    EXPECT_EQ(mensajes.textos(), QStringList({"Es necesario especificar un Nombre"}));
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Registro de Informacion");
    // The message speaks of a "Nombre", yet the box that is empty and gets the focus is the nick.
    // focusWidget() gives the window's focus child even when the window is not active.
    EXPECT_EQ(pantalla->focusWidget(), control<QLineEdit>("TextNick"));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW"), antes);

    escribir("TextNick", "MALU");
    pulsar("btnModificar");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE idTercero = ? AND nick = 'MALU'", {id}), 1);
}

// The nick is the first two words of the party's name with extra spaces dropped: "  LUZ   DARY "
// gives "LUZ DARY", and a single word stays as it is. Nobody is saved here, so the proposed code
// remains 103 in each round.
TEST_P(PantallaUsuarios, ANameFoundPartyGetsANickOfTwoWords)
{
    const struct {
        const char* nombre;
        const char* nick;
    } casos[] = {{"ANA MARIA ROJAS", "ANA MARIA"}, {"PIPE", "PIPE"}, {"  LUZ   DARY ", "LUZ DARY"}};
    abrir();
    for (const auto& c : casos) {
        const int id = parte(c.nombre, QString("D-%1").arg(c.nombre));
        pulsar("btnAdicionar");
        elegirResultado("TextNombre", id);
        EXPECT_EQ(texto("TextNick"), c.nick) << c.nombre;
        EXPECT_EQ(texto("TextCodigo"), "103");
        EXPECT_EQ(control<QComboBox>("cmbAcceso")->currentText(), "MESERO");
        EXPECT_EQ(pantalla->modelo().terceroElegido(), id);
    }
}

// Each case breaks one value and expects one message, the focus on the box at fault and the form's
// mode unchanged. Tables are compared once at the end, so a write in any case would show.
TEST_P(PantallaUsuarios, BadInputIsToldAndWritesNothing)
{
    abrir();
    // Code 102 belongs to LUIS DIAZ and 1 to the administrator, so both are refused as taken. Code
    // 150 is free, which lets the check go on to the base. "1,2,3" has two decimal commas and is
    // no number.
    const struct {
        bool nuevo;
        const char* codigo;
        const char* base;
        const char* mensaje;
        const char* foco;
    } casos[] = {
        {true, "abc", "0", "codigo para el registro no valido", "TextCodigo"},
        {true, "102", "0", "codigo para el registro no valido", "TextCodigo"},
        {true, "150", "mucho", "La Base debe ser un valor numerico", "TextBase"},
        {false, "", "0", "codigo para el registro no valido", "TextCodigo"},
        {false, "1", "0", "codigo para el registro no valido", "TextCodigo"},
        {false, "101", "1,2,3", "La Base debe ser un valor numerico", "TextBase"},
    };
    const int usuarios = filas("SELECT COUNT(*) FROM PW");
    const int partes = filas("SELECT COUNT(*) FROM TERCEROS");
    for (const auto& c : casos) {
        if (c.nuevo) {
            pulsar("btnAdicionar"); // the input of the case before is dropped ("No")
            // The other boxes are filled validly, so the refusal can come just from the code or
            // the base.
            escribir("TextNombre", "NUEVO");
            escribir("TextCedula", "1");
            escribir("TextNick", "N");
        } else {
            // Choosing the row again loads the stored values and wipes the bad ones typed in the
            // case before.
            elegirFila("ANA PEREZ");
        }
        // Cleared after the preparation, because "Agregar nuevo" may have asked about the earlier
        // input.
        mensajes.mensajes.clear();
        escribir("TextCodigo", c.codigo);
        escribir("TextBase", c.base);
        pulsar("btnModificar");
        EXPECT_EQ(mensajes.textos(), QStringList({c.mensaje})) << c.codigo << " " << c.base;
        EXPECT_EQ(mensajes.mensajes.value(0).titulo, "Error en los Datos");
        EXPECT_EQ(pantalla->focusWidget(), control<QLineEdit>(c.foco));
        EXPECT_EQ(caption(), c.nuevo ? "Grabar" : "Modificar");
    }
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW"), usuarios);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS"), partes);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    // ANA PEREZ still has her code after an empty one and the administrator's were typed over it.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE idTercero = 501 AND IdEmpleado = 101"), 1);
}

// The update must find its row by the user loaded in the form, not by the name. ANA PEREZ is
// renamed to LUIS DIAZ on purpose: a search by name would also hit user 502, whose nick, code and
// profile are checked to be unchanged.
TEST_P(PantallaUsuarios, ChangesLandOnTheLoadedUserOnly)
{
    abrir();
    // A row chosen while registering goes back to saving that user.
    pulsar("btnAdicionar");
    elegirFila("ANA PEREZ");
    EXPECT_EQ(caption(), "Modificar");

    escribir("TextBase", "1.234.500");
    escribir("TextNick", "ANITA");
    escribir("TextNombre", "luis diaz"); // renamed like the other user
    pulsar("btnModificar");
    EXPECT_EQ(mensajes.textos(), QStringList({"Datos Correctamente Almacenados"}));
    Recordset ana = conn().Query("SELECT * FROM PW WHERE idTercero = 501");
    EXPECT_DOUBLE_EQ(ana.numero("Base"), 1234500);
    EXPECT_EQ(ana.texto("nick"), "ANITA");
    EXPECT_EQ(ana.texto("nombre"), "LUIS DIAZ");
    EXPECT_EQ(ana.texto("lugar"), "Brivanta Soporte Técnico");
    Recordset luis = conn().Query("SELECT * FROM PW WHERE idTercero = 502");
    EXPECT_EQ(luis.texto("nick"), "LUIS");
    EXPECT_EQ(luis.Fields("IdEmpleado").toInt(), 102);
    EXPECT_EQ(luis.texto("acceso"), "CAJERO");
    // A change is recorded under "A", the same as a new user.
    EXPECT_EQ(salidas("A"), 1);
}

TEST_P(PantallaUsuarios, DeleteAsksThenRemovesTheUserAndKeepsTheParty)
{
    const int id = parte("ANA PEREZ", "D501", true);
    // Ties the user to a party that really exists in TERCEROS, so the test can look it up once the
    // user is gone.
    conn().comando("UPDATE PW SET idTercero = ? WHERE idTercero = 501", {id});
    // Another row of the same code (left by old data) is not touched.
    usuario(503, 101, "OTRA ANA", "1");
    abrir();
    elegirFila("ANA PEREZ");
    escribir("TextCodigo", "102"); // the box's text does not choose whom
    // The queued false answers "No" to the coming question.
    mensajes.respuestas = {false};
    pulsar("btnEliminar");
    EXPECT_EQ(mensajes.textos(), QStringList({"¿Esta seguro que desea elimiar el registro?"}));
    EXPECT_EQ(mensajes.mensajes[0].titulo, "La Terraza");
    // Still four: the administrator, ANA PEREZ, LUIS DIAZ and OTRA ANA.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW"), 4);

    mensajes.respuestas = {true};
    pulsar("btnEliminar");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE idTercero = ?", {id}), 0);
    // User 502 survives although the box showed its code 102, and 503 survives although it shares
    // code 101. The deletion therefore goes by the loaded user's party, not by a code.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE idTercero IN (502, 503)"), 2);
    EXPECT_EQ(DAO_Terceros().getTercero(id).nombre, "ANA PEREZ");
    EXPECT_EQ(salidas("E"), 1);
    EXPECT_FALSE(nombresGrid().contains("ANA PEREZ"));

    // In the middle of a registration nobody is loaded: nothing is asked or deleted.
    pulsar("btnAdicionar");
    mensajes.mensajes.clear();
    // The screen disables the button here, and a disabled one would swallow the click. Enabling it
    // makes the press reach the handler, which has to notice by itself that nobody is loaded.
    pantalla->findChild<BtnGeneral*>("btnEliminar")->setEnabled(true);
    pulsar("btnEliminar");
    EXPECT_TRUE(mensajes.textos().isEmpty());
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW"), 3);
}

// Goes through the outcomes of pressing "Agregar nuevo" in turn: "No" empties the form, "Sí" saves
// first, and a failed save keeps the input. The parts build on each other, since the third adds
// just the nick to what the second left in the boxes.
TEST_P(PantallaUsuarios, AgregarNuevoAsksBeforeDroppingWhatWasTyped)
{
    abrir();
    pulsar("btnAdicionar");
    escribir("TextNombre", "Jorge Rios");
    escribir("TextCedula", "123456");
    // "No": the typed person is dropped by the user's own choice.
    mensajes.mensajes.clear();
    // No answer is queued, and the question then counts as answered "No".
    pulsar("btnAdicionar");
    EXPECT_EQ(mensajes.textos(), QStringList({"¿Desea grabar los cambios del nuevo usuario JORGE RIOS?"}));
    EXPECT_EQ(texto("TextNombre"), "");

    // "Sí" with a check failing: nothing written, the input stays on screen.
    escribir("TextNombre", "Jorge Rios");
    escribir("TextCedula", "123456");
    mensajes.mensajes.clear();
    // The nick is still empty, so the save agreed to here stops at its check.
    mensajes.respuestas = {true};
    pulsar("btnAdicionar");
    EXPECT_EQ(mensajes.textos(), QStringList({"¿Desea grabar los cambios del nuevo usuario JORGE RIOS?",
                                              "Es necesario especificar un Nombre"}));
    // The box keeps the text as typed, though the question showed it in capitals.
    EXPECT_EQ(texto("TextNombre"), "Jorge Rios");
    EXPECT_EQ(texto("TextCedula"), "123456");
    EXPECT_TRUE(pw("JORGE RIOS").Eof());

    // "Sí" with the input complete: saved, then the boxes are ready for the next person.
    escribir("TextNick", "JORGE");
    mensajes.respuestas = {true};
    pulsar("btnAdicionar");
    EXPECT_FALSE(pw("JORGE RIOS").Eof());
    EXPECT_EQ(texto("TextNombre"), "");
    EXPECT_EQ(caption(), "Grabar");

    // Nothing typed: no question.
    mensajes.mensajes.clear();
    pulsar("btnAdicionar");
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

// A new person typed on the form the screen opens with and kept by "Agregar nuevo" is a new user.
// Typed over a user chosen in the list, "Agregar nuevo" asks whether to add it as a new user as
// well, naming the one chosen, which stays as stored either way: only "Modificar" changes it. The
// last administrator is never demoted nor deleted, whichever button tries.
TEST_P(PantallaUsuarios, TheLastAdministratorCanBeNeitherOverwrittenNorDemotedNorDeleted)
{
    const QString refusal =
        "No se puede eliminar ni cambiar el perfil de ADMINISTRADOR: es el último usuario "
        "con derechos de configuración y de accesos.";
    abrir();
    // Both combos go to MESERO, so with the administrator loaded a save on his row would also
    // demote him.
    auto teclear = [&](const QString& nombre, const QString& cedula, const QString& nick) {
        escribir("TextNombre", nombre);
        escribir("TextCedula", cedula);
        escribir("TextNick", nick);
        control<QComboBox>("cmbAcceso")->setCurrentText("MESERO");
        control<QComboBox>("ComboLabor")->setCurrentText("MESERO");
    };
    // Reads the row again from the database and logs in with the old key, which shows that the
    // password is unchanged too. It is repeated after the attempts so that the first one to do
    // damage is the one that fails.
    auto administradorIntacto = [&] {
        Recordset r = conn().Query("SELECT nombre, acceso, Documento FROM PW WHERE IdEmpleado = 1");
        EXPECT_EQ(r.texto("nombre"), "ADMINISTRADOR");
        EXPECT_EQ(r.texto("acceso"), "MAESTRO");
        EXPECT_EQ(r.texto("Documento"), "0");
        EXPECT_EQ(salidas("E"), 0);
        clsUsuario admin = Dao_Pw().getUsuarioClave("0011234");
        EXPECT_EQ(admin.nombre(), "ADMINISTRADOR");
    };

    // On the form it opens with: a new user, the next free code.
    teclear("Pedro Mesa", "80123", "PEDRO");
    // Queued before the press, because the question is answered during the click.
    mensajes.respuestas = {true};
    pulsar("btnAdicionar");
    EXPECT_EQ(mensajes.textos().value(0), "¿Desea grabar los cambios del nuevo usuario PEDRO MESA?");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE IdEmpleado = 103 AND nombre = 'PEDRO MESA'"), 1);
    administradorIntacto();

    // Over the administrator chosen in the list: "No" drops what was typed, nothing is written.
    const QString pregunta = "¿Desea agregar LUCIA PAZ como usuario nuevo? ADMINISTRADOR (código 1) no cambia: "
                             "para cambiarlo toque «Modificar».";
    // Loads the administrator, so what is typed next replaces his data in the boxes while he
    // remains the loaded user.
    elegirFila("ADMINISTRADOR");
    teclear("Lucia Paz", "80456", "LUCIA");
    mensajes.mensajes.clear();
    pulsar("btnAdicionar");
    EXPECT_EQ(mensajes.textos(), QStringList({pregunta}));
    EXPECT_EQ(texto("TextNombre"), "");
    EXPECT_EQ(caption(), "Grabar");
    EXPECT_TRUE(pw("LUCIA PAZ").Eof());
    administradorIntacto();

    // "Aceptar": added as a user of its own, with a code of its own for the administrator's.
    elegirFila("ADMINISTRADOR");
    teclear("Lucia Paz", "80456", "LUCIA");
    mensajes.mensajes.clear();
    mensajes.respuestas = {true};
    pulsar("btnAdicionar");
    EXPECT_EQ(mensajes.textos().value(0), pregunta);
    // Code 103 went to PEDRO MESA, so this user gets 104.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE IdEmpleado = 104 AND nombre = 'LUCIA PAZ' AND acceso = 'MESERO'"), 1);
    EXPECT_EQ(texto("TextNombre"), "");
    administradorIntacto();
    // One for PEDRO MESA and one for LUCIA PAZ; the administrator adds none.
    EXPECT_EQ(salidas("A"), 2);

    // A check failing leaves the typed person as a new one on screen, never the administrator.
    elegirFila("ADMINISTRADOR");
    teclear("Rosa Gil", "80789", "");
    mensajes.mensajes.clear();
    mensajes.respuestas = {true};
    pulsar("btnAdicionar");
    // Text 0 is the question and text 1 the failed check on the empty nick.
    EXPECT_EQ(mensajes.textos().value(1), "Es necesario especificar un Nombre");
    EXPECT_EQ(texto("TextNombre"), "Rosa Gil");
    // Code 105 follows 103 and 104. With "Grabar" on the button, the next save would add ROSA GIL
    // rather than write over the administrator.
    EXPECT_EQ(texto("TextCodigo"), "105");
    EXPECT_EQ(caption(), "Grabar");
    administradorIntacto();

    // Demoting by "Modificar", or deleting: refused as well.
    elegirFila("ADMINISTRADOR");
    control<QComboBox>("cmbAcceso")->setCurrentText("SUPERVISOR");
    mensajes.mensajes.clear();
    pulsar("btnModificar");
    EXPECT_EQ(mensajes.textos(), QStringList({refusal}));
    mensajes.mensajes.clear();
    mensajes.respuestas = {true};
    pulsar("btnEliminar");
    // The question comes first, and the refusal appears after it is accepted.
    EXPECT_EQ(mensajes.textos(), QStringList({"¿Esta seguro que desea elimiar el registro?", refusal}));
    administradorIntacto();

    // With a second administrator the first may step down.
    elegirFila("ANA PEREZ");
    control<QComboBox>("cmbAcceso")->setCurrentText("MAESTRO");
    // This has to be saved before the other demotion: the rule looks for another user with those
    // rights, and ANA PEREZ counts as one once stored.
    pulsar("btnModificar");
    elegirFila("ADMINISTRADOR");
    control<QComboBox>("cmbAcceso")->setCurrentText("SUPERVISOR");
    pulsar("btnModificar");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE IdEmpleado = 1 AND acceso = 'SUPERVISOR'"), 1);
    // Her key is still 101 and 4444, so changing a profile leaves the password alone.
    EXPECT_EQ(Dao_Pw().getUsuarioClave("1014444").nombre(), "ANA PEREZ");
}

// A typed password is trimmed and must then be 4 to 10 digits. When accepted, it is stored and the
// full key is shown; when refused, the stored one stays.
TEST_P(PantallaUsuarios, TheAdministratorSetsAPasswordOfDigitsAndSeesTheKey)
{
    abrir();
    elegirFila("ANA PEREZ");
    struct Caso {
        const char* clave;
        bool aceptada;
    };
    // In order: three digits, a letter among them, eleven digits, a valid one, and one whose outer
    // spaces are dropped so that 13579 is stored.
    const Caso casos[] = {{"123", false}, {"12a4", false}, {"12345678901", false}, {"2468", true}, {" 13579 ", true}};
    for (const Caso& c : casos) {
        mensajes.mensajes.clear();
        // Read anew in each round, because an accepted case changes it for the ones after.
        const QString antes = conn().Query("SELECT pw FROM PW WHERE idTercero = 501").texto("pw");
        // The function answers the input box in place of a person. It holds `c` by reference, so
        // it is valid for this round and is replaced before the next click.
        dlgInputBox::vincularRespuesta([&c](const QString&, const QString&) { return QString(c.clave); });
        QTest::mouseClick(control<QPushButton>("cmdAsignarClave"), Qt::LeftButton);
        const QString despues = conn().Query("SELECT pw FROM PW WHERE idTercero = 501").texto("pw");
        if (c.aceptada) {
            const QString clave = QString(c.clave).trimmed();
            EXPECT_EQ(despues, clave);
            EXPECT_EQ(mensajes.textos(),
                      QStringList({"Clave de ingreso de ANA PEREZ: 101" + clave + " (código 101 y contraseña " +
                                   clave + "). Anótela: no se volverá a mostrar."}));
            EXPECT_EQ(Dao_Pw().getUsuarioClave("101" + clave).nombre(), "ANA PEREZ");
        } else {
            EXPECT_EQ(despues, antes) << c.clave;
            EXPECT_EQ(mensajes.textos(), QStringList({"La clave debe tener entre 4 y 10 dígitos"})) << c.clave;
        }
    }
    // Cancelling the question changes nothing and says nothing.
    mensajes.mensajes.clear();
    // A null text is how cancelling arrives; it is not treated as a password that is too short.
    dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QString(); });
    QTest::mouseClick(control<QPushButton>("cmdAsignarClave"), Qt::LeftButton);
    // Removes the answering function, which is set on the class and would otherwise last beyond
    // this test.
    dlgInputBox::vincularRespuesta({});
    EXPECT_TRUE(mensajes.textos().isEmpty());
    // The last accepted password, 13579, is still in force after the cancel.
    EXPECT_EQ(Dao_Pw().getUsuarioClave("10113579").nombre(), "ANA PEREZ");
}

// Needed because parameterised tests do not run until they are instantiated.
INSTANCIAR_POR_MOTOR(PantallaUsuarios);

} // namespace
