#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/base/PreguntaCancelable.h"
#include "ordering/MediosPagoPrueba.h"
#include "ordering/MenuPedido.h"
#include "orders/ImpresionComandas.h"
#include "printing/FabricaImpresoras.h"
#include "printing/ImpresionEstacion.h"
#include "printing/ObjetoImpresora.h"
#include "printing/PrinterQt.h"
#include "printing/imprimir.h"
#include "screens/ordering/FrmPedido.h"
#include "screens/ordering/MapaMesas.h"
#include "screens/ordering/ctlPosPago.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/xcKeypad.h"
#include "users/Dao_Pw.h"
#include "users/FrmAccesoModelo.h"
#include "users/PruebaInicio.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPageSize>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>

// Selling as a new user does it: the administrator key, "Vender", a table of the saved map, a
// product; and on a waiter station "Salir" ends the session. With BRIVANTA_CAPTURAS naming a
// folder, pictures of the screen are written there.
namespace
{

// Every document goes to a roll-sized PDF (into the pictures folder when there is one), noted by
// the device it was sent to.
class FabricaPdf : public FabricaImpresoras
{
public:
    FabricaPdf()
    {
        ObjetoImpresora::global().reiniciar();
        FabricaImpresoras::vincular(this);
    }
    ~FabricaPdf() override
    {
        ObjetoImpresora::global().reiniciar();
        FabricaImpresoras::vincular(nullptr);
    }
    bool disponible(const QString& dispositivo) const override
    {
        return ListaImpresoras::instalada().indiceDe(dispositivo) >= 0;
    }
    std::shared_ptr<Printer> abrir(const QString& dispositivo) override
    {
        const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        const QString nombre =
            QStringLiteral("venta_%1_%2.pdf").arg(dispositivos.size() + 1).arg(dispositivo);
        std::shared_ptr<PrinterQt> pdf =
            PrinterQt::pdf(QDir(carpeta.isEmpty() ? temporal.path() : carpeta).filePath(nombre));
        pdf->setPapel(QPageSize(QSizeF(80, 297), QPageSize::Millimeter), QMarginsF(4, 4, 4, 4));
        dispositivos << dispositivo;
        return pdf;
    }

    QStringList dispositivos;
    QTemporaryDir temporal;
};

class PedidoDesdeMenu : public PruebaInicio
{
protected:
    bool conDerechosIniciales() const override { return true; } // staff as a new database has them
    void SetUp() override
    {
        PruebaInicio::SetUp();
        conn().comando("INSERT INTO ZONAS (id, nombre) VALUES ('0', 'Salon')");
        for (int i = 0; i < 6; ++i)
            conn().comando("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) "
                           "VALUES (?, 0, ?, ?, 1800, 1400)",
                           {QString::number(i + 1), 600 + (i % 3) * 2300, 800 + (i / 3) * 3000});
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                       "VALUES ('101', 'SOPA', 'PLATOS', 5000), ('102', 'JUGO', 'BEBIDAS', 3000)");
        conn().comando(
            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
            "Estado, Concepto) VALUES ('101', '2', 'SOPA', -2, 10000, ?, '12:00:00', 'Pendiente', "
            "'Ventas')",
            {FechaSistema});
        servicios.productos = 2;
        DAO_Productos().CargarListaProductosVenta(); // as the program's start-up does
    }
    void TearDown() override
    {
        ListaProductosVenta.clear();
        PruebaInicio::TearDown();
    }
    void captura(QWidget* w, const char* nombre)
    {
        const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        if (carpeta.isEmpty() || GetParam() != "sqlite")
            return;
        QDir().mkpath(carpeta);
        QTest::qWait(50);
        EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre) + ".png")));
    }
    // The user of the key (the administrator by default) opens "Vender"; the screen at 1024 x 768.
    FrmPedido* vender(const QString& clave = QString(kAdministrador))
    {
        inicio();
        teclear(clave);
        EXPECT_TRUE(conectado());
        pulsar("frmBotones", "Vender");
        auto* p = qobject_cast<FrmPedido*>(inicio().pantallaAbierta("FrmPedido"));
        if (!p)
            return nullptr;
        p->setWindowFlag(Qt::Window);
        p->resize(1024, 768);
        p->show();
        QCoreApplication::processEvents();
        return p;
    }
    static QAbstractButton* botonVisible(QWidget* padre, const QString& texto)
    {
        for (QAbstractButton* b : padre->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == texto)
                return b;
        return nullptr;
    }
};

