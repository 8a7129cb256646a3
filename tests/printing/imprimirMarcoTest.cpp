/*
 * Checks the base on which printed documents are built: splitting and placing lines, choosing the
 * printer, and opening and closing a document with its header. The line helpers are static and are
 * tested as plain functions, without a fixture. The printer tests use a fixture with a fake
 * printer list and a fake factory, and read a document's text back only after TerminarDocumento.
 * The printer object is global, so it is reset after each test.
 */
#include "foundation/base/Reloj.h"
#include "printing/imprimir.h"
#include "settings/PruebaConfiguracion.h"
#include "settings/VariablesGlobales.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <gtest/gtest.h>

namespace
{

// Joins column and text, as in "13:CASA VERDE MAR", so one comparison checks both and a failure
// shows both.
QStringList columnas(const QList<imprimir::LineaCentrada>& lineas)
{
    QStringList r;
    for (const auto& l : lineas)
        r << QString::number(l.columna) + ":" + l.texto;
    return r;
}

TEST(imprimirLineas, WrapsUpperCasesAndPlacesEachLine)
{
    // A word longer than the width of 22 used below, which leaves no place to break it.
    const QString palabra25(25, 'a');
    const struct {
        QString texto;
        int ancho;
        // With 2 the line is centred in the width; with 0 it starts at the given column.
        int alineacion;
        // Columns count from 1, so 0 and -3 both end up at column 1.
        int columna;
        // "hamburguesa doble con" has 21 characters and fits in 22, so only "queso" wraps. Text
        // with an overlong word stays whole on one line, and empty or blank text gives no line at
        // all.
        QStringList esperado;
    } casos[] = {
        {"casa  verde   mar", 40, 2, 0, {"13:CASA VERDE MAR"}},
        {"siete7", 40, 2, 0, {"17:SIETE7"}},       // (40 - 6) / 2 = 17
        {"abcdefg", 40, 2, 0, {"16:ABCDEFG"}},     // 16.5 goes to the even 16
        {"abcdefghi", 40, 2, 0, {"16:ABCDEFGHI"}}, // 15.5 goes to the even 16
        {"uno dos", 7, 2, 0, {"1:UNO DOS"}},       // as long as the width: column 1
        {"uno do", 7, 2, 0, {"1:UNO DO"}},         // 0.5 rounds to 0: column 1
        {"hamburguesa doble con queso", 22, 0, 5, {"5:HAMBURGUESA DOBLE CON", "5:QUESO"}},
        {"pan " + palabra25 + " sal", 22, 0, 0, {"1:PAN " + palabra25.toUpper() + " SAL"}},
        {palabra25, 22, 0, -3, {"1:" + palabra25.toUpper()}},
        {"", 40, 2, 0, {}},
        {"   ", 40, 0, 0, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_EQ(columnas(imprimir::lineasDe(caso.texto, caso.ancho, caso.alineacion, caso.columna)),
                  caso.esperado);
    }
}

TEST(imprimirLineas, ColumnHelpersAnswerAsTheLayoutsNeed)
{
    // The column makes amounts end on column 36, dots included: 100 starts at 34, 1.000 at 32 and
    // 1.000.000 at 28. Amounts below 10 or from 10000000 up give 0.
    const std::pair<double, int> valores[] = {{9, 0},        {10, 35},      {99, 35},     {100, 34},
                                              {1000, 32},    {10000, 31},   {100000, 30}, {1000000, 28},
                                              {9999999, 28}, {10000000, 0}, {-50, 0}};
    for (const auto& [monto, esperado] : valores) {
        // Starting from -1 shows that the helper really writes the 0 for an amount out of range.
        int columna = -1;
        imprimir::PosicionValor(monto, columna);
        EXPECT_EQ(columna, esperado) << monto;
    }
    // Each word counts with one blank after it: 6 for "abcde" and 4 for "fgh" make 10, and "ijklm"
    // no longer fits. In the next line the first word alone needs 11, so the result is 0.
    EXPECT_EQ(imprimir::LongitudCorte("abcde fgh ijklm", 10), 10);
    EXPECT_EQ(imprimir::LongitudCorte("abcdefghij resto", 10), 0);
    EXPECT_EQ(imprimir::LongitudCorte("ab  cd", 10), 7); // two blanks give an empty word
    // The blanks around the amount do not count: 40 - 5 = 35. The result is not limited below, so
    // 41 characters give -1.
    EXPECT_EQ(imprimir::PosicionDerecha(" 1.500 ", 40), 35);
    EXPECT_EQ(imprimir::PosicionDerecha(QString(41, 'x'), 40), -1);
}

// Fixture for whole documents, with settings stored in the database and printers that exist only
// in memory.
class imprimirMarco : public PruebaConfiguracion
{
protected:
    void TearDown() override
    {
        // The global printer object would otherwise carry this test's printer over to the next
        // one.
        ObjetoImpresora::global().reiniciar();
        PruebaConfiguracion::TearDown();
    }
    QStringList documentoUnico()
    {
        const auto impresos = fabrica.impresos();
        // ASSERT_EQ cannot be used in a function that returns a value, so the empty case is
        // handled again below to keep first() from running on an empty list.
        EXPECT_EQ(impresos.size(), 1);
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.first().impresora);
    }

    // The tests expect positions in this list, counted from 0. "comanda" and "Comanda" differ only
    // in case, to show that names are matched exactly.
    ListaImpresorasFalsa lista{{"Caja", "comanda", "Comanda", "Barra"}};
    FabricaImpresorasFalsa fabrica;
    imprimir impresion;
};

TEST_P(imprimirMarco, RolesFindTheirPrinterByExactNameThenTheDefaultThenTheFirst)
{
    ImprimirComandaEn = "Comanda";
    ImprimirFacturaEn = "Barra";
    EXPECT_EQ(impresion.BuscarImpresora("Comanda"), 2);
    EXPECT_EQ(impresion.BuscarImpresora("comanda"), 3); // another role: the invoice printer
    EXPECT_EQ(impresion.BuscarImpresora("Facturas"), 3);

    // With an unknown name the default printer is taken, here "comanda" at position 1. When the
    // default is not in the list either, the first printer is used.
    ImprimirFacturaEn = "No Existe";
    lista.fijarPredeterminada("comanda");
    EXPECT_EQ(impresion.BuscarImpresora("Factura"), 1);
    lista.fijarPredeterminada("Retirada");
    EXPECT_EQ(impresion.BuscarImpresora("Factura"), 0);
    // A name that is not found also gives 0, the position of "Caja", so the result alone does not
    // tell a miss from the first printer.
    EXPECT_EQ(impresion.BuscarImpresoraNombre("BARRA"), 0);
    EXPECT_EQ(impresion.BuscarImpresoraNombre("Barra"), 3);
}

TEST_P(imprimirMarco, HeaderPrintsOnlyTheLinesSwitchedOnAndNeverChangesTheSettings)
{
    NombreEstablecimiento = "La Terraza";
    Telefono1 = "555 1234";
    Direccion = "Calle 5";
    FechaSistema = "2025-03-07";
    // The header prints the time of day, so the clock is fixed to get the same "14:05:09" on each
    // run.
    Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));

    // Opened with false, the document holds only the rule, whatever the settings say.
    ASSERT_TRUE(impresion.AbrirDocumento(false));
    impresion.TerminarDocumento();
    EXPECT_EQ(documentoUnico(), QStringList({QString(35, '=')}));

    // The last argument switches the line on or off. Direccion has a value but is stored with 0,
    // so it must not appear.
    fila("Nombre Establecimiento", "x", QVariant(), QVariant(), 1);
    fila("Telefono 1", "x", QVariant(), QVariant(), 1);
    fila("Direccion", "x", QVariant(), QVariant(), 0);
    fabrica.intentos.clear();
    ASSERT_TRUE(impresion.AbrirDocumento(true));
    impresion.InfoBrivanta();
    impresion.TerminarDocumento();
    const QStringList texto = documentoUnico();
    // The header takes five lines and InfoBrivanta three. The size is asserted first because the
    // indexed reads below need all eight.
    ASSERT_EQ(texto.size(), 8);
    EXPECT_EQ(texto.mid(0, 4),
              QStringList({QString(35, '='), QString(14, ' ') + "LA TERRAZA",
                           QString(13, ' ') + "TEL 555 1234", "Fecha 07/03/2025 Hora 14:05:09"}));
    EXPECT_EQ(texto[4], QString(35, '='));
    EXPECT_EQ(texto[7], QString(35, '='));
    // The name was printed as "LA TERRAZA"; the capitals must not find their way back into the
    // setting.
    EXPECT_EQ(NombreEstablecimiento, "La Terraza");
}

