// The source tree stands in floors: every include runs down one declared order, and no two folders
// include each other. See docs/architecture.md for why each folder stands where it does.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace
{

// The data floors from the ground up. A file stands on the floor of the longest entry its path
// starts with; it includes only files of its own floor and of the floors before it.
const QStringList kPisos = {
    QStringLiteral("foundation"),        QStringLiteral("settings"),         QStringLiteral("parties"),
    QStringLiteral("users"),             QStringLiteral("parties/cuentas"),  QStringLiteral("inventory"),
    QStringLiteral("catalogue"),         QStringLiteral("purchases"),        QStringLiteral("orders"),
    QStringLiteral("cash_counts"),       QStringLiteral("cash"),             QStringLiteral("history"),
    QStringLiteral("printing"),          QStringLiteral("ordering"),         QStringLiteral("reports"),
    QStringLiteral("accounting"),        QStringLiteral("spreadsheets"),     QStringLiteral("settings/panel"),
    QStringLiteral("users/panel"),       QStringLiteral("catalogue/panel"),  QStringLiteral("cash_counts/panel"),
    QStringLiteral("parties/panel"),     QStringLiteral("inventory/panel"),  QStringLiteral("invoices"),
    QStringLiteral("statistics"),        QStringLiteral("closing"),
};

struct Inclusion {
    QString archivo; // relative to src/
    int linea = 0;
    QString incluido;
    bool nuestro = false; // a quoted include of a file under src/
};

QString raiz()
{
    return QStringLiteral(BRIVANTA_SOURCE_DIR "/src/");
}

// What the check read under a source folder. A check that read nothing proved nothing: a missing
// folder, or one where no include was read, is a failure of its own.
struct Lectura {
    QList<Inclusion> inclusiones;
    QString falla;
};

Lectura leer(const QString& carpeta)
{
    static const QRegularExpression patron(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    Lectura lectura;
    const QString base = QDir(carpeta).absolutePath() + QLatin1Char('/');
    if (!QFileInfo(carpeta).isDir()) {
        lectura.falla = QStringLiteral("no source folder at %1").arg(carpeta);
        return lectura;
    }
    int archivos = 0;
    QDirIterator it(base, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            lectura.falla = QStringLiteral("%1 cannot be read").arg(ruta);
            return lectura;
        }
        ++archivos;
        QTextStream in(&f);
        int linea = 0;
        while (!in.atEnd()) {
            const QString texto = in.readLine();
            ++linea;
            const QRegularExpressionMatch m = patron.match(texto);
            if (!m.hasMatch())
                continue;
            Inclusion i;
            i.archivo = ruta.mid(base.size());
            i.linea = linea;
            i.incluido = m.captured(2);
            i.nuestro = m.captured(1) == QLatin1String("\"") && QFile::exists(base + i.incluido);
            lectura.inclusiones << i;
        }
    }
    if (lectura.inclusiones.isEmpty())
        lectura.falla = QStringLiteral("no include read under %1 (%2 source files)").arg(carpeta).arg(archivos);
    return lectura;
}

QString carpetaSuperior(const QString& ruta)
{
    return ruta.section(QLatin1Char('/'), 0, 0);
}

int piso(const QString& ruta)
{
    int elegido = -1;
    for (int i = 0; i < kPisos.size(); ++i) {
        if (ruta.startsWith(kPisos[i] + QLatin1Char('/')) &&
            (elegido < 0 || kPisos[i].size() > kPisos[elegido].size()))
            elegido = i;
    }
    return elegido;
}

// The class headers of Qt Widgets (QWidget, QDialog...), read from that module's include folder.
QSet<QString> cabecerasWidgets()
{
    const QStringList nombres = QDir(QStringLiteral(BRIVANTA_QTWIDGETS_DIR)).entryList(QDir::Files);
    return QSet<QString>(nombres.begin(), nombres.end());
}

QString falta(const Inclusion& i, const QString& porque)
{
    return QStringLiteral("src/%1:%2 includes \"%3\": %4").arg(i.archivo).arg(i.linea).arg(i.incluido, porque);
}

// Every include that runs up the declared order or across into the windows.
QStringList faltasOrden(const Lectura& lectura, const QSet<QString>& widgets)
{
    if (!lectura.falla.isEmpty())
        return {lectura.falla};
    QStringList faltas;
    for (const Inclusion& i : lectura.inclusiones) {
        const QString desde = carpetaSuperior(i.archivo);
        const QString hacia = i.nuestro ? carpetaSuperior(i.incluido) : QString();
        if (desde == QLatin1String("app"))
            continue;
        if (desde == QLatin1String("screens")) {
            if (hacia == QLatin1String("app"))
                faltas << falta(i, QStringLiteral("a screen never includes the program's wiring"));
            continue;
        }
        if (desde == QLatin1String("ui")) {
            if (i.nuestro && hacia != QLatin1String("ui") && hacia != QLatin1String("foundation"))
                faltas << falta(i, QStringLiteral("ui/ stands on foundation/ alone"));
            continue;
        }
        const int mio = piso(i.archivo);
        if (mio < 0) {
            faltas << falta(i, QStringLiteral("the file stands on no declared floor"));
            continue;
        }
        if (!i.nuestro) {
            if (widgets.contains(i.incluido.section(QLatin1Char('/'), -1)) ||
                i.incluido.startsWith(QLatin1String("QtWidgets")))
                faltas << falta(i, QStringLiteral("a data floor never includes a widget header"));
            continue;
        }
        if (hacia == QLatin1String("ui") || hacia == QLatin1String("screens") || hacia == QLatin1String("app")) {
            faltas << falta(i, QStringLiteral("a data floor never includes ui/, screens/ or app/"));
            continue;
        }
        const int suyo = piso(i.incluido);
        if (suyo < 0)
            faltas << falta(i, QStringLiteral("the included file stands on no declared floor"));
        else if (suyo > mio)
            faltas << falta(i, QStringLiteral("%1 stands above %2").arg(kPisos[suyo], kPisos[mio]));
    }
    return faltas;
}

// Every folder that reaches back to itself through the folders it includes, with the path.
QStringList lazos(const Lectura& lectura)
{
    if (!lectura.falla.isEmpty())
        return {lectura.falla};
    // Folder to folder, each with one include that shows it.
    QHash<QString, QHash<QString, QString>> aristas;
    for (const Inclusion& i : lectura.inclusiones) {
        if (!i.nuestro)
            continue;
        const QString a = i.archivo.section(QLatin1Char('/'), 0, -2);
        const QString b = i.incluido.section(QLatin1Char('/'), 0, -2);
        if (a != b && !aristas[a].contains(b))
            aristas[a].insert(b, QStringLiteral("src/%1:%2").arg(i.archivo).arg(i.linea));
    }
    // A folder that reaches back to itself through another is a loop; name the path.
    QStringList vueltas;
    for (auto it = aristas.cbegin(); it != aristas.cend(); ++it) {
        const QString inicio = it.key();
        QSet<QString> visto;
        QStringList camino;
        std::function<bool(const QString&)> buscar = [&](const QString& carpeta) {
            for (auto s = aristas[carpeta].cbegin(); s != aristas[carpeta].cend(); ++s) {
                if (s.key() == inicio) {
                    camino.prepend(s.value());
                    return true;
                }
                if (visto.contains(s.key()))
                    continue;
                visto.insert(s.key());
                if (buscar(s.key())) {
                    camino.prepend(s.value());
                    return true;
                }
            }
            return false;
        };
        if (buscar(inicio))
            vueltas << inicio + QStringLiteral(" reaches back to itself: ") + camino.join(QStringLiteral(" -> "));
    }
    return vueltas;
}

} // namespace

