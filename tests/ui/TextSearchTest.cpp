/*
 * Types into a TextSearch and checks which rows its result list shows, how they are coloured and
 * how one is chosen. Typing starts a timer; when it fires, the search fills the result grid
 * Tabla1, either from rows loaded beforehand into Tabla2 or from a database query. Result column 0
 * holds the source row number, so source column n appears as result column n + 1. Tests must
 * therefore load data, set the filter columns, type, and wait for the timer before reading any
 * grid. The first fixture covers rows in memory, the second searches through a connection.
 */
#include "ui/grid/TextSearch.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/cSqlSentence.h"
#include "support/BaseDatosPrueba.h"
#include "support/MessageRecorder.h"
#include "ui/grid/AnchoTextoCelda.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridModelo.h"
#include "ui/touch/EstiloTactil.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types a text key by key, letters outside ASCII included.
void teclear(QWidget* w, const QString& t)
{
    // The key code comes from the upper-case letter, as Qt numbers its letter keys, while the
    // event text keeps the case typed. The box has to do its own upper-casing, and the tests can
    // see whether it does.
    for (const QChar c : t) {
        const int tecla = c.toUpper().unicode();
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &soltada);
    }
}

// Builds a recordset from plain lists, with no database behind it. Each row must give its values
// in the order of campos.
Recordset registros(const QStringList& campos, const QList<QVariantList>& filas)
{
    Recordset rs;
    rs.abrir(campos);
    for (const auto& f : filas)
        rs.agregarFila(f);
    return rs;
}

// The suppliers and staff a purchases screen offers: id, document, name, access.
Recordset terceros()
{
    return registros({"IDTERCERO", "IDDOCUMENTO", "NOMBRE", "ACCESO"},
                     {{1, "900123", "Distribuidora La Montaña", "PROVEEDOR"},
                      {2, "800456", "Lácteos El Marqués", "PROVEEDOR"},
                      {3, "71555", "Muñoz Carnes", "PROVEEDOR"},
                      {4, "43210", "María Muñoz", "empleado"},
                      {5, "900777", "Frutas Doña Inés", "PROVEEDOR"},
                      {6, "12", "Caja [1] Menor", "PROVEEDOR"}});
}

// The box is shown in an active window because several tests depend on real keyboard focus moving
// between the text and the list.
class CajaBusqueda : public ::testing::Test
{
protected:
    void SetUp() override
    {
        caja.resize(400, 10);
        // A very short interval lets the searches run almost at once; tests about the timer itself
        // set a long one.
        caja.setIntervaloFiltro(1);
        caja.show();
        caja.activateWindow();
        QApplication::processEvents();
    }

    // The inner widgets are reached by object name, so renaming one makes these return null. The
    // timer's name is spelled trmFirtro in the control too.
    QLineEdit* texto() { return caja.findChild<QLineEdit*>("TextBuscar"); }
    FlexGrid* tabla1() { return caja.findChild<FlexGrid*>("Tabla1"); }
    FlexGrid* tabla2() { return caja.findChild<FlexGrid*>("Tabla2"); }
    QTimer* temporizador() { return caja.findChild<QTimer*>("trmFirtro"); }

    // Types the text key by key and lets the pending search run.
    void escribir(const QString& t)
    {
        // Adds to whatever the box already holds, so clear it first for a new search. The wait
        // also ends at once if no search was started, and a timeout is not reported here but by
        // the checks that follow.
        teclear(texto(), t);
        (void)QTest::qWaitFor([&] { return !temporizador()->isActive(); }, 20000);
    }

    // Reads from row 0, since the results have no heading row.
    QStringList columna(FlexGrid* g, int c)
    {
        QStringList r;
        for (int f = 0; f < g->Rows(); ++f)
            r << g->TextMatrix(f, c);
        return r;
    }

    void tocarFila(int fila)
    {
        // rectCelda answers in the grid's coordinates, but the click must go to the view's
        // viewport, hence the mapping. Clicking the grid itself would not touch a row.
        QTableView* v = tabla1()->vista();
        const QPoint punto = v->viewport()->mapFrom(tabla1(), tabla1()->rectCelda(fila, 1).center());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    }

    TextSearch caja;
};

