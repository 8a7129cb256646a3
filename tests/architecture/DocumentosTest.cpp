// The project's pages name files and folders by their paths; a file that moves must take the pages
// along, or a reader looks for it where it is not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace
{

// A path as the pages write it: two or more names joined by "/" in backquotes. A class named
// without its extension ("app/PantallasMenu") is its header; one that does not start with
// src/, tests/, bench/, docs/ or scripts/ is under src/. A file shown as a pattern for new work
// ("bench/bench_name.cpp") stands for any file of its folder: the folder must exist.
bool existe(const QString& raiz, const QString& ruta)
{
    static const QStringList kRaices{QStringLiteral("src/"), QStringLiteral("tests/"), QStringLiteral("bench/"),
                                     QStringLiteral("docs/"), QStringLiteral("scripts/")};
    static const QRegularExpression patron(QStringLiteral("(Name|_name)(\\.\\w+)*$"));
    bool desdeRaiz = false;
    for (const QString& r : kRaices)
        desdeRaiz = desdeRaiz || ruta.startsWith(r);
    const QString completa = raiz + (desdeRaiz ? QString() : QStringLiteral("src/")) + ruta;
    if (patron.match(ruta).hasMatch())
        return QFileInfo(QFileInfo(completa).path()).isDir();
    return QFileInfo::exists(completa) || QFileInfo::exists(completa + QStringLiteral(".h"));
}

} // namespace

TEST(DocumentosDelProyecto, EveryPathTheDocsNameIsWhereTheyNameIt)
{
    const QString raiz = QStringLiteral(BRIVANTA_SOURCE_DIR "/");
    static const QRegularExpression ruta(QStringLiteral("`([A-Za-z0-9_.]+(?:/[A-Za-z0-9_.]+)+/?)`"));
    const QStringList paginas = QDir(raiz + QStringLiteral("docs")).entryList({QStringLiteral("*.md")}, QDir::Files);
    ASSERT_FALSE(paginas.isEmpty()) << "no page under docs/";
    int vistas = 0;
    QStringList faltan;
    for (const QString& pagina : paginas) {
        QFile f(raiz + QStringLiteral("docs/") + pagina);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << pagina.toStdString();
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto it = ruta.globalMatch(texto); it.hasNext();) {
            const QString nombrada = it.next().captured(1);
            ++vistas;
            if (!existe(raiz, nombrada))
                faltan << QStringLiteral("docs/%1: `%2`").arg(pagina, nombrada);
        }
    }
    EXPECT_GT(vistas, 10) << "the pages name hardly any path: is the pattern still right?";
    EXPECT_TRUE(faltan.isEmpty()) << "paths named in the docs that do not exist:\n"
                                  << faltan.join(QLatin1Char('\n')).toStdString();
}
