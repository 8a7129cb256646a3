#include "foundation/db/EsquemaBD.h"
#include "foundation/db/RstADO.h"
#include "support/BaseDatosPrueba.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class RstADOCampos : public PruebaPorMotor
{
protected:
    void SetUp() override
    {
        PruebaPorMotor::SetUp();
        conn().comando(EsquemaBD::traducir("CREATE TABLE fotos (id @IDENTITY@, nombre TEXT, imagen @BINARY@)",
                                           conn().motor()));
        conn().comando("INSERT INTO fotos (nombre) VALUES ('sin foto')");
    }
};

TEST_P(RstADOCampos, PictureRoundTripsThroughTheField)
{
    QImage roja(40, 30, QImage::Format_RGB32);
    roja.fill(Qt::red);
    Recordset rs = conn().QueryUpdate("fotos");
    QImage antes;
    EXPECT_FALSE(RstADO::LeerImagenCampo(rs.Fields("imagen"), antes)); // null field: no picture

    RstADO::GuardarImagenCampo(rs, "imagen", roja);
    rs.Update();
    Recordset leido = conn().Query("SELECT imagen FROM fotos");
    const QImage imagen = RstADO::CargarImagenCampo(leido.Fields("imagen"));
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), QSize(40, 30));
    EXPECT_EQ(imagen.pixelColor(5, 5), QColor(Qt::red));
}

TEST_P(RstADOCampos, FileBytesAreStoredExactlyAndBadInputChangesNothing)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("datos.bin");
    QByteArray bytes(16384, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    Recordset rs = conn().QueryUpdate("fotos");
    RstADO::GuardarArchivoCampo(rs, "imagen", "");
    RstADO::GuardarArchivoCampo(rs, "imagen", carpeta.filePath("no_existe.png"));
    RstADO::GuardarImagenCampo(rs, "imagen", QImage());
    rs.Update();
    EXPECT_TRUE(conn().Query("SELECT imagen FROM fotos").Fields(0).isNull());

    RstADO::GuardarArchivoCampo(rs, "imagen", ruta);
    rs.Update();
    const QVariant guardado = conn().Query("SELECT imagen FROM fotos").Fields(0);
    EXPECT_EQ(guardado.toByteArray(), bytes);
    QImage sinCambio(2, 2, QImage::Format_RGB32);
    EXPECT_FALSE(RstADO::LeerImagenCampo(guardado, sinCambio)); // bytes that are not a picture
    EXPECT_EQ(sinCambio.size(), QSize(2, 2));
}

TEST(RstADO, EmptyTestAndCloseAreSafe)
{
    Recordset nunca;
    EXPECT_TRUE(RstADO::RsVacio(nunca));
    RstADO::CerrarRs(nunca);
    RstADO::CerrarRs(nunca);
    Recordset rs;
    rs.abrir({"a"});
    rs.agregarFila({1});
    EXPECT_FALSE(RstADO::RsVacio(rs));
    rs.MoveNext();
    EXPECT_TRUE(RstADO::RsVacio(rs));
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_TRUE(RstADO::RsVacio(rs));
}

INSTANCIAR_POR_MOTOR(RstADOCampos);

} // namespace