TEST_P(PedidoDesdeMenu, VenderOpensTheMapAndATableTakesProducts)
{
    FrmPedido* p = vender();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(p->ModoPedido(), ModoMesas);
    const auto& mesas = p->mapa()->controles().mesas;
    ASSERT_GE(mesas.size(), 2);
    EXPECT_EQ(mesas[1]->property("colorMesa").value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(mesas[0]->property("colorMesa").value<QColor>(), QColor(0, 255, 0));
    // More than eleven commands: the pictures go beside the captions, every button fits.
    EXPECT_GT(p->captionsMenu().size(), MenuPedido::kMaximoImagenArriba);
    for (QAbstractButton* b : p->OptionMenuSuperior()->findChildren<QAbstractButton*>())
        if (b->isVisible())
            EXPECT_LE(b->mapTo(p, QPoint(0, b->height())).y(), p->height()) << b->text().toStdString();
    captura(p, "pedido_mapa");

    // A free table: one touch opens its order, product entry beside its empty grid.
    QTest::mouseClick(mesas[0], Qt::LeftButton);
    EXPECT_EQ(p->MesaActual(), "1");
    EXPECT_EQ(p->etiquetaMesa().trimmed(), "Mesa 1");
    EXPECT_EQ(p->ModoPedido(), ModoProductos);
    EXPECT_EQ(p->vistaActual()->objectName(), "pctProductos");
    EXPECT_EQ(p->pedido().cantidadLineas(), 0);
    p->OpcionTopMenu("A la Mesa");

    // An open table: one touch shows its lines, the map staying for the moves and the payment.
    QTest::mouseClick(mesas[1], Qt::LeftButton);
    EXPECT_EQ(p->MesaActual(), "2");
    EXPECT_EQ(p->vistaActual()->objectName(), "SSTMapaMesas");
    ASSERT_EQ(p->pedido().cantidadLineas(), 1);
    captura(p, "pedido_mesa_cargada");

    // The loaded table pressed again opens product entry, keeping its lines.
    QTest::mouseClick(mesas[1], Qt::LeftButton);
    EXPECT_EQ(p->ModoPedido(), ModoProductos);
    EXPECT_EQ(p->vistaActual()->objectName(), "pctProductos");
    QWidget* categorias = p->findChild<MatrizBotones*>("mzCategorias");
    ASSERT_NE(botonVisible(categorias, "PLATOS"), nullptr);
    QTest::mouseClick(botonVisible(categorias, "PLATOS"), Qt::LeftButton);
    QAbstractButton* sopa = botonVisible(p->findChild<MatrizBotones*>("mzProductos"), "SOPA");
    ASSERT_NE(sopa, nullptr);
    QTest::mouseClick(sopa, Qt::LeftButton);
    ASSERT_EQ(p->pedido().cantidadLineas(), 2);
    EXPECT_EQ(p->pedido().lineas()[1].nombre, "SOPA");
    captura(p, "pedido_productos");

    p->OpcionTopMenu("A la Mesa");
    EXPECT_EQ(p->vistaActual()->objectName(), "SSTMapaMesas");
    p->OpcionTopMenu("Salir");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(conectado()); // elsewhere than a waiter station the user stays logged in
}

TEST_P(PedidoDesdeMenu, SalirOnAWaiterStationLogsOut)
{
    TipoEstacion = "MESERO";
    inicio();
    teclear("1012580");
    auto* p = qobject_cast<FrmPedido*>(inicio().pantallaAbierta("FrmPedido"));
    ASSERT_NE(p, nullptr);
    p->OpcionTopMenu("Salir");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(conectado());
    EXPECT_TRUE(control<TextValidador>("Txtpw")->Text().isEmpty());
}

TEST_P(PedidoDesdeMenu, TableFiveIsSavedBilledAndPaidInCashThenAnotherInTwoMethods)
{
    conn().comando("UPDATE PRODUCTOS SET Negocio = 'COCINA'");
    DAO_Productos().CargarListaProductosVenta();
    ImprimirComanda = "Impresora";
    ImpresorasArea = {{"Cocina", "Ninguna", "COCINA", 1, 0}};
    ImprimirAlGrabar = "Aplica";
    NumeroCopiasFacturas = 1;
    PreguntarCopiaFactura = false;
    NumeroPersonasComanda = true;
    Propina = false;
    MediosPago = {medioPago("Efectivo"), medioPago("Tarjeta"), medioPago("Bonos")};
    ListaImpresorasFalsa lista{{"Caja", "Cocina"}};
    FabricaPdf impresoras;
    ImpresionEstacion impresion;
    ImpresionComandas::vincular(&impresion);

    FrmPedido* p = vender();
    ASSERT_NE(p, nullptr);
    auto mesa = [p](int i) { return p->mapa()->controles().mesas.at(i); };
    auto color = [&mesa](int i) { return mesa(i)->property("colorMesa").value<QColor>(); };
    auto comando = [p](const QString& caption) {
        QAbstractButton* b = botonVisible(p->OptionMenuSuperior(), caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
    auto tocar = [p](const char* matriz, const QString& caption) {
        QAbstractButton* b = botonVisible(p->findChild<QWidget*>(matriz), caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };

    // The waiter opens table 5, free, with one touch and takes a soup and a juice.
    QTest::mouseClick(mesa(4), Qt::LeftButton);
    ASSERT_EQ(p->ModoPedido(), ModoProductos);
    tocar("mzCategorias", "PLATOS");
    tocar("mzProductos", "SOPA");
    tocar("mzCategorias", "BEBIDAS");
    tocar("mzProductos", "JUGO");
    ASSERT_EQ(p->pedido().cantidadLineas(), 2);
    captura(p, "venta_1_pedido");

    mensajes.mensajes.clear();
    mensajes.numeros = {2};
    comando("Grabar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Numero de personas"});
    EXPECT_EQ(impresoras.dispositivos, QStringList{"Cocina"}); // the kitchen ticket
    EXPECT_EQ(p->MesaActual(), "");
    EXPECT_EQ(color(4), QColor(255, 0, 0));
    captura(p, "venta_2_grabada");

    QTest::mouseClick(mesa(4), Qt::LeftButton);
    ASSERT_EQ(p->pedido().cantidadLineas(), 2);
    comando("Imprimir Cuenta");
    EXPECT_EQ(impresoras.dispositivos, QStringList({"Cocina", "Caja"})); // the bill
    EXPECT_EQ(color(4), QColor(255, 255, 0));

    comando("Pagar");
    ASSERT_EQ(p->vistaActual(), p->pago());
    EXPECT_TRUE(p->pago()->findChild<QWidget*>("frmBilletes")->isVisible());
    // Every note and coin is whole inside the panel at 1024 x 768, none cut off by its edge.
    for (int i = 0; i < ctlPosPago::valoresBilletes().size(); ++i) {
        auto* b = p->pago()->findChild<QToolButton*>(QString("Image1_%1").arg(i));
        ASSERT_NE(b, nullptr);
        const QRect enPanel(b->mapTo(p->pago(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(p->pago()->rect().contains(enPanel))
            << ctlPosPago::valoresBilletes()[i] << " at " << enPanel.x() << "," << enPanel.y() << " "
            << enPanel.width() << "x" << enPanel.height() << " in " << p->pago()->width() << "x"
            << p->pago()->height();
        EXPECT_GE(qMin(b->width(), b->height()), 48);
    }
    captura(p, "venta_3_pago_efectivo");
    mensajes.respuestas = {true}; // the change of 2.000 is confirmed
    QToolButton* diezMil = p->pago()->findChild<QToolButton*>(
        QString("Image1_%1").arg(ctlPosPago::valoresBilletes().indexOf(10000)));
    ASSERT_NE(diezMil, nullptr);
    QTest::mouseClick(diezMil, Qt::LeftButton);
    EXPECT_TRUE(mensajes.textos().last().endsWith("Y debe dar un Cambio de $ 2.000"));
    EXPECT_EQ(impresoras.dispositivos, QStringList({"Cocina", "Caja", "Caja"})); // the invoice
    EXPECT_EQ(conn()
                  .Query("SELECT COUNT(DISTINCT idFactura) FROM Comandas WHERE idMesa = '5' AND "
                         "Estado = 'Cancelado' AND idFactura > 0")
                  .Fields(0)
                  .toInt(),
              1);
    EXPECT_EQ(p->vistaActual()->objectName(), "SSTMapaMesas");
    EXPECT_EQ(color(4), QColor(0, 255, 0));
    captura(p, "venta_4_cobrada");

    // Table 2 (two soups, 10.000) is paid 4.000 by card and the rest in cash.
    QTest::mouseClick(mesa(1), Qt::LeftButton);
    comando("Pagar");
    tocar("mzMediosPago", "Tarjeta");
    for (const QVariant& tecla : {QVariant(short(4)), QVariant(short(0)), QVariant(short(0)),
                                  QVariant(short(0)), QVariant(QStringLiteral("Sign"))}) {
        QVariant t = tecla;
        emit p->pago()->findChild<xcKeypad*>("xcKeypadPago")->TeclaPulsada(t);
    }
    tocar("mzMediosPago", "Efectivo");
    captura(p, "venta_5_pago_dos_medios");
    QTest::mouseClick(p->pago()->findChild<QAbstractButton*>("cmdPagoTotal"), Qt::LeftButton);
    EXPECT_EQ(color(1), QColor(0, 255, 0));
    EXPECT_EQ(conn()
                  .Query("SELECT COUNT(DISTINCT Detalle) FROM Comandas WHERE idMesa = '2' AND "
                         "Concepto = 'Caja Recibido' AND Detalle IN ('Efectivo', 'Tarjeta')")
                  .Fields(0)
                  .toInt(),
              2);
    ImpresionComandas::vincular(nullptr);
    p->close();
}

TEST_P(PedidoDesdeMenu, LeavingAnAccountWithUnsavedLinesAsksToSaveThem)
{
    NumeroPersonasComanda = false;
    FrmPedido* p = vender();
    ASSERT_NE(p, nullptr);
    auto mesa = [&p](int i) { return p->mapa()->controles().mesas.at(i); };
    auto tocar = [&p](const char* matriz, const QString& caption) {
        QAbstractButton* b = botonVisible(p->findChild<QWidget*>(matriz), caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
    auto lineas = [this](const char* idMesa) {
        return filas("SELECT COUNT(*) FROM Comandas WHERE idMesa = ? AND Concepto = 'Ventas'", {idMesa});
    };
    const QString pregunta = QStringLiteral("¿Desea grabar los cambios?");

    // Table 2 holds a saved soup; a second one is taken and "Mostrador" pressed: Cancelar stays on
    // the table with both lines and saves nothing.
    QTest::mouseClick(mesa(1), Qt::LeftButton);
    QTest::mouseClick(mesa(1), Qt::LeftButton);
    tocar("mzCategorias", "PLATOS");
    tocar("mzProductos", "SOPA");
    mensajes.mensajes.clear();
    {
        QStringList preguntas;
        QList<PreguntaCancelable::Respuesta> elecciones{PreguntaCancelable::Respuesta::Cancelar,
                                                       PreguntaCancelable::Respuesta::Aceptar};
        PreguntaCancelable::vincular([&](const QString& texto, const QString&) {
            preguntas << texto;
            return elecciones.isEmpty() ? PreguntaCancelable::Respuesta::Cancelar : elecciones.takeFirst();
        });
        const struct Desvincular {
            ~Desvincular() { PreguntaCancelable::vincular({}); }
        } desvincular;
        p->OpcionTopMenu("Mostrador");
        EXPECT_EQ(preguntas, QStringList{pregunta});
        EXPECT_TRUE(mensajes.mensajes.isEmpty());
        EXPECT_EQ(p->MesaActual(), "2");
        EXPECT_EQ(p->pedido().cantidadLineas(), 2);
        EXPECT_TRUE(p->pedido().hayLineasNuevas());
        EXPECT_EQ(lineas("2"), 1);

        // Asked again, Aceptar saves it.
        p->OpcionTopMenu("Mostrador");
        EXPECT_EQ(preguntas.size(), 2);
    }
    EXPECT_EQ(lineas("2"), 2);
    EXPECT_EQ(p->MesaActual(), "MOSTRADOR");

    // On the counter account, a juice; pressing table 3 on the map and answering no drops it.
    tocar("mzCategorias", "BEBIDAS");
    tocar("mzProductos", "JUGO");
    p->OpcionTopMenu("A la Mesa");
    mensajes.mensajes.clear();
    QTest::mouseClick(mesa(2), Qt::LeftButton);
    EXPECT_EQ(mensajes.textos(), QStringList{pregunta});
    EXPECT_EQ(p->MesaActual(), "3");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = 'JUGO'"), 0);

    // Nothing new on the account: no question.
    mensajes.mensajes.clear();
    p->OpcionTopMenu("Mostrador");
    EXPECT_TRUE(mensajes.textos().filter(pregunta).isEmpty());
    p->close();
}

// The first day of a new restaurant: the administrator registers a waiter and a cashier in
// "Usuarios"; each learns the login key from the message shown once; the waiter saves an order and
// the cashier settles it.
TEST_P(PedidoDesdeMenu, ANewWaiterSavesAnOrderAndANewCashierSettlesIt)
{
    // The new database's own settings.
    DAO_XX0100().VariablesEntorno();
    DAO_XX0100().VariablesEntorno2();
    MediosPago = {medioPago("Efectivo")};
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaPdf impresoras;
    UsuarioActual = Dao_Pw().getUsuarioClave(kAdministrador);
    auto registrar = [this](const QString& nombre, const QString& cedula, const QString& perfil) {
        FrmAccesoModelo usuarios;
        usuarios.CargarUsuarios();
        EXPECT_TRUE(usuarios.agregarNuevo());
        CamposUsuario c = usuarios.campos();
        c.nombre = nombre;
        c.cedula = cedula;
        c.nick = nombre.section(' ', 0, 0);
        c.acceso = perfil;
        c.labor = perfil;
        mensajes.mensajes.clear();
        EXPECT_TRUE(usuarios.guardar(c).guardado);
        for (const auto& m : mensajes.mensajes)
            if (m.titulo == "Clave de Ingreso")
                return QRegularExpression(": (\\d{7,})").match(m.texto).captured(1);
        ADD_FAILURE() << "no se mostró la clave de " << nombre.toStdString();
        return QString();
    };
    // The key shown opens only the password change; the password chosen there is the person's own.
    UsuarioActual = clsUsuario();
    const QString mesero = clavePropia(registrar("Carla Ruiz", "7001", "MESERO"), "5813");
    const QString cajero = clavePropia(registrar("Diego Mora", "7002", "CAJERO"), "7294");
    ASSERT_FALSE(mesero.isEmpty());
    ASSERT_FALSE(cajero.isEmpty());
    EXPECT_EQ(finPrograma, 2);

    FrmPedido* p = vender(mesero);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(UsuarioActual.nombre(), "CARLA RUIZ");
    auto mesa = [&p](int i) { return p->mapa()->controles().mesas.at(i); };
    auto tocar = [&p](const char* matriz, const QString& caption) {
        QAbstractButton* b = botonVisible(p->findChild<QWidget*>(matriz), caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
    QTest::mouseClick(mesa(4), Qt::LeftButton);
    tocar("mzCategorias", "PLATOS");
    tocar("mzProductos", "SOPA");
    EXPECT_FALSE(p->captionsMenu().contains("Pagar"));
    mensajes.numeros = {2};
    tocar("OptionMenuSuperior", "Grabar");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND Concepto = 'Ventas' AND "
                    "Estado = 'Pendiente'"),
              1);
    p->OpcionTopMenu("Salir");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pulsar("frmBotones", "Salir");
    ASSERT_FALSE(conectado());

    p = vender(cajero);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(UsuarioActual.nombre(), "DIEGO MORA");
    QTest::mouseClick(mesa(4), Qt::LeftButton);
    ASSERT_EQ(p->pedido().cantidadLineas(), 1);
    tocar("OptionMenuSuperior", "Pagar");
    ASSERT_EQ(p->vistaActual(), p->pago());
    mensajes.respuestas = {true}; // the change is confirmed
    QToolButton* diezMil = p->pago()->findChild<QToolButton*>(
        QString("Image1_%1").arg(ctlPosPago::valoresBilletes().indexOf(10000)));
    ASSERT_NE(diezMil, nullptr);
    QTest::mouseClick(diezMil, Qt::LeftButton);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND Concepto = 'Ventas' AND "
                    "Estado = 'Cancelado' AND idFactura > 0"),
              1);
    p->close();
}

// A station without any printer: each preparation area's ticket is a PDF file in the program's
// impresiones folder, and the station says once where they go.
TEST_P(PedidoDesdeMenu, WithoutPrintersSavingAnOrderLeavesAKitchenTicketPdfPerArea)
{
    QTemporaryDir casa;
    const QByteArray anterior = qgetenv("BRIVANTA_HOME");
    const QString carpetaAnterior = QDir::currentPath();
    qputenv("BRIVANTA_HOME", casa.path().toUtf8());
    conn().comando("UPDATE PRODUCTOS SET Negocio = 'COCINA' WHERE CodigoAB = '101'");
    conn().comando("UPDATE PRODUCTOS SET Negocio = 'BAR' WHERE CodigoAB = '102'");
    DAO_Productos().CargarListaProductosVenta();
    ListaImpresorasFalsa sinImpresoras;
    ObjetoImpresora::global().reiniciar();
    // The new database's settings and kitchen routes, loaded as start-up loads them.
    DAO_XX0100::instalarCargadorImpresorasArea([] { return imprimir().CargarImpresorasArea(); });
    DAO_XX0100().VariablesEntorno();
    DAO_XX0100().VariablesEntorno2();
    DAO_XX0100::instalarCargadorImpresorasArea({});
    ImpresionEstacion impresion;
    ImpresionComandas::vincular(&impresion);

    FrmPedido* p = vender();
    ASSERT_NE(p, nullptr);
    auto mesa = [&p](int i) { return p->mapa()->controles().mesas.at(i); };
    auto tocar = [&p](const char* matriz, const QString& caption) {
        QAbstractButton* b = botonVisible(p->findChild<QWidget*>(matriz), caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
    const QString carpeta = QDir(casa.path()).filePath("impresiones");
    auto pdfs = [&carpeta] { return QDir(carpeta).entryList({"*.pdf"}, QDir::Files).size(); };
    auto avisos = [this] {
        return mensajes.textos().filter("se guardan como PDF en la carpeta").size();
    };
    QTest::mouseClick(mesa(4), Qt::LeftButton);
    tocar("mzCategorias", "PLATOS");
    tocar("mzProductos", "SOPA");
    tocar("mzCategorias", "BEBIDAS");
    tocar("mzProductos", "JUGO");
    mensajes.mensajes.clear();
    mensajes.numeros = {2};
    tocar("OptionMenuSuperior", "Grabar");
    EXPECT_EQ(pdfs(), 2) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(avisos(), 1);
    EXPECT_TRUE(mensajes.textos().filter(QDir::toNativeSeparators(carpeta)).size() == 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND ImprM = 'X'"), 0);
    // The order screen's own line says where the tickets went.
    for (const char* area : {"COCINA", "BAR"})
        EXPECT_TRUE(p->avisoComanda().contains(QStringLiteral("La comanda de %1 se guardó como PDF en la carpeta %2.")
                                                   .arg(area, QDir::toNativeSeparators(carpeta))))
            << p->avisoComanda().toStdString();

    // Another order: its ticket goes the same way, without telling again.
    QTest::mouseClick(mesa(5), Qt::LeftButton);
    tocar("mzCategorias", "PLATOS");
    tocar("mzProductos", "SOPA");
    tocar("OptionMenuSuperior", "Grabar");
    EXPECT_EQ(pdfs(), 3);
    EXPECT_EQ(avisos(), 1);

    ImpresionComandas::vincular(nullptr);
    ImpresorasArea.clear();
    p->close();
    if (anterior.isNull())
        qunsetenv("BRIVANTA_HOME");
    else
        qputenv("BRIVANTA_HOME", anterior);
    QDir::setCurrent(carpetaAnterior);
}

// A kitchen ticket that does not come out as usual is told in a line of the order screen, without a
// box in the waiter's way, and the line goes away with the next order whose tickets all print.
TEST_P(PedidoDesdeMenu, AKitchenTicketThatDidNotPrintIsToldOnTheOrderScreenUntilAGoodSave)
{
    conn().comando("UPDATE PRODUCTOS SET Negocio = 'COCINA'");
    DAO_Productos().CargarListaProductosVenta();
    ImprimirComanda = "Impresora";
    ImpresorasArea = {{"Cocina", "Ninguna", "COCINA", 1, 0}};
    NumeroPersonasComanda = false;
    ListaImpresorasFalsa lista{{"Caja", "Cocina"}};
    FabricaImpresorasFalsa impresoras;
    ImpresionEstacion impresion;
    ImpresionComandas::vincular(&impresion);

    FrmPedido* p = vender();
    ASSERT_NE(p, nullptr);
    auto* linea = p->findChild<QLabel*>("lblAvisoComanda");
    ASSERT_NE(linea, nullptr);
    const QString sinImprimir =
        "No se imprimió la comanda de COCINA. El pedido quedó grabado y saldrá con la próxima comanda que se "
        "imprima.";
    const struct {
        QSet<QString> fallan;
        QStringList instaladas;
        QString aviso;
        int pendientes; // lines still waiting for a kitchen ticket
    } casos[] = {
        {{"Caja", "Cocina"}, {"Caja", "Cocina"}, sinImprimir, 1},
        {{"Cocina"}, {"Caja", "Cocina"}, "La comanda de COCINA salió por la impresora Caja.", 0},
        {{}, {"Caja", "Cocina"}, "", 0},
        // The printer last used is gone from the station: no ticket is tried.
        {{}, {"Caja"}, sinImprimir, 1},
        {{}, {"Caja", "Cocina"}, "", 0},
    };
    // One touch opens table 5 while it is free; once open, the first touch shows its lines and the
    // second opens product entry.
    const auto abrirMesa = [p](int i) {
        QTest::mouseClick(p->mapa()->controles().mesas.at(i), Qt::LeftButton);
        if (p->ModoPedido() != ModoProductos)
            QTest::mouseClick(p->mapa()->controles().mesas.at(i), Qt::LeftButton);
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.aviso.toStdString());
        impresoras.fallan = caso.fallan;
        lista.fijar(caso.instaladas);
        mensajes.mensajes.clear();
        abrirMesa(4);
        QTest::mouseClick(botonVisible(p->findChild<QWidget*>("mzCategorias"), "PLATOS"), Qt::LeftButton);
        QTest::mouseClick(botonVisible(p->findChild<QWidget*>("mzProductos"), "SOPA"), Qt::LeftButton);
        QTest::mouseClick(botonVisible(p->OptionMenuSuperior(), "Grabar"), Qt::LeftButton);
        EXPECT_EQ(p->avisoComanda(), caso.aviso);
        EXPECT_EQ(linea->isVisible(), !caso.aviso.isEmpty());
        EXPECT_EQ(mensajes.textos(), QStringList()) << "no box stops the waiter";
        EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND ImprM = 'X'"), caso.pendientes);
        if (!caso.aviso.isEmpty())
            captura(p, "comanda_sin_imprimir");
    }
    // A notice told for table 5 does not stay over another table's account.
    impresoras.fallan = {"Caja", "Cocina"};
    abrirMesa(4);
    QTest::mouseClick(botonVisible(p->findChild<QWidget*>("mzCategorias"), "PLATOS"), Qt::LeftButton);
    QTest::mouseClick(botonVisible(p->findChild<QWidget*>("mzProductos"), "SOPA"), Qt::LeftButton);
    QTest::mouseClick(botonVisible(p->OptionMenuSuperior(), "Grabar"), Qt::LeftButton);
    ASSERT_EQ(p->avisoComanda(), sinImprimir);
    abrirMesa(5);
    EXPECT_EQ(p->etiquetaMesa().trimmed(), "Mesa 6");
    EXPECT_FALSE(linea->isVisible()) << "another table's account is on view";
    EXPECT_EQ(p->avisoComanda(), QString());
    ImpresionComandas::vincular(nullptr);
    p->close();
}

// The notice of a kitchen ticket that did not print belongs to its account: the whole account moved
// to another table takes it along, and the account settled takes it away from the map.
TEST_P(PedidoDesdeMenu, AKitchenNoticeGoesWithItsAccount)
{
    conn().comando("UPDATE PRODUCTOS SET Negocio = 'COCINA'");
    DAO_Productos().CargarListaProductosVenta();
    ImprimirComanda = "Impresora";
    ImpresorasArea = {{"Cocina", "Ninguna", "COCINA", 1, 0}};
    NumeroPersonasComanda = false;
    MediosPago = {medioPago("Efectivo")};
    ListaImpresorasFalsa lista{{"Caja", "Cocina"}};
    FabricaImpresorasFalsa impresoras;
    impresoras.fallan = {"Caja", "Cocina"};
    ImpresionEstacion impresion;
    ImpresionComandas::vincular(&impresion);

    FrmPedido* p = vender();
    ASSERT_NE(p, nullptr);
    auto* linea = p->findChild<QLabel*>("lblAvisoComanda");
    const auto tocar = [p](QWidget* donde, const QString& caption) {
        QAbstractButton* b = botonVisible(donde, caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
    const auto mesa = [p](int i) { return p->mapa()->controles().mesas.at(i); };
    QTest::mouseClick(mesa(4), Qt::LeftButton);
    tocar(p->findChild<QWidget*>("mzCategorias"), "PLATOS");
    tocar(p->findChild<QWidget*>("mzProductos"), "SOPA");
    tocar(p->OptionMenuSuperior(), "Grabar");
    const QString aviso = p->avisoComanda();
    ASSERT_FALSE(aviso.isEmpty());

    // Table 5 moved whole to table 4: the notice is table 4's now.
    QTest::mouseClick(mesa(4), Qt::LeftButton);
    tocar(p->OptionMenuSuperior(), "Trasladar toda la mesa");
    QTest::mouseClick(mesa(3), Qt::LeftButton);
    ASSERT_EQ(p->MesaActual(), "4");
    EXPECT_EQ(p->avisoComanda(), aviso);

    // Settled (its bill printed, the printers back), the account leaves the map empty of its notice.
    impresoras.fallan = {};
    tocar(p->OptionMenuSuperior(), "Pagar");
    ASSERT_EQ(p->vistaActual(), p->pago());
    tocar(p->pago()->findChild<QWidget*>("mzMediosPago"), "Efectivo");
    QTest::mouseClick(p->pago()->findChild<QAbstractButton*>("cmdPagoTotal"), Qt::LeftButton);
    ASSERT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idMesa = '4' AND Concepto = 'Ventas' AND Estado = 'Cancelado'"), 1)
        << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(p->vistaActual()->objectName(), "SSTMapaMesas");
    EXPECT_FALSE(linea->isVisible());
    EXPECT_EQ(p->avisoComanda(), QString());
    ImpresionComandas::vincular(nullptr);
    p->close();
}

INSTANCIAR_POR_MOTOR(PedidoDesdeMenu);

} // namespace
