/*
 * Runs the command-line handler in-process, capturing its two text streams and exit code, to check
 * that database set-up can be repeated and that bad arguments are refused with distinct codes.
 */
#include "app/LineaComandos.h"
#include "support/ImpresionQt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Resultado {
    bool atendida;
    int codigo;
    QString salida;
    QString errores;
};

Resultado correr(const QStringList& argumentos)
{
    QString salida, errores;
    QTextStream s(&salida), e(&errores);
    // No test expects -1, so a code the handler leaves unset cannot pass for 0, 1 or 2.
    int codigo = -1;
    const bool atendida = LineaComandos::atender(QStringList{"brivanta"} + argumentos, s, e, codigo);
    s.flush();
    e.flush();
    return {atendida, codigo, salida, errores};
}

TEST(LineaComandos, InitDbCreatesThenOnlyChecks)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("local.db");
    const Resultado primera = correr({"--init-db", ruta});
    EXPECT_EQ(primera.codigo, 0) << primera.errores.toStdString();
    EXPECT_TRUE(primera.salida.contains("Base de datos creada"));
    // Same path again: the database made by the first run must be recognised, still with code 0.
    const Resultado segunda = correr({"--init-db", ruta});
    EXPECT_EQ(segunda.codigo, 0);
    EXPECT_TRUE(segunda.salida.contains("ya está en la versión"));
}

TEST(LineaComandos, BadTargetsFailClearly)
{
    QTemporaryDir carpeta;
    const QString access = carpeta.filePath("viejo.accdb");
    const Resultado r = correr({"--init-db", access});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.errores.contains("archivo de Access"));
    // The refusal must come before anything is created at that path.
    EXPECT_FALSE(QFile::exists(access));

    // A missing path gives 2, while a refused target gives 1.
    EXPECT_EQ(correr({"--init-db"}).codigo, 2);
    EXPECT_TRUE(correr({"--help"}).salida.contains("--init-db"));
    EXPECT_TRUE(correr({"--help"}).salida.contains("--contabilidad"));
    // Where the configured database comes from.
    EXPECT_TRUE(correr({"--help"}).salida.contains("primera línea del archivo acceso"));
    EXPECT_FALSE(correr({}).atendida);
}

} // namespace
