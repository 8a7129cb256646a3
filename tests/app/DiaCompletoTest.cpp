#include "accounting/ComprobanteAutomatico.h"
#include "app/InformesHistorico.h"
#include "app/FuentesPrograma.h"
#include "cash/CuadreCaja.h"
#include "cash/EstadoCaja.h"
#include "cash/PosicionCaja.h"
#include "cash_counts/DAO_Rvent.h"
#include "cash_counts/InformeCierreDiario.h"
#include "cash_counts/ResumenVentasModelo.h"
#include "cash_counts/panel/ConteoEfectivo.h"
#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/EditorProducto.h"
#include "closing/CierreDiario.h"
#include "closing/HistoricoFacturasModelo.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/EnlacesHistorico.h"
#include "invoices/ReversionFactura.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/ControlPago.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"
#include "orders/EliminacionComandas.h"
#include "orders/PropinaCuenta.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "parties/panel/CxPProveedoresModelo.h"
#include "parties/panel/PrePagoModelo.h"
#include "parties/panel/ReservasModelo.h"
#include "printing/FuentesFactura.h"
#include "printing/FabricaImpresoras.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/RelacionFacturasDia.h"
#include "ui/grid/FuentesListas.h"
#include "purchases/GastoUnico.h"
#include "screens/cash/FrmCaja.h"
#include "screens/closing/DialogHistoricoFacturas.h"
#include "screens/statistics/DialogUnidadesVendidas.h"
#include "screens/statistics/frmExportacionVentas.h"
#include "ui/touch/BtnGeneral.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "statistics/DevolucionModelo.h"
#include "statistics/EstadisticasVentasModelo.h"
#include "statistics/RelacionFacturasModelo.h"
#include "statistics/ExportacionVentasModelo.h"
#include "statistics/MovimientoMensualModelo.h"
#include "support/DialogosPagoFijos.h"
#include "support/ProductoDeVenta.h"
#include "users/Dao_Pw.h"

#include "ordering/DialogosPedidoFalsos.h"
#include "support/Capturas.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "support/TextoImpreso.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMap>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// Positions of the payment methods of a new database.
enum { kEfectivo = 0 };

// One whole business day of a new restaurant, run through the program's own models and stores as
// the staff would run it: the products entered in the product editor, orders taken and saved from
// the order models, bills and invoices printed, accounts settled through the payment panel's work,
// a counter sale, a delivery, a voided line, a courtesy, a reversed invoice settled again, an
// expense, the partial close, the drawer counted and the final close. Every figure is then compared
// wherever it appears: printed documents against the stored lines, the cash position of the
// register, the count, the close and the next day's opening balance, and the history the close
// left against the day's invoices.
class DiaCompletoTest : public PruebaEstacion
{
protected:
    DiaCompletoTest() : PruebaEstacion(QStringLiteral("2025-03-07")) {}

