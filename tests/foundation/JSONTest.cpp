/*
 * Checks the lenient JSON reader by parsing texts and comparing both the value tree and the error
 * text. Each call to JSON::Analizar returns a root value, and JSON::ErroresAnalisis then gives the
 * messages of that last reading, so it must be asked before the next text is parsed. Damaged input
 * is expected to give a partial tree plus messages, not an exception. Other tests cover key order,
 * independence from the locale, the limits on nesting and error length, and a folder of stored
 * inputs.
 */
#include "foundation/json/JSON.h"
#include "foundation/json/DiccionarioJson.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

namespace
{

// A compact form of a value: texts in quotes, "~" for the empty value.
QString forma(const ValorJson& v)
{
    // Calls itself for members and elements, so a whole tree becomes one line that can be compared
    // at once. Vacio and Nulo get different marks because the reader keeps a missing value apart
    // from a written null.
    switch (v.tipo()) {
    case ValorJson::Tipo::Vacio:
        return "~";
    case ValorJson::Tipo::Nulo:
        return "null";
    case ValorJson::Tipo::Texto:
        return '"' + v.comoTexto() + '"';
    case ValorJson::Tipo::Numero:
        return v.comoNumero().texto();
    case ValorJson::Tipo::Booleano:
        return v.comoBooleano() ? "true" : "false";
    case ValorJson::Tipo::Objeto: {
        QStringList m;
        // Members are written in stored order without sorting, so a change of order also makes a
        // comparison fail.
        for (const auto& [clave, valor] : v.objeto()->miembros())
            m << '"' + clave + "\":" + forma(valor);
        return '{' + m.join(',') + '}';
    }
    case ValorJson::Tipo::Lista: {
        QStringList m;
        for (const auto& e : *v.lista())
            m << forma(e);
        return '[' + m.join(',') + ']';
    }
    }
    // Each listed type returns above; this only serves a value outside them.
    return {};
}

// The input, the tree expected from it and the exact error text, which is empty when the reader
// accepts the input without complaint.
struct Caso {
    const char* entrada;
    const char* resultado; // forma() of the root; "~" for no object
    const char* errores;
};

TEST(JSON, ReadsLenientJsonWithItsErrorLines)
{
    const Caso casos[] = {
        {"  [1, 2]", "[1,2]", ""},
        {"[1 2]", "[1,2]", ""},
        {"{}", "{}", ""},
        {"", "~", "Invalid JSON"},
        {"abc", "~", "Invalid JSON"},
        {"[1] y lo que sigue", "[1]", ""},
        {"{\"a b\": 1}", "{\"ab\":1}", ""},
        {"{'k': 'it\\'s', bare: \"x\"}", "{\"k\":\"it's\",\"bare\":\"x\"}", ""},
        {"[\"\\u00e9\\q\\u12G4\\n\"]", "[\"\u00e9q\x12\n\"]", ""},
        {"// nota / con barra\n[1]", "[1]", ""},
        {"[1 /* a * b */ 2 (3) * / 4]", "[1,2,3,4]", ""},
        {"[1.5, -0.250, 1E3, .5, 12345678901234567890123456789]",
         "[1.5,-0.25,1000,0.5,12345678901234567890123456790]", ""},
        {"[true, false, null, \"\"]", "[true,false,null,\"\"]", ""},
        {"{\"a\":{\"b\":[{}]}}", "{\"a\":{\"b\":[{}]}}", ""},
        // A repeated key keeps its first value and ends the object.
        {"{\"a\":1,\"a\":2,\"b\":3}", "{\"a\":1}", "Clave repetida: a\r\n"},
        // Cut off inside a string: the text so far is kept.
        {"[\"abc", "[\"abc\"]", "Missing ']': [\"abc\r\n"},
        {"[1, 2", "[1,~]", "Missing ']': [1, 2\r\n"},
        {"{\"a\":", "{\"a\":~}", "Missing '}': {\"a\":\r\n"},
        // "tru}" gives false, then the rest of the text is read as a key.
        {"{\"x\": tru}", "{\"x\":false,\"tru}\":~}",
         "Invalid Boolean at position 7 : tru}\r\nMissing '}': {\"x\": tru}\r\n"},
        {"[nul]", "[~]", "Invalid null value at position 2 : nul]\r\n"},
        {"{\"a\" 1}", "{\"a\":1}", "Invalid Key at position 6 : a\r\n"},
        {"[1-2, 3]", "[]", "Número no válido: , 3]\r\n"},
        {"[x]", "[]", "Número no válido: x]\r\n"},
        {"{\"n\": 1e29}", "{}", "Número fuera de rango: n\r\n"},
        {"{\"a\":1,}", "{\"a\":1,\"}\":~}", "Missing '}': {\"a\":1,}\r\n"},
    };
    for (const Caso& c : casos) {
        const ValorJson raiz = JSON::Analizar(QString::fromUtf8(c.entrada));
        EXPECT_EQ(forma(raiz), QString::fromUtf8(c.resultado)) << c.entrada;
        // Rows with errors are followed by rows without, so this also shows that each reading
        // starts with an empty error text. Positions count from 1: in {"x": tru} the t is
        // character 7.
        EXPECT_EQ(JSON::ErroresAnalisis(), QString::fromUtf8(c.errores)) << c.entrada;
    }
}

TEST(JSON, ObjectKeepsMemberOrderAndExactKeys)
{
    // "a" and "A" differ only in case and must remain two members, so the size is 3.
    const ValorJson raiz = JSON::Analizar("{\"b\": 1, \"a\": 2, \"A\": 3}");
    ASSERT_EQ(raiz.tipo(), ValorJson::Tipo::Objeto);
    const auto dic = raiz.objeto();
    ASSERT_EQ(dic->size(), 3);
    EXPECT_EQ(dic->miembros().at(0).first, "b");
    EXPECT_EQ(dic->valor("A").comoNumero().texto(), "3");
    // Asking for an absent key gives the empty value, not an error.
    EXPECT_TRUE(dic->valor("c").esVacio());

    // Large objects find repeated keys and values just the same.
    QString grande = "{";
    // Builds k0 to k39, each holding its own number, and leaves a trailing comma so that the next
    // line can go on with the same object.
    for (int i = 0; i < 40; ++i)
        grande += QStringLiteral("k%1: %1, ").arg(i);
    // The second k3 ends the object, so z is never stored and the size stays at 40.
    const ValorJson g = JSON::Analizar(grande + "k3: 0, z: 1}");
    EXPECT_EQ(JSON::ErroresAnalisis(), "Clave repetida: k3\r\n");
    ASSERT_EQ(g.objeto()->size(), 40);
    EXPECT_EQ(g.objeto()->valor("k39").comoNumero().texto(), "39");
    EXPECT_TRUE(g.objeto()->contiene("k0"));
    EXPECT_FALSE(g.objeto()->contiene("z"));
}

TEST(JSON, NumbersUseThePointWhateverTheLocale)
{
    // A default-constructed QLocale is a copy of the current default, kept to restore it at the
    // end.
    const QLocale anterior;
    // With nullptr setlocale only reports the current setting. It is copied into a string because
    // later calls may overwrite the buffer it points to.
    const std::string cAnterior = std::setlocale(LC_ALL, nullptr);
    for (const QLocale& local : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Colombia)}) {
        QLocale::setDefault(local);
        std::setlocale(LC_ALL, local == QLocale::c() ? "C" : "es_CO.UTF-8"); // may be missing: then stays C
        const ValorJson raiz = JSON::Analizar("[1.5, 1,5]");
        EXPECT_EQ(JSON::ErroresAnalisis(), QString());
        // The comma always separates elements, even where the locale uses it for decimals: 1,5 is
        // read as 1 and 5, which makes three with the 1.5.
        ASSERT_EQ(raiz.lista()->size(), 3) << local.name().toStdString();
        EXPECT_EQ(raiz.lista()->at(0).comoNumero().toDouble(), 1.5);
        EXPECT_EQ(raiz.lista()->at(0).comoNumero().texto(), "1.5");
        EXPECT_EQ(raiz.lista()->at(2).comoNumero().toDouble(), 5.0);
    }
    // Both settings belong to the whole process, so they are put back for the tests that run
    // afterwards.
    QLocale::setDefault(anterior);
    std::setlocale(LC_ALL, cAnterior.c_str());
}

