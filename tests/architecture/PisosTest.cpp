// The source tree stands in floors: every include runs down one declared order, and no two folders
// include each other. See docs/architecture.md for why each folder stands where it does.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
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

QList<Inclusion> inclusiones()
{
    static const QRegularExpression patron(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QList<Inclusion> todas;
    QDirIterator it(raiz(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&f);
        int linea = 0;
        while (!in.atEnd()) {
            const QString texto = in.readLine();
            ++linea;
            const QRegularExpressionMatch m = patron.match(texto);
            if (!m.hasMatch())
                continue;
            Inclusion i;
            i.archivo = ruta.mid(raiz().size());
            i.linea = linea;
            i.incluido = m.captured(2);
            i.nuestro = m.captured(1) == QLatin1String("\"") && QFile::exists(raiz() + i.incluido);
            todas << i;
        }
    }
    return todas;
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

} // namespace

TEST(PisosDelCodigo, EveryIncludeRunsDownTheDeclaredOrder)
{
    const QSet<QString> widgets = cabecerasWidgets();
    ASSERT_TRUE(widgets.contains(QStringLiteral("QWidget"))) << "Qt Widgets headers not found";
    const QList<Inclusion> todas = inclusiones();
    ASSERT_GT(todas.size(), 1000);

    QStringList faltas;
    for (const Inclusion& i : todas) {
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
    EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " includes break the floors:\n"
                                  << faltas.join(QLatin1Char('\n')).toStdString();
}

TEST(PisosDelCodigo, NoTwoFoldersIncludeEachOther)
{
    // Folder to folder, each with one include that shows it.
    QHash<QString, QHash<QString, QString>> aristas;
    for (const Inclusion& i : inclusiones()) {
        if (!i.nuestro)
            continue;
        const QString a = i.archivo.section(QLatin1Char('/'), 0, -2);
        const QString b = i.incluido.section(QLatin1Char('/'), 0, -2);
        if (a != b && !aristas[a].contains(b))
            aristas[a].insert(b, QStringLiteral("src/%1:%2").arg(i.archivo).arg(i.linea));
    }
    // A folder that reaches back to itself through another is a loop; name the path.
    QStringList lazos;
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
            lazos << inicio + QStringLiteral(" reaches back to itself: ") + camino.join(QStringLiteral(" -> "));
    }
    EXPECT_TRUE(lazos.isEmpty()) << lazos.join(QLatin1Char('\n')).toStdString();
}