    void SetUp() override
    {
        PruebaEstacion::SetUp();
        conn().comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
                       {FechaSistema});
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(12, 0)));

        // The owner's settings, through the settings store, then loaded as the program loads them.
        DAO_XX0100 ajustes;
        ajustes.setVariable("Regimen", "Comun");
        ajustes.setVariable("Propina", "Aplica");
        ajustes.setVariable("Servicio", "10");
        ajustes.setVariable("Propina Mostrador", "0");
        ajustes.setVariable("Imprimir al grabar", "Aplica");
        ajustes.setVariable("Nombre Establecimiento", "Fonda La Esquina");
        ajustes.VariablesEntorno();
        ajustes.VariablesEntorno2();

        UsuarioActual = Dao_Pw().getUsuarioClave("0011234");
        ASSERT_FALSE(UsuarioActual.nombre().isEmpty()) << "la clave del administrador no entra";

        // The menu, typed in the product editor.
        sopa = producto("SOPA DEL DIA", "12000", "PLATOS", "COCINA", impoconsumo());
        bandeja = producto("BANDEJA", "25000", "PLATOS", "COCINA", impoconsumo());
        cerveza = producto("CERVEZA", "7000", "BEBIDAS", "BAR", iva19());
        jugo = producto("JUGO", "5200", "BEBIDAS", "BAR", impoconsumo());
        postre = producto("POSTRE", "8000", "POSTRES", "COCINA", impoconsumo());
        platoGrande = producto("PLATO EJECUTIVO", "53000", "PLATOS", "COCINA", impoconsumo());
        platoPequeno = producto("PLATO INFANTIL", "6500", "PLATOS", "COCINA", impoconsumo());
        vino = producto("VINO", "5000", "BEBIDAS", "BAR", iva19());
        bebida = producto("BEBIDA", "7000", "BEBIDAS", "BAR", impoconsumo());
        DAO_Productos().CargarListaProductosVenta();
    }
    void TearDown() override
    {
        InformeCierreDiario::vincular(nullptr);
        EnlacesHistorico::vincularRelacion(nullptr);
        vincularRelacionFacturasDia(nullptr);
        ListaProductosVenta.clear();
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }

    // Position of a tax in the product editor's list.
    static int posicionImpuesto(double tasa, const QString& nombre)
    {
        const QList<double> tasas = EditorProducto::tasasImpuestos();
        for (int i = 0; i < tasas.size(); ++i) {
            if (Dinero::iguales(tasas[i], tasa) &&
                DAO_XX0100().getVariable(QStringLiteral("Impuesto%1").arg(i + 1)) == nombre)
                return i;
        }
        ADD_FAILURE() << "no hay impuesto " << nombre.toStdString();
        return 0;
    }
    static int impoconsumo() { return posicionImpuesto(8, "Impoconsumo 8"); }
    static int iva19() { return posicionImpuesto(19, "IVA 19"); }

    QString producto(const QString& nombre, const QString& precio, const QString& categoria,
                     const QString& area, int impuesto)
    {
        return productoDeVenta(nombre, precio, categoria, area, impuesto);
    }

    const RegistroProducto& venta(const QString& codigo)
    {
        for (const RegistroProducto& p : ListaProductosVenta) {
            if (p.CodigoAB == codigo)
                return p;
        }
        static RegistroProducto ninguno;
        ADD_FAILURE() << "no se vende " << codigo.toStdString();
        return ninguno;
    }

    // The order screen's models for one account.
    struct Pantalla {
        PedidoModelo pedido;
        DialogosPedidoFalsos dialogos;
        EntradaProductos entrada{pedido};
        ComandosCuenta comandos{pedido, dialogos};
    };
    std::unique_ptr<Pantalla> abrir(const QString& mesa)
    {
        auto p = std::make_unique<Pantalla>();
        p->pedido.setMesa(mesa);
        p->pedido.CargarCuentaMesa();
        return p;
    }
    // Table 6 with a bandeja, a soup and two desserts (53.000) ordered and saved, open again for
    // payment; none when the order was not saved.
    std::unique_ptr<Pantalla> mesaDeCincuentaYTres()
    {
        auto mesa = abrir("6");
        agregar(*mesa, bandeja);
        agregar(*mesa, sopa);
        agregar(*mesa, postre, 2);
        if (!mesa->comandos.GrabarPedido()) {
            ADD_FAILURE() << mensajes.textos().join("|").toStdString();
            return nullptr;
        }
        return abrir("6");
    }
    // The order screen of a new delivery for a known customer, paid in cash on arrival.
    std::unique_ptr<Pantalla> domicilioDeCliente()
    {
        conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento, Direccion, Telefono1, cliente) VALUES "
                       "('LUISA PEREZ', '52123456', 'Calle 10 # 5-20', '3001234567', 1)");
        const qint64 luisa =
            static_cast<qint64>(numero("SELECT idTercero FROM TERCEROS WHERE IdDocumento = '52123456'"));
        auto p = std::make_unique<Pantalla>();
        p->dialogos.tercero = {luisa, "LUISA PEREZ", "3001234567", "Calle 10 # 5-20"};
        p->dialogos.medio = "Efectivo";
        return p;
    }
    void agregar(Pantalla& p, const QString& codigo, int veces = 1)
    {
        for (int i = 0; i < veces; ++i)
            ASSERT_TRUE(p.entrada.AgregarProducto(venta(codigo))) << mensajes.textos().join("|").toStdString();
    }

    // Settles what the screen holds: each payment (method position, amount) typed in turn; the
    // change question answered yes. The invoice number, 0 when nothing was settled.
    qint64 cobrar(Pantalla& p, const QList<std::pair<int, double>>& pagos, double propina = -1.0)
    {
        return cobrarCon(
            p,
            [&pagos](ControlPago& panel) {
                for (const auto& [medio, monto] : pagos) {
                    panel.elegirMedio(medio);
                    panel.agregarMonto(monto);
                }
            },
            propina);
    }
    // The same with the panel's work done by `trabajo`; the panel as it was loaded is `alCargar`'s.
    qint64 cobrarCon(Pantalla& p, const std::function<void(ControlPago&)>& trabajo, double propina = -1.0,
                     const std::function<void(const ControlPago&)>& alCargar = {})
    {
        p.pedido.CalculoTotalesCuenta(propina);
        const std::optional<CuentaPorCobrar> cuenta = p.comandos.cuentaPorCobrar();
        if (!cuenta)
            return 0;
        ControlPago panel(dialogosPago);
        panel.cargaCuenta(*cuenta);
        if (alCargar)
            alCargar(panel);
        mensajes.respuestas = {true};
        trabajo(panel);
        ultimoCobro = panel.modelo().totalCobrar();
        ultimoCambio = panel.modelo().cambio();
        return panel.numeroFactura();
    }

    // The program's sources of the history's lists and copies, bound until the result is dropped.
    static std::unique_ptr<void, void (*)(void*)> fuentesDelPrograma()
    {
        FuentesPrograma::instalar();
        return {reinterpret_cast<void*>(1), [](void*) {
                    fuentesListas() = FuentesListas();
                    FuentesFactura::vincularHistoria({});
                    FuentesFactura::vincularLibro({});
                }};
    }

    int posicionMedio(const QString& nombre) const
    {
        for (int i = 0; i < MediosPago.size(); ++i) {
            if (MediosPago[i].Descripcion == nombre)
                return i;
        }
        ADD_FAILURE() << "no hay medio " << nombre.toStdString();
        return 0;
    }

    double numero(const QString& sql, const QVariantList& p = {})
    {
        const QVariant v = conn().Query(sql, p).Fields(0);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    QString texto(const QString& sql, const QVariantList& p = {}) { return conn().Query(sql, p).Fields(0).toString(); }

    // Printed documents whose second row starts with the text.
    QList<QStringList> impresosQue(const QString& comienzo)
    {
        QList<QStringList> r;
        for (const auto& d : fabrica.impresos()) {
            const QStringList filas = textoImpreso(*d.impresora);
            if (filas.join('\n').contains(comienzo))
                r << filas;
        }
        return r;
    }

    // The documents printed while the report runs.
    QList<QStringList> imprimirReporte(const std::function<void(imprimir&)>& reporte)
    {
        const qsizetype antes = fabrica.impresos().size();
        imprimir impresion;
        reporte(impresion);
        QList<QStringList> r;
        const auto& impresos = fabrica.impresos();
        for (qsizetype i = antes; i < impresos.size(); ++i)
            r << textoImpreso(*impresos[i].impresora);
        return r;
    }

    static std::string volcado(const QList<QStringList>& documentos)
    {
        QString t;
        for (const QStringList& d : documentos)
            t += d.join('\n') + "\n-----\n";
        return t.toStdString();
    }

    // The amount printed at the end of the row that starts with `rotulo` ("12.345" read as 12345).
    static double montoFila(const QStringList& filas, const QString& rotulo)
    {
        for (const QString& f : filas) {
            if (!f.trimmed().startsWith(rotulo, Qt::CaseInsensitive))
                continue;
            const QStringList piezas = f.trimmed().split(QRegularExpression("\\s+"));
            QString digitos = piezas.last();
            if (piezas.size() > 2 && piezas[piezas.size() - 2] == "-$") // "-$ 20.000"
                digitos.prepend('-');
            digitos.remove('.').replace(',', '.').remove('$');
            bool ok = false;
            const double v = digitos.toDouble(&ok);
            if (ok)
                return v;
        }
        return std::nan("");
    }

    // The day's taxes by rate as one place shows them, written with their total for a readable
    // comparison: "IVA 19 4.470 | Impoconsumo 8 11.645 | total 16.115".
    using PorTasa = QMap<QString, double>;
    static QString textoTasas(const PorTasa& t)
    {
        QStringList r;
        double total = 0;
        for (auto it = t.cbegin(); it != t.cend(); ++it) {
            r << it.key() + " " + Utilidades::FormatoMoneda(it.value());
            total += it.value();
        }
        return (r << "total " + Utilidades::FormatoMoneda(total)).join(" | ");
    }
    // "12.345" read as 12345; an empty cell is 0.
    static double cifra(QString t) { return t.remove('.').replace(',', '.').toDouble(); }

    // A relation of invoices as printed, one row per number with its base, tax and total, closed by
    // the row `rotulo` with their sums: every row shows its invoice's tax as the invoice printed it
    // (an invoice not in `impuestoDe` none), base and tax make its total, every invoice is listed,
    // and the closing row is the sum of the rows, the sales and the day's printed tax, to the peso.
    static void revisarRelacion(const QList<QStringList>& relacion, const QString& rotulo,
                                const QMap<qint64, double>& impuestoDe, double ventas, double impuesto)
    {
        ASSERT_EQ(relacion.size(), 1);
        static const QRegularExpression fila("^\\s*(?:\\S*-)?(\\d+)\\s+(-?[\\d.]+)\\s+(-?[\\d.]+)\\s+(-?[\\d.]+)\\s*$");
        const QRegularExpression totales("^\\s*" + rotulo + "\\s+(-?[\\d.]+)\\s+(-?[\\d.]+)\\s+(-?[\\d.]+)\\s*$");
        double base = 0, iva = 0, total = 0;
        QList<qint64> listadas;
        QStringList cierre;
        for (const QString& f : relacion.first()) {
            if (const auto t = totales.match(f); t.hasMatch()) {
                cierre = t.capturedTexts().mid(1);
                continue;
            }
            const auto m = fila.match(f);
            if (!m.hasMatch())
                continue;
            const qint64 n = m.captured(1).toLongLong();
            listadas << n;
            EXPECT_DOUBLE_EQ(cifra(m.captured(3)), impuestoDe.value(n)) << "factura " << n << "\n" << volcado(relacion);
            EXPECT_DOUBLE_EQ(cifra(m.captured(2)) + cifra(m.captured(3)), cifra(m.captured(4))) << f.toStdString();
            base += cifra(m.captured(2));
            iva += cifra(m.captured(3));
            total += cifra(m.captured(4));
        }
        for (auto it = impuestoDe.cbegin(); it != impuestoDe.cend(); ++it)
            EXPECT_TRUE(listadas.contains(it.key())) << "falta la factura " << it.key() << "\n" << volcado(relacion);
        ASSERT_EQ(cierre.size(), 3) << volcado(relacion);
        EXPECT_DOUBLE_EQ(cifra(cierre[0]), base) << volcado(relacion);
        EXPECT_DOUBLE_EQ(cifra(cierre[1]), iva) << volcado(relacion);
        EXPECT_DOUBLE_EQ(cifra(cierre[2]), total) << volcado(relacion);
        EXPECT_DOUBLE_EQ(total, ventas) << volcado(relacion);
        EXPECT_DOUBLE_EQ(iva, impuesto) << volcado(relacion);
    }
    static const QStringList& tasas()
    {
        static const QStringList t{"IVA 19", "Impoconsumo 8"};
        return t;
    }

    // The taxes the invoice's last printing shows.
    PorTasa impuestosFacturaImpresa(qint64 factura)
    {
        const QRegularExpression numero(QString("Factura No\\s*%1\\s*$").arg(factura));
        const QList<QStringList> impresas = impresosQue("Factura No");
        for (auto d = impresas.crbegin(); d != impresas.crend(); ++d) {
            if (d->filter(numero).isEmpty())
                continue;
            PorTasa r;
            for (const QString& tasa : tasas())
                if (const double v = montoFila(*d, tasa); !std::isnan(v))
                    r[tasa] = v;
            return r;
        }
        ADD_FAILURE() << "la factura " << factura << " no se imprimió";
        return {};
    }

    // The detail rows of the reconciliation's "Impuestos" blocks, cash and card together.
    static PorTasa impuestosCuadre(const CuadreCaja::Resultado& cuadre)
    {
        static const QRegularExpression detalle("^Factura Numero \\d+ (.+)$");
        PorTasa r;
        bool impuestos = false;
        for (const CuadreCaja::Fila& f : cuadre.filas) {
            if (f.tipo == CuadreCaja::Tipo::Encabezado)
                impuestos = f.celdas[0] == "Impuestos";
            else if (impuestos && f.tipo == CuadreCaja::Tipo::Detalle)
                if (const auto m = detalle.match(f.celdas[0]); m.hasMatch())
                    r[m.captured(1)] += cifra(f.celdas[1]);
        }
        return r;
    }

    // The "IMPUESTOS RECIBIDOS" group of the printed close; its total row must be their sum.
    static PorTasa impuestosInforme(const QStringList& filas)
    {
        const qsizetype desde = filas.indexOf(QRegularExpression("^\\s*IMPUESTOS RECIBIDOS\\s*$"));
        if (desde < 0) {
            ADD_FAILURE() << "el cierre no muestra los impuestos recibidos";
            return {};
        }
        qsizetype hasta = desde + 1;
        while (hasta < filas.size() && !filas[hasta].trimmed().startsWith("TOTAL"))
            ++hasta;
        const QStringList grupo = filas.mid(desde + 1, hasta - desde - 1);
        PorTasa r;
        for (const QString& tasa : tasas())
            if (const double v = montoFila(grupo, tasa); !std::isnan(v))
                r[tasa] = v;
        double suma = 0;
        for (double v : r)
            suma += v;
        EXPECT_NEAR(montoFila(filas.mid(hasta, 1), "TOTAL"), suma, 0.005) << filas.join('\n').toStdString();
        return r;
    }

    // The group "Impuestos Recibidos" of "Resumen Ventas"; its total row must be their sum.
    static PorTasa impuestosResumen(const QList<ResumenVentasModelo::Fila>& filas)
    {
        PorTasa grupo;
        for (const ResumenVentasModelo::Fila& f : filas) {
            if (f.tipo == ResumenVentasModelo::Fila::Dato && tasas().contains(f.nombre)) {
                grupo[f.nombre] += cifra(f.valor);
            } else if (f.tipo == ResumenVentasModelo::Fila::Total) {
                if (f.nombre != "Total Impuestos Recibidos") {
                    grupo.clear();
                    continue;
                }
                double suma = 0;
                for (double v : grupo)
                    suma += v;
                EXPECT_NEAR(cifra(f.valor), suma, 0.005);
                return grupo;
            }
        }
        ADD_FAILURE() << "Resumen Ventas no muestra los impuestos recibidos";
        return {};
    }

    MessageRecorder mensajes;
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    // The courtesy's concept; nobody is charged on credit; "Cupo Credito" spends the prepaid account
    // named here, if any.
    struct DialogosPagoDia : DialogosPagoFijos {
        using DialogosPagoFijos::DialogosPagoFijos;
        qint64 prePago(double, QString&, QString& cuenta) override
        {
            cuenta = cuentaPrePago;
            return cuentaPrePago.isEmpty() ? 0 : 2;
        }
        QString cuentaPrePago;
    };
    DialogosPagoDia dialogosPago{QStringLiteral("Cortesia Gerencia")};
    QString sopa, bandeja, cerveza, jugo, postre, platoGrande, platoPequeno, vino, bebida;
    double ultimoCobro = 0.0;
    double ultimoCambio = 0.0;
};

