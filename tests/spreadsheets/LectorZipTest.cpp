/*
 * Feeds LectorZip intact, altered, truncated and oversized archives, plus the fuzzing corpus.
 * Valid input comes from the program's own grid export or is built in memory with libzip, and is
 * then opened by path or through deBytes. The contract checked throughout is that a failed read
 * gives no bytes and leaves its reason in error(), so the tests look at both.
 */
#include "spreadsheets/LectorZip.h"
#include "support/ImpresionQt.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/LibroRejilla.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace
{

// A file that cannot be opened gives the same empty array as an empty file; callers cannot tell
// the two apart.
QByteArray leerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// A workbook written by the program itself, with one long shared string.
QByteArray libroDePrueba(const QTemporaryDir& carpeta)
{
    const QString ruta = carpeta.filePath("libro.xlsx");
    FlexGrid grid;
    grid.setTextMatrix(0, 1, "Nombre");
    grid.setTextMatrix(1, 1, QString(2000, QLatin1Char('x')));
    MessageRecorder mensajes;
    // The ASSERT macros return without a value and cannot be used in a function that returns one,
    // so a failed export is recorded here and the helper goes on.
    EXPECT_TRUE(LibroRejilla::ExportarTablaExcel(ruta, grid, "Prueba"));
    return leerArchivo(ruta);
}

// An archive with one entry of `tamano` zero bytes, deflated to almost nothing.
QByteArray archivoConCeros(qint64 tamano)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memoria = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's reference to the source. This extra one keeps the buffer
    // alive so the finished bytes can be read afterwards; zip_source_free below releases it.
    zip_source_keep(memoria);
    zip_t* z = zip_open_from_source(memoria, ZIP_TRUNCATE, &error);
    QByteArray ceros(tamano, '\0');
    // The last argument 0 leaves ownership of the memory with the caller. libzip reads it only
    // when zip_close writes the archive, so ceros has to live until then.
    zip_source_t* entrada = zip_source_buffer(z, ceros.constData(), zip_uint64_t(ceros.size()), 0);
    zip_file_add(z, "xl/worksheets/sheet1.xml", entrada, 0);
    zip_close(z);
    QByteArray salida;
    zip_stat_t datos;
    // If the source cannot be measured or opened, salida stays empty and the size and open checks
    // of the caller fail.
    if (zip_source_stat(memoria, &datos) == 0 && zip_source_open(memoria) == 0) {
        salida.resize(qsizetype(datos.size));
        zip_source_read(memoria, salida.data(), datos.size);
        zip_source_close(memoria);
    }
    zip_source_free(memoria);
    zip_error_fini(&error);
    return salida;
}