TEST_F(CajaBusqueda, FirstCharacterStartsNoSearchAndATypingRunIsNotDelayed)
{
    Recordset rs = terceros();
    caja.CargarRecordSet(rs);
    // Loading closes the caller's recordset, so it cannot be loaded a second time.
    EXPECT_FALSE(rs.isOpen());
    caja.setColumnaFiltro(2);
    // Long enough for the timer to be still running at each check below, however slow the machine.
    caja.setIntervaloFiltro(10000);

    QTest::keyClicks(texto(), "m");
    EXPECT_FALSE(temporizador()->isActive());
    EXPECT_EQ(caja.Text(), "M"); // typed keys become upper case

    QTest::keyClick(texto(), 'u');
    ASSERT_TRUE(temporizador()->isActive());
    const int antes = temporizador()->remainingTime();
    // Lets the remaining time fall measurably. Had the next key restarted the timer, the value
    // would be back near the full interval and the comparison would fail.
    QTest::qWait(30);
    teclear(texto(), QStringLiteral("ñ"));
    // A key while the timer runs leaves it running: a search at most once per interval.
    EXPECT_LT(temporizador()->remainingTime(), antes);
    EXPECT_TRUE(tabla1()->isHidden());

    caja.setIntervaloFiltro(1);
    // Restarts the timer with the short interval, so the pending search runs now instead of after
    // the long one.
    temporizador()->start();
    (void)QTest::qWaitFor([&] { return !temporizador()->isActive(); }, 20000);
    // Names are source column 2 and so result column 3. Rows keep the source order, and "MUÑ"
    // finds both in spite of their small letters.
    EXPECT_EQ(columna(tabla1(), 3), QStringList({"Muñoz Carnes", "María Muñoz"}));
    EXPECT_FALSE(tabla1()->isHidden());
}

TEST_F(CajaBusqueda, InMemoryFilterJoinsFilterColumnsAndIgnoresCase)
{
    Recordset rs = terceros();
    caja.CargarRecordSet(rs);
    caja.setColumnaFiltro(1);
    // A second call adds a filter column; it does not replace the first.
    caja.setColumnaFiltro(2);

    escribir("55muñoz"); // ends one document and starts a name: the two cells joined
    // "71555" and "Muñoz Carnes" join as "71555Muñoz Carnes", which contains the typed text.
    // Neither cell contains it alone.
    EXPECT_EQ(columna(tabla1(), 3), QStringList({"Muñoz Carnes"}));
    EXPECT_EQ(columna(tabla1(), 0), QStringList({"2"})); // the source row it came from

    // Emptying the box first matters, since the helper types after the existing text.
    texto()->clear();
    escribir("ñez");
    EXPECT_EQ(caja.NumeroResultados(), 0);
    EXPECT_TRUE(tabla1()->isHidden());

    // A typed "[" that is never closed is looked for as it is.
    texto()->clear();
    escribir("[1");
    EXPECT_EQ(columna(tabla1(), 3), QStringList({"Caja [1] Menor"}));
}

// A width the host set for a column is its least: a code or a NIT longer than it widens the column,
// read whole, and a column the host hid stays hidden.
TEST_F(CajaBusqueda, AColumnSetNarrowerThanItsLongestCodeWidensToIt)
{
    Recordset rs = registros({"CODIGO", "NOMBRE", "OCULTA"},
                             {{"10110001", "CARNE DE RES", "x"}, {"900123456-7", "DISTRIBUIDORA", "y"}});
    caja.CargarRecordSet(rs);
    caja.setColumnaFiltro(0);
    // The host counts columns as in its own data, so width 0 here belongs to result column 1.
    caja.setColWidth(0, 300); // 20 px: what a short code needed
    caja.setColWidth(1, 3000);
    caja.setColWidth(2, 0);
    // "01" occurs in both codes, 10110001 and 900123456-7, so the longer one is among the results
    // and has to fit.
    escribir("01");
    ASSERT_GE(tabla1()->Rows(), 2);
    for (int f = 0; f < tabla1()->Rows(); ++f)
        EXPECT_GE(FlexGrid::twipsAPixeles(tabla1()->ColWidth(1)), AnchoTextoCelda::necesario(*tabla1(), f, 1))
            << tabla1()->TextMatrix(f, 1).toStdString();
    EXPECT_EQ(tabla1()->ColWidth(2), 3000); // wide enough already: kept
    EXPECT_EQ(tabla1()->ColWidth(3), 0);
}

