#include "PruebaReportes.h"

#include "printing/FabricaImpresoras.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// A station without any printer installed: the reconciliation is written as a PDF roll. With
// BRIVANTA_CAPTURAS naming a folder, the file is also copied there to be looked at.
class CuadreCajaPdf : public PruebaReportes
{
};

TEST_P(CuadreCajaPdf, WithoutPrintersTheReconciliationIsWrittenAsAPdfRoll)
{
    diaDeTrabajo();
    Regimen = "Comun";
    NombreEstablecimiento = "La Terraza";
    fila("Nombre Establecimiento", "x", QVariant(), QVariant(), 1);
    FabricaImpresoras::vincular(nullptr); // the program's own printers
    lista.fijar({});
    QTemporaryDir carpeta;
    ImprimirFacturaEn = carpeta.path();

    impresion.CuadreCaja();

    const QStringList pdfs = QDir(carpeta.path()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    QFile archivo(carpeta.filePath(pdfs.first()));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll().startsWith("%PDF"));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    const QString capturas = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (!capturas.isEmpty()) {
        QDir().mkpath(capturas);
        const QString destino = QDir(capturas).filePath("cuadre_caja.pdf");
        QFile::remove(destino);
        QFile::copy(archivo.fileName(), destino);
    }
}

INSTANCIAR_POR_MOTOR(CuadreCajaPdf);

} // namespace