TEST(LectorZip, ReadsTheWorkbookPartsAndRefusesDamagedOnes)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("libro.xlsx");
    const QByteArray libro = libroDePrueba(carpeta);

    LectorZip zip(ruta);
    ASSERT_TRUE(zip.abierto()) << zip.error().toStdString();
    EXPECT_TRUE(zip.contiene("[Content_Types].xml"));
    EXPECT_TRUE(zip.contiene("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(zip.leer("xl/sharedStrings.xml").contains(QByteArray(2000, 'x')));
    // Asking for a part that does not exist is an error with a reason, not a silent empty result.
    EXPECT_TRUE(zip.leer("xl/nada.xml").isEmpty());
    EXPECT_FALSE(zip.error().isEmpty());

    // A byte changed inside a packed part: its CRC no longer agrees.
    QByteArray datos = libro;
    // The first match is the name in the part's local header. The name is 20 bytes long, so 40
    // bytes from its start lands 20 bytes past its end, inside the packed data. The index at the
    // end of the archive is untouched, so the archive still opens and the damage shows only on
    // reading.
    const qsizetype hoja = datos.indexOf("xl/sharedStrings.xml") + 40;
    datos[hoja] = static_cast<char>(datos[hoja] ^ 0x55);
    LectorZip danado = LectorZip::deBytes(datos);
    ASSERT_TRUE(danado.abierto());
    EXPECT_TRUE(danado.leer("xl/sharedStrings.xml").isEmpty());
    EXPECT_TRUE(danado.error().contains("dañado"));

    QFile texto(carpeta.filePath("no.xlsx"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("Codigo;Nombre\n1;Arroz\n");
    texto.close();
    // A file that exists but is no archive and a file that is missing get different messages.
    LectorZip noZip(texto.fileName());
    EXPECT_FALSE(noZip.abierto());
    EXPECT_EQ(noZip.error(), "El archivo no es un libro de hoja de cálculo");
    LectorZip falta(carpeta.filePath("falta.xlsx"));
    EXPECT_FALSE(falta.abierto());
    EXPECT_TRUE(falta.error().startsWith("No se pudo abrir el archivo"));
}

TEST(LectorZip, TruncatedArchivesAndBombsGiveAMessageAndNoBytes)
{
    QTemporaryDir carpeta;
    const QByteArray libro = libroDePrueba(carpeta);

    // Cut anywhere: the archive is refused, or the parts cut short are; never a crash.
    for (const double parte : {0.1, 0.5, 0.9, 0.99}) {
        // A zip keeps its index at the end, so every cut loses some of it. Whether such an archive
        // still opens is left to the reader, and both outcomes are accepted as long as a reason is
        // given.
        LectorZip cortado = LectorZip::deBytes(libro.left(qsizetype(libro.size() * parte)));
        if (cortado.abierto()) {
            bool algunaFalla = false;
            // The |= does not short-circuit, so every part is read even after one has failed.
            for (const QString& nombre : cortado.nombres())
                algunaFalla |= cortado.leer(nombre).isEmpty() && !cortado.error().isEmpty();
            EXPECT_TRUE(algunaFalla) << parte;
        } else {
            EXPECT_FALSE(cortado.error().isEmpty()) << parte;
        }
    }

    // Two megabytes of zeros deflate to a few kilobytes; past the limit they are not inflated.
    const QByteArray bomba = archivoConCeros(2 * 1024 * 1024);
    ASSERT_LT(bomba.size(), 20000);
    LectorZip limitado = LectorZip::deBytes(bomba, 1024 * 1024);
    ASSERT_TRUE(limitado.abierto()) << limitado.error().toStdString();
    EXPECT_TRUE(limitado.leer("xl/worksheets/sheet1.xml").isEmpty());
    EXPECT_EQ(limitado.error(), "xl/worksheets/sheet1.xml es demasiado grande para leerlo (más de 1 MB)");
    // The same bytes read in full under the default limit, which shows that the refusal above came
    // from the limit of 1 MB and not from the archive.
    EXPECT_EQ(LectorZip::deBytes(bomba).leer("xl/worksheets/sheet1.xml").size(), 2 * 1024 * 1024);

    // The index lies about the size: the entry is still cut at the limit while it inflates.
    QByteArray mentira = bomba;
    const QByteArray nombre("xl/worksheets/sheet1.xml");
    // The name appears in the local header and again in the central index, and both copies of the
    // size are changed.
    for (qsizetype pos = mentira.indexOf(nombre); pos >= 0; pos = mentira.indexOf(nombre, pos + 1)) {
        const bool central = pos >= 46 && mentira.mid(pos - 46, 4) == QByteArray("PK\x01\x02", 4);
        // The name follows a fixed part of 46 bytes in a central entry and of 30 in a local
        // header, with the unpacked size at offset 24 or 22. For a local header at the start of
        // the archive the name is at 30, so the field is at 22.
        const qsizetype campo = central ? pos - 46 + 24 : pos - 30 + 22;
        // The size is stored low byte first, so 100, 0, 0, 0 declares 100 bytes in place of two
        // megabytes.
        for (int i = 0; i < 4; ++i)
            mentira[campo + i] = i == 0 ? char(100) : char(0);
    }
    LectorZip engano = LectorZip::deBytes(mentira, 1024 * 1024);
    // Refusing the archive on opening is also acceptable; if it opens, the read has to fail with a
    // reason.
    if (engano.abierto()) {
        EXPECT_TRUE(engano.leer("xl/worksheets/sheet1.xml").isEmpty());
        EXPECT_FALSE(engano.error().isEmpty());
    }
}

// The fuzzing corpus, read the way the fuzzing target reads it.
TEST(LectorZip, ReplaysTheFuzzingCorpus)
{
    const QDir carpeta(QStringLiteral(BRIVANTA_FUZZ_DIR "/corpus/xlsx"));
    const QStringList archivos = carpeta.entryList(QDir::Files);
    // A wrong folder would give an empty list and a test that passes without reading anything.
    ASSERT_FALSE(archivos.isEmpty());
    for (const QString& archivo : archivos) {
        LectorZip zip = LectorZip::deBytes(leerArchivo(carpeta.filePath(archivo)), 1024 * 1024);
        if (!zip.abierto()) {
            EXPECT_FALSE(zip.error().isEmpty()) << archivo.toStdString();
            continue;
        }
        // No particular outcome is asked of a corpus file, only that a part giving no bytes comes
        // with a reason.
        for (const QString& nombre : zip.nombres()) {
            if (zip.leer(nombre).isEmpty()) {
                EXPECT_FALSE(zip.error().isEmpty()) << archivo.toStdString();
            }
        }
    }
}

} // namespace