TEST_F(CajaBusqueda, ResultLimitHoldsForPreloadedRows)
{
    QList<QVariantList> filas;
    for (int i = 0; i < 25; ++i)
        filas.append({i, QStringLiteral("Producto %1").arg(i)});
    // Zero and negative limits both show nothing, and a limit above the 25 loaded rows shows all
    // of them.
    const struct {
        int limite;
        int filas;
    } casos[] = {{10, 10}, {1, 1}, {0, 0}, {-3, 0}, {30, 25}};
    for (const auto& c : casos) {
        // Built again for each case because loading closes it.
        Recordset rs = registros({"ID", "NOMBRE"}, filas);
        caja.CargarRecordSet(rs);
        caja.setColumnaFiltro(1);
        caja.setNumeroResultados(c.limite);
        texto()->clear();
        escribir("producto");
        EXPECT_EQ(caja.NumeroResultados(), c.filas) << "limite " << c.limite;
    }
}

TEST_F(CajaBusqueda, HighlightRulesPaintMatchingRowsAndTheLastRuleWins)
{
    Recordset rs = terceros();
    caja.CargarRecordSet(rs);
    caja.setColumnaFiltro(2);
    const QColor rojoClaro(255, 128, 128);
    // Colours are written blue, green, red from the high byte down: 0x008080FF is red 255, green
    // 128, blue 128. The rule's column counts in the source data, and its text matches "empleado"
    // regardless of case.
    caja.setResaltarIgualQue(3, "EMPLEADO", 0x008080FF);
    caja.setResaltarIgualQue(0, "3", 0x0000FF00);   // a number by its value
    caja.setResaltarIgualQue(0, "3,2", 0x00FF0000); // whole value 3 too: this rule decides

    escribir("muñoz");
    ASSERT_EQ(columna(tabla1(), 3), QStringList({"Muñoz Carnes", "María Muñoz"}));
    // A rule paints the whole row, not just the cell that matched. Row 0 has id 3 and meets both
    // number rules: the later one gives blue, not green.
    for (int c = 0; c < tabla1()->Cols(); ++c) {
        EXPECT_EQ(tabla1()->fondoCelda(0, c), QColor(0, 0, 255)) << c;
        EXPECT_EQ(tabla1()->fondoCelda(1, c), rojoClaro) << c;
    }
    // The source rows take the colour too, and a later search copies it from them.
    EXPECT_EQ(tabla2()->fondoCelda(3, 2), rojoClaro);
}

TEST_F(CajaBusqueda, HighlightRulesWaitForAColourAboveZeroInTheFirstRule)
{
    Recordset rs = terceros();
    caja.CargarRecordSet(rs);
    caja.setColumnaFiltro(2);
    caja.setResaltarIgualQue(3, "PROVEEDOR", 0x80000005); // a system colour: not above 0
    caja.setResaltarIgualQue(3, "EMPLEADO", 0x008080FF);
    escribir("muñoz");
    ASSERT_EQ(caja.NumeroResultados(), 2);
    // Row 1 matches the second rule, whose colour is valid, yet stays unpainted: the first rule's
    // colour decides whether any rule is applied.
    EXPECT_FALSE(tabla1()->fondoCelda(1, 1).isValid());
}

TEST_F(CajaBusqueda, PintarFilaPaintsTheSourceRowTheResultCameFrom)
{
    Recordset rs = terceros();
    caja.CargarRecordSet(rs);
    caja.setColumnaFiltro(2);
    escribir("muñoz"); // result rows 0 and 1 come from source rows 2 and 3

    caja.PintarFila(1, 0x0000FF00);
    EXPECT_EQ(tabla1()->fondoCelda(1, 2), QColor(0, 255, 0));
    EXPECT_EQ(tabla2()->fondoCelda(3, 2), QColor(0, 255, 0));
    // Source row 1 shares its number with the painted result row. A colour here would mean the
    // result row number had been used directly on the source grid.
    EXPECT_FALSE(tabla2()->fondoCelda(1, 2).isValid());
}

TEST_F(CajaBusqueda, ValorGivesTheDataCellsAndAnEmptyLastEntry)
{
    Recordset rs = terceros();
    caja.CargarRecordSet(rs);
    caja.setColumnaFiltro(2);
    escribir("lácteos");
    // The source row number in column 0 is left out, so the list starts at the id. Four data
    // columns give five entries, the last one empty, and -1 is accepted while a single result is
    // listed.
    EXPECT_EQ(caja.valor(-1), QStringList({"2", "800456", "Lácteos El Marqués", "PROVEEDOR", ""}));
    // A row beyond the results still gives a list of full length, so a host can index it without
    // checking its size.
    EXPECT_EQ(caja.valor(7), QStringList({"", "", "", "", ""}));
}

