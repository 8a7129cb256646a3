#include "spreadsheets/LectorZip.h"
#include "spreadsheets/modExcel.h"
#include "support/ImpresionQt.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(LectorZip, ReadsTheWorkbookPartsAndRefusesDamagedOnes)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("libro.xlsx");
    FlexGrid grid;
    grid.setTextMatrix(0, 1, "Nombre");
    grid.setTextMatrix(1, 1, QString(2000, QLatin1Char('x')));
    MessageRecorder mensajes;
    ASSERT_TRUE(modExcel::ExportarTablaExcel(ruta, grid, "Prueba"));

    LectorZip zip(ruta);
    ASSERT_TRUE(zip.abierto()) << zip.error().toStdString();
    EXPECT_TRUE(zip.contiene("[Content_Types].xml"));
    EXPECT_TRUE(zip.contiene("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(zip.leer("xl/sharedStrings.xml").contains(QByteArray(2000, 'x')));
    EXPECT_TRUE(zip.leer("xl/nada.xml").isEmpty());
    EXPECT_FALSE(zip.error().isEmpty());

    // A byte changed inside a packed part: its CRC no longer agrees.
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
    QByteArray datos = archivo.readAll();
    const qsizetype hoja = datos.indexOf("xl/sharedStrings.xml") + 40;
    datos[hoja] = static_cast<char>(datos[hoja] ^ 0x55);
    archivo.seek(0);
    archivo.write(datos);
    archivo.close();
    LectorZip danado(ruta);
    ASSERT_TRUE(danado.abierto());
    EXPECT_TRUE(danado.leer("xl/sharedStrings.xml").isEmpty());
    EXPECT_TRUE(danado.error().contains("dañado"));

    QFile texto(carpeta.filePath("no.xlsx"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("Codigo;Nombre\n1;Arroz\n");
    texto.close();
    LectorZip noZip(texto.fileName());
    EXPECT_FALSE(noZip.abierto());
    EXPECT_FALSE(noZip.error().isEmpty());
    EXPECT_FALSE(LectorZip(carpeta.filePath("falta.xlsx")).abierto());
}

} // namespace