TEST_P(imprimirMarco, ADocumentGoesToTheInvoicePrinterOnlyWhenAPrinterAnswers)
{
    ImprimirFacturaEn = "Barra";
    ASSERT_TRUE(impresion.AbrirDocumento(false));
    // The text is split at its line breaks and the blank line in the middle is dropped. Column 3
    // puts two blanks before each line.
    impresion.imprimeLineas("primera linea\r\n\r\nsegunda", 40, 0, 3);
    impresion.TerminarDocumento();
    ASSERT_EQ(fabrica.impresos().size(), 1);
    EXPECT_EQ(fabrica.impresos().first().dispositivo, "Barra");
    EXPECT_EQ(documentoUnico(), QStringList({QString(35, '='), "  PRIMERA LINEA", "  SEGUNDA"}));

    lista.fijar({});
    fabrica.intentos.clear();
    // Resetting the shared object drops the printer of the document above, so the empty list is
    // what decides now.
    ObjetoImpresora::global().reiniciar();
    EXPECT_FALSE(impresion.ImpresoraDisponible());
    EXPECT_FALSE(impresion.AbrirDocumento(true));
    // Not even an attempt may be recorded: the document is refused before a printer is created.
    EXPECT_TRUE(fabrica.intentos.isEmpty());
}

// Only the imprimirMarco tests need this; the imprimirLineas tests take no parameter and run
// without it.
INSTANCIAR_POR_MOTOR(imprimirMarco);

} // namespace
