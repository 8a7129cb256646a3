/*
 * Tests the helpers of Utilidades that round, format, parse, classify and print, and the time zone
 * step of Reloj. Many of the tests are tables of inputs and expected results run through one loop.
 * Those that depend on settings or on the clock use the ConAjustes fixture, which resets both
 * afterwards. Those that reach the desktop bind a fake that only records paths, while a
 * MessageRecorder collects what the user would be told. The bound desktop and the environment
 * variables belong to the whole process, so each test that changes them undoes that itself.
 */
#include "foundation/base/Escritorio.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"
#include "support/ImpresionQt.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Rounding and money depend on two settings; each test sets them and puts them back.
class ConAjustes : public ::testing::Test
{
protected:
    // GoogleTest runs this even after a failed assertion, so neither a changed setting nor a fixed
    // time leaks into the next test.
    void TearDown() override
    {
        RestablecerVariablesGlobales();
        Reloj::fijar(QDateTime());
    }
};

using Utilidades_ = ConAjustes;

TEST_F(Utilidades_, RedondearFollowsBothRules)
{
    // With rounding on, the last two digits decide: a remainder under 50 falls to the hundred and
    // one of 50 or more falls to the fifty, so 1249.99 gives 1200 and 1299 gives 1250. With veinte
    // the step to fifty comes at 20, so 1219 gives 1200 but 1220 gives 1250. The negative amounts
    // lose their whole remainder toward zero: -1299 gives -1200, not -1250.
    struct Caso {
        bool redondear;
        double monto;
        bool veinte;
        double esperado;
    } casos[] = {
        {true, 1240, false, 1200},  {true, 1249.99, false, 1200}, {true, 1250, false, 1250},
        {true, 1299, false, 1250},  {true, -1250, false, -1200},  {true, -1299, false, -1200},
        {true, 1219, true, 1200},   {true, 1220, true, 1250},     {true, 1290, true, 1250},
        // Off, halves away from zero as invoices print them.
        {false, 1250.5, false, 1251}, {false, 1251.5, false, 1252}, {false, 2.5, false, 3},
        {false, 3.5, false, 4},       {false, -2.5, false, -3},
    };
    for (const Caso& c : casos) {
        RedondearValores = c.redondear;
        EXPECT_DOUBLE_EQ(Utilidades::Redondear(c.monto, c.veinte), c.esperado) << c.monto << " " << c.redondear;
    }
}

TEST_F(Utilidades_, AmountsAndQuantitiesInColombianSpanish)
{
    FacturacionDecimales = false;
    // Without decimals the amount is rounded to whole units, and text is accepted as well as a
    // number. The next block repeats the first amount to show that only the setting changes the
    // result.
    EXPECT_EQ(Utilidades::FormatoMoneda(2500000.0), "2.500.000");
    EXPECT_EQ(Utilidades::FormatoMoneda(-1500.4), "-1.500");
    EXPECT_EQ(Utilidades::FormatoMoneda(QString("12500")), "12.500");
    FacturacionDecimales = true;
    EXPECT_EQ(Utilidades::FormatoMoneda(2500000.0), "2.500.000,00");
    EXPECT_EQ(Utilidades::FormatoMoneda(0.5), "0,50");

    // The size of the quantity picks its decimals: four below one in magnitude, zero included,
    // none for other whole numbers and two for the rest. So 0 prints as 0,0000 but 1 as plain 1.
    const std::pair<double, const char*> cantidades[] = {
        {0, "0,0000"}, {0.25, "0,2500"}, {-0.75, "-0,7500"}, {1, "1"}, {1.5, "1,50"}, {1234.5, "1.234,50"}, {-3, "-3"}};
    for (const auto& [c, texto] : cantidades)
        EXPECT_EQ(Utilidades::FormatoCantidad(c), texto) << c;
}

TEST_F(Utilidades_, ServiceDayMinutes)
{
    // The service day turns at 05:00, and earlier hours count as a continuation of the day before,
    // with 1440 minutes added. 00:30 is 30 + 1440 = 1470, while 05:00 is plain 300. Seconds are
    // dropped: 04:59:59 is 299 + 1440 = 1739.
    const std::pair<QTime, double> casos[] = {{QTime(4, 59, 59), 1739}, {QTime(5, 0), 300}, {QTime(0, 30), 1470},
                                               {QTime(23, 59), 1439}};
    for (const auto& [hora, minutos] : casos) {
        Reloj::fijar(QDateTime(QDate(2026, 12, 12), hora));
        EXPECT_EQ(Utilidades::MinutosJornadaDbl(), minutos) << hora.toString().toStdString();
    }
    // The clock still stands at the last case of the loop, 23:59.
    EXPECT_EQ(Utilidades::Ahora(), "23:59:00");
}

