/*
 * Runs small JSON scripts through Eval and compares the text that comes back. The table test gives
 * every script its own object, while the later tests keep one object across calls to show what
 * persists: variables stay set, and the nesting depth returns to its start. The last test installs
 * callbacks for alerts and input, and reads a recorder to see the message that a parser error
 * produces.
 */
#include "foundation/json/cJSONScript.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace
{

struct Caso {
    const char* script;
    const char* salida;
};

TEST(cJSONScript, EvaluatesValuesCommandsAndPlaceholders)
{
    // Results are joined with no separator, so "a", null, true and 2 give "anulltrue2", while an
    // empty object adds nothing. An "if" with an unknown type takes its false branch even when
    // both values are equal. In a switch the case may itself be an array to evaluate, letter case
    // is ignored, and the first matching item wins: "X" against two items "x" gives "1", not "2".
    const Caso casos[] = {
        {"[\"a\", null, [true, 2]]", "anulltrue2"},
        {"[1.50, -0.5, {}]", "1.5-0.5"},
        {"[{\"set\": {\"name\": \"x\", \"value\": \"1\"}}, {\"get\": {\"name\": \"x\"}}]", "1"},
        {"[{\"get\": {\"name\": \"nunca\", \"default\": [\"d\", 1]}}]", "d1"},
        // Texts are compared code unit by code unit: "10" is not greater than "9".
        {"[{\"if\": {\"value1\": \"10\", \"value2\": \"9\", \"type\": \"GT\", \"true\": \"si\", \"false\": "
         "\"no\"}}]",
         "no"},
        {"[{\"if\": {\"value1\": \"ABC\", \"value2\": \"abc\", \"type\": \"eq\", \"true\": \"si\", "
         "\"false\": \"no\"}}]",
         "si"},
        {"[{\"if\": {\"value1\": \"a\", \"value2\": \"a\", \"type\": \"otro\", \"true\": \"si\", \"false\": "
         "\"no\"}}]",
         "no"},
        {"[{\"switch\": {\"case\": \"X\", \"default\": \"ninguno\", \"items\": [{\"case\": \"y\", "
         "\"return\": \"Y\"}]}}]",
         "ninguno"},
        {"[{\"switch\": {\"case\": [\"X\"], \"default\": \"d\", \"items\": [{\"case\": \"x\", \"return\": "
         "\"1\"}, "
         "{\"case\": \"x\", \"return\": \"2\"}]}}]",
         "1"},
        {"[{\"Return\": \"<b>\"}]", "<b>"},
        {"[{\"fecha\": {\"a\": 1, \"b\": 2}}, {\"hora\": \"hh\"}, {\"x\": 3}]",
         "<%FECHA(1,2)%><%HORA(hh)%><%X()%>"},
        // Commands whose value is not an object have no members; a switch without items gives its default.
        {"[{\"get\": \"x\"}, {\"switch\": {\"default\": \"d\"}}]", "d"},
        // An object at the root is one command.
        {"{\"return\": \"solo\"}", "solo"},
    };
    for (const Caso& c : casos) {
        // A new object per row keeps a variable set by one script from reaching the next.
        cJSONScript script;
        EXPECT_EQ(script.Eval(QString::fromUtf8(c.script)), QString::fromUtf8(c.salida)) << c.script;
    }
}

TEST(cJSONScript, VariablesLiveAsLongAsTheObject)
{
    cJSONScript script;
    script.Eval("[{\"set\": {\"name\": \"n\", \"value\": [\"a\", \"b\"]}}]");
    // The array was evaluated when it was set or read, so the variable yields the joined text
    // "ab". Names are case-sensitive: "N" finds nothing and falls back to its default.
    EXPECT_EQ(script.Eval("[{\"get\": {\"name\": \"n\"}}]"), "ab");
    EXPECT_EQ(script.Eval("[{\"get\": {\"name\": \"N\", \"default\": \"exacto\"}}]"), "exacto");
}

TEST(cJSONScript, NestingBeyondTheLimitGivesTheErrorTextAtTheInnermostLevel)
{
    // Arrays `n` deep, the root included, around the number 1: at 42 the innermost evaluation is the
    // 42nd nested one and gives the error text.
    const auto anidado = [](int n) { return QString(n, u'[') + "1" + QString(n, u']'); };
    cJSONScript script;
    EXPECT_EQ(script.Eval(anidado(41)), "1");
    EXPECT_EQ(script.Eval(anidado(42)), "ERROR: Nesting level exceeded.");
    // Four outer arrays and 39 inner ones make 43, more than the 41 that pass above, yet no error
    // text appears in the result.
    EXPECT_EQ(script.Eval("[[[[{\"x\": " + anidado(39) + "}]]]]"), "<%X()%>"); // an array is no parameter
    EXPECT_EQ(script.Eval(anidado(41)), "1");                                  // the depth came back down
}

TEST(cJSONScript, AlertInputAndParserErrorsGoToTheUser)
{
    MessageRecorder recorder;
    cJSONScript script;
    QStringList avisos;
    QStringList preguntas;
    script.setAviso([&](const QString& texto, const QString& titulo) { avisos << titulo + ": " + texto; });
    script.setEntrada([&](const QString& pregunta, const QString& titulo, const QString& defecto) {
        preguntas << titulo + "|" + pregunta + "|" + defecto;
        return QStringLiteral("Ana");
    });
    // The alert adds nothing to the result, and the input adds what its callback returns, hence
    // "-" followed by "Ana". The default "x" is handed to the callback and is not used in place of
    // its answer.
    EXPECT_EQ(script.Eval("[{\"alert\": {\"message\": [\"Hola \", 2], \"title\": \"T\"}}, \"-\", "
                          "{\"input\": {\"prompt\": \"Nombre\", \"title\": \"Datos\", \"default\": \"x\"}}]"),
              "-Ana");
    EXPECT_EQ(avisos, QStringList({"T: Hola 2"}));
    EXPECT_EQ(preguntas, QStringList({"Datos|Nombre|x"}));

    EXPECT_EQ(script.Eval("[1, tru]"), QString());
    // A count of one also shows that the alert and the input above went to their callbacks and
    // left nothing in the recorder.
    ASSERT_EQ(recorder.mensajes.size(), 1);
    EXPECT_EQ(recorder.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(recorder.mensajes[0].titulo, "Parser Error");
    // Positions count from one: in "[1, tru]" the "t" is the fifth character, and the message
    // quotes the text from there on.
    EXPECT_EQ(recorder.mensajes[0].texto, "Invalid Boolean at position 5 : tru]\r\n");
}

} // namespace