TEST_P(DiaCompletoTest, ADayAddsUpFromTheOrderToTheNextDaysOpeningBalance)
{
    const double saldoInicialDia = DAO_Comandas().saldoInicial();
    double efectivoEnCaja = saldoInicialDia; // what the drawer should hold, counted by hand
    double vendido = 0.0;                                   // sale lines settled (tax included, no tips)
    double propinas = 0.0;

    // ---- Table 5: two soups, a bandeja and two beers, a typed tip, paid part cash, part card ----
    auto mesa5 = abrir("5");
    agregar(*mesa5, sopa, 2);
    agregar(*mesa5, bandeja);
    agregar(*mesa5, cerveza, 2);
    ASSERT_TRUE(mesa5->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    mesa5 = abrir("5");
    ASSERT_EQ(mesa5->pedido.cantidadLineas(), 5);
    const double valorMesa5 = 2 * 12000 + 25000 + 2 * 7000;
    const double impuestoMesa5 = numero("SELECT SUM(ImpVr) FROM Comandas WHERE idMesa = '5'");
    EXPECT_GT(impuestoMesa5, 0) << "las líneas guardan su impuesto";

    // The bill, printed from the stored account, shows the stored taxes.
    mesa5->comandos.ImprimirPreCuenta();
    const QList<QStringList> cuentas = impresosQue("IMPOCONSUMO");
    ASSERT_FALSE(cuentas.isEmpty()) << "la cuenta no se imprimió";

    const double propina5 = 5000; // typed by the cashier
    const qint64 factura5 =
        cobrar(*mesa5, {{kEfectivo, 40000}, {posicionMedio("Tarjeta"), valorMesa5 + propina5 - 40000}},
               propina5);
    ASSERT_GT(factura5, 0) << mensajes.textos().join("|").toStdString();
    EXPECT_DOUBLE_EQ(ultimoCobro, valorMesa5 + propina5) << "la propina escrita se cobra";
    efectivoEnCaja += 40000;
    vendido += valorMesa5;
    propinas += propina5;

    // The invoice prints the same taxes the lines hold.
    {
        const QList<QStringList> facturas = impresosQue(QStringLiteral("Factura No"));
        ASSERT_FALSE(facturas.isEmpty());
        const double impoconsumoImpreso = montoFila(facturas.last(), "Impoconsumo 8");
        const double impoconsumoGuardado =
            numero("SELECT SUM(ImpVr) FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas' AND "
                   "NombreProducto <> 'CERVEZA'",
                   {factura5});
        EXPECT_NEAR(impoconsumoImpreso, impoconsumoGuardado, 0.5) << facturas.last().join('\n').toStdString();
    }

    // ---- A counter sale: two beers paid in cash with change; no tip at the counter ----
    auto mostrador = abrir("MOSTRADOR");
    agregar(*mostrador, cerveza, 2);
    const qint64 facturaMostrador = cobrar(*mostrador, {{kEfectivo, 20000}});
    ASSERT_GT(facturaMostrador, 0) << mensajes.textos().join("|").toStdString();
    EXPECT_DOUBLE_EQ(ultimoCobro, 14000) << "en mostrador no se cobra propina";
    EXPECT_DOUBLE_EQ(ultimoCambio, 6000);
    efectivoEnCaja += 14000;
    vendido += 14000;

    // ---- A voided line: table 7 orders a juice by mistake ----
    auto mesa7 = abrir("7");
    agregar(*mesa7, bandeja);
    agregar(*mesa7, jugo);
    ASSERT_TRUE(mesa7->comandos.GrabarPedido());
    const qint64 idJugo = static_cast<qint64>(
        numero("SELECT IdComanda FROM Comandas WHERE idMesa = '7' AND CodigoAB = ?", {jugo}));
    ASSERT_TRUE(EliminacionComandas::EliminarComanda(idJugo, "7"));
    mesa7 = abrir("7");
    ASSERT_EQ(mesa7->pedido.cantidadLineas(), 1);
    const double propina7 = Utilidades::Redondear(0.10 * numero("SELECT SUM(Valor - ImpVr) FROM Comandas "
                                                                 "WHERE idMesa = '7' AND Estado = 'Pendiente'"),
                                                  false);
    const qint64 factura7 = cobrar(*mesa7, {{kEfectivo, 30000}});
    ASSERT_GT(factura7, 0) << mensajes.textos().join("|").toStdString();
    efectivoEnCaja += 25000 + propina7;
    vendido += 25000;
    propinas += propina7;

    // ---- A delivery for a known customer, with its fee, paid in cash on arrival ----
    auto nuevoDomicilio = domicilioDeCliente();
    ASSERT_TRUE(nuevoDomicilio->comandos.NuevoDomicilio());
    agregar(*nuevoDomicilio, bandeja);
    agregar(*nuevoDomicilio, jugo);
    ASSERT_TRUE(nuevoDomicilio->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    const QString cuentaDomicilio =
        texto("SELECT idMesa FROM Comandas WHERE Estado = 'Pendiente' AND CodigoAB = ?", {jugo});
    ASSERT_FALSE(cuentaDomicilio.isEmpty());
    auto domicilio = abrir(cuentaDomicilio);
    const qint64 facturaDomicilio = cobrar(*domicilio, {{kEfectivo, 35000}});
    ASSERT_GT(facturaDomicilio, 0) << mensajes.textos().join("|").toStdString();
    EXPECT_DOUBLE_EQ(ultimoCobro, 25000 + 5200 + ValorDomicilio) << "el domicilio cobra su valor";
    {
        // The delivery's charge prints as the delivery concept, never as a tip.
        const QList<QStringList> facturas = impresosQue(QStringLiteral("Factura No"));
        ASSERT_FALSE(facturas.isEmpty());
        const QStringList cargo = facturas.last().filter(QRegularExpression("^" + ConceptoDomicilio.toUpper() + "\\s"));
        ASSERT_EQ(cargo.size(), 1) << facturas.last().join('\n').toStdString();
        EXPECT_DOUBLE_EQ(montoFila(cargo, ConceptoDomicilio.toUpper()), ValorDomicilio);
        EXPECT_TRUE(std::isnan(montoFila(facturas.last(), "PROPINA"))) << facturas.last().join('\n').toStdString();
    }
    efectivoEnCaja += 25000 + 5200 + ValorDomicilio;
    vendido += 25000 + 5200;

    // ---- Table 6: 53.000 whose tax of 3.925,93 prints as 3.926, paid 30.000 cash and 27.900 by card
    // with its typed tip; the cash pays the tip first, so the tax is shared over 25.100 and 27.900 ----
    auto mesa6 = mesaDeCincuentaYTres();
    ASSERT_TRUE(mesa6);
    const double valorMesa6 = 25000 + 12000 + 2 * 8000;
    const double propina6 = 4900;
    const qint64 factura6 =
        cobrar(*mesa6, {{kEfectivo, 30000}, {posicionMedio("Tarjeta"), valorMesa6 + propina6 - 30000}}, propina6);
    ASSERT_GT(factura6, 0) << mensajes.textos().join("|").toStdString();
    EXPECT_DOUBLE_EQ(ultimoCobro, valorMesa6 + propina6);
    efectivoEnCaja += 30000;
    vendido += valorMesa6;
    propinas += propina6;

    // ---- Two rates on one invoice: table 8 has a 53.000 and a 6.500 plate (Impoconsumo 8) and a
    // 5.000 wine (IVA 19) with the service, 30.000 in cash and the rest by card; the lines hold
    // 4.407,41 and 798,32 of tax, the invoice prints 4.407 and 798 ----
    auto mesa8 = abrir("8");
    agregar(*mesa8, platoGrande);
    agregar(*mesa8, platoPequeno);
    agregar(*mesa8, vino);
    ASSERT_TRUE(mesa8->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    mesa8 = abrir("8");
    const double valorMesa8 = 53000 + 6500 + 5000;
    const double propina8 = Utilidades::Redondear(0.10 * numero("SELECT SUM(Valor - ImpVr) FROM Comandas "
                                                                 "WHERE idMesa = '8' AND Estado = 'Pendiente'"),
                                                  false);
    const qint64 factura8 =
        cobrar(*mesa8, {{kEfectivo, 30000}, {posicionMedio("Tarjeta"), valorMesa8 + propina8 - 30000}});
    ASSERT_GT(factura8, 0) << mensajes.textos().join("|").toStdString();
    EXPECT_DOUBLE_EQ(ultimoCobro, valorMesa8 + propina8);
    efectivoEnCaja += 30000;
    vendido += valorMesa8;
    propinas += propina8;

    // ---- The same two rates at the counter (481,48 and 798,32 print 481 and 798), then eight
    // counter sales of a 7.000 drink whose 518,52 of tax each prints 519 ----
    QList<qint64> facturasMostrador;
    const QList<QStringList> ventasMostrador{{platoPequeno, vino}, {bebida}, {bebida}, {bebida}, {bebida},
                                             {bebida},             {bebida}, {bebida}, {bebida}};
    for (const QStringList& productos : ventasMostrador) {
        auto cuenta = abrir("MOSTRADOR");
        double valor = 0;
        for (const QString& codigo : productos) {
            agregar(*cuenta, codigo);
            valor += venta(codigo).PrecioVenta;
        }
        const qint64 factura = cobrar(*cuenta, {{kEfectivo, valor}});
        ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
        EXPECT_DOUBLE_EQ(ultimoCobro, valor);
        facturasMostrador << factura;
        efectivoEnCaja += valor;
        vendido += valor;
    }
    EXPECT_EQ(textoTasas(impuestosFacturaImpresa(factura8)), textoTasas({{"IVA 19", 798}, {"Impoconsumo 8", 4407}}));
    EXPECT_EQ(textoTasas(impuestosFacturaImpresa(facturasMostrador.first())),
              textoTasas({{"IVA 19", 798}, {"Impoconsumo 8", 481}}));
    for (qsizetype i = 1; i < facturasMostrador.size(); ++i)
        EXPECT_EQ(textoTasas(impuestosFacturaImpresa(facturasMostrador[i])), textoTasas({{"Impoconsumo 8", 519}}));

    // ---- A courtesy: the manager invites table 9 to a dessert ----
    auto mesa9 = abrir("9");
    agregar(*mesa9, postre);
    ASSERT_TRUE(mesa9->comandos.GrabarPedido());
    mesa9 = abrir("9");
    {
        mesa9->pedido.CalculoTotalesCuenta();
        ControlPago panel(dialogosPago);
        panel.cargaCuenta(*mesa9->comandos.cuentaPorCobrar());
        mensajes.respuestas = {true, true};
        panel.elegirMedio(posicionMedio("Cortesia"));
    }
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Comandas WHERE idMesa = '9' AND Estado = 'Pendiente'"), 0)
        << "la cortesía cierra la mesa " << mensajes.textos().join("|").toStdString();
    for (const QStringList& vale : impresosQue("CORTESIA"))
        EXPECT_FALSE(vale.join('\n').contains("-1")) << "el vale de cortesía imprime la cantidad en positivo\n"
                                                     << vale.join('\n').toStdString();

    // ---- Returns: one on an invoice that does not exist and one of more than was sold are refused;
    // one bandeja of table 7's invoice comes back ----
    {
        DevolucionModelo devolucion;
        devolucion.elegirProducto(bandeja, "BANDEJA");
        const QString n7 = QString::number(factura7);
        EXPECT_EQ(devolucion.revisar({"BANDEJA  ", "1", "25.000", "999"}).campo, DevolucionModelo::Campo::Factura);
        EXPECT_EQ(devolucion.revisar({"BANDEJA  ", "3", "75.000", n7}).campo, DevolucionModelo::Campo::Cantidad);
        EXPECT_EQ(devolucion.revisar({"BANDEJA  ", "1", "54.000", n7}).campo, DevolucionModelo::Campo::Valor);
        ASSERT_FALSE(devolucion.revisar({"BANDEJA  ", "1", "25.000", n7}));
        EXPECT_GT(devolucion.registrar({"BANDEJA  ", "1", "25.000", n7}), 0);
        EXPECT_EQ(devolucion.revisar({"BANDEJA  ", "1", "25.000", n7}).campo, DevolucionModelo::Campo::Cantidad)
            << "la bandeja de la factura ya volvió";
    }

    // ---- The counter invoice reversed (a wrong beer) and settled again from the accounts ----
    {
        ReversionFactura reversion(facturaMostrador, texto("SELECT idMesa FROM Comandas WHERE idFactura = ? "
                                                             "AND Concepto = 'Ventas'",
                                                             {facturaMostrador}),
                                   0);
        ASSERT_TRUE(reversion.reversar(QString()));
        reversion.reimprimir(QString());
        efectivoEnCaja -= 14000;
        vendido -= 14000;
        const QList<QStringList> anuladas = impresosQue("FACTURA ANULADA");
        ASSERT_FALSE(anuladas.isEmpty()) << "la factura anulada se imprime";
        EXPECT_NEAR(montoFila(anuladas.last(), "IVA 19"), 2 * 7000 - 2 * std::round(7000 / 1.19), 1.0)
            << anuladas.last().join('\n').toStdString();
    }
    qint64 refacturada = 0;
    {
        // The reopened counter account is among the open counter accounts of the order screen
        // ("Mostrador n" opens account 1000 + n).
        QString reabierta;
        for (const LineaComanda& c : DAO_Comandas().getCuentasMostrador())
            if (c.Mesa != "0")
                reabierta = QString::number(1000 + c.Mesa.toInt());
        ASSERT_FALSE(reabierta.isEmpty()) << "la venta reversada no aparece entre las cuentas de mostrador";
        auto otraVez = abrir(reabierta);
        ASSERT_EQ(otraVez->pedido.cantidadLineas(), 2)
            << reabierta.toStdString() << " "
            << texto("SELECT idMesa || '/' || Estado FROM Comandas WHERE CodigoAB = ? AND idFactura = 0", {cerveza})
                   .toStdString();
        refacturada = cobrar(*otraVez, {{kEfectivo, 20000}});
        ASSERT_GT(refacturada, 0) << mensajes.textos().join("|").toStdString();
        EXPECT_DOUBLE_EQ(ultimoCobro, 14000);
        EXPECT_DOUBLE_EQ(ultimoCambio, 6000);
        efectivoEnCaja += 14000;
        vendido += 14000;
    }

    // ---- An expense paid from the drawer ----
    GastoUnico gasto;
    GastoUnico::Entrada hielo{"Hielo", "513525001", "1", "6000", "Hielo para el bar", "Efectivo"};
    ASSERT_TRUE(gasto.Grabar(hielo)) << mensajes.textos().join("|").toStdString();
    efectivoEnCaja -= 6000;

    // ---- A supplier's invoice bought on credit in the morning, paid from the drawer ----
    conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento, proveedor) VALUES ('DISTRIBUIDORA EL SOL', "
                   "'900123456', 1)");
    const int proveedor = static_cast<int>(numero("SELECT idTercero FROM TERCEROS WHERE IdDocumento = '900123456'"));
    ASSERT_TRUE(DAO_CxPg().RegistrarCredito(proveedor, UsuarioActual.nombre(), 20000, "Compras", "ND", "F-881", 0,
                                            QString()));
    {
        CxPProveedoresModelo cuentas;
        cuentas.elegirProveedor(proveedor);
        cuentas.elegirFactura("F-881");
        ASSERT_TRUE(cuentas.pagar(false)) << mensajes.textos().join("|").toStdString();
    }
    efectivoEnCaja -= 20000;

    // The payments received for sales are what was sold.
    EXPECT_NEAR(numero("SELECT -SUM(Valor) FROM Comandas WHERE Concepto = 'Caja Recibido' AND "
                       "NombreProducto LIKE 'Valor recibido ventas%'"),
                vendido, 0.5);

    // The printed cash reconciliation adds up to the drawer: what came in, less what went out.
    {
        const QList<QStringList> cuadre = imprimirReporte([](imprimir& i) { i.CuadreCaja(); });
        ASSERT_EQ(cuadre.size(), 1);
        const QStringList& filas = cuadre.first();
        EXPECT_NEAR(montoFila(filas, "Compras Gastos Efectivo"), 6000, 0.5) << volcado(cuadre);
        EXPECT_NEAR(montoFila(filas, "Proveedores Efectivo"), -20000, 0.5) << volcado(cuadre);
        EXPECT_NEAR(montoFila(filas, "SALDO INICIAL") + montoFila(filas, "ventas Efectivo") +
                        montoFila(filas, "propinas Efectivo") + montoFila(filas, "domicilio Efectivo") +
                        montoFila(filas, "Traslados") - montoFila(filas, "Compras Gastos Efectivo") +
                        montoFila(filas, "Proveedores Efectivo"),
                    efectivoEnCaja, 0.5)
            << volcado(cuadre);
        EXPECT_NEAR(montoFila(filas, "SALDO ACTUAL"), efectivoEnCaja, 0.5) << volcado(cuadre);
    }

    // So does the shift handover's printout, whose count matches.
    {
        const QList<QStringList> parcial =
            imprimirReporte([&](imprimir& i) { i.CierreParcial(QString(), efectivoEnCaja); });
        ASSERT_EQ(parcial.size(), 1);
        const QStringList& filas = parcial.first();
        double lineas = 0;
        for (const char* rotulo : {"Saldo Incial", "Ventas Efectivo", "Propina Efectivo", "Domicilios Efectivo",
                                   "Total Traslados", "Pago Proveedores Efectivo"})
            lineas += montoFila(filas, rotulo);
        EXPECT_NEAR(lineas - montoFila(filas, "Total Compras Efectivo"), efectivoEnCaja, 0.5) << volcado(parcial);
        EXPECT_NEAR(montoFila(filas, "Saldo Actual"), efectivoEnCaja, 0.5) << volcado(parcial);
        EXPECT_NEAR(montoFila(filas, "Diferencia"), 0, 0.005) << volcado(parcial);
    }

    // The day's taxes are the sum of its invoices' as each invoice prints them, rate by rate, and
    // the reconciliation shows exactly that over cash and card.
    PorTasa impuestosFacturas;
    QMap<qint64, double> impuestoDe; // each invoice's printed tax, all its rates
    double impuestoDia = 0;
    QList<qint64> facturas{factura5, factura7, facturaDomicilio, refacturada, factura6, factura8};
    facturas << facturasMostrador;
    for (const qint64 f : facturas) {
        const PorTasa impresa = impuestosFacturaImpresa(f);
        for (auto it = impresa.cbegin(); it != impresa.cend(); ++it) {
            impuestosFacturas[it.key()] += it.value();
            impuestoDe[f] += it.value();
            impuestoDia += it.value();
        }
    }
    ASSERT_EQ(impuestosFacturas.size(), 2) << textoTasas(impuestosFacturas).toStdString();

    // The open day's invoice relation shows each invoice's printed tax and adds up to the day's, and
    // the sales by product line show what was sold.
    revisarRelacion(imprimirReporte([](imprimir& i) { i.RelacionFacturas(false, QString(), QString()); }), "TOTAL",
                    impuestoDe, vendido, impuestoDia);
    {
        const QList<QStringList> porLinea = imprimirReporte([](imprimir& i) { i.VentaDiaria(); });
        ASSERT_EQ(porLinea.size(), 1);
        EXPECT_NEAR(montoFila(porLinea.first(), "TOTAL VENTA BRUTA"), vendido, 0.5) << volcado(porLinea);
    }
    {
        EstadoCaja hoy;
        EXPECT_EQ(textoTasas(impuestosCuadre(CuadreCaja::CuadreHoy(hoy))), textoTasas(impuestosFacturas))
            << "Cuadre de Caja del día abierto";
    }

    // Pictures of the cash register for a person to look at (only when asked for).
    Capturas capturas{GetParam() == "sqlite"};
    const auto fotografiarCaja = [&capturas](const QString& momento) {
        if (!capturas.activas())
            return;
        FrmCaja caja;
        caja.resize(1024, 768);
        caja.show();
        capturas.guardar(&caja, "dia_movimiento_caja_" + momento);
        caja.CuadreHoy();
        capturas.guardar(&caja, "dia_cuadre_caja_" + momento);
    };
    fotografiarCaja("turno");

    // ---- The shift's partial close ----
    {
        const CierreDiario::Resultado parcial = CierreDiario(false, {}, CierreDiario::Impresion{}).ejecutar();
        ASSERT_TRUE(parcial.exito) << parcial.error.toStdString() << " " << mensajes.textos().join("|").toStdString();
    }

    // ---- The cash desk agrees with the drawer ----
    EstadoCaja estado;
    const PosicionCaja::Resultado posicion = PosicionCaja::refrescar(estado);
    ASSERT_TRUE(posicion.leido);
    EXPECT_NEAR(posicion.valores.saldoActual, efectivoEnCaja, 0.005)
        << "Movimiento de Caja: inicial " << posicion.valores.saldoInicial << " recibido "
        << posicion.valores.efectivoRecibido << " traslados " << posicion.valores.traslados << " egresos "
        << posicion.valores.egresosEfectivo << " propinas " << posicion.valores.propinasEfectivo << " domicilios "
        << posicion.valores.domiciliosEfectivo;
    EXPECT_NEAR(DAO_Comandas().saldoActual(), efectivoEnCaja, 0.005);

    // ---- The drawer counted: exactly what should be there ----
    {
        ConteoEfectivo conteo;
        double resto = efectivoEnCaja;
        for (int i = 0; i < ConteoEfectivo::kDenominaciones && resto > 0.5; ++i) {
            const double piezas = std::floor(resto / ConteoEfectivo::pesos(i));
            if (piezas < 1)
                continue;
            conteo.seleccionar(i);
            conteo.registrarCantidad(QString::number(piezas, 'f', 0));
            resto -= piezas * ConteoEfectivo::pesos(i);
        }
        ASSERT_NEAR(resto, 0, 0.005);
        conteo.registrar(ConteoEfectivo::Tipo::Final, QString(), QString());
        EXPECT_NEAR(numero("SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Diferencia' ORDER BY id DESC LIMIT 1"),
                    0, 0.005)
            << "el conteo no muestra faltante";
        EXPECT_NEAR(numero("SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo actual' ORDER BY id DESC LIMIT 1"),
                    efectivoEnCaja, 0.005)
            << "el conteo espera lo que muestra la caja";
    }

    fotografiarCaja("cierre");

    // ---- The final close ----
    mensajes.respuestas = {};
    const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
    ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();

    // The courtesy's dessert left the stock like a sale.
    EXPECT_EQ(numero("SELECT SUM(Cantidad) FROM MOVINV WHERE Codigo = ? AND Concepto = 'Producto Vendido Cortesia "
                     "Gerencia'",
                     {postre.toLongLong()}),
              -1)
        << "la cortesía sale del inventario";

    // The next day opens with what the drawer held.
    EXPECT_NEAR(DAO_Comandas().saldoInicial(), efectivoEnCaja, 0.005) << "saldo inicial del día siguiente";
    // The sales history holds the day's sales.
    EXPECT_NEAR(numero("SELECT SUM(Valor) FROM Rvent WHERE Fecha = '2025-03-07' AND Concepto = 'Ventas'"),
                vendido, 0.5);
    EXPECT_NEAR(numero("SELECT Valor FROM Rvent WHERE Fecha = '2025-03-07' AND Concepto = 'Efectivo' AND "
                       "NombreProducto = 'Nuevo Saldo'"),
                efectivoEnCaja, 0.005)
        << "el nuevo saldo del día cerrado es el efectivo de la caja";

    // The close's taxes by preparation area and by category are whole pesos that add up, rate by
    // rate, to the invoices' printed taxes.
    for (const QString concepto : {"Impuestos por Area ", "Impuesto por Categoria "}) {
        PorTasa filas;
        for (const QString& tasa : tasas())
            filas[tasa] = numero("SELECT SUM(Valor) FROM Rvent WHERE Fecha = '2025-03-07' AND Concepto = ?",
                                 {concepto + tasa});
        EXPECT_EQ(textoTasas(filas), textoTasas(impuestosFacturas)) << concepto.toStdString();
        EXPECT_EQ(numero("SELECT COUNT(*) FROM Rvent WHERE Fecha = '2025-03-07' AND Concepto LIKE ? AND "
                         "Valor <> ROUND(Valor)",
                         {concepto + "%"}),
                  0)
            << concepto.toStdString();
    }
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Rvent WHERE Fecha = '2025-03-07' AND Concepto LIKE 'Descuento por%' "
                     "AND ABS(Valor) >= 0.5"),
              0)
        << "ningún descuento sin descuento";
    EXPECT_EQ(numero("SELECT COUNT(*) FROM CONGEN WHERE Fecha = '2025-03-07' AND Estado = 'Pendiente'"), 0)
        << "nada pasa a la historia como pendiente";

    // The day's accounting voucher balances.
    EXPECT_NEAR(numero("SELECT SUM(Debito) FROM Konta WHERE Fecha = '2025-03-07'"),
                numero("SELECT SUM(Credito) FROM Konta WHERE Fecha = '2025-03-07'"), 0.5);

    // The close report leads with the invoice range, the sales, the payment kinds and the taxes, and
    // ends with the day's opening and closing cash.
    {
        const QList<QStringList> informe = imprimirReporte([](imprimir& i) { i.CierreDiario("2025-03-07"); });
        ASSERT_EQ(informe.size(), 1);
        const QStringList& filas = informe.first();
        QList<qint64> numeros = facturas;
        numeros << facturaMostrador;
        const auto [primera, ultima] = std::minmax_element(numeros.cbegin(), numeros.cend());
        EXPECT_TRUE(filas.contains(QString("FACTURAS No. %1 A %2").arg(*primera).arg(*ultima))) << volcado(informe);
        EXPECT_NEAR(montoFila(filas, "TOTAL VENTAS"), vendido, 0.5) << volcado(informe);
        EXPECT_NEAR(montoFila(filas, "Tarjeta"),
                    valorMesa5 + propina5 - 40000 + valorMesa6 + propina6 - 30000 + valorMesa8 + propina8 - 30000, 0.5)
            << volcado(informe);
        EXPECT_NEAR(montoFila(filas, "TOTAL RECIBIDO"), vendido + propinas + ValorDomicilio, 0.5)
            << volcado(informe);
        EXPECT_EQ(textoTasas(impuestosInforme(filas)), textoTasas(impuestosFacturas)) << volcado(informe);
        EXPECT_EQ(filas.filter(QRegularExpression("^Saldo Inicial\\s")).size(), 1)
            << "un solo saldo inicial aunque hubo cierre parcial\n"
            << volcado(informe);
        EXPECT_NEAR(montoFila(filas, "Saldo Inicial"), saldoInicialDia, 0.5) << volcado(informe);
        EXPECT_EQ(filas.filter(QRegularExpression("^Saldo al Cierre\\s")).size(), 1) << volcado(informe);
        EXPECT_NEAR(montoFila(filas, "Saldo al Cierre"), efectivoEnCaja, 0.5) << volcado(informe);
    }
    // "Resumen Ventas" and the closed day's reconciliation show the same taxes as the invoices.
    EXPECT_EQ(textoTasas(impuestosResumen(ResumenVentasModelo::consultar(QDate(2025, 3, 7), QDate(2025, 3, 7)))),
              textoTasas(impuestosFacturas));
    {
        EstadoCaja cerrado;
        cerrado.FechaCuadre = QDate(2025, 3, 7);
        EXPECT_EQ(textoTasas(impuestosCuadre(CuadreCaja::CuadreHistorico(cerrado))), textoTasas(impuestosFacturas))
            << "Cuadre de Caja del día cerrado";
    }
    // The closed day's invoice relation and sales by product line, from the history.
    revisarRelacion(imprimirReporte([](imprimir& i) { i.RelacionFacturas(false, "2025-03-07", QString()); }),
                    "TOTAL", impuestoDe, vendido, impuestoDia);
    // "VENTAS DIARIAS POR LINEA" of the closed day, as the history's screen prints it.
    InformesHistorico::vincular();
    revisarRelacion(imprimirReporte([](imprimir& i) {
                        QString fecha = "2025-03-07";
                        i.RelacionFacturasHistorico(fecha);
                    }),
                    "Totales", impuestoDe, vendido, impuestoDia);
    // "Histórico de Facturas": each invoice's row shows its printed tax, and its base the rest.
    {
        HistoricoFacturasModelo historico;
        historico.CargarFacturasDia(QDate(2025, 3, 7), QDate(2025, 3, 7));
        const int base = HistoricoFacturasModelo::kTitulosLista.indexOf("Base");
        const int iva = HistoricoFacturasModelo::kTitulosLista.indexOf("Impuesto");
        const int total = HistoricoFacturasModelo::kTitulosLista.indexOf("Total");
        QMap<qint64, double> listado;
        for (const HistoricoFacturasModelo::FilaLista& f : historico.lista()) {
            listado[f.numero] += cifra(f.celdas[iva]);
            EXPECT_DOUBLE_EQ(cifra(f.celdas[base]) + cifra(f.celdas[iva]), cifra(f.celdas[total]))
                << f.celdas.join(" | ").toStdString();
        }
        for (auto it = impuestoDe.cbegin(); it != impuestoDe.cend(); ++it)
            EXPECT_DOUBLE_EQ(listado.value(it.key()), it.value()) << "Histórico de Facturas, factura " << it.key();
    }
    {
        const QList<QStringList> porLinea = imprimirReporte([](imprimir& i) { i.VentaDiariaHistorico("2025-03-07"); });
        ASSERT_EQ(porLinea.size(), 1);
        EXPECT_NEAR(montoFila(porLinea.first(), "TOTAL"), vendido, 0.5) << volcado(porLinea);
    }
    EXPECT_NEAR(numero("SELECT SUM(Valor) FROM CONGEN WHERE Fecha = '2025-03-07' AND Concepto = 'Ventas' AND "
                       "Estado = 'Cancelado'"),
                vendido, 0.5)
        << "las líneas del día en la historia";
    // The month summary, as the month's close writes it.
    ASSERT_TRUE(DAO_Rvent().setCierreMes(3, 2025));
    EXPECT_NEAR(numero("SELECT SUM(Valor) FROM RVMes WHERE Fecha = '2025-03-31' AND Concepto = 'Ventas'"), vendido,
                0.5)
        << "el resumen del mes";
    // The statistics' monthly invoice relation shares each invoice's printed tax over its payments.
    {
        RelacionFacturasModelo relacionMes;
        relacionMes.consultar(3, 2025);
        QMap<qint64, double> porFactura;
        for (const RelacionFacturasModelo::Linea& l : relacionMes.lineas()) {
            porFactura[l.factura.toLongLong()] += l.iva;
            EXPECT_DOUBLE_EQ(l.base + l.iva, l.total) << "factura " << l.factura.toStdString();
        }
        for (auto it = impuestoDe.cbegin(); it != impuestoDe.cend(); ++it)
            EXPECT_DOUBLE_EQ(porFactura.value(it.key()), it.value()) << "Auxiliar, factura " << it.key();
        EXPECT_DOUBLE_EQ(relacionMes.mes().iva, impuestoDia);
    }
    // The statistics screen's month by payment medium.
    {
        const TablaEstadistica medios = EstadisticasVentasModelo().CargarMediosPago(3, 2025);
        ASSERT_EQ(medios.filasDatos(), 1);
        const QVariantList& dia = medios.filas.first();
        EXPECT_NEAR(dia.value(medios.columna("Total Venta Bruta")).toDouble(), vendido, 0.5);
        EXPECT_NEAR(dia.value(medios.columna("Total Venta Neta")).toDouble(), vendido, 0.5);
        EXPECT_NEAR(dia.value(medios.columna("Propinas")).toDouble(), propinas, 0.5);
        EXPECT_NEAR(dia.value(medios.columna("Ventas Efectivo")).toDouble() +
                        dia.value(medios.columna("Ventas Tarjeta")).toDouble(),
                    vendido, 0.5);
    }
    // The close's voucher of the day, as the close wrote it: the sales tax line carries the invoices'
    // printed taxes, the sales line the rest; the automatic voucher then adds nothing, since the
    // close posted the day.
    const auto libros = [&] {
        return QStringList{QString::number(numero("SELECT SUM(Credito) - SUM(Debito) FROM Konta WHERE Fecha = "
                                                  "'2025-03-07' AND Codigo = '240820'")),
                           QString::number(numero("SELECT SUM(Credito) - SUM(Debito) FROM Konta WHERE Fecha = "
                                                  "'2025-03-07' AND Codigo = '414015001'")),
                           QString::number(numero("SELECT COUNT(*) FROM Konta"))};
    };
    const QStringList delCierre = libros();
    EXPECT_NEAR(delCierre.value(0).toDouble(), impuestoDia, 0.005);
    EXPECT_NEAR(delCierre.value(1).toDouble(), vendido - impuestoDia, 0.005);
    ComprobanteAutomatico(conn()).ejecutar();
    EXPECT_EQ(libros(), delCierre);
}

