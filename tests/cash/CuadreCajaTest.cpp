#include "cash/CuadreCaja.h"
#include "PruebaCaja.h"
#include "closing/Dao_ConGen.h"

#include <QRegularExpression>

namespace
{

using Tipo = CuadreCaja::Tipo;

QString tipo(Tipo t)
{
    switch (t) {
    case Tipo::Titulo:
        return "T";
    case Tipo::SaldoInicial:
        return "I";
    case Tipo::Encabezado:
        return "E";
    case Tipo::Detalle:
        return "D";
    case Tipo::Total:
        return "S";
    case Tipo::NuevoSaldo:
        return "N";
    case Tipo::Fin:
        return "F";
    }
    return "?";
}

// Each row as "kind|Concepto|Ingresos|Egresos|Total", "|h" added for a hidden row.
QStringList vistas(const CuadreCaja::Resultado& r)
{
    QStringList v;
    for (const CuadreCaja::Fila& f : r.filas)
        v << tipo(f.tipo) + "|" + f.celdas.join("|") + (f.oculta ? "|h" : "");
    return v;
}

class CuadreCajaTest : public PruebaCaja
{
protected:
    CuadreCaja::Resultado hoy()
    {
        return CuadreCaja::construir(CuadreCaja::Origen::diaAbierto(FechaSistemaDia));
    }
    CuadreCaja::Resultado cerrado()
    {
        return CuadreCaja::construir(CuadreCaja::Origen::diaCerrado(FechaSistemaDia));
    }
    // The fixture's cash and card sale lines get a tax-rate text the common regime lists.
    void conTasas() { conn().comando("UPDATE Comandas SET ImpX = 'IVA 8%' WHERE Concepto = 'Ventas'"); }
    void nota(const QString& nombre, const QString& tipo, double valor)
    {
        conn().comando("INSERT INTO CXPG (Nombre, IdProducto, Valor, Fecha) VALUES (?, ?, ?, ?)",
                       {nombre, tipo, valor, dia()});
    }
    // The close of the fixture day: the day copied into the history and its balances stored.
    void cerrarDia()
    {
        Dao_ConGen().setComandasComanCyG();
        for (const auto& [nombre, valor] : QList<QPair<QString, double>>{{"Saldo Inicial", 100000},
                                                                         {"Nuevo Saldo", 90000},
                                                                         {"Saldo Inicial", 5},
                                                                         {"Nuevo Saldo", 93500}})
            conn().comando(
                "INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha) VALUES ('Efectivo', ?, ?, ?)",
                {nombre, valor, dia()});
    }
};

const QString kSep = "========================";

TEST_P(CuadreCajaTest, TheOpenDayUnderBothRegimes)
{
    sembrarDia();
    conTasas();
    nota("Proveedor Andino", "ND", -12000);
    const QStringList efectivoEgresos = {
        "E|Movimiento de Terceros|||",
        "D|Ana Abono factura 80||40.000||h",
        "S|Valor Neto Terceros|" + kSep + "|" + kSep + "|-40.000",
        "E|Compras y Gastos|||",
        // A purchase's withholding is money in; the block is minus what it sums.
        "D|RETENCION FUENTE  Factura 88 Proveedor Andino|750|||h",
        "D|Servicio de Gas  Recibo gas||45.000||h",
        "D|Papa Pastusa  Factura 88 Proveedor Andino||30.000||h",
        "S|Valor Pagado Compras|" + kSep + "|" + kSep + "|-74.250",
        "E|Traslados Efectivo|||",
        "D|Consignacion banco||80.000||h",
        "D|Traslado de caja principal|50.000|||h",
        "S|Valor Neto Traslado Efectivo|" + kSep + "|" + kSep + "|-30.000",
        "E|Descuentos en Ventas|||",
        "D|Descuentos en Ventas Factura Nº 103||4.800||h",
        "S|Valor Descuentos en Ventas|" + kSep + "|===  -4800 ====|" + kSep,
        "E|Otros Conceptos|||",
    };
    const QStringList tarjetaEgresos = {
        "E|Movimiento de Terceros|||",    "E|Compras y Gastos|||",
        "D|Limonada  Tarjeta||24.000||h", "S|Valor Pagado Compras|" + kSep + "|" + kSep + "|-24.000",
        "E|Traslados Efectivo|||",        "E|Descuentos en Ventas|||",
        "E|Otros Conceptos|||",
    };
    const QStringList notas = {"T|Notas Debito y Credito|||", "D|Proveedor Andino  ND||12.000|",
                               "F|Fin del Movimiento 15/03/2024|||"};
    const QStringList comun =
        QStringList{"T|Efectivo|||",
                    "I|Saldo Inicial |||100.000",
                    "E|Ventas|||",
                    "D|Ventas Factura Numero 101|50.000|||h",
                    "D|Ventas Factura Numero 101|7.500|||h",
                    "S|Valor recibido ventas|" + kSep + "|" + kSep + "|57.500",
                    "E|Impuestos|||",
                    "D|Factura Numero 101 IVA 8%|4.000|||h",
                    "D|Factura Numero 101 IVA 8%|600|||h",
                    "S|Valor recibido Impuestos|" + kSep + "|" + kSep + "|4.600",
                    "E|Propinas|||",
                    "D|Propinas Factura Numero 101|5.000|||h",
                    "D|Propinas Factura Numero 103|2.000|||h",
                    "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|7.000"} +
        efectivoEgresos +
        QStringList{"N|Nuevo Saldo|" + kSep + "|" + kSep + "|24.850",
                    "T|Tarjetas y Bancos|||",
                    "I|Saldo Inicial |||0",
                    "E|Ventas|||",
                    "D|Ventas Factura Numero 102Tarjeta |20.000|||h",
                    "D|Ventas Factura Numero 102Tarjeta ||||h", // its base is no number: 0
                    "S|Valor recibido ventas|" + kSep + "|" + kSep + "|20.000",
                    "E|Impuestos|||",
                    "D|Factura Numero 102 IVA 8%|1.600|||h",
                    "D|Factura Numero 102 IVA 8%|800|||h",
                    "S|Valor recibido Impuestos|" + kSep + "|" + kSep + "|2.400",
                    "E|Propinas|||",
                    "D|Propinas Factura Numero 102Tarjeta Tarjeta|3.000|||h",
                    "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|3.000"} +
        tarjetaEgresos + QStringList{"N|Nuevo Saldo|" + kSep + "|" + kSep + "|1.400"} + notas;
    CuadreCaja::Resultado r = hoy();
    EXPECT_EQ(vistas(r), comun);
    EXPECT_EQ(r.saldoEfectivo, 24850);
    EXPECT_EQ(r.saldoTarjeta, 20000 + 2400 + 3000 - 24000); // the card totals alone
    EXPECT_EQ(r.columnas, 5);

    Regimen = "Simplificado";
    const QStringList simplificado =
        QStringList{"T|Efectivo|||",
                    "I|Saldo Inicial |||100.000",
                    "E|Ventas|||",
                    "D|Ventas Factura Numero 101|62.100|||h",
                    "D|Ventas Factura Numero 103|22.700|||h",
                    "S|Valor recibido ventas|" + kSep + "|" + kSep + "|84.800",
                    "E|Propinas|||",
                    "D|Propinas Factura Numero 101|5.000|||h",
                    "D|Propinas Factura Numero 103|2.000|||h",
                    "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|7.000"} +
        efectivoEgresos +
        QStringList{"N|Nuevo Saldo|" + kSep + "|" + kSep + "|47.550",
                    "T|Tarjetas y Bancos|||",
                    "I|Saldo Inicial |||0",
                    "E|Ventas|||",
                    "D|Ventas Factura Numero 102Tarjeta Tarjeta|32.400|||h",
                    "D|Ventas Factura Numero 103Tarjeta Tarjeta|20.500|||h",
                    "S|Valor recibido ventas|" + kSep + "|" + kSep + "|52.900",
                    "E|Propinas|||",
                    "D|Propinas Factura Numero 102Tarjeta Tarjeta|3.000|||h",
                    "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|3.000"} +
        tarjetaEgresos + QStringList{"N|Nuevo Saldo|" + kSep + "|" + kSep + "|31.900"} + notas;
    r = hoy();
    EXPECT_EQ(vistas(r), simplificado);

    // Discounts are shown, never counted.
    conn().comando("DELETE FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas'");
    EXPECT_EQ(hoy().saldoEfectivo, r.saldoEfectivo);

    // Another regime lists no sales, and still totals them.
    Regimen = "Otro";
    const QStringList otro = vistas(hoy());
    EXPECT_EQ(otro.mid(2, 2),
              QStringList({"E|Ventas|||", "S|Valor recibido ventas|" + kSep + "|" + kSep + "|"}));
}

TEST_P(CuadreCajaTest, AnEmptyDayShowsItsFrame)
{
    diaVacio(0);
    const QStringList filas = vistas(hoy());
    const QStringList esperado = {
        "T|Efectivo|||",
        "I|Saldo Inicial |||", // an opening balance of 0 is an empty cell
        "E|Ventas|||",
        "S|Valor recibido ventas|" + kSep + "|" + kSep + "|",
        "E|Impuestos|||",
        "S|Valor recibido Impuestos|" + kSep + "|" + kSep + "|",
        "E|Propinas|||",
        "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|",
        "E|Movimiento de Terceros|||",
        "E|Compras y Gastos|||",
        "E|Traslados Efectivo|||",
        "E|Descuentos en Ventas|||",
        "E|Otros Conceptos|||",
        "N|Nuevo Saldo|" + kSep + "|" + kSep + "|",
        "T|Tarjetas y Bancos|||",
        "I|Saldo Inicial |||0",
    };
    EXPECT_EQ(filas.mid(0, esperado.size()), esperado);
    EXPECT_EQ(filas.last(), "F|Fin del Movimiento 15/03/2024|||");
}

TEST_P(CuadreCajaTest, AClosedDayDiffersOnlyWhereItShouldAndReachesTheSameBalance)
{
    sembrarDia();
    conTasas();
    nota("Proveedor Andino", "ND", -12000);
    const CuadreCaja::Resultado abierto = hoy();
    cerrarDia();
    EstadoCaja estado;
    estado.FechaCuadre = FechaSistemaDia;
    const CuadreCaja::Resultado r = CuadreCaja::CuadreHistorico(estado);
    EXPECT_EQ(estado.SaldoCuadreEfectivo, abierto.saldoEfectivo);
    EXPECT_EQ(r.saldoEfectivo, abierto.saldoEfectivo);
    EXPECT_EQ(r.columnas, 4);

    const QStringList v = vistas(r);
    auto con = [&](const QString& prefijo) {
        for (const QString& s : v)
            if (s.startsWith(prefijo))
                return s;
        return QString();
    };
    struct Diferencia {
        const char* prefijo;
        QString fila;
    };
    const QList<Diferencia> diferencias = {
        {"N|Nuevo Saldo|93", "N|Nuevo Saldo|93.500|" + kSep + "|24.850"}, // the latest stored balance
        {"I|Saldo Inicial |||1", "I|Saldo Inicial |||100.000"},           // the earliest one
        {"D|Papa", "D|Papa Pastusa||30.000||h"},
        {"S|Valor Descuentos", "S|Valor Descuentos en Ventas|" + kSep + "|-4800|" + kSep},
        {"D|Proveedor", "D|Proveedor Andino  ND||12.000||h"},
    };
    for (const Diferencia& d : diferencias)
        EXPECT_EQ(con(d.prefijo), d.fila);
    // Sale lines and payments stay out of "Otros Conceptos".
    EXPECT_EQ(v[v.indexOf("E|Otros Conceptos|||") + 1], "N|Nuevo Saldo|93.500|" + kSep + "|24.850");
    for (const CuadreCaja::Fila& f : r.filas)
        EXPECT_NE(f.relleno, CuadreCaja::Relleno::Seccion);
    EXPECT_EQ(r.filas[0].alto, 350);
    EXPECT_EQ(abierto.filas[0].alto, 400);

    // A date whose close stored nothing starts from 0 and leaves the stored balance empty.
    estado.FechaCuadre = QDate(2024, 3, 1);
    const QStringList vacio = vistas(CuadreCaja::CuadreHistorico(estado));
    EXPECT_EQ(estado.SaldoCuadreEfectivo, 0);
    EXPECT_EQ(vacio[1], "E|Ventas|||");
}

TEST(CuadreCajaBase, TaxableBasesAreReadWithAPointAndHalvesToEven)
{
    const QList<QPair<QVariant, qint64>> casos = {{"1234.5", 1234},  {"1235.5", 1236}, {"abc", 0},
                                                  {"", 0},           {QVariant(), 0},  {1234.5, 1234},
                                                  {" 20000 ", 20000}};
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(CuadreCaja::baseImponible(valor), esperado) << valor.toString().toStdString();
    EXPECT_EQ(CuadreCaja::monto(0), "");
    EXPECT_EQ(CuadreCaja::monto(-1234567), "-1.234.567");
}

TEST_P(CuadreCajaTest, TaxableBasesOfBothSourcesAndBothSections)
{
    diaVacio();
    const QList<QPair<QString, QString>> bases = {
        {"1234.5", "1.234"}, {"1235.5", "1.236"}, {"abc", ""}, {"", ""}};
    int factura = 1;
    for (const auto& [base, _] : bases)
        for (const char* especie : {"Efectivo", "Tarjeta"})
            conn().comando(
                "INSERT INTO CONGEN (idFactura, Fecha, Concepto, NombreProducto, Especie, Valor, BImp, ImpX, "
                "ImpVr) VALUES (?, ?, 'Ventas', 'Limonada', ?, 1, ?, 'IVA 8%', 0)",
                {QString::number(factura++), dia(), especie, base});
    // The day table keeps numbers: a number with a half, and nothing.
    for (const QVariant& base : {QVariant(1234.5), QVariant(1235.5), QVariant()})
        for (const char* especie : {"Efectivo", "Tarjeta"})
            conn().comando(
                "INSERT INTO Comandas (idFactura, Fecha, Concepto, NombreProducto, Especie, Valor, BImp, "
                "ImpX) VALUES (1, ?, 'Ventas', 'Limonada', ?, 1, ?, 'IVA 8%')",
                {dia(), especie, base});
    auto montos = [](const CuadreCaja::Resultado& r) {
        QStringList m;
        for (const CuadreCaja::Fila& f : r.filas)
            if (f.tipo == Tipo::Detalle && f.celdas[0].startsWith("Ventas"))
                m << f.celdas[1];
        return m;
    };
    EXPECT_EQ(montos(cerrado()), QStringList({"1.234", "1.236", "", "", "1.234", "1.236", "", ""}));
    EXPECT_EQ(montos(hoy()), QStringList({"1.234", "1.236", "", "1.234", "1.236", ""}));
}

INSTANCIAR_POR_MOTOR(CuadreCajaTest);

} // namespace