TEST(Utilidades, DatesToStoredText)
{
    EXPECT_EQ(Utilidades::FechaSql(QDate(2024, 3, 7)), "2024-03-07");
    // Day-first text and ISO text with a time both end as the ISO date alone. Text that is no date
    // gives an empty string, and so does 30 February, which is not carried over into March.
    EXPECT_EQ(Utilidades::FechaSql(QString("07/03/2024")), "2024-03-07");
    EXPECT_EQ(Utilidades::FechaSql(QString("2024-03-07 10:00:00")), "2024-03-07");
    EXPECT_EQ(Utilidades::FechaSql(QString("")), "");
    EXPECT_EQ(Utilidades::FechaSql(QString("mañana")), "");
    EXPECT_EQ(Utilidades::FechaSql(QString("2024-02-30")), "");
    // The list counts from zero, so index 8 is the ninth month.
    EXPECT_EQ(Utilidades::NombresMeses().value(8), "Septiembre");
}

TEST(Utilidades, NumericKeyFilter)
{
    // signo is passed on to the filter, pasa is the expected answer and queda the key left
    // afterwards, 0 when refused. Allowing the sign also shuts out both decimal separators, so the
    // comma passes without signo and is refused with it.
    struct Caso {
        int tecla;
        bool signo;
        bool pasa;
        int queda;
    } casos[] = {{'.', false, true, '.'}, {',', false, true, ','}, {'7', false, true, '7'}, {8, false, true, 8},
                 {'-', false, false, 0},  {13, false, false, 0},  {',', true, false, 0},  {'.', true, false, 0},
                 {'a', false, false, 0},  {'-', true, true, '-'},  {'7', true, true, '7'}, {13, true, false, 0},
                 {'a', true, false, 0}};
    MessageRecorder mensajes;
    for (Caso c : casos) {
        // The filter overwrites the key it is given, so it gets a copy and c.tecla keeps the
        // original for the checks below.
        int tecla = c.tecla;
        mensajes.mensajes.clear();
        EXPECT_EQ(Utilidades::ValidarTeclaNumerica(tecla, c.signo), c.pasa) << c.tecla;
        EXPECT_EQ(tecla, c.queda) << c.tecla;
        // A sign refused is told; any other key refused is only kept out.
        EXPECT_EQ(mensajes.textos(),
                  c.tecla == '-' && !c.signo ? QStringList{"El valor no puede ser negativo"} : QStringList{})
            << c.tecla;
    }
}

TEST(Utilidades, DocumentNumbers)
{
    // One hyphen between digits is accepted, as are a leading minus, a decimal comma and
    // surrounding spaces. A second hyphen, one at the end, letters or empty text are refused.
    for (const char* bueno : {"123", "12,5", "-4", "123-456", " 900123456 "})
        EXPECT_TRUE(Utilidades::ValidarNumeroDocumento(QString(bueno))) << bueno;
    for (const char* malo : {"12-34-56", "12-", "A-1", "", "abc"})
        EXPECT_FALSE(Utilidades::ValidarNumeroDocumento(QString(malo))) << malo;
}