// The next morning every copy tells the day as it was: each invoice reprinted from the invoice
// history prints, line by line, what it printed when it was settled, and the history's panel shows
// the same figures.
TEST_P(DiaCompletoTest, EveryInvoiceCopyOfTheClosedDayPrintsWhatTheOriginalPrinted)
{
    const auto fuentes = fuentesDelPrograma();
    // The invoice each settlement printed, by number.
    QMap<qint64, QStringList> originales;
    const auto guardarOriginal = [&](qint64 factura) {
        ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
        const QRegularExpression numero(QString("Factura No\\s*%1\\s*$").arg(factura));
        const QList<QStringList> impresas = impresosQue("Factura No");
        for (auto d = impresas.crbegin(); d != impresas.crend(); ++d)
            if (!d->filter(numero).isEmpty()) {
                originales[factura] = *d;
                return;
            }
        ADD_FAILURE() << "la factura " << factura << " no se imprimió al cobrarla";
    };

    // A table's 53.000 with a typed tip of 4.900, paid 30.000 cash and 27.900 by card.
    auto mesa6 = mesaDeCincuentaYTres();
    ASSERT_TRUE(mesa6);
    guardarOriginal(cobrar(*mesa6, {{kEfectivo, 30000}, {posicionMedio("Tarjeta"), 27900}}, 4900));
    // A delivery with its fee, for a known customer.
    auto nuevoDomicilio = domicilioDeCliente();
    ASSERT_TRUE(nuevoDomicilio->comandos.NuevoDomicilio());
    agregar(*nuevoDomicilio, bandeja);
    ASSERT_TRUE(nuevoDomicilio->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    auto domicilio = abrir(texto("SELECT idMesa FROM Comandas WHERE Estado = 'Pendiente'"));
    guardarOriginal(cobrar(*domicilio, {{kEfectivo, 25000 + ValorDomicilio}}));
    EXPECT_DOUBLE_EQ(ultimoCobro, 25000 + ValorDomicilio);
    // A table with its suggested tip, paid with a 50.000 note.
    auto mesa7 = abrir("7");
    agregar(*mesa7, bandeja);
    ASSERT_TRUE(mesa7->comandos.GrabarPedido());
    mesa7 = abrir("7");
    guardarOriginal(cobrar(*mesa7, {{kEfectivo, 50000}}));
    EXPECT_GT(ultimoCobro, 25000) << "la propina sugerida se cobra";
    // A counter sale paid with 10.000.
    auto mostrador = abrir("MOSTRADOR");
    agregar(*mostrador, cerveza);
    guardarOriginal(cobrar(*mostrador, {{kEfectivo, 10000}}));
    EXPECT_DOUBLE_EQ(ultimoCambio, 3000);
    // An expense of the day.
    GastoUnico gasto;
    GastoUnico::Entrada arroz{"ARROZ BLANCO", "620501001", "1", "23800", "Arroz del mercado", "Efectivo"};
    ASSERT_TRUE(gasto.Grabar(arroz)) << mensajes.textos().join("|").toStdString();
    ASSERT_EQ(originales.size(), 4);

    // The sales relation shows each part of the split payment under its own medium, its amounts as
    // money, on the open day and once the day is closed.
    const auto relacionCerrada = [] {
        ExportacionVentasModelo relacion;
        relacion.consultar(QDate(2025, 3, 7), QDate(2025, 3, 7));
        return relacion.tabla();
    };
    const auto revisarPartes = [partida = originales.firstKey()](Recordset rs) {
        QMap<QString, double> porMedio;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.texto("Valor"), Utilidades::FormatoMoneda(cifra(rs.texto("Valor"))));
            if (rs.texto("IdFactura") == QString::number(partida))
                porMedio[rs.texto("Medio Pago")] += cifra(rs.texto("Valor"));
        }
        EXPECT_EQ(porMedio.keys(), QStringList({"Efectivo", "Tarjeta"}));
        EXPECT_NEAR(porMedio.value("Efectivo"), 30000 - 4900, 0.005);
        EXPECT_NEAR(porMedio.value("Tarjeta"), 27900, 0.005);
    };
    {
        ExportacionVentasModelo hoy;
        hoy.consultarHoy();
        revisarPartes(hoy.tabla());
    }

    mensajes.respuestas = {};
    const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
    ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();

    // "Histórico de Facturas" of the closed day: "Imprimir Todas".
    HistoricoFacturasModelo historia;
    historia.CargarFacturasDia(QDate(2025, 3, 7), QDate(2025, 3, 7));
    ASSERT_EQ(historia.lista().size(), 4);
    const qsizetype antes = fabrica.impresos().size();
    historia.imprimirTodas({});
    const auto& impresos = fabrica.impresos();
    ASSERT_EQ(impresos.size() - antes, 4);
    for (qsizetype i = antes; i < impresos.size(); ++i) {
        const QStringList copia = textoImpreso(*impresos[i].impresora);
        const qint64 factura = historia.lista()[i - antes].numero;
        ASSERT_TRUE(originales.contains(factura)) << factura;
        EXPECT_EQ(copia, originales[factura]) << "copia de la factura " << factura << "\n"
                                              << copia.join('\n').toStdString() << "\n---- original\n"
                                              << originales[factura].join('\n').toStdString();

        // The panel shows the figures the invoice printed.
        ASSERT_TRUE(historia.seleccionarFila(static_cast<int>(i - antes)));
        const auto valorPanel = [](const QList<QStringList>& filas, const QString& rotulo) {
            for (const QStringList& f : filas)
                if (f.value(0) == rotulo)
                    return cifra(f.value(1));
            return 0.0;
        };
        const QStringList& original = originales[factura];
        EXPECT_NEAR(valorPanel(historia.totales(), "Total a Pagar"), montoFila(original, "TOTAL"), 0.005)
            << factura;
        EXPECT_NEAR(valorPanel(historia.detalles(), "Efectivo Recibido"), montoFila(original, "Efectivo Recibido"),
                    0.005)
            << factura;
        EXPECT_NEAR(valorPanel(historia.detalles(), "Cambio Efectivo"), montoFila(original, "Cambio Entregado"),
                    0.005)
            << factura;
    }

    // The accounting export of the day balances, invoice by invoice and for the day, and carries each
    // invoice's taxes as the invoice printed them.
    {
        ExportacionVentasModelo exportacion;
        exportacion.consultarContabilidad(QDate(2025, 3, 7), QDate(2025, 3, 7));
        Recordset& rs = exportacion.tabla();
        QMap<QString, double> saldos;
        QMap<QString, PorTasa> impuestos;
        double debitos = 0, creditos = 0;
        QStringList filas;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString documento = rs.texto("TIPO DE COMPROBANTE ") + rs.texto("NÚMERO DE DOCUMENTO");
            const QString valor = rs.texto("VALOR DE LA SECUENCIA");
            EXPECT_EQ(valor, Utilidades::FormatoMoneda(cifra(valor))) << "el valor se escribe como dinero";
            const double v = cifra(valor);
            filas << documento + " " + rs.texto("CUENTA CONTABLE") + " " + rs.texto("DÉBITO O CRÉDITO") + " " + valor +
                         " " + rs.texto("DESCRIPCIÓN DE LA SECUENCIA");
            if (rs.texto("DÉBITO O CRÉDITO") == "D") {
                saldos[documento] += v;
                debitos += v;
            } else {
                saldos[documento] -= v;
                creditos += v;
            }
            if (rs.texto("TIPO DE COMPROBANTE ") == "F" && rs.texto("CUENTA CONTABLE") == "240820")
                impuestos[rs.texto("NÚMERO DE DOCUMENTO")][rs.texto("DESCRIPCIÓN DE LA SECUENCIA")] += v;
        }
        const std::string texto = filas.join('\n').toStdString();
        EXPECT_NEAR(debitos, creditos, 0.005) << texto;
        for (auto it = saldos.cbegin(); it != saldos.cend(); ++it)
            EXPECT_NEAR(it.value(), 0, 0.005) << it.key().toStdString() << "\n" << texto;
        for (auto it = originales.cbegin(); it != originales.cend(); ++it) {
            PorTasa impresa;
            for (const QString& tasa : tasas())
                if (const double v = montoFila(it.value(), tasa); !std::isnan(v))
                    impresa[tasa] = v;
            EXPECT_EQ(textoTasas(impuestos.value(QString::number(it.key()))), textoTasas(impresa))
                << "factura " << it.key() << "\n" << texto;
        }
    }

    revisarPartes(relacionCerrada());

    // Every monthly figure counts each movement once: the expense once, the sales once.
    {
        const auto suma = [](const Recordset& t) {
            double total = 0;
            for (const QVariantList& f : t.filas())
                total += f.value(t.indiceCampo("total")).toDouble();
            return total;
        };
        MovimientoMensualModelo mes;
        mes.comprasGastos(MovimientoMensualModelo::Salidas::ComprasYGastos, 3, 2025, true);
        EXPECT_NEAR(suma(mes.tabla()), 23800, 0.005);
        EXPECT_EQ(mes.tabla().RecordCount(), 1);
        mes.comprasGastos(MovimientoMensualModelo::Salidas::ComprasYGastos, 0, 2025, false);
        EXPECT_NEAR(suma(mes.tabla()), 1, 0.005);
        mes.comprasGastos(MovimientoMensualModelo::Salidas::Compras, 3, 2025, true);
        EXPECT_NEAR(suma(mes.tabla()), 23800, 0.005);
        mes.ventasMes(3, 2025, QString(), true);
        EXPECT_NEAR(suma(mes.tabla()), 53000 + 25000 + 25000 + 7000, 0.5);
        mes.ventasMes(3, 2025, QString(), false); // units sold count up, whatever sign the history keeps
        EXPECT_GT(suma(mes.tabla()), 0);
    }

    // Pictures of the next morning for a person to look at (only when asked for): the invoice history
    // with the split invoice shown, the accounting export and the month's purchases and expenses.
    Capturas capturas{GetParam() == "sqlite"};
    if (capturas.activas()) {
        DialogHistoricoFacturas historico;
        historico.resize(1024, 768);
        historico.show();
        historico.setFechas(QDate(2025, 3, 7), QDate(2025, 3, 7));
        historico.Consultar();
        historico.modelo().seleccionarFila(0);
        historico.MostrarFactura();
        capturas.guardar(&historico, "manana_historico_facturas");
        frmExportacionVentas relacion;
        relacion.resize(1024, 768);
        relacion.show();
        relacion.findChild<QDateEdit*>("dtpFechaInicial")->setDate(QDate(2025, 3, 7));
        relacion.findChild<QDateEdit*>("dtpFechaFinal")->setDate(QDate(2025, 3, 7));
        relacion.btnConsultaVentaEmpleados_Click();
        capturas.guardar(&relacion, "manana_relacion_ventas");
        relacion.cmdContabilidad_Click();
        capturas.guardar(&relacion, "manana_contabilidad");
        DialogUnidadesVendidas movimiento;
        movimiento.resize(1024, 768);
        movimiento.show();
        movimiento.findChild<QComboBox*>("cboFiltroInsumo")->setEditText("Compras y Gastos");
        movimiento.findChild<QComboBox*>("cmbMesCompras")->setEditText("Marzo");
        movimiento.findChild<BtnGeneral*>("cmdCyGValores")->Click();
        capturas.guardar(&movimiento, "manana_movimiento_mensual");
    }
}

