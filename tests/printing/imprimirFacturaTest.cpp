/*
 * Stores settled, open and voided accounts in the order tables, prints them through imprimir into
 * a fake printer and compares the resulting text line by line. The fixture's factura and pago
 * write the rows; imprimirFacturaDe forgets earlier prints, prints one invoice and returns its
 * lines, or an empty list when nothing reached the roll. The text depends on global settings such
 * as FacturaPrefijo and TamanoFactura, so a test sets them before it prints. Workbooks and
 * accounts of earlier days come from functions bound to FuentesFactura, which TearDown unbinds.
 */
#include "orders/PruebaPedidos.h"

#include "printing/FuentesFactura.h"
#include "printing/imprimir.h"
#include "support/EscritorioFalso.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace
{

const QString kRegla(35, '=');

// An amount row: the label and the amount ending on column 39.
QString importe(const QString& etiqueta, const QString& monto)
{
    // The label is padded to what the amount leaves free: "27.500" has 6 characters, so "TOTAL"
    // fills 33 columns and the amount takes 34 to 39. A longer label is not cut and would push the
    // amount past column 39.
    return etiqueta.leftJustified(39 - monto.size(), ' ') + monto;
}

// The invoice of a settled account of the open day, read from the order store.
class imprimirFactura : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                       "('101', 'SOPA', 'COCINA', 0)");
        // These settings shape the second and third printed lines, "Factura No 123" and "Mesa 7";
        // a test that needs other values changes them after this point.
        NombreFacturaCerrada = "Factura";
        NumeroMesaFactura = true;
        NumeracionServer = false;
    }
    void TearDown() override
    {
        // Tests bind lambdas that capture their own local variables by reference. Without this
        // unbinding a later print could call one after those variables are gone.
        FuentesFactura::vincularHistoria({});
        FuentesFactura::vincularLibro({});
        PruebaPedidos::TearDown();
    }
    // A settled invoice: one line and its payments (cash with the change given, or a tip row).
    void factura(const QString& mesa, qint64 numero, double valorLinea, double efectivo, double propina = 0)
    {
        // The number and the state "Cancelado" are what make the line part of a settled invoice;
        // gravar below uses the same helper with "Pendiente" for open accounts.
        linea(mesa, "SOPA", 1, valorLinea, numero, "Cancelado", "101");
        // Change and cash handed over are stored only when the cash exceeds the line: 27500 paid
        // with 30000 stores "2500" and "30000". With equal cash, or with 0 as several tests pass,
        // both stay empty.
        pago(mesa, numero, "Valor recibido ventas", "Efectivo", valorLinea,
             efectivo > valorLinea ? QString::number(efectivo - valorLinea) : "",
             efectivo > valorLinea ? QString::number(efectivo) : "");
        // The tip is a payment row of its own, so it adds nothing to the value of the sale.
        if (propina > 0)
            pago(mesa, numero, "Valor recibido propinas", "Efectivo", propina);
    }
    // A payment in cash, as the settlement stores it: the medium's name, its code and its kind.
    void pago(const QString& mesa, qint64 factura, const QString& nombre, const QString& medio, double monto,
              const QString& cambio = "", const QString& entregado = "")
    {
        // The amount is stored negated, so a payment of 27500 is the row value -27500, although
        // the receipt shows it as positive. The values must follow the order of the question
        // marks; hour, state, concept, kind and ok are literals in between.
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, "
                       "Detalle, Detalle1, Detalle2, idFactura, Especie, ok) VALUES (?, ?, ?, ?, '13:00:00', "
                       "'Cancelado', 'Caja Recibido', ?, ?, ?, ?, 'Efectivo', '0')",
                       {mesa, nombre, -monto, FechaSistema, medio, cambio, entregado, factura});
    }
    QStringList imprimirFacturaDe(qint64 numero, const QString& mesa = QString())
    {
        // Forgetting the earlier attempts makes the first print found below the one of this call,
        // so a test can print several times.
        fabrica.intentos.clear();
        impresion.Factura(numero, mesa, QString(), QString(), QString(), QString());
        const auto impresos = fabrica.impresos();
        // An empty list means that nothing was printed, which the letter-size and unknown-invoice
        // checks rely on.
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.first().impresora);
    }

    // Members are built in this order and destroyed in reverse, so both fakes exist before
    // impresion is built and outlive it.
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    imprimir impresion;
};

