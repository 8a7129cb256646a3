/*
 * Draws a landscape two-page document through PrinterQt and reads the file back, after checking
 * that text measures wider at a larger font size.
 */
#include "printing/PrinterQt.h"
#include "support/ImpresionQt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(PrinterQt, WritesPagesToAPdfFile)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("reporte.pdf");
    auto impresora = PrinterQt::pdf(ruta, QPageLayout::Landscape);
    EXPECT_GT(impresora->anchoPagina(), impresora->altoPagina());
    impresora->setFuente("Arial", 10);
    const int diez = impresora->anchoTexto("Saldo");
    impresora->setFuente("Arial", 20, true);
    EXPECT_GT(impresora->anchoTexto("Saldo"), diez);
    EXPECT_GT(impresora->altoLinea(), 0);

    ASSERT_TRUE(impresora->iniciarDocumento("Saldos"));
    impresora->texto(0, 0, "Saldos Insumos");
    impresora->linea(0, 400, impresora->anchoPagina(), 400);
    impresora->nuevaPagina();
    impresora->texto(0, 0, "Pagina 2");
    ASSERT_TRUE(impresora->terminarDocumento());

    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray datos = archivo.readAll();
    EXPECT_TRUE(datos.startsWith("%PDF"));
    // The page tree of a PDF gives its number of pages under /Count, so this shows that
    // nuevaPagina started a second page instead of drawing on over the first.
    EXPECT_TRUE(datos.contains("/Count 2"));
}

} // namespace
