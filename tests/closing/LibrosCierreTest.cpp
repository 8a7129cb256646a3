#include "PruebaLibros.h"

#include "accounting/ComprobanteAutomatico.h"
#include "foundation/db/Recordset.h"
#include "parties/DAO_Terceros.h"
#include "parties/panel/CxPProveedoresModelo.h"
#include "parties/panel/PrePagoModelo.h"
#include "parties/panel/ProveedorModelo.h"
#include "purchases/CalculoFacturaCompra.h"
#include "purchases/FacturaCompra.h"
#include "purchases/GrabacionFactura.h"

#include <QMap>

namespace
{

// The books a closed day leaves, on a new database of the common regime: purchases saved by the
// purchase entry's store with IVA and both withholdings, on credit, in cash and by card, a prepaid
// deposit taken by "Abono Pre-Pago", each day closed by the day close, then the voucher, the
// accounting export and the month summary read back.
class LibrosCierre : public PruebaLibros
{
protected:
    void SetUp() override
    {
        PruebaLibros::SetUp();
        proveedor = registrarProveedor("CARNES ANDINAS", "900123");
    }
    // A line as the purchase entry completes it from its base.
    static FacturaCompra::Linea linea(const QString& nombre, const QString& base, const QString& tasa,
                                      const QString& impuesto, const QString& cantidad, const QString& cuenta)
    {
        const CalculoFacturaCompra::CeldasLinea c =
            CalculoFacturaCompra::LineaDesdeBase(base, tasa, QStringLiteral("True"), cantidad);
        return {nombre, "1011", c.base, c.total, cantidad, impuesto, "UNIDAD", cuenta};
    }
    void comprar(const QString& numero, const QString& especie, const QList<FacturaCompra::Linea>& lineas,
                 const QString& fuente = {}, const QString& ica = {})
    {
        FacturaCompra f;
        f.numero = numero;
        f.proveedor = DAO_Terceros().getTercero(proveedor);
        f.especie = especie;
        f.lineas = lineas;
        f.reteFuente = fuente;
        f.reteIca = ica;
        ASSERT_EQ(GrabacionFactura().GrabarFactura(f), GrabacionFactura::Resultado::Grabado)
            << mensajes.textos().join("|").toStdString();
    }
    // A purchase on credit with both withholdings: meat 600.000 with IVA 19, bread 19.200 without tax, 15.480
    // withheld at source and 4.272 of ICA; the supplier is owed 713.448.
    void compraConRetenciones()
    {
        comprar("F-100", "Crédito",
                {linea("CARNE", "600.000", "19", "IVA 19", "20000", "620501001"),
                 linea("PAN", "19.200", "0", "Ninguno", "24", "")},
                "15.480", "4.272");
    }
    int proveedor = 0;
};

TEST_P(LibrosCierre, WithholdingsAreOwedToTheTaxOfficeAndEachPurchaseIsPaidWhereItsMoneyWent)
{
    compraConRetenciones();
    // The purchase screen's total is what the supplier is paid.
    {
        const FacturaCompra::Linea carne = linea("CARNE", "600.000", "19", "IVA 19", "20000", "620501001");
        const FacturaCompra::Linea pan = linea("PAN", "19.200", "0", "Ninguno", "24", "");
        const CalculoFacturaCompra::Totales t = CalculoFacturaCompra::CalcularTotales(
            {{carne.nombre, carne.impuesto, carne.base, carne.total}, {pan.nombre, pan.impuesto, pan.base, pan.total}},
            DAO_Terceros().getTercero(proveedor), 0.0, "15.480", "4.272");
        EXPECT_DOUBLE_EQ(t.neto, 713448);
        EXPECT_EQ(t.textoTotal, "713.448");
    }
    // The withholdings are stored as what was withheld, with no tax of their own.
    EXPECT_EQ(entero("SELECT SUM(Valor) FROM COMANCYG WHERE IdFactura = 'F-100'"), 713448);
    EXPECT_EQ(entero("SELECT SUM(ImpVr) FROM COMANCYG WHERE IdFactura = 'F-100'"), 114000);
    EXPECT_EQ(conn().Query("SELECT CodigoC FROM COMANCYG WHERE NombreProducto = 'RETENCION ICA'").texto("CodigoC"),
              "236801001");
    // Cooking oil paid in cash, gas paid by card.
    comprar("F-7", "Efectivo", {linea("ACEITE", "10.000", "19", "IVA 19", "2", "620501001")});
    comprar("G-1", "Tarjeta", {linea("GAS", "50.000", "0", "Ninguno", "1", "513525001")});
    cerrar();

    // Worked out by hand from the three documents: debits positive, credits negative.
    const Saldos esperado{
        {"240801015", 114000 + 1900},         // the IVA paid, once
        {"620501001", 600000 + 19200 + 10000}, // the bread has no account of its own: merchandise
        {"513525001", 50000},
        {"236540003", -15480}, // withheld at source, at a rate without an account of its own
        {"236801001", -4272},  // ICA withheld
        {"220101001", -713448}, // the supplier is owed the net
        {"110505001", -11900},  // the oil left the drawer
        {"111005001", -50000},  // the gas left the bank
    };
    const Saldos dia = voucher("2025-12-30");
    EXPECT_EQ(texto(dia), texto(esperado)) << "el comprobante del día";
    EXPECT_EQ(entero("SELECT SUM(Debito) - SUM(Credito) FROM Konta WHERE Fecha = '2025-12-30'"), 0);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Konta WHERE Codigo IN ('236540003', '236801001')"), 2)
        << "cada retención una vez";

    const Exportado exportado = exportar("2025-12-30", "2025-12-30");
    EXPECT_EQ(texto(exportado.saldos), texto(esperado)) << exportado.cuentasPorDocumento.join("\n").toStdString();
    for (auto it = exportado.descuadres.cbegin(); it != exportado.descuadres.cend(); ++it)
        EXPECT_EQ(it.value(), 0) << it.key().toStdString();
}

TEST_P(LibrosCierre, WithholdingRowsOfEarlierVersionsAreReadForWhatWasWithheld)
{
    compraConRetenciones();
    // A row as earlier versions stored an ICA withholding: twice the amount in its tax field, on the
    // account of the withholding at source.
    conn().comando("INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, IdMesa, Fecha, Hora, Estado, Especie, "
                   "IdFactura, Imp, ImpX, ImpVr, CodigoC, Tercero, Detalle, Concepto) VALUES ('RETENCION ICA', 1, "
                   "-1000, '87', ?, '10:00:00', 'Cancelado', 'Crédito', 'F-100', -1000, '0', -2000, '236540003', ?, "
                   "'CARNES ANDINAS', 'Compras y Gastos')",
                   {FechaSistema, QString::number(proveedor)});
    cerrar();
    const Saldos dia = voucher("2025-12-30");
    EXPECT_EQ(dia.value("236801001"), -5272);
    EXPECT_EQ(dia.value("240801015"), 114000);
    EXPECT_EQ(dia.value("220101001"), -712448);
    EXPECT_EQ(entero("SELECT SUM(Debito) - SUM(Credito) FROM Konta WHERE Fecha = '2025-12-30'"), 0);
    const Exportado exportado = exportar("2025-12-30", "2025-12-30");
    EXPECT_EQ(texto(exportado.saldos), texto(dia));
    EXPECT_EQ(exportado.descuadres.value("G F-100"), 0);
}

TEST_P(LibrosCierre, APrepaidDepositIsOwedToTheCustomerInTheVoucherTheExportAndTheMonth)
{
    AbonoPrePagoModelo abono;
    ASSERT_EQ(abono.grabar({"345", 0, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    cerrar(); // 30/12
    cerrar(); // 31/12
    const Saldos esperado{{"110505001", 40000}, {"280505001", -40000}};
    EXPECT_EQ(texto(voucher("2025-12-30")), texto(esperado));
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Konta WHERE Nombre LIKE '%PREPAGO%' OR Nombre LIKE 'Pago%'"), 0)
        << "ningún pago a proveedores";
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Rvent WHERE Concepto LIKE '%Pago Proveedores%' AND Valor <> 0"), 0);
    EXPECT_EQ(entero("SELECT SUM(Valor) FROM Rvent WHERE Concepto = 'Abono Pre-Pago'"), 40000);

    const Exportado exportado = exportar("2025-12-30", "2025-12-31");
    EXPECT_EQ(texto(exportado.saldos), texto(esperado)) << exportado.cuentasPorDocumento.join("\n").toStdString();
    for (auto it = exportado.descuadres.cbegin(); it != exportado.descuadres.cend(); ++it)
        EXPECT_EQ(it.value(), 0) << it.key().toStdString();

    // The first close of January writes December's summary: the deposit is no supplier payment.
    cerrar(); // 01/01
    EXPECT_EQ(entero("SELECT COUNT(*) FROM RVMes WHERE Concepto LIKE '%Pago Proveedores%' AND Valor <> 0"), 0);
    EXPECT_EQ(entero("SELECT SUM(Valor) FROM RVMes WHERE Concepto = 'Abono Pre-Pago'"), 40000);
}

TEST_P(LibrosCierre, TheMonthRebuildLeavesTheSummaryAsTheClosesWroteItAfterTheYearTurns)
{
    compraConRetenciones();
    cerrar(); // 30/12
    comprar("F-7", "Efectivo", {linea("ACEITE", "10.000", "19", "IVA 19", "2", "620501001")});
    cerrar(); // 31/12
    cerrar(); // 01/01: December's summary
    reconstruirMesDosVeces();
}

// Three business days around the year's turn, each closed by touch: every day's voucher balances and
// holds, account by account, what the documents give by hand; the export agrees, document by
// document; the automatic voucher afterwards adds nothing, the days being the close's.
TEST_P(LibrosCierre, ThreeDaysAroundTheYearTurnBalanceAccountByAccount)
{
    // 30/12: the meat and bread on credit with both withholdings, and a prepaid deposit in cash.
    compraConRetenciones();
    ASSERT_EQ(AbonoPrePagoModelo().grabar({"345", 0, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    cerrar();
    // 31/12: the supplier paid by card (the drawer holds only the deposit), and oil bought in cash.
    {
        CxPProveedoresModelo cuentas;
        cuentas.elegirProveedor(proveedor);
        cuentas.elegirFactura("F-100");
        ASSERT_TRUE(cuentas.pagar(true)) << mensajes.textos().join("|").toStdString();
    }
    comprar("F-7", "Efectivo", {linea("ACEITE", "10.000", "19", "IVA 19", "2", "620501001")});
    cerrar();
    // 01/01: gas paid by card.
    comprar("G-1", "Tarjeta", {linea("GAS", "50.000", "0", "Ninguno", "1", "513525001")});
    cerrar();

    // Worked out by hand from the documents: debits positive, credits negative.
    const QMap<QString, Saldos> esperado{
        {"2025-12-30",
         {{"240801015", 114000},
          {"620501001", 619200},
          {"236540003", -15480},
          {"236801001", -4272},
          {"220101001", -713448},
          {"110505001", 40000},
          {"280505001", -40000}}},
        {"2025-12-31",
         {{"220101001", 713448},
          {"111005001", -713448},
          {"110505001", -11900},
          {"240801015", 1900},
          {"620501001", 10000}}},
        {"2026-01-01", {{"513525001", 50000}, {"111005001", -50000}}},
    };
    const auto libros = [&] {
        QStringList r;
        for (auto dia = esperado.cbegin(); dia != esperado.cend(); ++dia)
            r << dia.key() + ": " + QString::fromStdString(texto(voucher(dia.key())));
        return r;
    };
    for (auto dia = esperado.cbegin(); dia != esperado.cend(); ++dia) {
        SCOPED_TRACE(dia.key().toStdString());
        EXPECT_EQ(texto(voucher(dia.key())), texto(dia.value()));
        const Exportado exportado = exportar(dia.key(), dia.key());
        for (auto it = exportado.descuadres.cbegin(); it != exportado.descuadres.cend(); ++it)
            EXPECT_EQ(it.value(), 0) << it.key().toStdString();
    }
    const QStringList delCierre = libros();
    ComprobanteAutomatico(conn()).ejecutar();
    EXPECT_EQ(libros(), delCierre) << "el comprobante automático no agrega nada a días ya contabilizados";

    // The voucher through the account map posts each day as its close does: the supplier paid on
    // 31/12 debited on the payable the map names, the bank credited.
    mapaComoElCierre(esperado);
    EXPECT_EQ(libros(), delCierre);
}

// The supplier's rates typed in its form ("6,9" per thousand of ICA, "2,5" % at source) are kept and
// read back, a rate that does not read is refused with its box and loses nothing, the purchase
// proposes both withholdings from them, and the supplier's payment names it in the day's voucher.
TEST_P(LibrosCierre, ASuppliersRatesAreKeptProposedOnItsPurchaseAndItsPaymentNamesIt)
{
    ProveedorModelo formulario;
    ProveedorModelo::Cajas cajas = formulario.cargar(proveedor);
    cajas.regimen = "Comun";
    cajas.icaP = "6,9";
    cajas.rteFteP = "2,5";
    ASSERT_TRUE(formulario.guardar(cajas));
    EXPECT_EQ(mensajes.textos().last(), "Modificacion de informacion correcta");
    const auto releidas = [this] {
        const ProveedorModelo::Cajas c = ProveedorModelo().cargar(proveedor);
        return QStringList{c.icaP, c.rteFteP};
    };
    EXPECT_EQ(releidas(), (QStringList{"6,9", "2,5"}));

    const struct {
        const char* ica;
        const char* rteFte;
        ProveedorModelo::Foco foco;
    } malas[] = {{"6,9x", "2,5", ProveedorModelo::Foco::Ica}, {"6,9", "250", ProveedorModelo::Foco::RteFuente},
                 {"-1", "2,5", ProveedorModelo::Foco::Ica}};
    for (const auto& m : malas) {
        SCOPED_TRACE(std::string(m.ica) + " / " + m.rteFte);
        mensajes.mensajes.clear();
        cajas.icaP = m.ica;
        cajas.rteFteP = m.rteFte;
        ProveedorModelo::Foco foco = ProveedorModelo::Foco::Ninguno;
        EXPECT_FALSE(formulario.guardar(cajas, &foco));
        EXPECT_EQ(foco, m.foco);
        ASSERT_EQ(mensajes.textos().size(), 1);
        EXPECT_TRUE(mensajes.textos()[0].startsWith(m.foco == ProveedorModelo::Foco::Ica ? "Valor ICA: "
                                                                                          : "Valor Rte Fuente: "))
            << mensajes.textos()[0].toStdString();
        EXPECT_EQ(releidas(), (QStringList{"6,9", "2,5"}));
    }

    // The purchase: 800.000 of meat with IVA and 19.200 of bread on credit, a base of 819.200:
    // 2,5 % is 20.480 at source and 6,9 per thousand 5.652,48 of ICA.
    DatosTercero comoLaCompra = DAO_Terceros().getTercero(proveedor);
    DAO_Terceros().leerTasas(comoLaCompra);
    const QList<FacturaCompra::Linea> lineas{linea("CARNE", "800.000", "19", "IVA 19", "20000", "620501001"),
                                             linea("PAN", "19.200", "0", "Ninguno", "24", "")};
    QList<CalculoFacturaCompra::FilaGrid> filas;
    for (const FacturaCompra::Linea& l : lineas)
        filas.append({l.nombre, l.impuesto, l.base, l.total});
    const CalculoFacturaCompra::Totales t =
        CalculoFacturaCompra::CalcularTotales(filas, comoLaCompra, comoLaCompra.RteFteP, "", "");
    EXPECT_TRUE(t.retencionPropuesta && t.icaPropuesta);
    EXPECT_EQ(t.retencionFuente, 20480);
    EXPECT_EQ(t.retencionIca, 5652);
    EXPECT_EQ(t.neto, 800000 + 152000 + 19200 - 20480 - 5652);
    comprar("F-200", "Crédito", lineas, "20.480", "5.652");
    cerrar();

    // 31/12: the supplier paid by card; the voucher's lines of the payment name it.
    {
        CxPProveedoresModelo cuentas;
        cuentas.elegirProveedor(proveedor);
        cuentas.elegirFactura("F-200");
        ASSERT_TRUE(cuentas.pagar(true)) << mensajes.textos().join("|").toStdString();
    }
    cerrar();
    QStringList pagos;
    for (Recordset rs = conn().Query("SELECT Codigo, Tercero, Debito FROM Konta WHERE Fecha = '2025-12-31' "
                                     "AND Nombre LIKE 'Pago%' AND Codigo = '220101001'");
         !rs.Eof(); rs.MoveNext())
        pagos << rs.texto("Codigo").trimmed() + "|" + rs.texto("Tercero").trimmed() + "|" +
                     QString::number(qRound64(rs.numero("Debito")));
    // Under the supplier's document, as its purchase was posted.
    EXPECT_EQ(pagos, QStringList{"220101001|900123|945068"});
}

INSTANCIAR_POR_MOTOR(LibrosCierre);

} // namespace