TEST_P(imprimirFactura, ACashInvoicePrintsTheRollReceipt)
{
    // The 2500 left over from 30000 is the "Cambio Entregado" row expected below.
    factura("7", 123, 27500, 30000);
    FacturaPrefijo = "FE";
    QStringList esperado{kRegla, "Factura No FE-123", "Mesa 7", "Fecha 07/03/2025", kRegla,
                         "CANT    PRODUCTO                  TOTAL", "", " 1    SOPA                       27.500",
                         kRegla, importe("TOTAL", "27.500"), kRegla, importe(" ventas Efectivo", "27.500"), "",
                         importe("TOTAL PAGADO", "27.500"), kRegla, importe("Efectivo Recibido", "30.000"),
                         importe("Cambio Entregado", "2.500"), kRegla, kRegla, "Impreso con BrivantaPOS",
                         "Punto de venta para restaurantes", kRegla};
    // The lists are compared whole, so the ten blank lines that end the receipt count as well.
    for (int i = 0; i < 10; ++i)
        esperado << "";
    EXPECT_EQ(imprimirFacturaDe(123), esperado);

    // Without a prefix the hyphen must go too: "FE-123" becomes "123". Entry 1 is the line under
    // the opening rule.
    FacturaPrefijo.clear();
    EXPECT_EQ(imprimirFacturaDe(123).value(1), "Factura No 123");
}

TEST_P(imprimirFactura, TheAccountLineAndTheTipLabelsFollowTheAccountKind)
{
    // Both switches are on for every case, so a missing legend can only come from the kind of
    // account.
    ImprimieLeyendaPropinaCuenta = true;
    Propina = true;
    const struct {
        QString mesa;
        qint64 numero;
        bool turno;
        QString cuenta;
        bool leyenda;
    } casos[] = {
        {"1005", 201, false, "Mostrador  5", true},
        {"1006", 202, true, "Turno  5", true},
        {"2003", 203, false, "Domicilio  3", false},
        {"7", 204, false, "Mesa 7", true},
    };
    // Each case has its own table and invoice number, so the rows stored in earlier rounds stay
    // out of the later invoices.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mesa.toStdString());
        // The switch is global and keeps its value between rounds, so it is set for each case.
        // With it on, table 1006 prints as turn 5, not 6.
        ImprimirTurno = caso.turno;
        // Cash of 0 is below the line's 10000, so no change is stored; the 2000 is the tip row
        // checked at the end of the round.
        factura(caso.mesa, caso.numero, 10000, 0, 2000);
        const QStringList texto = imprimirFacturaDe(caso.numero);
        EXPECT_EQ(texto.value(2), caso.cuenta);
        // The search matches whole lines, and this last line of the legend stands for the whole
        // text.
        EXPECT_EQ(texto.contains("omiso del mismo."), caso.leyenda);
        // The stored row is named "Valor recibido propinas" for all four accounts; on the delivery
        // table 2003 the same 2.000 must print under "domicilios".
        const QString tip = caso.mesa == "2003" ? " domicilios Efectivo" : " propinas Efectivo";
        EXPECT_TRUE(texto.contains(importe(tip, "2.000")));
    }
}