TEST(JSON, DeepNestingEndsWithAnErrorNotACrash)
{
    // Lists and objects are each tried alone, as both can nest without end.
    for (const QChar abre : {u'[', u'{'}) {
        QString texto;
        for (int i = 0; i < 100000; ++i)
            texto += abre == u'[' ? QStringLiteral("[") : QStringLiteral("{\"a\":");
        const ValorJson raiz = JSON::Analizar(texto);
        EXPECT_FALSE(raiz.esVacio());
        EXPECT_TRUE(JSON::ErroresAnalisis().startsWith("Anidamiento excesivo en la posición "))
            << JSON::ErroresAnalisis().left(80).toStdString();
        // One message only: the 100000 levels left open must not each add a "Missing" line of
        // their own.
        EXPECT_EQ(JSON::ErroresAnalisis().count("\r\n"), 1);
    }
    // Just inside the limit still reads.
    const QString justo = QString(JSON::kProfundidadMaxima, u'[') + QString(JSON::kProfundidadMaxima, u']');
    // Exactly the maximum depth, with every bracket closed, must give no error.
    JSON::Analizar(justo);
    EXPECT_EQ(JSON::ErroresAnalisis(), QString());
}

TEST(JSON, ALongTextFullOfMistakesStopsBeforeTheErrorTextGrowsWithoutBound)
{
    // Every member has the broken value t, and a message quotes the text that follows it. Without
    // a limit, 50000 such messages would grow with the square of the input.
    QString texto = "{";
    for (int i = 0; i < 50000; ++i)
        texto += QStringLiteral("k%1:t ").arg(i);
    const ValorJson raiz = JSON::Analizar(texto);
    const QString errores = JSON::ErroresAnalisis();
    EXPECT_FALSE(raiz.esVacio());
    // The total may pass the limit by one last message, which can quote nearly the whole input;
    // hence the text's size and 200 characters for the wording.
    EXPECT_LT(errores.size(), JSON::kErroresMaximo + texto.size() + 200);
    const QStringList lineas = errores.split("\r\n", Qt::SkipEmptyParts);
    EXPECT_TRUE(lineas.first().startsWith("Invalid Boolean at position 5 : t k1:t"));
    EXPECT_TRUE(lineas.last().startsWith("Demasiados errores, lectura detenida en la posición "))
        << lineas.last().left(80).toStdString();
}

// Replays the fuzzer's corpus: every input reads, and the error text keeps its form.
TEST(JSON, FuzzCorpusReadsWithoutFailure)
{
    // The folder macro must be a string literal, as it is joined to the rest of the path at
    // compile time.
    const QDir carpeta(QStringLiteral(BRIVANTA_FUZZ_DIR "/corpus/json"));
    const QStringList archivos = carpeta.entryList(QDir::Files);
    // An empty folder would let the loop below pass without checking anything.
    ASSERT_FALSE(archivos.isEmpty()) << carpeta.path().toStdString();
    for (const QString& nombre : archivos) {
        QFile f(carpeta.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const ValorJson raiz = JSON::Analizar(QString::fromUtf8(f.readAll()));
        const QString errores = JSON::ErroresAnalisis();
        // The root is empty exactly when the text is "Invalid JSON", the one message without a
        // line ending; other messages must close with \r\n.
        EXPECT_EQ(raiz.esVacio(), errores == "Invalid JSON") << nombre.toStdString();
        if (!errores.isEmpty() && errores != "Invalid JSON") {
            EXPECT_TRUE(errores.endsWith("\r\n")) << nombre.toStdString();
        }
    }
}

} // namespace
