/*
 * Exercises the operations a station runs towards its server: registering branches, queueing the
 * catalogue and a branch request, and testing a connection. Registration writes to SUCYAGEN, the
 * queueing operations leave rows in COMUNICACIONES, and the messages for the user are caught by
 * mensajes, which also supplies the answers to questions. The tests compare what was stored or
 * signalled with what was said, and clear the recorder before a step that counts messages afresh.
 */
#include "parties/DAO_Terceros.h"
#include "settings/panel/OperacionesServidor.h"
#include "settings/panel/PruebaConexionServidor.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"

#include <QSignalSpy>
#include <QTcpServer>

namespace
{

class OperacionesServidorPrueba : public PruebaEstacion
{
protected:
    OperacionesServidorPrueba() : PruebaEstacion(QStringLiteral("2026-12-12")) {}

    void SetUp() override
    {
        // The base set-up comes first. Both tables are then emptied because the tests count their
        // rows, and the establishment name is set because it is expected as the title of the
        // messages.
        PruebaEstacion::SetUp();
        conn().comando("DELETE FROM COMUNICACIONES");
        conn().comando("DELETE FROM SUCYAGEN");
        NombreEstablecimiento = QStringLiteral("La Fonda");
    }
    DatosTercero registrarEstablecimiento()
    {
        // The document number matches the one in agencia(), which is the number a stored branch
        // carries in Tercero.
        DatosTercero t;
        t.IdDocumento = QStringLiteral("900123");
        t.nombre = QStringLiteral("La Fonda");
        t.idTercero = DAO_Terceros().Registrar(t);
        return t;
    }
    int sucursales(const QString& condicion = "1 = 1", const QVariantList& valores = {})
    {
        // The condition is joined into the SQL text, so changing data belongs in valores, which is
        // passed separately; the default 1 = 1 counts the whole table.
        return conn().Query("SELECT COUNT(*) FROM SUCYAGEN WHERE " + condicion, valores).Fields(0).toInt();
    }
    static OperacionesServidor::DatosAgencia agencia(const QString& nombre, const QString& codigo)
    {
        return {QStringLiteral("900123"), QStringLiteral("Calle 5"), QStringLiteral("3001234"), nombre, codigo};
    }

    MessageRecorder mensajes;
};

TEST_P(OperacionesServidorPrueba, BranchRegistrationRefusesIncompleteDuplicateOrOrphanBranches)
{
    // Another party's branch in municipality 05001.
    DatosTercero otro;
    otro.IdDocumento = QStringLiteral("800");
    otro.nombre = QStringLiteral("Otro");
    otro.idTercero = DAO_Terceros().Registrar(otro);
    DatosSucursal suya;
    suya.idSyA = QStringLiteral("0500100001");
    suya.nombre = QStringLiteral("Centro");
    DAO_Terceros().RegistrarSucursal(otro, suya);

    struct Caso {
        const char* nombre;
        const char* codigo;
        const char* mensaje;
    };
    // A code of two blanks counts as missing. The last case has a free code but a name that
    // matches Centro apart from case, a branch of another party, so names are compared across
    // parties.
    const Caso rechazos[] = {
        {"", "0500100002", "Datos para registro incompletos"},
        {"Norte", "  ", "Datos para registro incompletos"},
        {"cEnTrO", "0500100009", "El nombre de la agencia ya esta registrado"},
    };
    registrarEstablecimiento();
    for (const Caso& c : rechazos) {
        SCOPED_TRACE(c.mensaje);
        mensajes.mensajes.clear();
        EXPECT_FALSE(OperacionesServidor::RegistrarAgencia(agencia(c.nombre, c.codigo)));
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes.at(0).texto, c.mensaje);
        EXPECT_EQ(mensajes.mensajes.at(0).titulo, "La Fonda");
        EXPECT_EQ(mensajes.mensajes.at(0).icono, IconoMensaje::Exclamacion);
    }
    EXPECT_EQ(sucursales(), 1);

    // A new code is registered for the establishment's party.
    mensajes.mensajes.clear();
    EXPECT_TRUE(OperacionesServidor::RegistrarAgencia(agencia("Norte", "0500100002")));
    EXPECT_EQ(mensajes.textos(), QStringList({"Informacion cargada correctamente"}));
    EXPECT_EQ(sucursales("Tercero = '900123' AND IdSyA = '0500100002' AND Nombre = 'Norte' AND idCliente = 'C' "
                         "AND Direccion = 'Calle 5'"),
              1);