// Under the common regime every document of an account prints, per rate, the base and the tax its
// stored lines hold: the open bill, the settled invoice and the voided invoice (the reversal leaves
// the lines open under their invoice number and prints them under the voiding title).
TEST_P(imprimirFactura, TheBillTheInvoiceAndTheVoidedInvoicePrintTheStoredTaxes)
{
    Regimen = "Comun";
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                   "('102', 'CERVEZA', 'BAR', 0)");
    // Stores one account with two taxed lines. The tax columns are written afterwards, by the id
    // that linea returns, and base plus tax gives the line value: 25000 + 2000 = 27000 and 10000 +
    // 1900 = 11900.
    const auto gravar = [&](const QString& mesa, qint64 numero, const QString& estado) {
        const int sopa = linea(mesa, "SOPA", 1, 27000, numero, estado, "101");
        const int cerveza = linea(mesa, "CERVEZA", 2, 11900, numero, estado, "102");
        conn().comando("UPDATE Comandas SET ImpX = 'Impoconsumo 8', BImp = 25000, ImpVr = 2000 "
                       "WHERE IdComanda = ?",
                       {sopa});
        conn().comando("UPDATE Comandas SET ImpX = 'Iva 19', BImp = 10000, ImpVr = 1900 WHERE IdComanda = ?",
                       {cerveza});
    };
    // The tax row: the rate, the base ending on column 24 and the tax ending on column 39.
    const auto fila = [](const QString& tasa, const QString& base, const QString& impuesto) {
        // Two paddings in a row: "IVA 19" is filled to 18 columns so that "10.000" ends on 24,
        // then the whole to 34 so that "1.900" ends on 39.
        const QString conBase = tasa.leftJustified(24 - base.size(), ' ') + base;
        return conBase.leftJustified(39 - impuesto.size(), ' ') + impuesto;
    };
    // The stored names "Impoconsumo 8" and "Iva 19" are expected in capitals, in the order in
    // which the lines were stored.
    const QStringList esperadas{fila("IMPOCONSUMO 8", "25.000", "2.000"), fila("IVA 19", "10.000", "1.900")};

    // Three states of the same sale: number 0 and pending is the open bill, number 123 and settled
    // is the invoice, and number 124 with lines still pending is the voided one.
    gravar("8", 0, "Pendiente");
    gravar("7", 123, "Cancelado");
    // The payment covers both lines: 27000 + 11900 = 38900.
    pago("7", 123, "Valor recibido ventas", "Efectivo", 38900);
    gravar("9", 124, "Pendiente");
    // Each document has its own print call, so the calls are kept as functions and one loop makes
    // the same checks on all three.
    const struct {
        const char* documento;
        std::function<void()> imprimirlo;
    } casos[] = {
        {"bill", [&] { impresion.PreFactura("8", 0, false, QString(), false, 0); }},
        {"invoice", [&] { impresion.Factura(123, "7", QString(), QString(), QString(), QString()); }},
        {"voided invoice",
         [&] { impresion.Factura(124, QString(), QString(), "FACTURA ANULADA ", QString(), QString()); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.documento);
        // The documents share one factory; without clearing it, the count of exactly one print
        // would fail from the second case on.
        fabrica.intentos.clear();
        caso.imprimirlo();
        const auto impresos = fabrica.impresos();
        ASSERT_EQ(impresos.size(), 1);
        const QStringList texto = textoImpreso(*impresos.first().impresora);
        // The pattern allows any number of blanks between the headings, so only their order and
        // the line's ends are fixed. A missing heading gives -1, which the next check stops on.
        const qsizetype titulo = texto.indexOf(QRegularExpression("^IMPUESTO +BASE +VALOR$"));
        ASSERT_GT(titulo, 0) << texto.join('\n').toStdString();
        EXPECT_EQ(texto.mid(titulo + 1, 2), esperadas);
    }
}