TEST_F(CajaBusqueda, TouchingARowOrEnterChoosesItAndClosesTheList)
{
    Recordset rs = terceros();
    caja.CargarRecordSet(rs);
    caja.setColumnaFiltro(2);
    QList<QStringList> elegidas;
    QObject::connect(&caja, &TextSearch::SelectOption, [&](QStringList& v) { elegidas.append(v); });
    // Noted before the list opens, because the control grows to make room for it.
    const QSize tamano = caja.size();

    escribir("muñoz");
    // Row heights are in twips, 15 to the pixel.
    const int altoFila = tabla1()->RowHeight(0) / 15;
    EXPECT_GE(altoFila, EstiloTactil::kFilaMinima); // a row is touched like a key
    // Two rows plus 2 pixels are added below the box.
    EXPECT_EQ(caja.height(), tamano.height() + 2 * altoFila + 2);
    // The host's layout sets the box's size while the list is open: the list stays whole.
    caja.resize(420, tamano.height());
    // The height the host gives is taken as that of the closed box, and the open list is added to
    // it again.
    EXPECT_EQ(caja.height(), tamano.height() + 2 * altoFila + 2);
    EXPECT_EQ(texto()->width() + caja.findChild<QLabel*>("Imagen")->width(), 420);
    tocarFila(1);
    ASSERT_EQ(elegidas.size(), 1);
    // The signal carries the same layout as valor(), so index 2 is the name.
    EXPECT_EQ(elegidas[0].value(2), "María Muñoz");
    EXPECT_TRUE(tabla1()->isHidden());
    // Closing keeps the width of 420 set while the list was open and gives back only the list's
    // height.
    EXPECT_EQ(caja.size(), QSize(420, tamano.height())); // the host's controls below are free again

    // Keyboard: down arrow into the list, down once more, Enter.
    texto()->setFocus();
    texto()->clear();
    escribir("muñoz");
    // The first Down only moves the focus into the list and marks row 0; the next one moves to row
    // 1.
    QTest::keyClick(texto(), Qt::Key_Down);
    EXPECT_TRUE(tabla1()->vista()->hasFocus());
    EXPECT_EQ(tabla1()->Row(), 0);
    // The current row is marked by painting its cells, so leaving it has to restore the earlier
    // colour or old marks would pile up.
    EXPECT_EQ(tabla1()->fondoCelda(0, 1), caja.palette().color(QPalette::Highlight));
    QTest::keyClick(tabla1()->vista(), Qt::Key_Down);
    EXPECT_EQ(tabla1()->Row(), 1);
    EXPECT_FALSE(tabla1()->fondoCelda(0, 1).isValid()); // back to its source row's colour
    QTest::keyClick(tabla1()->vista(), Qt::Key_Return);
    ASSERT_EQ(elegidas.size(), 2);
    // "4" is the id of María Muñoz, result row 1, reached by the second Down.
    EXPECT_EQ(elegidas[1].value(0), "4");
    EXPECT_TRUE(tabla1()->isHidden());
}

TEST_F(CajaBusqueda, TypingInTheListGoesOnInTheTextBox)
{
    Recordset rs = terceros();
    caja.CargarRecordSet(rs);
    caja.setColumnaFiltro(2);
    escribir("mu");
    QTest::keyClick(texto(), Qt::Key_Down);
    ASSERT_TRUE(tabla1()->vista()->hasFocus());
    // The key goes to the list, which hands both it and the focus back to the box: "MU" becomes
    // "MUN".
    QTest::keyClick(tabla1()->vista(), Qt::Key_N);
    EXPECT_TRUE(texto()->hasFocus());
    EXPECT_EQ(caja.Text(), "MUN");
}

TEST_F(CajaBusqueda, KeyPressLetsTheHostChangeOrDropTheKey)
{
    // The key arrives by reference, so the host can rewrite it, and 0 drops it. A typed x reaches
    // the handler as a capital X.
    QObject::connect(&caja, &TextSearch::KeyPress, [](int& k) {
        if (k == '-')
            k = 0;
        else if (k == 'X')
            k = 'Y';
    });
    QStringList cambios;
    QObject::connect(&caja, &TextSearch::Change, [&](QString& t) { cambios << t; });
    teclear(texto(), "a-x");
    EXPECT_EQ(caja.Text(), "AY");
    // The dropped hyphen changes no text and so raises no Change.
    EXPECT_EQ(cambios, QStringList({"A", "AY"}));
    // The caption is visible only while the box is empty, so it returns after clear().
    EXPECT_TRUE(caja.findChild<QLabel*>("TextCaption")->isHidden());
    texto()->clear();
    EXPECT_FALSE(caja.findChild<QLabel*>("TextCaption")->isHidden());

    // Coming back to the box selects from the caret to the end, so typing replaces it.
    caja.setText("ARROZ");
    // With the caret after "AR", returning to the box selects "ROZ" and leaves the first two
    // letters alone.
    texto()->setCursorPosition(2);
    texto()->clearFocus();
    texto()->setFocus();
    EXPECT_EQ(texto()->selectedText(), "ROZ");
}

