#include "printing/FabricaImpresorasQt.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "printing/PrinterQt.h"
#include "settings/ListaImpresoras.h"
#include "settings/VariablesGlobales.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace
{
// An 80 mm roll; a page runs on for the length of a sheet and the document continues on the next.
const QPageSize kRollo(QSizeF(80, 297), QPageSize::Millimeter, QStringLiteral("Rollo 80 mm"));
const QMarginsF kMargenesRollo(4, 4, 4, 4);

bool esCarpeta(const QString& dispositivo)
{
    return !dispositivo.isEmpty() && QFileInfo(dispositivo).isDir();
}

QString rutaNueva(const QString& carpeta)
{
    const QString base = Reloj::ahora().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString ruta = carpeta + QLatin1Char('/') + base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = carpeta + QLatin1Char('/') + base + QStringLiteral("-%1.pdf").arg(n);
    return ruta;
}

bool g_avisado = false;

// Staff must be able to find the tickets and bills that no printer took.
void avisarCarpeta(const QString& carpeta)
{
    if (g_avisado || esCarpeta(ImprimirFacturaEn))
        return;
    g_avisado = true;
    ModuleMsg::MensajeExito(
        QStringLiteral("Los documentos que ninguna impresora instalada recibe se guardan como PDF en la carpeta %1")
            .arg(QDir::toNativeSeparators(carpeta)),
        QStringLiteral("Impresión"));
}
} // namespace

void FabricaImpresorasQt::olvidarAviso()
{
    g_avisado = false;
}

bool FabricaImpresorasQt::disponible(const QString& dispositivo) const
{
    const QStringList instaladas = ListaImpresoras::instalada().nombres();
    return instaladas.isEmpty() || instaladas.contains(dispositivo) || esCarpeta(dispositivo) ||
           dispositivo == carpetaPdf();
}

std::shared_ptr<Printer> FabricaImpresorasQt::abrir(const QString& dispositivo)
{
    const QStringList instaladas = ListaImpresoras::instalada().nombres();
    if (instaladas.contains(dispositivo)) {
        // The print system takes a job before the printer says anything; only a printer that already
        // reports an error is known to be unusable.
        if (QPrinterInfo::printerInfo(dispositivo).state() == QPrinter::Error)
            return nullptr;
        return std::make_shared<PrinterQt>(dispositivo);
    }
    const QString porDefecto = carpetaPdf();
    const bool carpetaElegida = esCarpeta(dispositivo) && dispositivo != porDefecto;
    if (!carpetaElegida && !instaladas.isEmpty() && dispositivo != porDefecto)
        return nullptr;
    const QString carpeta = carpetaElegida ? dispositivo : porDefecto;
    if (!QDir().mkpath(carpeta))
        return nullptr;
    std::shared_ptr<PrinterQt> pdf = PrinterQt::pdf(rutaNueva(carpeta));
    pdf->setPapel(kRollo, kMargenesRollo);
    if (!carpetaElegida)
        avisarCarpeta(carpeta);
    return pdf;
}

QString FabricaImpresorasQt::carpetaPdf()
{
    if (esCarpeta(ImprimirFacturaEn))
        return QDir::cleanPath(ImprimirFacturaEn);
    return Utilidades::RutaAplicacion() + QStringLiteral("/impresiones");
}