TEST_P(imprimirFactura, TheReferrerPrintsAsDeliveryDataOrAsTheSwitchedPartyLines)
{
    // The last column tells the parties apart: only Empresa Sur has cliente set to 1, and the
    // cases below use it to see which group of switches applies.
    conn().comando("INSERT INTO TERCEROS (nombre, Direccion, Telefono1, IdDocumento, cliente) VALUES "
                   "('Luis Mora', 'carrera 7 # 1-2', '3105550000', '80123', 0), "
                   "('Empresa Sur', 'calle 1', '6011111', '900100', 1), "
                   "('Otra Persona', 'calle 2', '6012222', '900200', 0)");
    const auto id = [&](const char* nombre) {
        return QString::number(cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = ?", {QString(nombre)}));
    };
    // The two groups of switches differ on purpose: the first lets name and address through, the
    // second name and document, so the printed lines show which group was used.
    DatoFacturaClienteNombre = DatoFacturaClienteDireccion = true;
    DatoFacturaClienteTelefono = DatoFacturaClienteCedula = false;
    DatoFacturaEmpleadoNombre = DatoFacturaEmpleadoCedula = true;
    DatoFacturaEmpleadoDireccion = DatoFacturaEmpleadoTelefono = false;
    const struct {
        QString mesa;
        qint64 numero;
        const char* recomendador; // nullptr: none
        const char* cliente;      // nullptr: none
        // Case 302 has a customer with cliente 0 and prints name and address; case 303, with
        // cliente 1, prints name and document. The delivery of case 301 prints the telephone
        // although its switch is off, and case 304 has no referrer and so no block.
        QStringList bloque;       // the lines after the rule; empty: no party block
    } casos[] = {
        {"2003", 301, "Luis Mora", nullptr,
         {"DATOS DOMICILIO", "Nombre: Luis Mora", "DIRECCION: CARRERA 7 # 1-2", "Telefono: 3105550000"}},
        {"7", 302, "Luis Mora", "Otra Persona", {"Nombre: LUIS MORA", "Dirección: CARRERA 7 # 1-2"}},
        {"8", 303, "Luis Mora", "Empresa Sur", {"Nombre: LUIS MORA", "Documento: 80123"}},
        {"9", 304, nullptr, "Empresa Sur", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mesa.toStdString());
        factura(caso.mesa, caso.numero, 10000, 0);
        // The referrer is stored in Usuario and the customer in Tercero, on every row of the
        // invoice, payment included. A null pointer leaves the column as it was inserted.
        if (caso.recomendador)
            conn().comando("UPDATE Comandas SET Usuario = ? WHERE idFactura = ?",
                           {id(caso.recomendador), caso.numero});
        if (caso.cliente)
            conn().comando("UPDATE Comandas SET Tercero = ? WHERE idFactura = ?",
                           {id(caso.cliente), caso.numero});
        const QStringList texto = imprimirFacturaDe(caso.numero);
        // The party block sits between the rule after the change given and the fiscal footer's rule.
        const qsizetype i = texto.indexOf(importe("Cambio Entregado", "0"));
        ASSERT_GT(i, 0);
        // From here on the entries are counted from the line after the change: 0 is the rule and
        // the block starts at 1.
        const QStringList tras = texto.mid(i + 1);
        if (caso.bloque.isEmpty()) {
            // Without a block the two rules stand next to each other, with no blank line or
            // heading between them.
            EXPECT_EQ(tras.mid(0, 3), QStringList({kRegla, kRegla, "Impreso con BrivantaPOS"}));
        } else {
            EXPECT_EQ(tras.value(0), kRegla);
            EXPECT_EQ(tras.mid(1, caso.bloque.size()), caso.bloque) << tras.join("\n").toStdString();
            // A four-line block takes entries 1 to 4, so the closing rules are looked for from
            // entry 5.
            EXPECT_EQ(tras.mid(caso.bloque.size() + 1, 3),
                      QStringList({kRegla, kRegla, "Impreso con BrivantaPOS"}));
        }
    }
}

TEST_P(imprimirFactura, AVoidedInvoiceOfTheDayPrintsFromTheCorrectionsLog)
{
    // The voided sale exists only in Correcciones, with quantity -2; the printed line must show a
    // plain 2.
    conn().comando("INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
                   "Concepto, idFactura) VALUES ('4', 'SOPA', -2, 18000, ?, '10:00:00', 'Factura Anulada', "
                   "'Ventas', 50)",
                   {FechaSistema});
    const QStringList texto = imprimirFacturaDe(50, "4");
    ASSERT_GT(texto.size(), 4);
    // The voiding title comes before the number line, which is therefore entry 3 here and not
    // entry 1 as on a live invoice.
    EXPECT_EQ(texto.mid(1, 3), QStringList({"", QString(11, ' ') + "FACTURA ANULADA", "Factura No 50"}));
    EXPECT_TRUE(texto.contains(" 2    SOPA                       18.000"));

    EXPECT_TRUE(imprimirFacturaDe(51).isEmpty()); // no such invoice

    // The caller's title tells what went out: the voided invoice's, or its own for a live one.
    factura("5", 52, 9000, 9000);
    for (const auto& [numero, esperado] : {std::pair{50, "FACTURA ANULADA"}, std::pair{52, "COPIA"}}) {
        // Factura writes to the title it is given, so each round starts from a fresh "COPIA":
        // number 50 replaces it and the live 52 leaves it alone. No table is passed, so the number
        // alone must find the voided invoice.
        QString titulo = "COPIA";
        impresion.Factura(numero, QString(), QString(), titulo, QString(), QString());
        EXPECT_EQ(titulo, esperado) << numero;
    }
}

TEST_P(imprimirFactura, ALetterSizeInvoiceGoesToTheDesktopAndNeverToTheRoll)
{
    factura("7", 123, 27500, 30000);
    EscritorioFalso escritorio;
    TamanoFactura = "carta";
    // The workbook's rendering beside it is what goes to the printer.
    QTemporaryDir carpeta;
    const QString libro = carpeta.filePath("factura-123.xlsx");
    // This local file hides the fixture's impresion within the test; imprimirFacturaDe still
    // prints with the member. Opening and closing it creates an empty PDF with the workbook's base
    // name beside it.
    QFile impresion(carpeta.filePath("factura-123.pdf"));
    ASSERT_TRUE(impresion.open(QIODevice::WriteOnly));
    impresion.close();
    QList<bool> tamanos;
    // The bound function records the size asked for and returns the workbook's path. It holds
    // tamanos by reference, so it must not be called once the test has ended.
    FuentesFactura::vincularLibro([&, libro](qint64 numero, bool historia, const QString&, bool carta, const QString&) {
        EXPECT_EQ(numero, 123);
        EXPECT_FALSE(historia);
        tamanos << carta;
        return libro;
    });
    // An empty result means that nothing went to the roll; what went to the desktop is checked
    // further down.
    EXPECT_TRUE(imprimirFacturaDe(123).isEmpty());
    TamanoFactura = "media carta";
    EXPECT_TRUE(imprimirFacturaDe(123).isEmpty());
    // "carta" asks for the workbook with true and "media carta" with false, once each.
    EXPECT_EQ(tamanos, QList<bool>({true, false}));
    EXPECT_EQ(escritorio.impresos, QStringList({impresion.fileName(), impresion.fileName()}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    // A workbook that could not be made is told, and nothing else is printed in its place.
    FuentesFactura::vincularLibro([](qint64, bool, const QString&, bool, const QString&) { return QString(); });
    EXPECT_TRUE(imprimirFacturaDe(123).isEmpty());
    EXPECT_EQ(escritorio.impresos.size(), 2);
    EXPECT_EQ(mensajes.textos(), QStringList({"No se pudo preparar la factura 123 para imprimirla"}));

    // Capital letters do not count as the letter size, so this invoice is printed on the roll.
    TamanoFactura = "CARTA";
    EXPECT_EQ(imprimirFacturaDe(123).value(1), "Factura No 123");
}

TEST_P(imprimirFactura, APaymentReceiptShowsThePaymentsAndTheNumberPassedIn)
{
    factura("2002", 123, 27500, 30000, 2000);
    FacturaPrefijo = "FE";
    NumeracionServer = true;
    // Prints the receipt of invoice 123 with the given table, so the same stored account can be
    // asked for with and without one.
    const auto recibo = [&](const QString& mesa) {
        fabrica.intentos.clear();
        impresion.Recibo(123, mesa, QString(), QString());
        const auto impresos = fabrica.impresos();
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.first().impresora);
    };

    const QStringList texto = recibo("2002");
    const qsizetype i = texto.indexOf("Cancelacion factura No FE-123");
    ASSERT_GT(i, 0);
    EXPECT_EQ(texto.mid(i - 3, 3), QStringList({"", QString(9, ' ') + "RECIBO DE PAGO", ""}));
    EXPECT_TRUE(texto.contains(importe(" domicilios Efectivo", "2.000")));
    // The tip is added to the cash received, 30000 + 2000 = 32000, while the change stays at 30000
    // - 27500 = 2500.
    EXPECT_EQ(texto.mid(texto.indexOf(importe("Efectivo Recibido", "32.000")) - 1, 3),
              QStringList({"", importe("Efectivo Recibido", "32.000"), importe("Cambio Entregado", "2.500")}));
    // The label follows the table passed in and not the stored one: with an empty table the 2.000
    // of delivery account 2002 prints as a tip.
    EXPECT_TRUE(recibo("").contains(importe(" propinas Efectivo", "2.000")));

    // The payment receipt has no letter-size form on the roll: with this setting nothing is
    // printed there.
    TamanoFactura = "carta";
    EXPECT_TRUE(recibo("2002").isEmpty());
}

TEST_P(imprimirFactura, ACreditSaleReceiptReadsTheHistoryForAnEarlierDay)
{
    FacturacionDecimales = true;
    QStringList pedidas;
    // Stands in for the history and notes each request, so the test can tell how often it was
    // asked and for which day.
    FuentesFactura::vincularHistoria([&](qint64 numero, const QString&, const QString& fecha) {
        pedidas << QString::number(numero) + " " + fecha;
        DatosCuenta c;
        c.Mesa = "7";
        // The amount has a fraction on purpose: even with FacturacionDecimales on, 12345.6 must
        // print as the whole 12.346.
        c.Total = 12345.6;
        c.Cliente.nombre = "Ana Gomez";
        return c;
    });
    const auto recibo = [&](const QString& fecha) {
        fabrica.intentos.clear();
        impresion.ReciboVentaCredito("77", fecha);
        const auto impresos = fabrica.impresos();
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.first().impresora);
    };

    const QStringList texto = recibo("2025-03-01");
    EXPECT_EQ(pedidas, QStringList({"77 2025-03-01"}));
    const qsizetype i = texto.indexOf("FACTURA No. 77");
    ASSERT_GT(i, 0);
    // The date is printed as it was passed in, and the customer's name in capitals.
    EXPECT_EQ(texto.mid(i, 5), QStringList({"FACTURA No. 77", "FECHA FACTURA 2025-03-01", "Valor: 12.346",
                                            "A NOMBRE DE:", "ANA GOMEZ"}));
    EXPECT_TRUE(texto.contains("ANA CAJERA"));

    // The same number 77 now also exists in the order store with another amount, so 9.000 instead
    // of 12.346 proves which source was read. The list of requests must not grow.
    linea("7", "SOPA", 1, 9000, 77, "Cancelado", "101");
    EXPECT_TRUE(recibo("2025-03-07").contains("Valor: 9.000"));
    EXPECT_EQ(pedidas.size(), 1);
}

// GoogleTest runs a TEST_P body only for an instantiated suite, so without this line none of the
// tests above would run.
INSTANCIAR_POR_MOTOR(imprimirFactura);

} // namespace
