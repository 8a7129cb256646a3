/*
 * Runs one gtest case end to end: database creation, configuration panel, order, payment and the
 * printed PDF. The fixture points BRIVANTA_HOME at a temporary folder and fixes the clock, so the
 * invoice can be searched for an exact date. The steps depend on their order: the database must
 * exist before the connection opens, ConexionBD must be set before the DAO objects are used, and
 * the order must be saved before the account is loaded for payment. Much of the state is global
 * (connection, user, product list, settings, printer, clock), so TearDown puts it back for
 * whichever test runs next in the process.
 */
#include "app/LineaComandos.h"
#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/ControlPago.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "printing/ObjetoImpresora.h"
#include "screens/settings/DialogConfiguracion.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "support/DialogosPagoFijos.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/TecladoTexto.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "users/Dao_Pw.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// A restaurant's first day on a database made by `brivanta --init-db`, on a station with no printer:
// the owner types the DIAN resolution on the configuration panel, leaving its date as the panel shows
// it, and the first account settled leaves its invoice as a PDF in impresiones/ of the program folder,
// read back as a person opening it would see it.
class FacturaBaseNueva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_directorio = QDir::currentPath();
        qputenv("BRIVANTA_HOME", programa.path().toUtf8());
        RestablecerVariablesGlobales();
        ObjetoImpresora::global().reiniciar();
        // The resolution date is never typed, so this fixed day is where the expected "DEL
        // 07/03/2025" comes from; changing one means changing the other.
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(13, 0)));
    }
    void TearDown() override
    {
        ObjetoImpresora::global().reiniciar();
        UsuarioActual = clsUsuario();
        ListaProductosVenta.clear();
        // ConexionBD is a plain pointer to the object owned here, so it is cleared right after the
        // reset and never outlives the connection into another test.
        conexion.reset();
        ConexionBD = nullptr;
        RestablecerVariablesGlobales();
        Reloj::fijar(QDateTime());
        qunsetenv("BRIVANTA_HOME");
        QDir::setCurrent(m_directorio);
    }

    // The texts of the PDF files the station left, one string per file.
    QStringList documentos() const
    {
        // EXPECT is used throughout this helper because gtest's ASSERT macros need a function
        // returning void. With no impresiones folder the list comes back empty, and the caller's
        // check on factura fails.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        EXPECT_FALSE(pdftotext.isEmpty()) << "pdftotext is not installed";
        const QDir carpeta(programa.filePath("impresiones"));
        QStringList r;
        for (const QString& nombre : carpeta.entryList({"*.pdf"}, QDir::Files, QDir::Name)) {
            QProcess proceso;
            proceso.start(pdftotext, {"-layout", carpeta.filePath(nombre), "-"});
            EXPECT_TRUE(proceso.waitForFinished(30000));
            // The -layout option pads columns with runs of spaces; simplified() reduces each run
            // to one, so "RESOLUCION DIAN 18764000000001" matches whatever the column width. Line
            // breaks stay, so an expected text has to fit on one printed line.
            QStringList lineas;
            for (const QString& l : QString::fromUtf8(proceso.readAllStandardOutput()).split('\n'))
                lineas << l.simplified();
            r << lineas.join('\n');
        }
        return r;
    }

    // Declared before conexion so that it is destroyed after it: the folder holding the database
    // file is removed only once the connection is gone.
    QTemporaryDir programa;
    std::unique_ptr<clsConnAdmin> conexion;
    MessageRecorder mensajes;
    ListaImpresorasFalsa ninguna; // this station has no printer installed

private:
    QString m_directorio;
};