TEST(PisosDelCodigo, EveryIncludeRunsDownTheDeclaredOrder)
{
    const QSet<QString> widgets = cabecerasWidgets();
    ASSERT_TRUE(widgets.contains(QStringLiteral("QWidget"))) << "Qt Widgets headers not found";
    const Lectura lectura = leer(raiz());
    ASSERT_GT(lectura.inclusiones.size(), 1000) << lectura.falla.toStdString();
    const QStringList faltas = faltasOrden(lectura, widgets);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " includes break the floors:\n"
                                  << faltas.join(QLatin1Char('\n')).toStdString();
}

TEST(PisosDelCodigo, NoTwoFoldersIncludeEachOther)
{
    const QStringList vueltas = lazos(leer(raiz()));
    EXPECT_TRUE(vueltas.isEmpty()) << vueltas.join(QLatin1Char('\n')).toStdString();
}

// A tree moved or a path mistyped must not let the checks pass on nothing.
TEST(PisosDelCodigo, BothChecksFailOnAFolderWhereTheyReadNoInclude)
{
    QTemporaryDir vacia;
    QTemporaryDir sinInclusiones;
    ASSERT_TRUE(vacia.isValid() && sinInclusiones.isValid());
    QDir(sinInclusiones.path()).mkpath(QStringLiteral("orders"));
    QFile suelto(sinInclusiones.filePath(QStringLiteral("orders/Suelto.cpp")));
    ASSERT_TRUE(suelto.open(QIODevice::WriteOnly));
    suelto.write("int suelto() { return 0; }\n");
    suelto.close();

    const QSet<QString> widgets = cabecerasWidgets();
    for (const QString& carpeta : {vacia.filePath(QStringLiteral("no-existe")), vacia.path(), sinInclusiones.path()}) {
        SCOPED_TRACE(carpeta.toStdString());
        const Lectura lectura = leer(carpeta);
        EXPECT_FALSE(lectura.falla.isEmpty());
        EXPECT_FALSE(faltasOrden(lectura, widgets).isEmpty());
        EXPECT_FALSE(lazos(lectura).isEmpty());
    }
}