TEST_F(CajaBusqueda, ArraysPertenenceAndLimpiar)
{
    caja.CargarArray({"", "ignorado"});
    // One blank row is how an empty grid looks here, so Rows() never tells whether anything was
    // loaded; the same holds after Limpiar.
    EXPECT_EQ(tabla2()->Rows(), 1); // a list whose first text is empty loads nothing

    caja.CargarArray({"Arriendo", "Servicios públicos", "Nómina"});
    escribir("servicios");
    EXPECT_EQ(columna(tabla1(), 1), QStringList({"Servicios públicos"}));
    // A plain list has one column, stretched to the width of the text box; times 15 turns pixels
    // into twips.
    EXPECT_EQ(tabla1()->ColWidth(1), texto()->width() * 15);

    EXPECT_FALSE(caja.Pertenece(1)); // the text must equal a cell exactly, case included
    // Text set by the host keeps its case, unlike typed text, so it can equal the cell. The typed
    // "SERVICIOS" could not.
    caja.setText("Nómina");
    EXPECT_TRUE(caja.Pertenece(1));
    EXPECT_FALSE(caja.Pertenece(0));

    caja.Limpiar();
    // Limpiar empties both grids but leaves the text in the box.
    EXPECT_EQ(caja.Text(), "Nómina");
    EXPECT_EQ(tabla1()->Rows(), 1);
    EXPECT_EQ(tabla2()->Rows(), 1);
    EXPECT_EQ(caja.valor(0), QStringList({"", ""}));
}

TEST_F(CajaBusqueda, SavedSettingsLeaveOutTheDefaultText)
{
    caja.LeerPropiedades({{"Caption", "Buscar cliente"}});
    EXPECT_EQ(caja.Caption(), "Buscar cliente");
    // With no stored Text entry the box starts empty, not with the default word.
    EXPECT_EQ(caja.Text(), "");
    caja.setText("AutoCompletador");
    const QVariantMap bolsa = caja.EscribirPropiedades();
    // The value equal to the default is dropped from the saved map, while the caption, which was
    // changed, is kept.
    EXPECT_FALSE(bolsa.contains("Text"));
    EXPECT_EQ(bolsa.value("Caption"), "Buscar cliente");
}

// ---------------------------------------------------------------- searches in the database

class BusquedaEnBase : public PruebaPorMotor
{
protected:
    void SetUp() override
    {
        // The base fixture must run first, since conn() is used right after it.
        PruebaPorMotor::SetUp();
        conn().comando("CREATE TABLE TERCEROS (ID INTEGER, NOMBRE TEXT, DOCUMENTO TEXT)");
        // Chosen for what can upset a search: word order, letters outside ASCII, a quote and a
        // bracket.
        const char* nombres[] = {"JUAN CARLOS PEREZ", "PEREZ JUAN",  "María Muñoz",
                                 "MUÑOZ LTDA",        "O'BRIEN PUB", "CAJA [MENOR]"};
        // The braces evaluate from left to right, so the id is raised before the document uses it:
        // María Muñoz gets id 3 and document "103".
        int id = 0;
        for (const char* n : nombres)
            conn().comando("INSERT INTO TERCEROS VALUES (?, ?, ?)",
                           {++id, QString::fromUtf8(n), QStringLiteral("10%1").arg(id)});
        // 25 rows, more than the default limit, numbered with two digits so that their order is
        // plain. Their document "0" keeps them out of the search for "103".
        for (int i = 0; i < 25; ++i)
            conn().comando("INSERT INTO TERCEROS VALUES (?, ?, ?)",
                           {++id, QStringLiteral("PRODUCTOR %1").arg(i, 2, 10, QLatin1Char('0')), "0"});
        caja.resize(400, 10);
        caja.setIntervaloFiltro(1);
        caja.show();
    }