TEST(Utilidades, AccountIdsAreClassifiedOnce)
{
    // Ids from 1000 to 1999 are tipo 0 and numbered from 1000; ids from 2000 up are tipo 2 and
    // numbered from 2000, with no upper block, so 40000 gives 38000. Anything else is tipo 1. Text
    // that is not a plain whole number, or is too large for one, keeps numero 0 and shows its own
    // text in the label.
    const struct {
        const char* mesa;
        int tipo;
        qint64 numero;
        const char* etiqueta;
    } casos[] = {
        {"T2", 1, 0, " Mesa T2"},
        {"", 1, 0, " Mesa "},
        {"12", 1, 12, " Mesa 12"},
        {"999", 1, 999, " Mesa 999"},
        {"1000", 0, 0, "Mostrador 0"},
        {"1001", 0, 1, "Mostrador 1"},
        {"1012", 0, 12, "Mostrador 12"},
        {"1999", 0, 999, "Mostrador 999"},
        {"2000", 2, 0, " Domicilio 0"},
        {"2001", 2, 1, " Domicilio 1"},
        {"2003", 2, 3, " Domicilio 3"},
        {"2999", 2, 999, " Domicilio 999"},
        {"3000", 2, 1000, " Domicilio 1000"},
        {"40000", 2, 38000, " Domicilio 38000"},
        {" 1005 ", 0, 5, "Mostrador 5"},
        {"1e3", 1, 0, " Mesa 1e3"},
        {"-5", 1, 0, " Mesa -5"},
        {"1.500", 1, 0, " Mesa 1.500"},
        {"12,5", 1, 0, " Mesa 12,5"},
        {"A1", 1, 0, " Mesa A1"},
        {"99999999999999999999999", 1, 0, " Mesa 99999999999999999999999"},
    };
    for (const auto& c : casos) {
        const Utilidades::ClaseMesa clase = Utilidades::ClasificarMesa(c.mesa);
        EXPECT_EQ(clase.tipo, c.tipo) << c.mesa;
        EXPECT_EQ(clase.numero, c.numero) << c.mesa;
        EXPECT_EQ(clase.etiqueta, c.etiqueta) << c.mesa;
        // The two shorter helpers must agree with the full classification for the same id.
        EXPECT_EQ(Utilidades::TipoMesa(c.mesa), c.tipo) << c.mesa;
        EXPECT_EQ(Utilidades::EtiquetaNombreMesa(c.mesa), c.etiqueta) << c.mesa;
    }
}

TEST(Utilidades, ColumnLettersAndSubstrings)
{
    // Columns count from zero: 26 is the first with two letters, and 103 = 78 + 25 is the last of
    // the C block, CZ. Index 104 still answers, with empty text; 105 and negative indexes throw.
    EXPECT_EQ(Utilidades::LetraColumna(0), "A");
    EXPECT_EQ(Utilidades::LetraColumna(10), "K");
    EXPECT_EQ(Utilidades::LetraColumna(26), "AA");
    EXPECT_EQ(Utilidades::LetraColumna(36), "AK");
    EXPECT_EQ(Utilidades::LetraColumna(103), "CZ");
    EXPECT_EQ(Utilidades::LetraColumna(104), "");
    EXPECT_THROW(Utilidades::LetraColumna(105), std::out_of_range);
    EXPECT_THROW(Utilidades::LetraColumna(-1), std::out_of_range);

    // Positions count from one and the end is excluded, so 1 to 4 takes three letters. An end of 0
    // stands for the length, still excluded: from 2 to 6 gives bcde. A start of 0 gives nothing.
    EXPECT_EQ(Utilidades::SubCadena("abcdef", 3, 3), "");
    EXPECT_EQ(Utilidades::SubCadena("abcdef", 1, 4), "abc");
    EXPECT_EQ(Utilidades::SubCadena("abcdef", 2, 0), "bcde");
    EXPECT_EQ(Utilidades::SubCadena("abcdef", 0, 4), "");
}