    // The same code again asks first: No leaves the branch as it was, Yes rewrites it.
    auto cambio = agencia("Norte Dos", "0500100002");
    cambio.direccion = QStringLiteral("Carrera 9");
    mensajes.mensajes.clear();
    mensajes.respuestas = {false};
    EXPECT_FALSE(OperacionesServidor::RegistrarAgencia(cambio));
    EXPECT_EQ(mensajes.textos(), QStringList({"la sucursal que va registrar ya existe, desea sobreescribirla?"}));
    EXPECT_EQ(sucursales("Nombre = 'Norte'"), 1);
    mensajes.respuestas = {true};
    EXPECT_TRUE(OperacionesServidor::RegistrarAgencia(cambio));
    EXPECT_EQ(sucursales("IdSyA = '0500100002' AND Nombre = 'Norte Dos' AND Direccion = 'Carrera 9'"), 1);
    // Centro and the rewritten branch make two; a third row would mean that Yes had inserted
    // instead of updated.
    EXPECT_EQ(sucursales(), 2);
}

TEST_P(OperacionesServidorPrueba, NoBranchIsWrittenBeforeTheEstablishmentIsAParty)
{
    // registrarEstablecimiento() is not called here, so the test has made no party with the number
    // 900123 to own the branch.
    EXPECT_FALSE(OperacionesServidor::RegistrarAgencia(agencia("Norte", "0500100002")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes.at(0).texto.contains("Guardar")) << mensajes.mensajes.at(0).texto.toStdString();
    EXPECT_EQ(sucursales(), 0);
}

TEST_P(OperacionesServidorPrueba, CatalogueUploadQueuesTheThreeDeletionsBeforeAnyRow)
{
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, ImpX) VALUES ('P1', 'Limonada', 1)");
    ASSERT_TRUE(OperacionesServidor::SubirCatalogo());
    EXPECT_EQ(mensajes.textos(), QStringList({"Datos Subidos Correctamente"}));
    Recordset rs = conn().Query("SELECT Servicio, Tabla, Funcion, Destino FROM COMUNICACIONES ORDER BY id");
    QStringList primeras;
    // Fewer than three rows give a shorter list, so the comparison fails instead of reading past
    // the end.
    for (int i = 0; i < 3 && !rs.Eof(); ++i, rs.MoveNext())
        primeras << QString("%1 %2 %3 %4")
                        .arg(rs.texto("Servicio"), rs.texto("Tabla"), rs.texto("Funcion"), rs.texto("Destino"));
    EXPECT_EQ(primeras, QStringList({"1 1 E 000000000000000", "1 2 E 000000000000000", "1 3 E 000000000000000"}));
    EXPECT_GE(conn().Query("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 2 AND Funcion = 'A'").Fields(0).toInt(),
              1);

    conn().comando("DELETE FROM COMUNICACIONES");
    mensajes.mensajes.clear();
    OperacionesServidor::SolicitarSucursales();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // A total of 1 together with the filtered count of 1 shows that the branch request is the only
    // row queued.
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM COMUNICACIONES").Fields(0).toInt(), 1);
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio = 1 AND Tabla = 13 AND Funcion = 'A'")
                  .Fields(0)
                  .toInt(),
              1);
}

TEST_P(OperacionesServidorPrueba, ConnectionTestAgainstAListeningAndAClosedPort)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    // The system picked a free port, and it must be noted now because a closed QTcpServer reports
    // port 0.
    const quint16 abierto = servidor.serverPort();
    PruebaConexionServidor prueba;
    prueba.setTiempoLimite(3000);
    QSignalSpy fin(&prueba, &PruebaConexionServidor::terminada);
    prueba.probar("127.0.0.1", abierto);
    // The wait is longer than the 3000 ms limit, so a timeout in the operation can still be
    // reported by its signal before the test gives up.
    ASSERT_TRUE(fin.wait(5000));
    EXPECT_TRUE(fin.at(0).at(0).toBool());

    servidor.close();
    prueba.probar("127.0.0.1", abierto);
    ASSERT_TRUE(fin.wait(5000));
    // The spy keeps earlier signals, so the second result is at index 1.
    EXPECT_FALSE(fin.at(1).at(0).toBool());
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes.at(0).texto, "Conexion Exitosa");
    EXPECT_EQ(mensajes.mensajes.at(0).icono, IconoMensaje::Informacion);
    EXPECT_EQ(mensajes.mensajes.at(1).texto, "no se puede conextar al servidor");
    EXPECT_EQ(mensajes.mensajes.at(1).icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(mensajes.mensajes.at(1).titulo, "La Fonda");
}

} // namespace

INSTANCIAR_POR_MOTOR(OperacionesServidorPrueba);
