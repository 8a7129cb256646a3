/*
 * Helpers shared by screens, printouts and file handling: they read dates and numbers that may
 * come typed or as text, write amounts and quantities, tell tables apart by their number, and work
 * out paths. Text numbers go through NumeroTexto and the time through Reloj, so each has one
 * reading. The billing switches are consulted at each call, so a change shows at once. Printing
 * and opening go through Escritorio, and a failure there is told to the user by ModuleMsg, not
 * returned to the caller.
 */
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"

#include "foundation/base/Escritorio.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/RutaImpresion.h"
#include "foundation/base/ValoresNegocio.h"
#include "foundation/base/ModuleMsg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <stdexcept>

namespace Utilidades {

// Typed dates are taken as they are; text is tried year first, then day first, so "5/3/2024" is 5
// March. Only the beginning has to match, so a time after the date is ignored. Unreadable text and
// impossible days such as 31/02/2024 give an invalid date.
QDate LeerFecha(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return QDate();
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate();
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    const QString s = valor.toString().trimmed();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})"));
    static const QRegularExpression latina(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})"));
    if (const auto m = iso.match(s); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = latina.match(s); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return QDate();
}

// Gives the empty text when there is no valid date, so callers must check before putting it in a
// statement.
QString FechaSql(const QVariant& valor)
{
    const QDate fecha = LeerFecha(valor);
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString Ahora()
{
    return Reloj::ahora().toString(QStringLiteral("HH:mm:ss"));
}

double MinutosJornadaDbl()
{
    const QTime t = Reloj::ahora().time();
    // Hours before 5 count as the end of the day before: 01:30 gives 25 * 60 + 30 = 1530, after
    // 23:59 with 1439. Values run from 300 (05:00) to 1739 (04:59).
    const int hora = t.hour() < 5 ? t.hour() + 24 : t.hour();
    return hora * 60 + t.minute();
}

QStringList NombresMeses()
{
    return {QStringLiteral("Enero"),  QStringLiteral("Febrero"), QStringLiteral("Marzo"),
            QStringLiteral("Abril"),  QStringLiteral("Mayo"),    QStringLiteral("Junio"),
            QStringLiteral("Julio"),  QStringLiteral("Agosto"),  QStringLiteral("Septiembre"),
            QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
}

namespace {
double comoNumero(const QVariant& v)
{
    // QVariant's own conversion takes "." as the decimal point and would read "20.000" as 20.
    if (v.typeId() == QMetaType::QString)
        return NumeroTexto::leer(v.toString());
    return v.toDouble();
}
} // namespace

QString FormatoMoneda(const QVariant& monto, bool)
{
    return NumeroTexto::escribir(comoNumero(monto), FacturacionDecimales ? 2 : 0);
}

QString FormatoCantidad(const QVariant& cantidad)
{
    const double c = comoNumero(cantidad);
    // Quantities smaller than one ask for four places, since two would turn 0.0625 into 0.06. Zero
    // takes this branch too.
    if (c > -1.0 && c < 1.0)
        return NumeroTexto::escribir(c, 4);
    if (c != std::trunc(c))
        return NumeroTexto::escribir(c, 2);
    return NumeroTexto::escribir(c, 0);
}

double Redondear(double monto, bool umbralVeinte)
{
    if (!RedondearValores)
        return Reparto::redondear(monto);
    // Goes down to the hundred and adds 50 when the remainder reaches the threshold, never
    // climbing to the next hundred: 1230 gives 1200, or 1250 with umbralVeinte, and 1280 gives
    // 1250 either way. A negative amount has no positive remainder, so -1280 gives -1200.
    const double base = std::trunc(monto / 100.0) * 100.0;
    const double resto = monto - base;
    return resto >= (umbralVeinte ? 20.0 : 50.0) ? base + 50.0 : base;
}

// A refused key is also set to 0 in the caller's variable. Each key is judged alone, so the
// finished text still has to be read as a whole.
bool ValidarTeclaNumerica(int& codigoTecla, bool conSigno)
{
    const bool digito = codigoTecla >= '0' && codigoTecla <= '9';
    bool pasa;
    if (!conSigno) {
        // A "." stays as typed: "20.000" is twenty thousand, and the reading of the whole text
        // decides whether a "." that cannot group thousands ("2.5") is taken or refused.
        pasa = digito || codigoTecla == 8 || codigoTecla == ',' || codigoTecla == '.';
    } else {
        // Boxes with a sign take no "," or ".", so only whole numbers can be typed in them.
        pasa = digito || codigoTecla == 8 || codigoTecla == '-';
    }
    // No box without a sign holds a negative number: a "-" it refuses is told, never dropped unseen,
    // so "-3000" never passes for 3000 without a word.
    if (!pasa && !conSigno && codigoTecla == '-')
        ModuleMsg::MensajeAdvertencia(QStringLiteral("El valor no puede ser negativo"));
    if (!pasa)
        codigoTecla = 0;
    return pasa;
}

// Accepts a single number or a range; null is judged as the empty text.
bool ValidarNumeroDocumento(const QVariant& valor)
{
    const QString texto = valor.isNull() ? QString() : valor.toString();
    return NumeroTexto::esNumero(texto, false) || NumeroTexto::esRango(texto);
}

// The number tells the kind: "12" stays " Mesa 12", "1003" becomes "Mostrador 3" with tipo 0, and
// "2015" becomes " Domicilio 15" with tipo 2. A name that is empty, has anything but digits or
// does not fit 64 bits keeps the defaults and the " Mesa " label.
ClaseMesa ClasificarMesa(const QString& mesa)
{
    ClaseMesa clase;
    clase.etiqueta = QStringLiteral(" Mesa ") + mesa;
    const QString id = mesa.trimmed();
    if (id.isEmpty())
        return clase;
    for (const QChar c : id) {
        // Checked by hand because toLongLong would also accept a sign, as in "-5".
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return clase;
    }
    bool cabe = false;
    const qlonglong n = id.toLongLong(&cabe);
    if (!cabe)
        return clase;
    // The higher range must be tested first, since its numbers also pass the test for 1000.
    if (n >= 2000) {
        clase.tipo = 2;
        clase.numero = n - 2000;
        clase.etiqueta = QStringLiteral(" Domicilio ") + QString::number(clase.numero);
    } else if (n >= 1000) {
        clase.tipo = 0;
        clase.numero = n - 1000;
        clase.etiqueta = QStringLiteral("Mostrador ") + QString::number(clase.numero);
    } else {
        clase.numero = n;
    }
    return clase;
}

QString EtiquetaNombreMesa(const QString& mesa)
{
    return ClasificarMesa(mesa).etiqueta;
}

int TipoMesa(const QString& mesa)
{
    return ClasificarMesa(mesa).tipo;
}

bool ExisteArchivo(const QString& ruta)
{
    QString r = ruta;
    // Stopping at three characters keeps a drive root such as "C:\" whole.
    while (r.size() > 3 && (r.endsWith(QLatin1Char('/')) || r.endsWith(QLatin1Char('\\'))))
        r.chop(1);
    if (r.isEmpty())
        return false;
    const QFileInfo info(r);
    // With a wildcard, one matching file or folder is enough. Only the last part of the path is
    // used as a pattern.
    if (r.contains(QLatin1Char('*')) || r.contains(QLatin1Char('?')))
        return !QDir(info.path()).entryList({info.fileName()}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    return info.exists();
}

QString CarpetaTemporal()
{
    // The first variable that is not empty wins, whether or not its folder exists; a lone "/" is
    // kept.
    for (const char* variable : {"TEMP", "TMP", "TMPDIR"}) {
        QString carpeta = qEnvironmentVariable(variable);
        while (carpeta.size() > 1 && carpeta.endsWith(QLatin1Char('/')))
            carpeta.chop(1);
        if (!carpeta.isEmpty())
            return carpeta;
    }
    return QDir::tempPath();
}

QString RutaImpresion(const QString& rutaLibro)
{
    const QFileInfo libro(rutaLibro);
    // Only the last ending is replaced: "ventas.enero.xlsx" gives "ventas.enero.pdf" in the same
    // folder.
    return libro.path() + QLatin1Char('/') + libro.completeBaseName() + QStringLiteral(".pdf");
}

void ImprimirArchivo(const QString& ruta)
{
    const QString sufijo = QFileInfo(ruta).suffix().toLower();
    if (sufijo == QLatin1String("xlsx") || sufijo == QLatin1String("xls")) {
        // Stations print our own rendering of a workbook, never the workbook or another file.
        const QString impresion = RutaImpresion(ruta);
        // Checked before printing so that the user is told the rendering is absent and not that
        // the printer failed.
        if (!QFileInfo::exists(impresion)) {
            ModuleMsg::MensajeAdvertencia(
                QStringLiteral("No se encontró la versión para imprimir de %1; no se imprimió nada").arg(ruta));
            return;
        }
        if (!Escritorio::actual().imprimir(impresion))
            ModuleMsg::MensajeAdvertencia(
                QStringLiteral("No se pudo enviar a la impresora el archivo %1").arg(impresion));
        return;
    }
    if (!Escritorio::actual().imprimir(ruta))
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo enviar a la impresora el archivo %1").arg(ruta));
}

void AbrirArchivo(const QString& ruta)
{
    if (!Escritorio::actual().abrir(ruta))
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo abrir el archivo %1").arg(ruta));
}

// Counts from 0: 0 is "A", 25 "Z", 26 "AA" and 103 "CZ". 104 is accepted and gives the empty text;
// anything outside 0 to 104 throws.
QString LetraColumna(int indice)
{
    if (indice < 0 || indice > 104)
        throw std::out_of_range("indice de columna fuera de rango");
    if (indice == 104)
        return QString();
    const QChar letra(QLatin1Char(char('A' + indice % 26)));
    if (indice < 26)
        return QString(letra);
    return QString(QLatin1Char(char('A' + indice / 26 - 1))) + letra;
}

// Positions count from 1 and fin is left out: from 2 to 4, "ABCDEF" gives "BC". A start below 1,
// or not before the end, gives the empty text.
QString SubCadena(const QString& texto, int inicio, int fin)
{
    if (fin == 0)
        fin = static_cast<int>(texto.size());
    if (inicio <= 0 || inicio >= fin)
        return QString();
    return texto.mid(inicio - 1, fin - inicio);
}

QString RutaAplicacion()
{
    QString carpeta = qEnvironmentVariable("BRIVANTA_HOME");
    if (carpeta.isEmpty())
        carpeta = QCoreApplication::applicationDirPath();
    carpeta = QDir::cleanPath(QDir(carpeta).absolutePath());
    // Asking for the path also moves the whole process there, so relative paths used afterwards
    // start from this folder.
    QDir::setCurrent(carpeta);
    return carpeta;
}

// The list is never empty: a file that cannot be opened or read gives three empty lines, and one
// read to its end gets an empty line added, so two lines come back as three.
QStringList LeerLineasArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QString(), QString(), QString()};
    QStringList lineas;
    QTextStream entrada(&archivo);
    while (!entrada.atEnd())
        lineas << entrada.readLine();
    if (entrada.status() != QTextStream::Ok)
        return {QString(), QString(), QString()};
    lineas << QString();
    return lineas;
}

} // namespace Utilidades