// What one bill says: base and tax of the sale, its tip, its delivery charge and what the customer
// paid (the four added).
struct Cifras {
    double base = 0, impuesto = 0, propina = 0, cargo = 0, total = 0;
    bool operator==(const Cifras&) const = default;
};
void PrintTo(const Cifras& c, std::ostream* os)
{
    *os << "base " << c.base << " impuesto " << c.impuesto << " propina " << c.propina << " cargo " << c.cargo
        << " total " << c.total;
}

// The figures of a printed invoice (roll printer or PDF read back): the tax rows' bases and taxes,
// its tip and delivery rows and its TOTAL.
Cifras cifrasImpresas(const QStringList& filas)
{
    static const QRegularExpression tasa("^\\s*(IVA 19|IMPOCONSUMO 8)\\s+([\\d.]+)\\s+([\\d.]+)\\s*$",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fila("^\\s*(PROPINA|" + ConceptoDomicilio.toUpper() + "|TOTAL)\\s+\\$?\\s*([\\d.]+)\\s*$");
    const auto cifra = [](QString t) { return t.remove('.').toDouble(); };
    Cifras c;
    for (const QString& f : filas) {
        if (const auto m = tasa.match(f); m.hasMatch()) {
            c.base += cifra(m.captured(2));
            c.impuesto += cifra(m.captured(3));
        } else if (const auto n = fila.match(f); n.hasMatch()) {
            (n.captured(1) == "PROPINA" ? c.propina : n.captured(1) == "TOTAL" ? c.total : c.cargo) = cifra(n.captured(2));
        }
    }
    return c;
}

// What a printed invoice says above its number, the rules left out: the business's header and the
// title, such as the credit method that paid it.
QStringList encabezado(const QStringList& filas)
{
    QStringList r;
    for (const QString& f : filas) {
        const QString t = f.trimmed();
        if (t.startsWith("Factura No"))
            break;
        if (!t.isEmpty() && !t.startsWith('=') && !t.contains("REGIMEN") && !t.startsWith("Factura"))
            r << t;
    }
    return r;
}

// Bills that carry something more over two closed days: a discounted bill with a tip, a delivery's
// charge and a sale paid from a prepaid balance on the first, and a reservation's deposit kept on the
// second beside one not kept, cancelled with its deposit refunded. Each bill's base, tax, tip, charge
// and total are the same to the peso on the order screen, the printed invoice, its copy read back from
// the PDF, "Histórico de Facturas", "Relación de Facturas" and "Cuadre de Caja"; the close report and
// the voucher add up to them; the prepaid balance, the deposits and the stock follow.
TEST_P(DiaCompletoTest, BillsWithSomethingMoreShowOneSetOfFiguresEverywhere)
{
    const auto fuentes = fuentesDelPrograma();
    const QString hamburguesa = producto("HAMBURGUESA", "18000", "PLATOS", "COCINA", impoconsumo());
    DAO_Productos().CargarListaProductosVenta();
    QMap<qint64, Cifras> pantalla; // as the order screen's model showed each bill
    QMap<qint64, QStringList> impresas;
    const auto enPantalla = [](Pantalla& p) {
        p.pedido.CalculoTotalesCuenta();
        const TotalesCuenta& t = p.pedido.totales();
        Cifras c;
        for (const TotalesCuenta::Fila& f : t.filas) {
            if (f.etiqueta.startsWith("Base "))
                c.base += f.monto;
            else if (tasas().contains(f.etiqueta))
                c.impuesto += f.monto;
        }
        (PropinaCuenta::esDomicilio(p.pedido.mesa()) ? c.cargo : c.propina) = t.valorPropina;
        c.total = t.valorCuenta + t.valorPropina;
        return c;
    };
    const auto guardar = [&](qint64 factura, const Cifras& c) {
        ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
        pantalla[factura] = c;
        const QRegularExpression numero(QString("Factura No\\s*%1\\s*$").arg(factura));
        for (const QStringList& d : impresosQue("Factura No"))
            if (!d.filter(numero).isEmpty())
                impresas[factura] = d;
        EXPECT_EQ(cifrasImpresas(impresas.value(factura)), c) << "factura " << factura << "\n"
                                                              << impresas.value(factura).join('\n').toStdString();
    };
    const auto saldoPrePago = [] {
        AbonoPrePagoModelo estado;
        estado.consultar(1, "52111222");
        return estado.total();
    };
    double efectivoEnCaja = DAO_Comandas().saldoInicial();

    // ---- Day 1: 40.000 left on a loyalty card ----
    ASSERT_EQ(AbonoPrePagoModelo().grabar({"52111222", 1, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    EXPECT_EQ(saldoPrePago(), 40000);
    efectivoEnCaja += 40000;

    // Table 2: a hamburger (Impoconsumo 8) and a beer (IVA 19), 5.000 off, the suggested tip, a
    // 50.000 note. The discount is shared by value (14.400 and 5.600), each tax falls by the same
    // fifth (1.066,67 and 894,12 to the peso), the base is the rest; the tip is a tenth of the base.
    auto mesa2 = abrir("2");
    agregar(*mesa2, hamburguesa);
    agregar(*mesa2, cerveza);
    ASSERT_TRUE(mesa2->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    mesa2 = abrir("2");
    mesa2->dialogos.eleccionDescuento = DialogosPedido::Descuento{0, 5000};
    ASSERT_TRUE(mesa2->comandos.AplicarDescuento());
    const Cifras descontada = enPantalla(*mesa2);
    EXPECT_EQ(descontada, (Cifras{13333 + 4706, 1067 + 894, 1800, 0, 21800}));
    abrir("3"); // another table touched: the discount stays with table 2's account
    mesa2 = abrir("2");
    EXPECT_EQ(enPantalla(*mesa2), descontada);
    const qint64 factura2 = cobrar(*mesa2, {{kEfectivo, 50000}});
    guardar(factura2, descontada);
    EXPECT_EQ(ultimoCambio, 28200);
    efectivoEnCaja += 21800;

    // A counter sale of 32.000 paid from the card's balance.
    auto mostrador = abrir("MOSTRADOR");
    agregar(*mostrador, bandeja);
    agregar(*mostrador, cerveza);
    const Cifras deMostrador = enPantalla(*mostrador);
    dialogosPago.cuentaPrePago = "02 - 52111222";
    const qint64 facturaPrePago =
        cobrarCon(*mostrador, [this](ControlPago& panel) { panel.elegirMedio(posicionMedio("Cupo Credito")); });
    dialogosPago.cuentaPrePago.clear();
    guardar(facturaPrePago, deMostrador);
    EXPECT_TRUE(encabezado(impresas.value(facturaPrePago)).contains("CUPO CREDITO"))
        << "titled with the method that paid it: " << encabezado(impresas.value(facturaPrePago)).join('|').toStdString();
    EXPECT_EQ(deMostrador.total, 32000);
    EXPECT_EQ(saldoPrePago(), 8000) << "the balance falls by the sale";
    {
        // The deposit screen's statement lists the sale against the card.
        AbonoPrePagoModelo estado;
        QStringList movimientos;
        for (Recordset rs = estado.consultar(1, "52111222"); !rs.Eof(); rs.MoveNext())
            movimientos << rs.texto("VAL") + "|" + rs.texto("DETALLE");
        EXPECT_EQ(movimientos, (QStringList{"$ 40.000|ABONO Efectivo",
                                            "-$ 32.000|CONSUMO FACTURA N° " + QString::number(facturaPrePago)}));
    }

    // A delivery with its charge, paid in cash.
    auto nuevoDomicilio = domicilioDeCliente();
    ASSERT_TRUE(nuevoDomicilio->comandos.NuevoDomicilio());
    agregar(*nuevoDomicilio, bandeja);
    ASSERT_TRUE(nuevoDomicilio->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    auto domicilio = abrir(texto("SELECT idMesa FROM Comandas WHERE Estado = 'Pendiente'"));
    const Cifras conCargo = enPantalla(*domicilio);
    EXPECT_EQ(conCargo.cargo, ValorDomicilio);
    const qint64 facturaDomicilio = cobrar(*domicilio, {{kEfectivo, 25000 + ValorDomicilio}});
    guardar(facturaDomicilio, conCargo);
    efectivoEnCaja += conCargo.total;

    // Two reservations for tomorrow, each with a cash deposit.
    ReservasModelo reservas;
    ReservasModelo::Rechazo rechazo;
    ReservasModelo::Cajas cumplida{"MARTA ROJAS", "3001112233", QDate(2025, 3, 8), "13:00:00", "4", "4",
                                   "Aniversario", "20.000", "", ""};
    ASSERT_TRUE(reservas.guardar(cumplida, rechazo)) << rechazo.texto.toStdString();
    const int idCumplida = reservas.idActual();
    reservas.limpiar();
    ReservasModelo::Cajas noCumplida{"PEDRO LUNA", "3004445566", QDate(2025, 3, 8), "21:00:00", "2", "10", "",
                                     "15.000", "", ""};
    ASSERT_TRUE(reservas.guardar(noCumplida, rechazo)) << rechazo.texto.toStdString();
    const int idAnulada = reservas.idActual();
    efectivoEnCaja += 35000;
    const auto deposito = [this](int id) {
        return numero("SELECT -SUM(Valor) FROM CXPG WHERE IdEmpleado = 1 AND IdFactura = ? AND Estado = 'Pendiente'",
                      {QString::number(id)});
    };
    EXPECT_EQ(deposito(idCumplida), 20000);
    EXPECT_EQ(deposito(idAnulada), 15000);

    // "Cuadre de Caja" of the open day: each invoice's base, tax, tip and charge on its own rows, and
    // the cash column adds up to the drawer.
    const auto cuadre = [](const CuadreCaja::Resultado& r) {
        static const QRegularExpression detalle("^(Ventas |Propinas |Domicilio )?Factura Numero (\\d+)\\s*(.*)$");
        QMap<qint64, Cifras> porFactura;
        double nuevoSaldo = std::nan("");
        for (const CuadreCaja::Fila& f : r.filas) {
            if (f.tipo == CuadreCaja::Tipo::NuevoSaldo && std::isnan(nuevoSaldo))
                nuevoSaldo = cifra(f.celdas[3]);
            const auto m = detalle.match(f.celdas[0]);
            if (f.tipo != CuadreCaja::Tipo::Detalle || !m.hasMatch())
                continue;
            Cifras& c = porFactura[m.captured(2).toLongLong()];
            const double v = cifra(f.celdas[1]);
            if (m.captured(1) == "Ventas ")
                c.base += v;
            else if (m.captured(1) == "Propinas ")
                c.propina += v;
            else if (m.captured(1) == "Domicilio ")
                c.cargo += v;
            else
                c.impuesto += v;
            c.total += v;
        }
        return std::pair{porFactura, nuevoSaldo};
    };
    {
        EstadoCaja hoy;
        const auto [porFactura, nuevoSaldo] = cuadre(CuadreCaja::CuadreHoy(hoy));
        for (auto it = pantalla.cbegin(); it != pantalla.cend(); ++it)
            EXPECT_EQ(porFactura.value(it.key()), it.value()) << "Cuadre de Caja, factura " << it.key();
        EXPECT_EQ(nuevoSaldo, efectivoEnCaja) << "Cuadre de Caja: el efectivo";
    }

    mensajes.respuestas = {};
    {
        const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
        ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();
    }
    DAO_XX0100().VariablesEntorno();
    EXPECT_EQ(FechaSistema, "2025-03-08");
    Cifras dia;
    for (const Cifras& c : pantalla) {
        dia.base += c.base;
        dia.impuesto += c.impuesto;
        dia.propina += c.propina;
        dia.cargo += c.cargo;
        dia.total += c.total;
    }

    // "Histórico de Facturas", "Relación de Facturas" and each copy, read back from its PDF.
    {
        HistoricoFacturasModelo historico;
        historico.CargarFacturasDia(QDate(2025, 3, 7), QDate(2025, 3, 7));
        const QStringList& titulos = HistoricoFacturasModelo::kTitulosLista;
        ASSERT_EQ(historico.lista().size(), pantalla.size());
        for (const HistoricoFacturasModelo::FilaLista& f : historico.lista()) {
            const Cifras& c = pantalla.value(f.numero);
            EXPECT_EQ((QList<double>{cifra(f.celdas[titulos.indexOf("Base")]), cifra(f.celdas[titulos.indexOf("Impuesto")]),
                                     cifra(f.celdas[titulos.indexOf("Total")])}),
                      (QList<double>{c.base, c.impuesto, c.base + c.impuesto}))
                << "Histórico de Facturas, factura " << f.numero;
        }
        // The copies go to the invoice folder as PDF files, as on a station without a roll printer.
        QTemporaryDir carpeta;
        ImprimirFacturaEn = carpeta.path();
        ObjetoImpresora::global().reiniciar();
        FabricaImpresoras::vincular(nullptr);
        historico.imprimirTodas({});
        ObjetoImpresora::global().reiniciar();
        FabricaImpresoras::vincular(&fabrica);
        ImprimirFacturaEn.clear();
        const QStringList pdfs = QDir(carpeta.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        ASSERT_EQ(pdfs.size(), pantalla.size());
        for (const QString& pdf : pdfs) {
            QProcess lectura;
            lectura.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", carpeta.filePath(pdf), "-"});
            ASSERT_TRUE(lectura.waitForFinished(20000));
            const QStringList copia = QString::fromUtf8(lectura.readAllStandardOutput()).split('\n');
            const QStringList numero = copia.filter(QRegularExpression("Factura No\\s*\\d+"));
            ASSERT_FALSE(numero.isEmpty()) << copia.join('\n').toStdString();
            const qint64 factura = numero.first().section(QRegularExpression("\\s+"), -1).toLongLong();
            EXPECT_EQ(cifrasImpresas(copia), pantalla.value(factura)) << "copia de la factura " << factura << "\n"
                                                                     << copia.join('\n').toStdString();
            EXPECT_EQ(encabezado(copia), encabezado(impresas.value(factura))) << "copia de la factura " << factura;
        }
    }
    {
        const QList<QStringList> relacion =
            imprimirReporte([](imprimir& i) { i.RelacionFacturas(false, "2025-03-07", QString()); });
        ASSERT_EQ(relacion.size(), 1);
        static const QRegularExpression fila("^\\s*(\\d+)\\s+([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)\\s*$");
        QMap<qint64, QList<double>> listada;
        for (const QString& f : relacion.first())
            if (const auto m = fila.match(f); m.hasMatch())
                listada[m.captured(1).toLongLong()] = {cifra(m.captured(2)), cifra(m.captured(3)), cifra(m.captured(4))};
        for (auto it = pantalla.cbegin(); it != pantalla.cend(); ++it)
            EXPECT_EQ(listada.value(it.key()),
                      (QList<double>{it->base, it->impuesto, it->base + it->impuesto}))
                << "Relación de Facturas, factura " << it.key() << "\n" << volcado(relacion);
        EXPECT_EQ(montoFila(relacion.first(), "TOTAL DESCUENTOS"), 5000) << volcado(relacion);
    }

    // The close report and the voucher add up to the same bills.
    {
        const QList<QStringList> informe = imprimirReporte([](imprimir& i) { i.CierreDiario("2025-03-07"); });
        ASSERT_EQ(informe.size(), 1);
        const QStringList& filas = informe.first();
        const auto grupo = [&filas](const QString& titulo) {
            const qsizetype desde = filas.indexOf(QRegularExpression("^\\s*" + titulo + "\\s*$"));
            return desde < 0 ? std::nan("") : montoFila(filas.mid(desde), "TOTAL");
        };
        EXPECT_EQ(montoFila(filas, "TOTAL VENTAS"), dia.base + dia.impuesto) << volcado(informe);
        EXPECT_EQ(grupo("VALOR RECIBIDO VENTAS"), dia.base + dia.impuesto) << volcado(informe);
        EXPECT_EQ(grupo("VALOR RECIBIDO PROPINAS"), dia.propina) << volcado(informe);
        EXPECT_EQ(grupo("VALOR RECIBIDO DOMICILIO"), dia.cargo) << volcado(informe);
        EXPECT_EQ(grupo("DESCUENTOS EN VENTAS"), 5000) << volcado(informe);
        EXPECT_EQ(grupo("IMPUESTOS RECIBIDOS"), dia.impuesto) << volcado(informe);
        EXPECT_EQ(montoFila(filas, "TOTAL RECIBIDO"), dia.total) << volcado(informe);
        EXPECT_EQ(montoFila(filas, "Saldo al Cierre"), efectivoEnCaja) << volcado(informe);
    }
    const auto cuentaKonta = [this](const QString& fecha, const QString& codigo) {
        return numero("SELECT SUM(Credito) - SUM(Debito) FROM Konta WHERE Fecha = ? AND Codigo = ?", {fecha, codigo});
    };
    EXPECT_EQ(cuentaKonta("2025-03-07", "240820"), dia.impuesto);
    EXPECT_EQ(cuentaKonta("2025-03-07", "414015001") + cuentaKonta("2025-03-07", "417501001"), dia.base)
        << "the sales less the discount";
    EXPECT_EQ(cuentaKonta("2025-03-07", "237095001"), dia.propina + dia.cargo);
    EXPECT_EQ(cuentaKonta("2025-03-07", "280505001"), 40000 - 32000 + 20000 + 15000)
        << "what the card still holds and the two reservations' deposits";
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Konta WHERE Codigo = '220101001'"), 0) << "no deposit is a supplier's";
    EXPECT_EQ(numero("SELECT SUM(Debito) - SUM(Credito) FROM Konta WHERE Fecha = '2025-03-07'"), 0);

    // ---- Day 2: table 4 keeps its reservation; its deposit pays 20.000 of the bill ----
    Reloj::fijar(QDateTime(QDate(2025, 3, 8), QTime(13, 30)));
    auto mesa4 = abrir("4");
    agregar(*mesa4, bandeja);
    agregar(*mesa4, cerveza);
    ASSERT_TRUE(mesa4->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    mesa4 = abrir("4");
    const Cifras conAbono = enPantalla(*mesa4);
    double porPagar = -1;
    const qint64 factura4 = cobrarCon(
        *mesa4, [](ControlPago& panel) { panel.pagoTotal(); }, -1.0,
        [&porPagar](const ControlPago& panel) { porPagar = panel.modelo().saldo(); });
    guardar(factura4, conAbono);
    EXPECT_EQ(porPagar, conAbono.total - 20000) << "the bill asks only the rest";
    EXPECT_EQ(montoFila(impresas.value(factura4), "ventas Abono Reserva"), 20000)
        << impresas.value(factura4).join('\n').toStdString();
    efectivoEnCaja += conAbono.total - 20000;
    // The next bill of the table finds no deposit to apply again.
    EXPECT_EQ(DAO_Reservas().abonoParaMesa("4").idCodigo, 0);

    // Table 10's guests never came: cancelled, the deposit given back from the drawer.
    ReservasModelo::anular(idAnulada, true);
    efectivoEnCaja -= 15000;
    EXPECT_EQ(DAO_Reservas().getReserva(idCumplida).estado, "Cumplida");
    EXPECT_EQ(DAO_Reservas().getReserva(idAnulada).estado, "Anulada");
    EXPECT_EQ(deposito(idCumplida), 0);
    EXPECT_EQ(deposito(idAnulada), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 1 AND Estado = 'Pendiente'"), 0)
        << "nothing stays pending for reservations";
    {
        EstadoCaja hoy;
        const auto [porFactura, nuevoSaldo] = cuadre(CuadreCaja::CuadreHoy(hoy));
        EXPECT_EQ(porFactura.value(factura4), conAbono) << "Cuadre de Caja, factura " << factura4;
        EXPECT_EQ(nuevoSaldo, efectivoEnCaja) << "Cuadre de Caja: el efectivo del segundo día";
    }
    {
        const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
        ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();
    }
    DAO_XX0100().VariablesEntorno();
    EXPECT_EQ(DAO_Comandas().saldoInicial(), efectivoEnCaja) << "the third day opens with the drawer";
    EXPECT_EQ(cuentaKonta("2025-03-08", "240820"), conAbono.impuesto);
    EXPECT_EQ(cuentaKonta("2025-03-08", "414015001"), conAbono.base);
    EXPECT_EQ(cuentaKonta("2025-03-08", "280505001"), -(20000 + 15000)) << "one deposit spent, one given back";
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Konta WHERE Codigo = '220101001'"), 0);
    EXPECT_EQ(numero("SELECT SUM(Debito) - SUM(Credito) FROM Konta WHERE Fecha = '2025-03-08'"), 0);
    {
        HistoricoFacturasModelo historico;
        historico.CargarFacturasDia(QDate(2025, 3, 8), QDate(2025, 3, 8));
        ASSERT_EQ(historico.lista().size(), 1);
        const QStringList& celdas = historico.lista().first().celdas;
        const QStringList& titulos = HistoricoFacturasModelo::kTitulosLista;
        EXPECT_EQ(cifra(celdas[titulos.indexOf("Total")]), conAbono.base + conAbono.impuesto);
    }

    // The stock after both closes: every plate and beer sold left it.
    const auto salidas = [this](const QString& codigo) {
        return numero("SELECT SUM(Cantidad) FROM MOVINV WHERE Codigo = ?", {codigo.toLongLong()});
    };
    EXPECT_EQ(salidas(hamburguesa), -1);
    EXPECT_EQ(salidas(bandeja), -3);
    EXPECT_EQ(salidas(cerveza), -3);
}

INSTANCIAR_POR_MOTOR(DiaCompletoTest);

} // namespace