TEST(Utilidades, FilesAndLines)
{
    QTemporaryDir carpeta;
    EXPECT_TRUE(Utilidades::ExisteArchivo(carpeta.path() + "/"));
    EXPECT_TRUE(Utilidades::ExisteArchivo("/"));
    const QString dos = carpeta.filePath("dos.txt");
    QFile f(dos);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("primera\nsegunda\n");
    f.close();
    // Opening a temporary QFile for writing creates the file, and its destructor closes it at
    // once, leaving it empty.
    QFile(carpeta.filePath("vacio.txt")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(Utilidades::ExisteArchivo(carpeta.filePath("*.txt")));
    EXPECT_FALSE(Utilidades::ExisteArchivo(carpeta.filePath("*.xlsx")));

    // The newline that ends the file leaves one more empty line after it. An empty file gives one
    // empty line and a missing file gives three, so a caller cannot tell a missing file by an
    // empty list.
    EXPECT_EQ(Utilidades::LeerLineasArchivo(dos), QStringList({"primera", "segunda", ""}));
    EXPECT_EQ(Utilidades::LeerLineasArchivo(carpeta.filePath("vacio.txt")), QStringList({""}));
    EXPECT_EQ(Utilidades::LeerLineasArchivo(carpeta.filePath("no.txt")), QStringList({"", "", ""}));

    qputenv("BRIVANTA_HOME", carpeta.path().toUtf8());
    EXPECT_EQ(Utilidades::RutaAplicacion(), QDir(carpeta.path()).absolutePath());
    // Asking for the application path also moves the working directory there.
    EXPECT_EQ(QDir::currentPath(), QDir(carpeta.path()).absolutePath());
    qunsetenv("BRIVANTA_HOME");
}

// Records each path instead of opening or printing it, and answers with responde, so a test can
// play a desktop that fails.
class EscritorioFalso : public Escritorio
{
public:
    bool abrir(const QString& ruta) override
    {
        abiertos << ruta;
        return responde;
    }
    bool imprimir(const QString& ruta) override
    {
        impresos << ruta;
        return responde;
    }
    QStringList abiertos, impresos;
    bool responde = true;
};

TEST(Utilidades, DesktopFailuresAreTold)
{
    EscritorioFalso escritorio;
    Escritorio::vincular(&escritorio);
    MessageRecorder mensajes;
    Utilidades::AbrirArchivo("/tmp/a.xlsx");
    Utilidades::ImprimirArchivo("/tmp/b.pdf");
    EXPECT_EQ(escritorio.abiertos, QStringList({"/tmp/a.xlsx"}));
    EXPECT_EQ(escritorio.impresos, QStringList({"/tmp/b.pdf"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    escritorio.responde = false;
    Utilidades::ImprimirArchivo("/tmp/b.pdf");
    EXPECT_EQ(mensajes.mensajes.size(), 1);
    // The fake lives on this test's stack, so it is unbound before it goes out of scope.
    Escritorio::vincular(nullptr);
}

TEST(Utilidades, AWorkbookPrintsTheRenderingBesideItOrNothing)
{
    EscritorioFalso escritorio;
    Escritorio::vincular(&escritorio);
    MessageRecorder mensajes;
    QTemporaryDir carpeta;
    const QString libro = carpeta.filePath("Factura 9.xlsx");
    QFile(libro).open(QIODevice::WriteOnly);
    // With no PDF of the same base name beside it, the workbook itself is not sent to the desktop
    // and the user gets one message.
    Utilidades::ImprimirArchivo(libro);
    EXPECT_TRUE(escritorio.impresos.isEmpty());
    EXPECT_EQ(mensajes.mensajes.size(), 1);

    QFile(carpeta.filePath("Factura 9.pdf")).open(QIODevice::WriteOnly);
    Utilidades::ImprimirArchivo(libro);
    EXPECT_EQ(escritorio.impresos, QStringList({carpeta.filePath("Factura 9.pdf")}));
    // Still the one message from the first attempt: the successful print added none.
    EXPECT_EQ(mensajes.mensajes.size(), 1);
    Escritorio::vincular(nullptr);
}

} // namespace

// The zone named once is the system's own: every local time reads as it did; a zone already named
// is kept.
TEST(Reloj, ZoneReadOnceKeepsEveryLocalTime)
{
    // qgetenv gives an empty value both for a variable that is unset and for one set to nothing,
    // so whether it existed is kept apart to restore it exactly.
    const bool habia = qEnvironmentVariableIsSet("TZ");
    const QByteArray anterior = qgetenv("TZ");
    qunsetenv("TZ");
    // Fixed UTC moments in winter and summer, so that a zone with daylight saving is compared
    // under both of its offsets.
    const QDateTime momentos[] = {QDateTime(QDate(2026, 1, 1), QTime(4, 59), Qt::UTC),
                                  QDateTime(QDate(2026, 7, 1), QTime(17, 30), Qt::UTC),
                                  QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), Qt::UTC)};
    QStringList antes, despues;
    for (const QDateTime& m : momentos)
        antes << m.toLocalTime().toString(Qt::ISODate);
    Reloj::leerZonaUnaVez();
    for (const QDateTime& m : momentos)
        despues << m.toLocalTime().toString(Qt::ISODate);
    EXPECT_EQ(despues, antes);
    if (QFile::exists("/etc/localtime"))
        EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");

    qputenv("TZ", "America/Bogota");
    Reloj::leerZonaUnaVez();
    EXPECT_EQ(qgetenv("TZ"), "America/Bogota");
    if (habia)
        qputenv("TZ", anterior);
    else
        qunsetenv("TZ");
}