TEST_F(FacturaBaseNueva, TheFirstAccountSettledPrintsItsInvoiceWithTheResolutionDate)
{
    const QString ruta = programa.filePath("Brivanta.db");
    QString salida, errores;
    QTextStream s(&salida), e(&errores);
    // Starts at -1 so that the check for 0 passes only if the command really wrote its exit code.
    int codigo = -1;
    ASSERT_TRUE(LineaComandos::atender({"brivanta", "--init-db", ruta}, s, e, codigo));
    ASSERT_EQ(codigo, 0) << errores.toStdString();
    conexion = std::make_unique<clsConnAdmin>(ruta);
    ConexionBD = conexion.get();
    DAO_XX0100().VariablesEntorno();
    DAO_XX0100().VariablesEntorno2();
    UsuarioActual = Dao_Pw().getUsuarioClave("0011234");
    ASSERT_FALSE(UsuarioActual.nombre().isEmpty());

    // The owner's panel: the resolution and its range typed, the date left as the picker shows it.
    QPointer<DialogConfiguracion> panel = new DialogConfiguracion;
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->show();
    for (const auto& [caja, texto] : {std::pair{"TextNombreEstablecimiento", "Asadero La Fogata"},
                                      std::pair{"TextResolucionDianFacturacion", "18764000000001"},
                                      std::pair{"TextFacturaInicial", "1"}, std::pair{"TextFacturaFinal", "5000"}}) {
        auto* c = panel->findChild<QLineEdit*>(caja);
        ASSERT_NE(c, nullptr) << caja;
        teclearTexto(c, texto);
    }
    // An accepted panel closes, and WA_DeleteOnClose may delete it at once or later; QPointer
    // turns null on deletion, so either null or hidden counts as closed. If it stays open, the
    // recorded messages say why.
    QTest::mouseClick(panel->findChild<BtnGeneral*>("ButtonAplicar")->findChild<BotonTactil*>(), Qt::LeftButton);
    ASSERT_TRUE(panel.isNull() || !panel->isVisible()) << mensajes.textos().join('\n').toStdString();

    // The first order of the day, saved and settled in cash.
    conexion->comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad) "
                      "VALUES ('101', 'SOPA', 'PLATOS', 'COCINA', 10800)");
    DAO_Productos().CargarListaProductosVenta();
    ASSERT_EQ(ListaProductosVenta.size(), 1);
    DialogosPedidoFalsos dialogos;
    {
        // This scope destroys the first order before table 7 is loaded again, so the account
        // charged below comes from what GrabarPedido stored, not from this object.
        PedidoModelo pedido;
        EntradaProductos entrada{pedido};
        ComandosCuenta comandos{pedido, dialogos};
        pedido.setMesa("7");
        pedido.CargarCuentaMesa();
        ASSERT_TRUE(entrada.AgregarProducto(ListaProductosVenta.first()));
        ASSERT_TRUE(comandos.GrabarPedido()) << mensajes.textos().join('\n').toStdString();
    }
    PedidoModelo pedido;
    ComandosCuenta comandos{pedido, dialogos};
    pedido.setMesa("7");
    pedido.CargarCuentaMesa();
    pedido.CalculoTotalesCuenta(-1.0);
    const std::optional<CuentaPorCobrar> cuenta = comandos.cuentaPorCobrar();
    ASSERT_TRUE(cuenta.has_value());
    DialogosPagoFijos dialogosPago;
    ControlPago pago(dialogosPago);
    pago.cargaCuenta(*cuenta);
    mensajes.respuestas = {true};
    pago.elegirMedio(0);
    // Paying the whole total in one amount settles the account with no further call, so the
    // invoice number is read straight afterwards.
    pago.agregarMonto(pago.modelo().totalCobrar());
    ASSERT_GT(pago.numeroFactura(), 0) << mensajes.textos().join('\n').toStdString();

    QString factura;
    for (const QString& d : documentos())
        if (d.contains("RESOLUCION DIAN"))
            factura = d;
    ASSERT_FALSE(factura.isEmpty()) << "no quedó la factura";
    for (const char* dato : {"ASADERO LA FOGATA", "SOPA", "RESOLUCION DIAN 18764000000001", "DEL 07/03/2025",
                             "DESDE 1 HASTA 5000"})
        EXPECT_TRUE(factura.contains(QString::fromLatin1(dato), Qt::CaseInsensitive))
            << dato << "\n" << factura.toStdString();
}

} // namespace