    // Empties the box, types, waits for the timer and returns the second selected column of each
    // result, so every query here must select the name second.
    QStringList buscar(const QString& t)
    {
        auto* texto = caja.findChild<QLineEdit*>("TextBuscar");
        auto* temporizador = caja.findChild<QTimer*>("trmFirtro");
        texto->clear();
        teclear(texto, t);
        (void)QTest::qWaitFor([&] { return !temporizador->isActive(); }, 20000);
        QStringList r;
        for (int f = 0; f < caja.NumeroResultados(); ++f)
            r << caja.valor(f).value(1);
        return r;
    }

    TextSearch caja;
};

TEST_P(BusquedaEnBase, QueryRunsWithTheTypedWordsAsOnePattern)
{
    MessageRecorder mensajes;
    // @Item is the place where the search puts its pattern. The ORDER BY makes the ten rows shown
    // predictable.
    caja.CargarConsulta("SELECT ID, NOMBRE FROM TERCEROS WHERE UPPER(NOMBRE) LIKE UPPER(@Item) ORDER BY ID");
    EXPECT_EQ(buscar("productor"),
              QStringList({"PRODUCTOR 00", "PRODUCTOR 01", "PRODUCTOR 02", "PRODUCTOR 03", "PRODUCTOR 04",
                           "PRODUCTOR 05", "PRODUCTOR 06", "PRODUCTOR 07", "PRODUCTOR 08", "PRODUCTOR 09"}));
    // "%JUAN%PEREZ%": the words in the order typed.
    EXPECT_EQ(buscar("juan perez"), QStringList({"JUAN CARLOS PEREZ"}));
    // Small letters typed find both spellings, ñ included.
    EXPECT_EQ(buscar("muñoz"), QStringList({"María Muñoz", "MUÑOZ LTDA"}));
    // The quote has to reach the database as data; pasted bare into the statement it would end the
    // string early.
    EXPECT_EQ(buscar("o'brien"), QStringList({"O'BRIEN PUB"}));
    // The bracket is matched as an ordinary character, although some engines read it in LIKE as
    // the start of a set.
    EXPECT_EQ(buscar("[men"), QStringList({"CAJA [MENOR]"}));
    caja.setNumeroResultados(0);
    EXPECT_TRUE(buscar("productor").isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(BusquedaEnBase, TemplateNeedsEveryWordInAnyOrder)
{
    MessageRecorder mensajes;
    cSqlSentence t;
    t.setMSelect("ID, NOMBRE, DOCUMENTO");
    t.setFrom("TERCEROS");
    // The whole condition must hold for each word, in either column. "perez juan" therefore finds
    // both orders, where the single pattern of the previous test found only the order typed.
    t.setWhere("UPPER(NOMBRE) LIKE ? OR DOCUMENTO LIKE ?");
    t.setOrderBy(" ORDER BY ID");
    caja.CargarSqlSentence(t);

    EXPECT_EQ(buscar("productor").size(), 10);
    EXPECT_EQ(buscar("perez juan"), QStringList({"JUAN CARLOS PEREZ", "PEREZ JUAN"}));
    EXPECT_EQ(buscar("muñoz"), QStringList({"María Muñoz", "MUÑOZ LTDA"}));
    EXPECT_EQ(buscar("o'brien pub"), QStringList({"O'BRIEN PUB"}));
    EXPECT_EQ(buscar("103"), QStringList({"María Muñoz"})); // the document column of the condition
    EXPECT_EQ(buscar("caja [menor"), QStringList({"CAJA [MENOR]"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(BusquedaEnBase, AFailingQueryIsToldAndShowsNothing)
{
    MessageRecorder mensajes;
    // A first search that works proves the later empty result comes from the failing query and not
    // from the setup, and leaves rows that the failure must take away.
    caja.CargarConsulta("SELECT ID, NOMBRE FROM TERCEROS WHERE UPPER(NOMBRE) LIKE @Item");
    ASSERT_EQ(buscar("juan").size(), 2);
    caja.CargarConsulta("SELECT ID, NOMBRE FROM NO_EXISTE WHERE NOMBRE LIKE @Item");
    EXPECT_TRUE(buscar("juan").isEmpty());
    EXPECT_TRUE(caja.findChild<FlexGrid*>("Tabla1")->isHidden());
    // One message for the whole search, not one for each typed key.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("No se pudo hacer la búsqueda"));
}

// Supplies the parameter for the TEST_P cases above; without it GoogleTest would have no values to
// run them with.
INSTANCIAR_POR_MOTOR(BusquedaEnBase);

} // namespace
